// The four ability engines on real card nodes of the sample catalogue: what an aura, a gain, an
// inspire and a trigger change, that each link is applied once and undone once, and that no link
// outlives the card it points at.
#include <gtest/gtest.h>

#include <memory>

#include "Classes/GameScene/VarnCard.h"
#include "Classes/GameScene/VarnCardAura.h"
#include "Classes/GameScene/VarnCardGain.h"
#include "Classes/GameScene/VarnCardInspire.h"
#include "Classes/GameScene/VarnCardTrigger.h"
#include "Classes/GameScene/VarnSortInfo.h"
#include "Classes/GameScene/VarnStatisticValue.h"
#include "Classes/GameScene/VarnStatistics.h"
#include "data/VarnCardData.h"
#include "tests/battle/CardTableTest.h"

namespace varn::test {
namespace {

constexpr int kPlayerUnits = VarnCard::kAreaPlayerUnits;
constexpr int kOpponentUnits = VarnCard::kAreaOpponentUnits;
constexpr int kPlayerHand = VarnCard::kAreaPlayerHand;
// Long enough for every badge change of a card to store its value.
constexpr double kBadgeSeconds = 1.0;

int attackOf(const VarnCard* card) { return card->getCardData()->getAttack(); }
int initiativeOf(const VarnCard* card) { return card->getCardData()->getInitiative(); }

class AbilityEnginesTest : public CardTableTest {
protected:
    void SetUp() override {
        CardTableTest::SetUp();
        aura_ = std::make_unique<VarnCardAura>(cards(), statistics());
        gain_ = std::make_unique<VarnCardGain>(cards(), statistics());
        inspire_ = std::make_unique<VarnCardInspire>(cards(), statistics());
        trigger_ = std::make_unique<VarnCardTrigger>(cards());
        // The battle's start values.
        for (int index : {VarnStatistics::kCommandPoints1, VarnStatistics::kCommandPoints2})
            statistics()->getPlaeyrCPH(index)->setValue(10);
        for (int index : {VarnStatistics::kHandSize1, VarnStatistics::kHandSize2})
            statistics()->getPlaeyrCPH(index)->setValue(5);
    }

    void TearDown() override {
        trigger_.reset();
        inspire_.reset();
        gain_.reset();
        aura_.reset();
        CardTableTest::TearDown();
    }

    // A card put from its hand into a table area, reported as the battle does.
    VarnCard* put(const char* id, int side, int area, float x, const char* keys = nullptr) {
        const int hand = side == kPlayer ? kPlayerHand : VarnCard::kAreaOpponentHand;
        VarnCard* card = place({id, side, hand, keys, nullptr, x});
        // Dealt, the card has settled in its hand.
        card->setPrevArea(hand);
        moveTo(card, area);
        return card;
    }

    void moveTo(VarnCard* card, int area) {
        card->setArea(area);
        aura_->setHandlesCardMadeMoveNewArea(card);
        gain_->setHandlesCardMadeMoveNewArea(card);
        card->setPrevArea(area);
    }

    // A death as the battle processes it: the card node's own, then the engines'.
    void kill(VarnCard* card) {
        card->setCardDead(true);
        aura_->setRemoveCardDeadLink(card);
        gain_->setRemoveCardDeadLink(card);
    }

    // A revival as the battle processes it: the card is examined as if newly put where it lies.
    void revive(VarnCard* card, int health) {
        card->setCardLive(health);
        aura_->setHandlesCardMadeMoveNewArea(card);
        gain_->setHandlesCardMadeMoveNewArea(card);
    }

    int value(int index) { return statistics()->getPlaeyrCPH(index)->getValue(); }

