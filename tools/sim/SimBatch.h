// A batch of battles, the computer on both sides: N for every ordered pair of decks, spread over
// threads with one battle core and one computer each. Each battle's seed comes from the batch's
// seed and the battle's index alone, and each result lands in the battle's own slot, so the
// numbers are the same whatever the thread count or the order the threads finish in.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "Classes/BattleCore/BattleComputer.h"
#include "Classes/BattleCore/BattleCore.h"
#include "tools/sim/SimDecks.h"

namespace varn::sim {

struct BattleResult {
    bool played = false;
    // The computer stopped giving commands, or gave more than a battle ever takes.
    bool stuck = false;
    int winner = 0;  // 1 the first deck's side, 2 the second's
    int rounds = 0;
};

class SimBatch {
public:
    // More commands than any battle takes; a battle still running then is stuck.
    static constexpr int kMostCommands = 20000;

    SimBatch(const std::vector<SimDeck>& decks, int games, uint64_t seed);

    int total() const { return static_cast<int>(results_.size()); }
    int pairCount() const { return pairs_; }
    // The decks (indexes into the deck list) of the first and the second side of a battle. Pairs
    // take turns battle by battle, so a batch cut short still covers every pair alike.
    std::pair<int, int> decksOf(int battle) const;
    static uint64_t seedOf(uint64_t seed, uint64_t battle);
    battle::BattleSetup setupOf(int battle) const;

    // Plays every battle not played yet. Between battles the threads stop once shouldStop has
    // said so (asked on the calling thread about ten times a second, together with progress).
    void run(int threads, const battle::BattleComputer& computer, const std::function<bool()>& shouldStop,
             const std::function<void(int done)>& progress);
    // One battle on the caller's core and computer.
    BattleResult play(int battle, battle::BattleCore& core, const battle::BattleComputer& computer) const;

    const std::vector<BattleResult>& results() const { return results_; }
    int done() const { return done_.load(); }
    bool stopped() const { return stop_.load(); }

private:
    void _work(const battle::BattleComputer& computer);

    const std::vector<SimDeck>& decks_;
    int games_;
    uint64_t seed_;
    int pairs_;
    std::vector<BattleResult> results_;
    std::atomic<int> next_{0};
    std::atomic<int> done_{0};
    std::atomic<bool> stop_{false};
};

}  // namespace varn::sim
