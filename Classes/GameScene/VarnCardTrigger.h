// Triggers: a card's reaction to an event at another card or at itself. When a card acts (kind 0)
// or is hit (kind 1), every living card on the table whose trigger listens to that kind, and whose
// conditions the event card meets, changes itself. The battle scene owns the one instance; the hit
// calls it with the acting card before the damage lands and with the damaged card after its number
// shows. The card array is the scene's.
#pragma once

namespace engine {
class Array;
}

class VarnCard;

class VarnCardTrigger {
public:
    // The kinds of event.
    static constexpr int kKindCardActive = 0;
    static constexpr int kKindCardTarget = 1;

    explicit VarnCardTrigger(engine::Array* cards);
    virtual ~VarnCardTrigger();

    // Every reaction to the event, in array order; after a hit the damaged card's pending damage
    // is cleared.
    void setChangeCardsAbilityForTrigger(VarnCard* eventCard, int kind);

private:
    bool _isChangeCardsTriggerLogical(const VarnCard* owner, const VarnCard* eventCard) const;
    void _setChangeCardForTrigger(VarnCard* owner);

    engine::Array* arrayCards_;
};