    std::unique_ptr<VarnCardAura> aura_;
    std::unique_ptr<VarnCardGain> gain_;
    std::unique_ptr<VarnCardInspire> inspire_;
    std::unique_ptr<VarnCardTrigger> trigger_;
};

TEST_F(AbilityEnginesTest, AnAuraAppliesOnceAndLeavesWithTheCondition) {
    // Allied organic units on the table get +1 attack.
    VarnCard* sergeant = put("uef_drill_sergeant", kPlayer, kPlayerUnits, 100);
    VarnCard* rifleman = put("uef_rifleman", kPlayer, kPlayerUnits, 300);
    VarnCard* enemy = put("uef_rifleman", kOpponent, kOpponentUnits, 300);
    EXPECT_EQ(attackOf(rifleman), 3);
    EXPECT_EQ(attackOf(enemy), 2);
    EXPECT_EQ(attackOf(sergeant), 2);

    // Examined again, from either side of the link, a linked card changes nothing.
    aura_->setHandlesCardMadeMoveCurrentArea(rifleman);
    aura_->setHandlesCardMadeMoveNewArea(sergeant);
    aura_->setHandlesCardMadeMoveNewArea(rifleman);
    EXPECT_EQ(attackOf(rifleman), 3);
    EXPECT_EQ(sergeant->getCardData()->getAuraActCardArrayCount(), 1);

    // Back in the hand it no longer meets the table condition.
    moveTo(rifleman, kPlayerHand);
    EXPECT_EQ(attackOf(rifleman), 2);
    EXPECT_EQ(sergeant->getCardData()->getAuraActCardArrayCount(), 0);
    // An aura card taken back to the hand gives its changes back as well.
    moveTo(rifleman, kPlayerUnits);
    EXPECT_EQ(attackOf(rifleman), 3);
    moveTo(sergeant, kPlayerHand);
    EXPECT_EQ(attackOf(rifleman), 2);
}

TEST_F(AbilityEnginesTest, AnAurasDeathUndoesItsChangesAndSideValues) {
    // +1 initiative to allied units; +2 command points to its side, -5 to the other, +1 hand size.
    statistics()->getPlaeyrCPH(VarnStatistics::kCommandPoints2)->setValue(2);
    VarnCard* rifleman = put("uef_rifleman", kPlayer, kPlayerUnits, 300);
    VarnCard* broker = put("neu_the_broker", kPlayer, kPlayerUnits, 100, R"("AuraChangeEnemyCP": -5)");
    EXPECT_EQ(initiativeOf(rifleman), 7);
    EXPECT_EQ(value(VarnStatistics::kCommandPoints1), 12);
    EXPECT_EQ(value(VarnStatistics::kCommandPoints2), 0);
    EXPECT_EQ(value(VarnStatistics::kHandSize1), 6);

    // The side values apply once however often the card is looked at.
    aura_->setHandlesCardMadeMoveCurrentArea(broker);
    aura_->setHandlesCardMadeMoveNewArea(broker);
    EXPECT_EQ(value(VarnStatistics::kCommandPoints1), 12);
    EXPECT_EQ(value(VarnStatistics::kHandSize1), 6);

    statistics()->setAppearCardDeadWithAura(false);
    kill(broker);
    EXPECT_FALSE(statistics()->getAppearCardDeadWithAura());
    EXPECT_EQ(initiativeOf(rifleman), 6);
    EXPECT_EQ(value(VarnStatistics::kCommandPoints1), 10);
    // What the floor at 0 cut off comes back with the removal: 2, not 5.
    EXPECT_EQ(value(VarnStatistics::kCommandPoints2), 2);
    EXPECT_EQ(value(VarnStatistics::kHandSize1), 5);
    EXPECT_FALSE(broker->getCardData()->isAuraPresent());
}

TEST_F(AbilityEnginesTest, AnOpponentsAuraChangesTheOtherSidesValues) {
    put("neu_the_broker", kOpponent, kOpponentUnits, 100);
    EXPECT_EQ(value(VarnStatistics::kCommandPoints2), 12);
    EXPECT_EQ(value(VarnStatistics::kCommandPoints1), 9);
    EXPECT_EQ(value(VarnStatistics::kHandSize2), 6);
    EXPECT_EQ(value(VarnStatistics::kHandSize1), 5);
}

TEST_F(AbilityEnginesTest, ACardThatDiesGivesItsAuraBackAndIsGivenItOnceWhenRevived) {
    put("uef_drill_sergeant", kPlayer, kPlayerUnits, 100);
    VarnCard* rifleman = put("uef_rifleman", kPlayer, kPlayerUnits, 300);
    ASSERT_EQ(attackOf(rifleman), 3);
    rifleman->setCardDead(true);
    EXPECT_EQ(attackOf(rifleman), 2);
    revive(rifleman, 3);
    EXPECT_EQ(attackOf(rifleman), 3);
}

TEST_F(AbilityEnginesTest, NoLinkOutlivesACardLeavingPlay) {
    VarnCard* sergeant = put("uef_drill_sergeant", kPlayer, kPlayerUnits, 100);
    VarnCard* core = put("bae_prime_core", kPlayer, kPlayerUnits, 500);
    VarnCard* rifleman = put("uef_rifleman", kPlayer, kPlayerUnits, 300);
    ASSERT_EQ(sergeant->getCardData()->getAuraActCardArrayCount(), 1);
    ASSERT_EQ(core->getCardData()->getGainCardArrayCount(), 2);
    ASSERT_EQ(attackOf(core), 7);

    aura_->setRemoveCardLeavingPlay(rifleman);
    gain_->setRemoveCardLeavingPlay(rifleman);
    statistics()->getSortInfo()->removeCardId(rifleman);
    rifleman->removeFromParent();
    cards()->removeObject(rifleman);
    EXPECT_EQ(sergeant->getCardData()->getAuraActCardArrayCount(), 0);
    EXPECT_EQ(core->getCardData()->getGainCardArrayCount(), 1);
    EXPECT_EQ(attackOf(core), 6);
    // Examined again, nothing reaches for the card that has gone.
    aura_->setHandlesCardMadeMoveCurrentArea(sergeant);
    gain_->setHandlesCardMadeMoveCurrentArea(core);
    EXPECT_EQ(attackOf(core), 6);
}

TEST_F(AbilityEnginesTest, AGainGrowsAndShrinksWithItsLinks) {
    // +1 attack for every allied unit on the table.
    VarnCard* core = put("bae_prime_core", kPlayer, kPlayerUnits, 100);
    VarnCard* first = put("uef_rifleman", kPlayer, kPlayerUnits, 300);
    put("uef_rifleman", kPlayer, kPlayerUnits, 500);
    VarnCard* third = put("uef_rifleman", kPlayer, kPlayerUnits, 700);
    put("uef_rifleman", kOpponent, kOpponentUnits, 300);
    EXPECT_EQ(attackOf(core), 8);
    gain_->setHandlesCardMadeMoveCurrentArea(nullptr);
    EXPECT_EQ(attackOf(core), 8);

    kill(first);
    EXPECT_EQ(attackOf(core), 7);
    moveTo(third, kPlayerHand);
    EXPECT_EQ(attackOf(core), 6);
    EXPECT_EQ(core->getCardData()->getGainCardArrayCount(), 1);
}

TEST_F(AbilityEnginesTest, ADeadOwnerGivesItsGrowthBackAndGrowsOnceWhenRevived) {
    VarnCard* core = put("bae_prime_core", kPlayer, kPlayerUnits, 100);
    put("uef_rifleman", kPlayer, kPlayerUnits, 300);
    put("uef_rifleman", kPlayer, kPlayerUnits, 500);
    ASSERT_EQ(attackOf(core), 7);
    kill(core);
    EXPECT_EQ(attackOf(core), 5);
    EXPECT_EQ(core->getCardData()->getGainCardArrayCount(), 0);
    // A dead owner links to nothing.
    gain_->setHandlesCardMadeMoveCurrentArea(nullptr);
    EXPECT_EQ(core->getCardData()->getGainCardArrayCount(), 0);

    revive(core, 5);
    EXPECT_EQ(attackOf(core), 7);
}

TEST_F(AbilityEnginesTest, AnOwnerThatLivesByItsLinksDiesWithoutThem) {
    // Lives by its links to allied mechanical units.
    VarnCard* lonely = put("bae_repair_hub", kPlayer, kPlayerUnits, 100);
    VarnCard* linkedHub = put("bae_repair_hub", kOpponent, kOpponentUnits, 100);
    VarnCard* turret = put("bae_turret", kOpponent, kOpponentUnits, 300);
    // Outside the action phase a lost link kills nothing.
    statistics()->setGamePhase(VarnStatistics::kPhaseTactics);
    ASSERT_EQ(linkedHub->getCardData()->getGainCardArrayCount(), 1);

    statistics()->setGamePhase(VarnStatistics::kPhaseAction);
    gain_->setRemoveCardsChangeGetLife();
    EXPECT_EQ(lonely->getCardData()->getHealth(), 0);
    EXPECT_GT(linkedHub->getCardData()->getHealth(), 0);

    // In the action phase it dies the moment its last link goes.
    kill(turret);
    EXPECT_EQ(linkedHub->getCardData()->getHealth(), 0);
}

TEST_F(AbilityEnginesTest, InspireBoostsEveryMatchingCardEachShot) {
    // Allied units get +1 attack and +1 initiative for good.
    VarnCard* warlord = put("neu_warlord", kPlayer, kPlayerUnits, 100);
    VarnCard* rifleman = put("uef_rifleman", kPlayer, kPlayerUnits, 300);
    VarnCard* fallen = put("uef_rifleman", kPlayer, kPlayerUnits, 500);
    VarnCard* enemy = put("uef_rifleman", kOpponent, kOpponentUnits, 300);
    fallen->setCardDead(true);

    inspire_->setInspireCardMadeMove(warlord);
    inspire_->setInspireCardMadeMove(warlord);
    EXPECT_EQ(attackOf(rifleman), 4);
    EXPECT_EQ(rifleman->getCardData()->getAttackStart(), 4);
    EXPECT_EQ(initiativeOf(rifleman), 8);
    EXPECT_EQ(attackOf(warlord), 4);
    EXPECT_EQ(attackOf(fallen), 2);
    EXPECT_EQ(attackOf(enemy), 2);

    moveTo(warlord, kPlayerHand);
    inspire_->setInspireCardMadeMove(warlord);
    EXPECT_EQ(attackOf(rifleman), 4);
}

TEST_F(AbilityEnginesTest, InspiredSplashLastsTheRoundAndHealingStays) {
    VarnCard* source = put("neu_warlord", kPlayer, kPlayerUnits, 100,
                           R"("InspireChangeSplashDamage": 1, "InspireChangeHeal": 2)");
    VarnCard* rifleman = put("uef_rifleman", kPlayer, kPlayerUnits, 300);
    inspire_->setInspireCardMadeMove(source);
    VarnCardData& record = *rifleman->getCardData();
    EXPECT_EQ(record.getTypeSplashDamage(), 1);
    EXPECT_EQ(record.getTypeHeal(), 2);
    // What the round end restores.
    EXPECT_TRUE(record.isSetResetSplashDamage());
    EXPECT_EQ(record.getTypeSplashDamage(), 0);
    EXPECT_EQ(record.getTypeHeal(), 2);
}

TEST_F(AbilityEnginesTest, TriggersReactToTheirKindOfEvent) {
    // Self, on acting: +1 attack for the round.
    VarnCard* brawler = put("neu_brawler", kPlayer, kPlayerUnits, 100);
    // Allied organic units hit: +1 attack for good.
    VarnCard* swarm = put("kht_swarm_mind", kPlayer, kPlayerUnits, 300);
    VarnCard* rifleman = put("uef_rifleman", kPlayer, kPlayerUnits, 500);
    VarnCard* inHand = place({"kht_swarm_mind", kPlayer, kPlayerHand});

    trigger_->setChangeCardsAbilityForTrigger(rifleman, VarnCardTrigger::kKindCardActive);
    step(kBadgeSeconds);
    EXPECT_EQ(attackOf(brawler), 2);
    trigger_->setChangeCardsAbilityForTrigger(brawler, VarnCardTrigger::kKindCardActive);
    step(kBadgeSeconds);
    EXPECT_EQ(attackOf(brawler), 3);
    EXPECT_EQ(brawler->getCardData()->getAttackStart(), 2);

    rifleman->getCardData()->setCardDamageHeal(1);
    trigger_->setChangeCardsAbilityForTrigger(rifleman, VarnCardTrigger::kKindCardTarget);
    step(kBadgeSeconds);
    EXPECT_EQ(attackOf(swarm), 4);
    EXPECT_EQ(swarm->getCardData()->getAttackStart(), 4);
    EXPECT_EQ(attackOf(inHand), 3);
    EXPECT_EQ(attackOf(brawler), 3);
    EXPECT_EQ(rifleman->getCardData()->getCardDamageHeal(), 0);

    swarm->setCardDead(true);
    trigger_->setChangeCardsAbilityForTrigger(rifleman, VarnCardTrigger::kKindCardTarget);
    step(kBadgeSeconds);
    EXPECT_EQ(attackOf(swarm), 4);
}

TEST_F(AbilityEnginesTest, ADeathTriggerFiresWhenThePendingDamageReachesTheHealth) {
    // Allied units about to die: +1 attack and +2 health for good.
    VarnCard* hatchery = put("dna_hatchery", kPlayer, kPlayerUnits, 100);
    VarnCard* rifleman = put("uef_rifleman", kPlayer, kPlayerUnits, 300);
    rifleman->getCardData()->setCardDamageHeal(3);
    trigger_->setChangeCardsAbilityForTrigger(rifleman, VarnCardTrigger::kKindCardTarget);
    step(kBadgeSeconds);
    EXPECT_EQ(attackOf(hatchery), 1);

    rifleman->getCardData()->setCardDamageHeal(4);
    trigger_->setChangeCardsAbilityForTrigger(rifleman, VarnCardTrigger::kKindCardTarget);
    step(kBadgeSeconds);
    EXPECT_EQ(attackOf(hatchery), 2);
}

}  // namespace
}  // namespace varn::test
