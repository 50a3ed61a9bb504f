// The battle's rules for targets: whether an acting card may take another card of the battle as its
// target, whether such a target shows as an enemy or an ally target, and whether another of the
// player's cards may act in place of the active one. It owns no card and keeps nothing between
// questions but the detector flag, fixed when it is built: a user builds one on the stack over the
// battle's card array and the acting card, asks about the cards of the array, and drops it. Every
// value is read from the card node's own record, through the accessors that see the auras in force.
#pragma once

namespace engine {
class Array;
}

class VarnCard;

class VarnGameLogic {
public:
    // What getCardTargetType answers: the red and the yellow target light.
    static constexpr int kTargetTypeAlly = 1;
    static constexpr int kTargetTypeEnemy = 2;

    // cards: the battle's array of all card nodes; active: the acting card, or null. A detector of
    // the acting card's side, alive on the table, reveals stealthy cards to every actor asked about.
    VarnGameLogic(engine::Array* cards, VarnCard* active);
    virtual ~VarnGameLogic();

    bool isCardTarget(const VarnCard* actor, const VarnCard* candidate) const;
    int getCardTargetType(const VarnCard* actor, const VarnCard* candidate) const;
    // True when the other card could act now in place of the active one.
    bool compareAllyCardsOnActivity(const VarnCard* active, const VarnCard* other) const;

    // Same side by both side flags.
    static bool _isCardAllies(const VarnCard* a, const VarnCard* b);
    // Same side by either side flag.
    static bool isCardSameType(const VarnCard* a, const VarnCard* b);

private:
    bool m_detector = false;
};
