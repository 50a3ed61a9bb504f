/*
 * Does all its counting in the constructor: one walk over the batch's results fills integer
 * tallies, which WinRate::of then turns into rates for the cells, the first player and the
 * ranking. The accessors only return what was stored. The table keeps a reference to the deck
 * list, which must outlive it.
 */
#include "tools/sim/SimTable.h"

#include <algorithm>
#include <cmath>

namespace varn::sim {
namespace {

constexpr double kZ95 = 1.959963984540054;

}  // namespace

// Wilson's interval moves the centre from p towards one half, the more so the fewer the games. For
// 5 wins in 10 the centre is 0.5 and half is about 0.263, giving 0.237 to 0.763.
WinRate WinRate::of(int wins, int games) {
    WinRate r;
    r.games = games;
    r.wins = wins;
    // Without games all shares stay 0, so readers must test games to tell this from a sure loss.
    if (games <= 0) return r;
    const double n = games;
    const double p = wins / n;
    const double z2 = kZ95 * kZ95;
    const double centre = (p + z2 / (2 * n)) / (1 + z2 / n);
    const double half = kZ95 * std::sqrt(p * (1 - p) / n + z2 / (4 * n * n)) / (1 + z2 / n);
    r.rate = p;
    // At no wins or all wins the bound is exactly 0 or 1; rounding would leave it a hair inside.
    r.low = wins == 0 ? 0.0 : std::max(0.0, centre - half);
    r.high = wins == games ? 1.0 : std::min(1.0, centre + half);
    return r;
}

SimTable::SimTable(const std::vector<SimDeck>& decks, const SimBatch& batch) : decks_(decks) {
    const int n = count();
    // Square tables stored row by row, at row * n + column, the same layout cell() reads.
    std::vector<int> games(static_cast<size_t>(n * n)), wins(static_cast<size_t>(n * n));
    std::vector<long long> rounds(static_cast<size_t>(n * n));
    std::vector<int> deckGames(static_cast<size_t>(n)), deckWins(static_cast<size_t>(n));
    int firstWins = 0;
    long long allRounds = 0;
    total_ = batch.total();
    for (int b = 0; b < batch.total(); ++b) {
        const BattleResult& result = batch.results()[static_cast<size_t>(b)];
        // Battles a cut-short run never reached count neither as played nor as stuck.
        if (!result.played) continue;
        if (result.stuck) {
            ++stuck_;
            continue;
        }
        ++played_;
        const auto [one, two] = batch.decksOf(b);
        const int winner = result.winner == 1 ? one : two;
        // Each battle is entered from both sides. With 4 decks, deck 0 beating deck 2 adds a game
        // and a win to cell 2, but only a game to cell 8.
        for (const auto& [row, column] : {std::pair{one, two}, std::pair{two, one}}) {
            const size_t at = static_cast<size_t>(row * n + column);
            ++games[at];
            rounds[at] += result.rounds;
            if (winner == row) ++wins[at];
            ++deckGames[static_cast<size_t>(row)];
            if (winner == row) ++deckWins[static_cast<size_t>(row)];
        }
        if (result.winner == 1) ++firstWins;
        allRounds += result.rounds;
    }
    cells_.resize(static_cast<size_t>(n * n));
    for (size_t at = 0; at < cells_.size(); ++at) {
        cells_[at].rate = WinRate::of(wins[at], games[at]);
        cells_[at].meanRounds = games[at] ? static_cast<double>(rounds[at]) / games[at] : 0;
    }
    firstPlayer_ = WinRate::of(firstWins, played_);
    meanRounds_ = played_ ? static_cast<double>(allRounds) / played_ : 0;
    // Entered in deck order, which the stable sort below needs for its ties.
    for (int d = 0; d < n; ++d)
        ranking_.push_back(
            {d, WinRate::of(deckWins[static_cast<size_t>(d)], deckGames[static_cast<size_t>(d)])});
    // Ties keep the deck list's order, so a ranking reads the same every run.
    std::stable_sort(ranking_.begin(), ranking_.end(),
                     [](const SimRank& a, const SimRank& b) { return a.rate.rate > b.rate.rate; });
}

}  // namespace varn::sim
