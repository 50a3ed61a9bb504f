/*
 * Checks the visual effects by running them in simulated time and comparing node positions,
 * scales, opacities and texts with values worked out by hand. A test usually builds an effect,
 * adds it to the scene, and then alternates step() with checks. Steps add up, so an expected value
 * depends on the total time since the effect started, and a changed step shifts every check after
 * it. Table cases that share a scene remove their node at the end of the round.
 */
#include <gtest/gtest.h>

#include <vector>

#include "Classes/GameEffects/VarnLabelShadow.h"
#include "Classes/GameEffects/VarnNodeAminate.h"
#include "Classes/GameEffects/VarnZoneAminate.h"
#include "Classes/GameEffects/VarnZoomAnimate.h"
#include "engine/ui/Text.h"
#include "tests/toolkit/ToolkitTest.h"

namespace varn::test {
namespace {

using engine::Size;
using engine::Vec2;

constexpr const char* kBackground = "images/background/bckgrndbuilder.png";
// The expected sizes and drifts are worked out from these two numbers, so they must match the size
// of the picture named above.
constexpr float kPictureWidth = 1280;
constexpr float kPictureHeight = 768;

class EffectsTest : public ToolkitTest {};

TEST_F(EffectsTest, MovingBackgroundBreathesAndDriftsByDirection) {
    struct Case {
        int direction;
        float dx, dy;  // in parts of the picture's size at the farthest drift
    };
    // Direction 7 drifts by 0.15 of the size both ways: x goes from 640 to 832 and y from 384 to
    // 499.2. Directions 0 and 12 stay in place, yet the picture still grows and shrinks.
    const Case kCases[] = {{0, 0, 0}, {7, 0.15f, 0.15f}, {1, -0.15f, 0}, {6, -0.15f, -0.15f}, {12, 0, 0}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.direction);
        VarnZoomAnimate* zoom = VarnZoomAnimate::create(kBackground, c.direction, 1);
        ASSERT_NE(zoom, nullptr);
        scene()->addChild(zoom);
        // The view is 2 narrower than the picture (1278), but the picture's centre is still half
        // of its full width, 640 and not 639.
        EXPECT_EQ(zoom->getContentSize(), Size(kPictureWidth - 2, kPictureHeight));
        EXPECT_EQ(zoom->getInnerContainerSize(), Size(kPictureWidth - 2, kPictureHeight));
        // Touch and bounce are on while the scroll direction is none.
        EXPECT_EQ(zoom->getDirection(), engine::ui::SCROLLVIEW_DIR_NONE);
        EXPECT_TRUE(zoom->isTouchEnabled());
        EXPECT_TRUE(zoom->isBounceEnabled());
        engine::Node* picture = zoom->getChildByTag(VarnZoomAnimate::kTagPicture);
        ASSERT_NE(picture, nullptr);
        const Vec2 start(kPictureWidth / 2, kPictureHeight / 2);
        EXPECT_EQ(picture->getPosition(), start);

        // One second brings the picture to its largest scale and farthest drift, the next one
        // brings it back to the start. The tolerances absorb float rounding.
        step(1);
        EXPECT_NEAR(picture->getScale(), 1.3f, 1e-4f);
        EXPECT_NEAR(picture->getPositionX(), start.x + c.dx * kPictureWidth, 0.05f);
        EXPECT_NEAR(picture->getPositionY(), start.y + c.dy * kPictureHeight, 0.05f);
        step(1);
        EXPECT_NEAR(picture->getScale(), 1.0f, 1e-4f);
        EXPECT_NEAR(picture->getPositionX(), start.x, 0.05f);
        EXPECT_NEAR(picture->getPositionY(), start.y, 0.05f);
        zoom->removeFromParent();
    }
}

TEST_F(EffectsTest, ZoneBarsFadeByRank) {
    VarnZoneAminate* zone = VarnZoneAminate::create();
    scene()->addChild(zone);
    zone->getAllocatedArea2(Vec2(100, 50), Size(200, 100), 4, engine::Color3B::GREEN, 1, 200, 0);
    EXPECT_EQ(zone->getPosition(), Vec2(100, 50));
    ASSERT_EQ(zone->getChildrenCount(), 4u);
    // Bar i lights up i quarters of a period in and stays lit through its sweep.
    step(0.8);
    // The last bar starts at 0.75 s, so at 0.8 s all four are lit. Of the peak opacity 200, bar i
    // gets (4 - i) quarters: 200, 150, 100, 50. The list relies on the children being kept in bar
    // order.
    std::vector<int> opacities;
    for (engine::Node* bar : zone->getChildren()) {
        opacities.push_back(bar->getOpacity());
        EXPECT_EQ(bar->getColor(), engine::Color3B::GREEN);
    }
    EXPECT_EQ(opacities, (std::vector<int>{200, 150, 100, 50}));
}

TEST_F(EffectsTest, ZoneBarSweepsOneWayOrBothWays) {
    // One bar over a 100-wide zone, period 1: across in 2 s, dark for 1 s, then again.
    struct Case {
        int mode;
        float xHalfwayIn;    // where the bar is half a second into its first crossing
        float xSecondSweep;  // half a second into the second cycle
    };
    // Mode 0 starts at the left in both cycles, mode 1 at the right, and mode 2 changes sides from
    // one cycle to the next.
    const Case kCases[] = {{0, 25, 25}, {1, 75, 75}, {2, 25, 75}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.mode);
        VarnZoneAminate* zone = VarnZoneAminate::create();
        scene()->addChild(zone);
        zone->getAllocatedArea2(Vec2::ZERO, Size(100, 50), 1, engine::Color3B::WHITE, 1, 255, c.mode);
        engine::Node* bar = zone->getChildren().front();
        step(0.5);
        // Half a second is a quarter of the 2 s crossing, so the bar is 25 from the side it
        // started on: x = 25 from the left, 75 from the right.
        EXPECT_NEAR(bar->getPositionX(), c.xHalfwayIn, 1);
        EXPECT_EQ(bar->getOpacity(), 255);
        step(0.5);
        EXPECT_NEAR(bar->getScaleX(), 100, 0.5f);  // the full width at its widest
        EXPECT_NEAR(bar->getScaleY(), 50, 1e-3f);
        // The clock now shows 2.5 s, the middle of the dark second between 2 s and 3 s. One more
        // second gives 3.5 s, halfway through the first second of the next cycle.
        step(1.5);
        EXPECT_EQ(bar->getOpacity(), 0);
        step(1);
        EXPECT_NEAR(bar->getPositionX(), c.xSecondSweep, 1);
        zone->removeFromParent();
    }
}

