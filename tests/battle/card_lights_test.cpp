// Lights, target lighting, z-order and the turn state the card keeps on its record.
#include <gtest/gtest.h>

#include "Classes/GameScene/VarnCard.h"
#include "Classes/GameScene/VarnGame.h"
#include "Classes/GameScene/VarnStatistics.h"
#include "data/VarnCardData.h"
#include "tests/battle/PresentationTest.h"

namespace varn::test {
namespace {

using CardLightsTest = PresentationTest;

// The kind is 0 without target lighting, 1 for an enemy and 2 for an ally. A new lighting replaces
// the old one without switching the lights off in between, time alone does not end it, and
// setAllLightOff() resets the kind and isCardTarget() together.
TEST_F(CardLightsTest, TargetLightingTellsItsKindUntilTheLightsGoOff) {
    VarnCard* card = addCard("uef_rifleman", true, VarnGame::kFirstPlayerCardTag);
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->getCardTargetAnimateType(), 0);
    EXPECT_FALSE(card->isCardTarget());

    card->setCardEnemyTarget();
    EXPECT_EQ(card->getCardTargetAnimateType(), 1);
    EXPECT_TRUE(card->isCardTarget());
    card->setCardAllyTarget();
    EXPECT_EQ(card->getCardTargetAnimateType(), 2);
    step(0.5);
    EXPECT_EQ(card->getCardTargetAnimateType(), 2);

    card->setAllLightOff();
    EXPECT_EQ(card->getCardTargetAnimateType(), 0);
    EXPECT_FALSE(card->isCardTarget());
}

TEST_F(CardLightsTest, GreenLightRaisesTheCardAndLightsOffBringItBack) {
    VarnCard* card = addCard("uef_rifleman", true, VarnGame::kFirstPlayerCardTag);
    ASSERT_NE(card, nullptr);
    // The rest order is what the card returns to when its lights go off, so it is given a value of
    // its own before the green light raises the card.
    card->setRestZOrder(13);
    card->setCardUpdateZOrder();
    card->setCardGreenLightEnable();
    EXPECT_TRUE(card->isCardActive());
    EXPECT_EQ(card->getLocalZOrder(), VarnCard::kRaisedZOrder);

    // The light pulses between 80 and 255.
    engine::Node* light = card->getChildByTag(VarnCard::kTagGreenLight);
    // After 0.7 s the light is near the top of its pulse and 1.0 s later near the bottom. The
    // limits of 250 and 85 allow for time advancing in frames.
    step(0.7);
    EXPECT_GE(light->getOpacity(), 250);
    step(1.0);
    EXPECT_LE(light->getOpacity(), 85);
    // A card that has shot keeps its green light, but the light rests at the low end, hence the
    // exact 80 and no range.
    card->setCardShot(true);
    step(1.0);
    EXPECT_EQ(light->getOpacity(), 80);

    // Nothing in this test lights these two, so they are shown by hand to give setAllLightOff()
    // something to switch off.
    card->getChildByTag(VarnCard::kTagRedLight)->setVisible(true);
    card->getChildByTag(VarnCard::kTagGoldLight)->setVisible(true);
    card->setAllLightOff();
    for (int tag : {VarnCard::kTagGreenLight, VarnCard::kTagRedLight, VarnCard::kTagGoldLight})
        EXPECT_FALSE(card->getChildByTag(tag)->isVisible()) << tag;
    EXPECT_EQ(card->getLocalZOrder(), 13);

    // Raising the card without any light also shows its shadow.
    card->setCardRaiseZOrder();
    EXPECT_EQ(card->getLocalZOrder(), VarnCard::kRaisedZOrder);
    EXPECT_TRUE(card->getChildByTag(VarnCard::kTagShadow)->isVisible());
}

TEST_F(CardLightsTest, DisablingSpendsAMultiAttackFirst) {
    VarnCard* card = addCard("uef_rifleman", true, VarnGame::kFirstPlayerCardTag);
    ASSERT_NE(card, nullptr);
    card->setArea(2);
    VarnCardData* record = card->getCardData();
    record->setTypeMultiAttack(1);

    // With one extra attack left, the call takes it from 1 to 0 and returns early. The attack is
    // marked as made but the move is not, so the card keeps its turn and its initiative badge.
    card->setCardDisable(true);
    EXPECT_EQ(record->getTypeMultiAttack(), 0);
    EXPECT_TRUE(logContains("setCardDisable return"));
    EXPECT_FALSE(record->isCardMadeMove());
    EXPECT_TRUE(record->isCardMadeAttack());
    EXPECT_TRUE(card->getChildByTag(VarnCard::kTagInitiative)->isVisible());

    // No extra attack is left, so the same call now ends the move and hides the badge.
    card->setCardDisable(true);
    EXPECT_TRUE(record->isCardMadeMove());
    EXPECT_FALSE(card->getChildByTag(VarnCard::kTagInitiative)->isVisible());

    // Enabling clears both marks, the attack's as well as the move's.
    card->setCardDisable(false);
    EXPECT_FALSE(record->isCardMadeMove());
    EXPECT_FALSE(record->isCardMadeAttack());
    EXPECT_TRUE(card->getChildByTag(VarnCard::kTagInitiative)->isVisible());
}

TEST_F(CardLightsTest, SplashDamageLeavesAMultiAttackerAlone) {
    VarnCard* card = addCard("uef_rifleman", true, VarnGame::kFirstPlayerCardTag);
    card->getCardData()->setTypeMultiAttack(2);
    // Unlike setCardDisable(), this neither spends an extra attack nor marks one as made, so the
    // count stays at 2.
    card->setCardDisableWithSpashDamage(true);
    EXPECT_EQ(card->getCardData()->getTypeMultiAttack(), 2);
    EXPECT_FALSE(card->getCardData()->isCardMadeAttack());
}

TEST_F(CardLightsTest, ReEnablingAMovedCardInTheActionPhaseIsLogged) {
    VarnCard* card = addCard("uef_rifleman", true, VarnGame::kFirstPlayerCardTag);
    // The card must count as moved before the phase is set, since the log line is about undoing
    // that move during the action phase. The line is just a report: the card is enabled all the
    // same.
    card->setCardGlobalDisable(true);
    statistics()->setGamePhase(VarnStatistics::kPhaseAction);
    card->setCardGlobalDisable(false);
    EXPECT_TRUE(logContains("bag!!!"));
    EXPECT_FALSE(card->getCardData()->isCardMadeMove());
}

TEST_F(CardLightsTest, NoTargetDisablesOnlyACardThatHasAttacked) {
    VarnCard* card = addCard("uef_rifleman", true, VarnGame::kFirstPlayerCardTag);
    // The no-target mark is set whether or not the card has attacked. The same call ends the move
    // only once an attack is on the record.
    card->setCardNoTarget(true);
    EXPECT_TRUE(card->getCardData()->isCardNotTarget());
    EXPECT_FALSE(card->getCardData()->isCardMadeMove());
    card->getCardData()->setCardMadeAttack(true);
    card->setCardNoTarget(true);
    EXPECT_TRUE(card->getCardData()->isCardMadeMove());
}

TEST_F(CardLightsTest, PassMoveWaitsWithLowerInitiativeOrEndsTheTurn) {
    struct Case {
        const char* name;
        int wait;
        int initiative;
        int initiativeAfter;
        bool waiting;
        bool moved;
    };
    // Waiting needs a wait above 0 and an initiative higher than it. With wait 2 and initiative 6
    // the card goes on waiting with 6 - 2 = 4; with 6 and 6 nothing would be left, so the turn
    // ends and the initiative stays 6.
    const Case kCases[] = {
        {"waits with the rest of its initiative", 2, 6, 4, true, false},
        {"an initiative no higher than the wait ends the turn", 6, 6, 6, false, true},
        {"no wait ends the turn", 0, 6, 6, false, true},
    };
    int tag = VarnGame::kFirstPlayerCardTag;
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        VarnCard* card = addCard("uef_rifleman", true, tag++);
        card->setArea(2);
        card->setCardGreenLightEnable();
        VarnCardData* record = card->getCardData();
        record->setTypeWaitX(c.wait);
        record->setInitiative(c.initiative);
        card->setCardPassMove();
        EXPECT_EQ(record->getInitiative(), c.initiativeAfter);
        EXPECT_EQ(record->isCardPassWaitX(), c.waiting);
        EXPECT_EQ(record->isCardMadeMove(), c.moved);
        // The green light goes out on both paths, whether the card waits or is done.
        EXPECT_FALSE(card->isCardActive());
    }
}

