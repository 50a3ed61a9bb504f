// The rules a deck built in the deck builder keeps, as plain functions of numbers so that the
// builder's strips and its tests share them: how many cards a deck holds, how many copies of a drop
// fly back, which factions' cards it may hold, and the order in which the builder's strips show
// their cards.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

namespace varn_deck {

// The most cards a deck holds; a card's own maximum of copies is its record's MaxInDeck.
inline constexpr int kMaxDeckCards = 60;
// The most decks the builder keeps (unless the developer test switch is on).
inline constexpr int kMaxDecks = 30;

// The copies that must leave the deck after a drop: the card's copies beyond its maximum or the
// deck's cards beyond 60, whichever is more; 0 when neither limit is passed.
int surplusOfDrop(int cardCount, int maxInDeck, int deckTotal);

// What the builder orders a strip's cards by, compared key by key.
struct SortKey {
    int commandPoints = 0;
    int initiative = 0;
    int maxInDeck = 0;
    int cardType = 0;
    size_t nameLength = 0;
};
// True when a comes strictly before b; cards equal in every key keep their order.
bool ordersBefore(const SortKey& a, const SortKey& b);

// Whether a card of that faction code may go into a deck whose faction switches are these (index =
// faction tag). A deck with no faction switched on (a new deck, or one stored before its factions
// were chosen) restricts nothing; a code outside the six belongs to no faction.
bool isOfActiveFaction(std::string_view factionCode, const std::vector<bool>& active);

// Whether the builder offers New with that many decks listed.
bool mayAddDeck(int decks, bool testFunctions);

}  // namespace varn_deck
