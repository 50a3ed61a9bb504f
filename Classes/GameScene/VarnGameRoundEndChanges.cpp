// The round end's settlements, one step each: fatigue of a side whose pack is empty, the death of
// spent action cards, the end-of-round values cards give themselves, the undoing of the round's
// temporary changes, and the way home of cards that changed sides; and at game over the loser's
// cards all die. Each step advances roundEndStep_ when its work is done.
#include <cmath>
#include <vector>

#include "Classes/GameScene/VarnCard.h"
#include "Classes/GameScene/VarnGame.h"
#include "Classes/GameScene/VarnGameTags.h"
#include "data/VarnCardData.h"
#include "engine/actions/ActionCallFunc.h"
#include "engine/actions/Actions.h"
#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureAnimation.h"
#include "engine/base/Array.h"
#include "engine/platform/Log.h"

using namespace varn_game;

namespace {

constexpr float kFatiguePart = 0.25f;
// This is the time of one card's move; the cards move one after another, so the step lasts longer
// with each card.
constexpr float kEnticeMoveSeconds = 0.2f;

bool isHand(int area) { return area == VarnCard::kAreaPlayerHand || area == VarnCard::kAreaOpponentHand; }

bool isActionRow(int area) {
    return area == VarnCard::kAreaPlayerActions1 || area == VarnCard::kAreaOpponentActions1 ||
           area == VarnCard::kAreaPlayerActions2 || area == VarnCard::kAreaOpponentActions2;
}

bool isPlayerRow(int area) {
    return area == VarnCard::kAreaPlayerUnits || area == VarnCard::kAreaPlayerActions1 ||
           area == VarnCard::kAreaPlayerActions2;
}

// The cards in play, held, so that a step may replace or remove cards while it walks them.
std::vector<engine::RefPtr<VarnCard>> cardsInPlay(engine::Array* array) {
    // The list is a copy that holds a reference to each card, so a card removed from the array
    // stays valid until the walk ends. Cards added during the walk are not visited. A null array
    // gives an empty list.
    std::vector<engine::RefPtr<VarnCard>> cards;
    if (!array) return cards;
    for (engine::Ref* object : *array)
        if (auto* card = dynamic_cast<VarnCard*>(object)) cards.emplace_back(card);
    return cards;
}

// One end-of-round value a living card applies to itself, in this order.
struct RoundEndValue {
    // The getter is a member pointer, so one loop can read every kind of value. A value of 0 means
    // no change, and apply is not called for it.
    int (VarnCardData::*value)() const;
    void (*apply)(VarnCard& card, int value);
};
const RoundEndValue kRoundEndValues[] = {
    {&VarnCardData::getChangeInitiativeER,
     [](VarnCard& c, int v) {
         // The record takes the change first and the card is then set from the record's new total;
         // the attack entry works the same way.
         c.getCardData()->setInitiativeStartChange(v);
         c.setCardInitiative(c.getCardData()->getInitiative());
     }},
    {&VarnCardData::getChangeAttackER,
     [](VarnCard& c, int v) {
         c.getCardData()->setAttackStartChange(v);
         c.setCardAttack(c.getCardData()->getAttack());
     }},
    {&VarnCardData::getChangeStealthER,
     [](VarnCard& c, int v) {
         c.getCardData()->setTypeStealthStartChange(v);
         c.reAddAnimationsIcon();
     }},
    {&VarnCardData::getChangeMultiAttackER,
     [](VarnCard& c, int v) {
         c.getCardData()->setTypeMultiAttackStartChange(v);
         c.reAddAnimationsIcon();
     }},
    {&VarnCardData::getChangeHealthER, [](VarnCard& c, int v) { c.setCardChangeHealth(v); }},
    {&VarnCardData::getChangeForceShieldER,
     [](VarnCard& c, int v) {
         // The shield is added to what the card already has: a shield of 1 and a change of 2 give
         // 3.
         c.getCardData()->setTypeForceShield(c.getCardData()->getTypeForceShield() + v);
         c.reAddAnimationsIcon();
     }},
    {&VarnCardData::getChangeInvincibleER,
     [](VarnCard& c, int v) {
         c.getCardData()->setTypeInvincibleStartChange(v);
         c.reAddAnimationsIcon();
     }},
    {&VarnCardData::getChangeVictoryPointsER,
     [](VarnCard& c, int v) { c.getCardData()->setVictoryPointsChange(v); }},
    {&VarnCardData::getChangeExplosiveER,
     [](VarnCard& c, int v) {
         c.getCardData()->setTypeExplosiveStartChange(v);
         c.reAddAnimationsIcon();
     }},
    {&VarnCardData::getChangeAuraActiveER, [](VarnCard& c, int) { c.setCardAuraActive(true); }},
};

}  // namespace

