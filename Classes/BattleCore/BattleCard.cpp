/*
 * Clones a card together with its record and derives its side.
 */
#include "Classes/BattleCore/BattleCard.h"

#include "Classes/BattleCore/BattleAreas.h"

namespace battle {

BattleCard::BattleCard(const BattleCard& other)
    : tag(other.tag),
      area(other.area),
      duelistTag(other.duelistTag),
      paid(other.paid),
      dead(other.dead),
      record(other.record ? other.record->cloneInPlay() : nullptr) {}

BattleCard& BattleCard::operator=(const BattleCard& other) {
    // The copy is complete before the move drops the old record.
    if (this != &other) *this = BattleCard(other);
    return *this;
}

// The record's type outranks the tag range; the record must not be null.
int BattleCard::side() const { return record->isTypeAlly() ? 1 : record->isTypeEnemy() ? 2 : sideOfTag(tag); }

}  // namespace battle
