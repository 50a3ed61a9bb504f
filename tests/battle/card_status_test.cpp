// Status armatures that follow the record, the change-of-side mark and the tutorial's hand.
#include <gtest/gtest.h>

#include <functional>

#include "Classes/GameScene/VarnCard.h"
#include "Classes/GameScene/VarnGame.h"
#include "data/VarnCardData.h"
#include "engine/actions/Actions.h"
#include "engine/armature/Armature.h"
#include "engine/ui/ScrollView.h"
#include "tests/battle/PresentationTest.h"

namespace varn::test {
namespace {

using CardStatusTest = PresentationTest;

TEST_F(CardStatusTest, StatusArmaturesComeAndGoWithTheirCondition) {
    struct Case {
        const char* name;
        int tag;
        std::function<void(VarnCardData&, bool)> set;
    };
    // Each setter switches one condition in the record on or off and does nothing to the card's
    // nodes; the test leaves that to reAddAnimationsIcon().
    const Case kCases[] = {
        {"poisoned", VarnCard::kTagPoisoned,
         [](VarnCardData& d, bool on) { on ? d.setAddPoisoned(2) : d.setResetPoisoned(); }},
        {"bloodthirst", VarnCard::kTagBloodthirst,
         [](VarnCardData& d, bool on) { d.setTypeBloodthirst(on); }},
        {"invincible", VarnCard::kTagInvincible, [](VarnCardData& d, bool on) { d.setTypeInvincible(on); }},
        {"flying", VarnCard::kTagFlying, [](VarnCardData& d, bool on) { d.setTypeFlying(on); }},
    };
    // Cards of earlier cases stay in the scene, so each case uses a tag of its own.
    int tag = VarnGame::kFirstPlayerCardTag;
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        VarnCard* card = addCard("uef_rifleman", true, tag++);
        ASSERT_NE(card, nullptr);
        card->setArea(VarnCard::kAreaPlayerUnits);
        card->getCardData()->setTargetPoison(10);
        EXPECT_EQ(card->getChildByTag(c.tag), nullptr);

        c.set(*card->getCardData(), true);
        // Brings the armatures into line with the record in both directions: it adds those whose
        // condition holds and removes those whose condition has ended.
        card->reAddAnimationsIcon();
        auto* armature = dynamic_cast<engine::Armature*>(card->getChildByTag(c.tag));
        ASSERT_NE(armature, nullptr);
        EXPECT_TRUE(armature->isVisible());
        EXPECT_TRUE(armature->getAnimation()->isPlaying());
        card->reAddAnimationsIcon();
        // The same pointer proves that the running armature was kept; a new one would restart its
        // animation at every refresh.
        EXPECT_EQ(card->getChildByTag(c.tag), armature);  // not created again

        c.set(*card->getCardData(), false);
        card->reAddAnimationsIcon();
        EXPECT_EQ(card->getChildByTag(c.tag), nullptr);
    }
}

TEST_F(CardStatusTest, InvincibleAndFlyingFollowTheFace) {
    VarnCard* card = addCard("uef_rifleman", false, VarnGame::kFirstOpponentCardTag);
    ASSERT_NE(card, nullptr);
    // Both conditions are set before setArea(), which has to bring the armatures up to date by
    // itself: this test never calls reAddAnimationsIcon().
    card->getCardData()->setTypeInvincible(true);
    card->getCardData()->setTypeFlying(true);
    card->setArea(VarnCard::kAreaOpponentHand);  // face down
    // Face down the two are treated differently: the invincible armature is absent, while the
    // flying one exists but is hidden. A change to one must not assume the rule of the other.
    EXPECT_EQ(card->getChildByTag(VarnCard::kTagInvincible), nullptr);
    ASSERT_NE(card->getChildByTag(VarnCard::kTagFlying), nullptr);
    EXPECT_FALSE(card->getChildByTag(VarnCard::kTagFlying)->isVisible());

    // Reaching a row turns the card face up, which creates the first armature and merely shows the
    // second.
    card->setArea(VarnCard::kAreaOpponentUnits);
    EXPECT_NE(card->getChildByTag(VarnCard::kTagInvincible), nullptr);
    EXPECT_TRUE(card->getChildByTag(VarnCard::kTagFlying)->isVisible());
}

TEST_F(CardStatusTest, TheForceShieldSitsInAHolderTheSizeOfTheCard) {
    VarnCard* card = addCard(kShieldCard, true, VarnGame::kFirstPlayerCardTag);
    ASSERT_NE(card, nullptr);
    // The holder is there straight after creation; the card has not been put into any area yet.
    engine::Node* holder = card->getChildByTag(VarnCard::kTagForceShieldHolder);
    ASSERT_NE(holder, nullptr);
    EXPECT_FLOAT_EQ(holder->getContentSize().width, card->getContentSize().width);
    auto* panel = dynamic_cast<engine::ui::ScrollView*>(holder);
    ASSERT_NE(panel, nullptr);
    // The armature lies in the inner container of the scroll view under tag 1, so the search has
    // to start there and not at the holder.
    EXPECT_NE(dynamic_cast<engine::Armature*>(panel->getInnerContainer()->getChildByTag(1)), nullptr);
}

TEST_F(CardStatusTest, CrossingSidesTogglesTheChangeOfSideMarkAndDeathRemovesIt) {
    VarnCard* card = addCard("uef_rifleman", true, VarnGame::kFirstPlayerCardTag);
    ASSERT_NE(card, nullptr);
    // On its own side the card carries no mark, which gives the starting point for the crossing.
    card->setArea(VarnCard::kAreaPlayerUnits);
    card->reAddAnimationsIcon();
    EXPECT_EQ(card->getChildByTag(VarnCard::kTagChangeCommander), nullptr);

    card->setArea(VarnCard::kAreaOpponentUnits);
    card->reAddAnimationsIcon();
    EXPECT_NE(card->getChildByTag(VarnCard::kTagChangeCommander), nullptr);
    // Takes away the node only. The card still stands on the other side, so the next
    // reAddAnimationsIcon() puts the mark back.
    card->removeChangeCommanderAnim();
    EXPECT_EQ(card->getChildByTag(VarnCard::kTagChangeCommander), nullptr);
    card->removeChangeCommanderAnim();  // nothing left to remove

    card->reAddAnimationsIcon();
    ASSERT_NE(card->getChildByTag(VarnCard::kTagChangeCommander), nullptr);
    // Death clears the mark by itself, with no refresh from the caller.
    card->setCardDead(true);
    EXPECT_EQ(card->getChildByTag(VarnCard::kTagChangeCommander), nullptr);
}

TEST_F(CardStatusTest, TheDemonstrationHandComesAndGoesAsTheCallerRunsIt) {
    VarnCard* card = addCard("uef_rifleman", true, VarnGame::kFirstPlayerCardTag);
    ASSERT_NE(card, nullptr);
    // The hand and its shadow are added at once but invisible; the returned action brings them in.
    // A caller that does not run it leaves an unseen hand on the card.
    engine::FiniteTimeAction* show = card->addCardDemoHand();
    engine::Node* hand = card->getChildByTag(VarnCard::kTagDemoHand);
    // The hand's shadow is a child of the card's own shadow, under tag 23, so adding and removing
    // the hand touches two parents.
    engine::Node* shadow = card->getChildByTag(VarnCard::kTagShadow)->getChildByTag(23);
    ASSERT_NE(hand, nullptr);
    ASSERT_NE(shadow, nullptr);
    EXPECT_EQ(hand->getOpacity(), 0);
    // The hand starts at five times its size and shrinks to 1 while it fades in, as if coming down
    // onto the card.
    EXPECT_FLOAT_EQ(hand->getScale(), 5);
    EXPECT_FLOAT_EQ(hand->getPositionX(), card->getContentSize().width);

    layer()->runAction(show);
    step(0.3);
    EXPECT_EQ(hand->getOpacity(), 255);
    EXPECT_FLOAT_EQ(hand->getScale(), 1);
    EXPECT_EQ(shadow->getOpacity(), 130);

    // Removal is an action too: the hand and its shadow are gone once it has run, not when it is
    // created.
    layer()->runAction(card->setRemoveCardDemoHand());
    step(0.3);
    EXPECT_EQ(card->getChildByTag(VarnCard::kTagDemoHand), nullptr);
    EXPECT_EQ(card->getChildByTag(VarnCard::kTagShadow)->getChildByTag(23), nullptr);
    // Without a hand the removal is harmless.
    layer()->runAction(card->setRemoveCardDemoHand());
    // With no hand on the card the call must still return an action that can be run, since callers
    // pass it straight to runAction().
    step(0.3);
}

}  // namespace
}  // namespace varn::test
