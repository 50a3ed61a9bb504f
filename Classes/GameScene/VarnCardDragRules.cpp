// Which card a finger may take and where a drop may put it: areas by node tag and card type,
// command points, survivors and the same-card limit on the table.
#include <algorithm>
#include <iterator>

#include "Classes/GameScene/VarnCard.h"
#include "Classes/GameScene/VarnGame.h"
#include "Classes/GameScene/VarnSortInfo.h"
#include "Classes/GameScene/VarnStatistics.h"
#include "data/VarnCardData.h"
#include "engine/base/Array.h"

namespace {

// The areas a drop may reach, with whose cards they take.
struct DropArea {
    int area;
    bool opponent;
    bool actionCardsOnly;
};
constexpr DropArea kDropAreas[] = {
    {VarnCard::kAreaPlayerUnits, false, false},    {VarnCard::kAreaPlayerHand, false, false},
    {VarnCard::kAreaOpponentUnits, true, false},   {VarnCard::kAreaOpponentHand, true, false},
    {VarnCard::kAreaPlayerActions1, false, true},  {VarnCard::kAreaPlayerActions2, false, true},
    {VarnCard::kAreaOpponentActions1, true, true}, {VarnCard::kAreaOpponentActions2, true, true},
};

constexpr int kPlayerRows[] = {2, 6, 8};
constexpr int kOpponentRows[] = {3, 7, 9};

template <size_t N>
bool contains(const int (&areas)[N], int area) {
    return std::find(std::begin(areas), std::end(areas), area) != std::end(areas);
}

bool isOpponentTag(int tag) { return VarnGame::sideOfTag(tag) == 2; }

}  // namespace

bool VarnCard::_isCanPutCardThisArea(int area) const {
    const VarnCardData& record = *m_cardData;
    const bool opponent = isOpponentTag(getTag());
    const auto* drop = std::find_if(std::begin(kDropAreas), std::end(kDropAreas),
                                    [area](const DropArea& d) { return d.area == area; });
    if (drop == std::end(kDropAreas) || drop->opponent != opponent) return false;
    if (drop->actionCardsOnly && record.getCardType() != VarnCardData::kActionCardType) return false;

    // A card already paid for may move between the rows that count as one for its pool.
    const bool staysInPool = !isChangeArea(m_area, area);
    if (m_statistics && (record.isTypeAlly() || record.isTypeEnemy())) {
        const bool ally = record.isTypeAlly();
        const int pool =
            ally ? m_statistics->getCommandPoints1Limit() : m_statistics->getCommandPoints2Limit();
        const int hand = ally ? kAreaPlayerHand : kAreaOpponentHand;
        if (record.getCommandPoints() > pool && area != hand && !staysInPool) return false;
    }
    if (record.isCardSurvivor() && area != m_area) return false;
    if (_isLimitMaxOnTable() && area != m_area && area != kAreaPlayerHand && area != kAreaOpponentHand)
        return false;
    return true;
}

bool VarnCard::_isLimitMaxOnTable() const {
    const int most = m_cardData->getMaxOnTable();
    if (most == 0 || !m_statistics || !m_statistics->getArrayCards()) return false;
    const bool opponent = isOpponentTag(getTag());
    int count = 0;
    for (engine::Ref* object : *m_statistics->getArrayCards()) {
        const auto* other = dynamic_cast<const VarnCard*>(object);
        if (!other || other == this || !other->getCardData()->isCardCompare(m_cardData->getName())) continue;
        const int area = other->getArea();
        if (opponent ? contains(kOpponentRows, area) : contains(kPlayerRows, area)) ++count;
    }
    return count >= most;
}

int VarnCard::getPreferredRegionAction(int side) const {
    const int first = kAreaPlayerActions1 + side;
    const int second = kAreaPlayerActions2 + side;
    if (!m_statistics) return second;
    const VarnSortInfo* board = m_statistics->getSortInfo();
    return board->getCountCardInArea(first) < board->getCountCardInArea(second) ? first : second;
}

bool VarnCard::_isAnotherCardHeld() const {
    if (!m_statistics || !m_statistics->getArrayCards()) return false;
    for (engine::Ref* object : *m_statistics->getArrayCards()) {
        const auto* other = dynamic_cast<const VarnCard*>(object);
        if (other && other != this && other->getTouchState() == 0) return true;
    }
    return false;
}
