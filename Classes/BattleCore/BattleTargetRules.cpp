// The target rules as tables: a question about two cards is a conjunction of rules of one shape,
// and the rules that repeat one test over several flags walk a table of those flags.
#include "Classes/BattleCore/BattleTargetRules.h"

#include <algorithm>
#include <iterator>
#include <string_view>

#include "Classes/BattleCore/BattleAreas.h"
#include "engine/platform/Log.h"

namespace battle {

namespace {

using Flag = bool (VarnCardData::*)() const;

constexpr int kCardTypeAction = 0;
constexpr int kCardTypeUnit = 1;
constexpr int kDamageStatusDamaged = 1;
constexpr int kDamageStatusUnharmed = 2;

struct Pair {
    const CardView& actorView;
    const CardView& candidateView;
    const VarnCardData* actor;
    const VarnCardData* candidate;
    bool detector;
};
using Rule = bool (*)(const Pair&);

template <size_t N>
bool allHold(const Rule (&rules)[N], const Pair& pair) {
    return std::all_of(std::begin(rules), std::end(rules), [&pair](Rule rule) { return rule(pair); });
}

// Enemy flag first, then ally flag; one card has exactly one of them, so both agree in play.
constexpr Flag kSideFlags[] = {&VarnCardData::isTypeEnemy, &VarnCardData::isTypeAlly};

bool stealthPasses(const Pair& p) {
    return !p.candidate->isTypeStealth() || p.detector || p.actor->isTargetStealth();
}

bool sidePasses(const Pair& p) {
    return std::all_of(std::begin(kSideFlags), std::end(kSideFlags), [&p](Flag side) {
        if ((p.actor->*side)() == (p.candidate->*side)()) return p.actor->isTargetAlly();
        return p.actor->isTargetEnemy() && stealthPasses(p);
    });
}

// A trait of the candidate that the actor must be allowed to take.
struct Filter {
    Flag candidateHas;
    Flag actorTakes;
};
const Filter kUnitTraits[] = {
    {&VarnCardData::isTypeOrganic, &VarnCardData::isTargetOrganic},
    {&VarnCardData::isTypeMechanical, &VarnCardData::isTargetMechanical},
    {&VarnCardData::isTypeCybernetic, &VarnCardData::isTargetCybernetic},
    {&VarnCardData::isTypeLight, &VarnCardData::isTargetLight},
    {&VarnCardData::isTypeHeavy, &VarnCardData::isTargetHeavy},
};

bool unitTraitsPass(const Pair& p) {
    if (p.candidate->getCardType() != kCardTypeUnit) return true;
    const bool traits = std::all_of(std::begin(kUnitTraits), std::end(kUnitTraits), [&p](const Filter& f) {
        return !(p.candidate->*f.candidateHas)() || (p.actor->*f.actorTakes)();
    });
    // Any card may choose a flying unit of its own side.
    const bool flying = !p.candidate->isTypeFlying() || p.actor->isTargetFlying() ||
                        BattleTargetRules::isCardAllies(*p.actor, *p.candidate);
    return traits && flying;
}

struct CardKind {
    int cardType;
    Flag actorTakes;
};
const CardKind kCardKinds[] = {
    {kCardTypeUnit, &VarnCardData::isTargetUnit},
    {kCardTypeAction, &VarnCardData::isTargetAction},
};

bool cardKindPasses(const Pair& p) {
    return std::all_of(std::begin(kCardKinds), std::end(kCardKinds), [&p](const CardKind& kind) {
        return p.candidate->getCardType() != kind.cardType || (p.actor->*kind.actorTakes)();
    });
}

bool duelistPasses(const Pair& p) {
    return !p.actorView.duelist || p.actorView.duelist == p.candidateView.identity;
}

bool raiderPasses(const Pair& p) {
    return p.actor->getInitiative() >= p.candidate->getTypeRaider() ||
           BattleTargetRules::isCardAllies(*p.actor, *p.candidate);
}

// A reviver takes only the dead, every other card only the living.
bool revivePasses(const Pair& p) {
    return (p.actor->getTypeRevive() != 0) == (p.candidate->getHealth() == 0);
}

bool attackOncePasses(const Pair& p) {
    return !p.actor->isTypeAttackUniqueCardTagPresent(p.candidateView.tag);
}

struct Faction {
    std::string_view text;
    Flag actorTakes;
};
const Faction kFactions[] = {
    {"UEF", &VarnCardData::isTargetUEF}, {"BAE", &VarnCardData::isTargetBAE},
    {"KHT", &VarnCardData::isTargetKHT}, {"NEU", &VarnCardData::isTargetNEU},
    {"ISD", &VarnCardData::isTargetISD}, {"DNA", &VarnCardData::isTargetDNA},
};

bool factionPasses(const Pair& p) {
    const std::string_view faction = p.candidate->getCardFraction();
    return std::all_of(std::begin(kFactions), std::end(kFactions),
                       [&](const Faction& f) { return faction != f.text || (p.actor->*f.actorTakes)(); });
}

// Only the rows of the table hold targets. A hand card is refused by the rules; a card in a pack or
// not yet placed has no business being asked about, so it is refused too, and noted.
bool onTablePasses(const Pair& p) {
    const int area = p.candidateView.area;
    if (isTableRow(area)) return true;
    if (!isHand(area))
        engine::log("VarnGameLogic: card %d is off the table (area %d)", p.candidateView.tag, area);
    return false;
}

// Against the start health, which the action phase moves, so a card healed back to it is unharmed.
bool damageStatusPasses(const Pair& p) {
    const bool damaged = p.candidate->getHealth() != p.candidate->getHealthStart();
    switch (p.actor->getTargetDamageStatus()) {
        case kDamageStatusDamaged:
            return damaged;
        case kDamageStatusUnharmed:
            return !damaged;
        default:
            return true;
    }
}

bool sameCardPasses(const Pair& p) {
    return p.actor->isTargetSame() || std::string_view(p.actor->getName()) != p.candidate->getName();
}

bool namedExclusionPasses(const Pair& p) {
    return p.actor->isTargetName() || std::string_view(p.actor->getTargetName()) != p.candidate->getName();
}

const Rule kTargetRules[] = {
    sidePasses,    unitTraitsPass,     cardKindPasses,   duelistPasses,
    raiderPasses,  revivePasses,       attackOncePasses, factionPasses,
    onTablePasses, damageStatusPasses, sameCardPasses,   namedExclusionPasses,
};

constexpr int kPlayerRows[] = {kAreaUnits1, kAreaActions1First, kAreaActions1Second};

const Rule kSwitchRules[] = {
    [](const Pair& p) { return p.actorView.tag != p.candidateView.tag; },
    // One attack of a multiple attack spent ties the turn to the active card.
    [](const Pair& p) { return p.actor->getTypeMultiAttack() == p.actor->getTypeMultiAttackStart(); },
    [](const Pair& p) { return p.actor->isTypeAlly() && p.candidate->isTypeAlly(); },
    [](const Pair& p) {
        return std::find(std::begin(kPlayerRows), std::end(kPlayerRows), p.candidateView.area) !=
               std::end(kPlayerRows);
    },
    [](const Pair& p) {
        const VarnCardData& other = *p.candidate;
        return !other.isCardMadeMove() && !other.isCardWorthless() && other.getHealth() != 0 &&
               !other.isCardNotTarget() && other.isTypeAttackNullDamage();
    },
    [](const Pair& p) { return p.actor->getInitiative() == p.candidate->getInitiative(); },
};

// Both records, or a logged refusal: a question about a missing card has no answer.
bool havePair(const CardView& a, const CardView& b, const char* question) {
    if (a.record && b.record) return true;
    engine::log("VarnGameLogic: %s without a card", question);
    return false;
}

}  // namespace

bool BattleTargetRules::isCardTarget(const CardView& actor, const CardView& candidate, bool detector) {
    if (!havePair(actor, candidate, "isCardTarget")) return false;
    return allHold(kTargetRules, Pair{actor, candidate, actor.record, candidate.record, detector});
}

int BattleTargetRules::getCardTargetType(const CardView& actor, const CardView& candidate) {
    if (!havePair(actor, candidate, "getCardTargetType")) return kTargetTypeAlly;
    return actor.record->isTargetEnemy() && isCardEnemies(*actor.record, *candidate.record) ? kTargetTypeEnemy
                                                                                            : kTargetTypeAlly;
}

bool BattleTargetRules::compareAllyCardsOnActivity(const CardView& active, const CardView& other) {
    if (!havePair(active, other, "compareAllyCardsOnActivity")) return false;
    return allHold(kSwitchRules, Pair{active, other, active.record, other.record, false});
}

bool BattleTargetRules::isCardAble(const VarnCardData& record, int area) {
    return !isHand(area) && !record.isCardMadeMove() && !record.isCardWorthless() &&
           record.getHealth() != 0 && !record.isCardNotTarget() && record.isTypeAttackNullDamage();
}

bool BattleTargetRules::isCardAllies(const VarnCardData& a, const VarnCardData& b) {
    return a.isTypeAlly() == b.isTypeAlly() && a.isTypeEnemy() == b.isTypeEnemy();
}

bool BattleTargetRules::isCardSameType(const VarnCardData& a, const VarnCardData& b) {
    return a.isTypeAlly() == b.isTypeAlly() || a.isTypeEnemy() == b.isTypeEnemy();
}

bool BattleTargetRules::isCardEnemies(const VarnCardData& a, const VarnCardData& b) {
    return a.isTypeAlly() != b.isTypeAlly() && a.isTypeEnemy() != b.isTypeEnemy();
}

bool BattleTargetRules::canActInstead(const VarnCardData& a, int actorTag, const VarnCardData& c,
                                      int otherTag, int otherArea) {
    return actorTag != otherTag && c.getInitiative() == a.getInitiative() && isCardAllies(a, c) &&
           isTableRow(otherArea) && a.getTypeMultiAttack() == a.getTypeMultiAttackStart() &&
           isCardAble(c, otherArea);
}

bool BattleTargetRules::isDetectorFor(const VarnCardData& active, const VarnCardData& card, int area) {
    return isTableRow(area) && card.getHealth() != 0 && isCardSameType(active, card) && card.isTypeDetector();
}

}  // namespace battle
