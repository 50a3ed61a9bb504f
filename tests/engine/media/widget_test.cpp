// Widgets driven through a running scene: touches reach them through their touch group as a device
// would deliver them, timed scrolls run in simulated frames.
#include <gtest/gtest.h>

#include <vector>

#include "engine/director/Director.h"
#include "engine/nodes/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Helper.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/TouchGroup.h"
#include "tests/support/EngineTest.h"

namespace varn::test {
namespace {

using engine::Color3B;
using engine::Size;
using engine::Vec2;
namespace ui = engine::ui;

// What a touch listener saw at each event, the widget's scale included.
struct Seen {
    ui::TouchEventType type;
    // Copied when the event arrives, since the widget overwrites its positions as the touch goes
    // on.
    Vec2 start, move;
    float scale;
};

class TouchProbe : public engine::Ref {
public:
    void onTouch(engine::Ref* sender, ui::TouchEventType type) {
        // The cast is unchecked, so this listener may be registered on widgets and nothing else.
        auto* w = static_cast<ui::Widget*>(sender);
        seen.push_back({type, w->getTouchStartPos(), w->getTouchMovePos(), w->getScale()});
    }
    std::vector<Seen> seen;
};

class ScrollProbe : public engine::Ref {
public:
    void onScroll(engine::Ref*, ui::ScrollviewEventType type) { events.push_back(type); }
    // Kept in order of arrival; the last entry shows how a drag finished.
    std::vector<ui::ScrollviewEventType> events;
};

class WidgetTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        auto* scene = engine::Scene::create();
        group = ui::TouchGroup::create();
        scene->addChild(group);
        engine::Director::getInstance()->runWithScene(scene);
        // Runs a frame, so the tests begin with the scene already running.
        step(0.02);
    }

    // A widget of the given size centred on the point, in the group.
    template <typename T>
    T* place(T* widget, const Vec2& centre, const Size& size) {
        widget->setSize(size);
        widget->ignoreContentAdaptWithSize(false);
        // With the anchor in the middle, the position below is the widget's centre, which is where
        // the tests aim their touches.
        widget->setAnchorPoint(Vec2(0.5f, 0.5f));
        widget->setPosition(centre);
        widget->setTouchEnabled(true);
        group->addWidget(widget);
        return widget;
    }

    // The running scene owns the group; this is a plain pointer to it.
    ui::TouchGroup* group = nullptr;
    TouchProbe probe;
};

TEST_F(WidgetTest, TouchEventsArriveInOrderWithStartAndMovePositions) {
    struct Case {
        const char* name;
        Vec2 to;
        ui::TouchEventType last;
    };
    // The button spans x 120 to 280 and y 168 to 232 around (200, 200), so (230, 210) is still on
    // it and (700, 600) is far outside.
    const Case kCases[] = {
        {"released on the button", {230, 210}, ui::TOUCH_EVENT_ENDED},
        {"released off the button", {700, 600}, ui::TOUCH_EVENT_CANCELED},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        // The probe is shared by both rows, so the events of the first have to go before the
        // second starts.
        probe.seen.clear();
        ui::Button* button = place(ui::Button::create(), {200, 200}, {160, 64});
        button->addTouchEventListener(&probe, toucheventselector(TouchProbe::onTouch));

        drag({200, 200}, c.to);

        // The checks below read the events at index 1 and at size - 2. Three events keep both in
        // range, but the strict comparison of the two also needs the drag to produce at least two
        // moves.
        ASSERT_GE(probe.seen.size(), 3u);
        EXPECT_EQ(probe.seen.front().type, ui::TOUCH_EVENT_BEGAN);
        EXPECT_EQ(probe.seen.back().type, c.last);
        // Looks at everything between the first and the last event. Writing i + 1 < size avoids
        // subtracting from an unsigned size.
        for (size_t i = 1; i + 1 < probe.seen.size(); ++i)
            EXPECT_EQ(probe.seen[i].type, ui::TOUCH_EVENT_MOVED);
        for (const Seen& s : probe.seen) {
            // The start stays at the press point through every event, including the last.
            EXPECT_EQ(s.start, Vec2(200, 200));
            // The engine gives no press feedback of its own: scaling is the game's.
            EXPECT_FLOAT_EQ(s.scale, 1.0f);
        }
        EXPECT_EQ(probe.seen.front().move, Vec2(200, 200));
        EXPECT_EQ(probe.seen.back().move, c.to);
        // Moves run from the start towards the end point.
        EXPECT_LT(probe.seen[1].move.x, probe.seen[probe.seen.size() - 2].move.x);
        // Without this, the next row's button would lie on top of the old one at the same spot.
        button->removeFromParent();
    }
}

