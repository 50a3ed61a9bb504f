/*
 * Plays a fixed list of battles on several threads while the calling thread reports progress and
 * asks whether to stop. Workers claim battle indexes from one atomic counter, and an index alone
 * determines the decks, the seed and the result slot. The mutex in run guards just the count of
 * running workers; results need no lock because no two workers get the same slot.
 */
#include "tools/sim/SimBatch.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace varn::sim {
namespace {

constexpr auto kProgressInterval = std::chrono::milliseconds(100);

// splitmix64's finaliser: neighbouring indexes give unrelated seeds.
uint64_t mix(uint64_t value) {
    value += 0x9e3779b97f4a7c15ull;
    value = (value ^ (value >> 30)) * 0xbf58476d1ce4e5b9ull;
    value = (value ^ (value >> 27)) * 0x94d049bb133111ebull;
    return value ^ (value >> 31);
}

}  // namespace

SimBatch::SimBatch(const std::vector<SimDeck>& decks, int games, uint64_t seed)
    : decks_(decks), games_(games), seed_(seed) {
    // Three decks give 3 * 2 = 6 ordered pairs, and 10 games make 60 slots. The slots are all made
    // here, so workers never move the vector; the deck list is held by reference and must outlive
    // the batch.
    const int count = static_cast<int>(decks_.size());
    pairs_ = count * (count - 1);
    results_.resize(static_cast<size_t>(pairs_) * static_cast<size_t>(games_));
}

std::pair<int, int> SimBatch::decksOf(int battle) const {
    const int count = static_cast<int>(decks_.size());
    const int pair = battle % pairs_;
    const int first = pair / (count - 1);
    const int rest = pair % (count - 1);
    // Skips the deck's pairing with itself. With 3 decks, battle 3 has first 1 and rest 1, which
    // becomes 2, giving {1, 2}; battle 2 gives {1, 0}. Needs two decks at least, or the divisions
    // are by zero.
    return {first, rest < first ? rest : rest + 1};
}

// The seed is mixed before the index goes in; otherwise seed 1 with battle 2 and seed 2 with
// battle 1 would both give mix(3).
uint64_t SimBatch::seedOf(uint64_t seed, uint64_t battle) { return mix(mix(seed) ^ battle); }

battle::BattleSetup SimBatch::setupOf(int battle) const {
    const auto [first, second] = decksOf(battle);
    const SimDeck& one = decks_[static_cast<size_t>(first)];
    const SimDeck& two = decks_[static_cast<size_t>(second)];
    battle::BattleSetup setup;
    setup.seed = seedOf(seed_, static_cast<uint64_t>(battle));
    setup.decks = {one.cards, two.cards};
    setup.factionCounts = {one.factionCount, two.factionCount};
    return setup;
}

BattleResult SimBatch::play(int battle, battle::BattleCore& core,
                            const battle::BattleComputer& computer) const {
    BattleResult result;
    result.played = true;
    if (!core.setUp(setupOf(battle))) {
        result.stuck = true;
        return result;
    }
    for (int commands = 0; commands < kMostCommands && !core.state().over;) {
        const int given = computer.play(core, 1) + computer.play(core, 2);
        // Neither side moved, so another pass would change nothing; the battle is not over and
        // counts as stuck.
        if (given == 0) break;
        commands += given;
    }
    result.stuck = !core.state().over;
    result.winner = core.state().over ? core.state().winner : 0;
    result.rounds = core.state().round;
    return result;
}

void SimBatch::_work(const battle::BattleComputer& shared) {
    // Each thread works on its own copy of the computer, and its core is set up afresh for each
    // battle.
    const battle::BattleComputer computer = shared;
    battle::BattleCore core;
    // Stop is tested before an index is claimed, so a claimed battle is always played to its end.
    while (!stop_.load(std::memory_order_relaxed)) {
        const int battle = next_.fetch_add(1);
        if (battle >= total()) return;
        results_[static_cast<size_t>(battle)] = play(battle, core, computer);
        done_.fetch_add(1);
    }
}

void SimBatch::run(int threads, const battle::BattleComputer& computer,
                   const std::function<bool()>& shouldStop, const std::function<void(int done)>& progress) {
    // No more threads than battles, and one even for an empty batch: 8 threads for 6 battles
    // become 6.
    threads = std::clamp(threads, 1, std::max(total(), 1));
    std::mutex mutex;
    std::condition_variable finished;
    int running = threads;
    std::vector<std::thread> workers;
    workers.reserve(static_cast<size_t>(threads));
    for (int t = 0; t < threads; ++t) {
        workers.emplace_back([&] {
            _work(computer);
            std::lock_guard<std::mutex> lock(mutex);
            --running;
            finished.notify_one();
        });
    }
    {
        std::unique_lock<std::mutex> lock(mutex);
        while (running > 0) {
            finished.wait_for(lock, kProgressInterval);
            // The callbacks run unlocked, so a slow one does not hold up workers that are
            // finishing.
            lock.unlock();
            if (shouldStop && shouldStop()) stop_.store(true);
            if (progress) progress(done());
            lock.lock();
        }
    }
    for (std::thread& worker : workers) worker.join();
    // After the joins the count is final, so the last report is exact.
    if (progress) progress(done());
}

}  // namespace varn::sim
