// The tutorial's hint windows: each step's window comes in over the card, goes on a touch, on OK or
// after 30 s, and 0.6 s later the next thing happens: the next window with the next part of the card
// blinking, the demonstration tap that opens the enlarged view, or, after the last, the battle.
#include "Classes/GameEffects/VarnSoundPlayer.h"
#include "Classes/GameScene/VarnCard.h"
#include "Classes/GameScene/VarnGameTags.h"
#include "data/VarnSoundId.h"
#include "engine/actions/Actions.h"
#include "engine/director/Director.h"
#include "engine/nodes/Scene.h"
#include "engine/platform/Log.h"
#include "engine/ui/Helper.h"
#include "tutorial/VarnTutorial.h"
#include "tutorial/VarnTutorialObject.h"
#include "ui/VarnWindow.h"

using namespace varn_game;

namespace {

constexpr int kZWindow = 50;
constexpr float kWindowScale = 1.1f;
constexpr float kWindowFadeSeconds = 0.3f;
constexpr int kFullOpacity = 255;
// Twice the fade time, so a dismissed window has been fully faded for 0.3 s when the next thing
// happens.
constexpr float kAfterWindowSeconds = 0.6f;
// The first three windows stand over the table, the others beside the enlarged card.
constexpr int kLastTableStep = 3;
const engine::Point kTableWindowAnchor{640, 725};
const engine::Point kZoomWindowAnchor{940, 525};

// One blink lasts 1.25 s: 0.5 s out, 0.5 s in, and 0.25 s at full opacity.
constexpr float kBlinkSeconds = 0.5f;
constexpr float kBlinkRestSeconds = 0.25f;

// What blinks after each dismissed window: a widget of the zoom by its path of names, or the card
// text (the label of "Panel_Text").
struct BlinkAfter {
    // The step whose window has just gone, not the one about to open: entry 3 points at the name
    // that window 4 explains.
    int step;
    const char* parent;  // null: the name alone finds it
    const char* name;    // null: the typed card text
};
constexpr BlinkAfter kBlinks[] = {
    {3, "ImageViewInitiative", "ValueName"},
    {4, "Panel_Text", "LabelBMFontTitle"},
    {5, "ImageViewTeamScore", "Value"},
    {6, nullptr, "ValueAttack"},
    {7, nullptr, "ValueHealth"},
    {8, "ImageViewInitiative", "Value"},
    {9, "ImageViewVictoryScore", "Value"},
    {10, "Panel_Text", nullptr},
    {11, nullptr, "ValueMaxInPack"},
    {12, nullptr, "ImageRarity"},
};
// Has to equal the tag that VarnTutorialZoom.cpp gives the typed label inside "Panel_Text";
// otherwise nothing blinks after step 10.
constexpr int kTagCardText = 2;
// After this step the enlarged view opens instead of a window. It goes together with
// kLastTableStep, since the windows after it stand beside the zoom.
constexpr int kDemonstrationStep = 3;

}  // namespace

// Moves the tutorial one step on and shows that step's window. The deal, the end of the zoom's
// slide and _callbackTouchWindow() call it once each per step; an extra call would skip a window.
// The step moves on even when no window can be shown.
void VarnTutorial::_getWindow() {
    engine::Node* layer = getTouchLayer();
    m_steps->setNextStepTutorial();
    VarnWindow* window = layer ? m_steps->getWindowTutorial() : nullptr;
    if (!window) {
        engine::log("VarnTutorial: no window for step %d", m_steps->getCurrentStepTutorial());
        return;
    }
    const int step = m_steps->getCurrentStepTutorial();
    const engine::Point anchor = step <= kLastTableStep ? kTableWindowAnchor : kZoomWindowAnchor;
    const engine::Size size = window->getContentSize();
    const float scale = window->getScale();
    window->setPosition(anchor.x - size.width * scale / 2, anchor.y - size.height * scale);
    window->setScale(kWindowScale);
    // Starts fully transparent, so that the fade to 255 brings the window in from nothing.
    window->setWindowOpacity(0);
    window->setWindowFadeTo(kWindowFadeSeconds, kFullOpacity, false);
    if (engine::ui::ImageView* background = window->getBackgroundWindow()) {
        background->setTouchEnabled(true);
        background->addTouchEventListener(this, toucheventselector(VarnTutorial::_onTouchWindow));
    }
    // The tag is how the touch, OK and timer handlers find the open window, so at most one window
    // may carry it at a time.
    layer->addChild(window, kZWindow, kTagWindow);
    VarnSoundPlayer::playSound(VarnSound::kTip);
    // The schedule would repeat; _onTouchWindow() and _setTouchWindow() both cancel it, so it
    // fires at most once per window.
    schedule(schedule_selector(VarnTutorial::_setTouchWindow), kWindowPatienceSeconds);
    // Undoes the disabling done when the previous window was dismissed.
    if (engine::ui::Widget* ok = getButtonOk()) ok->setEnabled(true);
}

