// Battles of the computer against itself on the battle core alone, no scene, no node: the six
// sample decks (each against the next) and a seed a battle, from the set-up to game over.
// - BM_CoreBattle: battles per second of one core as its items per second ("battles_per_s" too),
//   the commands applied per second ("actions_per_s"), and the computer's decisions (a placement
//   plan for a side's hand, or the choice of an actor's shot) timed one by one over the same
//   battles replayed after the timed run ("decision_median_us", "decision_p99_us");
// - BM_CoreBattleSetUp: one battle's set-up (shuffles, the first deal, the first tactics phase).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <string>
#include <vector>

#include "Classes/BattleCore/BattleComputer.h"
#include "Classes/BattleCore/BattleCore.h"
#include "data/VarnAllCardData.h"
#include "data/VarnCryptoPath.h"
#include "engine/platform/Device.h"
#include "tests/support/DataPlatform.h"
#include "tests/support/SampleDecks.h"

namespace {

using namespace battle;

constexpr int kSampleDecks = 6;
// A battle still undecided after this many commands is counted as stuck and left.
constexpr int kMostCommands = 20000;
constexpr int kTimedDecisionBattles = 60;

// The data platform, the catalogue, the decks and the computer's weights, for one benchmark run.
class CoreBench {
public:
    bool open() {
        if (!varn::test::openDataPlatform()) return false;
        VarnCryptoPath::sharedCryptoPath()->setDesableCrypto(true);
        VarnAllCardData::sharedAllCardData()->loadAllData();
        decks_ = varn::test::sampleDecks();
        return static_cast<int>(decks_.size()) == kSampleDecks && computer_.loadWeights();
    }

    ~CoreBench() {
        VarnAllCardData::purge();
        varn::test::purgeDataState();
        engine::Device::reset();
        varn::test::closeDataPlatform();
    }

    BattleSetup setup(uint32_t battle) const {
        BattleSetup setup;
        setup.seed = battle;
        setup.decks = {decks_.at(static_cast<int>(battle % kSampleDecks) + 1),
                       decks_.at(static_cast<int>((battle + 1) % kSampleDecks) + 1)};
        return setup;
    }

    // The commands the battle took; -1 when it stuck.
    int play(BattleCore& core) const {
        int commands = 0;
        while (!core.state().over && commands < kMostCommands) {
            const int given = computer_.play(core, 1) + computer_.play(core, 2);
            if (given == 0) return -1;
            commands += given;
        }
        return core.state().over ? commands : -1;
    }

    // The battle again, each decision the computer meets timed alone before it is played.
    void timeDecisions(BattleCore& core, std::vector<double>& samples) const {
        auto time = [&samples](auto work) {
            const auto start = std::chrono::steady_clock::now();
            benchmark::DoNotOptimize(work());
            samples.push_back(
                std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
        };
        for (int commands = 0; !core.state().over && commands < kMostCommands;) {
            for (int side = 1; side <= 2; ++side) {
                if (core.state().phase == kPhaseTactics && !core.state().side(side).passed)
                    time([&] { return computer_.planPlacement(core, side).size(); });
                else if (core.sideToAct() == side)
                    time([&] { return computer_.chooseShot(core).second; });
                const int given = computer_.play(core, side);
                commands += given;
            }
        }
    }

private:
    std::map<int, std::vector<std::string>> decks_;
    BattleComputer computer_;
};

double percentile(const std::vector<double>& sorted, double share) {
    if (sorted.empty()) return 0;
    const size_t index =
        std::min(sorted.size() - 1, static_cast<size_t>(share * static_cast<double>(sorted.size())));
    return sorted[index];
}

void BM_CoreBattle(benchmark::State& state) {
    CoreBench bench;
    if (!bench.open()) {
        state.SkipWithError("the catalogue, the sample decks or the weights did not load");
        return;
    }
    uint32_t battle = 0;
    int64_t commands = 0;
    int stuck = 0;
    for (auto _ : state) {
        BattleCore core;
        core.setUp(bench.setup(battle++));
        const int taken = bench.play(core);
        if (taken < 0) ++stuck;
        commands += std::max(taken, 0);
        benchmark::DoNotOptimize(core.digest());
    }
    std::vector<double> samples;
    for (uint32_t b = 0; b < kTimedDecisionBattles; ++b) {
        BattleCore core;
        core.setUp(bench.setup(b));
        bench.timeDecisions(core, samples);
    }
    std::sort(samples.begin(), samples.end());
    state.SetItemsProcessed(state.iterations());
    state.counters["battles_per_s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["actions_per_s"] =
        benchmark::Counter(static_cast<double>(commands), benchmark::Counter::kIsRate);
    state.counters["decision_median_us"] = percentile(samples, 0.5);
    state.counters["decision_p99_us"] = percentile(samples, 0.99);
    state.counters["stuck_battles"] = stuck;
}

void BM_CoreBattleSetUp(benchmark::State& state) {
    CoreBench bench;
    if (!bench.open()) {
        state.SkipWithError("the catalogue, the sample decks or the weights did not load");
        return;
    }
    uint32_t battle = 0;
    for (auto _ : state) {
        BattleCore core;
        core.setUp(bench.setup(battle++));
        benchmark::DoNotOptimize(core.state().cards.data());
    }
}

}  // namespace

BENCHMARK(BM_CoreBattle)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CoreBattleSetUp)->Unit(benchmark::kMicrosecond);
