// The score of one target for one acting card, and of a neighbour that a splash would reach. Every
// value is read from the cards' own records, through the accessors that see the auras in force.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "Classes/GameScene/VarnCard.h"
#include "Classes/GameScene/VarnGameIntellectFire.h"
#include "Classes/GameScene/VarnGameLogic.h"
#include "Classes/GameScene/VarnSortInfo.h"
#include "Classes/GameScene/VarnStatistics.h"
#include "data/VarnCampaignSetting.h"
#include "data/VarnCardData.h"
#include "engine/platform/Log.h"

namespace {

using Value = int (VarnCardData::*)() const;
using Flag = bool (VarnCardData::*)() const;
using W = VarnGameIntellectFire;

// Against a force shield an attack of 1 is worth a penalty, one of 2 the weight once, a stronger one
// the weight per point of the hit.
constexpr int kHitShieldTakes = 1;
constexpr int kHitShieldBreaks = 2;
// With a weight of 4, an attack of 1 against a shielded target costs 40 points, an attack of 2
// earns 4 and an attack of 5 earns 20.
constexpr float kShieldTakesFactor = -10;
constexpr float kNegativeShieldChangeFactor = 0.1f;
constexpr float kStealthFactor = 10;
constexpr float kChangeShieldWithoutShield = 10;
constexpr float kDiffFactor = 10;
constexpr float kNeighbourKillFactor = 3;
constexpr float kNeighbourShare = 3;
constexpr int kHealthLossFactor = 3;

float flag(bool value) { return value ? 1.0f : 0.0f; }

// The values are pointers to the record's getters, so one call can test a whole group of related
// changes; a single match is enough.
bool anyAbove(const VarnCardData& card, std::initializer_list<Value> values) {
    return std::any_of(values.begin(), values.end(), [&card](Value v) { return (card.*v)() > 0; });
}
bool anyBelow(const VarnCardData& card, std::initializer_list<Value> values) {
    return std::any_of(values.begin(), values.end(), [&card](Value v) { return (card.*v)() < 0; });
}
bool anyNonZero(const VarnCardData& card, std::initializer_list<Value> values) {
    return std::any_of(values.begin(), values.end(), [&card](Value v) { return (card.*v)() != 0; });
}

int missing(const VarnCardData& card) { return card.getHealthStart() - card.getHealth(); }

// An ability the acting card gives or takes: worth the weight for a target without it, its
// opposite for one that has it already, per point of each change.
struct GivenAbility {
    // The two changes are weighed separately and added, so a card that carries both counts for
    // both.
    Value change;
    Value changeForever;
    Flag has;
    W::Weight weight;
};
constexpr GivenAbility kGivenAbilities[] = {
    {&VarnCardData::getChangeBloodthirst, &VarnCardData::getChangeBloodthirstForever,
     &VarnCardData::isTypeBloodthirst, W::kWorthChangeBloodthirst},
    {&VarnCardData::getChangeCounterAttack, &VarnCardData::getChangeCounterAttackForever,
     &VarnCardData::isTypeCounterAttack, W::kWorthChangeCounterAttack},
    {&VarnCardData::getChangeFlying, &VarnCardData::getChangeFlyingForever, &VarnCardData::isTypeFlying,
     W::kWorthChangeFlying},
};

// A raise the acting card gives an ally: a weight per point of each raise above 0.
struct AllyRaise {
    Value value;
    W::Weight weight;
};
constexpr AllyRaise kAllyRaises[] = {
    {&VarnCardData::getChangeHealthER, W::kWorthChangeHealth},
    {&VarnCardData::getChangeHealthForever, W::kWorthChangeHealth},
    {&VarnCardData::getChangeAttackER, W::kWorthChangeAttack},
    {&VarnCardData::getChangeAttackForever, W::kWorthChangeAttack},
};

}  // namespace

// The actor's side is part of the lookup, so the same target name can earn the bonus for one side
// and not for the other. Without mission rules the term is 0.
float VarnGameIntellectFire::_getSaveDestroyBonus(const VarnCard* actor, const VarnCard* target) const {
    if (!m_campaignSetting) return 0;
    return m_campaignSetting->isCardInListForSaveDestroy(actor->getCardData()->isTypeEnemy(),
                                                         target->getCardData()->getName())
               ? _weight(kWorthAttackDeckSaveOnTable)
               : 0;
}

