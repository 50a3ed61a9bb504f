#include "engine/platform/Random.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/platform/PlatformSetup.h"
#include "engine/platform/WallClock.h"

namespace {

std::vector<int> draws() {
    std::vector<int> out;
    for (int i = 0; i < 4; ++i) out.push_back(engine::Random::next());
    return out;
}

// A run started with --seed must repeat even though the game reseeds from the time of day.
TEST(RandomTest, AFixedSeedOutlivesTheGamesReseedingFromTheClock) {
    engine::Random::fix(42);
    auto first = draws();

    engine::WallClock::set(1000);
    engine::Random::fix(42);
    engine::Random::seedFromClock();
    EXPECT_EQ(draws(), first);

    engine::resetPlatform();
    engine::WallClock::set(1000);
    engine::Random::seedFromClock();
    auto atThousand = draws();
    engine::WallClock::set(2000);
    engine::Random::seedFromClock();
    EXPECT_NE(draws(), atThousand);
    engine::resetPlatform();
}

}  // namespace
