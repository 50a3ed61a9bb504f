// varn-sim's batch on 1, 4 and all threads: battles per second of the whole batch (the packaged
// decks, every ordered pair, a fixed number of battles an iteration), to show how it scales with
// the cores. Each thread has its own battle core and computer; nothing is shared but the catalogue.
#include <benchmark/benchmark.h>

#include <thread>

#include "Classes/BattleCore/BattleComputer.h"
#include "data/VarnAllCardData.h"
#include "data/VarnGameSetting.h"
#include "engine/platform/Device.h"
#include "tests/support/DataPlatform.h"
#include "tools/sim/SimBatch.h"
#include "tools/sim/SimDecks.h"

namespace {

using namespace varn::sim;

// Battles of every ordered pair an iteration: 6 decks give 30 pairs, so 960 battles.
constexpr int kGamesAPair = 32;

void BM_SimBatch(benchmark::State& state) {
    if (!varn::test::openDataPlatform()) {
        state.SkipWithError("the configuration did not load");
        return;
    }
    {
        VarnGameSetting settings;
        VarnAllCardData::sharedAllCardData()->loadAllData();
        SimDecks decks;
        battle::BattleComputer computer;
        if (decks.load("", {}, *VarnAllCardData::sharedAllCardData()) || !computer.loadWeights()) {
            state.SkipWithError("the decks or the weights did not load");
        } else {
            const int threads = static_cast<int>(state.range(0));
            uint64_t seed = 0;
            int64_t battles = 0;
            for (auto _ : state) {
                SimBatch batch(decks.decks(), kGamesAPair, ++seed);
                batch.run(threads, computer, nullptr, nullptr);
                battles += batch.done();
            }
            state.counters["threads"] = threads;
            state.counters["battles_per_s"] =
                benchmark::Counter(static_cast<double>(battles), benchmark::Counter::kIsRate);
        }
    }
    VarnAllCardData::purge();
    varn::test::purgeDataState();
    engine::Device::reset();
    varn::test::closeDataPlatform();
}

void threadCounts(benchmark::internal::Benchmark* bench) {
    const int all = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    bench->Arg(1)->Arg(4);
    if (all != 1 && all != 4) bench->Arg(all);
}

}  // namespace

// Real time: the batch's threads do the work, the benchmark's own thread only waits for them.
BENCHMARK(BM_SimBatch)->Apply(threadCounts)->Unit(benchmark::kMillisecond)->UseRealTime();
