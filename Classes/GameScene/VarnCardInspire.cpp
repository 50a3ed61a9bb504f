// The inspire's changes as one table: per row the source's value, the record's change and what the
// card shows afterwards.
#include "Classes/GameScene/VarnCardInspire.h"

#include "Classes/GameScene/VarnAbilityConditions.h"
#include "Classes/GameScene/VarnAbilityLinks.h"
#include "Classes/GameScene/VarnCard.h"
#include "data/VarnCardData.h"
#include "engine/platform/Log.h"

namespace {

using C = VarnCardData;

using Show = enumVarnShownValue;

// One row pairs a getter, read on the source, with the setter called on the affected card's
// record. A null setter sends the value through the card instead.
struct Change {
    int (C::*value)() const;
    void (C::*change)(int);
    Show show;
};

// In this order; the health (no record change) goes through the card, which shows it.
constexpr Change kChanges[] = {
    {&C::getInspireChangeAttack, &C::setAttackStartChange, Show::Attack},
    {&C::getInspireChangeHealth, nullptr, Show::Nothing},
    {&C::getInspireChangeInitiative, &C::setInitiativeStartChange, Show::Initiative},
    {&C::getInspireChangeStealth, &C::setTypeStealthStartChange, Show::Icons},
    {&C::getInspireChangeMultiAttack, &C::setTypeMultiAttackStartChange, Show::Icons},
    {&C::getInspireChangeInvincible, &C::setTypeInvincibleStartChange, Show::Icons},
    {&C::getInspireChangeCommandPoints, &C::setCommandPointsChange, Show::CommandPoints},
    {&C::getInspireChangeVictoryPoints, &C::setVictoryPointsChange, Show::Nothing},
    {&C::getInspireChangeSplashDamage, &C::setTypeSplashDamageChange, Show::Icons},
    {&C::getInspireChangeHeal, &C::setTypeHealChange, Show::Icons},
    {&C::getInspireChangeRegeneration, &C::setTypeRegenerationChange, Show::Icons},
    {&C::getInspireChangeDeathStrike, &C::setTypeDeathStrikeChange, Show::Icons},
};

}  // namespace

VarnCardInspire::VarnCardInspire(engine::Array* cards, VarnStatistics* statistics)
    : arrayCards_(cards), statistics_(statistics) {
    engine::log("VarnCardInspire()");
}

VarnCardInspire::~VarnCardInspire() { engine::log("~VarnCardInspire()"); }

// Every card of the battle is tested, the source included if the conditions accept it. No link is
// recorded, so a second call for the same source applies its changes again: call it once per move.
void VarnCardInspire::setInspireCardMadeMove(VarnCard* source) {
    if (!source || !source->getCardData()->isInspirePresent()) return;
    for (VarnCard* card : VarnAbilityConditions::getCards(arrayCards_)) _checkInspireCardEffect(card, source);
}

// The conditions are the shared ones, asked for the inspire ability.
bool VarnCardInspire::_isInspireCardsLogical(const VarnCard* candidate, const VarnCard* source) const {
    return VarnAbilityConditions::isCardsLogical(enumVarnAbility::Inspire, candidate, source);
}

void VarnCardInspire::_checkInspireCardEffect(VarnCard* candidate, VarnCard* source) {
    if (candidate && _isInspireCardsLogical(candidate, source))
        _setChangeCardsAbilityForInspire(candidate, source);
}

// Walks the table from top to bottom and passes over values of 0. A source with an attack change
// of 2 and a health change of -1 first changes the attack and shows it, then lowers the health.
void VarnCardInspire::_setChangeCardsAbilityForInspire(VarnCard* card, VarnCard* source) {
    const VarnCardData& inspire = *source->getCardData();
    VarnCardData& record = *card->getCardData();
    for (const Change& row : kChanges) {
        const int value = (inspire.*row.value)();
        if (value == 0) continue;
        if (row.change) {
            (record.*row.change)(value);
            // Comes after the setter, so that the card shows the changed record.
            VarnAbilityLinks::showValue(card, row.show);
        } else {
            // Lets setCardChangeHealth choose by phase: in the action phase the start value and
            // the health move together, otherwise the change joins the tactical total.
            card->setCardChangeHealth(value);
        }
    }
}
