// What a hit does to the cards: the acting card's abilities act on the target in a fixed order (one
// table walked by one loop), the damage or healing lands, and transformations replace cards by
// others. A, the acting card; T, the target; C, the card A's changes go to (A itself when A changes
// itself, else T).
#include <algorithm>
#include <string>

#include "Classes/BattleCore/BattleCore.h"
#include "data/VarnAllCardData.h"
#include "engine/platform/Log.h"

namespace battle {

namespace {

// Equal to kMaxInitiative, so the clamp in setInitiative passes it through whole.
constexpr int kCounterAttackInitiative = 100;
// The bounds of the values a badge shows; the record takes them held within.
constexpr int kMaxInitiative = 100;
constexpr int kMaxAttack = 100;
constexpr int kMaxCommandPoints = 10;

// The order matters: each value is cast to an index into the tags array of _applyAbilitySteps,
// which holds T, C and A in that order.
enum class On { kTarget, kChanged, kActive };

struct Hit {
    BattleCore& core;
    int activeTag;
    int amount;
};

// Lets yes/no abilities share the table's int column: false becomes 0, and the loop skips a step
// whose value is 0.
int flag(bool value) { return value ? 1 : 0; }

// Takes the new total, not the change: 95 raised by 10 arrives as 105 and is stored as 100, and 5
// lowered by 8 is stored as 0.
void setInitiative(VarnCardData& c, int v) { c.setInitiative(std::clamp(v, 0, kMaxInitiative)); }
// A card of fixed attack keeps its value, whatever the step asks for; other cards are held within
// 0 to kMaxAttack.
void setAttack(VarnCardData& c, int v) {
    if (!c.isTypeFixedAttack()) c.setAttack(std::clamp(v, 0, kMaxAttack));
}

}  // namespace

// One step of the ability engine: it acts when A's value for it is not 0, on T, on C or on A. The
// steps that need the rules (deaths, health, hands) are the core's own members; the rest change
// the record alone.
struct BattleCoreStep {
    // Read from A's record just before the step runs, so a step that changes A itself can switch
    // later steps on or off.
    int (*value)(const VarnCardData& active);
    On on;
    // The references hold for this one call only. The value is what the function above returned;
    // amount is the signed size of the hit, positive to heal and negative to harm, and only the
    // damage step uses it.
    void (*apply)(BattleCore& core, BattleCard& active, BattleCard& target, BattleCard& card, int value,
                  int amount);
};

// Runs each step whose value is not 0, then the transformations. It works by tag, not by pointer,
// because steps move, re-tag and replace cards. If A or T can no longer be found, everything that
// remains is dropped, transformations included.
void BattleCore::_applyAbilitySteps(int actorTag, int targetTag, int amount) {
    using V = const VarnCardData&;
    using C = BattleCard&;
    // The row order is part of the rules. Health changes land before the damage, while a force
    // shield or counter-attack given by this hit comes after it, so neither answers the hit that
    // brought it. The lambdas capture nothing, which lets them convert to plain function pointers.
    static const BattleCoreStep kSteps[] = {
        {[](V a) { return flag(a.isTypeDuelist()); }, On::kTarget,
         [](BattleCore&, C a, C, C t, int, int) { t.duelistTag = a.tag; }},
        {[](V a) { return a.getTypeRevive(); }, On::kTarget,
         [](BattleCore& core, C, C, C t, int revive, int) {
             // Only a card at 0 health is revived; a living target passes through unchanged.
             if (t.data().getHealth() != 0) return;
             // Without this _kill would return at once the next time the card should die. The
             // health is then set directly, because in the action phase _addHealth leaves a record
             // at 0 where it is. The made-move mark keeps the revived card from firing until
             // _deleteDeadCards clears it at the round end.
             t.dead = false;
             t.data().setHealth(revive);
             t.data().setCardMadeMove(true);
             core._emit(EventKind::kRevived, t.tag, 0, revive);
         }},
        {[](V a) { return flag(a.isTypeRenewal()); }, On::kTarget,
         [](BattleCore& core, C, C, C t, int, int) {
             // The card is looked up by its present name; if the catalogue has none, the record
             // stays as it is and no event goes out from here.
             const VarnCardData* catalogue = core.catalogue_->getCardData(t.data().getName());
             if (!catalogue) return;
             t.data().reloadCardData(catalogue);
             core._emit(EventKind::kValueChanged, t.tag);
         }},
        {[](V a) { return flag(a.isTypeRetreat()); }, On::kTarget,
         [](BattleCore& core, C, C, C t, int, int) {
             // The hand belongs to the side T is on now. When A has both retreat and abduct, only
             // this step runs, as the abduct value is then 0.
             core._sendToHand(t, t.data().isTypeAlly() ? kAreaHand1 : kAreaHand2);
         }},
        {[](V a) { return flag(a.isTypeAbduct() && !a.isTypeRetreat()); }, On::kTarget,
         [](BattleCore& core, C a, C, C t, int, int) {
             // The hand is the other side's, decided before the card changes sides.
             const int hand = t.data().isTypeAlly() ? kAreaHand2 : kAreaHand1;
             t.data().setTypeCommanderStartChange(a.data().isTypeAlly(), 1);
             // Must stand between its neighbours: _retag reads the new side from the record, and
             // _sendToHand moves the card by its new tag.
             core._retag(t);
             core._sendToHand(t, hand);
         }},
        {[](V a) { return flag(a.isTypeStun()); }, On::kTarget,
         [](BattleCore& core, C, C, C t, int, int) { core._globalDisable(t, true); }},
        {[](V a) { return flag(a.isTypeActivate()); }, On::kTarget,
         [](BattleCore& core, C, C, C t, int, int) { core._globalDisable(t, false); }},
        {[](V) { return 1; }, On::kActive,
         [](BattleCore& core, C, C target, C a, int, int) {
             // The value function sees only A, so this step always runs and tests T here. It comes
             // before the damage, so a shield point that this hit will use up still denies the
             // healing. In the action phase _addHealth stops at the starting health: 3 of 5 with
             // attack 4 gives 5, not 7.
             const VarnCardData& r = a.data();
             if (target.data().getTypeForceShield() == 0 && r.isTypeBloodthirst() &&
                 r.getHealth() != r.getHealthStart())
                 core._addHealth(a, r.getAttack());
         }},
        {[](V a) { return a.getChangeInitiative(); }, On::kChanged,
         [](BattleCore&, C, C, C c, int v, int) { setInitiative(c.data(), c.data().getInitiative() + v); }},
        {[](V a) { return a.getChangeInitiativeForever(); }, On::kChanged,
         [](BattleCore&, C, C, C c, int v, int) { c.data().setInitiativeStartChange(v); }},
        {[](V a) { return a.getChangeAttack(); }, On::kChanged,
         [](BattleCore&, C, C, C c, int v, int) { setAttack(c.data(), c.data().getAttack() + v); }},
        {[](V a) { return a.getChangeAttackForever(); }, On::kChanged,
         [](BattleCore&, C, C, C c, int v, int) { c.data().setAttackStartChange(v); }},
        {[](V a) { return a.getChangeStealth(); }, On::kChanged,
         [](BattleCore&, C, C, C c, int v, int) { c.data().setTypeStealth(v > 0); }},
        {[](V a) { return a.getChangeStealthForever(); }, On::kChanged,
         [](BattleCore&, C, C, C c, int v, int) { c.data().setTypeStealthStartChange(v); }},
        {[](V a) { return a.getChangeMultiAttack(); }, On::kChanged,
         [](BattleCore&, C, C, C c, int v, int) { c.data().setTypeMultiAttackChange(v); }},
        {[](V a) { return a.getChangeMultiAttackForever(); }, On::kChanged,
         [](BattleCore&, C, C, C c, int v, int) { c.data().setTypeMultiAttackStartChange(v); }},
        {[](V a) { return a.getChangeHealth(); }, On::kChanged,
         [](BattleCore& core, C, C, C c, int v, int) {
             core._changeHealth(c, v);
             // Remembers the change so that _applyChangesERFinal can take it back from health and
             // starting health at the round end. The "forever" step below leaves the variance
             // alone, which is what makes its change last.
             c.data().setHealthVariance(c.data().getHealthVariance() + v);
         }},
        {[](V a) { return a.getChangeHealthForever(); }, On::kChanged,
         [](BattleCore& core, C, C, C c, int v, int) { core._changeHealth(c, v); }},
        {[](V a) { return a.getChangeCommandPointsForever(); }, On::kChanged,
         [](BattleCore&, C, C, C c, int v, int) {
             // Held within bounds on every change: 9 points and a change of 3 give 10, and 2
             // points and a change of -5 give 0.
             c.data().setCommandPoints(std::clamp(c.data().getCommandPoints() + v, 0, kMaxCommandPoints));
         }},
        {[](V a) { return a.getChangeVictoryPointsForever(); }, On::kChanged,
         [](BattleCore&, C, C, C c, int v, int) {
             c.data().setVictoryPoints(c.data().getVictoryPoints() + v);
         }},
        {[](V a) { return flag(a.isChangeLight()); }, On::kChanged,
         [](BattleCore&, C, C, C c, int, int) { c.data().setTypeLight(true); }},
        {[](V a) { return flag(a.isChangeHeavy()); }, On::kChanged,
         [](BattleCore&, C, C, C c, int, int) { c.data().setTypeHeavy(true); }},
        {[](V a) { return flag(a.isChangeOrganic()); }, On::kChanged,
         [](BattleCore&, C, C, C c, int, int) { c.data().setTypeOrganic(true); }},
        {[](V a) { return flag(a.isChangeMechanical()); }, On::kChanged,
         [](BattleCore&, C, C, C c, int, int) { c.data().setTypeMechanical(true); }},
        {[](V a) { return flag(a.isChangeCybernetic()); }, On::kChanged,
         [](BattleCore&, C, C, C c, int, int) { c.data().setTypeCybernetic(true); }},
        {[](V a) { return a.getChangeBloodthirst(); }, On::kTarget,
         [](BattleCore&, C, C, C t, int v, int) { t.data().setTypeBloodthirstChange(v); }},
        {[](V a) { return a.getChangeBloodthirstForever(); }, On::kTarget,
         [](BattleCore&, C, C, C t, int v, int) { t.data().setTypeBloodthirstStartChange(v); }},
        {[](V a) { return a.getChangeDeathStrike(); }, On::kChanged,
         [](BattleCore&, C, C, C c, int v, int) { c.data().setTypeDeathStrikeChange(v); }},
        {[](V a) { return a.getChangeDeathStrikeForever(); }, On::kChanged,
         [](BattleCore&, C, C, C c, int v, int) { c.data().setTypeDeathStrikeStartChange(v); }},
        {[](V a) { return a.getChangeRegeneration(); }, On::kChanged,
         [](BattleCore&, C, C, C c, int v, int) { c.data().setTypeRegenerationChange(v); }},
        {[](V a) { return a.getChangeRegenerationForever(); }, On::kChanged,
         [](BattleCore&, C, C, C c, int v, int) { c.data().setTypeRegenerationStartChange(v); }},
        {[](V a) { return a.getChangeExplosive(); }, On::kChanged,
         [](BattleCore&, C, C, C c, int v, int) { c.data().setTypeExplosiveChange(v); }},
        {[](V a) { return a.getChangeExplosiveForever(); }, On::kChanged,
         [](BattleCore&, C, C, C c, int v, int) { c.data().setTypeExplosiveStartChange(v); }},
        {[](V a) { return a.getChangeSplashDamage(); }, On::kChanged,
         [](BattleCore&, C, C, C c, int v, int) { c.data().setTypeSplashDamageChange(v); }},
        {[](V a) { return a.getChangeSplashDamageForever(); }, On::kChanged,
         [](BattleCore&, C, C, C c, int v, int) { c.data().setTypeSplashDamageStartChange(v); }},
        {[](V a) { return a.getChangeAntiAir(); }, On::kChanged,
         [](BattleCore&, C, C, C c, int v, int) { c.data().setTargetFlying(v > 0); }},
        {[](V a) { return a.getChangeAntiAirForever(); }, On::kChanged,
         [](BattleCore&, C, C, C c, int v, int) { c.data().setTargetFlyingStart(v > 0); }},
        {[](V) { return 1; }, On::kTarget,
         [](BattleCore& core, C, C, C t, int, int amount) {
             // A positive amount is healing and ends the step, so the counter-attack below is
             // reached only by hits and by an amount of 0.
             if (amount > 0) {
                 core._heal(t, amount);
                 return;
             }
             // The sign flips here: an amount of -4 is 4 points of damage. An amount of 0, as
             // _hitAmount passes for an invincible target, makes _damage return at once.
             core._damage(t, -amount);
             // Asks about the amount, not the health lost, so a hit taken whole by a shield still
             // raises the initiative, while one reduced to 0 by invincibility does not.
             if (t.data().isTypeCounterAttack() && amount < 0)
                 setInitiative(t.data(), kCounterAttackInitiative);
         }},
        {[](V a) { return a.getChangeCounterAttack(); }, On::kTarget,
         [](BattleCore&, C, C, C t, int v, int) { t.data().setTypeCounterAttackChange(v); }},
        {[](V a) { return a.getChangeCounterAttackForever(); }, On::kTarget,
         [](BattleCore&, C, C, C t, int v, int) { t.data().setTypeCounterAttackStartChange(v); }},
        {[](V a) { return a.getChangeForceShieldForever(); }, On::kTarget,
         [](BattleCore&, C, C, C t, int v, int) {
             // Shield points add up, and _damage spends one per hit whatever its size: a shield of
             // 1 given 2 more stops three hits.
             t.data().setTypeForceShield(t.data().getTypeForceShield() + v);
         }},
        {[](V a) { return a.getChangeCommander(); }, On::kTarget,
         [](BattleCore& core, C a, C, C t, int v, int) {
             t.data().setTypeCommanderChange(a.data().isTypeAlly(), v);
             // Needed after each change of side, since the tag tells the side too; _retag does
             // nothing when the two already agree. The round end calls it again when
             // isSetResetCommander reports a change.
             core._retag(t);
         }},
        {[](V a) { return a.getChangeCommanderForever(); }, On::kTarget,
         [](BattleCore& core, C a, C, C t, int v, int) {
             t.data().setTypeCommanderStartChange(a.data().isTypeAlly(), v);
             core._retag(t);
         }},
        {[](V a) { return a.getChangeFlying(); }, On::kChanged,
         [](BattleCore&, C, C, C c, int v, int) { c.data().setTypeFlying(v > 0); }},
        {[](V a) { return a.getChangeFlyingForever(); }, On::kChanged,
         [](BattleCore&, C, C, C c, int v, int) { c.data().setTypeFlyingStartChange(v); }},
        // The gunslinger shoots again when its target is dead: the hit has landed whole, so a target
        // left at 1 point is alive and gives nothing.
        {[](V a) { return flag(a.isTypeGunslinger()); }, On::kActive,
         [](BattleCore&, C, C target, C a, int, int) {
             if (target.data().getHealth() > 0) return;
             a.data().setTypeMultiAttackChange(1);
         }},
    };

    // The tags stay; a step may move or re-tag a card, so each is looked up again.
    int tags[3] = {targetTag, 0, actorTag};
    for (const BattleCoreStep& step : kSteps) {
        // Fetched anew for each step, because the previous one may have changed the tags.
        BattleCard* active = state_.card(tags[2]);
        BattleCard* target = state_.card(tags[0]);
        if (!active || !target) return;
        // C is worked out again each time, as A's change-self mark may itself have changed.
        tags[1] = active->data().isChangeSelf() ? tags[2] : tags[0];
        const int value = step.value(active->data());
        if (value == 0) continue;
        BattleCard* on = state_.card(tags[static_cast<int>(step.on)]);
        // Copied before the step, because _retag overwrites the tag inside the card. An old tag
        // that finds no card afterwards is the sign that its card was re-tagged.
        const int before[] = {active->tag, target->tag};
        step.apply(*this, *active, *target, *on, value, amount);
        // A re-tagged card is followed under its new tag.
        if (!state_.card(before[0])) tags[2] = state_.actor;
        // _retag leaves the newest tag in lastRetag_, the only link from T's old tag to its new
        // one.
        if (!state_.card(before[1])) tags[0] = lastRetag_;
        if (const BattleCard* now = state_.card(tags[2]))
            tags[1] = now->data().isChangeSelf() ? tags[2] : tags[0];
        // Sent for each step that ran, even if its own test then changed nothing, as with a revive
        // on a living target.
        _emit(EventKind::kValueChanged, tags[static_cast<int>(step.on)]);
    }

    // Transformations, only between two different cards.
    BattleCard* active = state_.card(tags[2]);
    BattleCard* target = state_.card(tags[0]);
    // Nothing transforms when A acted on itself, or when T already matches A's name.
    if (!active || !target || active == target || target->data().isCardCompare(active->data().getName()))
        return;
    const VarnCardData& a = active->data();
    if (a.isTypeTransformCard()) {
        // A copy, so it does not depend on the record that _replaceCard is about to destroy.
        const std::string name = a.getTypeTransformCardName();
        if (a.isChangeSelf())
            tags[2] = _replaceCard(tags[2], name);
        else
            tags[0] = _replaceCard(tags[0], name);
    }
    // _replaceCard erases from the card array and appends to it, so earlier pointers and the
    // reference a must not be used past this point. The tags remain good.
    active = state_.card(tags[2]);
    target = state_.card(tags[0]);
    // A takes the name T has now, after any replacement above. The next test in turn reads A's
    // name as this one left it.
    if (active && target && active->data().isTypeTransformCardToTarget())
        tags[2] = _replaceCard(tags[2], target->data().getName());
    active = state_.card(tags[2]);
    target = state_.card(tags[0]);
    if (active && target && target->data().isTypeTransformCardToActive() &&
        active->data().getCardType() != VarnCardData::kActionCardType)
        _replaceCard(tags[0], active->data().getName());
}

// Builds a fresh record by name and puts it in the old card's place. Health and changes gathered
// by the old card are lost; its side is carried over. For an unknown tag or name it logs, changes
// nothing and still returns the tag, so callers can go on with the result.
int BattleCore::_replaceCard(int tag, const std::string& name) {
    BattleCard* old = state_.card(tag);
    std::unique_ptr<VarnCardData> record = old ? _newRecord(name) : nullptr;
    if (!record) {
        engine::log("BattleCore: no card %s to replace %d by", name.c_str(), tag);
        return tag;
    }
    // Points into the old record, so everything wanted from it must be read before the erase
    // below.
    const VarnCardData& was = old->data();
    record->setTypeEnemyStart(was.isTypeEnemy());
    record->setTypeAllyStart(was.isTypeAlly());
    record->setCardSurvivor(true);
    if (was.isTypeTransformActivate()) record->setCardActivateNow(true);
    // The new card keeps the old one's tag and slot and comes last in the array.
    BattleCard card(tag, std::move(record));
    card.area = old->area;
    // The pointer difference is the card's index: for the third card it is 2. This needs old to
    // point into the array still, so nothing may add or remove cards between the lookup and this
    // line.
    state_.cards.erase(state_.cards.begin() + (old - state_.cards.data()));
    state_.cards.push_back(std::move(card));
    _emit(EventKind::kTransformed, tag, 0, 0);
    return tag;
}

// The caller picks the hand, since after an abduction the card's side has already changed. The
// made-move mark keeps the card from firing until the round end clears it.
void BattleCore::_sendToHand(BattleCard& card, int hand) {
    card.data().setCardMadeMove(true);
    card.data().setTypeAttackUniqueReset();
    card.data().setCardSurvivor(false);
    state_.moveCard(card.tag, hand);
    _emit(EventKind::kSentToHand, card.tag, 0, hand);
}

// Brings the tag into line with the side in the record and renames it wherever the state holds it:
// rows, duelist links, actor and previous actor. A new place that stores tags must be added here.
// It must not add or erase cards, as _applyChangesERFinal calls it while looping over them.
void BattleCore::_retag(BattleCard& card) {
    const VarnCardData& record = card.data();
    const int side = record.isTypeAlly() ? 1 : 2;
    if (sideOfTag(card.tag) == side) return;
    const int old = card.tag;
    // The counter of the new side moves on with each use: at 7 the card gets 7 and the next one 8,
    // so a tag is not handed out twice here.
    const int tag = state_.side(side).nextTag++;
    card.tag = tag;
    // Replaced in place, so the card keeps its position in the row and its neighbours for splash
    // and blasts.
    for (std::vector<int>& row : state_.rows) std::replace(row.begin(), row.end(), old, tag);
    for (BattleCard& other : state_.cards)
        if (other.duelistTag == old) other.duelistTag = tag;
    if (state_.actor == old) state_.actor = tag;
    if (state_.previousActor == old) state_.previousActor = tag;
    lastRetag_ = tag;
    // Carries both the new and the old tag, so a listener can tell which card it knew is meant.
    _emit(EventKind::kSideChanged, tag, old, side);
}

}  // namespace battle
