// Whole battles on the core, the computer on both sides over every pair of sample decks: each ends,
// the same seed gives the same battle event for event, a copied state plays on as the original,
// and no card is told to die twice.
#include <map>

#include "CoreTest.h"

namespace varn::test {
namespace {

using namespace battle;

using CoreBattlesTest = CoreTest;

constexpr int kSeeds = 10;

struct Played {
    BattleEvents events;
    uint64_t digest;
    int winner;
};

TEST_F(CoreBattlesTest, EveryPairOfSampleDecksPlaysToAnEnd) {
    for (int seed = 0; seed < kSeeds; ++seed) {
        for (int deck = 1; deck <= 6; ++deck) {
            SCOPED_TRACE(testing::Message()
                         << "decks " << deck << " and " << deck % 6 + 1 << ", seed " << seed);
            BattleCore core;
            ASSERT_TRUE(core.setUp(sampleSetup(deck, deck % 6 + 1, static_cast<uint64_t>(seed))));
            ASSERT_TRUE(playToEnd(core));
            EXPECT_TRUE(core.state().winner == 1 || core.state().winner == 2);
            // Between two deaths of one card it must have lived again.
            std::map<int, bool> dead;
            for (const BattleEvent& e : core.events()) {
                if (e.kind == EventKind::kDied) {
                    EXPECT_FALSE(dead[e.tag]) << "card " << e.tag << " died twice";
                    dead[e.tag] = true;
                } else if (e.kind == EventKind::kRevived || e.kind == EventKind::kTransformed) {
                    dead[e.tag] = false;
                }
            }
        }
    }
}

TEST_F(CoreBattlesTest, TheSameSeedGivesTheSameBattle) {
    auto play = [this](uint64_t seed) {
        BattleCore core;
        EXPECT_TRUE(core.setUp(sampleSetup(2, 5, seed)));
        EXPECT_TRUE(playToEnd(core));
        return Played{core.events(), core.digest(), core.state().winner};
    };
    const Played first = play(11);
    const Played again = play(11);
    EXPECT_EQ(first.events, again.events);
    EXPECT_EQ(first.digest, again.digest);
    EXPECT_EQ(first.winner, again.winner);
    EXPECT_NE(play(12).digest, first.digest);
}

TEST_F(CoreBattlesTest, ACopiedStatePlaysOnAsTheOriginal) {
    BattleCore core;
    ASSERT_TRUE(core.setUp(sampleSetup(4, 6, 3)));
    // Into the battle a little, then a copy.
    for (int i = 0; i < 6 && !core.state().over; ++i) computer_.play(core, i % 2 + 1);
    BattleCore copy = core;
    EXPECT_EQ(copy.digest(), core.digest());
    ASSERT_TRUE(playToEnd(core));
    ASSERT_TRUE(playToEnd(copy));
    EXPECT_EQ(copy.events(), core.events());
    EXPECT_EQ(copy.digest(), core.digest());
}

// The planner weighs every set at 0 without its weights; a side that could place still does, so a
// battle never waits on a Begin that is refused for ever.
TEST_F(CoreBattlesTest, AComputerWithoutWeightsStillPlacesACardThatFits) {
    const BattleComputer blank;
    BattleCore core;
    ASSERT_TRUE(core.setUp(sampleSetup(1, 3, 5)));
    ASSERT_TRUE(blank.planPlacement(core, 1).empty());
    EXPECT_GT(blank.play(core, 1), 0);
    EXPECT_TRUE(core.hasCardOnTable(1));
    EXPECT_TRUE(core.state().side(1).passed);
}

}  // namespace
}  // namespace varn::test