TEST_F(CardLightsTest, HandMoveEndsTheCardsTurn) {
    VarnCard* card = addCard("uef_rifleman", true, VarnGame::kFirstPlayerCardTag);
    card->setCardGreenLightEnable();
    // Set beforehand so that the check below proves the call clears it.
    card->getCardData()->setCardSurvivor(true);
    card->setCardDisableMoveHand();
    EXPECT_FALSE(card->isCardActive());
    EXPECT_TRUE(card->getCardData()->isCardMadeMove());
    EXPECT_FALSE(card->getCardData()->isCardSurvivor());
}

TEST_F(CardLightsTest, ForcedAuraStateReportsTheCardAsJustPut) {
    VarnCard* card = addCard("uef_rifleman", true, 20123);
    card->setArea(2);
    card->setPrevArea(2);
    // The current state is read, not assumed, so that the first call below is sure to change
    // nothing and the second sure to flip it.
    const bool active = card->getCardData()->isAuraActActive();

    card->setCardAuraActive(active);  // no change, no report
    EXPECT_EQ(statistics()->getCardPutTag(), 0);
    EXPECT_EQ(card->getPrevArea(), 2);

    // A real change puts kAreaAuraForced in place of the previous area, so the card counts as new
    // in area 2 although it never left it. Statistics then gets that area and the card's tag, as
    // if the card had just been put there.
    card->setCardAuraActive(!active);
    EXPECT_EQ(card->getCardData()->isAuraActActive(), !active);
    EXPECT_EQ(card->getPrevArea(), VarnCard::kAreaAuraForced);
    EXPECT_TRUE(card->isCardNewArea());
    EXPECT_EQ(statistics()->getCardPutArea(), 2);
    EXPECT_EQ(statistics()->getCardPutTag(), 20123);
}

TEST_F(CardLightsTest, TemporaryMarksOnlyWhenPresent) {
    VarnCard* card = addCard("uef_rifleman", true, VarnGame::kFirstPlayerCardTag);
    card->setAuraTempPresent(true);  // no such child: nothing happens
    EXPECT_EQ(card->getChildByTag(VarnCard::kTagAuraMark), nullptr);
    // The mark is added by hand under the tag the setter looks for. The setter switches the
    // visibility of an existing child and does not make one.
    engine::Node* mark = engine::Node::create();
    mark->setVisible(false);
    card->addChild(mark, 0, VarnCard::kTagGainMark);
    card->setGainTempPresent(true);
    EXPECT_TRUE(mark->isVisible());
    card->setGainTempPresent(false);
    EXPECT_FALSE(mark->isVisible());
}

}  // namespace
}  // namespace varn::test
