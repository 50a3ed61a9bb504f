// One planning run: every non-empty subset of the side's hand that its command points pay for, in
// lexicographic order of hand positions, then the first subset with the greatest total above 0.
#include <array>
#include <cstdint>

#include "Classes/GameScene/VarnCard.h"
#include "Classes/GameScene/VarnGameIntellect.h"
#include "Classes/GameScene/VarnSortInfo.h"
#include "Classes/GameScene/VarnStatisticValue.h"
#include "Classes/GameScene/VarnStatistics.h"
#include "data/VarnCardData.h"
#include "engine/platform/Log.h"

namespace {

// Planning goes in two passes over m_combinations: the first fills it with the subsets that can be
// paid for, the second scores them and leaves the winner's index in m_bestCombination. The order
// matters, since the index means nothing without the list it was taken from. Sides count from 0
// here, so side 0 reads the area in this constant and side 1 the one after it.
constexpr int kFirstHandArea = VarnCard::kAreaPlayerHand;

}  // namespace

void VarnGameIntellect::_planSide(int side) {
    _setGenerateCombinations(side);
    _findBestCombinationTag(side);
}

void VarnGameIntellect::_setGenerateCombinations(int side) {
    // Cleared before the early returns, so that a run without a battle state or cards leaves an
    // empty list and _findBestCombinationTag ends at kNoCombination.
    m_combinations.clear();
    const VarnSortInfo* board = m_statistics ? m_statistics->getSortInfo() : nullptr;
    if (!board) {
        engine::log("VarnGameIntellect: no battle state to plan side %d", side);
        return;
    }
    const int area = side + kFirstHandArea;
    int count = board->getCountCardInArea(area);
    // The number of subsets roughly doubles with each further card: 5 cards give 31, 10 give 1023.
    if (count > kMaxPlannedCards) {
        engine::log("VarnGameIntellect: a hand of %d cards, the first %d are planned", count,
                    kMaxPlannedCards);
        count = kMaxPlannedCards;
    }
    std::vector<VarnCard*> hand;
    for (int i = 0; i < count; ++i)
        if (auto* card = dynamic_cast<VarnCard*>(board->getCardIdOnAreaAndTag(area, i))) hand.push_back(card);
    const int n = static_cast<int>(hand.size());
    if (n == 0) return;

    battle::BattlePlannerScores::forEachSubset(
        n, [&](const int* positions, int k) { _setGenerateCardCombinations(positions, hand, k, side); });
}

void VarnGameIntellect::_setGenerateCardCombinations(const int* positions,
                                                     const std::vector<VarnCard*>& cards, int count,
                                                     int side) {
    std::vector<VarnCard*> subset;
    subset.reserve(static_cast<size_t>(count));
    int64_t cost = 0;
    for (int i = 0; i < count; ++i) {
        // Positions count from 1, so position 1 is cards[0].
        VarnCard* card = cards[static_cast<size_t>(positions[i] - 1)];
        subset.push_back(card);
        cost += card->getCardData()->getCommandPoints();
    }
    // The points accessor counts sides from 1, hence side + 1. A cost equal to the points still
    // fits: with 5 points, 5 is kept and 6 is dropped.
    if (cost > m_statistics->getPlaeyrCPH(side + 1)->getValue()) return;
    m_combinations.push_back(std::move(subset));
}

void VarnGameIntellect::_findBestCombinationTag(int side) {
    m_bestCombination = kNoCombination;
    float bestTotal = 0;
    // The table is gathered once for the run; both table scores read it through _runTable, so it
    // must be filled before the loop.
    m_runCardsOnTable = _getCardsOnTableInPlay();
    for (size_t i = 0; i < m_combinations.size(); ++i) {
        float total = 0;
        // A card at its table limit adds nothing but stays in the subset, and moves with it.
        for (VarnCard* card : m_combinations[i]) {
            if (_isLimitMaxOnTable(card, side, i)) continue;
            total += _getSumAllParameters(card) + _getSumAllParametersThisOpponentCards(card, side) +
                     _getSumAllParametersThisPlayerCards(card, side);
        }
        // Strictly greater, so a tie keeps the earlier subset: totals of -2, 3 and 3 choose index
        // 1.
        if (total > bestTotal) {
            bestTotal = total;
            m_bestCombination = static_cast<int>(i);
        }
    }
    m_runCardsOnTable.clear();
    if (m_bestCombination == kNoCombination)
        engine::log("VarnGameIntellect: side %d places nothing, %zu subsets weighed", side,
                    m_combinations.size());
}
