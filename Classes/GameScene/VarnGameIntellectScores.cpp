// The scores of one hand card: its own values weighed, its kinds against the other side's table,
// its heal against the wounded allies; and the limit that keeps a card already on the table as
// often as it may be from counting again.
#include <cstdint>

#include "Classes/GameScene/VarnCard.h"
#include "Classes/GameScene/VarnGameIntellect.h"
#include "data/VarnCardData.h"
#include "engine/base/Array.h"

using namespace varn_intellect;

namespace {

// The side's rows whose cards count against a card's table limit: units and first action row.
constexpr int kFirstUnitRow = VarnCard::kAreaPlayerUnits;
constexpr int kFirstActionRow = VarnCard::kAreaPlayerActions1;

}  // namespace

float VarnGameIntellect::_getSumAllParameters(VarnCard* card) const {
    return m_scores.sumAllParameters(*card->getCardData());
}

std::vector<battle::BattlePlannerScores::TableCard> VarnGameIntellect::_runTable() const {
    std::vector<battle::BattlePlannerScores::TableCard> table;
    for (const auto& [card, side] : m_runCardsOnTable) table.push_back({card->getCardData(), side});
    return table;
}

float VarnGameIntellect::_getSumAllParametersThisOpponentCards(VarnCard* card, int side) const {
    return m_scores.sumAllParametersThisOpponentCards(*card->getCardData(), side, _runTable());
}

float VarnGameIntellect::_getSumAllParametersThisPlayerCards(VarnCard* card, int side) const {
    return m_scores.sumAllParametersThisPlayerCards(*card->getCardData(), side, _runTable());
}

bool VarnGameIntellect::_isLimitMaxOnTable(VarnCard* card, int side, size_t subsetIndex) const {
    const VarnCardData& record = *card->getCardData();
    // Only a limit of the side's own card counts; no limit (or a nonsensical one) lets it count.
    if (record.getMaxOnTable() <= 0 || (record.isTypeAlly() && side != kSidePlayer) ||
        (record.isTypeEnemy() && side != kSideOpponent))
        return false;
    const std::string name = record.getName();
    int same = 0;
    if (m_arrayCards) {
        for (engine::Ref* object : *m_arrayCards) {
            auto* other = dynamic_cast<VarnCard*>(object);
            if (!other || other == card) continue;
            const int area = other->getArea();
            if ((area == side + kFirstUnitRow || area == side + kFirstActionRow) &&
                other->getCardData()->isCardCompare(name))
                ++same;
        }
    }
    for (VarnCard* other : m_combinations[subsetIndex])
        if (other != card && other->getCardData()->isCardCompare(name)) ++same;
    return same >= record.getMaxOnTable();
}
