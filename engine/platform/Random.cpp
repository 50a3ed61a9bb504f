#include "engine/platform/Random.h"

#include <random>

#include "engine/platform/WallClock.h"

namespace engine {
namespace {

std::mt19937& generator() {
    static std::mt19937 gen(1);
    return gen;
}

// Apart from the rules' generator, and seeded from the same seed, so a run repeats.
constexpr uint32_t kPresentationSalt = 0x9E3779B9u;

std::mt19937& presentation() {
    static std::mt19937 gen(1 ^ kPresentationSalt);
    return gen;
}

bool fixedSeed = false;

}  // namespace

void Random::seed(uint32_t value) {
    generator().seed(value);
    presentation().seed(value ^ kPresentationSalt);
}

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

int PresentationRandom::next() { return std::uniform_int_distribution<int>(0, Random::kMax)(presentation()); }

double PresentationRandom::unit() { return std::uniform_real_distribution<double>(0.0, 1.0)(presentation()); }

}  // namespace engine
