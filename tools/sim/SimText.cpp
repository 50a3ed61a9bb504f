// The terminal's form of the table: the win-rate matrix with intervals, the mean rounds, the first
// player's edge and the ranking.
#include <algorithm>
#include <cstdio>
#include <string>

#include "tools/sim/SimReport.h"

namespace varn::sim {
namespace {

// Fits the longest rate text, "100.0% [100.0-100.0]", which is exactly 20 characters.
constexpr size_t kCellWidth = 20;
constexpr size_t kMostLabel = 28;

// The result is always width + 1 bytes, so columns stay apart even when the text fills its width.
// Cutting first keeps the unsigned subtraction from wrapping round.
std::string padded(std::string text, size_t width) {
    if (text.size() > width) text.resize(width);
    return text + std::string(width - text.size() + 1, ' ');
}

// A dash, since the zeros of an empty WinRate would read as a sure loss.
std::string rateText(const WinRate& rate) {
    if (rate.games == 0) return "-";
    char text[64];
    std::snprintf(text, sizeof text, "%.1f%% [%.1f-%.1f]", rate.rate * 100, rate.low * 100, rate.high * 100);
    return text;
}

std::string number(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", value);
    return text;
}

// One matrix: a header of column deck ids, then a row a deck.
template <typename CellText>
void writeMatrix(const SimTable& table, size_t labelWidth, std::ostream& out, CellText cellText) {
    // An empty corner as wide as the row labels, so the ids stand over their columns.
    out << padded("", labelWidth);
    for (const SimDeck& deck : table.decks()) out << padded(std::to_string(deck.id), kCellWidth);
    out << '\n';
    for (int row = 0; row < table.count(); ++row) {
        out << padded(deckLabel(table.decks()[static_cast<size_t>(row)]), labelWidth);
        // The diagonal is a dash whatever its cell holds; cellText is asked only about two
        // different decks.
        for (int column = 0; column < table.count(); ++column)
            out << padded(row == column ? "-" : cellText(table.cell(row, column)), kCellWidth);
        out << '\n';
    }
}

}  // namespace

// Shared with the SVG report, so a deck reads the same in both.
std::string deckLabel(const SimDeck& deck) { return std::to_string(deck.id) + " " + deck.name; }

// Takes a share from 0 to 1, not a percentage: 0.625 gives "62.5%".
std::string percent(double share) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f%%", share * 100);
    return text;
}

void writeText(const SimTable& table, const SimRunInfo& info, std::ostream& out) {
    size_t labelWidth = 0;
    // One width, the longest label's up to the cap, serves both matrices and the ranking.
    for (const SimDeck& deck : table.decks()) labelWidth = std::max(labelWidth, deckLabel(deck).size());
    labelWidth = std::min(labelWidth, kMostLabel);

    // Played falls short of total by the stuck battles and those a cut-short run left undone.
    out << "varn-sim: " << table.count() << " decks, " << info.games << " battles a pair, seed " << info.seed
        << ": " << table.played() << " of " << table.total() << " battles played";
    if (table.stuck() > 0) out << ", " << table.stuck() << " stuck and left out";
    if (info.cutShort) out << " (cut short)";
    out << "\n\nWin rate of the row deck against the column deck, both seatings, with its 95 % Wilson "
           "interval:\n";
    writeMatrix(table, labelWidth, out, [](const SimCell& cell) { return rateText(cell.rate); });
    out << "\nMean rounds:\n";
    writeMatrix(table, labelWidth, out, [](const SimCell& cell) {
        return cell.rate.games ? number(cell.meanRounds) : std::string("-");
    });
    const WinRate& first = table.firstPlayer();
    char edge[128];
    // Subtracting one half turns rates into an edge: 0.53 with an interval of 0.51 to 0.55 prints
    // as +3.0 points [+1.0, +5.0]. An interval that spans 0 doesn't rule out an even game.
    std::snprintf(edge, sizeof edge, "%+.1f points [%+.1f, %+.1f]", (first.rate - 0.5) * 100,
                  (first.low - 0.5) * 100, (first.high - 0.5) * 100);
    out << "\nFirst player (side 1): wins " << rateText(first) << " of " << first.games
        << " battles, an edge of " << edge << "; mean rounds " << number(table.meanRounds()) << "\n";
    out << "\nDecks ranked by win rate against all the others:\n";
    int place = 0;
    for (const SimRank& rank : table.ranking()) {
        // The ranking comes sorted, so counting gives the places; decks with equal rates still get
        // different numbers.
        out << "  " << ++place << ". "
            << padded(deckLabel(table.decks()[static_cast<size_t>(rank.deck)]), labelWidth)
            << rateText(rank.rate) << " of " << rank.rate.games << "\n";
    }
}

}  // namespace varn::sim
