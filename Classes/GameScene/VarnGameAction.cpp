// The action phase: its opening once the placement is at rest, the search for the next actor, and
// the actor shown on screen.
#include <cstdio>
#include <string>

#include "Classes/GameEffects/VarnSoundPlayer.h"
#include "Classes/GameScene/VarnCard.h"
#include "Classes/GameScene/VarnGame.h"
#include "Classes/GameScene/VarnGameTags.h"
#include "Classes/GameScene/VarnStatistics.h"
#include "data/VarnCardData.h"
#include "data/VarnGameSetting.h"
#include "data/VarnSoundId.h"
#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureAnimation.h"
#include "engine/base/Array.h"
#include "engine/platform/Device.h"
#include "engine/platform/Log.h"
#include "engine/ui/Text.h"

using namespace varn_game;

namespace {

constexpr int kActionSeconds = 31;
// The action phase's "PhaseChange" movement.
constexpr int kPhaseAnimationAction = 1;

void setText(engine::ui::Widget* widget, const std::string& text) {
    if (auto* label = dynamic_cast<engine::ui::TextBase*>(widget)) label->setText(text);
}

}  // namespace

void VarnGame::_updateReplacePhaseActive(float) {
    if (_isAnyCardMove()) return;
    unschedule(schedule_selector(VarnGame::_updateReplacePhaseActive));
    engine::log("VarnGame: placement at rest, the action phase opens");
    _setGamePhaseActive();
    _setNextCardMove();
    _startOnlineActionPhase();
}

void VarnGame::_setGamePhaseActive() {
    statistics_->setGamePhase(VarnStatistics::kPhaseAction);
    _setChangeBeginToSkipButton(false);
    setText(_getWidget(kTagPanelMenu, "Phase"), phaseActiveText_);

    _playPhaseChange(kPhaseAnimationAction);

    if (engine::ui::Widget* skip = _getWidget(kTagPanelTime, "ButtonSkip")) skip->setTouchEnabled(false);
    _setRemoveCardsChangeGetLife();
    VarnSoundPlayer::playSound(VarnSound::kActionPhase);
    statistics_->setLockTouchCard(!_isButtonTouchEnable());
    if (arrayCards_)
        for (engine::Ref* object : *arrayCards_)
            if (auto* card = dynamic_cast<VarnCard*>(object)) card->setChangeHealthOnTacticalPhase();
    _showCPPointPanel(false);
    _setHideHands(true);
}

void VarnGame::_setNextCardMove() {
    if (!arrayCards_) return;
    int onTable = 0;
    for (engine::Ref* object : *arrayCards_) {
        auto* card = dynamic_cast<VarnCard*>(object);
        if (!card) continue;
        card->setCardNoTarget(false);
        if (VarnCard::isTableRow(card->getArea())) ++onTable;
    }
    // Each failed attempt leaves its actor out of the next one, so every card on the table gets
    // its chance at most once.
    bool found = false;
    engine::Node* noticed = nullptr;
    for (int attempt = 1; attempt <= onTable && !found; ++attempt) {
        found = _isCardActiveThisTarget();
        if (found) break;
        auto* actor = dynamic_cast<VarnCard*>(_getCardActive());
        // Only an actor newly tried and found without a target gets the notice; a failure for want
        // of any able card leaves nothing further to try.
        if (!actor || actor == noticed || !actor->getCardData()->isCardNotTarget()) break;
        noticed = actor;
        _showNoTargetInfo(actor, attempt);
    }
    if (found) {
        _setGameCardActive(_getCardActive());
        return;
    }
    _setHideHands(false);
    _startRoundEnd();
}

void VarnGame::_setGameCardActive(engine::Node* node, bool startTimer) {
    auto* card = dynamic_cast<VarnCard*>(node);
    if (!card) {
        engine::log("VarnGame: no card to make active");
        return;
    }
    card->setCardGreenLightEnable();
    char initiative[16];
    std::snprintf(initiative, sizeof initiative, "%d", card->getCardData()->getInitiative());
    setText(_getWidget(kTagPanelMenu, "InitiativeValue"), initiative);
    _setButtonSkipEnable(sideOfTag(card->getTag()) == 1);
    // The phase announcement opens the lid only for an actor that is active when it ends; a player's
    // actor found later would face a closed lid for the rest of the phase (no Skip, a frozen clock).
    if (sideOfTag(card->getTag()) == 1 && !VarnGameSetting::traitsOf(_gameType()).online &&
        !_isPhaseChangePlaying())
        _setOpenLidButtonStart(true);
    _startComputerShot(card);
    isDemoBusy_ = false;
    if (startTimer) _setCircleTimerTime(kActionSeconds);
}

void VarnGame::_setPassMove() {
    if (auto* actor = dynamic_cast<VarnCard*>(_getCardActive())) actor->setCardPassMove();
    _setNextCardMove();
}

VarnCard* VarnGame::_getActiveCardNode() { return dynamic_cast<VarnCard*>(_getCardActive()); }

bool VarnGame::_isActionUnderWay() const {
    return statistics_->getGamePhase() == VarnStatistics::kPhaseAction && !isRoundEndRunning_;
}

bool VarnGame::_isCardInPlay(const engine::Node* card) const {
    return card && arrayCards_ && arrayCards_->containsObject(card);
}

engine::Node* VarnGame::getCardActive() const { return _isCardInPlay(cardActive_) ? cardActive_ : nullptr; }

engine::Node* VarnGame::getCardActivePrevious() const {
    return _isCardInPlay(cardActivePrevious_) ? cardActivePrevious_ : nullptr;
}

engine::Node* VarnGame::_getCardActive() {
    if (cardActive_ && !_isCardInPlay(cardActive_)) {
        engine::log("VarnGame: the active card has left play");
        cardActive_ = nullptr;
    }
    return cardActive_;
}

engine::Node* VarnGame::_getCardActivePrevious() {
    if (cardActivePrevious_ && !_isCardInPlay(cardActivePrevious_)) cardActivePrevious_ = nullptr;
    return cardActivePrevious_;
}

// The card's notice that it found no target, with the attempt's number, 1 for the first.
void VarnGame::_showNoTargetInfo(engine::Node* node, int attempt) {
    engine::log("VarnGame: no target, attempt %d", attempt);
    if (auto* card = dynamic_cast<VarnCard*>(node)) card->showNoTargetInfo(attempt);
}
