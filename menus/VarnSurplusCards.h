// The copies of the collection above each card's maximum per deck, which the shop buys back:
// the surplus per rarity, what it is worth (a fifth of the bronze, rounded down, plus the silver,
// three per gold and eight per platinum copy) and the counts that cut every card back to its
// maximum. Cards the catalogue does not know are neither counted nor cut back.
#pragma once

#include <array>

#include "store/VarnWorkingDB.h"

class VarnAllCardData;

struct VarnSurplusCards {
    // By rarity: 0 bronze, 1 silver, 2 gold, 3 platinum.
    std::array<int, 4> perRarity{};
    // (card, its maximum) for every card above its maximum.
    VarnWorkingDB::CardList cutBack;

    static VarnSurplusCards count(const VarnWorkingDB::CardList& collection,
                                  const VarnAllCardData& catalogue);
    int saleValue() const;
};
