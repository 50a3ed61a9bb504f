// What a hit does to the cards: the active card's abilities act on the target in a fixed order (the
// steps below, one table walked by one loop), the damage or healing lands, transformations replace
// cards by others, and the damaged card's triggers react.
#include <iterator>

#include "Classes/GameEffects/VarnSoundPlayer.h"
#include "Classes/GameScene/VarnCard.h"
#include "Classes/GameScene/VarnGame.h"
#include "data/VarnAllCardData.h"
#include "data/VarnCardData.h"
#include "data/VarnSoundId.h"
#include "engine/actions/ActionCallFunc.h"
#include "engine/actions/Actions.h"
#include "engine/platform/Log.h"

namespace {

// Initiative given in step 28 to a counter-attacking card that has just been damaged. It replaces
// the card's initiative and is not added to it: a card at 3 goes to 100, not 103.
constexpr int kCounterAttackInitiative = 100;
constexpr float kHandMoveSeconds = 0.2f;

}  // namespace

namespace {

// The cards of one hit: A the active card, T the target (after cover), C the card the changes of A
// go to (A itself when A changes itself, else T).
struct Hit {
    // The three pointers do not own their cards and may name the same card twice, for instance
    // when a card acts on itself. They are filled once before the first step, so every step of a
    // hit sees the same cards.
    VarnCard* active;
    VarnCard* target;
    VarnCard* changed;
    // Signed strength of the hit: above 0 it heals, below 0 it damages. An ability that only
    // changes values may come with 0.
    int amount;
};

// One step of the ability engine: it acts when A's value for it is not 0, on T, on C or on A.
enum class On { kTarget, kChanged, kActive };
// The order of the table is the order of execution; the loop does not read the step number.
// Entries that share a number, such as the five of step 21, are independent, and several of them
// can act in the same hit.
struct AbilityStep {
    int step;
    // Both the gate and the argument: 0 skips the step, and any other result is handed to apply as
    // its value. It is asked just before its own step, so it sees what earlier steps wrote to the
    // active card's record.
    int (*value)(const VarnCardData& active, int amount);
    On on;
    // A plain function pointer, so the lambdas in the table cannot capture anything. Whatever a
    // step needs has to come through the game, the hit, the chosen card or the value.
    void (*apply)(VarnGame& game, const Hit& hit, VarnCard& card, int value);
};

// Lets a yes/no ability use the same gate as the numeric ones: true becomes 1 and the step runs,
// false becomes 0 and it is skipped.
int flag(bool value) { return value ? 1 : 0; }
// For steps that no single ability switches on. They are entered on every hit and make their own
// decision inside apply, as steps 8 and 28 do.
int always(const VarnCardData&, int) { return 1; }

void icons(VarnCard& card) { card.reAddAnimationsIcon(); }

}  // namespace

