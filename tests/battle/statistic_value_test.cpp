/*
 * Drives a single counter through its two ways of changing and checks the reading after each step.
 * A permanent change throws away whatever falls below zero, while a temporary one keeps the
 * shortfall, so that the opposite change restores the earlier reading. Each table case starts on a
 * fresh counter, and the last test pushes both ways against the limits of int.
 */
#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "Classes/GameScene/VarnStatisticValue.h"
#include "tests/support/EngineTest.h"

namespace varn::test {
namespace {

using StatisticValueTest = EngineTest;

TEST_F(StatisticValueTest, OnlyChangesFloorAtZero) {
    struct Case {
        int start;
        int delta;
        int expected;
    };
    const Case kCases[] = {
        {5, 3, 8}, {5, -5, 0}, {5, -7, 0}, {0, -1, 0}, {-4, 2, 0}, {-4, -1, 0},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(testing::Message() << c.start << " + " << c.delta);
        VarnStatisticValue value;
        value.setValue(c.start);
        // setValue takes a start below zero as it is: -4 reads back as -4, and only the change
        // after it brings the reading to 0.
        EXPECT_EQ(value.getValue(), c.start);
        value.setValueChange(c.delta);
        EXPECT_EQ(value.getValue(), c.expected);
    }
}

TEST_F(StatisticValueTest, UndoingTemporaryChangesRestoresTheValue) {
    struct Step {
        int delta;
        int expected;
    };
    struct Case {
        const char* name;
        int start;
        std::vector<Step> steps;
    };
    const Case kCases[] = {
        {"fall below zero and back", 2, {{-5, 0}, {5, 2}}},
        {"rise and back", 3, {{2, 5}, {-2, 3}}},
        {"rise from zero and back", 0, {{3, 3}, {-3, 0}}},
        {"fall to exactly zero and back", 5, {{-5, 0}, {5, 5}}},
        {"two falls undone in reverse", 2, {{-5, 0}, {-1, 0}, {1, 0}, {5, 2}}},
        {"two falls undone in order", 2, {{-5, 0}, {-1, 0}, {5, 1}, {1, 2}}},
        {"zero delta changes nothing", 4, {{0, 4}, {-6, 0}, {6, 4}}},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        VarnStatisticValue value;
        value.setValue(c.start);
        // The steps of a case build on one another. Start 2 with -5 and -1 makes a hidden sum of
        // -4 that reads 0; then +5 gives 1 and +1 gives 2.
        for (const Step& step : c.steps) {
            SCOPED_TRACE(step.delta);
            value.setTempValueChange(step.delta);
            EXPECT_EQ(value.getValue(), step.expected);
        }
    }
}

// The counters saturate instead of wrapping (UBSan stops the run on a signed overflow).
TEST_F(StatisticValueTest, HugeChangesSaturate) {
    VarnStatisticValue value;
    value.setValue(INT_MAX);
    value.setValueChange(INT_MAX);
    EXPECT_EQ(value.getValue(), INT_MAX);
    value.setValue(INT_MIN);
    value.setValueChange(INT_MIN);
    EXPECT_EQ(value.getValue(), 0);

    VarnStatisticValue temp;
    temp.setValue(INT_MAX - 1);
    temp.setTempValueChange(INT_MAX);
    EXPECT_EQ(temp.getValue(), INT_MAX);
    temp.setTempValueChange(INT_MAX);
    EXPECT_EQ(temp.getValue(), INT_MAX);
    temp.setTempValueChange(INT_MIN);
    temp.setTempValueChange(INT_MIN);
    temp.setTempValueChange(INT_MIN);
    EXPECT_EQ(temp.getValue(), 0);
    temp.setTempValueChange(INT_MAX);
    // A clipped sum cannot be undone exactly, so only a reading that is not negative is asked for.
    EXPECT_GE(temp.getValue(), 0);
    EXPECT_TRUE(logContains("out of range"));
}

}  // namespace
}  // namespace varn::test
