// Health changes, the damage count-down with the force shield and survivability, death and revival.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/GameScene/VarnCard.h"
#include "Classes/GameScene/VarnGame.h"
#include "Classes/GameScene/VarnStatistics.h"
#include "data/VarnCardData.h"
#include "engine/base/Array.h"
#include "engine/render/Label.h"
#include "engine/render/ParticleSystem.h"
#include "tests/battle/PresentationTest.h"

namespace varn::test {
namespace {

using CardHealthTest = PresentationTest;

std::string healthText(VarnCard* card) {
    engine::Node* badge = card->getChildByTag(VarnCard::kTagHealth);
    auto* label =
        badge ? dynamic_cast<engine::Label*>(badge->getChildByTag(VarnCard::kTagBadgeLabel)) : nullptr;
    return label ? label->getString() : "<none>";
}

// A card on the table in the action phase with the health given.
VarnCard* placed(VarnCard* card, int health) {
    card->setArea(VarnCard::kAreaPlayerUnits);
    card->getCardData()->setHealth(health);
    // The start health is the ceiling for healing. It is set equal to the health here, so a test
    // that wants a wounded card lowers the health afterwards.
    card->getCardData()->setHealthStart(health);
    return card;
}

TEST_F(CardHealthTest, AHitCountsTheHealthDownOnePointAStep) {
    statistics()->setGamePhase(VarnStatistics::kPhaseAction);
    VarnCard* card = placed(addCard("uef_rifleman", true, VarnGame::kFirstPlayerCardTag), 5);
    card->setCardDamage(3);
    // The call itself already takes the first of the three points, which leaves 2 to count down,
    // while the badge still shows 5 until the first step.
    EXPECT_EQ(card->getDamage(), 2);
    EXPECT_FALSE(card->isCardAffectedEnd());
    EXPECT_TRUE(card->getChildByTag(VarnCard::kTagRedLight)->isVisible());
    EXPECT_EQ(card->getCardData()->getCardDamageHeal(), 3);

    std::vector<std::string> shown = {healthText(card)};
    ASSERT_TRUE(runUntil(
        [&] {
            // A number is noted each time the badge changes, so a step that took two points at
            // once would leave a gap in the list. The run ends when the card has no changes under
            // way.
            if (shown.back() != healthText(card)) shown.push_back(healthText(card));
            return card->getCardChanges() == 0;
        },
        1.0));
    EXPECT_EQ(shown, (std::vector<std::string>{"5", "4", "3", "2"}));
    EXPECT_EQ(card->getCardData()->getHealth(), 2);
    EXPECT_EQ(card->getDamage(), 0);
    EXPECT_TRUE(card->isCardAffectedEnd());
}

// What a hit still has to take off the health is pending only until its count-down ends: a later
// hit is weighed (a gunslinger's kill) by its own points alone.
TEST_F(CardHealthTest, TheDamageOfAHitIsPendingOnlyUntilItsCountDownEnds) {
    statistics()->setGamePhase(VarnStatistics::kPhaseAction);
    VarnCard* card = placed(addCard("uef_rifleman", true, VarnGame::kFirstPlayerCardTag), 8);
    // If the first hit stayed pending, the second would read 6 instead of 3. The health goes from
    // 8 to 5 to 2, so the card survives both hits.
    for (int hit = 0; hit < 2; ++hit) {
        SCOPED_TRACE(hit);
        card->setCardDamage(3);
        EXPECT_EQ(card->getCardData()->getCardDamageHeal(), 3);
        ASSERT_TRUE(runUntil([&] { return card->getCardChanges() == 0; }, 1.0));
        EXPECT_EQ(card->getCardData()->getCardDamageHeal(), 0);
    }
    EXPECT_EQ(card->getCardData()->getHealth(), 2);
}

TEST_F(CardHealthTest, SurvivabilityHoldsOneHitAtOneHealthAndTheNextKills) {
    statistics()->setGamePhase(VarnStatistics::kPhaseAction);
    VarnCard* card = placed(addCard("uef_rifleman", true, VarnGame::kFirstPlayerCardTag), 2);
    VarnCardData* record = card->getCardData();
    record->setTypeSurvivability(1);
    // The count-down stops at 1 instead of going on to 0, which uses up the single charge. The
    // points left over from the 10 are dropped as well, or they would kill the card later without
    // a new hit.
    card->setCardDamage(10);
    ASSERT_TRUE(runUntil([&] { return card->getCardChanges() == 0; }, 1.0));
    EXPECT_EQ(record->getHealth(), 1);
    EXPECT_EQ(record->getTypeSurvivability(), 0);
    EXPECT_EQ(card->getDamage(), 0);
    EXPECT_FALSE(card->getChildByTag(VarnCard::kTagDeadIcon)->isVisible());

    card->setCardDamage(1);
    ASSERT_TRUE(runUntil([&] { return card->getCardChanges() == 0; }, 1.0));
    EXPECT_EQ(record->getHealth(), 0);
    EXPECT_TRUE(card->getChildByTag(VarnCard::kTagDeadIcon)->isVisible());
    EXPECT_TRUE(card->getChildByTag(VarnCard::kTagBlackout)->isVisible());
}

TEST_F(CardHealthTest, AForceShieldTakesWholeHitsUntilItIsGone) {
    VarnCard* card = placed(addCard(kShieldCard, true, VarnGame::kFirstPlayerCardTag), 5);
    engine::Node* icon = card->getChildByTag(VarnCard::kTagAbilityIcon);
    // Both parts must be there at first, so that finding them gone at the end shows they were
    // removed.
    ASSERT_NE(icon->getChildByTag(VarnCard::kTagForceShieldCount), nullptr);
    ASSERT_NE(card->getChildByTag(VarnCard::kTagForceShieldHolder), nullptr);

    // A hit costs one charge whatever its size: 100 points and then 1 point each use up one. The
    // health stays at 5, and no count-down is started.
    card->setCardDamage(100);
    EXPECT_EQ(card->getCardData()->getHealth(), 5);
    EXPECT_EQ(card->getCardChanges(), 0);
    auto* count = dynamic_cast<engine::Label*>(icon->getChildByTag(VarnCard::kTagForceShieldCount));
    ASSERT_NE(count, nullptr);
    EXPECT_EQ(count->getString(), "1");

    card->setCardDamage(1);
    EXPECT_EQ(card->getCardData()->getHealth(), 5);
    EXPECT_EQ(card->getCardData()->getTypeForceShield(), 0);
    EXPECT_EQ(card->getChildByTag(VarnCard::kTagAbilityIcon)->getChildByTag(VarnCard::kTagForceShieldCount),
              nullptr);
    EXPECT_EQ(card->getChildByTag(VarnCard::kTagForceShieldHolder), nullptr);

    // No hit at all, or a negative one, changes nothing.
    card->setCardDamage(0);
    // Negative damage is logged and ignored; it must not work as a heal.
    card->setCardDamage(-4);
    EXPECT_EQ(card->getCardChanges(), 0);
    EXPECT_EQ(card->getCardData()->getHealth(), 5);
    EXPECT_TRUE(logContains("damage -4"));
}

TEST_F(CardHealthTest, HealingStaysWithinTheStartHealthAndTheTacticsPhaseOnlyShowsIt) {
    struct Case {
        const char* name;
        int phase;
        int health;
        int start;
        bool heal;  // setCardHealHealth, else setCardChangeHealth
        int change;
        int recordHealth;
        std::string shown;
        int tactical;
    };
    // Healing stops at the start health, so 2 + 10 gives 4, while a plain change may pass it: 2 +
    // 5 gives 7. In the tactics phase the record stays at 3 and only the badge moves, to 5 for +2.
    // For -9 the badge stops at 0, but the gathered change keeps the full -9.
    const Case kCases[] = {
        {"a heal stops at the start health", VarnStatistics::kPhaseAction, 2, 4, true, 10, 4, "4", 0},
        {"a change in the action phase moves the start too", VarnStatistics::kPhaseAction, 2, 4, false, 5, 7,
         "7", 0},
        {"action phase loss", VarnStatistics::kPhaseAction, 4, 4, false, -1, 3, "3", 0},
        {"tactics phase gathers the change", VarnStatistics::kPhaseTactics, 3, 4, false, 2, 3, "5", 2},
        {"tactics phase shows no less than 0", VarnStatistics::kPhaseTactics, 3, 4, false, -9, 3, "0", -9},
    };
    int tag = VarnGame::kFirstPlayerCardTag;
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        statistics()->setGamePhase(c.phase);
        VarnCard* card = placed(addCard("uef_rifleman", true, tag++), c.start);
        // Lowering the health after placed() leaves the start health as the ceiling the heal is
        // measured against.
        card->getCardData()->setHealth(c.health);
        if (c.heal) {
            card->setCardHealHealth(c.change);
        } else {
            card->setCardChangeHealth(c.change);
            // A plain change is not a hit, so it leaves no pending damage behind.
            EXPECT_EQ(card->getCardData()->getCardDamageHeal(), 0);
        }
        step(0.5);
        EXPECT_EQ(card->getCardChanges(), 0);
        EXPECT_EQ(card->getCardData()->getHealth(), c.recordHealth);
        EXPECT_EQ(healthText(card), c.shown);
        EXPECT_EQ(card->getCardData()->getHealthChangeTactical(), c.tactical);
    }
}

TEST_F(CardHealthTest, TheTacticsChangeIsAppliedWhenTheActionPhaseOpens) {
    statistics()->setGamePhase(VarnStatistics::kPhaseTactics);
    VarnCard* card = placed(addCard("uef_rifleman", true, VarnGame::kFirstPlayerCardTag), 4);
    card->setCardChangeHealth(-5);
    step(0.5);
    // The gathered -5 is applied to the start health and the health at once. 4 - 5 would be -1, so
    // both stop at 0 and the card dies. The gathered change is cleared with it, or it could be
    // applied a second time.
    card->setChangeHealthOnTacticalPhase();
    EXPECT_EQ(card->getCardData()->getHealthChangeTactical(), 0);
    EXPECT_EQ(card->getCardData()->getHealthStart(), 0);
    EXPECT_EQ(card->getCardData()->getHealth(), 0);
    EXPECT_TRUE(card->getChildByTag(VarnCard::kTagDeadIcon)->isVisible());
}

TEST_F(CardHealthTest, DeathTellsTheBattleAndRevivalBringsTheCardBack) {
    statistics()->setGamePhase(VarnStatistics::kPhaseAction);
    VarnCard* dying = placed(addCard(kFixedAttackCard, false, VarnGame::kFirstOpponentCardTag), 6);
    VarnCard* duelist = placed(addCard("uef_rifleman", true, VarnGame::kFirstPlayerCardTag), 4);
    duelist->getCardData()->setTargetDuelist(dying);
    engine::Array* cards = engine::Array::create();
    // create() leaves the array to the autorelease pool, and the step below runs frames that would
    // drain it. The reference keeps the array valid for as long as the battle state points at it.
    cards->retain();
    cards->addObject(dying);
    cards->addObject(duelist);
    statistics()->setArrayCards(cards);

    dying->setCardDead(true);
    // The checks follow without a step: setCardDead() sets the health to 0 and informs the battle
    // at once, with no count-down. It also clears the other card's duel target, so nobody keeps
    // aiming at a dead card.
    EXPECT_EQ(dying->getCardData()->getHealth(), 0);
    EXPECT_EQ(duelist->getCardData()->getTargetDuelist(), nullptr);
    EXPECT_TRUE(statistics()->getAppearCardDeadDetector());
    EXPECT_EQ(statistics()->getAppearCardDeadExplosive(), dying);
    EXPECT_EQ(statistics()->getAppearCardDeadExplosiveValue(), 2);
    EXPECT_EQ(statistics()->getAppearCardDeadForGain(), dying);
    for (int tag : {VarnCard::kTagInitiative, VarnCard::kTagAttack, VarnCard::kTagHealth})
        EXPECT_FALSE(dying->getChildByTag(tag)->isVisible()) << tag;
    // Red souls for a machine, under the card's parent, gone by themselves.
    auto* soul = dynamic_cast<engine::ParticleSystem*>(layer()->getChildByTag(11072));
    ASSERT_NE(soul, nullptr);
    EXPECT_FLOAT_EQ(soul->getStartColor().r, 1);
    EXPECT_FLOAT_EQ(soul->getStartColor().g, 0);
    EXPECT_TRUE(soul->isAutoRemoveOnFinish());

    // Revival counts the health back up to 3 and brings back the hidden badges. The card is marked
    // as having made its move.
    dying->setCardLive(3);
    step(0.5);
    EXPECT_EQ(dying->getCardData()->getHealth(), 3);
    EXPECT_TRUE(dying->getCardData()->isCardMadeMove());
    EXPECT_FALSE(dying->getChildByTag(VarnCard::kTagDeadIcon)->isVisible());
    EXPECT_TRUE(dying->getChildByTag(VarnCard::kTagHealth)->isVisible());
    EXPECT_EQ(healthText(dying), "3");
    EXPECT_EQ(dying->getCardChanges(), 0);
    // The pointer is taken back before the release, so the battle state is not left with an array
    // that may be gone.
    statistics()->setArrayCards(nullptr);
    cards->release();
}

}  // namespace
}  // namespace varn::test
