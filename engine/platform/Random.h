// The one random source behind the game's rand()/srand() use, seedable so runs and tests repeat.
#pragma once

#include <cstdint>

namespace engine {

class Random {
public:
    static constexpr int kMax = 0x7fffffff;

    static void seed(uint32_t value);
    // The game's own reseeding from the time of day ("srand(time)"): a run started with a fixed seed
    // ignores it, so that run repeats whatever the clock says.
    static void seedFromClock();
    // Seeds and keeps that seed against seedFromClock() until unfix().
    static void fix(uint32_t value);
    static void unfix();
    // Uniform in [0, kMax], like rand().
    static int next();
    // Uniform in [low, high]; returns low when high < low.
    static int range(int low, int high);
    // Uniform in [0, 1).
    static double unit();
};

}  // namespace engine
