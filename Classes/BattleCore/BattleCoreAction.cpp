// The action phase: its opening, the search for the next actor by initiative (with the rule of
// honesty between the sides at equal initiative), the actor's pass and the end of its turn.
#include <algorithm>

#include "Classes/BattleCore/BattleCore.h"
#include "Classes/BattleCore/BattleTargetRules.h"
#include "engine/platform/Log.h"

namespace battle {

CardView BattleCore::_view(const BattleCard& card) const {
    const BattleCard* duelist = state_.card(card.duelistTag);
    return {card.record.get(), card.tag, card.area, &card, duelist};
}

bool BattleCore::_detectorFor(const BattleCard& active) const {
    return std::any_of(state_.cards.begin(), state_.cards.end(), [&active](const BattleCard& card) {
        return BattleTargetRules::isDetectorFor(active.data(), card.data(), card.area);
    });
}

bool BattleCore::isTarget(int actorTag, int targetTag) const {
    const BattleCard* actor = state_.card(actorTag);
    const BattleCard* target = state_.card(targetTag);
    return actor && target &&
           BattleTargetRules::isCardTarget(_view(*actor), _view(*target), _detectorFor(*actor));
}

std::vector<int> BattleCore::targetsOf(int actorTag) const {
    std::vector<int> targets;
    const BattleCard* actor = state_.card(actorTag);
    if (!actor) return targets;
    const CardView view = _view(*actor);
    const bool detector = _detectorFor(*actor);
    for (const BattleCard& card : state_.cards)
        if (BattleTargetRules::isCardTarget(view, _view(card), detector)) targets.push_back(card.tag);
    return targets;
}

int BattleCore::sideToAct() const {
    if (state_.over || state_.phase != kPhaseAction) return 0;
    const BattleCard* actor = state_.card(state_.actor);
    return actor ? actor->side() : 0;
}

void BattleCore::_openAction() {
    state_.phase = kPhaseAction;
    _takeBackGainedLife();
    for (BattleCard& card : state_.cards) {
        VarnCardData& record = card.data();
        const int change = record.getHealthChangeTactical();
        if (change == 0) continue;
        record.setHealthStart(std::max(0, record.getHealthStart() + change));
        record.setHealth(record.getHealth() + change);
        record.setHealthChangeTactical(0);
        if (record.getHealth() <= 0) _kill(card);
    }
    _emit(EventKind::kPhaseOpened, 0, state_.round, kPhaseAction);
    _setNextCardMove();
}

void BattleCore::_setNextCardMove() {
    int onTable = 0;
    for (BattleCard& card : state_.cards) {
        _setNoTarget(card, false);
        if (isTableRow(card.area)) ++onTable;
    }
    // Each failed attempt leaves its actor out of the next one, so every card on the table gets
    // its chance at most once.
    bool found = false;
    int noticed = 0;
    for (int attempt = 1; attempt <= onTable && !found; ++attempt) {
        found = _isCardActiveThisTarget();
        if (found) break;
        const BattleCard* actor = state_.card(state_.actor);
        if (!actor || actor->tag == noticed || !actor->data().isCardNotTarget()) break;
        noticed = actor->tag;
        _emit(EventKind::kNoTarget, actor->tag, 0, attempt);
    }
    if (found) {
        _emit(EventKind::kActorChosen, state_.actor);
        return;
    }
    _roundEnd();
}

bool BattleCore::_isCardActiveThisTarget() {
    const BattleCard* candidate = nullptr;
    int living[2] = {0, 0};
    for (BattleCard& card : state_.cards) {
        VarnCardData& record = card.data();
        if (!isHand(card.area)) record.setCardSurvivor(true);
        if (record.getHealth() != 0) ++living[record.isTypeAlly() ? 0 : 1];
        // The first in array order wins a tie; a card without initiative never acts.
        if (BattleTargetRules::isCardAble(record, card.area) && record.getInitiative() > 0 &&
            (!candidate || record.getInitiative() > candidate->data().getInitiative()))
            candidate = &card;
    }
    if (!living[0] || !living[1] || !candidate) return false;

    BattleCard* actor = state_.card(state_.actor);
    if (actor) {
        // An actor that can still act keeps its turn (a further attack of a multiple attack); one
        // that cannot, for whatever reason, also a death during its turn, hands it on.
        if (!BattleTargetRules::isCardAble(actor->data(), actor->area) || actor->data().isCardPassWaitX()) {
            actor = state_.card(_getCardActiveThisRuleHonesty(actor->tag, candidate->tag));
            actor->data().setCardPassWaitX(false);
        }
    } else {
        const int previous = state_.previousActor;
        actor = state_.card(previous && state_.card(previous)
                                ? _getCardActiveThisRuleHonesty(previous, candidate->tag)
                                : candidate->tag);
    }
    state_.actor = actor->tag;
    if (!targetsOf(actor->tag).empty()) return true;
    _setNoTarget(*actor, true);
    return false;
}

int BattleCore::_getCardActiveThisRuleHonesty(int lastTag, int candidateTag) const {
    const BattleCard* last = state_.card(lastTag);
    const BattleCard* candidate = state_.card(candidateTag);
    if (!last || !candidate || !BattleTargetRules::isCardAllies(last->data(), candidate->data()))
        return candidateTag;
    // The same side acted last: an able card of the other side at the same initiative goes first.
    const int initiative = candidate->data().getInitiative();
    for (const BattleCard& card : state_.cards)
        if (!BattleTargetRules::isCardAllies(card.data(), candidate->data()) &&
            card.data().getInitiative() == initiative &&
            BattleTargetRules::isCardAble(card.data(), card.area))
            return card.tag;
    return candidateTag;
}

bool BattleCore::_passAction(int side) {
    BattleCard* actor = state_.card(state_.actor);
    if (!actor || actor->side() != side) {
        engine::log("BattleCore: side %d has no acting card to pass", side);
        return false;
    }
    if (actor->data().isCardMadeMove()) return false;
    // An action card is spent once it has made its attack.
    if (actor->data().getCardType() == VarnCardData::kActionCardType && actor->data().isCardMadeAttack())
        _kill(*actor);
    _emit(EventKind::kPassed, actor->tag, 0, side);
    const int wait = actor->data().getTypeWaitX();
    const int initiative = actor->data().getInitiative();
    if (wait > 0 && initiative > wait) {
        actor->data().setInitiative(initiative - wait);
        actor->data().setCardPassWaitX(true);
        _emit(EventKind::kValueChanged, actor->tag);
    } else {
        _globalDisable(*actor, true);
    }
    _setNextCardMove();
    return true;
}

void BattleCore::_actorDone() {
    _blasts();
    if (state_.over) return;
    const int former = state_.actor;
    if (BattleCard* actor = state_.card(former)) _disable(*actor, true);
    _setNextCardMove();
    // A card that is to act again at once gets back its turn.
    BattleCard* actor = state_.card(former);
    if (actor && actor->data().isCardActivateNow()) {
        _disable(*actor, false);
        actor->data().setCardActivateNow(false);
    }
}

}  // namespace battle
