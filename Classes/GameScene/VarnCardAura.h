// The auras of a battle: while a card with a present aura stands on the table, every card that meets
// its conditions carries the aura's changes, and loses them as soon as it no longer does or the aura
// card dies. An aura may also change a side's command points and hand size. The links live in the
// aura card's own record (its list of affected cards and of the side values it changed); each link
// is applied once when it starts and undone once when it ends. The battle scene owns the one
// instance and calls it whenever a card is put down, moves, is revived, is replaced, dies or leaves
// play. The card array and the battle state are the scene's.
#pragma once

namespace engine {
class Array;
}

class VarnCard;
class VarnStatistics;

class VarnCardAura {
public:
    VarnCardAura(engine::Array* cards, VarnStatistics* statistics);
    virtual ~VarnCardAura();

    // The card entered a new area: it is tested against everything and everything against it.
    void setHandlesCardMadeMoveNewArea(VarnCard* card);
    // The card stays where it is (or was revived there): the existing links are tested again.
    void setHandlesCardMadeMoveCurrentArea(VarnCard* card);
    // A dead aura card: its changes and side values are undone and its aura taken away.
    void setRemoveCardDeadLink(VarnCard* card);
    // A card about to leave play (removed or replaced): every link to it ends, so none is followed
    // later; an aura it still holds is undone first.
    void setRemoveCardLeavingPlay(VarnCard* card);
    bool isAuraActCardsLogical(const VarnCard* candidate, const VarnCard* source) const;

    // A card that dies leaves every aura that acts on it, and gives back what each gave it but the
    // health it dies with, so a revived card is never given an aura twice.
    static void setRemoveDyingCardLinks(VarnCard* card, const engine::Array* cards);

private:
    void _checkAuraActCardEffect(VarnCard* candidate, VarnCard* source);
    // A dead card gets only its aura mark taken away.
    void _setChangeCardsAbilityForAura(VarnCard* card, VarnCard* source, bool on);
    // The source's side values, applied while it stands on the table and removed otherwise.
    void _setApplyCPHAbilityForAura(VarnCard* card, bool on);
    void _setChangeValueCPHForAura(VarnCard* card, int index, int value, bool on);
    // Each affected card again, then the source's neighbours.
    void _checkExistingLinks(VarnCard* source);
    // Ends every link of the source, last first.
    void _removeAllLinks(VarnCard* source);

    engine::Array* arrayCards_;
    VarnStatistics* statistics_;
};
