// Aura, gain, inspire and trigger in a real battle: scripted situations of sample cards put on the
// table as the placement puts them, the action phase opened, shots fired, and what each ability
// did read from the cards and the battle state.
#include <gtest/gtest.h>

#include "Classes/GameScene/VarnCard.h"
#include "Classes/GameScene/VarnStatisticValue.h"
#include "Classes/GameScene/VarnStatistics.h"
#include "engine/base/Array.h"
#include "tests/battle/SituationTest.h"

namespace varn::test {
namespace {

constexpr int kPlayer = 1;
constexpr int kOpponent = 2;
constexpr int kPlayerUnits = VarnCard::kAreaPlayerUnits;
constexpr int kOpponentUnits = VarnCard::kAreaOpponentUnits;
constexpr int kPlayerHand = VarnCard::kAreaPlayerHand;
constexpr int kOpponentActions = VarnCard::kAreaOpponentActions1;

constexpr const char* kFirst = "\"Initiative\": 20";
constexpr const char* kLast = "\"Initiative\": 1";

class AbilitiesInBattleTest : public SituationTest {
protected:
    int value(int index) const {
        return situation_->game()->getStatistics()->getPlaeyrCPH(index)->getValue();
    }
    int attack(const char* label) const { return record(label).getAttack(); }

