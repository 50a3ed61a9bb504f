#include "collection/VarnDeckRules.h"

#include <algorithm>
#include <tuple>

namespace varn_deck {

int surplusOfDrop(int cardCount, int maxInDeck, int deckTotal) {
    return std::max({0, cardCount - maxInDeck, deckTotal - kMaxDeckCards});
}

bool ordersBefore(const SortKey& a, const SortKey& b) {
    return std::tie(a.commandPoints, a.initiative, a.maxInDeck, a.cardType, a.nameLength) <
           std::tie(b.commandPoints, b.initiative, b.maxInDeck, b.cardType, b.nameLength);
}

bool mayAddDeck(int decks, bool testFunctions) { return testFunctions || decks < kMaxDecks; }

}  // namespace varn_deck
