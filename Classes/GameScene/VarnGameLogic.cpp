// The target rules as tables: a question about two cards is a conjunction of rules of one shape,
// and the rules that repeat one test over several flags walk a table of those flags.
#include "Classes/GameScene/VarnGameLogic.h"

#include <algorithm>
#include <iterator>
#include <string_view>

#include "Classes/GameScene/VarnCard.h"
#include "data/VarnCardData.h"
#include "engine/base/Array.h"
#include "engine/platform/Log.h"

namespace {

using Flag = bool (VarnCardData::*)() const;

constexpr int kCardTypeAction = 0;
constexpr int kCardTypeUnit = 1;
constexpr int kDamageStatusDamaged = 1;
constexpr int kDamageStatusUnharmed = 2;

// Two cards of one question, their records and the detector flag of the object asked.
struct Pair {
    const VarnCard* actorNode = nullptr;
    const VarnCard* candidateNode = nullptr;
    const VarnCardData* actor = nullptr;
    const VarnCardData* candidate = nullptr;
    bool detector = false;
};
using Rule = bool (*)(const Pair&);

template <size_t N>
bool allHold(const Rule (&rules)[N], const Pair& pair) {
    return std::all_of(std::begin(rules), std::end(rules), [&pair](Rule rule) { return rule(pair); });
}

// Both cards and both records, or a logged refusal: a question about a missing card has no answer.
bool makePair(const VarnCard* actor, const VarnCard* candidate, bool detector, const char* question,
              Pair& pair) {
    const VarnCardData* actorData = actor ? actor->getCardData() : nullptr;
    const VarnCardData* candidateData = candidate ? candidate->getCardData() : nullptr;
    if (!actorData || !candidateData) {
        engine::log("VarnGameLogic: %s without a card", question);
        return false;
    }
    pair = Pair{actor, candidate, actorData, candidateData, detector};
    return true;
}

bool allies(const VarnCardData& a, const VarnCardData& b) {
    return a.isTypeAlly() == b.isTypeAlly() && a.isTypeEnemy() == b.isTypeEnemy();
}

bool sameType(const VarnCardData& a, const VarnCardData& b) {
    return a.isTypeAlly() == b.isTypeAlly() || a.isTypeEnemy() == b.isTypeEnemy();
}

bool otherSide(const VarnCardData& a, const VarnCardData& b) {
    return a.isTypeAlly() != b.isTypeAlly() && a.isTypeEnemy() != b.isTypeEnemy();
}

// ----- the rules of isCardTarget -----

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
    const bool flying =
        !p.candidate->isTypeFlying() || p.actor->isTargetFlying() || allies(*p.actor, *p.candidate);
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
    const engine::Node* duelist = p.actor->getTargetDuelist();
    return !duelist || duelist == p.candidateNode;
}

bool raiderPasses(const Pair& p) {
    return p.actor->getInitiative() >= p.candidate->getTypeRaider() || allies(*p.actor, *p.candidate);
}

// A reviver takes only the dead, every other card only the living.
bool revivePasses(const Pair& p) {
    return (p.actor->getTypeRevive() != 0) == (p.candidate->getHealth() == 0);
}

bool attackOncePasses(const Pair& p) {
    return !p.actor->isTypeAttackUniqueCardTagPresent(p.candidateNode->getTag());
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
    const int area = p.candidateNode->getArea();
    if (VarnCard::isTableRow(area)) return true;
    if (area != VarnCard::kAreaPlayerHand && area != VarnCard::kAreaOpponentHand)
        engine::log("VarnGameLogic: card %d is off the table (area %d)", p.candidateNode->getTag(), area);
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

// ----- the rules of compareAllyCardsOnActivity (actor: the active card, candidate: the other) -----

constexpr int kPlayerRows[] = {VarnCard::kAreaPlayerUnits, VarnCard::kAreaPlayerActions1,
                               VarnCard::kAreaPlayerActions2};

const Rule kSwitchRules[] = {
    [](const Pair& p) { return p.actorNode->getTag() != p.candidateNode->getTag(); },
    // One attack of a multiple attack spent ties the turn to the active card.
    [](const Pair& p) { return p.actor->getTypeMultiAttack() == p.actor->getTypeMultiAttackStart(); },
    [](const Pair& p) { return p.actor->isTypeAlly() && p.candidate->isTypeAlly(); },
    [](const Pair& p) {
        return std::find(std::begin(kPlayerRows), std::end(kPlayerRows), p.candidateNode->getArea()) !=
               std::end(kPlayerRows);
    },
    [](const Pair& p) {
        const VarnCardData& other = *p.candidate;
        return !other.isCardMadeMove() && !other.isCardWorthless() && other.getHealth() != 0 &&
               !other.isCardNotTarget() && other.isTypeAttackNullDamage();
    },
    [](const Pair& p) { return p.actor->getInitiative() == p.candidate->getInitiative(); },
};

}  // namespace

VarnGameLogic::VarnGameLogic(engine::Array* cards, VarnCard* active) {
    engine::log("VarnGameLogic()");
    if (!active) return;
    if (!cards) {
        engine::log("VarnGameLogic: no card array");
        return;
    }
    for (engine::Ref* object : *cards) {
        const auto* card = dynamic_cast<const VarnCard*>(object);
        if (!card) {
            engine::log("VarnGameLogic: an object of the card array is no card");
            continue;
        }
        const VarnCardData* data = card->getCardData();
        if (VarnCard::isTableRow(card->getArea()) && data->getHealth() != 0 && isCardSameType(active, card) &&
            data->isTypeDetector()) {
            m_detector = true;
            return;
        }
    }
}

VarnGameLogic::~VarnGameLogic() { engine::log("~VarnGameLogic()"); }

bool VarnGameLogic::isCardTarget(const VarnCard* actor, const VarnCard* candidate) const {
    Pair pair;
    return makePair(actor, candidate, m_detector, "isCardTarget", pair) && allHold(kTargetRules, pair);
}

int VarnGameLogic::getCardTargetType(const VarnCard* actor, const VarnCard* candidate) const {
    Pair pair;
    if (!makePair(actor, candidate, m_detector, "getCardTargetType", pair)) return kTargetTypeAlly;
    return pair.actor->isTargetEnemy() && otherSide(*pair.actor, *pair.candidate) ? kTargetTypeEnemy
                                                                                  : kTargetTypeAlly;
}

bool VarnGameLogic::compareAllyCardsOnActivity(const VarnCard* active, const VarnCard* other) const {
    Pair pair;
    return makePair(active, other, m_detector, "compareAllyCardsOnActivity", pair) &&
           allHold(kSwitchRules, pair);
}

bool VarnGameLogic::_isCardAllies(const VarnCard* a, const VarnCard* b) {
    Pair pair;
    return makePair(a, b, false, "_isCardAllies", pair) && allies(*pair.actor, *pair.candidate);
}

bool VarnGameLogic::isCardSameType(const VarnCard* a, const VarnCard* b) {
    Pair pair;
    return makePair(a, b, false, "isCardSameType", pair) && sameType(*pair.actor, *pair.candidate);
}
