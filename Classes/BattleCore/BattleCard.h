// One card in play as plain values: its tag, its area, its own copy of the catalogue's record (the
// values the rules change), and what the rules keep beside the record (the duel target, hit points
// still to count down). A copy of a card copies its record, so a copied state is independent.
#pragma once

#include <memory>

#include "data/VarnCardData.h"

namespace battle {

struct BattleCard {
    BattleCard() = default;
    BattleCard(int tag, std::unique_ptr<VarnCardData> record) : tag(tag), record(std::move(record)) {}
    BattleCard(const BattleCard& other);
    BattleCard& operator=(const BattleCard& other);
    BattleCard(BattleCard&&) noexcept = default;
    BattleCard& operator=(BattleCard&&) noexcept = default;

    int side() const;
    VarnCardData& data() { return *record; }
    const VarnCardData& data() const { return *record; }
    bool alive() const { return record->getHealth() != 0; }

    int tag = 0;
    int area = 0;
    // The tag of the card this one must fight (the duelist's mark), 0 for none.
    int duelistTag = 0;
    // Paid from the side's command points in this tactics phase (given back when it returns).
    bool paid = false;
    // Told to die (and not revived since): a second death is nothing.
    bool dead = false;
    std::unique_ptr<VarnCardData> record;
};

}  // namespace battle