bool VarnGame::_isPackExhausted(int side) const {
    const SideState& state = _side(side);
    // A pack counts as exhausted only when every card is dealt and its card back is gone. With 30
    // cards, an index of 29 still leaves one to deal. A missing pack node counts as having no card
    // back.
    if (state.deckIndex < static_cast<int>(state.deck.size())) return false;
    // The deal that empties a pack takes its card back away; fatigue starts at the round end after.
    engine::Node* pack = _getPackNode(side);
    return !pack || !pack->getChildByTag(kTagPackCardBack);
}

// Both sides are tested, so both can tire in the same round end. The step advances even when
// neither does.
void VarnGame::_checkReduceHealthCardsEmptyPacks() {
    if (_isPackExhausted(1)) _setReduceHealthCardsEmptyPacks(true);
    if (_isPackExhausted(2)) _setReduceHealthCardsEmptyPacks(false);
    ++roundEndStep_;
}

void VarnGame::_setReduceHealthCardsEmptyPacks(bool player) {
    for (const engine::RefPtr<VarnCard>& card : cardsInPlay(arrayCards_.get())) {
        const VarnCardData& record = *card->getCardData();
        // The other side's cards, action cards and cards in either hand are spared.
        if ((player ? !record.isTypeAlly() : !record.isTypeEnemy()) ||
            record.getCardType() == VarnCardData::kActionCardType || isHand(card->getArea()))
            continue;
        // A quarter of the catalogue health, half rounded up.
        const int loss = static_cast<int>(std::floor(record.getHealthStandart() * kFatiguePart + 0.5f));
        // The loss follows the catalogue health, not what the card has left. A health of 6 loses
        // 2, since 1.5 + 0.5 gives 2; a 5 loses 1; a 1 gives 0.75, rounded down to 0, and is left
        // alone.
        if (loss != 0) card->setCardChangeHealth(-loss);
    }
    // The animation plays for the tired side even if no card lost health.
    _playFatigueAnimation(player ? kTagPanelPlayer1 : kTagPanelPlayer2);
}

void VarnGame::_playFatigueAnimation(int panelTag) {
    engine::ui::Widget* frame = _getWidget(panelTag, "ImageViewFrame");
    auto* armature =
        frame ? dynamic_cast<engine::Armature*>(frame->getChildByTag(kTagFatigueArmature)) : nullptr;
    if (!armature) {
        engine::log("VarnGame: no fatigue animation on panel %d", panelTag);
        return;
    }
    armature->setVisible(true);
    // An animation still running is left to finish instead of starting again.
    if (!armature->getAnimation()->isPlaying()) armature->getAnimation()->playWithIndex(0);
}

void VarnGame::_setDeadMoveActivityER() {
    for (const engine::RefPtr<VarnCard>& card : cardsInPlay(arrayCards_.get())) {
        const VarnCardData& record = *card->getCardData();
        // An action card dies here only if it lies in an action row and has made its attack; one
        // that has not attacked stays for a later round. Cards already at zero health are skipped.
        if (isActionRow(card->getArea()) && record.getHealth() != 0 &&
            record.getCardType() == VarnCardData::kActionCardType && record.isCardMadeAttack())
            card->setCardDead(true);
    }
    ++roundEndStep_;
}

void VarnGame::_setApplyChangesAbilitiesER() {
    for (const engine::RefPtr<VarnCard>& card : cardsInPlay(arrayCards_.get())) {
        if (!VarnCard::isTableRow(card->getArea())) continue;
        VarnCardData& record = *card->getCardData();
        // The health is tested once, before the values are applied. A living card therefore gets
        // its whole list even if one of the values takes its health, and it is not replaced in
        // this pass.
        if (record.getHealth() != 0) {
            for (const RoundEndValue& change : kRoundEndValues)
                if (const int value = (record.*change.value)(); value != 0) change.apply(*card, value);
        } else if (record.isChangeDeathCardER()) {
            // The replacement takes the old card out of the array while this loop runs, which the
            // held copy allows. False means no soul effect.
            _getNewReplaceOldCard(record.getChangeDeathCardER(), card.get(), false);
        }
    }
    ++roundEndStep_;
}

