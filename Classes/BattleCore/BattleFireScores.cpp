// The score of one target for one acting card, and of a neighbour that a splash would reach. Every
// value is read from the cards' own records, through the accessors that see the auras in force.
#include "Classes/BattleCore/BattleFireScores.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "Classes/BattleCore/BattleTargetRules.h"
#include "data/VarnCampaignSetting.h"
#include "data/VarnCardData.h"
#include "engine/platform/Log.h"

namespace battle {

namespace {

using Value = int (VarnCardData::*)() const;
using Flag = bool (VarnCardData::*)() const;
using W = BattleFireScores;

// Against a force shield an attack of 1 is worth a penalty, one of 2 the weight once, a stronger one
// the weight per point of the hit.
constexpr int kHitShieldTakes = 1;
constexpr int kHitShieldBreaks = 2;
// Negative, so it turns the shield weight into a penalty.
constexpr float kShieldTakesFactor = -10;
constexpr float kNegativeShieldChangeFactor = 0.1f;
constexpr float kStealthFactor = 10;
constexpr float kChangeShieldWithoutShield = 10;
constexpr float kDiffFactor = 10;
constexpr float kNeighbourKillFactor = 3;
constexpr float kNeighbourShare = 3;
constexpr int kHealthLossFactor = 3;

float flag(bool value) { return value ? 1.0f : 0.0f; }

bool anyAbove(const VarnCardData& card, std::initializer_list<Value> values) {
    return std::any_of(values.begin(), values.end(), [&card](Value v) { return (card.*v)() > 0; });
}
bool anyBelow(const VarnCardData& card, std::initializer_list<Value> values) {
    return std::any_of(values.begin(), values.end(), [&card](Value v) { return (card.*v)() < 0; });
}
// Counts a change in either direction, unlike the two above, which look at one sign only.
bool anyNonZero(const VarnCardData& card, std::initializer_list<Value> values) {
    return std::any_of(values.begin(), values.end(), [&card](Value v) { return (card.*v)() != 0; });
}

// Gives 0 at the starting health and a negative number above it; callers that test for != 0 treat
// both differences as wounded.
int missing(const VarnCardData& card) { return card.getHealthStart() - card.getHealth(); }

// An ability the acting card gives or takes: worth the weight for a target without it, its
// opposite for one that has it already, per point of each change.
struct GivenAbility {
    // The two changes are weighed separately and added, so a card with both counts twice.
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

namespace {

// The weight file's keys, in the order of BattleFireScores::Weight.
constexpr const char* kWeightKeys[BattleFireScores::kWeightCount] = {
    "WorthDamage",
    "WorthHeal",
    "WorthKill",
    "WorthInitiative",
    "WorthActive",
    "WorthWithAura",
    "WorthForceShield",
    "WorthInvincible",
    "WorthChangeForceShield",
    "WorthAttackChangeForceShield",
    "WorthAttackWounded",
    "WorthAttackAttacker",
    "WorthStealthGive",
    "WorthStunMadeMove",
    "WorthAttackSelf",
    "WorthChangeFixedAttack",
    "WorthAttackDeckSaveOnTable",
    "WorthDiffAttackHealth",
    "WorthChangeAttack",
    "WorthChangeHealth",
    "WorthChangeBloodthirst",
    "WorthChangeCounterAttack",
    "WorthChangeFlying",
    "WorthAttackTarget",
    "WorthHealthTarget",
};

// Reading and writing a setting both find the weight through this function, so a key out of step
// with the Weight enum would put a value on the wrong weight.
std::string_view keyName(size_t i) { return kWeightKeys[i]; }

}  // namespace

bool BattleFireScores::setSetting(std::string_view key, double value) {
    return varn_intellect::setSetting(middles_, weights_, keyName, key, value);
}

float BattleFireScores::getSettingValue(std::string_view key) const {
    return varn_intellect::getSetting(middles_, weights_, keyName, key);
}

// Adds nothing outside a campaign, when no setting is present. The list is chosen by the acting
// card's side, the entry by the target's name.
float BattleFireScores::_getSaveDestroyBonus(const VarnCardData& actor, const VarnCardData& target) const {
    if (!campaignSetting_) return 0;
    return campaignSetting_->isCardInListForSaveDestroy(actor.isTypeEnemy(), target.getName())
               ? _weight(kWorthAttackDeckSaveOnTable)
               : 0;
}

// The actor's attack picks the case, even for a neighbour, where hit is the splash damage. With a
// weight of 2, attack 1 gives -20, attack 2 gives 2, and attack 5 with a hit of 5 gives 10. An
// attack of 0 falls to the default, so a splash of 3 still earns 6 on a shielded neighbour.
float BattleFireScores::_getForceShieldTerm(const VarnCardData& actor, const VarnCardData& target,
                                            int hit) const {
    if (target.getTypeForceShield() == 0) return 0;
    switch (actor.getAttack()) {
        case kHitShieldTakes:
            return kShieldTakesFactor * _weight(kWorthForceShield);
        case kHitShieldBreaks:
            return _weight(kWorthForceShield);
        default:
            return _weight(kWorthForceShield) * static_cast<float>(hit);
    }
}

float BattleFireScores::_getChangeForceShieldTerm(const VarnCardData& target) const {
    const float change = static_cast<float>(target.getChangeForceShieldForever());
    const float weight = _weight(kWorthAttackChangeForceShield);
    // A loss counts a tenth as much as a gain: with a weight of 5, a change of 2 gives 10 and one
    // of -2 gives -1.
    return change > 0 ? weight * change : (weight * kNegativeShieldChangeFactor) * change;
}

// The score is a running sum, and the order of the steps matters. Some steps set it back to 0,
// which drops what came before but not what is added later, so moving a term across such a reset
// changes which target scores best.
float BattleFireScores::getSumAllParameters(const FireCard& actorNode, const FireCard& targetNode) const {
    const VarnCardData& a = *actorNode.record;
    const VarnCardData& t = *targetNode.record;
    const int attack = a.getAttack();
    const bool wounded = missing(t) != 0;
    const bool targetMoved = t.isCardMadeMove();

    // 1-3: initiative, damage, heal, kill, activity, aura.
    float s = _weight(kWorthInitiative) * static_cast<float>(t.getInitiative() - middles_.initiative);
    // Each multiple attack adds the attack once more: attack 3 with 2 of them gives 9.
    int damage = attack + a.getTypeMultiAttack() * attack;
    if (t.isTypeHeavy()) damage += a.getTypeAntiHeavy();
    int kill = 0;
    // Damage beyond the target's health earns nothing more: 9 against 5 health counts as 5 and a
    // kill.
    if (damage >= t.getHealth()) {
        damage = t.getHealth();
        kill = 1;
    }
    s += _weight(kWorthDamage) * static_cast<float>(damage);
    // Healing counts only as far as health is missing: a heal of 4 on a card missing 2 is worth 2.
    s += _weight(kWorthHeal) * static_cast<float>(std::min(a.getTypeHeal(), missing(t)));
    s += _weight(kWorthKill) * static_cast<float>(kill);
    // Initiative counts a second time, now in full instead of against the middle. With a weight of
    // 1, a middle of 3 and an initiative of 5, the two terms give 2 + 5 = 7.
    s += _weight(kWorthInitiative) * static_cast<float>(t.getInitiative());
    s += _weight(kWorthActive) * flag(!targetMoved);
    s += _weight(kWorthWithAura) * flag(t.isAuraPresent());
    // 4-7: shields and invincibility.
    s += _getForceShieldTerm(a, t, attack);
    s += _weight(kWorthInvincible) * flag(t.isTypeInvincible());
    // Comes on top of the damage above, where the same bonus is lost once damage is cut to the
    // target's health.
    if (t.isTypeHeavy()) s += _weight(kWorthAttackTarget) * static_cast<float>(a.getTypeAntiHeavy());
    // A target without a shield is worth ten times the weight, one with a shield of 4 only a
    // quarter of it. The test for 0 also keeps the division valid.
    if (a.getChangeForceShieldForever() != 0)
        s += t.getTypeForceShield() != 0
                 ? _weight(kWorthChangeForceShield) / static_cast<float>(t.getTypeForceShield())
                 : _weight(kWorthChangeForceShield) * kChangeShieldWithoutShield;
    s += _getChangeForceShieldTerm(t);
    // 8-14: stealth, wounds, stun, self, destroy, fixed attack, mission lists, closeness of the hit.
    if (anyNonZero(a, {&VarnCardData::getChangeStealth, &VarnCardData::getChangeStealthForever}))
        s += (t.isTypeStealth() ? -kStealthFactor : kStealthFactor) * _weight(kWorthStealthGive);
    if (wounded && attack != 0) s += _weight(kWorthAttackWounded);
    if (t.getAttack() != 0 && attack != 0) s += _weight(kWorthAttackAttacker);
    if (a.isTypeStun()) s += _weight(kWorthStunMadeMove) * flag(targetMoved);
    // Compares the identities the caller supplies, not the records.
    if (targetNode.identity == actorNode.identity) s += _weight(kWorthAttackSelf);
    if (wounded && a.isTypeDestroy()) s += _weight(kWorthHealthTarget) * static_cast<float>(t.getHealth());
    if (anyNonZero(a, {&VarnCardData::getChangeAttack, &VarnCardData::getChangeAttackForever}) &&
        t.isTypeFixedAttack())
        s += _weight(kWorthChangeFixedAttack);
    s += _getSaveDestroyBonus(a, t);
    // Greatest when the attack equals the health: attack 5 against 5 health gives a tenth of the
    // weight, against 8 health a fortieth. The + 1 keeps the divisor above 0.
    s += _weight(kWorthDiffAttackHealth) /
         (static_cast<float>(std::abs(attack - t.getHealth()) + 1) * kDiffFactor);
    // 15: a card without attack is worth nothing where only its attack would count.
    if (attack == 0) {
        // These resets drop the sum so far, but the neighbours, same-side terms and abilities
        // below can still raise it again.
        if (a.isTypeStun() && targetMoved) s = 0;
        if (a.getTypeSplashDamage() != 0) s = 0;
        if (a.getChangeInitiative() != 0 && targetMoved) s = 0;
    }
    // 16: the neighbours a splash reaches.
    if (a.getTypeSplashDamage() != 0) {
        // A missing neighbour on either side adds 0, so a target at the end of a row needs no
        // special case.
        const float neighbours = getSumAllAdjacentParameters(a, targetNode.left) +
                                 getSumAllAdjacentParameters(a, targetNode.right);
        // Without attack, a null-damage splash is worth only what its neighbours bring; if that is
        // zero or negative, the target scores 0 at this step.
        if (a.isTypeAttackNullDamage() && attack == 0 && !(neighbours > 0))
            s = 0;
        else
            s += neighbours;
    }
    // 17: what the card does for a card of its own side.
    if (BattleTargetRules::isCardSameType(a, t)) s = _getSameSideTerms(a, t, s);
    // 18-20: abilities given or taken, command taken, multiple attacks taken from a card.
    s += _getGivenAbilityTerms(a, t);
    // The term is weighed by the mean of the attack and health weights.
    if (anyNonZero(a, {&VarnCardData::getChangeCommander, &VarnCardData::getChangeCommanderForever}) ||
        a.isTypeAbduct())
        s += ((_weight(kWorthAttackTarget) + _weight(kWorthHealthTarget)) * 0.5f) * _getCommanderTerm(t);
    // The last reset: nothing is added after it, so it overrides the neighbour and ability terms
    // too.
    if (attack == 0 && t.getTypeMultiAttack() != 0 &&
        anyBelow(a, {&VarnCardData::getChangeMultiAttack, &VarnCardData::getChangeMultiAttackForever}))
        s = 0;
    // 21.
    if (s == 0) engine::log("error");
    return s;
}

// Takes the running score and returns its replacement, not an amount to add. Several branches
// return it to 0, which also drops the raises added just above them, so the order of the branches
// is part of the rule.
float BattleFireScores::_getSameSideTerms(const VarnCardData& a, const VarnCardData& t, float s) const {
    const float bothTargetWeights = _weight(kWorthHealthTarget) + _weight(kWorthAttackTarget);
    for (const AllyRaise& raise : kAllyRaises)
        if (const int v = (a.*raise.value)(); v > 0) s += _weight(raise.weight) * static_cast<float>(v);
    // Activating pays only for an ally that has already moved and has attack, by that attack; for
    // any other ally the score so far is dropped.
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
        // The further a wounded ally is below the middle health, the more a transformation is
        // worth: a middle of 10 and 4 health count 6.
        if (const int v = middles_.health - t.getHealth(); a.isTypeTransformCard() && v > 0)
            s += _weight(kWorthHealthTarget) * static_cast<float>(v);
        if (a.isTypeRenewal()) {
            // Renewal needs more missing health than half the middle, rounded down. With a middle
            // of 9, a card missing 6 counts 2, while one missing 4 resets the score to 0.
            const int v = missing(t) - middles_.health / 2;
            s = v > 0 ? s + _weight(kWorthHealthTarget) * static_cast<float>(v) : 0;
        }
    }
    if (anyAbove(a, {&VarnCardData::getChangeMultiAttack, &VarnCardData::getChangeMultiAttackER,
                     &VarnCardData::getChangeMultiAttackForever}))
        s += bothTargetWeights * static_cast<float>(t.getHealth() + t.getAttack());
    if (anyAbove(a, {&VarnCardData::getChangeHealth, &VarnCardData::getChangeHealthER,
                     &VarnCardData::getChangeHealthForever})) {
        // Health is measured in units of the ally's own attack, or of the middle attack if it has
        // none. The division drops the rest, so 7 health with attack 2 counts 3; a middle of 0
        // counts 0 instead of dividing by it.
        const int per = t.getAttack() > 0 ? t.getAttack() : middles_.attack;
        s += bothTargetWeights * static_cast<float>(per == 0 ? 0 : t.getHealth() / per);
    }
    // An ally without attack gains no worth from being given splash damage.
    if (t.getAttack() > 0 &&
        anyAbove(a, {&VarnCardData::getChangeSplashDamage, &VarnCardData::getChangeSplashDamageForever}))
        s += _weight(kWorthHealthTarget) * static_cast<float>(t.getHealth());
    // Stands last so that it clears all the terms above; _getGivenAbilityTerms still adds its own
    // afterwards.
    if (t.isTypeFlying() &&
        anyAbove(a, {&VarnCardData::getChangeFlying, &VarnCardData::getChangeFlyingForever}))
        s = 0;
    return s;
}

float BattleFireScores::_getGivenAbilityTerms(const VarnCardData& a, const VarnCardData& t) const {
    float s = 0;
    for (const GivenAbility& given : kGivenAbilities) {
        const int change = (a.*given.change)();
        const int forever = (a.*given.changeForever)();
        if (change == 0 && forever == 0) continue;
        // The sign of the change and this one multiply: giving an ability to a card without it or
        // taking it from one that has it counts for the target, the other two cases against it.
        const float sign = (t.*given.has)() ? -1.0f : 1.0f;
        s += sign * _weight(given.weight) * static_cast<float>(change);
        s += sign * _weight(given.weight) * static_cast<float>(forever);
    }
    return s;
}

// How much taking command of the card is worth: greatest for strong cards whose health and attack
// are in balance. A card at 0 health (only a reviver's target) is worth nothing to command, and
// is never divided by.
float BattleFireScores::_getCommanderTerm(const VarnCardData& t) const {
    if (t.getHealth() <= 0) return 0;
    const float h = static_cast<float>(t.getHealth());
    const float a = static_cast<float>(t.getAttack());
    const float m = (h + a) / 2;
    // Measures how far health and attack are out of balance; a smaller e divides less and so gives
    // more. With 8 health and attack 4, e is |4 - 2| = 2.
    float e = std::fabs((h - a) - 4 * a / h);
    float eRoot = 0;
    // An exact balance, such as 4 health with attack 2, would divide by 0, so it counts as 1.
    if (e == 0) {
        e = 1;
        eRoot = 1;
    } else {
        eRoot = std::pow(e, 0.25f);
    }
    const float m4 = m * m * m * m;
    // The fourth root brings the fourth power of the mean back to the scale of a single value: 8
    // health and attack 4 have a mean of 6 and give about 6.46.
    return std::pow(m4 / eRoot + m4 / e, 0.25f);
}

// Follows the main score in a shorter form, with the splash damage in place of the attack. The
// result can be negative, for instance through an initiative below the middle, and then lowers the
// score of the target beside it.
float BattleFireScores::getSumAllAdjacentParameters(const VarnCardData& a,
                                                    const VarnCardData* neighbour) const {
    if (!neighbour) return 0;
    const VarnCardData& n = *neighbour;
    // A neighbour at 0 health or an invincible one adds nothing, not even a penalty.
    if (n.getHealth() == 0 || n.isTypeInvincible()) return 0;
    const int splash = a.getTypeSplashDamage();
    float s = _weight(kWorthInitiative) * static_cast<float>(n.getInitiative() - middles_.initiative);
    int damage = splash;
    int kill = 0;
    if (damage >= n.getHealth()) {
        damage = n.getHealth();
        kill = 1;
    }
    s += _weight(kWorthDamage) * static_cast<float>(damage);
    // The factor of 3 cancels the division at the end, so a neighbour's kill keeps its full
    // weight.
    s += kNeighbourKillFactor * _weight(kWorthKill) * static_cast<float>(kill);
    s += _weight(kWorthInitiative) * static_cast<float>(n.getInitiative());
    s += _weight(kWorthActive) * flag(!n.isCardMadeMove());
    s += _weight(kWorthWithAura) * flag(n.isAuraPresent());
    s += _getForceShieldTerm(a, n, splash);
    s += _getChangeForceShieldTerm(n);
    if (missing(n) != 0 && splash != 0) s += _weight(kWorthAttackWounded);
    if (n.getAttack() != 0 && splash != 0) s += _weight(kWorthAttackAttacker);
    s += _getSaveDestroyBonus(a, n);
    // The whole sum is cut to a third, so other terms weigh less here than on the target itself.
    // The + 1 again keeps the divisor above 0 when splash and health are equal.
    return (_weight(kWorthDiffAttackHealth) /
                (static_cast<float>(std::abs(splash - n.getHealth()) + 1) * kDiffFactor) +
            s) /
           kNeighbourShare;
}

}  // namespace battle