// Runs every step of the table for one hit. _playNumbersDamage calls it after it has settled
// invincibility, shield breaking and poison, so the amount that arrives here is already final. The
// steps look at the shield and the side as they stand at that moment, so moving one can change the
// outcome of others.
void VarnGame::_setChangeCardAbility(int amount, engine::Node* targetNode) {
    VarnCard* active = _getActiveCardNode();
    auto* target = dynamic_cast<VarnCard*>(targetNode);
    if (!active || !target) {
        engine::log("VarnGame: no ability changes without an active card and a target");
        return;
    }
    // The steps in their fixed order; the table is inside the battle's own code, as its steps
    // call the battle.
    static const AbilityStep kSteps[] = {
    {1, [](const VarnCardData& a, int) { return flag(a.isTypeDuelist()); }, On::kTarget,
     [](VarnGame&, const Hit& hit, VarnCard& t, int) { t.getCardData()->setTargetDuelist(hit.active); }},
    {2, [](const VarnCardData& a, int) { return a.getTypeRevive(); }, On::kTarget,
     [](VarnGame& game, const Hit&, VarnCard& t, int revive) {
         // Revival is for a card at 0 health. A target that still lives keeps its health and is
         // not examined again.
         if (t.getCardData()->getHealth() != 0) return;
         t.setCardLive(revive);
         // Examined as if newly put where it lies: every aura and gain it meets links again, not
         // only those whose lists or neighbours reach it.
         game._setHandlesCardMadeMoveNewArea(&t);
     }},
    {3, [](const VarnCardData& a, int) { return flag(a.isTypeRenewal()); }, On::kTarget,
     [](VarnGame&, const Hit&, VarnCard& t, int) {
         // A reference to the target's own record, not a copy: the reload below changes the card
         // itself. The name is read from it first to find the catalogue entry.
         VarnCardData& record = *t.getCardData();
         const VarnCardData* catalogue = VarnAllCardData::sharedAllCardData()->getCardData(record.getName());
         if (!catalogue) {
             engine::log("VarnGame: no catalogue card %s to renew", record.getName());
             return;
         }
         // The record is overwritten first, and the calls after it hand the fresh values to the
         // card. If battle changes had brought attack to 6 and the catalogue says 4, the record
         // holds 4 after this line and setCardAttack receives 4. Reading the values before the
         // reload would put the old ones back.
         record.reloadCardData(catalogue);
         icons(t);
         t.setCardInitiative(record.getInitiative());
         t.setCardAttack(record.getAttack());
         // The argument is a change of health, as in steps 17 and 18, not a total. So 0 here means
         // no change and does not mean no health.
         t.setCardChangeHealth(0);
         t.setCardCommandPoints(record.getCommandPoints());
     }},
    {4, [](const VarnCardData& a, int) { return flag(a.isTypeRetreat()); }, On::kTarget,
     [](VarnGame& game, const Hit&, VarnCard& t, int) {
         // The hand is chosen by the target's side, not by that of the active card: a retreating
         // card goes back to its own side.
         game._sendCardToHand(t, t.getCardData()->isTypeAlly() ? VarnCard::kAreaPlayerHand
                                                                : VarnCard::kAreaOpponentHand);
     }},
    {5, [](const VarnCardData& a, int) { return flag(a.isTypeAbduct() && !a.isTypeRetreat()); }, On::kTarget,
     [](VarnGame& game, const Hit& hit, VarnCard& t, int) {
         // The hand is the other side's, decided before the card changes sides.
         const int hand =
             t.getCardData()->isTypeAlly() ? VarnCard::kAreaOpponentHand : VarnCard::kAreaPlayerHand;
         // The new side is that of the active card, passed with a fixed 1 where step 31 passes the
         // ability's value. The gate of this step leaves out cards that also have retreat, because
         // step 4 has then already sent the target to a hand and a second move would compete with
         // the first.
         t.getCardData()->setTypeCommanderStartChange(hit.active->getCardData()->isTypeAlly(), 1);
         // The tag is renewed after the change of side and before the card sets off, so the move
         // to the hand starts with the tag matching the new side.
         game._setChangeCardTargetTag(&t);
         icons(t);
         game._sendCardToHand(t, hand);
     }},
    {6, [](const VarnCardData& a, int) { return flag(a.isTypeStun()); }, On::kTarget,
     [](VarnGame&, const Hit&, VarnCard& t, int) {
         // Step 7 clears the same switch and comes later, so a card with both stun and activate
         // leaves its target enabled.
         t.setCardGlobalDisable(true);
         VarnSoundPlayer::playSound(VarnSound::kActionStun);
     }},
    {7, [](const VarnCardData& a, int) { return flag(a.isTypeActivate()); }, On::kTarget,
     [](VarnGame&, const Hit&, VarnCard& t, int) { t.setCardGlobalDisable(false); }},
    {8, always, On::kActive,
     [](VarnGame&, const Hit& hit, VarnCard& a, int) {
         // The shield is looked at after _playNumbersDamage may have broken it and before step 30
         // may add to it. An attacker that breaks shields therefore gets its bloodthirst from the
         // same hit, and a shield granted by this hit does not prevent it.
         if (hit.target->getCardData()->getTypeForceShield() == 0) a.setBloodthirstHealth();
     }},
    {9, [](const VarnCardData& a, int) { return a.getChangeInitiative(); }, On::kChanged,
     [](VarnGame&, const Hit&, VarnCard& c, int v) { c.setCardInitiative(c.getCardData()->getInitiative() + v); }},
    {10, [](const VarnCardData& a, int) { return a.getChangeInitiativeForever(); }, On::kChanged,
     [](VarnGame&, const Hit&, VarnCard& c, int v) {
         // The lasting change goes into the record, and the resulting initiative is then read back
         // and shown on the card. Step 9 instead adds the value to the current number: initiative
         // 5 with a value of 2 is set to 7.
         c.getCardData()->setInitiativeStartChange(v);
         c.setCardInitiative(c.getCardData()->getInitiative());
     }},
    {11, [](const VarnCardData& a, int) { return a.getChangeAttack(); }, On::kChanged,
     [](VarnGame&, const Hit&, VarnCard& c, int v) { c.setCardAttack(c.getCardData()->getAttack() + v); }},
    {12, [](const VarnCardData& a, int) { return a.getChangeAttackForever(); }, On::kChanged,
     [](VarnGame&, const Hit&, VarnCard& c, int v) {
         // Works as step 10 does for initiative: write the lasting change to the record first,
         // then give the card the attack that the record now reports. The other order would hand
         // over the attack from before the change.
         c.getCardData()->setAttackStartChange(v);
         c.setCardAttack(c.getCardData()->getAttack());
     }},
    {13, [](const VarnCardData& a, int) { return a.getChangeStealth(); }, On::kChanged,
     [](VarnGame&, const Hit&, VarnCard& c, int v) { c.getCardData()->setTypeStealth(v > 0); icons(c); }},
    {14, [](const VarnCardData& a, int) { return a.getChangeStealthForever(); }, On::kChanged,
     [](VarnGame&, const Hit&, VarnCard& c, int v) { c.getCardData()->setTypeStealthStartChange(v); icons(c); }},
    {15, [](const VarnCardData& a, int) { return a.getChangeMultiAttack(); }, On::kChanged,
     [](VarnGame&, const Hit&, VarnCard& c, int v) { c.getCardData()->setTypeMultiAttackChange(v); icons(c); }},
    {16, [](const VarnCardData& a, int) { return a.getChangeMultiAttackForever(); }, On::kChanged,
     [](VarnGame&, const Hit&, VarnCard& c, int v) {
         c.getCardData()->setTypeMultiAttackStartChange(v);
         icons(c);
     }},
    {17, [](const VarnCardData& a, int) { return a.getChangeHealth(); }, On::kChanged,
     [](VarnGame&, const Hit&, VarnCard& c, int v) {
         // Two writes are needed for the temporary change: one alters the card's health, the other
         // adds the same value to the running variance. With a variance of 2 and a value of 3 the
         // variance becomes 5. Step 18, the lasting form, makes the first write alone and leaves
         // the variance as it is.
         c.setCardChangeHealth(v);
         c.getCardData()->setHealthVariance(c.getCardData()->getHealthVariance() + v);
     }},
    {18, [](const VarnCardData& a, int) { return a.getChangeHealthForever(); }, On::kChanged,
     [](VarnGame&, const Hit&, VarnCard& c, int v) { c.setCardChangeHealth(v); }},
    {19, [](const VarnCardData& a, int) { return a.getChangeCommandPointsForever(); }, On::kChanged,
     [](VarnGame&, const Hit&, VarnCard& c, int v) {
         // Relative to the current cost and not limited here: 3 points with a value of -1 become
         // 2.
         c.setCardCommandPoints(c.getCardData()->getCommandPoints() + v);
     }},
    {20, [](const VarnCardData& a, int) { return a.getChangeVictoryPointsForever(); }, On::kChanged,
     [](VarnGame&, const Hit&, VarnCard& c, int v) {
         // Written to the record alone, without a setter on the card. The value is added to the
         // present points, so repeated hits add up.
         c.getCardData()->setVictoryPoints(c.getCardData()->getVictoryPoints() + v);
     }},
    {21, [](const VarnCardData& a, int) { return flag(a.isChangeLight()); }, On::kChanged,
     [](VarnGame&, const Hit&, VarnCard& c, int) { c.getCardData()->setTypeLight(true); }},
    {21, [](const VarnCardData& a, int) { return flag(a.isChangeHeavy()); }, On::kChanged,
     [](VarnGame&, const Hit&, VarnCard& c, int) { c.getCardData()->setTypeHeavy(true); }},
    {21, [](const VarnCardData& a, int) { return flag(a.isChangeOrganic()); }, On::kChanged,
     [](VarnGame&, const Hit&, VarnCard& c, int) { c.getCardData()->setTypeOrganic(true); }},
    {21, [](const VarnCardData& a, int) { return flag(a.isChangeMechanical()); }, On::kChanged,
     [](VarnGame&, const Hit&, VarnCard& c, int) { c.getCardData()->setTypeMechanical(true); }},
    {21, [](const VarnCardData& a, int) { return flag(a.isChangeCybernetic()); }, On::kChanged,
     [](VarnGame&, const Hit&, VarnCard& c, int) { c.getCardData()->setTypeCybernetic(true); }},
    {22, [](const VarnCardData& a, int) { return a.getChangeBloodthirst(); }, On::kTarget,
     [](VarnGame&, const Hit&, VarnCard& t, int v) { t.getCardData()->setTypeBloodthirstChange(v); icons(t); }},
    {22, [](const VarnCardData& a, int) { return a.getChangeBloodthirstForever(); }, On::kTarget,
     [](VarnGame&, const Hit&, VarnCard& t, int v) {
         // Bloodthirst goes to the target even when the active card changes itself, unlike most of
         // the steps around it. Steps 29 to 31 do the same.
         t.getCardData()->setTypeBloodthirstStartChange(v);
         icons(t);
     }},
    {23, [](const VarnCardData& a, int) { return a.getChangeDeathStrike(); }, On::kChanged,
     [](VarnGame&, const Hit&, VarnCard& c, int v) { c.getCardData()->setTypeDeathStrikeChange(v); icons(c); }},
    {23, [](const VarnCardData& a, int) { return a.getChangeDeathStrikeForever(); }, On::kChanged,
     [](VarnGame&, const Hit&, VarnCard& c, int v) {
         c.getCardData()->setTypeDeathStrikeStartChange(v);
         icons(c);
     }},
    {24, [](const VarnCardData& a, int) { return a.getChangeRegeneration(); }, On::kChanged,
     [](VarnGame&, const Hit&, VarnCard& c, int v) { c.getCardData()->setTypeRegenerationChange(v); icons(c); }},
    {24, [](const VarnCardData& a, int) { return a.getChangeRegenerationForever(); }, On::kChanged,
     [](VarnGame&, const Hit&, VarnCard& c, int v) {
         // The temporary form runs before the lasting one in each of the paired steps, and a card
         // that carries both values applies both.
         c.getCardData()->setTypeRegenerationStartChange(v);
         icons(c);
     }},
    {25, [](const VarnCardData& a, int) { return a.getChangeExplosive(); }, On::kChanged,
     [](VarnGame&, const Hit&, VarnCard& c, int v) { c.getCardData()->setTypeExplosiveChange(v); icons(c); }},
    {25, [](const VarnCardData& a, int) { return a.getChangeExplosiveForever(); }, On::kChanged,
     [](VarnGame&, const Hit&, VarnCard& c, int v) {
         c.getCardData()->setTypeExplosiveStartChange(v);
         icons(c);
     }},
    {26, [](const VarnCardData& a, int) { return a.getChangeSplashDamage(); }, On::kChanged,
     [](VarnGame&, const Hit&, VarnCard& c, int v) { c.getCardData()->setTypeSplashDamageChange(v); icons(c); }},
    {26, [](const VarnCardData& a, int) { return a.getChangeSplashDamageForever(); }, On::kChanged,
     [](VarnGame&, const Hit&, VarnCard& c, int v) {
         c.getCardData()->setTypeSplashDamageStartChange(v);
         icons(c);
     }},
    {27, [](const VarnCardData& a, int) { return a.getChangeAntiAir(); }, On::kChanged,
     [](VarnGame&, const Hit&, VarnCard& c, int v) { c.getCardData()->setTargetFlying(v > 0); icons(c); }},
    {27, [](const VarnCardData& a, int) { return a.getChangeAntiAirForever(); }, On::kChanged,
     [](VarnGame&, const Hit&, VarnCard& c, int v) { c.getCardData()->setTargetFlyingStart(v > 0); icons(c); }},
    {28, always, On::kTarget,
     [](VarnGame&, const Hit& hit, VarnCard& t, int) {
         // The damage or healing lands after steps 1 to 27, so a revival, a renewal or a health
         // change made by this hit is already in force when it comes.
         if (hit.amount > 0) {
             t.setCardHealHealth(hit.amount);
             return;
         }
         // The sign is turned because setCardDamage takes damage as a positive number: an amount
         // of -4 becomes 4. An amount of 0 also comes this way and passes 0.
         t.setCardDamage(-hit.amount);
         t.setBounce(-hit.amount);
         // Needs real damage, so a hit reduced to 0 by invincibility does not raise the
         // initiative. Step 29 grants counter-attack after this point, so a card that gains the
         // ability from this hit does not yet answer it with the raised initiative.
         if (t.getCardData()->isTypeCounterAttack() && hit.amount < 0) t.setCardInitiative(kCounterAttackInitiative);
     }},
    {29, [](const VarnCardData& a, int) { return a.getChangeCounterAttack(); }, On::kTarget,
     [](VarnGame&, const Hit&, VarnCard& t, int v) { t.getCardData()->setTypeCounterAttackChange(v); icons(t); }},
    {29, [](const VarnCardData& a, int) { return a.getChangeCounterAttackForever(); }, On::kTarget,
     [](VarnGame&, const Hit&, VarnCard& t, int v) {
         t.getCardData()->setTypeCounterAttackStartChange(v);
         icons(t);
     }},
    {30, [](const VarnCardData& a, int) { return a.getChangeForceShieldForever(); }, On::kTarget,
     [](VarnGame&, const Hit&, VarnCard& t, int v) {
         // Added to the shield the target still has: 1 with a value of 2 gives 3. As this comes
         // after step 28, the new shield is not yet there when the damage of the same hit lands.
         t.getCardData()->setTypeForceShield(t.getCardData()->getTypeForceShield() + v);
         icons(t);
     }},
    {31, [](const VarnCardData& a, int) { return a.getChangeCommander(); }, On::kTarget,
     [](VarnGame& game, const Hit& hit, VarnCard& t, int v) {
         // The side passed is the active card's, because control goes to whoever played the
         // ability. The tag depends on the card's side and is renewed once the record has changed.
         t.getCardData()->setTypeCommanderChange(hit.active->getCardData()->isTypeAlly(), v);
         game._setChangeCardTargetTag(&t);
         icons(t);
     }},
    {31, [](const VarnCardData& a, int) { return a.getChangeCommanderForever(); }, On::kTarget,
     [](VarnGame& game, const Hit& hit, VarnCard& t, int v) {
         t.getCardData()->setTypeCommanderStartChange(hit.active->getCardData()->isTypeAlly(), v);
         game._setChangeCardTargetTag(&t);
         icons(t);
     }},
    {32, [](const VarnCardData& a, int) { return a.getChangeFlying(); }, On::kChanged,
     [](VarnGame&, const Hit&, VarnCard& c, int v) { c.getCardData()->setTypeFlying(v > 0); icons(c); }},
    {32, [](const VarnCardData& a, int) { return a.getChangeFlyingForever(); }, On::kChanged,
     [](VarnGame&, const Hit&, VarnCard& c, int v) { c.getCardData()->setTypeFlyingStartChange(v); icons(c); }},
    {33, [](const VarnCardData& a, int) { return flag(a.isTypeGunslinger()); }, On::kActive,
     [](VarnGame&, const Hit& hit, VarnCard& a, int) {
         // Step 33 has to follow step 28, since it asks whether the target has been brought down.
         // With health 5 and a damage balance of 5 the rest is 0 and the active card gains a
         // multi-attack; with a balance of 3 the rest is 2 and nothing happens.
         const VarnCardData& t = *hit.target->getCardData();
         if (t.getHealth() - t.getCardDamageHeal() > 0) return;
         a.getCardData()->setTypeMultiAttackChange(1);
         icons(a);
     }},
};

    VarnCard* changed = active->getCardData()->isChangeSelf() ? active : target;
    const Hit hit{active, target, changed, amount};
    // Indexed by the value of On, so the order must match the enum: target 0, changed 1, active 2.
    // A new member of On needs its card here at the same position.
    VarnCard* const cards[] = {target, changed, active};
    for (const AbilityStep& step : kSteps) {
        const int value = step.value(*active->getCardData(), amount);
        // Tests for not 0 rather than above 0, because negative values are real changes: an attack
        // change of -2 has to reach its step.
        if (value != 0) step.apply(*this, hit, *cards[static_cast<int>(step.on)], value);
    }
}

