// The frame sums answer what adding the frames one by one answers, bit for bit, on the grid where
// the shortcut is exact and off it.
#include <gtest/gtest.h>

#include "engine/base/FrameSums.h"

namespace {

namespace sums = engine::frame_sums;

// The reference is a plain walk of 4000 additions in double, so the shortcut has to reproduce its
// rounding too; hence ASSERT_EQ and no tolerance.
TEST(FrameSumsTest, SumsAndReachesAreThoseOfAddingFrameByFrame) {
    struct Case {
        const char* name;
        double start;
        float step;
        double boundary;
    };
    const Case kCases[] = {
        {"from nothing at 60 frames a second", 0, 1.0f / 60, 0.1},
        {"part-way at 60 frames a second", 7.0 / 60, 1.0f / 60, 2.5},
        {"a start with far finer bits than the step", 1e-13, 1.0f / 60, 0.75},
        {"a carried remainder", 0.0031f, 1.0f / 60, 1.3f},
        {"long frames", 0.25, 0.1f, 30},
        {"a boundary already reached", 3, 1.0f / 30, 2},
    };
    constexpr double kEpsilon = 1e-6;
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        double walked = c.start;
        long reached = -1;
        for (long frames = 1; frames <= 4000; ++frames) {
            walked += c.step;
            // Counts the frames that fit before the one that reaches the boundary: from 0 to 0.1
            // at 1/60 the sixth addition gets there, so reached is 5. A boundary already behind
            // the start gives 0.
            if (reached < 0 && walked + kEpsilon >= c.boundary) reached = frames - 1;
            if (frames % 97 == 0 || frames == 4000) {
                ASSERT_EQ(sums::add(c.start, c.step, frames), walked) << frames;
            }
        }
        for (long limit : {0L, 1L, 5L, 100L, 4000L}) {
            SCOPED_TRACE(limit);
            // The limit caps the answer: with reached at 5, a limit of 1 expects 1 and a limit of
            // 100 expects 5.
            const long expected = reached < 0 || reached > limit ? limit : reached;
            EXPECT_EQ(sums::before(c.start, c.step, c.boundary, kEpsilon, limit), expected);
        }
    }
}

}  // namespace