TEST_F(EffectsTest, RunningPointsCircleTheEdge) {
    VarnZoneAminate* zone = VarnZoneAminate::create();
    scene()->addChild(zone);
    zone->getAllocatedArea(Vec2::ZERO, Size(200, 100), 2, engine::Color3B::RED, 6, 0.1f, 1);
    // Two points, each with one smaller follower, make four children. The two leaders come first,
    // followed by the 0.75 scale ones.
    ASSERT_EQ(zone->getChildrenCount(), 4u);
    engine::Node* a = zone->getChildren()[0];
    engine::Node* b = zone->getChildren()[1];
    // The leaders start on opposite short sides, at mid height. The edge is 600 long and a round
    // takes 6 s, so they move 100 per second, and 50 down or up takes 0.5 s.
    EXPECT_EQ(a->getPosition(), Vec2(200, 50));
    EXPECT_EQ(b->getPosition(), Vec2(0, 50));
    EXPECT_FLOAT_EQ(a->getScale(), 1.0f);
    EXPECT_FLOAT_EQ(zone->getChildren()[2]->getScale(), 0.75f);
    // Half a short side takes 0.5 s of the 6 s round: A is at the lower right corner.
    step(0.5);
    EXPECT_EQ(a->getOpacity(), 255);
    EXPECT_NEAR(a->getPositionX(), 200, 0.5f);
    EXPECT_NEAR(a->getPositionY(), 0, 0.5f);
    EXPECT_NEAR(b->getPositionY(), 100, 0.5f);

    VarnZoneAminate* unknown = VarnZoneAminate::create();
    // A last argument that is not a known kind adds no children at all.
    unknown->getAllocatedArea(Vec2::ZERO, Size(200, 100), 2, engine::Color3B::RED, 6, 0.1f, 9);
    EXPECT_EQ(unknown->getChildrenCount(), 0u);
}

