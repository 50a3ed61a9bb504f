/*
 * Works out each deck-building answer from its arguments alone and keeps no state between calls.
 */
#include "collection/VarnDeckRules.h"

#include <algorithm>
#include <tuple>

#include "collection/VarnFactionTable.h"

namespace varn_deck {

// Five copies with a maximum of 3 in a deck of 61 give max(0, 2, 1) = 2.
int surplusOfDrop(int cardCount, int maxInDeck, int deckTotal) {
    return std::max({0, cardCount - maxInDeck, deckTotal - kMaxDeckCards});
}

bool ordersBefore(const SortKey& a, const SortKey& b) {
    return std::tie(a.commandPoints, a.initiative, a.maxInDeck, a.cardType, a.nameLength) <
           std::tie(b.commandPoints, b.initiative, b.maxInDeck, b.cardType, b.nameLength);
}

bool isOfActiveFaction(std::string_view factionCode, const std::vector<bool>& active) {
    if (std::find(active.begin(), active.end(), true) == active.end()) return true;
    const int index = varn_faction::indexOf(factionCode);
    // The index is tested against both ends before the subscript, so a switch list shorter than
    // the faction table refuses the card.
    return index >= 0 && static_cast<size_t>(index) < active.size() && active[static_cast<size_t>(index)];
}

bool mayAddDeck(int decks, bool testFunctions) { return testFunctions || decks < kMaxDecks; }

}  // namespace varn_deck