// The one way a window is dismissed: OK and the timer also come through here, with a null sender
// and the ended event. They skip the began branch, so the button sound is not played a second
// time.
void VarnTutorial::_onTouchWindow(engine::Ref*, engine::ui::TouchEventType event) {
    if (event == engine::ui::TOUCH_EVENT_BEGAN) {
        VarnSoundPlayer::playSound(VarnSound::kButton);
        return;
    }
    engine::Scene* running = engine::Director::getInstance()->getRunningScene();
    if (event != engine::ui::TOUCH_EVENT_ENDED || !running || !running->getChildByTag(kLayerTag)) return;
    engine::Node* layer = getTouchLayer();
    auto* window = layer ? dynamic_cast<VarnWindow*>(layer->getChildByTag(kTagWindow)) : nullptr;
    if (!window) return;
    unschedule(schedule_selector(VarnTutorial::_setTouchWindow));
    if (engine::ui::ImageView* background = window->getBackgroundWindow()) background->setTouchEnabled(false);
    // Off the layer's tag at once: neither OK nor the timer finds a window that already goes.
    window->setTag(kTagWindow + 1);
    window->setWindowFadeTo(kWindowFadeSeconds, 0, true);
    m_steps->setHideObjectMarker();
    if (engine::ui::Widget* ok = getButtonOk()) ok->setEnabled(false);
    // The wait runs on the tutorial and not on the window, which is on its way out by then.
    runAction(engine::Sequence::create(
        engine::DelayTime::create(kAfterWindowSeconds),
        engine::CallFunc::create(this, callfunc_selector(VarnTutorial::_callbackTouchWindow)), nullptr));
}

// Shared by the timer and OK. It cancels the timer even when no window is open, and a window that
// has already lost its tag is not dismissed twice.
void VarnTutorial::_setTouchWindow(float) {
    unschedule(schedule_selector(VarnTutorial::_setTouchWindow));
    engine::Node* layer = getTouchLayer();
    if (layer && layer->getChildByTag(kTagWindow)) _onTouchWindow(nullptr, engine::ui::TOUCH_EVENT_ENDED);
}

// Only a release on the button counts; a touch that ends any other way leaves the window open. The
// button then stays disabled until _getWindow() enables it for the next window.
void VarnTutorial::_onTouchButtonOk(engine::Ref* sender, engine::ui::TouchEventType event) {
    if (event == engine::ui::TOUCH_EVENT_BEGAN) {
        VarnSoundPlayer::playSound(VarnSound::kButton);
        return;
    }
    if (event != engine::ui::TOUCH_EVENT_ENDED) return;
    _setTouchWindow(0);
    if (auto* ok = dynamic_cast<engine::ui::Widget*>(sender)) ok->setEnabled(false);
}

void VarnTutorial::_callbackTouchWindow() {
    _stopBlinking();
    // Read before _getWindow(), which advances the counter: the blinking below belongs to the
    // window just dismissed. After window 5, step stays 5 here while window 6 opens.
    const int step = m_steps->getCurrentStepTutorial();
    if (step >= VarnTutorialObject::kStepCount) {
        _setReplaceNextTutorialScene();
        return;
    }
    if (step == kDemonstrationStep) {
        _setTouchCard();
    } else {
        _getWindow();
    }
    // After step 3 the name starts to blink while the demonstration tap is still to come, before
    // the zoom has been shown. Steps 1 and 2 have no entry, get null and blink nothing.
    _setRunActionElement(_elementAfterStep(step));
}

engine::Node* VarnTutorial::_elementAfterStep(int step) const {
    engine::Node* zoom = _getLayerByNodeTag(kTagZoom);
    if (!zoom) return nullptr;
    for (const BlinkAfter& blink : kBlinks) {
        if (blink.step != step) continue;
        // The parent narrows the search because the name "Value" is used under three different
        // badges. Step 8 finds "ImageViewInitiative" first and then its "Value"; step 6 searches
        // the whole zoom for "ValueAttack".
        engine::Node* parent = blink.parent ? engine::ui::seekWidgetByName(zoom, blink.parent) : zoom;
        if (!parent) return nullptr;
        return blink.name ? engine::ui::seekWidgetByName(parent, blink.name)
                          : parent->getChildByTag(kTagCardText);
    }
    return nullptr;
}

void VarnTutorial::_setRunActionElement(engine::Node* element) {
    if (!element) return;
    m_blinkingElement = element;
    engine::Action* blink = engine::RepeatForever::create(engine::Sequence::create(
        engine::FadeOut::create(kBlinkSeconds), engine::FadeIn::create(kBlinkSeconds),
        engine::DelayTime::create(kBlinkRestSeconds), nullptr));
    // The tag lets _stopBlinking() end this action alone and leave others on the element running.
    blink->setTag(kActionTagBlink);
    element->runAction(blink);
}

void VarnTutorial::_stopBlinking() {
    if (!m_blinkingElement) return;
    m_blinkingElement->stopActionByTag(kActionTagBlink);
    // The fade may be stopped halfway, so full opacity is restored; otherwise the element could
    // stay half transparent.
    m_blinkingElement->setOpacity(kFullOpacity);
    m_blinkingElement = nullptr;
}

// Plays the hand's tap on the card and then opens the zoom. A missing hand action is skipped, so
// the callback still ends the sequence.
void VarnTutorial::_setTouchCard() {
    if (!m_demoCard) return;
    std::vector<engine::FiniteTimeAction*> steps;
    for (engine::FiniteTimeAction* action :
         {m_demoCard->addCardDemoHand(), m_demoCard->setRemoveCardDemoHand()})
        if (action) steps.push_back(action);
    steps.push_back(engine::CallFunc::create(this, callfunc_selector(VarnTutorial::_callbackTouchCardZoom)));
    m_demoCard->runAction(engine::Sequence::create(steps));
}
