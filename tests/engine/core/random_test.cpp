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

// What is only shown draws from its own stream: however many it takes, the rules' draws stay the
// same, and a seed repeats both.
TEST(RandomTest, ThePresentationsDrawsLeaveTheRulesStreamAlone) {
    engine::Random::seed(7);
    const std::vector<int> alone = draws();
    engine::Random::seed(7);
    std::vector<int> mixed;
    std::vector<int> shown;
    for (int i = 0; i < 4; ++i) {
        for (int j = 0; j < i + 1; ++j) shown.push_back(engine::PresentationRandom::next());
        mixed.push_back(engine::Random::next());
    }
    EXPECT_EQ(mixed, alone);
    engine::Random::seed(7);
    std::vector<int> again;
    for (size_t i = 0; i < shown.size(); ++i) again.push_back(engine::PresentationRandom::next());
    EXPECT_EQ(again, shown);
    // Seeded together, the two streams still differ.
    EXPECT_NE(std::vector<int>(shown.begin(), shown.begin() + 4), alone);
    engine::resetPlatform();
}

}  // namespace
