// Which cards an aura, a gain, an inspire or a trigger touches. The source card's record holds, per
// ability, a set of condition flags and a logic selector; a candidate is tested against them in one
// of three modes: Or (any set condition holds), Mix (every set condition holds) or And (the
// candidate matches the source's whole profile, set and unset flags alike). One table of conditions,
// each a small test over the source and the candidate, serves all four abilities: they differ only
// in which of the record's flags they read, and an ability without a condition skips its row.
#pragma once

#include <vector>

namespace engine {
class Array;
class Node;
}  // namespace engine

class VarnCard;

enum class enumVarnAbility { Aura = 0, Gain = 1, Inspire = 2, Trigger = 3 };

class VarnAbilityConditions {
public:
    // The selector's values; any other means Or.
    static constexpr int kLogicalMix = 1;
    static constexpr int kLogicalAnd = 2;

    // The test of aura, gain and inspire: the entry checks, then the source's mode.
    static bool isCardsLogical(enumVarnAbility ability, const VarnCard* candidate, const VarnCard* source);
    // The checks every aura, gain and inspire test starts with: the candidate lives in a hand or on
    // the table and is not the source, and the source stands on the table.
    static bool isEntryPassed(const VarnCard* candidate, const VarnCard* source);
    // The source's mode alone, without entry checks (a trigger makes its own).
    static bool isConditionsMet(enumVarnAbility ability, const VarnCard* source, const VarnCard* candidate);

    // Areas 2, 3, 6, 7, 8, 9; and those with the hands 4 and 5.
    static bool isTableArea(int area);
    static bool isPlayArea(int area);

    // The card nodes of the battle's array, in order; a snapshot, so a walk survives changes.
    static std::vector<VarnCard*> getCards(const engine::Array* cards);
    // The card of a link while it is one of the battle's cards, else null: a link is never followed
    // to a card that has left play. Only the pointer is compared until it is found in the array.
    static VarnCard* getCardInPlay(const engine::Array* cards, engine::Node* node);
};
