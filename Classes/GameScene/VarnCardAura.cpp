/*
 * Starts and ends aura links and keeps a link from being applied twice. A move tests pairs of
 * cards, and _checkAuraActCardEffect compares the conditions with the list in the source's record,
 * acting only where the two differ. Side values take a second path through
 * _setApplyCPHAbilityForAura, with their own list of indices in the record. These lists tell what
 * has been applied, so a change and its list entry have to be made together. On a death,
 * setRemoveDyingCardLinks frees the card from other auras and setRemoveCardDeadLink ends the links
 * of its own.
 */
#include "Classes/GameScene/VarnCardAura.h"

#include "Classes/GameScene/VarnAbilityConditions.h"
#include "Classes/GameScene/VarnAbilityLinks.h"
#include "Classes/GameScene/VarnCard.h"
#include "Classes/GameScene/VarnCardAuraChanges.h"
#include "Classes/GameScene/VarnStatisticValue.h"
#include "Classes/GameScene/VarnStatistics.h"
#include "data/VarnCardData.h"
#include "engine/base/Array.h"
#include "engine/platform/Log.h"

namespace {

using Values = VarnCardAuraChanges::Values;
using Rows = VarnCardAuraChanges::Rows;

bool isDead(const VarnCard* card) { return card->getCardData()->getHealth() <= 0; }

// Every change of the source on the card, growth then side.
void changeAll(VarnCard* card, const VarnCardData& source, bool on, bool health) {
    VarnCardAuraChanges::setChanges(card, source, Values::Aura, Rows::Growth, on, health);
    VarnCardAuraChanges::setChanges(card, source, Values::Aura, Rows::Side, on, health);
}

// A side value of an aura card and the battle-state value it changes, for a card of the player; an
// opponent's card changes the other side's value.
struct SideValue {
    int (VarnCardData::*value)() const;
    int playerIndex;
    int opponentIndex;
};
// Player and enemy are seen from the aura card: an opponent's card with an enemy CP value changes
// kCommandPoints1. For either side the four rows give four different indices. The record notes
// only the index, so a second row with the same one would pass as already applied.
constexpr SideValue kSideValues[] = {
    {&VarnCardData::getAuraChangePlayerCP, VarnStatistics::kCommandPoints1, VarnStatistics::kCommandPoints2},
    {&VarnCardData::getAuraChangeEnemyCP, VarnStatistics::kCommandPoints2, VarnStatistics::kCommandPoints1},
    {&VarnCardData::getAuraChangePlayerHand, VarnStatistics::kHandSize1, VarnStatistics::kHandSize2},
    {&VarnCardData::getAuraChangeEnemyHand, VarnStatistics::kHandSize2, VarnStatistics::kHandSize1},
};

const VarnAbilityLinks kLinks{&VarnCardData::isAuraPresent, &VarnCardData::getAuraActCardArrayCount,
                              &VarnCardData::getAuraActCardArray, &VarnCardData::setRemoveAuraActCardArray};

}  // namespace

VarnCardAura::VarnCardAura(engine::Array* cards, VarnStatistics* statistics)
    : arrayCards_(cards), statistics_(statistics) {
    engine::log("VarnCardAura()");
}

VarnCardAura::~VarnCardAura() { engine::log("~VarnCardAura()"); }

bool VarnCardAura::isAuraActCardsLogical(const VarnCard* candidate, const VarnCard* source) const {
    return VarnAbilityConditions::isCardsLogical(enumVarnAbility::Aura, candidate, source);
}

void VarnCardAura::setHandlesCardMadeMoveNewArea(VarnCard* card) {
    if (!card) return;
    kLinks.checkNewArea(arrayCards_, card, [this](VarnCard* candidate, VarnCard* source) {
        _checkAuraActCardEffect(candidate, source);
    });
    setHandlesCardMadeMoveCurrentArea(card);
}

// With a null card the present auras are still retested; only the side values need a card. Those
// follow the table: a card that has left it passes false here and takes them back. A dead card is
// left to setRemoveCardDeadLink.
void VarnCardAura::setHandlesCardMadeMoveCurrentArea(VarnCard* card) {
    for (VarnCard* source : VarnAbilityConditions::getCards(arrayCards_))
        if (source->getCardData()->isAuraPresent()) _checkExistingLinks(source);
    if (!card) return;
    const VarnCardData& record = *card->getCardData();
    if (!isDead(card) && record.isAuraPresent() && card->getPrevArea() != VarnCard::kAreaNone)
        _setApplyCPHAbilityForAura(card, VarnAbilityConditions::isTableArea(card->getArea()));
}

