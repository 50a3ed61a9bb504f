// The game's random sources, seedable so runs and tests repeat: Random, behind the rules' use of
// rand()/srand() (shuffles, placements), and PresentationRandom, behind what is only shown (shakes,
// number spreads, sound variants, shimmers, zoom backgrounds, emote drift), so that nothing a viewer
// sees or does moves the rules' stream. Seeding Random seeds both.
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

class PresentationRandom {
public:
    // Uniform in [0, Random::kMax].
    static int next();
    // Uniform in [0, 1).
    static double unit();
};

}  // namespace engine
