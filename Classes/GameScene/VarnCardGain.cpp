/*
 * Turns the entry and removal calls of the battle into single link changes on the owners' records.
 * Tests of a card go through _checkGainCardEffect, which starts or ends a link only when its state
 * has to change, so testing a pair twice applies nothing twice. Each start or end also reaches the
 * owner's values through _setChangeCardsAbilityForGain, except when the owner itself leaves play.
 * The owner's list is changed before that call, because the call reads the list's count to decide
 * whether the owner still has a link to live by.
 */
#include "Classes/GameScene/VarnCardGain.h"

#include "Classes/GameScene/VarnAbilityConditions.h"
#include "Classes/GameScene/VarnAbilityLinks.h"
#include "Classes/GameScene/VarnCard.h"
#include "Classes/GameScene/VarnCardAuraChanges.h"
#include "Classes/GameScene/VarnStatistics.h"
#include "data/VarnCardData.h"
#include "engine/base/Array.h"
#include "engine/platform/Log.h"

namespace {

using Values = VarnCardAuraChanges::Values;
using Rows = VarnCardAuraChanges::Rows;

// A health of exactly 0 already counts as dead.
bool isAlive(const VarnCard* card) { return card->getCardData()->getHealth() > 0; }

bool isOnTable(const VarnCard* card) { return VarnAbilityConditions::isTableArea(card->getArea()); }

// Hands the gain's own accessors to the shared link walks, so they read and shorten the gain
// lists.
const VarnAbilityLinks kLinks{&VarnCardData::isGainPresent, &VarnCardData::getGainCardArrayCount,
                              &VarnCardData::getGainCardArray, &VarnCardData::setRemoveGainCardArray};

}  // namespace

VarnCardGain::VarnCardGain(engine::Array* cards, VarnStatistics* statistics)
    : arrayCards_(cards), statistics_(statistics) {
    engine::log("VarnCardGain()");
}

VarnCardGain::~VarnCardGain() { engine::log("~VarnCardGain()"); }

bool VarnCardGain::isGainCardsLogical(const VarnCard* candidate, const VarnCard* owner) const {
    return VarnAbilityConditions::isCardsLogical(enumVarnAbility::Gain, candidate, owner);
}

// A null card ends the call before either pass, so the existing links are not tested again then.
void VarnCardGain::setHandlesCardMadeMoveNewArea(VarnCard* card) {
    if (!card) return;
    kLinks.checkNewArea(arrayCards_, card, [this](VarnCard* candidate, VarnCard* owner) {
        _checkGainCardEffect(candidate, owner);
    });
    setHandlesCardMadeMoveCurrentArea(card);
}

void VarnCardGain::setHandlesCardMadeMoveCurrentArea(VarnCard*) {
    for (VarnCard* owner : VarnAbilityConditions::getCards(arrayCards_))
        if (owner->getCardData()->isGainPresent()) _checkExistingLinks(owner);
}

// A link whose card is still there goes through the normal check. For one that has left play there
// is no card to follow, so null is passed and only the owner's share is undone.
void VarnCardGain::_checkExistingLinks(VarnCard* owner) {
    kLinks.checkExistingLinks(
        arrayCards_, statistics_, owner,
        [this](VarnCard* candidate, VarnCard* gain) { _checkGainCardEffect(candidate, gain); },
        [this, owner] {
            engine::log("VarnCardGain: %s drops a card that has left play", owner->getCardData()->getName());
            _setChangeCardsAbilityForGain(nullptr, owner, false);
        });
}

void VarnCardGain::_checkGainCardEffect(VarnCard* candidate, VarnCard* owner) {
    if (!candidate || !owner) return;
    VarnCardData& record = *owner->getCardData();
    const bool linked = record.isGainCardArray(candidate);
    // A dead owner's gain acts no more: its links end and none start until it lives again.
    if (isAlive(owner) && isGainCardsLogical(candidate, owner)) {
        // The share was applied when the link started; going on here would grow the owner a second
        // time.
        if (linked) return;
        record.setAddGainCardArray(candidate);
        _setChangeCardsAbilityForGain(candidate, owner, true);
    } else if (linked) {
        _removeLink(owner, candidate);
    }
}

// The order matters: with two links, the first removal leaves a count of 1 and the owner lives on;
// the second leaves 0, and in the action phase an owner that lives by its links dies.
void VarnCardGain::_removeLink(VarnCard* owner, VarnCard* linked) {
    owner->getCardData()->setRemoveGainCardArray(linked);
    _setChangeCardsAbilityForGain(linked, owner, false);
}

// Without the linked card (one that has left play) its share is taken off all the same.
void VarnCardGain::_setChangeCardsAbilityForGain(VarnCard* linked, VarnCard* owner, bool on) {
    const VarnCardData& record = *owner->getCardData();
    // The growth rows are passed over only for a linked card whose health is below zero, so a card
    // at exactly 0 still gives its share back. The side rows are changed in every case.
    if (linked) linked->setGainTempPresent(on);
    if (!linked || linked->getCardData()->getHealth() >= 0)
        VarnCardAuraChanges::setChanges(owner, record, Values::Gain, Rows::Growth, on);
    // A dead owner does not die again.
    if (record.isGainChangeGetLife() && statistics_ &&
        statistics_->getGamePhase() == VarnStatistics::kPhaseAction && record.getGainCardArrayCount() == 0 &&
        isAlive(owner))
        owner->setCardDead(true);
    VarnCardAuraChanges::setChanges(owner, record, Values::Gain, Rows::Side, on);
}

// The card's health must already be down to 0 when this is called; a living card, or one off the
// table, is left as it is.
void VarnCardGain::setRemoveCardDeadLink(VarnCard* card) {
    if (!card || isAlive(card) || !isOnTable(card)) return;
    for (VarnCard* owner : VarnAbilityConditions::getCards(arrayCards_))
        if (isOnTable(owner) && owner->getCardData()->isGainCardArray(card)) _removeLink(owner, card);
    // A dead owner gives its growth back, so a revived one never grows twice from the same links.
    kLinks.removeAll(arrayCards_, card,
                     [this, card](VarnCard* linked) { _setChangeCardsAbilityForGain(linked, card, false); });
}

void VarnCardGain::setRemoveCardLeavingPlay(VarnCard* card) {
    if (!card) return;
    // The leaving card is passed over as an owner here because its own list is emptied below,
    // without changing its values.
    for (VarnCard* owner : VarnAbilityConditions::getCards(arrayCards_))
        if (owner != card && owner->getCardData()->isGainCardArray(card)) _removeLink(owner, card);
    // The owner goes: only the marks of its links are left to take away.
    kLinks.removeAll(arrayCards_, card, [](VarnCard* linked) {
        if (linked) linked->setGainTempPresent(false);
    });
}

// Catches owners that never had a link, for which no link end could bring death. The phase is not
// tested here, so the caller decides the moment.
void VarnCardGain::setRemoveCardsChangeGetLife() {
    for (VarnCard* owner : VarnAbilityConditions::getCards(arrayCards_)) {
        const VarnCardData& record = *owner->getCardData();
        if (record.isGainChangeGetLife() && isOnTable(owner) && record.getGainCardArrayCount() == 0 &&
            isAlive(owner))
            owner->setCardDead(true);
    }
}
