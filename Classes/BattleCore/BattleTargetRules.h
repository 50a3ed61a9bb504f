// The battle's rules for targets, over the values of two cards: whether an acting card may take
// another as its target, whether that target shows as an enemy or an ally target, and whether
// another card of the player may act in place of the active one. Both the battle core and the
// scene's target logic ask these; each hands over its cards as views.
#pragma once

#include "data/VarnCardData.h"

namespace battle {

// What the rules read of one card: its record, its tag and area, and two identities (the card
// itself and the card it must duel, or null) that are only compared.
struct CardView {
    const VarnCardData* record = nullptr;
    int tag = 0;
    int area = 0;
    const void* identity = nullptr;
    const void* duelist = nullptr;
};

class BattleTargetRules {
public:
    static constexpr int kTargetTypeAlly = 1;
    static constexpr int kTargetTypeEnemy = 2;

    // detector: a detector of the acting card's side stands alive on the table.
    static bool isCardTarget(const CardView& actor, const CardView& candidate, bool detector);
    static int getCardTargetType(const CardView& actor, const CardView& candidate);
    static bool compareAllyCardsOnActivity(const CardView& active, const CardView& other);
    // May act this round: on the table or not in a hand, not moved, not spent, alive, not found
    // without a target, and with something to do.
    static bool isCardAble(const VarnCardData& record, int area);
    // Same side by both side flags; same side by either.
    static bool isCardAllies(const VarnCardData& a, const VarnCardData& b);
    static bool isCardSameType(const VarnCardData& a, const VarnCardData& b);
    static bool isCardEnemies(const VarnCardData& a, const VarnCardData& b);
    // Another card of the actor's side, on the table, that could act now in its place (a multiple
    // attack under way ties the turn to the actor).
    static bool canActInstead(const VarnCardData& actor, int actorTag, const VarnCardData& other,
                              int otherTag, int otherArea);
    // Whether a detector living on the table takes the side of the acting card.
    static bool isDetectorFor(const VarnCardData& active, const VarnCardData& card, int area);
};

}  // namespace battle