// The case is picked by the actor's attack, while the hit is what the caller deals: the attack for
// the main target, the splash for a neighbour. An actor without attack lands in the default case,
// where a hit of 0 gives 0.
float VarnGameIntellectFire::_getForceShieldTerm(const VarnCard* actor, const VarnCard* target,
                                                 int hit) const {
    if (target->getCardData()->getTypeForceShield() == 0) return 0;
    switch (actor->getCardData()->getAttack()) {
        case kHitShieldTakes:
            return kShieldTakesFactor * _weight(kWorthForceShield);
        case kHitShieldBreaks:
            return _weight(kWorthForceShield);
        default:
            return _weight(kWorthForceShield) * static_cast<float>(hit);
    }
}

// Reads the target's own lasting shield change, not the actor's. A gain counts in full and a loss
// at a tenth: with a weight of 5, a change of 2 gives 10 and a change of -2 gives -1.
float VarnGameIntellectFire::_getChangeForceShieldTerm(const VarnCard* target) const {
    const float change = static_cast<float>(target->getCardData()->getChangeForceShieldForever());
    const float weight = _weight(kWorthAttackChangeForceShield);
    return change > 0 ? weight * change : (weight * kNegativeShieldChangeFactor) * change;
}

// Adds up weighted terms in a fixed order that matters, because several later steps replace the
// sum with 0 and so discard what came before, while the steps after them add to that 0. The
// general terms come first, then the resets for an actor without attack, the splash, the same-side
// terms and the abilities. A result of 0 tells _getCardTargetWorthForFire to pass the target over.
// Both cards must exist.
float VarnGameIntellectFire::_getSumAllParameters(const VarnCard* actorNode,
                                                  const VarnCard* targetNode) const {
    const VarnCardData& a = *actorNode->getCardData();
    const VarnCardData& t = *targetNode->getCardData();
    const int attack = a.getAttack();
    const bool wounded = missing(t) != 0;
    const bool targetMoved = t.isCardMadeMove();

    // 1-3: initiative, damage, heal, kill, activity, aura.
    float s = _weight(kWorthInitiative) * static_cast<float>(t.getInitiative() - m_middles.initiative);
    // Each extra attack repeats the full hit: attack 3 with a multiple attack of 1 makes 6. The
    // bonus against heavy cards is added once, after the multiplication.
    int damage = attack + a.getTypeMultiAttack() * attack;
    if (t.isTypeHeavy()) damage += a.getTypeAntiHeavy();
    int kill = 0;
    // Damage beyond the remaining health earns nothing. A hit of 6 on a card with 4 health counts
    // as 4 points of damage and one kill, so overkill does not make a weak target look better.
    if (damage >= t.getHealth()) {
        damage = t.getHealth();
        kill = 1;
    }
    s += _weight(kWorthDamage) * static_cast<float>(damage);
    // Healing counts only up to the missing health: a heal of 5 on a card missing 2 is worth 2
    // points, and on an unhurt card none.
    s += _weight(kWorthHeal) * static_cast<float>(std::min(a.getTypeHeal(), missing(t)));
    s += _weight(kWorthKill) * static_cast<float>(kill);
    // Initiative counts a second time, now without the middle subtracted. For initiative 5 and a
    // middle of 3 the two terms add up to 2 + 5 = 7 times the weight.
    s += _weight(kWorthInitiative) * static_cast<float>(t.getInitiative());
    s += _weight(kWorthActive) * flag(!targetMoved);
    s += _weight(kWorthWithAura) * flag(t.isAuraPresent());
    // 4-7: shields and invincibility.
    s += _getForceShieldTerm(actorNode, targetNode, attack);
    s += _weight(kWorthInvincible) * flag(t.isTypeInvincible());
    if (t.isTypeHeavy()) s += _weight(kWorthAttackTarget) * static_cast<float>(a.getTypeAntiHeavy());
    // The stronger the shield already there, the less a change to it is worth: a shield of 2
    // halves the weight. A target without one gets ten times the weight, which also keeps the
    // division away from 0.
    if (a.getChangeForceShieldForever() != 0)
        s += t.getTypeForceShield() != 0
                 ? _weight(kWorthChangeForceShield) / static_cast<float>(t.getTypeForceShield())
                 : _weight(kWorthChangeForceShield) * kChangeShieldWithoutShield;
    s += _getChangeForceShieldTerm(targetNode);
    // 8-14: stealth, wounds, stun, self, destroy, fixed attack, mission lists, closeness of the hit.
    if (anyNonZero(a, {&VarnCardData::getChangeStealth, &VarnCardData::getChangeStealthForever}))
        s += (t.isTypeStealth() ? -kStealthFactor : kStealthFactor) * _weight(kWorthStealthGive);
    if (wounded && attack != 0) s += _weight(kWorthAttackWounded);
    if (t.getAttack() != 0 && attack != 0) s += _weight(kWorthAttackAttacker);
    if (a.isTypeStun()) s += _weight(kWorthStunMadeMove) * flag(targetMoved);
    if (targetNode == actorNode) s += _weight(kWorthAttackSelf);
    // A destroying actor earns the health that is still left on a wounded target, so among wounded
    // cards the healthiest is preferred.
    if (wounded && a.isTypeDestroy()) s += _weight(kWorthHealthTarget) * static_cast<float>(t.getHealth());
    if (anyNonZero(a, {&VarnCardData::getChangeAttack, &VarnCardData::getChangeAttackForever}) &&
        t.isTypeFixedAttack())
        s += _weight(kWorthChangeFixedAttack);
    s += _getSaveDestroyBonus(actorNode, targetNode);
    // Favours a hit that matches the target's health. Attack 5 on 5 health gives the weight / 10,
    // attack 3 on 5 health gives the weight / 30; the added 1 keeps the divisor above 0 on an
    // exact match.
    s += _weight(kWorthDiffAttackHealth) /
         (static_cast<float>(std::abs(attack - t.getHealth()) + 1) * kDiffFactor);
    // 15: a card without attack is worth nothing where only its attack would count.
    if (attack == 0) {
        // These resets wipe the general terms but not what follows. An actor with splash and no
        // attack starts again from 0 here and is then judged by the neighbours it reaches.
        if (a.isTypeStun() && targetMoved) s = 0;
        if (a.getTypeSplashDamage() != 0) s = 0;
        if (a.getChangeInitiative() != 0 && targetMoved) s = 0;
    }
    // 16: the neighbours a splash reaches.
    if (a.getTypeSplashDamage() != 0) {
        float neighbours = 0;
        // Without a battle state the neighbours are unknown and the splash adds nothing.
        if (m_statistics) {
            VarnSortInfo* board = m_statistics->getSortInfo();
            auto* target = const_cast<VarnCard*>(targetNode);
            neighbours = _getSumAllAdjacentParameters(
                             actorNode, dynamic_cast<VarnCard*>(board->getCardLeftAtCardInArea(target))) +
                         _getSumAllAdjacentParameters(
                             actorNode, dynamic_cast<VarnCard*>(board->getCardRightAtCardInArea(target)));
        }
        // For an actor of this type without attack, s is already 0 from the reset above, so this
        // branch serves to drop a neighbour sum that is zero or negative. In the other cases a
        // negative sum is added and lowers the score.
        if (a.isTypeAttackNullDamage() && attack == 0 && !(neighbours > 0))
            s = 0;
        else
            s += neighbours;
    }
    // 17: what the card does for a card of its own side.
    if (VarnGameLogic::isCardSameType(actorNode, targetNode)) s = _getSameSideTerms(actorNode, targetNode, s);
    // 18-20: abilities given or taken, command taken, multiple attacks taken from a card.
    s += _getGivenAbilityTerms(actorNode, targetNode);
    // Uses the mean of the two target weights, and the term is added once even when the actor
    // carries several of these changes.
    if (anyNonZero(a, {&VarnCardData::getChangeCommander, &VarnCardData::getChangeCommanderForever}) ||
        a.isTypeAbduct())
        s += ((_weight(kWorthAttackTarget) + _weight(kWorthHealthTarget)) * 0.5f) *
             _getCommanderTerm(targetNode);
    // Comes last so that it overrides every term before it, the abilities and the command term
    // included.
    if (attack == 0 && t.getTypeMultiAttack() != 0 &&
        anyBelow(a, {&VarnCardData::getChangeMultiAttack, &VarnCardData::getChangeMultiAttackForever}))
        s = 0;
    // 21.
    if (s == 0) engine::log("error");
    return s;
}

