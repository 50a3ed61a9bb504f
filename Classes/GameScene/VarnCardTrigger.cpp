// The trigger's changes of its own card as one table: per row the value, the record's change (or the
// badge it raises for the round) and what the card shows afterwards.
#include "Classes/GameScene/VarnCardTrigger.h"

#include "Classes/GameScene/VarnAbilityConditions.h"
#include "Classes/GameScene/VarnCard.h"
#include "data/VarnCardData.h"
#include "engine/platform/Log.h"

namespace {

using C = VarnCardData;

// What a row does besides a plain record change.
enum class Step {
    Record,           // the record's change, then icons
    Initiative,       // shown as initiative + value, for the round
    Attack,           // shown as attack + value, for the round
    Stealth,          // the flag set by the value's sign, for the round
    Health,           // health and its round variance
    HealthForever,    // health for good
    ForceShield,      // force shield + value
    InitiativeStart,  // a start change, shown
    AttackStart,      // a start change, shown
};

struct Change {
    int (C::*value)() const;
    Step step;
    void (C::*change)(int) = nullptr;
};

// In this order; the round's changes (the first six) are undone at round end.
constexpr Change kChanges[] = {
    {&C::getTriggerChangeInitiative, Step::Initiative},
    {&C::getTriggerChangeAttack, Step::Attack},
    {&C::getTriggerChangeStealth, Step::Stealth},
    {&C::getTriggerChangeMultiAttack, Step::Record, &C::setTypeMultiAttackChange},
    {&C::getTriggerChangeHealth, Step::Health},
    {&C::getTriggerChangeInvincible, Step::Record, &C::setTypeInvincibleChange},
    {&C::getTriggerChangeInitiativeForever, Step::InitiativeStart, &C::setInitiativeStartChange},
    {&C::getTriggerChangeAttackForever, Step::AttackStart, &C::setAttackStartChange},
    {&C::getTriggerChangeStealthForever, Step::Record, &C::setTypeStealthStartChange},
    {&C::getTriggerChangeMultiAttackForever, Step::Record, &C::setTypeMultiAttackStartChange},
    {&C::getTriggerChangeForceShieldForever, Step::ForceShield},
    {&C::getTriggerChangeInvincibleForever, Step::Record, &C::setTypeInvincibleStartChange},
    {&C::getTriggerChangeHealthForever, Step::HealthForever},
};

// A card that is dying of the damage it is taking gains no health.
bool outlivesDamage(const VarnCard* card) { return card->getCardData()->getHealth() - card->getDamage() > 0; }

}  // namespace

VarnCardTrigger::VarnCardTrigger(engine::Array* cards) : arrayCards_(cards) {
    engine::log("VarnCardTrigger()");
}

VarnCardTrigger::~VarnCardTrigger() { engine::log("~VarnCardTrigger()"); }

bool VarnCardTrigger::_isChangeCardsTriggerLogical(const VarnCard* owner, const VarnCard* eventCard) const {
    return VarnAbilityConditions::isConditionsMet(enumVarnAbility::Trigger, owner, eventCard);
}

void VarnCardTrigger::setChangeCardsAbilityForTrigger(VarnCard* eventCard, int kind) {
    if (!eventCard) return;
    for (VarnCard* owner : VarnAbilityConditions::getCards(arrayCards_)) {
        const VarnCardData& record = *owner->getCardData();
        const bool listens =
            kind == kKindCardActive ? record.isTriggerCardActive() : record.isTriggerCardTarget();
        if (!listens || !VarnAbilityConditions::isTableArea(owner->getArea()) || record.getHealth() <= 0)
            continue;
        if (_isChangeCardsTriggerLogical(owner, eventCard)) _setChangeCardForTrigger(owner);
    }
    if (kind == kKindCardTarget) eventCard->getCardData()->setCardDamageHeal(0);
}

void VarnCardTrigger::_setChangeCardForTrigger(VarnCard* owner) {
    VarnCardData& record = *owner->getCardData();
    for (const Change& row : kChanges) {
        const int value = (record.*row.value)();
        if (value == 0) continue;
        switch (row.step) {
            case Step::Record:
                (record.*row.change)(value);
                owner->reAddAnimationsIcon();
                break;
            case Step::Initiative:
                owner->setCardInitiative(record.getInitiative() + value);
                break;
            case Step::Attack:
                owner->setCardAttack(record.getAttack() + value);
                break;
            case Step::Stealth:
                record.setTypeStealth(value > 0);
                owner->reAddAnimationsIcon();
                break;
            case Step::Health:
                if (!outlivesDamage(owner)) break;
                owner->setCardChangeHealth(value);
                record.setHealthVariance(record.getHealthVariance() + value);
                break;
            case Step::HealthForever:
                if (outlivesDamage(owner)) owner->setCardChangeHealth(value);
                break;
            case Step::ForceShield:
                record.setTypeForceShield(record.getTypeForceShield() + value);
                owner->reAddAnimationsIcon();
                break;
            case Step::InitiativeStart:
                (record.*row.change)(value);
                owner->setCardInitiative(record.getInitiative());
                break;
            case Step::AttackStart:
                (record.*row.change)(value);
                owner->setCardAttack(record.getAttack());
                break;
        }
    }
}
