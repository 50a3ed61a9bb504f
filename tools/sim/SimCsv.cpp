// The spreadsheet's form of the table: one header and rows of one shape, told apart by their kind:
// "pair" (the row deck against the opponent), "deck" (against all others, with its rank) and
// "first_player" (side 1 against side 2).
#include <cstdio>
#include <string>

#include "tools/sim/SimReport.h"

namespace varn::sim {
namespace {

std::string quoted(const std::string& text) {
    std::string out = "\"";
    for (char c : text) {
        if (c == '"') out += '"';
        out += c;
    }
    return out + "\"";
}

std::string fixed(double value, const char* format = "%.4f") {
    char text[32];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

// A mean of rounds below 0 is none (a deck's row has no one opponent to count them against).
void writeRow(std::ostream& out, const char* kind, const SimDeck* deck, const SimDeck* opponent,
              const WinRate& rate, double meanRounds, int rank) {
    out << kind << ',' << (deck ? std::to_string(deck->id) : "") << ',' << (deck ? quoted(deck->name) : "")
        << ',' << (opponent ? std::to_string(opponent->id) : "") << ','
        << (opponent ? quoted(opponent->name) : "") << ',' << rate.games << ',' << rate.wins << ','
        << fixed(rate.rate) << ',' << fixed(rate.low) << ',' << fixed(rate.high) << ','
        << (meanRounds >= 0 ? fixed(meanRounds, "%.2f") : "") << ',' << (rank > 0 ? std::to_string(rank) : "")
        << "\r\n";
}

}  // namespace

void writeCsv(const SimTable& table, std::ostream& out) {
    out << "kind,deck_id,deck_name,opponent_id,opponent_name,games,wins,win_rate,ci95_low,ci95_high,"
           "mean_rounds,rank\r\n";
    const auto& decks = table.decks();
    for (int row = 0; row < table.count(); ++row)
        for (int column = 0; column < table.count(); ++column)
            if (row != column)
                writeRow(out, "pair", &decks[static_cast<size_t>(row)], &decks[static_cast<size_t>(column)],
                         table.cell(row, column).rate, table.cell(row, column).meanRounds, 0);
    int place = 0;
    for (const SimRank& rank : table.ranking())
        writeRow(out, "deck", &decks[static_cast<size_t>(rank.deck)], nullptr, rank.rate, -1, ++place);
    writeRow(out, "first_player", nullptr, nullptr, table.firstPlayer(), table.meanRounds(), 0);
}

}  // namespace varn::sim
