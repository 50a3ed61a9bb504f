// How abilities change a card record in play: bounded changes, resets to the start copies, aura
// shadows, multi-attack with the Worthless step, side changes and poison.
#include <algorithm>
#include <climits>

#include "data/VarnCardData.h"
#include "engine/platform/Log.h"

namespace {

// The ceiling applies through bounded alone; values changed through floored can grow up to
// INT_MAX.
constexpr int kStatisticMax = 100;

// Sums saturate so that no change, however large, overflows.
int add(int value, int delta) {
    // Widening one operand makes the sum 64-bit, so it cannot overflow before the clamp: INT_MAX
    // plus 1 comes back as INT_MAX.
    const long long sum = static_cast<long long>(value) + delta;
    return static_cast<int>(std::clamp<long long>(sum, INT_MIN, INT_MAX));
}

// What the clamp cuts off is lost, so a change and its opposite need not cancel: 95 + 10 gives
// 100, and 100 - 10 then gives 90.
int bounded(int value, int delta) { return std::clamp(add(value, delta), 0, kStatisticMax); }

int floored(int value, int delta) { return std::max(add(value, delta), 0); }

// Only the sign counts, and zero leaves the flag alone. Sources are not counted, so one negative
// change clears a flag that several positive ones set.
void flagBySign(bool& flag, int delta) {
    if (delta != 0) flag = delta > 0;
}

// The result tells the isSetReset methods' callers whether the value really differed from its
// start copy.
template <typename T>
bool restore(T& current, const T& start) {
    if (current == start) return false;
    current = start;
    return true;
}

}  // namespace

// The start copy moves too, so isSetResetInitiative keeps this change. Each copy is bounded on its
// own, which can close a gap between them: 95 and 100 both become 100 after +10.
void VarnCardData::setInitiativeStartChange(int delta) {
    InitiativeStart_ = bounded(InitiativeStart_, delta);
    Initiative_ = bounded(Initiative_, delta);
}

void VarnCardData::setAttackStartChange(int delta) {
    if (TypeFixedAttack_) return;
    AttackStart_ = bounded(AttackStart_, delta);
    Attack_ = bounded(Attack_, delta);
}

void VarnCardData::setCommandPointsChange(int delta) { CommandPoints_ = floored(CommandPoints_, delta); }
void VarnCardData::setVictoryPointsChange(int delta) { VictoryPoints_ = floored(VictoryPoints_, delta); }
void VarnCardData::setTypeHealChange(int delta) { TypeHeal_ = floored(TypeHeal_, delta); }
void VarnCardData::setTypeRegenerationChange(int delta) {
    TypeRegeneration_ = floored(TypeRegeneration_, delta);
}
void VarnCardData::setTypeSplashDamageChange(int delta) {
    TypeSplashDamage_ = floored(TypeSplashDamage_, delta);
}
void VarnCardData::setTypeDeathStrikeChange(int delta) {
    TypeDeathStrike_ = floored(TypeDeathStrike_, delta);
}
void VarnCardData::setTypeExplosiveChange(int delta) { TypeExplosive_ = floored(TypeExplosive_, delta); }

namespace {

// The early return matters for a negative stored value: floored with a zero change would raise it
// to 0.
void startChange(int& current, int& start, int delta) {
    if (delta == 0) return;
    current = floored(current, delta);
    start = floored(start, delta);
}

}  // namespace

void VarnCardData::setTypeRegenerationStartChange(int delta) {
    startChange(TypeRegeneration_, TypeRegenerationStart_, delta);
}
void VarnCardData::setTypeSplashDamageStartChange(int delta) {
    startChange(TypeSplashDamage_, TypeSplashDamageStart_, delta);
}
void VarnCardData::setTypeDeathStrikeStartChange(int delta) {
    startChange(TypeDeathStrike_, TypeDeathStrikeStart_, delta);
}
void VarnCardData::setTypeExplosiveStartChange(int delta) {
    startChange(TypeExplosive_, TypeExplosiveStart_, delta);
}

