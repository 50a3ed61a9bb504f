// What a batch's results say: for each deck against each other one its win rate (both seatings
// together) with a 95 % Wilson score interval and the mean rounds; the first player's edge (side
// 1's win rate less one half) with its interval; the decks ranked by their win rate against all
// the others. Only battles played to their end count; stuck ones are counted apart.
#pragma once

#include <vector>

#include "tools/sim/SimBatch.h"
#include "tools/sim/SimDecks.h"

namespace varn::sim {

// A share of wins with its 95 % Wilson score interval.
struct WinRate {
    int games = 0;
    int wins = 0;
    double rate = 0;
    double low = 0;
    double high = 0;

    static WinRate of(int wins, int games);
};

struct SimCell {
    WinRate rate;  // the row deck's wins against the column deck
    double meanRounds = 0;
};

struct SimRank {
    int deck = 0;  // index into the deck list
    WinRate rate;
};

class SimTable {
public:
    SimTable(const std::vector<SimDeck>& decks, const SimBatch& batch);

    const std::vector<SimDeck>& decks() const { return decks_; }
    const SimCell& cell(int row, int column) const {
        return cells_[static_cast<size_t>(row * count() + column)];
    }
    int count() const { return static_cast<int>(decks_.size()); }
    // Side 1's wins over all battles played.
    const WinRate& firstPlayer() const { return firstPlayer_; }
    double meanRounds() const { return meanRounds_; }
    // Best first.
    const std::vector<SimRank>& ranking() const { return ranking_; }
    int played() const { return played_; }
    int stuck() const { return stuck_; }
    int total() const { return total_; }

private:
    const std::vector<SimDeck>& decks_;
    std::vector<SimCell> cells_;
    WinRate firstPlayer_;
    double meanRounds_ = 0;
    std::vector<SimRank> ranking_;
    int played_ = 0;
    int stuck_ = 0;
    int total_ = 0;
};

}  // namespace varn::sim
