// Initiative order: which card acts next, the rule of honesty between the sides at equal
// initiative, and the actor's targets.
#include "Classes/BattleCore/BattleTargetRules.h"
#include "Classes/GameScene/VarnCard.h"
#include "Classes/GameScene/VarnGame.h"
#include "Classes/GameScene/VarnGameLogic.h"
#include "data/VarnCardData.h"
#include "engine/base/Array.h"

namespace {

bool isHand(int area) { return area == VarnCard::kAreaPlayerHand || area == VarnCard::kAreaOpponentHand; }

bool isCardAble(const VarnCard* card) {
    return battle::BattleTargetRules::isCardAble(*card->getCardData(), card->getArea());
}

}  // namespace

bool VarnGame::_isCardActiveThisTarget() {
    if (!arrayCards_) return false;
    VarnCard* candidate = nullptr;
    int living[2] = {0, 0};
    for (engine::Ref* object : *arrayCards_) {
        auto* card = dynamic_cast<VarnCard*>(object);
        if (!card) continue;
        card->setAllLightOff();
        const VarnCardData* record = card->getCardData();
        if (!isHand(card->getArea())) card->getCardData()->setCardSurvivor(true);
        if (record->getHealth() != 0) ++living[record->isTypeAlly() ? 0 : 1];
        // The first in array order wins a tie; a card without initiative never acts.
        if (isCardAble(card) && record->getInitiative() > 0 &&
            (!candidate || record->getInitiative() > candidate->getCardData()->getInitiative()))
            candidate = card;
    }
    if (!living[0] || !living[1] || !candidate) return false;

    auto* actor = dynamic_cast<VarnCard*>(_getCardActive());
    if (actor) {
        // An actor that can still act keeps its turn (a further attack of a multiple attack); one
        // that cannot, for whatever reason, also a death during its turn, hands it on.
        if (!isCardAble(actor) || actor->getCardData()->isCardPassWaitX()) {
            actor = static_cast<VarnCard*>(_getCardActiveThisRuleHonesty(actor, candidate));
            actor->getCardData()->setCardPassWaitX(false);
        }
    } else {
        engine::Node* previous = _getCardActivePrevious();
        actor =
            previous ? static_cast<VarnCard*>(_getCardActiveThisRuleHonesty(previous, candidate)) : candidate;
    }
    cardActive_ = actor;
    _checkAllyCardsInitiative(actor);
    if (_markCardTargets(actor) > 0) return true;
    actor->setCardNoTarget(true);
    return false;
}

engine::Node* VarnGame::_getCardActiveThisRuleHonesty(engine::Node* lastNode,
                                                      engine::Node* candidateNode) const {
    auto* last = dynamic_cast<VarnCard*>(lastNode);
    auto* candidate = dynamic_cast<VarnCard*>(candidateNode);
    if (!last || !candidate || !VarnGameLogic::_isCardAllies(last, candidate)) return candidateNode;
    // The same side acted last: an able card of the other side at the same initiative goes first.
    const int initiative = candidate->getCardData()->getInitiative();
    for (engine::Ref* object : *arrayCards_) {
        auto* card = dynamic_cast<VarnCard*>(object);
        if (card && !VarnGameLogic::_isCardAllies(card, candidate) &&
            card->getCardData()->getInitiative() == initiative && isCardAble(card))
            return card;
    }
    return candidateNode;
}

int VarnGame::_markCardTargets(engine::Node* actorNode) {
    auto* actor = dynamic_cast<VarnCard*>(actorNode);
    if (!actor || !arrayCards_) return 0;
    const VarnGameLogic logic(arrayCards_.get(), actor);
    int targets = 0;
    for (engine::Ref* object : *arrayCards_) {
        auto* card = dynamic_cast<VarnCard*>(object);
        if (!card || !logic.isCardTarget(actor, card)) continue;
        if (logic.getCardTargetType(actor, card) == VarnGameLogic::kTargetTypeEnemy)
            card->setCardEnemyTarget();
        else
            card->setCardAllyTarget();
        ++targets;
    }
    return targets;
}

void VarnGame::_sortCardinArray() {
    if (!arrayCards_ || arrayCards_->count() < 2) return;
    const size_t count = arrayCards_->count();
    for (size_t pass = 0; pass + 1 < count; ++pass) {
        for (size_t j = 0; j + 1 < count; ++j) {
            const VarnCardData* first =
                _getCardRecord(static_cast<engine::Node*>(arrayCards_->objectAtIndex(j)));
            const VarnCardData* second =
                _getCardRecord(static_cast<engine::Node*>(arrayCards_->objectAtIndex(j + 1)));
            if (!first || !second) continue;
            if (first->getInitiative() < second->getInitiative() ||
                (first->getInitiative() == second->getInitiative() &&
                 first->getActivatePriority() < second->getActivatePriority()))
                arrayCards_->exchangeObjectAtIndex(j, j + 1);
        }
    }
}