void VarnCardData::setTypeInvincibleChange(int delta) { flagBySign(TypeInvincible_, delta); }
void VarnCardData::setTypeBloodthirstChange(int delta) { flagBySign(TypeBloodthirst_, delta); }
void VarnCardData::setTypeCounterAttackChange(int delta) { flagBySign(TypeCounterAttack_, delta); }

// Both copies take the sign, so a later isSetResetFlying does not undo the change; the other flag
// methods with Start in their name work the same way.
void VarnCardData::setTypeFlyingStartChange(int delta) {
    flagBySign(TypeFlying_, delta);
    flagBySign(TypeFlyingStart_, delta);
}
void VarnCardData::setTypeStealthStartChange(int delta) {
    flagBySign(TypeStealth_, delta);
    flagBySign(TypeStealthStart_, delta);
}
void VarnCardData::setTypeInvincibleStartChange(int delta) {
    flagBySign(TypeInvincible_, delta);
    flagBySign(TypeInvincibleStart_, delta);
}
void VarnCardData::setTypeBloodthirstStartChange(int delta) {
    flagBySign(TypeBloodthirst_, delta);
    flagBySign(TypeBloodthirstStart_, delta);
}
void VarnCardData::setTypeCounterAttackStartChange(int delta) {
    flagBySign(TypeCounterAttack_, delta);
    flagBySign(TypeCounterAttackStart_, delta);
}

bool VarnCardData::isSetResetInitiative() { return restore(Initiative_, InitiativeStart_); }
bool VarnCardData::isSetResetAttack() { return restore(Attack_, AttackStart_); }
bool VarnCardData::isSetResetFlying() { return restore(TypeFlying_, TypeFlyingStart_); }
bool VarnCardData::isSetResetStealth() { return restore(TypeStealth_, TypeStealthStart_); }
bool VarnCardData::isSetResetInvincible() { return restore(TypeInvincible_, TypeInvincibleStart_); }
bool VarnCardData::isSetResetBloodthirst() { return restore(TypeBloodthirst_, TypeBloodthirstStart_); }
bool VarnCardData::isSetResetCounterAttack() { return restore(TypeCounterAttack_, TypeCounterAttackStart_); }
bool VarnCardData::isSetResetRegeneration() { return restore(TypeRegeneration_, TypeRegenerationStart_); }
bool VarnCardData::isSetResetSplashDamage() { return restore(TypeSplashDamage_, TypeSplashDamageStart_); }
bool VarnCardData::isSetResetAntiAir() { return restore(TargetFlying_, TargetFlyingStart_); }
bool VarnCardData::isSetResetDeathStrike() { return restore(TypeDeathStrike_, TypeDeathStrikeStart_); }
bool VarnCardData::isSetResetExplosive() { return restore(TypeExplosive_, TypeExplosiveStart_); }

// The two flags are restored as a pair if either differs. isSetResetAbilities does not include
// this step, nor the resets of initiative and attack.
bool VarnCardData::isSetResetCommander() {
    if (TypeAlly_ == TypeAllyStart_ && TypeEnemy_ == TypeEnemyStart_) return false;
    TypeAlly_ = TypeAllyStart_;
    TypeEnemy_ = TypeEnemyStart_;
    return true;
}

// The shadow is the total without a floor, while the real value stops at 0. With attack 5, a
// change of -8 gives attack 0 and shadow -3; +8 then applies only 8 - 3 = 5, so attack returns to
// 5 and not 8.
void VarnCardData::_withAuraChange(int& shadow, int current, int delta, void (VarnCardData::*apply)(int)) {
    // Zero means that no total is running, so it starts from the current value. That value was
    // passed by copy before apply changes the field.
    if (shadow == 0) shadow = current;
    // A gain first pays back what lies below zero. If it is too small, the result stays negative
    // and the floor holds the value at 0: shadow -3 with +2 applies -1.
    const int change = (delta > 0 && shadow < 0) ? add(delta, shadow) : delta;
    (this->*apply)(change);
    // The shadow takes the full delta, not the reduced change, or the debt would be counted twice.
    shadow = add(shadow, delta);
}

