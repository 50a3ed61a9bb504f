// The gains of a battle, the reverse of an aura: a card with a present gain (the owner) grows by its
// change values once for every card that meets its conditions, and loses that share when the link
// ends. An owner may live by its links: in the action phase it dies without any. The links live in
// the owner's record; each is applied once when it starts and undone once when it ends. The battle
// scene owns the one instance and calls it at the aura's moments, when a card dies or leaves play,
// and when the action phase opens. The card array and the battle state are the scene's.
#pragma once

namespace engine {
class Array;
}

class VarnCard;
class VarnStatistics;

class VarnCardGain {
public:
    VarnCardGain(engine::Array* cards, VarnStatistics* statistics);
    virtual ~VarnCardGain();

    // The card entered a new area: it is tested against every owner and, as an owner, against
    // every card; then the existing links are tested again.
    void setHandlesCardMadeMoveNewArea(VarnCard* card);
    // The existing links of every owner are tested again (the card is not used).
    void setHandlesCardMadeMoveCurrentArea(VarnCard* card);
    // A dead card on the table leaves every gain; a dead owner's own links end with it.
    void setRemoveCardDeadLink(VarnCard* card);
    // A card about to leave play: every link to it or of it ends, so none is followed later.
    void setRemoveCardLeavingPlay(VarnCard* card);
    // Owners on the table that live by their links and have none die.
    void setRemoveCardsChangeGetLife();
    bool isGainCardsLogical(const VarnCard* candidate, const VarnCard* owner) const;

private:
    void _checkGainCardEffect(VarnCard* candidate, VarnCard* owner);
    // One link's share of growth on the owner.
    void _setChangeCardsAbilityForGain(VarnCard* linked, VarnCard* owner, bool on);
    void _checkExistingLinks(VarnCard* owner);
    // Takes the card out of the owner's list and its share off the owner.
    void _removeLink(VarnCard* owner, VarnCard* linked);

    engine::Array* arrayCards_;
    VarnStatistics* statistics_;
};