void VarnCardAura::_checkExistingLinks(VarnCard* source) {
    kLinks.checkExistingLinks(
        arrayCards_, statistics_, source,
        [this](VarnCard* candidate, VarnCard* aura) { _checkAuraActCardEffect(candidate, aura); },
        [source] {
            engine::log("VarnCardAura: %s drops a card that has left play", source->getCardData()->getName());
        });
}

void VarnCardAura::_checkAuraActCardEffect(VarnCard* candidate, VarnCard* source) {
    if (!candidate || !source) return;
    VarnCardData& record = *source->getCardData();
    const bool linked = record.isAuraActCardArray(candidate);
    if (isAuraActCardsLogical(candidate, source)) {
        // Without this return each retest would add the aura again: an attack value of 2 tested
        // three times would give 6.
        if (linked) return;
        _setChangeCardsAbilityForAura(candidate, source, true);
        record.setAddAuraActCardArray(candidate);
    } else if (linked) {
        _setChangeCardsAbilityForAura(candidate, source, false);
        record.setRemoveAuraActCardArray(candidate);
    }
}

void VarnCardAura::_setChangeCardsAbilityForAura(VarnCard* card, VarnCard* source, bool on) {
    card->setAuraTempPresent(on);
    if (isDead(card)) return;
    changeAll(card, *source->getCardData(), on, true);
}

void VarnCardAura::_setApplyCPHAbilityForAura(VarnCard* card, bool on) {
    const VarnCardData& record = *card->getCardData();
    for (const SideValue& side : kSideValues) {
        const int value = (record.*side.value)();
        if (value != 0)
            _setChangeValueCPHForAura(card, record.isTypeAlly() ? side.playerIndex : side.opponentIndex,
                                      value, on);
    }
}

void VarnCardAura::_setChangeValueCPHForAura(VarnCard* card, int index, int value, bool on) {
    if (!statistics_) return;
    VarnCardData& record = *card->getCardData();
    VarnStatisticValue* statistic = statistics_->getPlaeyrCPH(index);
    // Equal means already applied and wanted, or absent and not wanted. With a value of 2, on
    // gives 2 and notes the index, on again gives 0, off gives -2 and drops the index, off again
    // gives 0.
    if (on == record.isAuraActPlayerCPHArray(index)) {
        statistic->setTempValueChange(0);
    } else if (on) {
        statistic->setTempValueChange(value);
        record.setAddAuraActPlayerCPHArray(index);
    } else {
        statistic->setTempValueChange(-value);
        record.setRemoveAuraActPlayerCPHArray(index);
    }
}

void VarnCardAura::_removeAllLinks(VarnCard* source) {
    // No conditions are asked here, unlike in _checkExistingLinks. A null card has nothing to give
    // back.
    kLinks.removeAll(arrayCards_, source, [this, source](VarnCard* card) {
        if (card) _setChangeCardsAbilityForAura(card, source, false);
    });
}

void VarnCardAura::setRemoveCardDeadLink(VarnCard* card) {
    if (!card || !isDead(card)) return;
    if (card->getCardData()->isAuraPresent() && VarnAbilityConditions::isTableArea(card->getArea())) {
        _setApplyCPHAbilityForAura(card, false);
        _removeAllLinks(card);
    }
    // Lowers the flag that VarnCard::_forgetDeadCard raises for a dead aura card. It stands
    // outside the block above, so a dead card off the table lowers it too.
    if (statistics_) statistics_->setAppearCardDeadWithAura(false);
    card->removeCardAura();
}

void VarnCardAura::setRemoveCardLeavingPlay(VarnCard* card) {
    if (!card) return;
    if (card->getCardData()->isAuraPresentCopy()) {
        _setApplyCPHAbilityForAura(card, false);
        _removeAllLinks(card);
    }
    // Only the list entries go; the changes stay on the card, which is leaving.
    for (VarnCard* source : VarnAbilityConditions::getCards(arrayCards_))
        source->getCardData()->setRemoveAuraActCardArray(card);
}

// VarnCard::_forgetDeadCard passes a null array when the card has no battle state.
void VarnCardAura::setRemoveDyingCardLinks(VarnCard* card, const engine::Array* cards) {
    if (!card) return;
    for (VarnCard* source : VarnAbilityConditions::getCards(cards)) {
        VarnCardData& record = *source->getCardData();
        if (!record.isAuraActCardArray(card)) continue;
        // Calls changeAll directly, because _setChangeCardsAbilityForAura would return at its dead
        // check if the health is already 0, and the changes would stay on the card.
        changeAll(card, record, false, false);
        record.setRemoveAuraActCardArray(card);
    }
    card->setAuraTempPresent(false);
}