TEST_F(WidgetTest, TouchSkipsHiddenAndDisabledSubtreesAndReachesTheWidgetBelow) {
    ui::ImageView* below = place(ui::ImageView::create(), {400, 400}, {100, 100});
    below->addTouchEventListener(&probe, toucheventselector(TouchProbe::onTouch));
    ui::Layout* panel = place(ui::Layout::create(), {400, 400}, {100, 100});
    // place() switched touch on. The panel must not take touches itself, or it would stop them
    // before they reach the picture below.
    panel->setTouchEnabled(false);
    TouchProbe aboveProbe;
    ui::Button* above = ui::Button::create();
    above->setSize({100, 100});
    above->ignoreContentAdaptWithSize(false);
    // (50, 50) is the middle of the 100 by 100 panel, so the button lies exactly over the picture
    // centred at (400, 400).
    above->setPosition({50, 50});
    above->addTouchEventListener(&aboveProbe, toucheventselector(TouchProbe::onTouch));
    panel->addChild(above);

    tap(Vec2(400, 400));
    // A tap gives the widget two events, a beginning and an end. The picture below gets neither
    // while the button is reachable.
    EXPECT_EQ(aboveProbe.seen.size(), 2u);
    EXPECT_TRUE(probe.seen.empty());

    panel->setEnabled(false);
    tap(Vec2(400, 400));
    // Enabled again before hiding, so the next tap tests the hidden state alone.
    panel->setEnabled(true);
    panel->setVisible(false);
    tap(Vec2(400, 400));
    EXPECT_EQ(aboveProbe.seen.size(), 2u);
    // Two taps passed through to the picture, with two events each; the button's count stays at
    // the 2 from the first tap.
    ASSERT_EQ(probe.seen.size(), 4u);
    EXPECT_EQ(probe.seen[3].type, ui::TOUCH_EVENT_ENDED);
}

