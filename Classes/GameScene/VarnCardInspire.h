// Inspiration: each time a card with a present inspire fires a normal shot, every card that meets
// its conditions at that moment takes the inspire's changes. Most of them last for the battle; the
// splash-damage, regeneration and death-strike changes go back to their start values at round end
// with the round's other temporary changes. Nothing is linked or kept. The battle scene owns the one
// instance; the shot calls it with the shooter before the ball flies. The card array and the battle
// state are the scene's.
#pragma once

namespace engine {
class Array;
}

class VarnCard;
class VarnStatistics;

class VarnCardInspire {
public:
    VarnCardInspire(engine::Array* cards, VarnStatistics* statistics);
    virtual ~VarnCardInspire();

    // The source has made its move: every matching card of the battle, in order, is inspired.
    void setInspireCardMadeMove(VarnCard* source);

private:
    bool _isInspireCardsLogical(const VarnCard* candidate, const VarnCard* source) const;
    void _checkInspireCardEffect(VarnCard* candidate, VarnCard* source);
    void _setChangeCardsAbilityForInspire(VarnCard* card, VarnCard* source);

    engine::Array* arrayCards_;
    VarnStatistics* statistics_;
};
