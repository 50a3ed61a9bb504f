// The platform as the battle core finds it in the game (this build's package as the resources root,
// the sample catalogue, the computer's weight files), the sample decks, and the ways the tests play
// a battle on the core: by commands of their own, or with the computer on both sides.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "Classes/BattleCore/BattleComputer.h"
#include "Classes/BattleCore/BattleCore.h"

namespace varn::test {

class CoreTest : public ::testing::Test {
protected:
    // More commands than any battle of the sample decks takes; a battle still running then is stuck.
    static constexpr int kMostCommands = 20000;

    void SetUp() override;
    void TearDown() override;

    // Sample deck ids 1 to 6, each against the next, on a seed.
    battle::BattleSetup sampleSetup(int deck1, int deck2, uint64_t seed, int gameType = 0) const;
    // Two decks of given cards, dealt in the order given.
    static battle::BattleSetup fixedSetup(std::vector<std::string> deck1, std::vector<std::string> deck2);

    // The computer plays both sides to the end; false when it stopped before.
    bool playToEnd(battle::BattleCore& core) const;
    // Every card of the side's hand on its unit row (in hand order), then Begin for both sides.
    static void placeAllAndBegin(battle::BattleCore& core);
    static int firstInArea(const battle::BattleCore& core, int area, int index = 0);
    static int countEvents(const battle::BattleCore& core, battle::EventKind kind, int tag = -1);

    std::map<int, std::vector<std::string>> decks_;
    battle::BattleComputer computer_;
};

}  // namespace varn::test
