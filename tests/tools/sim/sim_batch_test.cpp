// Whole batches on the battle core: the same numbers whatever the thread count, every ordered pair
// played alike, and a batch cut short by Ctrl-C that reports what it did.
#include <algorithm>
#include <set>

#include "SimTest.h"
#include "tools/sim/SimBatch.h"
#include "tools/sim/SimMain.h"
#include "tools/sim/SimProgress.h"
#include "tools/sim/SimTable.h"

namespace varn::test {
namespace {

TEST_F(SimTest, TheSameSeedGivesTheSameNumbersOnOneThreadAndOnSeveral) {
    const std::string csv1 = (dir_ / "one.csv").string(), csvMany = (dir_ / "many.csv").string();
    const SimRun one = sim({"--games", "3", "--seed", "9", "--threads", "1", "--csv", csv1, "--no-progress"});
    const SimRun many =
        sim({"--games", "3", "--seed", "9", "--threads", "5", "--csv", csvMany, "--no-progress"});
    ASSERT_EQ(one.status, sim::kExitOk) << one.err;
    ASSERT_EQ(many.status, sim::kExitOk) << many.err;
    EXPECT_NE(one.out.find("6 decks, 3 battles a pair, seed 9: 90 of 90 battles played"), std::string::npos)
        << one.out;
    EXPECT_EQ(one.out, many.out);
    EXPECT_EQ(readFile(csv1), readFile(csvMany));
    EXPECT_FALSE(readFile(csv1).empty());

    const SimRun other = sim({"--games", "3", "--seed", "10", "--threads", "5", "--no-progress"});
    EXPECT_NE(other.out, one.out) << "another seed plays other battles";
}

TEST(SimBatchTest, EveryOrderedPairTakesItsTurnAndEveryBattleItsOwnSeed) {
    std::vector<sim::SimDeck> decks(4);
    sim::SimBatch batch(decks, 5, 1);
    ASSERT_EQ(batch.pairCount(), 12);
    ASSERT_EQ(batch.total(), 60);
    std::set<std::pair<int, int>> firstRound;
    std::set<uint64_t> seeds;
    for (int b = 0; b < batch.total(); ++b) {
        const auto [first, second] = batch.decksOf(b);
        EXPECT_NE(first, second);
        if (b < batch.pairCount()) firstRound.insert({first, second});
        EXPECT_EQ(batch.decksOf(b), batch.decksOf(b % batch.pairCount()));
        seeds.insert(sim::SimBatch::seedOf(1, static_cast<uint64_t>(b)));
    }
    EXPECT_EQ(firstRound.size(), 12u) << "a batch cut short after one round has played every pair once";
    EXPECT_EQ(seeds.size(), 60u);
    EXPECT_NE(sim::SimBatch::seedOf(1, 0), sim::SimBatch::seedOf(2, 0));
}

TEST_F(SimTest, CtrlCStopsBetweenBattlesAndPrintsWhatIsDone) {
    volatile std::sig_atomic_t interrupted = 1;
    const SimRun run =
        sim({"--games", "100000", "--decks", "1,2", "--threads", "2", "--no-progress"}, &interrupted);
    EXPECT_EQ(run.status, sim::kExitInterrupted);
    EXPECT_NE(run.out.find("(cut short)"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("Decks ranked"), std::string::npos) << run.out;
    EXPECT_EQ(run.out.find("200000 of 200000"), std::string::npos) << run.out;
}

TEST(WinRateTest, WilsonIntervalsOfKnownCounts) {
    struct Case {
        int wins, games;
        double low, high;
    };
    const Case kCases[] = {
        {5, 10, 0.236593, 0.763407},   {0, 10, 0.0, 0.277533}, {10, 10, 0.722467, 1.0},
        {81, 263, 0.255289, 0.366210}, {1, 1, 0.206549, 1.0},  {0, 0, 0.0, 0.0},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(std::to_string(c.wins) + " of " + std::to_string(c.games));
        const sim::WinRate rate = sim::WinRate::of(c.wins, c.games);
        EXPECT_NEAR(rate.low, c.low, 1e-5);
        EXPECT_NEAR(rate.high, c.high, 1e-5);
        EXPECT_LE(rate.low, rate.rate);
        EXPECT_GE(rate.high, rate.rate);
    }
}

TEST(SimProgressTest, TheBarShowsBattlesRateAndTimeLeft) {
    EXPECT_EQ(sim::SimProgress::line(512, 1024, 2.0),
              "[###############               ] 512/1024 battles, 256/s, 2 s left");
    EXPECT_EQ(sim::SimProgress::line(0, 90, 1.5), "[                              ] 0/90 battles");
    EXPECT_EQ(sim::SimProgress::line(90, 90, 3.0),
              "[##############################] 90/90 battles, 30/s, 0 s left");
}

}  // namespace
}  // namespace varn::test