// Receives the sum so far and returns its replacement, so the caller has to assign the result and
// not add it. A step that sets s to 0 also removes the raises added at the top, and steps further
// down may build the score up again.
float VarnGameIntellectFire::_getSameSideTerms(const VarnCard* actorNode, const VarnCard* targetNode,
                                               float s) const {
    const VarnCardData& a = *actorNode->getCardData();
    const VarnCardData& t = *targetNode->getCardData();
    const float bothTargetWeights = _weight(kWorthHealthTarget) + _weight(kWorthAttackTarget);
    for (const AllyRaise& raise : kAllyRaises)
        if (const int v = (a.*raise.value)(); v > 0) s += _weight(raise.weight) * static_cast<float>(v);
    // Activating helps only a card that has already moved and has attack. For such a card with
    // attack 3 the sum grows by three times the weight; for any other it drops to 0.
    if (a.isTypeActivate()) {
        const int v = t.isCardMadeMove() ? t.getAttack() : 0;
        s = v > 0 ? s + _weight(kWorthAttackTarget) * static_cast<float>(v) : 0;
    }
    if (anyBelow(a, {&VarnCardData::getChangeHealth, &VarnCardData::getChangeHealthForever,
                     &VarnCardData::getChangeHealthER})) {
        const int v = t.getHealth() - kHealthLossFactor * (a.getChangeHealth() + a.getChangeHealthForever() +
                                                           a.getChangeHealthER());
        s = v > 0 ? s + _weight(kWorthHealthTarget) * static_cast<float>(v) : 0;
    }
    if (missing(t) != 0) {
        // The lower a wounded card's health is below the middle, the more a transformation is
        // worth: with a middle of 5 and 2 health left it counts 3 points. At or above the middle
        // nothing is added and the sum stays.
        if (const int v = m_middles.health - t.getHealth(); a.isTypeTransformCard() && v > 0)
            s += _weight(kWorthHealthTarget) * static_cast<float>(v);
        if (a.isTypeRenewal()) {
            // The halving is an integer division, so a middle of 5 sets the threshold at 2. A card
            // missing 4 health counts 2 points, while one missing just 2 reaches 0 and loses its
            // whole score.
            const int v = missing(t) - m_middles.health / 2;
            s = v > 0 ? s + _weight(kWorthHealthTarget) * static_cast<float>(v) : 0;
        }
    }
    // The size of the change is not weighed, only that one exists; the gain grows with the
    // target's health and attack.
    if (anyAbove(a, {&VarnCardData::getChangeMultiAttack, &VarnCardData::getChangeMultiAttackER,
                     &VarnCardData::getChangeMultiAttackForever}))
        s += bothTargetWeights * static_cast<float>(t.getHealth() + t.getAttack());
    if (anyAbove(a, {&VarnCardData::getChangeHealth, &VarnCardData::getChangeHealthER,
                     &VarnCardData::getChangeHealthForever})) {
        // A target without attack borrows the middle attack as its divisor, and if that is 0 too,
        // the term becomes 0 instead of a division by zero. The quotient is whole: 7 health at
        // attack 3 counts 2, and 2 health at attack 3 counts 0.
        const int per = t.getAttack() > 0 ? t.getAttack() : m_middles.attack;
        s += bothTargetWeights * static_cast<float>(per == 0 ? 0 : t.getHealth() / per);
    }
    // Splash is worth giving only to a card that has attack, and the longer it is likely to last
    // the better, hence its health.
    if (t.getAttack() > 0 &&
        anyAbove(a, {&VarnCardData::getChangeSplashDamage, &VarnCardData::getChangeSplashDamageForever}))
        s += _weight(kWorthHealthTarget) * static_cast<float>(t.getHealth());
    // The last step, so giving flight to a card that already flies cancels everything gathered
    // above.
    if (t.isTypeFlying() &&
        anyAbove(a, {&VarnCardData::getChangeFlying, &VarnCardData::getChangeFlyingForever}))
        s = 0;
    return s;
}

