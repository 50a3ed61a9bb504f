// The places where the round end and the game over hand over to the round-end changes (fatigue,
// deaths, abilities), the dead cards' fire, the in-battle tutorial, the reward animation, the online
// link and the scenes the battle returns to. Each is one named step; the code of those parts fills
// it, and until then it does the least that keeps the battle going: each round-end step advances.
#include "Classes/GameScene/VarnCard.h"
#include "Classes/GameScene/VarnGame.h"
#include "data/VarnCardData.h"
#include "engine/base/Array.h"
#include "engine/platform/Log.h"
#include "menus/VarnCampaignMission.h"

// Step 0: the sides whose packs are empty tire.
void VarnGame::_checkReduceHealthCardsEmptyPacks() { ++roundEndStep_; }

// Step 1: what dead cards set off as they die.
void VarnGame::_setDeadMoveActivityER() { ++roundEndStep_; }

// Step 2: the ability changes of the round.
void VarnGame::_setApplyChangesAbilitiesER() { ++roundEndStep_; }

// Step 3: the ability changes that come last.
void VarnGame::_setApplyChangesAbilitiesERFinal() { ++roundEndStep_; }

// Step 4: cards enticed into other areas move there.
void VarnGame::_moveEnticeCardsNeedArea() { ++roundEndStep_; }

// Step 5: each dead card is hidden and burns where it lay (the fire, tag 1003, is the effects' part).
void VarnGame::_setPlayFireEffectDeadCard() {
    if (!arrayCards_) return;
    for (engine::Ref* object : *arrayCards_)
        if (auto* card = dynamic_cast<VarnCard*>(object); card && card->getCardData()->getHealth() <= 0)
            card->setVisible(false);
}

// At game over the fatigue of empty packs falls to zero, for the loser's side or the player's.
void VarnGame::_setReduceHealthCardsEmptyPacksZero(bool) {}

// The in-battle tutorial opens its own window at its step 5 instead of the decision.
bool VarnGame::_isTutorialRoundEndStep() { return false; }

void VarnGame::_tutorialRoundEndWindow() { engine::log("VarnGame: the tutorial's round-end window"); }

// The rewards of the battle rise after the game-over panel.
void VarnGame::_playAnimationRewardVictory() {}

// Online: the game-over word ("win", "lose", "concede") goes to the opponent.
void VarnGame::_setActiveApiGameOver(const char*) {}

// The bot driver and the computer's shot stop at game over.
void VarnGame::_stopBotAndComputerShot() { unschedule(schedule_selector(VarnGame::_demoUpdateGame)); }

// The campaign's mission list sets its own scene tag; the draft lobby, once it exists (null until then).
engine::Scene* VarnGame::_createCampaignMissionScene() { return VarnCampaignMission::scene(); }

engine::Scene* VarnGame::_createDraftChallengeScene() { return nullptr; }
