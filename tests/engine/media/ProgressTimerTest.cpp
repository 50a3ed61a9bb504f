/*
 * Checks how a progress timer turns a percentage into what is shown: a bar into a part of its
 * sprite's rectangle, a radial timer into a sweep angle. The bar is set up by a shared helper that
 * loads the sprite sheet first, as the frame is looked up by name.
 */
#include "engine/render/ProgressTimer.h"
#include "engine/render/SpriteFrameCache.h"
#include "tests/engine/media/MediaTest.h"

namespace varn::test {
namespace {

using engine::ProgressTimer;

class ProgressTimerTest : public MediaTest {
protected:
    ProgressTimer* startSceneBar() {
        EXPECT_TRUE(
            engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("graphics/GameElements0.plist"));
        ProgressTimer* bar =
            ProgressTimer::create(engine::Sprite::createWithSpriteFrameName("images/ss_progressBar.png"));
        if (!bar) return nullptr;
        bar->setType(ProgressTimer::Type::BAR);
        // The midpoint at x = 0 anchors the bar at its left edge, and the change rate of 1 on x
        // and 0 on y lets only the width follow the percentage.
        bar->setMidpoint(engine::Vec2(0, 0.5f));
        bar->setBarChangeRate(engine::Vec2(1, 0));
        return bar;
    }
};

TEST_F(ProgressTimerTest, ABarFillsFromTheLeftByItsClampedPercentage) {
    ProgressTimer* bar = startSceneBar();  // the frame is 612 x 24
    ASSERT_NE(bar, nullptr);
    struct Case {
        float set, percentage, shownWidth;
    };
    // 25% of 612 is 153. Values outside 0 to 100 are clamped when set, so 130 reads back as 100
    // and -5 as 0.
    const Case kCases[] = {{0, 0, 0}, {25, 25, 153}, {100, 100, 612}, {130, 100, 612}, {-5, 0, 0}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.set);
        bar->setPercentage(c.set);
        EXPECT_FLOAT_EQ(bar->getPercentage(), c.percentage);
        engine::Rect shown = bar->getShownRect();
        EXPECT_FLOAT_EQ(shown.origin.x, 0);
        EXPECT_FLOAT_EQ(shown.size.width, c.shownWidth);
        EXPECT_FLOAT_EQ(shown.size.height, 24);  // rate 0 on y: always whole
    }
}

TEST_F(ProgressTimerTest, ARadialTimerSweepsItsPercentageOfACircle) {
    ProgressTimer* timer = ProgressTimer::create(engine::Sprite::create("images/mg_timer.png"));
    ASSERT_NE(timer, nullptr);
    // Radial is the type a timer has when none is set, unlike the bar, which has to ask for its
    // type.
    EXPECT_EQ(timer->getType(), ProgressTimer::Type::RADIAL);
    timer->setReverseProgress(true);
    timer->setPercentage(100);
    EXPECT_FLOAT_EQ(timer->getSweepDegrees(), 360);
    timer->setPercentage(12.5f);
    // 12.5% of 360 degrees is 45. The sweep stays positive although the direction is reversed; the
    // direction is reported separately.
    EXPECT_FLOAT_EQ(timer->getSweepDegrees(), 45);
    EXPECT_TRUE(timer->isReverseDirection());
    EXPECT_EQ(timer->getContentSize(), engine::Size(120, 120));
}

TEST_F(ProgressTimerTest, WithoutASpriteThereIsNoTimer) {
    EXPECT_EQ(ProgressTimer::create(nullptr), nullptr);
}

}  // namespace
}  // namespace varn::test
