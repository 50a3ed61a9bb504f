/*
 * Keeps a list of the cards lying on the listed rows of both sides, starts a planning run for
 * either side, and answers whether a card is in the set that run chose. The answer is read from
 * m_combinations through m_bestCombination, so the two must change together.
 */
#include "Classes/GameScene/VarnGameIntellect.h"

#include <algorithm>

#include "Classes/GameScene/VarnCard.h"
#include "engine/base/Array.h"
#include "engine/platform/Log.h"

namespace {

// The rows the planner looks at, with the side it lists their cards under; the second action rows
// do not count.
struct ListedRow {
    int area;
    int side;
};
constexpr ListedRow kListedRows[] = {
    {VarnCard::kAreaPlayerUnits, VarnGameIntellect::kSidePlayer},
    {VarnCard::kAreaPlayerActions1, VarnGameIntellect::kSidePlayer},
    {VarnCard::kAreaOpponentUnits, VarnGameIntellect::kSideOpponent},
    {VarnCard::kAreaOpponentActions1, VarnGameIntellect::kSideOpponent},
};

}  // namespace

VarnGameIntellect::VarnGameIntellect(engine::Array* cards, VarnStatistics* statistics,
                                     const std::string& settingFile)
    : m_statistics(statistics), m_arrayCards(cards) {
    engine::log("VarnGameIntellect()");
    _loadIntellectSetting(settingFile);
}

VarnGameIntellect::~VarnGameIntellect() {
    engine::log("~VarnGameIntellect()");
    m_combinations.clear();
    m_cardsOnTable.clear();
}

void VarnGameIntellect::updateListCardsOnTable() {
    engine::log("!!!!");
    // The list is emptied before the null check, so without a card array it ends up empty and not
    // stale.
    m_cardsOnTable.clear();
    if (!m_arrayCards) return;
    for (engine::Ref* object : *m_arrayCards) {
        auto* card = dynamic_cast<VarnCard*>(object);
        if (!card) continue;
        for (const ListedRow& row : kListedRows)
            if (card->getArea() == row.area) m_cardsOnTable.emplace_back(card, row.side);
    }
}

// The list holds bare pointers, so each one is looked up in the scene's array before anyone reads
// through it. The result is a filtered copy; m_cardsOnTable itself keeps the dropped entries until
// the next update.
std::vector<std::pair<VarnCard*, int>> VarnGameIntellect::_getCardsOnTableInPlay() const {
    std::vector<std::pair<VarnCard*, int>> listed;
    for (const auto& entry : m_cardsOnTable)
        if (m_arrayCards && m_arrayCards->containsObject(entry.first)) listed.push_back(entry);
    return listed;
}

void VarnGameIntellect::moveCardsOpponentOnTable() { _planSide(kSideOpponent); }

void VarnGameIntellect::moveCardsPlayerOnTable() { _planSide(kSidePlayer); }

bool VarnGameIntellect::isCardNeedMoveTable(engine::Node* card) const {
    // Before a choice exists the index is -1, which the cast below would turn into a huge
    // subscript.
    if (m_bestCombination == kNoCombination || m_combinations.empty()) return false;
    const std::vector<VarnCard*>& best = m_combinations[static_cast<size_t>(m_bestCombination)];
    return std::find(best.begin(), best.end(), card) != best.end();
}
