// A tap by name goes where a finger would: to a widget a player sees on top at its centre, and
// nowhere, with the reason, when the widget is hidden, disabled, off the screen or covered.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/director/Director.h"
#include "engine/nodes/Layer.h"
#include "engine/nodes/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/FingerTap.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "engine/ui/TouchGroup.h"
#include "tests/support/EngineTest.h"

namespace varn::test {
namespace {

using engine::Size;
using engine::Vec2;
namespace ui = engine::ui;

// SetUp builds one scene in which a target button can be tapped, together with obstacles that
// start out hidden or with touch left off. A test changes one condition, calls tap with a widget
// name and reads both the returned result, whose message gives the reason for a refusal, and the
// counters. TapCount is the listener behind those counters. The table of cases shares a single
// fixture, so whatever a row arranges has to be undone before the next row runs.
class TapCount : public engine::Ref {
public:
    // The comparison adds 1 for an ended touch and 0 for another event type, so a whole tap counts
    // once although it also has a beginning.
    void onTouch(engine::Ref*, ui::TouchEventType type) { ended += type == ui::TOUCH_EVENT_ENDED; }
    int ended = 0;
};

// The whole-screen touch lock of a scene with a zoom view open.
class LockLayer : public engine::Layer {
public:
    // The new layer is autoreleased, so it has to be added to a parent that keeps it, as SetUp
    // does with the scene.
    static LockLayer* create() {
        auto* layer = new LockLayer();
        layer->init();
        layer->autorelease();
        return layer;
    }
    // Returning true claims the touch, which is what makes this layer an obstacle once its touches
    // are enabled.
    bool onTouchBegan(engine::Touch*, engine::Event*) override { return true; }
};

class FingerTapTest : public EngineTest {
public:
    // The tag shows up in the expected refusal "LockLayer (tag 7)", so a change here must be made
    // there too.
    static constexpr int kLockTag = 7;

    void SetUp() override {
        EngineTest::SetUp();
        auto* scene = engine::Scene::create();
        auto* group = ui::TouchGroup::create();
        scene->addChild(group);
        panel = ui::Layout::create();
        panel->setName("Panel_Main");
        panel->setSize(Size(1280, 768));
        // With its anchor at the corner, the panel's child positions equal screen positions. That
        // is why a button placed at (200, 200) is reported with that same centre.
        panel->setAnchorPoint(Vec2::ZERO);
        group->addWidget(panel);
        target = button("Target", {200, 200}, &targetTaps);
        label = ui::Text::create();
        label->setName("TargetLabel");
        // (50, 30) is the middle of the 100 by 60 button, so a tap at the label's centre lands on
        // the button's centre as well.
        label->setPosition(Vec2(50, 30));
        target->addChild(label);
        // It has the same place and size as the target but is added later and so drawn above it.
        // It must stay hidden until a case wants it in the way.
        other = button("Other", {200, 200}, &otherTaps);
        other->setVisible(false);

        // A modal window: a touch group above with a whole-screen panel that takes every touch.
        auto* modalGroup = ui::TouchGroup::create();
        scene->addChild(modalGroup, 5);
        modal = ui::Layout::create();
        modal->setName("Panel_Modal");
        modal->setSize(Size(1280, 768));
        modal->setAnchorPoint(Vec2::ZERO);
        modal->setTouchEnabled(true);
        modal->addTouchEventListener(&modalTaps, toucheventselector(TapCount::onTouch));
        modal->setVisible(false);
        modalGroup->addWidget(modal);

        // Touches are not switched on for the lock here; the case about the touch lock does that.
        lock = LockLayer::create();
        lock->setTag(kLockTag);
        lock->setTouchPriority(-10);
        scene->addChild(lock);
        engine::Director::getInstance()->runWithScene(scene);
        step(0.02);
    }

    ui::Button* button(const char* name, const Vec2& centre, TapCount* count) {
        ui::Button* b = ui::Button::create();
        b->setName(name);
        b->setSize(Size(100, 60));
        // With the adaptation off, the 100 by 60 set above is what counts, although the button has
        // no picture.
        b->ignoreContentAdaptWithSize(false);
        b->setPosition(centre);
        b->setTouchEnabled(true);
        b->addTouchEventListener(count, toucheventselector(TapCount::onTouch));
        // Buttons become siblings in the panel in the order of these calls, and that order decides
        // which of two overlapping ones is on top.
        panel->addChild(b);
        return b;
    }

