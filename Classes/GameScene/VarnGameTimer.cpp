// The turn timer: a radial clock on the Begin/Skip button that counts 100 ticks down over a phase's
// time limit in the timed game types, and plays the player's turn for them when it runs out.
#include "Classes/GameScene/VarnCard.h"
#include "Classes/GameScene/VarnGame.h"
#include "Classes/GameScene/VarnGameTags.h"
#include "Classes/GameScene/VarnStatistics.h"
#include "data/VarnGameSetting.h"
#include "engine/platform/Log.h"
#include "engine/render/ProgressTimer.h"

using namespace varn_game;

namespace {

constexpr float kFullTicks = 100;

}  // namespace

engine::Node* VarnGame::_getCircleTimer() const {
    engine::Node* layer = _getLayerByNodeTag(kTagPanelTime);
    return layer ? layer->getChildByTag(kTagTurnTimer) : nullptr;
}

void VarnGame::_setCircleTimerTime(int seconds) {
    circleTimerTicks_ = kFullTicks;
    unschedule(schedule_selector(VarnGame::_updateCircleTimer));
    auto* clock = dynamic_cast<engine::ProgressTimer*>(_getCircleTimer());
    if (clock) clock->setPercentage(kFullTicks);
    if (seconds <= 0) return;
    if (!VarnGameSetting::traitsOf(_gameType()).timed && !_gameSetting()->isAccessTestFunctions()) return;
    circleTimerPhase_ = statistics_->getGamePhase();
    schedule(schedule_selector(VarnGame::_updateCircleTimer), seconds / kFullTicks);
}

void VarnGame::_updateCircleTimer(float) {
    // One tick a call, whatever the frame's length: a long frame (the app back from the
    // background) costs the player one tick, not the turn.
    const int phase = statistics_->getGamePhase();
    if (isGameOver_ || phase != circleTimerPhase_) {
        // The phase it timed is over; running on, it would play a turn of the next one.
        engine::log("VarnGame: the turn timer outlived its phase");
        _setCircleTimerTime(0);
        return;
    }
    auto* actor = dynamic_cast<VarnCard*>(_getCardActive());
    if (phase == VarnStatistics::kPhaseAction && !actor) return;
    auto* clock = dynamic_cast<engine::ProgressTimer*>(_getCircleTimer());
    if (!_isOpenLidButtonStart()) {
        circleTimerTicks_ = kFullTicks;
        if (clock) clock->setPercentage(circleTimerTicks_);
        return;
    }
    circleTimerTicks_ -= 1;
    if (phase == VarnStatistics::kPhaseAction && sideOfTag(actor->getTag()) == 2)
        circleTimerTicks_ = kFullTicks;
    if (clock) clock->setPercentage(circleTimerTicks_);
    if (circleTimerTicks_ <= 0) _onCircleTimerExpired();
}

void VarnGame::_onCircleTimerExpired() {
    _setCircleTimerTime(0);
    const int phase = statistics_->getGamePhase();
    if (phase == VarnStatistics::kPhaseTactics) {
        if (!_hasPlayerCardOnTable()) {
            engine::log("On bot play");
            _lockTouchWithZoom(true);
            _setBotGameControl();
            return;
        }
        _demoCreateTouchBeginButton();
        if (VarnGameSetting::traitsOf(_gameType()).online) {
            _setGamePhasePreActive();
            _setActiveSetCardsPosition();
        }
    } else if (phase == VarnStatistics::kPhaseAction) {
        _demoCreateTouchSkipButton(0);
    }
}