    // Every card an aura or gain list holds is one of the battle's cards.
    void expectListsInPlay() const {
        engine::Array* cards = situation_->game()->getArrayCards();
        for (engine::Ref* object : *cards) {
            const VarnCardData& source = *static_cast<VarnCard*>(object)->getCardData();
            for (int i = 0; i < source.getAuraActCardArrayCount(); ++i)
                EXPECT_TRUE(cards->containsObject(source.getAuraActCardArray(i))) << source.getName();
            for (int i = 0; i < source.getGainCardArrayCount(); ++i)
                EXPECT_TRUE(cards->containsObject(source.getGainCardArray(i))) << source.getName();
        }
    }
};

TEST_F(AbilitiesInBattleTest, AnAuraAppliesOnceAndItsDeathTakesItAllBack) {
    BattleSituation& s = openSituation();
    // Organic allies +1 attack; the broker gives its allies +1 initiative, its side +2 command
    // points and +1 hand size, and here -5 command points to the player, who has 2.
    ASSERT_TRUE(s.setUp(
        {{"A", "uef_sniper", kPlayer, kPlayerUnits, kFirst},
         {"S", "uef_drill_sergeant", kPlayer, kPlayerUnits, kLast},
         {"R", "uef_rifleman", kPlayer, kPlayerUnits, kLast},
         {"B", "neu_the_broker", kOpponent, kOpponentUnits,
          "\"Initiative\": 1, \"Health\": 1, \"AuraChangeEnemyCP\": -5"},
         {"O", "neu_mercenary", kOpponent, kOpponentUnits, kLast}},
        [](BattleSituation& situation) {
            situation.game()->getStatistics()->getPlaeyrCPH(VarnStatistics::kCommandPoints1)->setValue(2);
        }));
    // The placement reports every card more than once: each link still counts once.
    EXPECT_EQ(attack("R"), 3);
    EXPECT_EQ(attack("A"), 5);
    EXPECT_EQ(attack("S"), 2);
    EXPECT_EQ(record("O").getInitiative(), 2);
    EXPECT_EQ(value(VarnStatistics::kCommandPoints1), 0);
    EXPECT_EQ(value(VarnStatistics::kCommandPoints2), 12);
    EXPECT_EQ(value(VarnStatistics::kHandSize2), 6);

    ASSERT_TRUE(s.fireAt("B"));
    EXPECT_EQ(health("B"), 0);
    EXPECT_EQ(record("O").getInitiative(), 1);
    EXPECT_EQ(value(VarnStatistics::kCommandPoints1), 2);
    EXPECT_EQ(value(VarnStatistics::kCommandPoints2), 10);
    EXPECT_EQ(value(VarnStatistics::kHandSize2), 5);
    EXPECT_FALSE(s.game()->getStatistics()->getAppearCardDeadWithAura());
    EXPECT_EQ(attack("R"), 3);
}

TEST_F(AbilitiesInBattleTest, ARevivedCardCarriesAnAuraOnce) {
    BattleSituation& s = openSituation();
    // The mercenary dies under the sergeant's aura (organic allies +1 attack), not beside it, and the
    // reanimation brings it back.
    ASSERT_TRUE(
        s.setUp({{"A", "uef_sniper", kPlayer, kPlayerUnits, kFirst},
                 {"V", "dna_reanimate", kOpponent, kOpponentActions, "\"Initiative\": 10"},
                 {"S", "uef_drill_sergeant", kOpponent, kOpponentUnits, kLast},
                 {"F", "bae_turret", kOpponent, kOpponentUnits, kLast},
                 {"R", "neu_mercenary", kOpponent, kOpponentUnits, "\"Initiative\": 1, \"Health\": 1"}}));
    ASSERT_EQ(attack("R"), 3);
    ASSERT_TRUE(s.fireAt("R"));
    ASSERT_EQ(health("R"), 0);
    ASSERT_EQ(s.actor(), s.card("V"));
    ASSERT_TRUE(s.fireAt("R"));
    ASSERT_GT(health("R"), 0);
    EXPECT_EQ(attack("R"), 3);
    EXPECT_EQ(record("S").getAuraActCardArrayCount(), 1);
}

TEST_F(AbilitiesInBattleTest, AGainShrinksWithItsLinksAndALifeByLinksEnds) {
    BattleSituation& s = openSituation();
    // The core grows +1 attack per allied unit; a repair hub lives by allied mechanical units.
    ASSERT_TRUE(
        s.setUp({{"A", "uef_sniper", kPlayer, kPlayerUnits, kFirst},
                 {"H", "bae_repair_hub", kPlayer, kPlayerUnits, kLast},
                 {"C", "bae_prime_core", kOpponent, kOpponentUnits, kLast},
                 {"W", "bae_repair_hub", kOpponent, kOpponentUnits, kLast},
                 {"M", "bae_turret", kOpponent, kOpponentUnits, "\"Initiative\": 1, \"Health\": 1"}}));
    // Without links the player's hub died as the action phase opened.
    EXPECT_EQ(health("H"), 0);
    EXPECT_EQ(attack("C"), 7);
    EXPECT_GT(health("W"), 0);

    ASSERT_TRUE(s.fireAt("M"));
    // Its last link gone in the action phase, the other hub died at once; the core lost both.
    EXPECT_EQ(health("W"), 0);
    EXPECT_EQ(attack("C"), 5);
    EXPECT_EQ(record("C").getGainCardArrayCount(), 0);
}

TEST_F(AbilitiesInBattleTest, CardsDyingTogetherEachTakeTheirShare) {
    BattleSituation& s = openSituation();
    // The grenadier's hit kills its target and its splash both neighbours, all linked to the core.
    constexpr const char* kFrail = "\"Initiative\": 1, \"Health\": 1";
    ASSERT_TRUE(s.setUp({{"A", "uef_grenadier", kPlayer, kPlayerUnits, kFirst},
                         {"C", "bae_prime_core", kOpponent, kOpponentUnits, kLast},
                         {"X1", "neu_mercenary", kOpponent, kOpponentUnits, kFrail},
                         {"X2", "neu_mercenary", kOpponent, kOpponentUnits, kFrail},
                         {"X3", "neu_mercenary", kOpponent, kOpponentUnits, kFrail}}));
    ASSERT_EQ(attack("C"), 8);
    ASSERT_TRUE(s.fireAt("X2"));
    for (const char* label : {"X1", "X2", "X3"}) EXPECT_EQ(health(label), 0) << label;
    EXPECT_EQ(record("C").getGainCardArrayCount(), 0);
    EXPECT_EQ(attack("C"), 5);
}

TEST_F(AbilitiesInBattleTest, InspireBoostsOnEveryShot) {
    BattleSituation& s = openSituation();
    // Allied units on the table +1 attack and +1 initiative for good, at each shot of the warlord.
    ASSERT_TRUE(
        s.setUp({{"A", "neu_warlord", kPlayer, kPlayerUnits, "\"Initiative\": 20, \"TypeMultiAttack\": 1"},
                 {"R", "uef_rifleman", kPlayer, kPlayerUnits, kLast},
                 {"H", "uef_rifleman", kPlayer, kPlayerHand, kLast},
                 {"T", "uef_apc", kOpponent, kOpponentUnits, "\"Initiative\": 1, \"Health\": 20"}}));
    ASSERT_TRUE(s.fireAt("T"));
    EXPECT_EQ(attack("R"), 3);
    ASSERT_EQ(s.actor(), s.card("A"));
    ASSERT_TRUE(s.fireAt("T"));
    EXPECT_EQ(attack("R"), 4);
    EXPECT_EQ(record("R").getAttackStart(), 4);
    EXPECT_EQ(record("R").getInitiative(), 3);
    EXPECT_EQ(attack("A"), 4);
    EXPECT_EQ(attack("H"), 2);
}

TEST_F(AbilitiesInBattleTest, TriggersReactToActingAndToHits) {
    BattleSituation& s = openSituation();
    // The brawler gains +1 attack for the round when it acts; the swarm mind +1 attack for good when
    // an allied organic unit is hit; the hatchery +1 attack and +2 health for good when an allied
    // unit's hit kills it.
    ASSERT_TRUE(
        s.setUp({{"A", "neu_brawler", kPlayer, kPlayerUnits, kFirst},
                 {"M", "neu_mercenary", kOpponent, kOpponentUnits, "\"Initiative\": 1, \"Health\": 9"},
                 {"D", "neu_mercenary", kOpponent, kOpponentUnits, "\"Initiative\": 1, \"Health\": 1"},
                 {"S", "kht_swarm_mind", kOpponent, kOpponentUnits, kLast},
                 {"H", "dna_hatchery", kOpponent, kOpponentUnits, kLast}}));
    ASSERT_TRUE(s.fireAt("M"));
    EXPECT_EQ(attack("A"), 3);
    EXPECT_EQ(record("A").getAttackStart(), 2);
    EXPECT_EQ(attack("S"), 4);
    EXPECT_EQ(record("M").getCardDamageHeal(), 0);
    // The mercenary outlives its hit: no death to react to.
    EXPECT_EQ(attack("H"), 1);
    EXPECT_EQ(health("H"), 9);
}

TEST_F(AbilitiesInBattleTest, TheRoundEndUndoesOnlyTheRoundsChanges) {
    BattleSituation& s = openSituation();
    // The sergeant's aura gives the organic allies +1 attack; the brawler's trigger itself +1 attack
    // for the round; the warlord's inspire its allies +1 attack for good, +1 splash damage for the
    // round and +1 heal for good.
    ASSERT_TRUE(s.setUp({{"A", "neu_brawler", kPlayer, kPlayerUnits, kFirst},
                         {"W", "neu_warlord", kPlayer, kPlayerUnits,
                          "\"Initiative\": 15, \"InspireChangeSplashDamage\": 1, \"InspireChangeHeal\": 1"},
                         {"R", "uef_rifleman", kPlayer, kPlayerUnits, kLast},
                         {"S", "uef_drill_sergeant", kPlayer, kPlayerUnits, kLast},
                         {"T", "uef_apc", kOpponent, kOpponentUnits, "\"Initiative\": 1, \"Health\": 30"}}));
    ASSERT_EQ(attack("A"), 3);
    ASSERT_TRUE(s.fireAt("T"));
    ASSERT_EQ(s.actor(), s.card("W"));
    ASSERT_TRUE(s.fireAt("T"));
    EXPECT_EQ(attack("A"), 5);
    EXPECT_EQ(attack("R"), 4);
    EXPECT_EQ(record("R").getTypeSplashDamage(), 1);

    ASSERT_TRUE(s.runToRoundEnd());
    EXPECT_EQ(attack("A"), 4);
    EXPECT_EQ(attack("R"), 4);
    EXPECT_EQ(record("R").getTypeSplashDamage(), 0);
    EXPECT_EQ(record("R").getTypeHeal(), 1);
    EXPECT_EQ(record("S").getAuraActCardArrayCount(), 3);
}

TEST_F(AbilitiesInBattleTest, ADeathTriggerReactsWhenTheHitReachesTheHealth) {
    BattleSituation& s = openSituation();
    ASSERT_TRUE(
        s.setUp({{"A", "uef_sniper", kPlayer, kPlayerUnits, kFirst},
                 {"D", "neu_mercenary", kOpponent, kOpponentUnits, "\"Initiative\": 1, \"Health\": 1"},
                 {"H", "dna_hatchery", kOpponent, kOpponentUnits, kLast}}));
    ASSERT_TRUE(s.fireAt("D"));
    EXPECT_EQ(health("D"), 0);
    EXPECT_EQ(attack("H"), 2);
    EXPECT_EQ(health("H"), 11);
}

TEST_F(AbilitiesInBattleTest, AReplacedCardLeavesEveryList) {
    BattleSituation& s = openSituation();
    // The polymorph turns the rifleman into an echo (cybernetic): the sergeant's aura (organic
    // allies) lets it go, the core's gain (allied units) links the echo in its place.
    ASSERT_TRUE(s.setUp({{"P", "isd_polymorph", kOpponent, kOpponentActions, kFirst},
                         {"S", "uef_drill_sergeant", kPlayer, kPlayerUnits, kLast},
                         {"R", "uef_rifleman", kPlayer, kPlayerUnits, kLast},
                         {"C", "bae_prime_core", kPlayer, kPlayerUnits, kLast}}));
    ASSERT_EQ(record("S").getAuraActCardArrayCount(), 1);
    ASSERT_EQ(attack("C"), 7);
    VarnCard* rifleman = s.card("R");

    ASSERT_TRUE(s.fireAt("R"));
    ASSERT_NE(s.card("R"), rifleman);
    EXPECT_STREQ(record("R").getName(), "isd_echo");
    EXPECT_EQ(record("S").getAuraActCardArrayCount(), 0);
    EXPECT_EQ(record("C").getGainCardArrayCount(), 2);
    EXPECT_EQ(attack("C"), 7);
    expectListsInPlay();
}

TEST_F(AbilitiesInBattleTest, LinksToCardsRemovedAtTheRoundEndGoWithThem) {
    BattleSituation& s = openSituation();
    ASSERT_TRUE(
        s.setUp({{"A", "uef_sniper", kPlayer, kPlayerUnits, kFirst},
                 {"C", "bae_prime_core", kOpponent, kOpponentUnits, kLast},
                 {"L", "neu_mercenary", kOpponent, kOpponentUnits, "\"Initiative\": 1, \"Health\": 1"},
                 {"K", "bae_turret", kOpponent, kOpponentUnits, kLast}}));
    ASSERT_TRUE(s.fireAt("L"));
    ASSERT_TRUE(s.runToRoundEnd());
    EXPECT_EQ(s.card("L"), nullptr);
    EXPECT_EQ(record("C").getGainCardArrayCount(), 1);
    EXPECT_EQ(attack("C"), 6);
    expectListsInPlay();
}

}  // namespace
}  // namespace varn::test