// Starts the flight of a card to a hand; retreat and abduction both use it. The card belongs to
// the hand area at once, while its picture needs another 0.2 seconds to get there. Code that asks
// for the area during the flight already gets the hand.
void VarnGame::_sendCardToHand(VarnCard& card, int hand) {
    card.setCardDisableMoveHand();
    card.setArea(hand);
    card.setLocalZOrder(VarnCard::kRaisedZOrder);
    // The callback stands behind the move in the sequence, so the hand is dealt with once the card
    // has arrived and not while it is flying.
    card.runAction(engine::Sequence::create(
        card.getActionCardMoveWithShadow(kHandMoveSeconds, _getPositionCardInToArea(&card, hand), 0),
        engine::CallFuncN::create(this, callfuncN_selector(VarnGame::_callbackCardsInTheHand)), nullptr));
}

// Applies one hit to the card that really takes it; callers have already worked out cover and
// additional damage. The order matters: invincibility is granted, the shield is broken, the amount
// is settled, the abilities run, cards are replaced, and at last the number and the trigger go to
// whichever card stands there.
void VarnGame::_playNumbersDamage(int amount, engine::Node* targetNode) {
    VarnCard* active = _getActiveCardNode();
    auto* target = dynamic_cast<VarnCard*>(targetNode);
    if (!active || !target || !_isCardInPlay(target)) {
        engine::log("VarnGame: a hit without an active card or a target in play is lost");
        return;
    }
    VarnCardData* a = active->getCardData();
    // Called before the shield can be set to 0 below, with the amount turned so that damage is
    // positive.
    target->showForceField(-amount);
    // Invincibility granted by this hit comes before the test of the amount, so it already counts
    // against the damage of the same hit.
    if (a->getChangeInvincible() != 0) {
        target->getCardData()->setTypeInvincibleChange(a->getChangeInvincible());
        target->reAddAnimationsIcon();
    }
    if (a->getChangeInvincibleForever() != 0) {
        target->getCardData()->setTypeInvincibleStartChange(a->getChangeInvincibleForever());
        target->reAddAnimationsIcon();
    }
    // An invincible target keeps its shield against a destroying card, but not against a shield
    // breaker.
    const bool breaks =
        (a->isTypeDestroy() && !target->getCardData()->isTypeInvincible()) || a->isTypeShieldBreaker();
    if (breaks) {
        target->getCardData()->setTypeForceShield(0);
        target->reAddAnimationsIcon();
    }
    // Invincibility takes away damage and lets healing through: -4 becomes 0, while 3 stays 3.
    // Since poison is in the else branch, damage stopped here does not poison either.
    if (target->getCardData()->isTypeInvincible() && amount < 0) {
        amount = 0;
    } else if (a->getTypePoison() != 0 && target->getCardData()->isTypeOrganic()) {
        target->getCardData()->setAddPoisoned(a->getTypePoison());
        target->reAddAnimationsIcon();
    }
    // Remembered before the abilities run, because they may change the shield, for instance in
    // step 30. The number shown later has to follow the shield that met the hit.
    const int shield = target->getCardData()->getTypeForceShield();
    _setChangeCardAbility(amount, target);

    // Transformations, only between two different cards.
    if (active != target && !target->getCardData()->isCardCompare(a->getName())) {
        if (a->isTypeTransformCard()) {
            // Copied into a string of its own, since the replacement below may do away with the
            // card the name came from. For the same reason the later tests go through active and
            // do not use a again.
            const std::string name = a->getTypeTransformCardName();
            if (a->isChangeSelf()) {
                active = _replaceActiveCard(name);
            } else {
                target = _getNewReplaceOldCard(name, target, true);
            }
        }
        // Works with the cards as the first transformation left them, so one hit can chain
        // several. Either pointer may be null after a replacement that gave no card, hence the
        // checks before each further step.
        if (active && target && active->getCardData()->isTypeTransformCardToTarget())
            active = _replaceActiveCard(target->getCardData()->getName());
        // Action cards are left out, so a target on the board does not turn into a card that is
        // played and spent.
        if (active && target && target->getCardData()->isTypeTransformCardToActive() &&
            active->getCardData()->getCardType() != VarnCardData::kActionCardType)
            target = _getNewReplaceOldCard(active->getCardData()->getName(), target, true);
    }
    // Without a card in the target's place there is nothing to show a number on and nothing whose
    // triggers could react.
    if (!target) return;
    // A hit that met a shield shows 0: with a shield of 1 and an amount of -4 the number is 0, and
    // with the shield broken beforehand it is -4.
    _playAnimateNumbersDamage(shield > 0 ? 0 : amount, target);
    // Comes last and uses the current target, so after a transformation the triggers of the new
    // card react, not those of the old one.
    _setChangeCardsAbilityForTrigger(target, kTriggerDamagedCard);
}

// Swaps the active card and keeps the battle's own pointer in step. Callers must go on with the
// returned card, because their old pointer may no longer be valid.
VarnCard* VarnGame::_replaceActiveCard(const std::string& name) {
    VarnCard* active = _getActiveCardNode();
    if (!active) return nullptr;
    VarnCard* replacement = _getNewReplaceOldCard(name, active, true);
    // If no replacement could be made, cardActive_ stays as it was.
    if (replacement) cardActive_ = replacement;
    return _getActiveCardNode();
}