// The sign of the change and the target's state work together. Giving 1 to a card without the
// ability, or taking 1 from a card with it, adds the weight; giving it again, or taking what is
// not there, subtracts it.
float VarnGameIntellectFire::_getGivenAbilityTerms(const VarnCard* actorNode,
                                                   const VarnCard* targetNode) const {
    const VarnCardData& a = *actorNode->getCardData();
    const VarnCardData& t = *targetNode->getCardData();
    float s = 0;
    for (const GivenAbility& given : kGivenAbilities) {
        const int change = (a.*given.change)();
        const int forever = (a.*given.changeForever)();
        if (change == 0 && forever == 0) continue;
        const float sign = (t.*given.has)() ? -1.0f : 1.0f;
        s += sign * _weight(given.weight) * static_cast<float>(change);
        s += sign * _weight(given.weight) * static_cast<float>(forever);
    }
    return s;
}

// How much taking command of the card is worth: greatest for strong cards whose health and attack
// are in balance. A card at 0 health (only a reviver's target) is worth nothing to command, and
// is never divided by.
float VarnGameIntellectFire::_getCommanderTerm(const VarnCard* targetNode) const {
    const VarnCardData& t = *targetNode->getCardData();
    if (t.getHealth() <= 0) return 0;
    const float h = static_cast<float>(t.getHealth());
    const float a = static_cast<float>(t.getAttack());
    const float m = (h + a) / 2;
    // Measures how far the card is from balance, with 0 as the ideal. Health 4 and attack 2 give
    // (4 - 2) - 4 * 2 / 4 = 0, and health 4 and attack 4 give 4. The health check above keeps this
    // division defined.
    float e = std::fabs((h - a) - 4 * a / h);
    float eRoot = 0;
    // Both divisions below need a divisor other than 0, so perfect balance is treated as 1.
    if (e == 0) {
        e = 1;
        eRoot = 1;
    } else {
        eRoot = std::pow(e, 0.25f);
    }
    // Raising the mean to the fourth power and taking the fourth root at the end keeps the result
    // on the scale of the card's own values. For health 4 and attack 2 the mean is 3, so the root
    // of 81 + 81 gives about 3.57.
    const float m4 = m * m * m * m;
    return std::pow(m4 / eRoot + m4 / e, 0.25f);
}

