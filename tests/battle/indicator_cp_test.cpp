// The command-point lamps: counts, the staggered pop and shrink, the warning colour and the size.
#include <gtest/gtest.h>

#include <vector>

#include "Classes/GameScene/VarnIndicatorCP.h"
#include "tests/battle/PresentationTest.h"

namespace varn::test {
namespace {

using IndicatorCPTest = PresentationTest;

float lampScale(VarnIndicatorCP* indicator, int index) {
    engine::Node* lamp = indicator->getChildByTag(index + 1);
    return lamp ? lamp->getScale() : -1;
}

VarnIndicatorCP* addIndicator(engine::Node* parent) {
    VarnIndicatorCP* indicator = VarnIndicatorCP::create();
    if (indicator) parent->addChild(indicator);
    return indicator;
}

TEST_F(IndicatorCPTest, StartsWithTenUnlitLampsFillingItsSize) {
    VarnIndicatorCP* indicator = addIndicator(layer());
    ASSERT_NE(indicator, nullptr);
    EXPECT_TRUE(logContains("VarnIndicatorCP()"));
    EXPECT_EQ(indicator->getChildrenCount(), 10u);
    for (int i = 0; i < 10; ++i) EXPECT_EQ(lampScale(indicator, i), 0) << i;
    // 18-point lamps 5 apart: (18 + 5) × 10 − 5 = 225 wide, 18 high.
    EXPECT_FLOAT_EQ(indicator->getScaleX(), 230.0f / 225.0f);
    EXPECT_FLOAT_EQ(indicator->getScaleY(), 12.0f / 18.0f);
    EXPECT_FLOAT_EQ(indicator->getChildByTag(3)->getPositionX(), 2 * 23.0f);
}

TEST_F(IndicatorCPTest, LampsChangeOneAfterTheOther) {
    struct Case {
        const char* name;
        int from, to;
        // Index of each changing lamp and when (s after the change) its scale change starts.
        std::vector<std::pair<int, double>> starts;
        float endScale;
    };
    const Case kCases[] = {
        {"spent from the right", 5, 2, {{4, 0.03}, {3, 0.06}, {2, 0.09}}, 0},
        {"gained from the left", 2, 5, {{2, 0.0}, {3, 0.03}, {4, 0.06}}, 1},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        VarnIndicatorCP* indicator = addIndicator(layer());
        indicator->setCurrentCP(c.from);
        step(1);
        indicator->setCurrentCP(c.to);
        const float startScale = 1 - c.endScale;
        // A lamp is still at its start scale just before its turn and at its end scale 0.05 s later.
        double now = 0;
        for (const auto& [index, start] : c.starts) {
            SCOPED_TRACE(index);
            const double before = start - 1.0 / 60;
            if (before > now) {
                step(before - now);
                now = before;
                EXPECT_FLOAT_EQ(lampScale(indicator, index), startScale);
            }
        }
        step(0.2);
        for (const auto& [index, start] : c.starts) EXPECT_FLOAT_EQ(lampScale(indicator, index), c.endScale);
        for (int i = 0; i < 2; ++i) EXPECT_FLOAT_EQ(lampScale(indicator, i), 1) << i;
        EXPECT_EQ(indicator->getCurrentCP(), c.to);
    }
}

TEST_F(IndicatorCPTest, ValueAboveTheMaximumGrowsTheRowAtTheSameWidth) {
    VarnIndicatorCP* indicator = addIndicator(layer());
    indicator->setCurrentCP(12);
    step(1);
    EXPECT_EQ(indicator->getMaximumCP(), 12);
    EXPECT_EQ(indicator->getChildrenCount(), 12u);
    for (int i = 0; i < 12; ++i) EXPECT_FLOAT_EQ(lampScale(indicator, i), 1) << i;
    EXPECT_FLOAT_EQ(indicator->getScaleX(), 230.0f / (23.0f * 12 - 5));
}

TEST_F(IndicatorCPTest, NegativeValuesChangeNothing) {
    VarnIndicatorCP* indicator = addIndicator(layer());
    indicator->setCurrentCP(4);
    indicator->setCurrentCP(-1);
    indicator->setMaximumCP(-3);
    EXPECT_EQ(indicator->getCurrentCP(), 4);
    EXPECT_EQ(indicator->getMaximumCP(), 10);
    EXPECT_EQ(indicator->getChildrenCount(), 10u);
}

TEST_F(IndicatorCPTest, LowerMaximumLowersTheValueAndRelightsFromTheLeft) {
    VarnIndicatorCP* indicator = addIndicator(layer());
    indicator->setCurrentCP(8);
    step(1);
    indicator->setMaximumCP(6);
    EXPECT_EQ(indicator->getCurrentCP(), 6);
    EXPECT_EQ(indicator->getChildrenCount(), 6u);
    EXPECT_FLOAT_EQ(lampScale(indicator, 5), 0);  // pops in again
    step(1);
    for (int i = 0; i < 6; ++i) EXPECT_FLOAT_EQ(lampScale(indicator, i), 1) << i;
}

TEST_F(IndicatorCPTest, WarningColourComesWithTheNextChange) {
    VarnIndicatorCP* indicator = addIndicator(layer());
    const engine::Color3B white{255, 255, 255};
    const engine::Color3B warning{255, 100, 100};
    indicator->setCurrentCP(2);
    indicator->setWarningCP(3);
    EXPECT_EQ(indicator->getChildByTag(1)->getColor(), white);  // not until the next change
    indicator->setCurrentCP(3);
    EXPECT_EQ(indicator->getChildByTag(1)->getColor(), white);
    indicator->setCurrentCP(2);
    for (int i = 1; i <= 10; ++i) EXPECT_EQ(indicator->getChildByTag(i)->getColor(), warning) << i;
}

TEST_F(IndicatorCPTest, NewSizeRescalesTheRow) {
    VarnIndicatorCP* indicator = addIndicator(layer());
    indicator->setSizeCP(engine::Size(450, 36));
    EXPECT_FLOAT_EQ(indicator->getScaleX(), 2.0f);
    EXPECT_FLOAT_EQ(indicator->getScaleY(), 2.0f);
}

}  // namespace
}  // namespace varn::test