    // Public for the cases' set-ups.
    ui::Layout* panel = nullptr;
    ui::Button* target = nullptr;
    ui::Text* label = nullptr;
    ui::Button* other = nullptr;
    ui::Layout* modal = nullptr;
    LockLayer* lock = nullptr;
    // Listeners are registered by address, so the counters are fixture members that live as long
    // as the taps that report to them.
    TapCount targetTaps, otherTaps, modalTaps;
};

TEST_F(FingerTapTest, TapsOnlyWhatAPlayerCouldTouch) {
    struct Case {
        const char* name;
        const char* tapped;
        // Receives the fixture itself, so a row can change any of its public members without
        // capturing anything.
        std::function<void(FingerTapTest&)> arrange;
        const char* refusal;  // nullptr: the tap reaches the target
    };
    // A refusal needs to be just a part of the real message. The bare "hidden" would also match
    // the text about a hidden ancestor, so the ancestor rows spell out the longer wording.
    const Case kCases[] = {
        {"visible and topmost", "Target", [](FingerTapTest&) {}, nullptr},
        {"the label on the button", "TargetLabel", [](FingerTapTest&) {}, nullptr},
        {"hidden", "Target", [](FingerTapTest& t) { t.target->setVisible(false); }, "hidden"},
        {"ancestor hidden", "TargetLabel", [](FingerTapTest& t) { t.panel->setVisible(false); },
         "hidden (its ancestor \"Panel_Main\" is hidden)"},
        {"disabled", "Target", [](FingerTapTest& t) { t.target->setEnabled(false); }, "disabled"},
        {"ancestor disabled", "Target", [](FingerTapTest& t) { t.panel->setEnabled(false); },
         "disabled (its ancestor \"Panel_Main\" is disabled)"},
        {"takes no touches", "Target", [](FingerTapTest& t) { t.target->setTouchEnabled(false); },
         "not the topmost touchable thing at its centre (200, 200): nothing takes a touch there (it does "
         "not take touches)"},
        {"covered by a modal window", "Target", [](FingerTapTest& t) { t.modal->setVisible(true); },
         "not the topmost touchable thing at its centre (200, 200): \"Panel_Modal\" lies on top"},
        {"covered by a button drawn after it", "Target", [](FingerTapTest& t) { t.other->setVisible(true); },
         "\"Other\" lies on top"},
        {"under a whole-screen touch lock", "Target", [](FingerTapTest& t) { t.lock->setTouchEnabled(true); },
         "LockLayer (tag 7) lies on top"},
        {"off the screen", "Target", [](FingerTapTest& t) { t.target->setPosition(Vec2(200, -100)); },
         "its centre (200, -100) is off the screen"},
        {"no such node", "Missing", [](FingerTapTest&) {}, "no such node in the running scene"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        c.arrange(*this);
        const ::testing::AssertionResult result = tap(c.tapped);
        // A tap should succeed exactly when the row names no refusal. For "disabled" both sides
        // are false, for "visible and topmost" both are true.
        EXPECT_EQ(static_cast<bool>(result), c.refusal == nullptr) << result.message();
        if (c.refusal) {
            EXPECT_NE(std::string(result.message()).find(c.refusal), std::string::npos) << result.message();
        }
        EXPECT_EQ(targetTaps.ended, c.refusal ? 0 : 1);
        // A refused tap touches nothing, not even what lies on top.
        EXPECT_EQ(otherTaps.ended + modalTaps.ended, 0);

        // From here on the fixture goes back to its starting state, or one row's obstacle would
        // decide the next row's result. The other two counters are expected to stay at 0 and are
        // not reset.
        targetTaps.ended = 0;
        for (ui::Widget* w : {static_cast<ui::Widget*>(panel), static_cast<ui::Widget*>(target)}) {
            w->setVisible(true);
            w->setEnabled(true);
        }
        target->setTouchEnabled(true);
        // Undoes the off-screen row, which moved the target to y = -100.
        target->setPosition(Vec2(200, 200));
        other->setVisible(false);
        modal->setVisible(false);
        lock->setTouchEnabled(false);
    }
}

// Of two widgets with one name the one a finger can reach is tapped, as a player sees only that one.
TEST_F(FingerTapTest, OfTwoWidgetsSoNamedTheOneAFingerCanReachIsTapped) {
    TapCount secondTaps;
    button("Target", {600, 400}, &secondTaps);
    // The hidden button was added first, so a search that stopped at the first match by name would
    // refuse the tap.
    target->setVisible(false);
    ASSERT_TRUE(tap("Target"));
    EXPECT_EQ(secondTaps.ended, 1);
    EXPECT_EQ(targetTaps.ended, 0);
}

}  // namespace
}  // namespace varn::test
