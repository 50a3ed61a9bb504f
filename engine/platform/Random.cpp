#include "engine/platform/Random.h"

#include <random>

namespace engine {
namespace {

std::mt19937& generator() {
    static std::mt19937 gen(1);
    return gen;
}

}  // namespace

void Random::seed(uint32_t value) { generator().seed(value); }

int Random::next() { return std::uniform_int_distribution<int>(0, kMax)(generator()); }

int Random::range(int low, int high) {
    if (high <= low) return low;
    return std::uniform_int_distribution<int>(low, high)(generator());
}

double Random::unit() { return std::uniform_real_distribution<double>(0.0, 1.0)(generator()); }

}  // namespace engine