// Unlike the step before, this one tests neither area nor health, so hand cards and dead cards are
// reset too.
void VarnGame::_setApplyChangesAbilitiesERFinal() {
    for (const engine::RefPtr<VarnCard>& card : cardsInPlay(arrayCards_.get())) {
        card->setResetChangeHealth();
        card->setRegenerationHealth();
        card->setPoisonedHealth();
        card->setResetCardInitiative();
        card->setResetCardAttack();
        card->setResetCardAbility();
        if (card->getCardData()->isSetResetCommander()) {
            // This comes after the resets, so the tag is compared with the side they leave the
            // card on. A card whose tag already fits its side keeps it.
            _setChangeCardTargetTag(card.get());
            card->removeChangeCommanderAnim();
        }
    }
    ++roundEndStep_;
}

// With nothing to move the step advances at once; otherwise it advances only in the callback that
// closes the sequence.
void VarnGame::_moveEnticeCardsNeedArea() {
    // The step is asked again every 0.1 s while its moves run; they end it.
    if (isEnticeMoving_) return;
    std::vector<engine::FiniteTimeAction*> moves;
    for (const engine::RefPtr<VarnCard>& card : cardsInPlay(arrayCards_.get())) {
        const VarnCardData& record = *card->getCardData();
        const int area = card->getArea();
        // A card is away when it lies on the table in a row of the side it does not belong to,
        // such as an ally outside the player's rows.
        const bool away = VarnCard::isTableRow(area) && ((record.isTypeAlly() && !isPlayerRow(area)) ||
                                                         (record.isTypeEnemy() && isPlayerRow(area)));
        if (!away) continue;
        card->reAddAnimationsIcon();
        const int side = record.isTypeEnemy() ? 1 : 0;
        // Home is the player's area plus 1 for an enemy, which relies on each opponent area being
        // numbered one above the matching player area. Action cards go to the first action row,
        // whichever one they came from.
        const int home =
            (record.getCardType() == VarnCardData::kActionCardType ? VarnCard::kAreaPlayerActions1
                                                                   : VarnCard::kAreaPlayerUnits) +
            side;
        const engine::Point target = _getPositionCardInToArea(card.get(), home);
        // A card fixed on the table keeps the area it is given; the settling at the end would send
        // it back to its old row otherwise.
        card->setArea(home);
        card->setStartPosition(target);
        // The lambda keeps a plain pointer, and the held list is gone by the time it runs, so the
        // callback checks that the card is still in play.
        VarnCard* node = card.get();
        // The raise sits directly before the card's own move, so a card rises only when its turn
        // comes.
        moves.push_back(engine::CallFunc::create([this, node] { _callbackToChangeZOrderCard(node); }));
        moves.push_back(card->getActionCardMoveWithShadow(kEnticeMoveSeconds, target, 0));
    }
    if (moves.empty()) {
        ++roundEndStep_;
        return;
    }
    // Three cards give six actions and this closing one, with about 0.6 s of movement in all.
    moves.push_back(engine::CallFunc::create([this] { _callbackMoveEnticeCardsNeedArea(); }));
    isEnticeMoving_ = true;
    runAction(engine::Sequence::create(moves));
}

void VarnGame::_callbackToChangeZOrderCard(engine::Node* card) {
    if (_isCardInPlay(card)) card->setLocalZOrder(VarnCard::kRaisedZOrder);
}

// Ends a step that had moves. The flag is cleared so a later round can move cards again, and all
// cards in play are settled, not only those that moved.
void VarnGame::_callbackMoveEnticeCardsNeedArea() {
    isEnticeMoving_ = false;
    for (const engine::RefPtr<VarnCard>& card : cardsInPlay(arrayCards_.get())) card->collideWithDesctop();
    ++roundEndStep_;
}

// Not one of the timed steps, so it leaves roundEndStep_ alone. True takes the allied cards and
// false the enemy ones, action cards and hand cards included.
void VarnGame::_setReduceHealthCardsEmptyPacksZero(bool player) {
    for (const engine::RefPtr<VarnCard>& card : cardsInPlay(arrayCards_.get())) {
        const VarnCardData& record = *card->getCardData();
        if (player ? record.isTypeAlly() : record.isTypeEnemy()) card->setCardDead(true);
    }
}