TEST_F(EffectsTest, NumberPopEndsAtItsScaleWithTheNewNumber) {
    struct Case {
        const char* name;
        bool fade;
    };
    for (const Case& c : {Case{"pop", false}, Case{"pop with fade", true}}) {
        SCOPED_TRACE(c.name);
        auto* counter = engine::ui::Widget::create();
        auto* number = engine::ui::TextBMFont::create("3", "fonts/play_48_0.fnt");
        counter->addChild(number, 0, 1);
        scene()->addChild(counter);
        // The test neither adds this object to the scene nor deletes it. The destructor lines
        // counted after the loop show that it ends its own life.
        auto* pop = new VarnNodeAminate();
        if (c.fade) {
            pop->setNodeChangeWithFade(counter, 7, 1, 1, 0.05f);
        } else {
            pop->setNodeChange(counter, 7, 1, 1, 0.05f);
        }
        // The old number must still show while the counter is growing.
        step(0.1);
        EXPECT_EQ(number->getString(), "3");
        EXPECT_GT(counter->getScale(), 1.0f);
        // With the fade the new number is read later, at 0.3 s in total instead of 0.2 s.
        step(c.fade ? 0.2 : 0.1);
        EXPECT_EQ(number->getString(), "7");
        step(0.2);
        // The pop must leave nothing behind: scale 1, full opacity and no running action that
        // could go on changing the counter.
        EXPECT_FLOAT_EQ(counter->getScale(), 1.0f);
        EXPECT_EQ(number->getOpacity(), 255);
        EXPECT_EQ(counter->getNumberOfRunningActions(), 0u);
        counter->removeFromParent();
    }
    // One destructor line for each of the two cases.
    EXPECT_EQ(logCount("~VarnNodeAminate()"), 2u);
}

TEST_F(EffectsTest, ShadowedLabelCopiesItsText) {
    VarnLabelShadow* label = VarnLabelShadow::create();
    ASSERT_NE(label, nullptr);
    // Font and text are set on the label alone. The shadow, a child found by tag, must receive
    // both.
    label->setFntFileLS("fonts/play_36_0.fnt");
    label->setTextLS("Victory");
    auto* shadow = dynamic_cast<engine::ui::TextBMFont*>(label->getChildByTag(VarnLabelShadow::kTagShadow));
    ASSERT_NE(shadow, nullptr);
    EXPECT_EQ(label->getString(), "Victory");
    EXPECT_EQ(shadow->getString(), "Victory");
    EXPECT_EQ(shadow->getFntFile(), "fonts/play_36_0.fnt");
    EXPECT_EQ(shadow->getOpacity(), 150);
    EXPECT_EQ(shadow->getColor(), engine::Color3B::BLACK);
    // The shadow lies 5 to the right and 5 down from the label's origin.
    EXPECT_EQ(shadow->getPosition(), Vec2(5, -5));
    EXPECT_EQ(shadow->getLocalZOrder(), -1);

    // A missing font is logged; both labels keep their text.
    label->setFntFileLS("fonts/no_such_font.fnt");
    EXPECT_TRUE(logContains("no_such_font.fnt"));
    EXPECT_EQ(shadow->getString(), "Victory");
}

}  // namespace
}  // namespace varn::test
