// The card's own moves: the flight with a lifted shadow and the shake of a hit.
#include <gtest/gtest.h>

#include "Classes/GameScene/VarnCard.h"
#include "Classes/GameScene/VarnGame.h"
#include "engine/actions/Actions.h"
#include "tests/battle/PresentationTest.h"

namespace varn::test {
namespace {

using CardMovesTest = PresentationTest;

TEST_F(CardMovesTest, MoveWithShadowLiftsTheCardAndLandsItBelowTheTarget) {
    VarnCard* card = addCard("uef_rifleman", true, VarnGame::kFirstPlayerCardTag);
    ASSERT_NE(card, nullptr);
    card->setArea(VarnCard::kAreaPlayerHand);  // face up: a mirrored horizontal scale
    ASSERT_LT(card->getScaleX(), 0);
    step(0.2);  // the turn of the face is over
    // Placed after the turn of the face has finished, so that the flight starts from a card at
    // rest.
    card->setPosition(100, 100);
    const engine::Size size = card->getContentSize();
    const engine::Vec2 centre(size.width / 2, size.height / 2);
    engine::Node* shadow = card->getChildByTag(VarnCard::kTagShadow);
    ASSERT_NE(shadow, nullptr);
    ASSERT_FALSE(shadow->isVisible());

    // Built without running: nothing moves until someone runs it, here on another node.
    engine::FiniteTimeAction* flight = card->getActionCardMoveWithShadow(1.0f, engine::Point(500, 300), 3);
    EXPECT_EQ(card->getNumberOfRunningActions(), 0u);
    // The action is bound to the card, so the card flies although the layer is the one running it.
    layer()->runAction(flight);

    step(0.5);  // the middle of the flight: lifted
    EXPECT_TRUE(shadow->isVisible());
    // The lifted shadow lies 35 to the right of the centre and 35 below it.
    EXPECT_NEAR(shadow->getPositionX(), centre.x + 35, 0.01);
    EXPECT_NEAR(shadow->getPositionY(), centre.y - 35, 0.01);
    // The lift multiplies the scale the card already has. The sign must survive, or a face-up card
    // would flip over in flight.
    EXPECT_NEAR(card->getScaleX(), -1.4, 0.001);
    EXPECT_NEAR(card->getScaleY(), 1.4, 0.001);

    // Brings the total to 1.1 s, past the flight's 1.0 s.
    step(0.6);
    EXPECT_NEAR(card->getPositionX(), 497, 0.01);
    EXPECT_NEAR(card->getPositionY(), 299.9, 0.01);
    EXPECT_NEAR(card->getScaleX(), -1, 0.001);
    EXPECT_NEAR(card->getScaleY(), 1, 0.001);
    EXPECT_NEAR(shadow->getPositionX(), centre.x, 0.01);
    EXPECT_NEAR(shadow->getPositionY(), centre.y, 0.01);
    // The next drop or return hides it.
    EXPECT_TRUE(shadow->isVisible());
}

TEST_F(CardMovesTest, AMoveWithoutTimeLandsAtOnce) {
    struct Case {
        const char* name;
        float duration;
        bool logged;
    };
    // Both durations land the card at once, but only the negative one is reported. Zero has to
    // come first, because the log is searched as a whole and would still hold the line of the
    // negative case.
    const Case kCases[] = {{"zero", 0.0f, false}, {"negative", -0.5f, true}};
    int tag = VarnGame::kFirstPlayerCardTag;
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        VarnCard* card = addCard("uef_rifleman", true, tag++);
        ASSERT_NE(card, nullptr);
        card->runAction(card->getActionCardMoveWithShadow(c.duration, engine::Point(40, 60), 0));
        // No time is stepped on purpose: two frames must be enough for the card to land and the
        // action to finish.
        stepFrames(2);
        EXPECT_NEAR(card->getPositionX(), 40, 0.01);
        EXPECT_NEAR(card->getPositionY(), 59.9, 0.01);
        EXPECT_NEAR(card->getScaleY(), 1, 0.001);
        EXPECT_EQ(card->getNumberOfRunningActions(), 0u);
        EXPECT_EQ(logContains("made instant"), c.logged);
    }
}

TEST_F(CardMovesTest, AStrongerHitShakesInMoreSteps) {
    struct Case {
        int strength;
        int steps;
    };
    // Zero or less gives no steps at all, the weakest hit gives 5, and from 15 on the number stays
    // at 20, so a huge strength cannot make the shake last longer.
    const Case kCases[] = {{-3, 0}, {0, 0}, {1, 5}, {14, 19}, {15, 20}, {100000, 20}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.strength);
        EXPECT_EQ(VarnCard::_bounceSteps(c.strength), c.steps);
    }
}

TEST_F(CardMovesTest, ABounceLocksTheCardAndComesBackToRest) {
    VarnCard* card = addCard("uef_rifleman", true, VarnGame::kFirstPlayerCardTag);
    ASSERT_NE(card, nullptr);
    card->setPosition(300, 200);
    engine::Node* shadow = card->getChildByTag(VarnCard::kTagShadow);
    // Noted before the shake, because the shadow has to come back to this very place.
    const engine::Point shadowHome = shadow->getPosition();

    // Without steps there is no action that could unlock the card at its end, so the lock must not
    // be set either.
    card->setBounce(0);
    EXPECT_FALSE(card->isCardLockMove());
    EXPECT_EQ(card->getNumberOfRunningActions(), 0u);

    card->setBounce(15);  // 20 steps of 0.02 s
    EXPECT_TRUE(card->isCardLockMove());
    EXPECT_TRUE(shadow->isVisible());
    // Halfway through the 20 * 0.02 = 0.4 s; the next step brings the total to 0.45 s, just past
    // the end.
    step(0.2);
    EXPECT_TRUE(card->isCardLockMove());
    step(0.25);
    EXPECT_FALSE(card->isCardLockMove());
    EXPECT_FALSE(shadow->isVisible());
    // The shake must add up to nothing, otherwise a card hit again and again would wander from its
    // place.
    EXPECT_NEAR(card->getPositionX(), 300, 0.01);
    EXPECT_NEAR(card->getPositionY(), 200, 0.01);
    EXPECT_NEAR(card->getScaleX(), 1, 0.001);
    EXPECT_NEAR(card->getScaleY(), 1, 0.001);
    EXPECT_NEAR(shadow->getPositionX(), shadowHome.x, 0.01);
    EXPECT_NEAR(shadow->getPositionY(), shadowHome.y, 0.01);
}

}  // namespace
}  // namespace varn::test
