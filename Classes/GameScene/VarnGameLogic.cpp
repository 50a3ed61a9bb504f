// The scene's questions about targets, answered by the battle's one set of target rules over views
// of the card nodes.
#include "Classes/GameScene/VarnGameLogic.h"

#include "Classes/BattleCore/BattleTargetRules.h"
#include "Classes/GameScene/VarnCard.h"
#include "data/VarnCardData.h"
#include "engine/base/Array.h"
#include "engine/platform/Log.h"

namespace {

using battle::BattleTargetRules;

// Card nodes are turned into views or records here, and the decisions are left to
// BattleTargetRules. The constructor scans the cards for a detector, and isCardTarget hands that
// flag on with its two views; the other questions do not use it. A null card becomes an empty
// view, while the two static comparisons check their records first because they dereference them.
battle::CardView viewOf(const VarnCard* card) {
    if (!card) return {};
    const VarnCardData* record = card->getCardData();
    return {record, card->getTag(), card->getArea(), card, record ? record->getTargetDuelist() : nullptr};
}

bool bothRecords(const VarnCard* a, const VarnCard* b, const char* question) {
    // The callers dereference both records after their &&, so a false from here is what stops them
    // in time.
    if (a && b && a->getCardData() && b->getCardData()) return true;
    engine::log("VarnGameLogic: %s without a card", question);
    return false;
}

}  // namespace

// The early returns leave m_detector false. A null acting card is an accepted case, a null array
// is logged as a fault.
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
        if (BattleTargetRules::isDetectorFor(*active->getCardData(), *card->getCardData(), card->getArea())) {
            // One detector settles the flag, so the rest of the array is not looked at.
            m_detector = true;
            return;
        }
    }
}

VarnGameLogic::~VarnGameLogic() { engine::log("~VarnGameLogic()"); }

// The flag dates from construction: a detector that enters or leaves the table later does not
// change this answer.
bool VarnGameLogic::isCardTarget(const VarnCard* actor, const VarnCard* candidate) const {
    return BattleTargetRules::isCardTarget(viewOf(actor), viewOf(candidate), m_detector);
}

int VarnGameLogic::getCardTargetType(const VarnCard* actor, const VarnCard* candidate) const {
    return BattleTargetRules::getCardTargetType(viewOf(actor), viewOf(candidate));
}

bool VarnGameLogic::compareAllyCardsOnActivity(const VarnCard* active, const VarnCard* other) const {
    return BattleTargetRules::compareAllyCardsOnActivity(viewOf(active), viewOf(other));
}

bool VarnGameLogic::_isCardAllies(const VarnCard* a, const VarnCard* b) {
    return bothRecords(a, b, "_isCardAllies") &&
           BattleTargetRules::isCardAllies(*a->getCardData(), *b->getCardData());
}

bool VarnGameLogic::isCardSameType(const VarnCard* a, const VarnCard* b) {
    return bothRecords(a, b, "isCardSameType") &&
           BattleTargetRules::isCardSameType(*a->getCardData(), *b->getCardData());
}
