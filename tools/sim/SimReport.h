// The three forms of a batch's table: text for the terminal, CSV for a spreadsheet, an SVG heat
// map for the eye. Each writes the same numbers.
#pragma once

#include <ostream>
#include <string>

#include "tools/sim/SimTable.h"

namespace varn::sim {

struct SimRunInfo {
    int games = 0;  // asked for each ordered pair
    unsigned long long seed = 0;
    bool cutShort = false;  // Ctrl-C
};

void writeText(const SimTable& table, const SimRunInfo& info, std::ostream& out);
void writeCsv(const SimTable& table, std::ostream& out);
void writeSvg(const SimTable& table, const SimRunInfo& info, std::ostream& out);

// "1 UEF Base Deck": the deck's id and name, as every form labels it.
std::string deckLabel(const SimDeck& deck);
// "62.5%" with one decimal.
std::string percent(double share);

}  // namespace varn::sim