TEST_F(WidgetTest, ScrollViewKeepsChildrenInItsInnerContainerAndClampsPercent) {
    auto* view = ui::ScrollView::create();
    view->setSize({200, 100});
    // The inner container is 800 wider and 400 higher than the view, which gives the travel behind
    // the numbers in the table below.
    view->setInnerContainerSize({1000, 500});
    view->setDirection(ui::SCROLLVIEW_DIR_BOTH);
    group->addWidget(view);
    auto* tile = ui::ImageView::create();
    // Added to the view with z order 1 and tag 7, the tile is handed on to the inner container.
    view->addChild(tile, 1, 7);

    EXPECT_EQ(tile->getParent(), view->getInnerContainer());
    EXPECT_EQ(tile->getParent()->getParent(), view);  // a tile finds its strip as its grandparent
    EXPECT_EQ(view->getChildByTag(7), tile);
    EXPECT_EQ(ui::seekWidgetByTag(view, 7), tile);

    struct Case {
        float percent;
        float x;  // inner container x after a horizontal jump
        float y;  // inner container y after a vertical jump
    };
    // Vertical percent counts from the top, so 0 means y = -400 and 100 means y = 0. At 25 the
    // container is at x = -800 * 0.25 = -200 and y = -400 + 400 * 0.25 = -300. Values below 0 or
    // above 100 act like the nearer end.
    const Case kCases[] = {{-50, 0, -400}, {0, 0, -400}, {25, -200, -300}, {100, -800, 0}, {150, -800, 0}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.percent);
        view->jumpToPercentHorizontal(c.percent);
        view->jumpToPercentVertical(c.percent);
        EXPECT_FLOAT_EQ(view->getInnerContainer()->getPositionX(), c.x);
        EXPECT_FLOAT_EQ(view->getInnerContainer()->getPositionY(), c.y);
        EXPECT_GE(view->getPercentHorizontal(), 0);
        EXPECT_LE(view->getPercentHorizontal(), 100);
    }

    // A drag past the end stops at the end and says so.
    ScrollProbe scrolls;
    view->addEventListenerScrollView(&scrolls, static_cast<ui::SEL_ScrollViewEvent>(&ScrollProbe::onScroll));
    view->setTouchEnabled(true);
    view->setPosition({500, 300});
    // The table's last row left the container at x = -800, so it goes back to 0 before the drags
    // are measured.
    view->jumpToLeft();
    // 80 to the left moves the container from 0 to -80, one to one with the finger.
    drag({600, 350}, {520, 350});
    EXPECT_FLOAT_EQ(view->getInnerContainer()->getPositionX(), -80);
    // 170 to the right would take it from -80 to 90, but it stops at 0, the left end.
    drag({520, 350}, {690, 350});
    EXPECT_FLOAT_EQ(view->getInnerContainer()->getPositionX(), 0);
    ASSERT_FALSE(scrolls.events.empty());
    EXPECT_EQ(scrolls.events.back(), ui::SCROLLVIEW_EVENT_SCROLL_TO_LEFT);
}

TEST_F(WidgetTest, TimedScrollsRunInSimulatedTimeWithOrWithoutEasing) {
    struct Case {
        const char* name;
        bool attenuated;
        float halfway;  // inner x after half the time
    };
    // The whole way is 800. After half the time the linear scroll has done half of it, while the
    // one that slows down has already done three quarters, 600.
    const Case kCases[] = {{"linear", false, -400}, {"slowing down", true, -600}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        auto* view = ui::ScrollView::create();
        view->setSize({200, 100});
        view->setInnerContainerSize({1000, 100});
        view->setDirection(ui::SCROLLVIEW_DIR_HORIZONTAL);
        group->addWidget(view);
        view->scrollToPercentHorizontal(100, 1.0f, c.attenuated);
        step(0.5);
        // The tolerance of 20 allows for time advancing in frames: it equals 0.025 seconds of the
        // linear scroll.
        EXPECT_NEAR(view->getInnerContainer()->getPositionX(), c.halfway, 20);
        EXPECT_TRUE(view->isScrolling());
        // 0.5 and 0.6 add up to 1.1 seconds, past the end of the scroll, so the final position can
        // be checked exactly.
        step(0.6);
        EXPECT_FLOAT_EQ(view->getInnerContainer()->getPositionX(), -800);
        EXPECT_FALSE(view->isScrolling());
        view->removeFromParent();
    }
}

