// Leaving the battle: everything of the battle stops, its cards go, and the scene it came from
// takes over with the settings record. A campaign returns to its mission list, a draft to its lobby,
// anything else to the main menu.
#include <string>
#include <vector>

#include "Classes/GameEffects/VarnSoundPlayer.h"
#include "Classes/GameScene/VarnCard.h"
#include "Classes/GameScene/VarnGame.h"
#include "Classes/GameScene/VarnSortInfo.h"
#include "Classes/GameScene/VarnStatistics.h"
#include "data/VarnGameSetting.h"
#include "engine/base/Array.h"
#include "engine/director/Director.h"
#include "engine/director/TransitionFade.h"
#include "engine/nodes/Scene.h"
#include "engine/platform/Log.h"
#include "menus/VarnCampaignMission.h"
#include "menus/VarnMenu.h"
#include "online/VarnDraftChallenge.h"

namespace {

constexpr float kFadeSeconds = 0.1f;
constexpr int kDraftChallengeSceneTag = VarnDraftChallenge::kSceneTag;

// The scene a game type returns to; a type not listed returns to the main menu.
struct ReturnScene {
    int gameType;
    engine::Scene* (*factory)();
    int sceneTag;  // 0: the scene sets its own
};

}  // namespace

engine::Scene* VarnGame::_getReturnScene() {
    static const ReturnScene kReturns[] = {
        {VarnGameSetting::kGameTypeCampaign, &VarnGame::_createCampaignMissionScene, 0},
        {VarnGameSetting::kGameTypeDraft, &VarnGame::_createDraftChallengeScene, kDraftChallengeSceneTag},
        {VarnGameSetting::kGameTypeDraftBot, &VarnGame::_createDraftChallengeScene, kDraftChallengeSceneTag},
    };
    const int type = _gameType();
    for (const ReturnScene& entry : kReturns) {
        if (entry.gameType != type) continue;
        if (engine::Scene* scene = entry.factory()) {
            if (entry.sceneTag != 0) scene->setTag(entry.sceneTag);
            return scene;
        }
        // Stranding the player in a finished battle would be worse than the menu.
        engine::log("VarnGame: no scene to return to for game type %d, back to the menu", type);
        break;
    }
    return VarnMenu::scene();
}

void VarnGame::_returnMenuScene() {
    if (isReturning_) {
        engine::log("VarnGame: leaving the battle already");
        return;
    }
    isReturning_ = true;
    VarnSoundPlayer::stopMusic();
    unscheduleAllSelectors();
    stopAllActions();

    if (arrayCards_) {
        VarnSortInfo* board = statistics_->getSortInfo();
        while (!arrayCards_->empty()) {
            auto* card = static_cast<engine::Node*>(arrayCards_->lastObject());
            board->removeCardId(card);
            if (auto* battleCard = dynamic_cast<VarnCard*>(card)) battleCard->setHighlightArea(false);
            card->removeFromParent();
            arrayCards_->removeLastObject();
        }
    }
    cardActive_ = nullptr;
    cardActivePrevious_ = nullptr;

    VarnGameSetting* setting = _gameSetting();
    if (setting == fallbackSetting_.get()) {
        // The stand-in record dies with the battle; the next scene makes its own.
        engine::log("VarnGame: no settings record to hand on");
        setting = nullptr;
    }
    engine::Scene* next = _getReturnScene();
    next->setUserData(setting);
    engine::Director::getInstance()->replaceScene(engine::TransitionFade::create(kFadeSeconds, next));
}

// The campaign's mission list sets its own scene tag.
engine::Scene* VarnGame::_createCampaignMissionScene() { return VarnCampaignMission::scene(); }

engine::Scene* VarnGame::_createDraftChallengeScene() { return VarnDraftChallenge::scene(); }
