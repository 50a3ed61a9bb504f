// The rules a deck built in the deck builder keeps, as plain functions of numbers so that the
// builder's strips and its tests share them: how many cards a deck holds, how many copies of a drop
// fly back, and the order in which the builder's strips show their cards.
#pragma once

#include <cstddef>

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

// Whether the builder offers New with that many decks listed.
bool mayAddDeck(int decks, bool testFunctions);

}  // namespace varn_deck
