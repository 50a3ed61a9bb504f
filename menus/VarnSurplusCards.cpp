/*
 * Walks a collection against the catalogue to total the copies above each maximum, then prices
 * those totals, working in long long so that a huge count ends at the largest int instead of
 * overflowing.
 */
#include "menus/VarnSurplusCards.h"

#include <limits>

#include "data/VarnAllCardData.h"
#include "data/VarnCardData.h"

namespace {

// Credits per surplus copy of each rarity; bronze pays one credit per five copies.
constexpr long long kBronzePerCredit = 5;
constexpr long long kCreditsPerCopy[] = {0, 1, 3, 8};

}  // namespace

VarnSurplusCards VarnSurplusCards::count(const VarnWorkingDB::CardList& collection,
                                         const VarnAllCardData& catalogue) {
    VarnSurplusCards surplus;
    for (const auto& [name, copies] : collection) {
        const VarnCardData* card = catalogue.getCardData(name);
        if (!card) continue;
        const int rarity = card->getRarityInt();
        const int maximum = card->getMaxInDeck() < 0 ? 0 : card->getMaxInDeck();
        // With a maximum of 3, five copies add 2 to the sum, while three or fewer leave the card
        // out of cutBack too.
        if (copies <= maximum || rarity < 0 || rarity >= static_cast<int>(surplus.perRarity.size())) continue;
        int& sum = surplus.perRarity[static_cast<size_t>(rarity)];
        const long long total = static_cast<long long>(sum) + copies - maximum;
        sum = total > std::numeric_limits<int>::max() ? std::numeric_limits<int>::max()
                                                      : static_cast<int>(total);
        surplus.cutBack.emplace_back(name, maximum);
    }
    return surplus;
}

int VarnSurplusCards::saleValue() const {
    long long value = perRarity[0] / kBronzePerCredit;
    // Starts at silver since bronze is already in value: sums of 12, 4, 2 and 1 give 2 + 4 + 6 + 8
    // = 20.
    for (size_t rarity = 1; rarity < perRarity.size(); ++rarity)
        value += perRarity[rarity] * kCreditsPerCopy[rarity];
    return value > std::numeric_limits<int>::max() ? std::numeric_limits<int>::max()
                                                   : static_cast<int>(value);
}
