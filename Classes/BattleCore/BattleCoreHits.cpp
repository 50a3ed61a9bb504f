// A shot resolved at once: the acting card hits its target (or every target, for an attack on all
// cards), splash reaches the target's living neighbours, the blasts of explosive cards that died go
// off, and damage, heals and deaths land on the records. A card dies once: a second blast or a
// second death of the same card changes nothing.
#include <algorithm>

#include "Classes/BattleCore/BattleCore.h"
#include "Classes/BattleCore/BattleDamageRules.h"
#include "Classes/BattleCore/BattleTargetRules.h"
#include "engine/platform/Log.h"

namespace battle {

bool BattleCore::_fire(const BattleCommand& command) {
    BattleCard* actor = state_.card(command.tag);
    const BattleCard* current = state_.card(state_.actor);
    // Another card of the actor's side at the same initiative may take the turn (the switch).
    const bool mayAct =
        actor && current &&
        (actor == current || BattleTargetRules::canActInstead(current->data(), current->tag, actor->data(),
                                                              actor->tag, actor->area));
    if (!mayAct || actor->side() != command.side || actor->data().isCardMadeMove() ||
        !isTarget(command.tag, command.target)) {
        engine::log("BattleCore: card %d of side %d cannot fire at card %d", command.tag, command.side,
                    command.target);
        return false;
    }
    if (actor != current) {
        state_.actor = actor->tag;
        _emit(EventKind::kActorChosen, actor->tag);
    }
    VarnCardData& a = actor->data();
    const BattleCard* target = state_.card(command.target);
    if (a.isTypeDestroy() && !a.isTypeFixedAttack()) a.setAttack(target->data().getHealth());
    _emit(EventKind::kShot, command.tag, command.target, 0);
    if (a.isTypeAttackOther()) {
        // The targets are taken first: a hit must not reach a card the hits themselves bring in.
        for (int tag : targetsOf(command.tag)) _hit(command.tag, tag);
    } else {
        _inspireMadeMove(command.tag);
        _hit(command.tag, command.target);
    }
    _actorDone();
    return true;
}

void BattleCore::_hit(int actorTag, int targetTag) {
    BattleCard* active = state_.card(actorTag);
    BattleCard* target = state_.card(targetTag);
    if (!active || !target) return;
    const VarnCardData& a = active->data();
    if (a.getCardType() == VarnCardData::kActionCardType && a.getTypeMultiAttack() == 0) _kill(*active);
    int left = 0;
    int right = 0;
    if (a.getTypeSplashDamage() != 0) {
        left = state_.leftOf(targetTag);
        right = state_.rightOf(targetTag);
    }
    targetTag = _coverOf(actorTag, targetTag);
    target = state_.card(targetTag);
    if (!target) return;
    _triggers(actorTag, kTriggerActingCard);
    active->data().setTypeAttackUniqueAddCardTag(targetTag);
    const int additional = BattleDamageRules::getAdditionalDamage(active->data(), target->data());
    const int amount = a.getTypeHeal() != 0 ? a.getTypeHeal() : -(a.getAttack() + additional);
    _hitAmount(actorTag, targetTag, amount);
    for (int neighbour : {left, right}) {
        const BattleCard* next = state_.card(neighbour);
        if (next && next->alive() && state_.card(actorTag)) _splash(actorTag, neighbour);
    }
}

void BattleCore::_splash(int actorTag, int neighbourTag) {
    BattleCard* active = state_.card(actorTag);
    if (!active || !state_.card(neighbourTag)) return;
    const int splash = active->data().getTypeSplashDamage();
    const int heal = active->data().getTypeHeal();
    _emit(EventKind::kShot, actorTag, neighbourTag, 1);
    if (active->data().getTypeMultiAttack() == 0) _disable(*active, true);
    _hitAmount(actorTag, neighbourTag, heal > 0 ? splash : heal == 0 ? -splash : 0);
}

void BattleCore::_hitAmount(int actorTag, int targetTag, int amount) {
    BattleCard* active = state_.card(actorTag);
    BattleCard* target = state_.card(targetTag);
    if (!active || !target) return;
    const VarnCardData& a = active->data();
    VarnCardData& t = target->data();
    if (a.getChangeInvincible() != 0) t.setTypeInvincibleChange(a.getChangeInvincible());
    if (a.getChangeInvincibleForever() != 0) t.setTypeInvincibleStartChange(a.getChangeInvincibleForever());
    if ((a.isTypeDestroy() && !t.isTypeInvincible()) || a.isTypeShieldBreaker()) t.setTypeForceShield(0);
    if (t.isTypeInvincible() && amount < 0) {
        amount = 0;
    } else if (a.getTypePoison() != 0 && t.isTypeOrganic()) {
        t.setAddPoisoned(a.getTypePoison());
    }
    _applyAbilitySteps(actorTag, targetTag, amount);
    _triggers(targetTag, kTriggerDamagedCard);
}

void BattleCore::_blasts() {
    // A blast may kill another explosive card, whose blast follows; each card blasts once, as it dies once.
    while (!blasts_.empty()) {
        const auto [tag, blast] = blasts_.front();
        blasts_.erase(blasts_.begin());
        if (!state_.card(tag)) continue;
        for (int neighbour : {state_.leftOf(tag), state_.rightOf(tag)}) {
            BattleCard* next = state_.card(neighbour);
            if (!next || !next->alive()) continue;
            _emit(EventKind::kShot, tag, neighbour, 1);
            _damage(*next, blast);
        }
    }
}

void BattleCore::_damage(BattleCard& card, int damage) {
    if (damage <= 0) return;
    VarnCardData& record = card.data();
    const int shield = record.getTypeForceShield();
    if (shield > 0) {
        // The shield takes the whole hit, whatever its size.
        record.setTypeForceShield(shield - 1);
        _emit(EventKind::kShieldTook, card.tag, 0, damage);
        return;
    }
    // The whole hit lands at once, so no condition ever sees points still pending.
    int taken = 0;
    for (int left = damage; left > 0 && record.getHealth() > 0; --left) {
        record.setHealth(record.getHealth() - 1);
        ++taken;
    }
    record.setCardDamageHeal(0);
    _emit(EventKind::kHit, card.tag, 0, taken);
    if (record.getHealth() != 0) return;
    if (record.getTypeSurvivability() > 0) {
        record.setTypeSurvivability(record.getTypeSurvivability() - 1);
        record.setHealth(1);
        _emit(EventKind::kHealed, card.tag, 0, 1);
        return;
    }
    _kill(card);
}

void BattleCore::_heal(BattleCard& card, int amount) {
    const VarnCardData& record = card.data();
    if (record.getTargetHeal() == 0 || record.getHealth() == record.getHealthStart()) return;
    _addHealth(card,
               std::min({amount, record.getHealthStart() - record.getHealth(), record.getTargetHeal()}));
}

void BattleCore::_addHealth(BattleCard& card, int delta) {
    VarnCardData& record = card.data();
    if (state_.phase == kPhaseAction) {
        int health = std::min(record.getHealth() + delta, record.getHealthStart());
        const bool dies = health < 1;
        if (dies) health = 0;
        if (record.getHealth() != 0) record.setHealth(health);
        if (delta > 0) _emit(EventKind::kHealed, card.tag, 0, delta);
        if (delta < 0) _emit(EventKind::kHit, card.tag, 0, -delta);
        if (dies) _kill(card);
    } else {
        record.setHealthChangeTactical(record.getHealthChangeTactical() + delta);
        _emit(EventKind::kValueChanged, card.tag);
    }
}

void BattleCore::_changeHealth(BattleCard& card, int delta) {
    VarnCardData& record = card.data();
    const int cut = record.getHealth() + delta < 0 ? -record.getHealth() : delta;
    if (state_.phase == kPhaseAction) {
        record.setHealthStart(record.getHealthStart() + cut);
        _addHealth(card, cut);
    } else {
        _addHealth(card, delta);
    }
    record.setCardDamageHeal(0);
}

void BattleCore::_kill(BattleCard& card) {
    VarnCardData& record = card.data();
    // A card is told to die once; the second time (a second blast, a second reckoning) is nothing.
    if (card.dead) return;
    card.dead = true;
    _forgetDeadLinks(card.tag);
    for (BattleCard& other : state_.cards)
        if (other.duelistTag == card.tag) other.duelistTag = 0;
    record.setHealth(0);
    record.setResetPoisoned();
    if (record.getTypeExplosive() != 0) blasts_.emplace_back(card.tag, record.getTypeExplosive());
    _emit(EventKind::kDied, card.tag);
}

void BattleCore::_disable(BattleCard& card, bool disabled) {
    VarnCardData& record = card.data();
    if (disabled && record.getTypeMultiAttack() > 0) {
        // One more attack this turn: spend it and stay enabled.
        record.setTypeMultiAttack(record.getTypeMultiAttack() - 1);
    } else {
        _globalDisable(card, disabled);
    }
    record.setCardMadeAttack(disabled);
}

void BattleCore::_globalDisable(BattleCard& card, bool disabled) {
    card.data().setCardMadeMove(disabled);
    card.data().setTypeAttackUniqueReset();
}

void BattleCore::_setNoTarget(BattleCard& card, bool noTarget) {
    card.data().setCardNotTarget(noTarget);
    if (noTarget && card.data().isCardMadeAttack()) _globalDisable(card, true);
}

}  // namespace battle
