// The conditions as one table walked by one evaluator. A row names what it tests of the candidate
// and, per ability, the source's flag that sets it (none where the ability lacks the condition).
#include "Classes/GameScene/VarnAbilityConditions.h"

#include <algorithm>
#include <iterator>
#include <string_view>

#include "Classes/GameScene/VarnCard.h"
#include "Classes/GameScene/VarnSortInfo.h"
#include "Classes/GameScene/VarnStatistics.h"
#include "data/VarnCardData.h"
#include "engine/base/Array.h"

namespace {

// Only type 0 is an action; a card of a different type passes the Unit row instead, so each
// candidate satisfies exactly one of the first two rows.
constexpr int kCardTypeAction = 0;
// The numeric values of enumVarnAbility index both the settings of a row and kLogicals, so this
// count, the enum and the column order have to change together.
constexpr int kAbilityCount = 4;

// One test's inputs, held by reference and alive only for that call. Area and neighbours come from
// the nodes, the remaining properties from the records.
struct Pair {
    enumVarnAbility ability;
    const VarnCard& sourceNode;
    const VarnCard& candidateNode;
    const VarnCardData& source;
    const VarnCardData& candidate;
};

// What a condition finds in the candidate. The side conditions look at the two side flags in turn:
// Or mode asks whether one of them holds, Mix whether both do; for every other condition the two
// are the same.
struct Holds {
    // Read by Or mode, and by And mode for the side rows.
    bool any;
    // Read by Mix mode, and by And mode for the Equal rows and Self.
    bool all;
};
constexpr Holds same(bool holds) { return Holds{holds, holds}; }

// The source's setting of a condition: 0 unset, else the flag (1) or the value.
using Setting = int (*)(const VarnCardData&);
using Property = Holds (*)(const Pair&, int setting);

// How And mode compares a row: the flag equals the property; a side flag must be set wherever its
// side test holds; a set Self must hold; the damage value has the sign class of the pending damage.
enum class AndRule { Equal, SetWhereHolds, HoldsWhereSet, SameSign };

// A null entry in settings means the ability in that column does not know the condition, and the
// walk passes over the row in every mode.
struct Condition {
    Property holds;
    Setting settings[kAbilityCount];
    AndRule andRule = AndRule::Equal;
    // The trigger's And mode compares this one instead (multiple attack by its start value).
    Property triggerAndHolds = nullptr;
};

// Gives 1, 0 or -1: 7 becomes 1, -3 becomes -1 and 0 stays 0.
int sign(int value) { return (value > 0) - (value < 0); }

// Compares the two flags separately. With a source that is ally only, an ally-only candidate gives
// any and all; a candidate with both flags set agrees on ally but not on enemy, so it gives any
// without all.
Holds sameSide(const Pair& p, int) {
    const bool ally = p.source.isTypeAlly() == p.candidate.isTypeAlly();
    const bool enemy = p.source.isTypeEnemy() == p.candidate.isTypeEnemy();
    return Holds{ally || enemy, ally && enemy};
}

// The mirror of sameSide: any here is the negation of all there, and all here the negation of any
// there. A candidate with mixed flags can thus satisfy both side rows in Or mode.
Holds otherSide(const Pair& p, int) {
    const bool ally = p.source.isTypeAlly() != p.candidate.isTypeAlly();
    const bool enemy = p.source.isTypeEnemy() != p.candidate.isTypeEnemy();
    return Holds{ally || enemy, ally && enemy};
}

// Only the signs count, not the amounts: setting 1 accepts a pending 5, setting -1 accepts a
// pending -5. A pending 0 satisfies neither.
Holds pendingDamageOfSign(const Pair& p, int setting) {
    const int pending = p.candidate.getCardDamageHeal();
    return same((setting > 0 && pending > 0) || (setting < 0 && pending < 0));
}

// Only the aura and gain columns of this row are filled, so whatever is not Aura here is Gain.
Holds cardNameMatches(const Pair& p, int) {
    const char* name = p.candidate.getName();
    return same(p.ability == enumVarnAbility::Aura ? p.source.isAuraCardCompare(name)
                                                   : p.source.isGainCardCompare(name));
}

// Neighbours are compared by address, and a card without a linked battle state is adjacent to
// nothing. The const_cast is there because the board's lookups take a non-const card.
Holds adjacent(const Pair& p, int) {
    const VarnStatistics* statistics = p.sourceNode.getStatistics();
    if (!statistics) return same(false);
    const VarnSortInfo* board = statistics->getSortInfo();
    auto* source = const_cast<VarnCard*>(&p.sourceNode);
    const engine::Node* candidate = &p.candidateNode;
    return same(board->getCardLeftAtCardInArea(source) == candidate ||
                board->getCardRightAtCardInArea(source) == candidate);
}

// The test is pasted behind "p.candidate.", so it must begin with a member of the record; the rest
// may use p again, as the Death row does. The lambdas capture nothing, which lets them convert to
// the plain function pointers of the table.
#define VARN_HAS(test) [](const Pair& p, int) { return same(p.candidate.test); }
#define VARN_NODE(test) [](const Pair& p, int) { return same(test); }
// A bool flag becomes 0 or 1, while an accessor returning a number keeps its value.
#define VARN_SET(accessor) [](const VarnCardData& d) { return static_cast<int>(d.accessor()); }
// The string_view makes this a comparison of characters and not of pointers.
#define VARN_FACTION(name) VARN_HAS(getCardFraction() == std::string_view(name))
// Rows every ability has, rows of aura, gain and inspire, rows of the trigger alone.
#define VARN_ALL(name)                                                                \
    {                                                                                 \
        VARN_SET(isAuraAct##name), VARN_SET(isGain##name), VARN_SET(isInspire##name), \
            VARN_SET(isTrigger##name)                                                 \
    }
// The null stands in the fourth column, the trigger's, so that trigger tests skip the row.
#define VARN_NOT_TRIGGER(name) \
    { VARN_SET(isAuraAct##name), VARN_SET(isGain##name), VARN_SET(isInspire##name), nullptr }
#define VARN_TRIGGER(name) \
    { nullptr, nullptr, nullptr, VARN_SET(isTrigger##name) }

// clang-format off
const Condition kConditions[] = {
    {VARN_HAS(getCardType() != kCardTypeAction), VARN_ALL(Unit)},
    {VARN_HAS(getCardType() == kCardTypeAction), VARN_ALL(Action)},
    {sameSide, VARN_ALL(Ally), AndRule::SetWhereHolds},
    {otherSide, VARN_ALL(Enemy), AndRule::SetWhereHolds},
    {VARN_HAS(isTypeLight()), VARN_ALL(Light)},
    {VARN_HAS(isTypeHeavy()), VARN_ALL(Heavy)},
    {VARN_HAS(isTypeOrganic()), VARN_ALL(Organic)},
    {VARN_HAS(isTypeMechanical()), VARN_ALL(Mechanical)},
    {VARN_HAS(isTypeCybernetic()), VARN_ALL(Cybernetic)},
    {VARN_HAS(isTypeFlying()), VARN_ALL(Flying)},
    {VARN_HAS(isTargetFlying()), VARN_NOT_TRIGGER(AntiAir)},
    {VARN_HAS(isTypeStealth()), VARN_ALL(Stealth)},
    {VARN_HAS(isTypeDetector()), VARN_TRIGGER(Detector)},
    {VARN_HAS(isTypeInvincible()), VARN_ALL(Invincible)},
    {VARN_HAS(isTypeCounterAttack()), VARN_ALL(CounterAttack)},
    {VARN_HAS(isTypeBloodthirst()), VARN_ALL(Bloodthirst)},
    {VARN_HAS(isTypeResistance()), VARN_TRIGGER(Resistance)},
    {VARN_HAS(isTypePreserve()), VARN_TRIGGER(Preserve)},
    {VARN_HAS(isTypeStun()), VARN_TRIGGER(Stun)},
    {VARN_HAS(getTypeHeal() != 0), VARN_ALL(Heal)},
    {VARN_HAS(getTypeMultiAttack() != 0), VARN_ALL(MultiAttack), AndRule::Equal,
     VARN_HAS(getTypeMultiAttackStart() != 0)},
    {VARN_HAS(getTypeRegeneration() != 0), VARN_ALL(Regeneration)},
    {VARN_HAS(getTypeSplashDamage() != 0), VARN_ALL(SplashDamage)},
    {VARN_HAS(getTypeForceShield() != 0), VARN_ALL(ForceShield)},
    {VARN_HAS(getTypeDeathStrike() != 0), VARN_ALL(DeathStrike)},
    {VARN_HAS(getTypePoison() != 0), VARN_TRIGGER(Poison)},
    {VARN_HAS(getTypeWaitX() != 0), VARN_TRIGGER(WaitX)},
    {VARN_HAS(isTypeDestroy()), VARN_TRIGGER(Destroy)},
    {VARN_HAS(getTypeAntiLight() != 0), VARN_TRIGGER(AntiLight)},
    {VARN_HAS(getTypeAntiHeavy() != 0), VARN_TRIGGER(AntiHeavy)},
    {VARN_HAS(getTypeAntiOrganic() != 0), VARN_TRIGGER(AntiOrganic)},
    {VARN_HAS(getTypeAntiMechanical() != 0), VARN_TRIGGER(AntiMechanical)},
    {VARN_HAS(getTypeAntiCybernetic() != 0), VARN_TRIGGER(AntiCybernetic)},
    {VARN_HAS(getTypeAntiWounded() != 0), VARN_TRIGGER(AntiWounded)},
    {VARN_HAS(isTypeAddTargetAttack()), VARN_TRIGGER(AddTargetAttack)},
    {pendingDamageOfSign, {nullptr, nullptr, nullptr, [](const VarnCardData& d) { return d.getTriggerDamageHeal(); }},
     AndRule::SameSign},
    {VARN_HAS(getHealth() - p.candidate.getCardDamageHeal() <= 0), VARN_TRIGGER(Death)},
    {VARN_FACTION("UEF"), VARN_ALL(UEF)},
    {VARN_FACTION("BAE"), VARN_ALL(BAE)},
    {VARN_FACTION("KHT"), VARN_ALL(KHT)},
    {VARN_FACTION("NEU"), VARN_ALL(NEU)},
    {VARN_FACTION("ISD"), VARN_ALL(ISD)},
    {VARN_FACTION("DNA"), VARN_ALL(DNA)},
    {cardNameMatches, {VARN_SET(isAuraCardName), VARN_SET(isGainCardName), nullptr, nullptr}},
    {adjacent, VARN_NOT_TRIGGER(Adjacent)},
    {VARN_NODE(p.candidateNode.getArea() == VarnCard::kAreaPlayerHand ||
               p.candidateNode.getArea() == VarnCard::kAreaOpponentHand), VARN_NOT_TRIGGER(Hand)},
    {VARN_NODE(VarnAbilityConditions::isTableArea(p.candidateNode.getArea())), VARN_NOT_TRIGGER(Table)},
    {VARN_NODE(&p.candidateNode == &p.sourceNode), VARN_TRIGGER(Self), AndRule::HoldsWhereSet},
};
// clang-format on

#undef VARN_TRIGGER
#undef VARN_NOT_TRIGGER
#undef VARN_ALL
#undef VARN_FACTION
#undef VARN_SET
#undef VARN_NODE
#undef VARN_HAS

// Same column order as the settings of a row: aura, gain, inspire, trigger.
constexpr Setting kLogicals[kAbilityCount] = {
    [](const VarnCardData& d) { return d.getAuraActLogical(); },
    [](const VarnCardData& d) { return d.getGainLogical(); },
    [](const VarnCardData& d) { return d.getInspireLogical(); },
    [](const VarnCardData& d) { return d.getTriggerLogical(); },
};

// Whether a test holds for one or for every row of the ability, given the source's setting.
template <typename Test>
bool anyRow(const Pair& p, Test test) {
    // The enum value is used as the column without a range check, so it must be one of the four.
    const auto column = static_cast<size_t>(p.ability);
    return std::any_of(std::begin(kConditions), std::end(kConditions), [&](const Condition& c) {
        // The null check has to come first, since a missing setting cannot be called. The test
        // then receives the setting just read from the source.
        return c.settings[column] && test(c, c.settings[column](p.source));
    });
}

// Every row passes when no row fails, so the walk ends at the first failure. Rows the ability
// lacks are never tested and cannot fail.
template <typename Test>
bool everyRow(const Pair& p, Test test) {
    return !anyRow(p, [&test](const Condition& c, int setting) { return !test(c, setting); });
}

// Unset rows are not evaluated. A source with no condition set therefore matches no candidate in
// this mode.
bool orMode(const Pair& p) {
    return anyRow(p,
                  [&p](const Condition& c, int setting) { return setting != 0 && c.holds(p, setting).any; });
}

// Unset rows pass, so a source with no condition set matches every candidate here, the opposite of
// Or mode. With Light and Flying set, a light card that does not fly fails, though Or mode would
// take it.
bool mixMode(const Pair& p) {
    return everyRow(
        p, [&p](const Condition& c, int setting) { return setting == 0 || c.holds(p, setting).all; });
}

// An unset flag is a demand too. With Light set and Flying unset, a light flying card is refused
// because its Flying row holds without being set. As a card is always either unit or action,
// exactly the matching one of those two flags must be set.
bool andMode(const Pair& p) {
    return everyRow(p, [&p](const Condition& c, int setting) {
        const bool set = setting != 0;
        switch (c.andRule) {
            case AndRule::SetWhereHolds:
                // Fails only when the side test holds at least partly and the flag is unset; a set
                // side flag passes whatever the sides are.
                return set || !c.holds(p, setting).any;
            case AndRule::HoldsWhereSet:
                // Unset Self lets the source and other cards through alike; set, it admits the
                // source alone.
                return !set || c.holds(p, setting).all;
            case AndRule::SameSign:
                // Signs are compared directly because holds is false for 0. Here setting 0
                // requires that no damage or healing is pending: 0 against a pending 4 fails, 1
                // against 4 passes.
                return sign(setting) == sign(p.candidate.getCardDamageHeal());
            // Leaves the switch for the plain comparison below.
            case AndRule::Equal:
                break;
        }
        // Only the MultiAttack row carries a second property. Aura, gain and inspire keep
        // comparing the current value, as do the trigger's other modes.
        const Property holds =
            p.ability == enumVarnAbility::Trigger && c.triggerAndHolds ? c.triggerAndHolds : c.holds;
        // The setting counts as a flag here: whatever is not 0 must meet a property that holds,
        // and 0 one that does not.
        return set == holds(p, setting).all;
    });
}

}  // namespace

bool VarnAbilityConditions::isTableArea(int area) { return VarnCard::isTableRow(area); }

// The source of an aura, gain or inspire needs the narrower isTableArea; this wider test is for
// candidates, which may still be in a hand.
bool VarnAbilityConditions::isPlayArea(int area) {
    return isTableArea(area) || area == VarnCard::kAreaPlayerHand || area == VarnCard::kAreaOpponentHand;
}

// Nulls are refused before either card is read. Health is asked of the candidate only, not of the
// source.
bool VarnAbilityConditions::isEntryPassed(const VarnCard* candidate, const VarnCard* source) {
    if (!candidate || !source || candidate == source) return false;
    if (!isPlayArea(candidate->getArea()) || !isTableArea(source->getArea())) return false;
    // Health below 0 is no life either.
    return candidate->getCardData()->getHealth() > 0;
}

// Does not compare the two cards or look at where they lie, which is what lets the trigger's Self
// row hold for a source tested against itself. A null card meets nothing.
bool VarnAbilityConditions::isConditionsMet(enumVarnAbility ability, const VarnCard* source,
                                            const VarnCard* candidate) {
    if (!source || !candidate) return false;
    const Pair pair{ability, *source, *candidate, *source->getCardData(), *candidate->getCardData()};
    // The selector comes from the source's record and each ability has its own; 0 or 3, for
    // example, falls through to Or.
    switch (kLogicals[static_cast<size_t>(ability)](pair.source)) {
        case kLogicalMix:
            return mixMode(pair);
        case kLogicalAnd:
            return andMode(pair);
        default:
            return orMode(pair);
    }
}

// The candidate comes first here and the source second, the reverse of isConditionsMet; both have
// the same type, so the compiler will not notice a swap. The table is walked only after the entry
// checks pass.
bool VarnAbilityConditions::isCardsLogical(enumVarnAbility ability, const VarnCard* candidate,
                                           const VarnCard* source) {
    return isEntryPassed(candidate, source) && isConditionsMet(ability, source, candidate);
}

// A null array gives an empty list, and objects that are not cards are left out. The pointers are
// not retained, so the copy protects the walk but does not keep a card alive.
std::vector<VarnCard*> VarnAbilityConditions::getCards(const engine::Array* cards) {
    std::vector<VarnCard*> out;
    if (!cards) return out;
    out.reserve(cards->count());
    for (engine::Ref* object : *cards)
        if (auto* card = dynamic_cast<VarnCard*>(object)) out.push_back(card);
    return out;
}

// The casts are made on the array's objects, not on node, so a stale node is never read. A node
// found in the array that is not a card gives null as well.
VarnCard* VarnAbilityConditions::getCardInPlay(const engine::Array* cards, engine::Node* node) {
    if (!cards || !node) return nullptr;
    for (engine::Ref* object : *cards)
        if (dynamic_cast<engine::Node*>(object) == node) return dynamic_cast<VarnCard*>(object);
    return nullptr;
}