// Follows the main score with the actor's splash in place of its attack, and leaves out the terms
// that apply only to a chosen target. The sum may be negative, which makes splashing that
// neighbour count against the target.
float VarnGameIntellectFire::_getSumAllAdjacentParameters(const VarnCard* actorNode,
                                                          const VarnCard* neighbourNode) const {
    if (!neighbourNode) return 0;
    const VarnCardData& a = *actorNode->getCardData();
    const VarnCardData& n = *neighbourNode->getCardData();
    // A neighbour at 0 health or an invincible one adds nothing at all, not even its initiative or
    // aura.
    if (n.getHealth() == 0 || n.isTypeInvincible()) return 0;
    const int splash = a.getTypeSplashDamage();
    float s = _weight(kWorthInitiative) * static_cast<float>(n.getInitiative() - m_middles.initiative);
    int damage = splash;
    int kill = 0;
    // The same cap as for the main target: a splash of 3 on 2 health counts 2 points of damage and
    // one kill.
    if (damage >= n.getHealth()) {
        damage = n.getHealth();
        kill = 1;
    }
    s += _weight(kWorthDamage) * static_cast<float>(damage);
    // The factor of 3 cancels the division at the end, so a neighbour's kill counts at the full
    // weight while the other terms are cut to a third.
    s += kNeighbourKillFactor * _weight(kWorthKill) * static_cast<float>(kill);
    s += _weight(kWorthInitiative) * static_cast<float>(n.getInitiative());
    s += _weight(kWorthActive) * flag(!n.isCardMadeMove());
    s += _weight(kWorthWithAura) * flag(n.isAuraPresent());
    s += _getForceShieldTerm(actorNode, neighbourNode, splash);
    s += _getChangeForceShieldTerm(neighbourNode);
    if (missing(n) != 0 && splash != 0) s += _weight(kWorthAttackWounded);
    if (n.getAttack() != 0 && splash != 0) s += _weight(kWorthAttackAttacker);
    s += _getSaveDestroyBonus(actorNode, neighbourNode);
    // The closeness term is inside the division too, so an exact splash kill earns a thirtieth of
    // its weight here, against a tenth for the main target.
    return (_weight(kWorthDiffAttackHealth) /
                (static_cast<float>(std::abs(splash - n.getHealth()) + 1) * kDiffFactor) +
            s) /
           kNeighbourShare;
}
