// The tutorial battle's windows: at each of its points the battle advances the in-battle tutorial
// and shows the step's window, which pauses the scripted play until the player touches it, presses
// OK or lets 30 s pass; what follows a window depends on the step it showed.
#include "Classes/GameEffects/VarnSoundPlayer.h"
#include "Classes/GameScene/VarnGame.h"
#include "Classes/GameScene/VarnGameTags.h"
#include "Classes/GameScene/VarnGameTutorial.h"
#include "data/VarnGameSetting.h"
#include "engine/actions/Actions.h"
#include "engine/director/Director.h"
#include "engine/platform/Log.h"
#include "ui/VarnWindow.h"

using namespace varn_game;

namespace {

constexpr int kTagTutorialWindow = 11102;
constexpr int kZTutorialWindow = 50;
constexpr float kWindowScale = 1.1f;
constexpr float kWindowTop = 725;
constexpr float kWindowFadeSeconds = 0.3f;
constexpr int kFullOpacity = 255;
constexpr float kWindowPatienceSeconds = 30;
constexpr float kAfterWindowSeconds = 0.6f;
constexpr int kSoundButtonDown = 15;
constexpr int kSoundHint = 16;

}  // namespace

// Gives 0 when there is no tutorial or the battle is of another type, so callers can compare steps
// without checking either first.
int VarnGame::_tutorialStep() {
    return gameTutorial_ && _gameType() == VarnGameSetting::kGameTypeTutorial
               ? gameTutorial_->getCurrentStepTutorial()
               : 0;
}

// Doubles as the test for a window still waiting to be dismissed: one that is already fading has
// lost this tag and gives null, as does a missing dialog layer.
engine::Node* VarnGame::_getTutorialWindow() const {
    engine::Node* overlay = _getRoot()->getChildByTag(kTagDialogLayer);
    return overlay ? overlay->getChildByTag(kTagTutorialWindow) : nullptr;
}

// The step advances before the window is looked for, so it has moved on even when no window can be
// shown. In that case tutorialShownStep_ stays as it was, and neither the timer nor the OK button
// is set up.
void VarnGame::_tutorialGetWindow() {
    if (_gameType() != VarnGameSetting::kGameTypeTutorial || !gameTutorial_) return;
    engine::Node* overlay = _getRoot()->getChildByTag(kTagDialogLayer);
    gameTutorial_->setNextStepTutorial();
    VarnWindow* window = overlay ? gameTutorial_->getWindowTutorial() : nullptr;
    if (!window) {
        engine::log("VarnGame: no tutorial window for step %d", gameTutorial_->getCurrentStepTutorial());
        return;
    }
    // Kept apart from the tutorial's own step because _tutorialCallbackTouchWindow runs later and
    // must act on the window that was shown.
    tutorialShownStep_ = gameTutorial_->getCurrentStepTutorial();
    window->setScale(kWindowScale);
    // Both terms use the scaled size, so the window is centred and its top edge stays at 725
    // whatever its height. A window 400 wide and 200 high starts 220 left of the centre, at y =
    // 725 - 220 = 505.
    window->setPosition(
        engine::Director::kDesignWidth / 2 - window->getContentSize().width * kWindowScale / 2,
        kWindowTop - static_cast<float>(gameTutorial_->getWindowHeight()) * kWindowScale);
    window->setWindowOpacity(0);
    window->setWindowFadeTo(kWindowFadeSeconds, kFullOpacity, false);
    window->setTouchEnabled(true);
    if (engine::ui::ImageView* background = window->getBackgroundWindow()) {
        background->setTouchEnabled(true);
        background->addTouchEventListener(this, toucheventselector(VarnGame::_tutorialOnTouchWindow));
    }
    overlay->addChild(window, kZTutorialWindow, kTagTutorialWindow);
    VarnSoundPlayer::playSound(kSoundHint);
    scheduleOnce(schedule_selector(VarnGame::_tutorialSetTouchWindow), kWindowPatienceSeconds);
    // The window after the first placement is dismissed by a touch on it only.
    if (tutorialShownStep_ != kTutorialBeginStep)
        if (engine::ui::Widget* ok = _getButtonOk()) ok->setEnabled(true);
}

// The OK button is found by tag beside ButtonSkip, under the same parent. Null if either is
// missing, so callers check the result.
engine::ui::Widget* VarnGame::_getButtonOk() const {
    engine::ui::Widget* skip = _getWidget(kTagPanelTime, "ButtonSkip");
    engine::Node* parent = skip ? skip->getParent() : nullptr;
    return parent ? dynamic_cast<engine::ui::Widget*>(parent->getChildByTag(kTagButtonOK)) : nullptr;
}

