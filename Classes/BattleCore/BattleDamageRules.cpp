/*
 * Adds up the extra damage of a hit without changing either record; the attack itself is not part
 * of the result. getAdditionalDamage takes the death strike and the target's attack first, then
 * lets the attacker's isLogicalAnd choose how its trait bonuses combine. Both ways walk the same
 * kAntiTraits table, so a new row there takes part in both.
 */
#include "Classes/BattleCore/BattleDamageRules.h"

#include <algorithm>

namespace battle {

namespace {

// The capped bonus of one trait: the attacker's value, no more than the target allows.
struct AntiTrait {
    int (VarnCardData::*bonus)() const;
    int (VarnCardData::*cap)() const;
    bool (VarnCardData::*has)() const;  // null for the wounded bonus
};
constexpr AntiTrait kAntiTraits[] = {
    {&VarnCardData::getTypeAntiHeavy, &VarnCardData::getTargetAntiHeavy, &VarnCardData::isTypeHeavy},
    {&VarnCardData::getTypeAntiLight, &VarnCardData::getTargetAntiLight, &VarnCardData::isTypeLight},
    {&VarnCardData::getTypeAntiOrganic, &VarnCardData::getTargetAntiOrganic, &VarnCardData::isTypeOrganic},
    {&VarnCardData::getTypeAntiMechanical, &VarnCardData::getTargetAntiMechanical,
     &VarnCardData::isTypeMechanical},
    {&VarnCardData::getTypeAntiCybernetic, &VarnCardData::getTargetAntiCybernetic,
     &VarnCardData::isTypeCybernetic},
    {&VarnCardData::getTypeAntiWounded, &VarnCardData::getTargetAntiWounded, nullptr},
};

// Without a trait accessor the test is for wounds, and any difference from the starting health
// counts.
bool hasTrait(const VarnCardData& target, const AntiTrait& trait) {
    return trait.has ? (target.*trait.has)() : target.getHealth() != target.getHealthStart();
}

int cappedBonus(const VarnCardData& active, const VarnCardData& target, const AntiTrait& trait) {
    return std::min((active.*trait.bonus)(), (target.*trait.cap)());
}

}  // namespace

int BattleDamageRules::getAdditionalDamage(const VarnCardData& a, const VarnCardData& t) {
    int additional = 0;
    const int deathStrike = a.getTypeDeathStrike();
    // Death strike counts only if it finishes the target. With attack 4 and strike 3, a target at
    // 7 health takes the 3 extra, one at 8 takes none.
    if (deathStrike != 0 && t.getHealth() - a.getAttack() - deathStrike <= 0) additional += deathStrike;
    if (a.isTypeAddTargetAttack() && t.isTargetAddTargetAttack()) additional += t.getAttack();
    additional += a.isLogicalAnd() ? getAdditionalDamageLogicalAnd(a, t) : getAdditionalDamageLogicalOr(a, t);
    return additional;
}

int BattleDamageRules::getAdditionalDamageLogicalOr(const VarnCardData& a, const VarnCardData& t) {
    int bonus = 0;
    for (const AntiTrait& trait : kAntiTraits)
        if (hasTrait(t, trait)) bonus += cappedBonus(a, t, trait);
    return bonus;
}

int BattleDamageRules::getAdditionalDamageLogicalAnd(const VarnCardData& a, const VarnCardData& t) {
    // One missing trait cancels the whole bonus; traits with a bonus of 0 ask for nothing. With
    // capped bonuses of 3 and 2 and both traits present this way gives 3, where the other gives 5.
    for (const AntiTrait& trait : kAntiTraits)
        if ((a.*trait.bonus)() != 0 && !hasTrait(t, trait)) return 0;
    int bonus = 0;
    for (const AntiTrait& trait : kAntiTraits) bonus = std::max(bonus, cappedBonus(a, t, trait));
    return bonus;
}

}  // namespace battle
