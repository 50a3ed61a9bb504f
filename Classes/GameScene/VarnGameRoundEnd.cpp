// The round-end steps: once no card can act, fatigue, deaths and ability changes are settled one
// step after another every 0.1 s, each waiting for the animations of the one before; the dead cards
// burn, and then the round is decided.
#include "Classes/GameScene/VarnCard.h"
#include "Classes/GameScene/VarnGame.h"
#include "Classes/GameScene/VarnGameTags.h"
#include "Classes/GameScene/VarnStatistics.h"
#include "data/VarnCardData.h"
#include "data/VarnGameSetting.h"
#include "engine/base/Array.h"
#include "engine/platform/Log.h"

using namespace varn_game;

namespace {

constexpr float kRoundEndStepSeconds = 0.1f;
// The steps from here on no longer advance themselves: they wait for the fire to go out.
constexpr int kStepBurnDeadCards = 5;

}  // namespace

void VarnGame::_scheduleRoundEndSteps(int firstStep) {
    roundEndStep_ = firstStep;
    isRoundEndRunning_ = true;
    schedule(schedule_selector(VarnGame::_updateSetCardsChanges), kRoundEndStepSeconds);
}

void VarnGame::_updateSetCardsChanges(float) {
    if (isHandsMoving_) return;
    if (statistics_->getZoomCardId()) statistics_->setZoomCardId(nullptr);
    if (_isRoundEndBusy()) return;
    _runRoundEndStep();
}

bool VarnGame::_isRoundEndBusy() const {
    // A blast still flying from a card that died in the steps lands before the next step.
    if (_isPlayFireOrExplosionEffect()) return true;
    if (!arrayCards_) return false;
    for (engine::Ref* object : *arrayCards_) {
        auto* card = dynamic_cast<VarnCard*>(object);
        if (card && (card->getCardChanges() > 0 || card->isCardLockMove())) return true;
    }
    return false;
}

void VarnGame::_runRoundEndStep() {
    // Steps 0 to 4 advance roundEndStep_ themselves once their work is done.
    using Step = void (VarnGame::*)();
    static const Step kSteps[] = {
        &VarnGame::_checkReduceHealthCardsEmptyPacks, &VarnGame::_setDeadMoveActivityER,
        &VarnGame::_setApplyChangesAbilitiesER,       &VarnGame::_setApplyChangesAbilitiesERFinal,
        &VarnGame::_moveEnticeCardsNeedArea,
    };
    constexpr int kStepCount = static_cast<int>(sizeof kSteps / sizeof(Step));
    if (roundEndStep_ == 0 && _gameSetting()->isAccessTestFunctions()) {
        // The developer's test switch plays without fatigue.
        ++roundEndStep_;
        return;
    }
    if (roundEndStep_ >= 0 && roundEndStep_ < kStepCount) {
        const Step step = *(kSteps + roundEndStep_);
        (this->*step)();
        return;
    }
    if (roundEndStep_ == kStepBurnDeadCards) {
        _burnDeadCards();
        ++roundEndStep_;
        return;
    }
    if (_getRoot()->getChildByTag(kTagFireParticle)) return;
    _finishRoundEnd();
}

void VarnGame::_finishRoundEnd() {
    unschedule(schedule_selector(VarnGame::_updateSetCardsChanges));
    roundEndStep_ = 0;
    isRoundEndRunning_ = false;
    if (_isTutorialRoundEndStep()) {
        _tutorialRoundEndWindow();
    } else {
        _setDeleteDeadCard();
    }
    _setOpenLidButtonStart(false);
}

// No card can act any more: the round-end steps run from step 0.
void VarnGame::_startRoundEnd() {
    engine::log("VarnGame: no card can act, the round ends");
    _scheduleRoundEndSteps(0);
}

// Step 5: each dead card is hidden and burns where it lay.
void VarnGame::_burnDeadCards() {
    if (!arrayCards_) return;
    for (engine::Ref* object : *arrayCards_) {
        auto* card = dynamic_cast<VarnCard*>(object);
        if (!card || card->getCardData()->getHealth() > 0) continue;
        card->setVisible(false);
        _setPlayFireEffectDeadCard(card->getPosition());
    }
}
