// Hit effects and ability changes on a real battle: what the active card's abilities do to the card
// it hits (and to itself), from a scripted situation of sample cards, one case per effect.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Classes/GameScene/VarnStatistics.h"
#include "tests/battle/SituationTest.h"

namespace varn::test {
namespace {

constexpr const char* kFirst = "\"Initiative\": 20";
constexpr const char* kLast = "\"Initiative\": 1";

struct EffectCase {
    const char* name;
    std::vector<SituationCard> cards;
    const char* target;
    // Reads the situation after the exchange.
    std::function<void(BattleSituation&)> check;
    std::function<void(BattleSituation&)> prepare = nullptr;  // before the phase opens
};

int healthOf(BattleSituation& s, const char* label) { return s.card(label)->getCardData()->getHealth(); }

class HitEffectsTest : public SituationTest {
protected:
    void runCases(const std::vector<EffectCase>& cases) {
        for (const EffectCase& c : cases) {
            SCOPED_TRACE(c.name);
            BattleSituation& situation = openSituation();
            ASSERT_TRUE(situation.setUp(c.cards, c.prepare));
            ASSERT_EQ(situation.actor(), situation.card("A"));
            ASSERT_TRUE(situation.fireAt(c.target));
            c.check(situation);
        }
    }
};

TEST_F(HitEffectsTest, ShieldsInvincibilityAndPoison) {
    runCases({
        {"a force shield takes the whole hit and the number shows 0",
         {{"A", "uef_battle_tank", 1, 2, kFirst}, {"T", "isd_warden", 2, 3, kLast}},
         "T",
         [](BattleSituation& s) {
             EXPECT_EQ(healthOf(s, "T"), 8);
             EXPECT_EQ(s.card("T")->getCardData()->getTypeForceShield(), 1);
         }},
        {"a shield breaker's hit removes the shield, and the same hit lands",
         {{"A", "bae_plasma_trooper", 1, 2, kFirst}, {"T", "isd_warden", 2, 3, kLast}},
         "T",
         [](BattleSituation& s) {
             EXPECT_EQ(healthOf(s, "T"), 5);
             EXPECT_EQ(s.card("T")->getCardData()->getTypeForceShield(), 0);
         }},
        {"an invincible card takes no damage and no poison, and keeps its shield",
         {{"A", "kht_venom_lord", 1, 2, kFirst},
          {"T", "isd_ethereal_guard", 2, 3, "\"Initiative\": 1, \"TypeOrganic\": 1, \"TypeForceShield\": 1"}},
         "T",
         [](BattleSituation& s) {
             EXPECT_EQ(healthOf(s, "T"), 4);
             EXPECT_EQ(s.card("T")->getCardData()->getPoisoned(), 0);
             EXPECT_EQ(s.card("T")->getCardData()->getTypeForceShield(), 1);
         }},
        {"a destroyer's hit on an invincible card leaves its shield",
         {{"A", "bae_annihilator", 1, 2, kFirst},
          {"T", "isd_ethereal_guard", 2, 3, "\"Initiative\": 1, \"TypeForceShield\": 1"}},
         "T",
         [](BattleSituation& s) { EXPECT_EQ(s.card("T")->getCardData()->getTypeForceShield(), 1); }},
        {"poison takes on an organic card",
         {{"A", "kht_spitter", 1, 2, kFirst}, {"T", "neu_mercenary", 2, 3, kLast}},
         "T",
         [](BattleSituation& s) {
             EXPECT_EQ(s.card("T")->getCardData()->getPoisoned(), 2);
             EXPECT_EQ(healthOf(s, "T"), 2);
         }},
        {"poison does not take on a mechanical card",
         {{"A", "kht_spitter", 1, 2, kFirst}, {"T", "uef_apc", 2, 3, kLast}},
         "T",
         [](BattleSituation& s) { EXPECT_EQ(s.card("T")->getCardData()->getPoisoned(), 0); }},
    });
}

TEST_F(HitEffectsTest, LifeAndPlace) {
    runCases({
        {"a revive hit gives a dead card exactly the revive value",
         {{"A", "dna_necrogenist", 1, 2, kFirst},
          {"D", "uef_rifleman", 1, 2, kLast},
          {"E", "neu_mercenary", 2, 3, kLast}},
         "D",
         [](BattleSituation& s) { EXPECT_EQ(healthOf(s, "D"), 3); },
         [](BattleSituation& s) { s.card("D")->setCardDead(true); }},
        {"retreat sends the card to its owner's hand",
         {{"A", "neu_smuggler", 1, 2, kFirst},
          {"T", "neu_mercenary", 2, 3, kLast},
          {"K", "neu_mercenary", 2, 3, kLast}},
         "T",
         [](BattleSituation& s) {
             EXPECT_EQ(s.card("T")->getArea(), VarnCard::kAreaOpponentHand);
             EXPECT_TRUE(s.card("T")->getCardData()->isTypeEnemy());
             EXPECT_TRUE(s.card("T")->getCardData()->isCardMadeMove());
         }},
        {"abduction sends the card to the other side's hand, and it changes sides",
         {{"A", "neu_kidnapper", 1, 2, kFirst},
          {"T", "neu_mercenary", 2, 3, kLast},
          {"K", "neu_mercenary", 2, 3, kLast}},
         "T",
         [](BattleSituation& s) {
             VarnCard* card = s.card("T");
             ASSERT_NE(card, nullptr);
             EXPECT_EQ(card->getArea(), VarnCard::kAreaPlayerHand);
             EXPECT_TRUE(card->getCardData()->isTypeAlly());
             EXPECT_EQ(VarnGame::sideOfTag(card->getTag()), 1);
         }},
        {"retreat and abduction on one hit: only the retreat",
         {{"A", "neu_smuggler", 1, 2, "\"Initiative\": 20, \"TypeAbduct\": 1"},
          {"T", "neu_mercenary", 2, 3, kLast},
          {"K", "neu_mercenary", 2, 3, kLast}},
         "T",
         [](BattleSituation& s) {
             EXPECT_EQ(s.card("T")->getArea(), VarnCard::kAreaOpponentHand);
             EXPECT_TRUE(s.card("T")->getCardData()->isTypeEnemy());
         }},
        {"a change of side gives the card a tag of its new side",
         {{"A", "neu_bribe", 1, 6, kFirst},
          {"U", "uef_rifleman", 1, 2, kLast},
          {"T", "neu_mercenary", 2, 3, kLast},
          {"K", "neu_mercenary", 2, 3, kLast}},
         "T",
         [](BattleSituation& s) {
             VarnCard* card = s.card("T");
             ASSERT_NE(card, nullptr);
             EXPECT_TRUE(card->getCardData()->isTypeAlly());
             EXPECT_EQ(VarnGame::sideOfTag(card->getTag()), 1);
             EXPECT_EQ(card->getArea(), VarnCard::kAreaOpponentUnits);
         }},
        {"a stunned card loses its action this round",
         {{"A", "isd_mind_lash", 1, 2, kFirst}, {"T", "neu_mercenary", 2, 3, kLast}},
         "T",
         [](BattleSituation& s) { EXPECT_TRUE(s.card("T")->getCardData()->isCardMadeMove()); }},
        {"a duelist's target may target only the duelist",
         {{"A", "neu_duelist", 1, 2, kFirst}, {"T", "neu_mercenary", 2, 3, kLast}},
         "T",
         [](BattleSituation& s) { EXPECT_EQ(s.card("T")->getCardData()->getTargetDuelist(), s.card("A")); }},
    });
}

TEST_F(HitEffectsTest, ValueChanges) {
    runCases({
        {"plain changes go to the target",
         {{"A", "kht_frenzy", 1, 6, kFirst},
          {"T", "uef_rifleman", 1, 2, kLast},
          {"E", "neu_mercenary", 2, 3, kLast}},
         "T",
         [](BattleSituation& s) {
             EXPECT_EQ(s.card("T")->getCardData()->getAttack(), 4);
             EXPECT_TRUE(s.card("T")->getCardData()->isTypeBloodthirst());
         }},
        {"with change-self the attack goes to the attacker, bloodthirst still to the target",
         {{"A", "kht_frenzy", 1, 6, "\"Initiative\": 20, \"ChangeSelf\": 1, \"Attack\": 1"},
          {"T", "uef_rifleman", 1, 2, kLast},
          {"E", "neu_mercenary", 2, 3, kLast}},
         "T",
         [](BattleSituation& s) {
             EXPECT_EQ(s.card("A")->getCardData()->getAttack(), 3);
             EXPECT_EQ(s.card("T")->getCardData()->getAttack(), 2);
             EXPECT_TRUE(s.card("T")->getCardData()->isTypeBloodthirst());
             EXPECT_FALSE(s.card("A")->getCardData()->isTypeBloodthirst());
         }},
        {"lasting changes move the start values",
         {{"A", "neu_stim_pack", 1, 6, kFirst},
          {"T", "uef_rifleman", 1, 2, kLast},
          {"E", "neu_mercenary", 2, 3, kLast}},
         "T",
         [](BattleSituation& s) {
             EXPECT_EQ(s.card("T")->getCardData()->getInitiative(), 3);
             EXPECT_FALSE(s.card("T")->getCardData()->isCardMadeMove());
         }},
        {"a lasting health and force-shield change",
         {{"A", "uef_supply_drop", 1, 6, kFirst},
          {"T", "uef_rifleman", 1, 2, kLast},
          {"E", "neu_mercenary", 2, 3, kLast}},
         "T",
         [](BattleSituation& s) {
             EXPECT_EQ(s.card("T")->getCardData()->getHealth(), 7);
             EXPECT_EQ(s.card("T")->getCardData()->getTypeForceShield(), 2);
         }},
        {"a counterattacking card that takes damage gets initiative 100",
         {{"A", "uef_rifleman", 1, 2, kFirst}, {"T", "bae_bulwark", 2, 3, kLast}},
         "T",
         [](BattleSituation& s) { EXPECT_EQ(s.card("T")->getCardData()->getInitiative(), 100); }},
        {"a gunslinger that kills gains one attack",
         {{"A", "neu_gunslinger", 1, 2, kFirst},
          {"T", "neu_mercenary", 2, 3, kLast},
          {"K", "neu_mercenary", 2, 3, kLast}},
         "T",
         [](BattleSituation& s) {
             EXPECT_EQ(healthOf(s, "T"), 0);
             // The new attack keeps it the actor.
             EXPECT_EQ(s.actor(), s.card("A"));
         }},
        {"renewal reloads the card from the catalogue",
         {{"A", "dna_purify", 1, 6, kFirst},
          {"T", "uef_rifleman", 1, 2, kLast},
          {"E", "neu_mercenary", 2, 3, kLast}},
         "T",
         [](BattleSituation& s) {
             EXPECT_EQ(s.card("T")->getCardData()->getHealth(), 4);
             EXPECT_EQ(s.card("T")->getCardData()->getAttack(), 2);
             EXPECT_EQ(s.card("T")->getCardData()->getInitiative(), 6);
         },
         [](BattleSituation& s) {
             s.card("T")->getCardData()->setHealth(1);
             s.card("T")->getCardData()->setAttack(9);
         }},
    });
}

TEST_F(HitEffectsTest, Transformations) {
    runCases({
        {"a transformed target keeps its tag, area and side",
         {{"A", "isd_polymorph", 1, 6, kFirst},
          {"U", "uef_rifleman", 1, 2, kLast},
          {"T", "uef_scout_buggy", 2, 3, kLast}},
         "T",
         [](BattleSituation& s) {
             VarnCard* card = s.card("T");
             ASSERT_NE(card, nullptr);
             EXPECT_TRUE(card->getCardData()->isCardCompare("isd_echo"));
             EXPECT_EQ(card->getArea(), VarnCard::kAreaOpponentUnits);
             EXPECT_TRUE(card->getCardData()->isTypeEnemy());
             // The detector it was is dead for the stealth looks.
             EXPECT_FALSE(s.game()->getStatistics()->isOpponentDetectorPresent());
         }},
        {"a card that changes itself becomes the new card and stays the active card",
         {{"A", "dna_larva", 1, 2, kFirst}, {"T", "neu_mercenary", 2, 3, "\"Initiative\": 1, \"Health\": 9"}},
         "T",
         [](BattleSituation& s) {
             EXPECT_TRUE(s.card("A")->getCardData()->isCardCompare("dna_mutant"));
             EXPECT_EQ(healthOf(s, "T"), 8);
         }},
        {"a shapeshifter becomes what it hits",
         {{"A", "isd_shapeshifter", 1, 2, kFirst}, {"T", "kht_carapace", 2, 3, kLast}},
         "T",
         [](BattleSituation& s) {
             EXPECT_TRUE(s.card("A")->getCardData()->isCardCompare("kht_carapace"));
             EXPECT_TRUE(s.card("A")->getCardData()->isTypeAlly());
         }},
        {"an echo hit by a unit becomes that unit",
         {{"A", "uef_rifleman", 1, 2, kFirst}, {"T", "isd_echo", 2, 3, "\"Initiative\": 1, \"Health\": 9"}},
         "T",
         [](BattleSituation& s) {
             EXPECT_TRUE(s.card("T")->getCardData()->isCardCompare("uef_rifleman"));
             EXPECT_TRUE(s.card("T")->getCardData()->isTypeEnemy());
         }},
        {"a hit on a card of the attacker's own identifier transforms nothing",
         {{"A", "dna_larva", 1, 2, kFirst}, {"T", "dna_larva", 2, 3, "\"Initiative\": 1, \"Health\": 9"}},
         "T",
         [](BattleSituation& s) {
             EXPECT_TRUE(s.card("A")->getCardData()->isCardCompare("dna_larva"));
             EXPECT_TRUE(s.card("T")->getCardData()->isCardCompare("dna_larva"));
         }},
    });
}

}  // namespace
}  // namespace varn::test
