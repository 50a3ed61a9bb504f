#include "engine/platform/Random.h"

#include <random>

#include "engine/platform/WallClock.h"

namespace engine {
namespace {

std::mt19937& generator() {
    static std::mt19937 gen(1);
    return gen;
}

bool fixedSeed = false;

}  // namespace

void Random::seed(uint32_t value) { generator().seed(value); }

void Random::seedFromClock() {
    if (!fixedSeed) seed(static_cast<uint32_t>(WallClock::now()));
}

void Random::fix(uint32_t value) {
    fixedSeed = true;
    seed(value);
}

void Random::unfix() { fixedSeed = false; }

int Random::next() { return std::uniform_int_distribution<int>(0, kMax)(generator()); }

int Random::range(int low, int high) {
    if (high <= low) return low;
    return std::uniform_int_distribution<int>(low, high)(generator());
}

double Random::unit() { return std::uniform_real_distribution<double>(0.0, 1.0)(generator()); }

}  // namespace engine
