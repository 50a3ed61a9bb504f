// Round-end settlements on a real battle: fatigue, regeneration, poison, spent action cards, the
// end-of-round values, the undoing of the round's changes and cards going home, each from a scripted
// situation run to the round's end.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Classes/GameScene/VarnGameTags.h"
#include "Classes/GameScene/VarnStatistics.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Helper.h"
#include "engine/ui/Text.h"
#include "tests/battle/SituationTest.h"

namespace varn::test {
namespace {

// JSON members without braces, laid over a card's catalogue values, so a case can add more after a
// comma. Initiative 20 puts a card ahead of those with 1, which makes "A" the first to act.
constexpr const char* kFirst = "\"Initiative\": 20";
constexpr const char* kLast = "\"Initiative\": 1";

// One scripted battle: the cards to set up, an optional shot, the number of rounds to play out and
// the check made afterwards. The members with defaults come last, so that a simple case can leave
// them out.
struct SettlementCase {
    const char* name;
    // Each entry gives a label, a catalogue name, the side (1 player, 2 opponent), the area and
    // the values laid over the catalogue's. The label is how checks find the card again.
    std::vector<SituationCard> cards;
    const char* shot;  // the first actor "A" fires at it before the round runs out; null: no shot
    std::function<void(BattleSituation&)> check;
    std::function<void(BattleSituation&)> prepare = nullptr;  // before the phase opens
    // The deck sizes decide whether a side still has cards to deal. One that has run out tires at
    // the round's end, so a case about something else needs a deck that lasts.
    int playerDeck = SituationTest::kDeckCards;
    int opponentDeck = SituationTest::kDeckCards;
    int rounds = 1;
};

// A card that is gone gives -1, which matches no health expected below. A death therefore shows as
// a failed comparison and not as a crash.
int healthOf(BattleSituation& s, const char* label) {
    VarnCard* card = s.card(label);
    return card ? card->getCardData()->getHealth() : -1;
}

class RoundEndChangesTest : public SituationTest {
protected:
    // Plays each case in a battle of its own: set up, fire if asked, run the rounds out, then
    // check. A failed ASSERT in here leaves the whole function, so the cases after it are not run.
    void runCases(const std::vector<SettlementCase>& cases) {
        for (const SettlementCase& c : cases) {
            SCOPED_TRACE(c.name);
            BattleSituation& situation = openSituation(c.playerDeck, c.opponentDeck);
            ASSERT_TRUE(situation.setUp(c.cards, c.prepare));
            if (c.shot) {
                // The shot is fired by whichever card is acting, so the case is void unless "A"
                // has the turn.
                ASSERT_EQ(situation.actor(), situation.card("A"));
                ASSERT_TRUE(situation.fireAt(c.shot));
            }
            for (int round = 0; round < c.rounds; ++round) {
                // The first round's action phase is already open after setUp; each later one has
                // to be opened here.
                if (round > 0) {
                    ASSERT_TRUE(situation.openActionPhase());
                }
                ASSERT_TRUE(situation.runToRoundEnd());
                // Checked after every round, since a battle that has ended would no longer show an
                // ordinary round end.
                ASSERT_FALSE(battle()->isGameOver());
            }
            c.check(situation);
        }
    }
};

TEST_F(RoundEndChangesTest, FatigueRegenerationAndPoison) {
    runCases({
        {"fatigue takes a quarter of the catalogue health, half rounded up, from the tired side's units",
         {{"U4", "uef_rifleman", 1, 2, kLast},
          {"U1", "uef_rifleman", 1, 2, "\"Initiative\": 1, \"Health\": 1"},
          {"U2", "uef_rifleman", 1, 2, "\"Initiative\": 1, \"Health\": 2"},
          {"U10", "uef_rifleman", 1, 2, "\"Initiative\": 1, \"Health\": 10"},
          {"Act", "uef_barrage", 1, 6, kLast},
          {"Hand", "uef_rifleman", 1, 4, kLast},
          {"X", "neu_mercenary", 2, 3, "\"Initiative\": 1, \"Health\": 6"}},
         nullptr,
         [](BattleSituation& s) {
             // A quarter of 4 is 1, leaving 3. Below, 0.25 rounds to 0 and leaves the 1; 0.5
             // rounds up to 1 and takes 2 down to 1; 2.5 rounds up to 3 and takes 10 down to 7.
             EXPECT_EQ(healthOf(s, "U4"), 3);
             EXPECT_EQ(healthOf(s, "U1"), 1);
             EXPECT_EQ(healthOf(s, "U2"), 1);
             EXPECT_EQ(healthOf(s, "U10"), 7);
             EXPECT_EQ(healthOf(s, "Act"), 1);
             // The same card as U4, but in the hand, where fatigue does not reach it; on the table
             // it would drop to 3.
             EXPECT_EQ(healthOf(s, "Hand"), 4);
             // The opponent's deck still has cards to deal.
             EXPECT_EQ(healthOf(s, "X"), 6);
         },
         nullptr,
         5},
        {"regeneration heals only a wounded card",
         {{"R1", "kht_carapace", 1, 2, kLast},
          {"R2", "kht_carapace", 1, 2, kLast},
          {"X", "neu_mercenary", 2, 3, kLast}},
         nullptr,
         [](BattleSituation& s) {
             // Set to 5 before the phase and healed by 2. The second copy stands at its full 9 and
             // must not rise above it.
             EXPECT_EQ(healthOf(s, "R1"), 7);
             EXPECT_EQ(healthOf(s, "R2"), 9);
         },
         [](BattleSituation& s) { s.card("R1")->getCardData()->setHealth(5); }},
        {"poison takes its value at every round end",
         {{"P", "neu_mercenary", 1, 2, "\"Initiative\": 1, \"Health\": 9"},
          {"X", "neu_mercenary", 2, 3, kLast}},
         nullptr,
         [](BattleSituation& s) {
             // Two rounds at 2 each: 9 - 2 - 2 = 5. The poison itself is not used up and still
             // reads 2.
             EXPECT_EQ(healthOf(s, "P"), 5);
             EXPECT_EQ(s.card("P")->getCardData()->getPoisoned(), 2);
         },
         [](BattleSituation& s) { s.card("P")->getCardData()->setAddPoisoned(2); },
         // Packs that last both rounds, so that no side tires.
         15,
         15,
         2},
    });
}

TEST_F(RoundEndChangesTest, AnExplosiveCardDyingAtTheRoundEndBlastsOnceAndTheRoundEndsOnce) {
    // "B" stands between "L" and "R" with 1 health and poison 1, so it dies during the settlement
    // itself and sets off its blast while the round is already ending.
    runCases({
        {"a poisoned explosive card",
         {{"L", "neu_mercenary", 1, 2, "\"Initiative\": 1, \"Health\": 5"},
          {"B", "dna_bloater", 1, 2, "\"Initiative\": 1, \"Health\": 1"},
          {"R", "neu_mercenary", 1, 2, "\"Initiative\": 1, \"Health\": 5"},
          {"X", "neu_mercenary", 2, 3, kLast}},
         nullptr,
         [this](BattleSituation& s) {
             EXPECT_EQ(s.card("B"), nullptr);
             // One blast takes 3 from each neighbour, 5 - 3 = 2. A second one would have killed
             // both.
             EXPECT_EQ(healthOf(s, "L"), 2);
             EXPECT_EQ(healthOf(s, "R"), 2);
             // The blast must not start another round end when it is over: the line is logged
             // once, and the round number goes from 1 to 2, not to 3.
             EXPECT_EQ(logCount("VarnGame: no card can act, the round ends"), 1u);
             EXPECT_EQ(battle()->getRoundNumber(), 2);
         },
         [](BattleSituation& s) { s.card("B")->getCardData()->setAddPoisoned(1); }},
    });
}

TEST_F(RoundEndChangesTest, SpentCardsRoundEndValuesAndUndoneChanges) {
    runCases({
        {"an action card that attacked dies, one that did not stays",
         {{"A", "bae_chain_lightning", 1, 6, kFirst},
          {"Idle", "uef_barrage", 1, 8, kLast},
          {"U", "uef_rifleman", 1, 2, kLast},
          {"X", "neu_mercenary", 2, 3, "\"Initiative\": 1, \"Health\": 9"}},
         "X",
         [](BattleSituation& s) {
             // "A" has fired and is spent. "Idle" is an action card too but did not attack, so it
             // outlives the round.
             EXPECT_EQ(s.card("A"), nullptr);
             EXPECT_NE(s.card("Idle"), nullptr);
         }},
        {"a card applies its end-of-round values to its start values",
         {{"C", "dna_chimera", 1, 2, kLast},
          {"W", "isd_time_weaver", 1, 2, kLast},
          {"X", "neu_mercenary", 2, 3, kLast}},
         nullptr,
         [](BattleSituation& s) {
             EXPECT_EQ(s.card("C")->getCardData()->getAttack(), 5);
             // The start value has to rise along with the current one; otherwise the gain would be
             // lost when the card is set back to its start values.
             EXPECT_EQ(s.card("C")->getCardData()->getAttackStart(), 5);
             EXPECT_EQ(s.card("C")->getCardData()->getTypeForceShield(), 1);
             EXPECT_EQ(s.card("W")->getCardData()->getInitiative(), 2);
             EXPECT_EQ(s.card("W")->getCardData()->getAttack(), 2);
         }},
        {"a dead card with a death card is replaced, keeping its tag, side and area",
         {{"A", "uef_battle_tank", 1, 2, kFirst},
          {"E", "dna_egg_sac", 2, 3, kLast},
          {"X", "neu_mercenary", 2, 3, kLast}},
         "E",
         [](BattleSituation& s) {
             // The label leads to the replacement, so the name check is what tells the new card
             // from the old.
             VarnCard* card = s.card("E");
             ASSERT_NE(card, nullptr);
             EXPECT_TRUE(card->getCardData()->isCardCompare("dna_mutant"));
             EXPECT_EQ(healthOf(s, "E"), 4);
             EXPECT_EQ(card->getArea(), VarnCard::kAreaOpponentUnits);
             EXPECT_TRUE(card->getCardData()->isTypeEnemy());
         }},
        {"the round's changes are undone",
         {{"A", "kht_frenzy", 1, 6, kFirst},
          {"T", "uef_rifleman", 1, 2, kLast},
          {"X", "neu_mercenary", 2, 3, kLast}},
         "T",
         [](BattleSituation& s) {
             // The shot changed a card of the shooter's own side. Attack is back at the rifleman's
             // 2, and the bloodthirst is gone with it.
             EXPECT_EQ(s.card("T")->getCardData()->getAttack(), 2);
             EXPECT_FALSE(s.card("T")->getCardData()->isTypeBloodthirst());
         }},
    });
}

// Side, tag and area are separate records of where a card belongs, and they have to agree after
// the settlement. The cases set a change for one round against a lasting one, and a unit against
// an action card.
TEST_F(RoundEndChangesTest, CardsThatChangedSidesGoHome) {
    runCases({
        {"a change of side for the round is undone where the card stands",
         {{"A", "neu_bribe", 1, 6, kFirst},
          {"U", "uef_rifleman", 1, 2, kLast},
          {"T", "neu_mercenary", 2, 3, kLast},
          {"X", "neu_mercenary", 2, 3, kLast}},
         "T",
         [](BattleSituation& s) {
             VarnCard* card = s.card("T");
             ASSERT_NE(card, nullptr);
             EXPECT_TRUE(card->getCardData()->isTypeEnemy());
             // The tag carries the side as well, so it has to come back together with the card's
             // own side flag.
             EXPECT_EQ(VarnGame::sideOfTag(card->getTag()), 2);
             EXPECT_EQ(card->getArea(), VarnCard::kAreaOpponentUnits);
         }},
        {"a unit that changed sides for good goes to its new side's unit row",
         {{"A", "neu_double_agent", 1, 6, kFirst},
          {"U", "uef_rifleman", 1, 2, kLast},
          {"T", "neu_mercenary", 2, 3, kLast},
          {"X", "neu_mercenary", 2, 3, kLast}},
         "T",
         [](BattleSituation& s) {
             VarnCard* card = s.card("T");
             ASSERT_NE(card, nullptr);
             EXPECT_TRUE(card->getCardData()->isTypeAlly());
             // A lasting change gives the card a tag from its new side's range, not merely a new
             // flag.
             EXPECT_EQ(VarnGame::sideOfTag(card->getTag()), 1);
             EXPECT_EQ(card->getArea(), VarnCard::kAreaPlayerUnits);
         }},
        {"an action card that changed sides in the third row goes to the second",
         {{"A", "neu_double_agent", 1, 6, "\"Initiative\": 20, \"TargetAction\": 1, \"TargetUnit\": 0"},
          {"U", "uef_rifleman", 1, 2, kLast},
          {"T", "uef_barrage", 2, 9, kLast},
          {"X", "neu_mercenary", 2, 3, kLast}},
         "T",
         [](BattleSituation& s) {
             VarnCard* card = s.card("T");
             ASSERT_NE(card, nullptr);
             EXPECT_TRUE(card->getCardData()->isTypeAlly());
             // The card stood in area 9, the opponent's third row. It does not go to the matching
             // row on the player's side but to the first of the two action rows there.
             EXPECT_EQ(card->getArea(), VarnCard::kAreaPlayerActions1);
         }},
    });
}

TEST_F(RoundEndChangesTest, TheEmblemsShowTheVictoryPointsAndAReachedGoal) {
    // Both sides reach the goal of 10, so the battle goes on, and each emblem marks its goal.
    runCases({
        {"both goals reached",
         {{"P", "uef_rifleman", 1, 2, "\"Initiative\": 1, \"VictoryPoints\": 10"},
          {"X", "neu_mercenary", 2, 3, "\"Initiative\": 1, \"VictoryPoints\": 12"}},
         nullptr,
         [this](BattleSituation&) {
             // Each row gives the panel, the emblem's widget name, the points shown and the core's
             // colour. The two emblems have different names, so one name would not find both.
             const struct {
                 int panel;
                 const char* emblem;
                 const char* points;
                 engine::Color3B colour;
             } sides[] = {{varn_game::kTagPanelPlayer1, "ImageViewEmblem", "10", {255, 0, 0}},
                          {varn_game::kTagPanelPlayer2, "ImageViewEmblem2", "12", {0, 0, 255}}};
             for (const auto& side : sides) {
                 SCOPED_TRACE(side.emblem);
                 engine::Node* panel =
                     findByTags({VarnGame::kLayerTag, varn_game::kTagLayoutRoot, side.panel});
                 engine::Node* emblem = panel ? engine::ui::seekWidgetByName(panel, side.emblem) : nullptr;
                 ASSERT_NE(emblem, nullptr);
                 // The emblem's parts are found by child tag: 2 is the number, 1 the core and 1006
                 // the glow.
                 auto* value = dynamic_cast<engine::ui::TextBase*>(emblem->getChildByTag(2));
                 ASSERT_NE(value, nullptr);
                 EXPECT_EQ(value->getString(), side.points);
                 engine::Node* core = emblem->getChildByTag(1);
                 ASSERT_NE(core, nullptr);
                 EXPECT_FLOAT_EQ(core->getScale(), 0.44f);
                 EXPECT_EQ(core->getColor(), side.colour);
                 auto* glow = dynamic_cast<engine::ParticleSystem*>(emblem->getChildByTag(1006));
                 ASSERT_NE(glow, nullptr);
                 // A particle system can stay attached after it has stopped, so its presence alone
                 // would not show that the goal is marked.
                 EXPECT_TRUE(glow->isActive());
             }
         }},
    });
}

}  // namespace
}  // namespace varn::test