// The one way out for a window: the timer and the OK button also come here, passing a null sender
// and an ended touch.
void VarnGame::_tutorialOnTouchWindow(engine::Ref*, engine::ui::TouchEventType event) {
    if (event == engine::ui::TOUCH_EVENT_BEGAN) {
        VarnSoundPlayer::playSound(kSoundButtonDown);
        return;
    }
    if (event != engine::ui::TOUCH_EVENT_ENDED) return;
    auto* window = dynamic_cast<VarnWindow*>(_getTutorialWindow());
    if (!window) return;
    // Without this, a timer left from this window could dismiss the next one early.
    unschedule(schedule_selector(VarnGame::_tutorialSetTouchWindow));
    window->setTouchEnabled(false);
    if (engine::ui::ImageView* background = window->getBackgroundWindow()) background->setTouchEnabled(false);
    // Off the layer's tag at once: a second touch while it fades finds no window to dismiss.
    window->setTag(kTagTutorialWindow + 1);
    window->setWindowFadeTo(kWindowFadeSeconds, 0, true);
    gameTutorial_->setHideObjectMarker();
    if (engine::ui::Widget* ok = _getButtonOk()) ok->setEnabled(false);
    // The 0.6 s wait outlasts the 0.3 s fade, so what follows starts with the window already faded
    // out.
    runAction(engine::Sequence::create(engine::DelayTime::create(kAfterWindowSeconds),
                                       engine::CallFunc::create([this] { _tutorialCallbackTouchWindow(); })));
}

void VarnGame::_tutorialSetTouchWindow(float) {
    unschedule(schedule_selector(VarnGame::_tutorialSetTouchWindow));
    if (_getTutorialWindow()) _tutorialOnTouchWindow(nullptr, engine::ui::TOUCH_EVENT_ENDED);
}

// Releasing OK disables it even when no window is up; the next window that accepts OK enables it
// again.
void VarnGame::_onTouchButtonOk(engine::Ref*, engine::ui::TouchEventType event) {
    if (event == engine::ui::TOUCH_EVENT_BEGAN) {
        VarnSoundPlayer::playSound(kSoundButtonDown);
        return;
    }
    if (event != engine::ui::TOUCH_EVENT_ENDED) return;
    if (engine::ui::Widget* ok = _getButtonOk()) ok->setEnabled(false);
    if (_getTutorialWindow()) _tutorialOnTouchWindow(nullptr, engine::ui::TOUCH_EVENT_ENDED);
}

void VarnGame::_tutorialCallbackTouchWindow() {
    const int step = tutorialShownStep_;
    // Cleared before the switch, because the kTutorialActionInfoStep case opens another window,
    // which stores its own step here; clearing afterwards would erase it.
    tutorialShownStep_ = 0;
    // The battle can end during the wait after the touch; nothing is resumed then.
    if (isGameOver_) return;
    switch (step) {
        case kTutorialDealStep:
            _moveCardsInTheHand();
            if (!isScheduled(schedule_selector(VarnGame::updateGame)))
                schedule(schedule_selector(VarnGame::updateGame));
            break;
        case kTutorialPlacementStep:
        case kTutorialTargetStep:
            _setDemoLoop(true);
            break;
        case kTutorialBeginStep:
            _demoCreateTouchBeginButton();
            _setDemoLoop(true);
            break;
        case kTutorialActionInfoStep:
            // Leads straight to the next window, with no play resumed in between.
            _tutorialGetWindow();
            break;
        case kTutorialRoundEndStep:
            _setDeleteDeadCard();
            break;
        case kTutorialBotStep:
            if (_gameSetting()->isPlayerBot()) _setDemoLoop(true);
            break;
        default:
            break;
    }
}

// Tests the step as it stands before _tutorialGetWindow advances it, so the step compared here is
// not the one stored for the window.
void VarnGame::_tutorialOnTacticsPhase() {
    const int step = _tutorialStep();
    if (step == kTutorialDealStep) {
        _tutorialGetWindow();
    } else if (step == kTutorialRoundEndStep) {
        // Stopped before the window opens, so the demo loop does not run on beneath it.
        _setDemoLoop(false);
        _tutorialGetWindow();
    }
}

// Compares with kTutorialTargetStep, the step current before _tutorialRoundEndWindow moves the
// tutorial on.
bool VarnGame::_isTutorialRoundEndStep() { return _tutorialStep() == kTutorialTargetStep; }

void VarnGame::_tutorialRoundEndWindow() { _tutorialGetWindow(); }