TEST_F(WidgetTest, CloneKeepsPropertiesAndWidgetChildren) {
    // The properties get unusual values, so that one the clone failed to copy would show up as a
    // default in the checks below.
    auto* button = ui::Button::create();
    button->setName("ButtonCard");
    button->setTag(42);
    button->setPosition({10, 20});
    button->setScaleX(2);
    button->setRotation(30);
    button->setOpacity(90);
    button->setColor(Color3B(1, 2, 3));
    button->setVisible(false);
    button->setEnabled(false);
    button->setSize({120, 40});
    button->ignoreContentAdaptWithSize(false);
    button->setTitleText("Go");
    button->addTouchEventListener(&probe, toucheventselector(TouchProbe::onTouch));
    auto* badge = ui::ImageView::create();
    badge->setName("Badge");
    badge->setTag(3);
    button->addChild(badge, 5);
    auto* count = ui::TextBMFont::create();
    count->setName("Count");
    count->setText("12");
    // Placing the count under the badge adds a second level, which shows that cloning goes on
    // below the direct children.
    badge->addChild(count);

    // The cast confirms that the clone is a Button again and not a plain widget.
    auto* copy = dynamic_cast<ui::Button*>(button->clone());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->getName(), "ButtonCard");
    EXPECT_EQ(copy->getTag(), 42);
    EXPECT_EQ(copy->getPosition(), Vec2(10, 20));
    EXPECT_FLOAT_EQ(copy->getScaleX(), 2);
    EXPECT_FLOAT_EQ(copy->getRotation(), 30);
    EXPECT_EQ(copy->getOpacity(), 90);
    EXPECT_EQ(copy->getColor(), Color3B(1, 2, 3));
    EXPECT_FALSE(copy->isVisible());
    EXPECT_FALSE(copy->isEnabled());
    EXPECT_EQ(copy->getContentSize(), Size(120, 40));
    EXPECT_EQ(copy->getTitleText(), "Go");

    auto* badgeCopy = dynamic_cast<ui::ImageView*>(copy->getChildByName("Badge"));
    ASSERT_NE(badgeCopy, nullptr);
    EXPECT_NE(badgeCopy, badge);
    EXPECT_EQ(badgeCopy->getTag(), 3);
    EXPECT_EQ(badgeCopy->getLocalZOrder(), 5);
    auto* countCopy = dynamic_cast<ui::TextBMFont*>(ui::seekWidgetByName(copy, "Count"));
    ASSERT_NE(countCopy, nullptr);
    EXPECT_EQ(countCopy->getStringValue(), "12");
    // Changing the copy's text must leave the original at "12": the two trees share no label.
    countCopy->setText("3");
    EXPECT_EQ(count->getStringValue(), "12");

    // A clone is touchable like its model and reports to the same listener.
    copy->setVisible(true);
    copy->setEnabled(true);
    copy->setPosition({300, 300});
    group->addWidget(copy);
    tap(Vec2(300, 300));
    // The beginning and end of the tap reach the probe although no listener was ever added to the
    // copy itself.
    EXPECT_EQ(probe.seen.size(), 2u);
}

TEST_F(WidgetTest, SeekFindsTheFirstMatchDepthFirstInDrawOrder) {
    auto* root = ui::Layout::create();
    auto make = [](const char* name, int tag) {
        auto* w = ui::Widget::create();
        w->setName(name);
        w->setTag(tag);
        return w;
    };
    // The tree below is visited as "Early", "A", "Deep", "B", "Front": siblings by z order, then
    // by order of adding, and a whole subtree before the next sibling.
    ui::Widget* first = make("A", 5);
    ui::Widget* deep = make("Deep", 9);
    first->addChild(deep);
    root->addChild(first, 1);
    root->addChild(make("B", 9), 1);      // after "A"'s subtree
    root->addChild(make("Front", 5), 2);  // drawn after "A" despite the tag
    ui::Widget* early = make("Early", 6);
    root->addChild(early, 0);  // added last, drawn first

    // "A" and "Front" both have tag 5; "A" comes first because its z order is lower.
    EXPECT_EQ(ui::seekWidgetByTag(root, 5), first);
    // "Deep" and "B" both have tag 9; "Deep" wins from a level further down, as the subtree of "A"
    // is searched before "B".
    EXPECT_EQ(ui::seekWidgetByTag(root, 9), deep);
    EXPECT_EQ(ui::seekWidgetByTag(root, 6), early);
    EXPECT_EQ(ui::seekWidgetByName(root, "B")->getTag(), 9);
    EXPECT_EQ(ui::seekWidgetByName(root, "missing"), nullptr);
    // A null root gives null, which lets one search be passed straight into another.
    EXPECT_EQ(ui::seekWidgetByName(nullptr, "A"), nullptr);
}

}  // namespace
}  // namespace varn::test