void VarnCardData::setWithAuraAttackChange(int delta) {
    // This must come before the shadow moves: setAttackStartChange would ignore the change, but
    // reloadCardData would later write the non-zero shadow into Attack_.
    if (TypeFixedAttack_) return;
    _withAuraChange(WithAuraAttack_, Attack_, delta, &VarnCardData::setAttackStartChange);
}
void VarnCardData::setWithAuraHealChange(int delta) {
    _withAuraChange(WithAuraHeal_, TypeHeal_, delta, &VarnCardData::setTypeHealChange);
}
void VarnCardData::setWithAuraInitiativeChange(int delta) {
    _withAuraChange(WithAuraInitiative_, Initiative_, delta, &VarnCardData::setInitiativeStartChange);
}
void VarnCardData::setWithAuraMultiAttackChange(int delta) {
    _withAuraChange(WithAuraMultiAttack_, TypeMultiAttack_, delta,
                    &VarnCardData::setTypeMultiAttackStartChange);
}
// Only the current value moves here, whereas the attack, initiative and multi-attack auras move
// the start copy as well.
void VarnCardData::setWithAuraSplashDamageChange(int delta) {
    _withAuraChange(WithAuraSplashDamage_, TypeSplashDamage_, delta,
                    &VarnCardData::setTypeSplashDamageChange);
}
void VarnCardData::setWithAuraRegenerationChange(int delta) {
    _withAuraChange(WithAuraRegeneration_, TypeRegeneration_, delta,
                    &VarnCardData::setTypeRegenerationChange);
}
void VarnCardData::setWithAuraDeathStrikeChange(int delta) {
    _withAuraChange(WithAuraDeathStrike_, TypeDeathStrike_, delta, &VarnCardData::setTypeDeathStrikeChange);
}
void VarnCardData::setWithAuraCommandPointsChange(int delta) {
    _withAuraChange(WithAuraCommandPoints_, CommandPoints_, delta, &VarnCardData::setCommandPointsChange);
}
void VarnCardData::setWithAuraVictoryPointsChange(int delta) {
    _withAuraChange(WithAuraVictoryPoints_, VictoryPoints_, delta, &VarnCardData::setVictoryPointsChange);
}
void VarnCardData::setWithAuraExplosiveChange(int delta) {
    _withAuraChange(WithAuraExplosive_, TypeExplosive_, delta, &VarnCardData::setTypeExplosiveChange);
}

void VarnCardData::setWithAuraCommanderChange(bool side, int delta) {
    // The side has no statistic to start from: its shadow only accumulates.
    const int change = (delta > 0 && WithAuraCommander_ < 0) ? add(delta, WithAuraCommander_) : delta;
    // A gain that exactly pays back a negative shadow becomes 0, which setTypeCommanderChange
    // ignores.
    setTypeCommanderChange(side, change);
    WithAuraCommander_ = add(WithAuraCommander_, delta);
}

// Worthless_ acts as one extra step below zero. From a start of 1, a change of -2 spends one step
// on setting Worthless_ and one on reaching 0; +2 then clears the flag with one step and restores
// 1 with the other.
void VarnCardData::setTypeMultiAttackStartChange(int delta) {
    if (Worthless_ && delta >= 1) {
        Worthless_ = false;
        delta -= 1;
    } else if (!Worthless_ && delta < 0 && -static_cast<long long>(delta) > TypeMultiAttackStart_) {
        Worthless_ = true;
        delta += 1;
    }
    TypeMultiAttackStart_ = add(TypeMultiAttackStart_, delta);
    TypeMultiAttack_ = floored(TypeMultiAttack_, delta);
    if (TypeMultiAttackStart_ < 0) TypeMultiAttackStart_ = 0;
}

