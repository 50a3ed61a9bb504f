/*
 * Answers a put question by running through ordered checks, where the first that settles the
 * matter gives the verdict. A table of areas supplies the side, the card type and whether the
 * table's limits apply. The order matters, since early permissions skip the room, cost and copy
 * checks below them.
 */
#include "Classes/BattleCore/BattlePutRules.h"

#include "Classes/BattleCore/BattleAreas.h"
#include "data/VarnCardData.h"

namespace battle {

namespace {

constexpr int kAnyCardType = -1;

// What each area a card may be put into takes.
struct PutArea {
    int area;
    int side;
    int cardType;
    bool table;
};
constexpr PutArea kPutAreas[] = {
    {2, 1, VarnCardData::kUnitCardType, true},   {6, 1, VarnCardData::kActionCardType, true},
    {8, 1, VarnCardData::kActionCardType, true}, {4, 1, kAnyCardType, false},
    {3, 2, VarnCardData::kUnitCardType, true},   {7, 2, VarnCardData::kActionCardType, true},
    {9, 2, VarnCardData::kActionCardType, true}, {5, 2, kAnyCardType, false},
};

// Null for an area that takes no cards, which check turns into kNoArea.
const PutArea* putArea(int area) {
    for (const PutArea& rule : kPutAreas)
        if (rule.area == area) return &rule;
    return nullptr;
}

}  // namespace

bool BattlePutRules::isSideTable(int side, int area) { return sideOfRow(area) == side; }

PutVerdict BattlePutRules::check(const PutQuestion& q) {
    const VarnCardData& record = *q.record;
    const PutArea* rule = putArea(q.to);
    if (!rule || rule->side != q.side) return PutVerdict::kNoArea;
    // Comes before the survivor and capacity checks, so a card may stay where it is even in a full
    // row.
    if (q.to == q.from) return PutVerdict::kAllowed;
    if (record.isCardSurvivor()) return PutVerdict::kSurvivor;
    if (rule->cardType != kAnyCardType && record.getCardType() != rule->cardType)
        return PutVerdict::kWrongType;
    if (!rule->table) return PutVerdict::kAllowed;
    if (q.countInTo >= kRowCapacity) return PutVerdict::kFull;
    // A card already on its side's table moves between rows without meeting the cost or the copy
    // limit again, but it still needs room.
    if (isSideTable(q.side, q.from)) return PutVerdict::kAllowed;
    if (record.getCommandPoints() > q.pointsLeft) return PutVerdict::kCost;
    // A maximum of 0 means no limit; with a maximum of 2, a second copy passes and a third is
    // refused.
    if (record.getMaxOnTable() > 0 && q.sameOnTable >= record.getMaxOnTable()) return PutVerdict::kLimit;
    return PutVerdict::kAllowed;
}

}  // namespace battle
