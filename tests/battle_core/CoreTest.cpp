/*
 * Puts the platform, catalogue, sample decks and computer weights in place around each battle
 * test, and drives a BattleCore through the steps the tests share. The setup builders only fill a
 * BattleSetup; a test hands it to a core and then plays on with the helpers here, which read the
 * core's state and events. Teardown drops the catalogue and the data state before the platform
 * closes.
 */
#include "CoreTest.h"

#include <algorithm>

#include "data/VarnAllCardData.h"
#include "data/VarnCryptoPath.h"
#include "engine/platform/Device.h"
#include "tests/support/DataPlatform.h"
#include "tests/support/SampleDecks.h"

namespace varn::test {

using namespace battle;

void CoreTest::SetUp() {
    ASSERT_TRUE(openDataPlatform());
    // The switch must be set before the catalogue load that follows it.
    VarnCryptoPath::sharedCryptoPath()->setDesableCrypto(true);
    VarnAllCardData::sharedAllCardData()->loadAllData();
    decks_ = sampleDecks();
    ASSERT_EQ(decks_.size(), 6u);
    ASSERT_TRUE(computer_.loadWeights());
}

void CoreTest::TearDown() {
    VarnAllCardData::purge();
    purgeDataState();
    engine::Device::reset();
    closeDataPlatform();
}

BattleSetup CoreTest::sampleSetup(int deck1, int deck2, uint64_t seed, int gameType) const {
    BattleSetup setup;
    setup.seed = seed;
    setup.gameType = gameType;
    setup.decks = {decks_.at(deck1), decks_.at(deck2)};
    return setup;
}

BattleSetup CoreTest::fixedSetup(std::vector<std::string> deck1, std::vector<std::string> deck2) {
    BattleSetup setup;
    setup.decks = {std::move(deck1), std::move(deck2)};
    setup.shuffle = false;
    return setup;
}

bool CoreTest::playToEnd(BattleCore& core) const {
    for (int turns = 0; turns < kMostCommands && !core.state().over;) {
        // Both sides are asked on each pass, so a sum of 0 means neither gave a command and the
        // battle is stuck.
        const int given = computer_.play(core, 1) + computer_.play(core, 2);
        if (given == 0) return false;
        turns += given;
    }
    return core.state().over;
}

void CoreTest::placeAllAndBegin(BattleCore& core) {
    for (int side = 1; side <= 2; ++side) {
        // The hand is copied, because each accepted placement takes a card out of the row being
        // walked.
        const std::vector<int> hand = core.state().row(kHandOfSide[side]);
        for (int tag : hand) core.apply(BattleCommand::place(side, tag, kUnitRowOfSide[side]));
    }
    core.apply(BattleCommand::pass(1));
    core.apply(BattleCommand::pass(2));
}

int CoreTest::firstInArea(const BattleCore& core, int area, int index) {
    const std::vector<int>& row = core.state().row(area);
    // 0 stands for no card; a negative index turns into a huge size_t and gives 0 too.
    return static_cast<size_t>(index) < row.size() ? row[static_cast<size_t>(index)] : 0;
}

int CoreTest::countEvents(const BattleCore& core, EventKind kind, int tag) {
    return static_cast<int>(
        std::count_if(core.events().begin(), core.events().end(),
                      [&](const BattleEvent& e) { return e.kind == kind && (tag < 0 || e.tag == tag); }));
}

}  // namespace varn::test
