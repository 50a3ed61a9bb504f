/*
 * Builds and tears down the battle layer and gives its other code access to the settings and to
 * each side's state. A new scene asks for a layer, whose initialisation runs the set-up steps in a
 * fixed order and gives up if the layout cannot be loaded. Game type and per-side data are read
 * through small accessors that fall back to a usable value, with a log line, instead of failing.
 * Teardown takes the cards out first, then the helpers, and the statistics after them.
 */
#include "Classes/GameScene/VarnGame.h"

#include <algorithm>
#include <new>

#include "Classes/GameScene/VarnCardAura.h"
#include "Classes/GameScene/VarnCardGain.h"
#include "Classes/GameScene/VarnCardInspire.h"
#include "Classes/GameScene/VarnCardTrigger.h"
#include "Classes/GameScene/VarnEmotionPanel.h"
#include "Classes/GameScene/VarnGameIntellect.h"
#include "Classes/GameScene/VarnGameIntellectFire.h"
#include "Classes/GameScene/VarnGameTags.h"
#include "Classes/GameScene/VarnGameTutorial.h"
#include "Classes/GameScene/VarnSortInfo.h"
#include "Classes/GameScene/VarnStatistics.h"
#include "data/VarnCampaignSetting.h"
#include "data/VarnGameSetting.h"
#include "engine/base/Array.h"
#include "engine/director/Director.h"
#include "engine/director/TransitionScene.h"
#include "engine/nodes/Scene.h"
#include "engine/platform/Log.h"
#include "engine/render/Create.h"
#include "menus/VarnAchiveManager.h"
#include "ui/VarnScreenLookup.h"

VarnGame::VarnGame() { engine::log("VarnGame()"); }

VarnGame::~VarnGame() {
    engine::log("~VarnGame()");
    // Cards go from the back of the array, and each leaves the board and its parent while the
    // array still holds it, so the pointer stays valid until the last step.
    if (arrayCards_) {
        VarnSortInfo* board = statistics_ ? statistics_->getSortInfo() : nullptr;
        while (!arrayCards_->empty()) {
            auto* card = static_cast<engine::Node*>(arrayCards_->lastObject());
            if (board) board->removeCardId(card);
            card->removeFromParent();
            arrayCards_->removeLastObject();
        }
        // The statistics outlive the array by a few lines, so their link to it is cut before it is
        // released.
        if (statistics_) statistics_->setArrayCards(nullptr);
        arrayCards_.reset();
    }
    intellectFire_.reset();
    intellect_.reset();
    gameTutorial_.reset();
    cardTrigger_.reset();
    cardInspire_.reset();
    cardGain_.reset();
    cardAura_.reset();
    campaignSetting_.reset();
    achiveManager_.reset();
    emotionPanel_.reset();
    statistics_.reset();
    cardBacks_.clear();
}

engine::Scene* VarnGame::scene() {
    engine::Scene* scene = engine::Scene::create();
    // A failed layer still yields a scene, only without the child, so callers must not assume the
    // tag finds one.
    if (VarnGame* layer = create()) scene->addChild(layer, 0, kLayerTag);
    return scene;
}

VarnGame* VarnGame::create() {
    return engine::finishCreate(new (std::nothrow) VarnGame(), [](VarnGame* layer) { return layer->init(); });
}

bool VarnGame::init() {
    if (!Layer::init()) return false;
    _setCardRecordReaders();
    _setupState();
    if (!_setupLayout()) {
        // Without its layout the battle has nothing to show or play; the scene stays empty.
        engine::log("VarnGame: cannot load %s", kLayoutFile);
        return false;
    }
    _playBattleMusic();
    _setupEntrance();
    _setupPlayerValues();
    _setupPacks();
    _runEntrance();
    _setupButtons();
    _setupTexts();
    _setupZoom();
    if (_gameType() == VarnGameSetting::kGameTypeCampaign) _setupCampaign();
    if (_gameType() == VarnGameSetting::kGameTypeTutorial) _setupTutorial();
    _setupBackground();
    _setupOverlays();
    _setupEmblems();
    _setupTurnTimer();
    _setupRows();
    return true;
}

void VarnGame::menuCloseCallback(engine::Ref*) { engine::Director::getInstance()->end(); }

VarnGameSetting* VarnGame::_gameSetting() {
    // The lookup is repeated on every call, so a real record wins as soon as it can be found; the
    // fallback is made and logged once, then reused.
    if (VarnGameSetting* setting = varn_screen::findSettingRecord(this)) return setting;
    if (!fallbackSetting_) {
        engine::log("VarnGame: no settings record, playing a duel of default decks");
        fallbackSetting_ = std::make_unique<VarnGameSetting>();
    }
    return fallbackSetting_.get();
}

int VarnGame::_gameType() { return _gameSetting()->getGameType(); }

VarnGame::SideState& VarnGame::_side(int side) {
    // The cast to const selects the other overload; without it this would call itself forever.
    return const_cast<SideState&>(static_cast<const VarnGame*>(this)->_side(side));
}

const VarnGame::SideState& VarnGame::_side(int side) const {
    if (side != 1 && side != 2) {
        engine::log("VarnGame: no side %d, side 1 read", side);
        side = 1;
    }
    // Side 2 reads index 1; a side of 3 has become 1 above and reads index 0.
    return sides_[side - 1];
}

// The size is cast before subtracting because unsigned arithmetic would wrap: 30 cards at index 32
// give 0, at index 28 give 2.
int VarnGame::SideState::cardsLeft() const { return std::max(0, static_cast<int>(deck.size()) - deckIndex); }