void VarnCardData::setTypeMultiAttackChange(int delta) {
    // At most start + 1 steps can be taken away: the count down to 0, then the Worthless step.
    // With a start of 2, a change of -5 becomes -3.
    if (static_cast<long long>(TypeMultiAttackStart_) + delta < -1) delta = -add(TypeMultiAttackStart_, 1);
    // Once such a change has made the card Worthless, a further loss has no effect and must not be
    // recorded, or the reset would give back more than was taken.
    if (delta < 0 && TypeMultiAttackChange_ < 0 && Worthless_) delta = 0;
    // Records the delta after both limits, because isSetResetMultiAttack applies exactly its
    // opposite.
    TypeMultiAttackChange_ = add(TypeMultiAttackChange_, delta);
    setTypeMultiAttackStartChange(delta);
}

// Does not use restore, because temporary multi-attack changes also move the start copy. The
// recorded total is reversed instead, which also takes back the Worthless step.
bool VarnCardData::isSetResetMultiAttack() {
    if (TypeMultiAttackChange_ == 0) return false;
    // Negating INT_MIN would overflow, so INT_MAX stands in for it.
    setTypeMultiAttackStartChange(TypeMultiAttackChange_ == INT_MIN ? INT_MAX : -TypeMultiAttackChange_);
    setResetTypeMultiAttack();
    TypeMultiAttackChange_ = 0;
    return true;
}

void VarnCardData::setResetTypeMultiAttack() {
    TypeMultiAttack_ = TypeMultiAttackStart_;
    engine::log("setResetTypeMultiAttack() = %d", TypeMultiAttackStart_);
}

// Clearing the mark refills the multi-attack count from its start copy; setting it leaves the
// count alone.
void VarnCardData::setCardMadeMove(bool value) {
    CardMadeMove_ = value;
    if (!value) setResetTypeMultiAttack();
}

// A positive delta gives the named side and a negative one the opposite; its size does not matter.
// Afterwards exactly one of the two flags is set.
void VarnCardData::setTypeCommanderChange(bool side, int delta) {
    if (delta == 0) return;
    TypeAlly_ = delta > 0 ? side : !side;
    TypeEnemy_ = !TypeAlly_;
}

void VarnCardData::setTypeCommanderStartChange(bool side, int delta) {
    // Without this return, a zero change would still copy the current side into the start copies
    // and make a temporary side change lasting.
    if (delta == 0) return;
    setTypeCommanderChange(side, delta);
    TypeAllyStart_ = TypeAlly_;
    TypeEnemyStart_ = TypeEnemy_;
}

// TargetPoison_ limits each call, not the total: with a limit of 2, two calls of 5 add 4.
void VarnCardData::setAddPoisoned(int amount) {
    if (amount == 0) return;
    Poisoned_ = add(Poisoned_, std::min(amount, TargetPoison_));
}

bool VarnCardData::isSetResetAbilities() {
    bool (VarnCardData::*const kRestores[])() = {
        &VarnCardData::isSetResetStealth,      &VarnCardData::isSetResetInvincible,
        &VarnCardData::isSetResetMultiAttack,  &VarnCardData::isSetResetCounterAttack,
        &VarnCardData::isSetResetBloodthirst,  &VarnCardData::isSetResetDeathStrike,
        &VarnCardData::isSetResetRegeneration, &VarnCardData::isSetResetSplashDamage,
        &VarnCardData::isSetResetAntiAir,      &VarnCardData::isSetResetFlying,
        &VarnCardData::isSetResetExplosive,
    };
    bool changed = false;
    // The restore stands first so that it runs even when changed is already true; the other order
    // would skip the rest after the first success.
    for (auto restore : kRestores) changed = (this->*restore)() || changed;
    return changed;
}
