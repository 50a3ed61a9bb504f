// A scripted duel on a real battle: the player's cards shoot at what they may hit, the opponent's
// pass (its computer does not shoot yet), and the round ends with the dead cards gone and the
// victory points counted against the goals.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/GameScene/VarnStatistics.h"
#include "tests/battle/SituationTest.h"

namespace varn::test {
namespace {

class ScriptedDuelTest : public SituationTest {};

TEST_F(ScriptedDuelTest, ThePlayersShotsKillAndTheRoundEndsInAVictory) {
    BattleSituation& s = openSituation();
    // The player's side is worth 10 points, the goal; the opponent's 10 too, until its cards die.
    ASSERT_TRUE(s.setUp({
        {"Tank", "uef_battle_tank", 1, 2, "\"Initiative\": 9, \"VictoryPoints\": 5"},
        {"Grenadier", "uef_grenadier", 1, 2, "\"Initiative\": 8, \"VictoryPoints\": 5"},
        {"Barrage", "uef_barrage", 1, 6, "\"Initiative\": 7, \"VictoryPoints\": 0"},
        {"Left", "neu_mercenary", 2, 3, "\"Initiative\": 5, \"VictoryPoints\": 4"},
        {"Middle", "kht_carapace", 2, 3, "\"Initiative\": 4, \"VictoryPoints\": 3, \"Attack\": 0"},
        {"Right", "neu_mercenary", 2, 3, "\"Initiative\": 3, \"VictoryPoints\": 3"},
    }));
    std::vector<std::string> shots;
    for (int turn = 0; turn < 12 && !battle()->isRoundEndRunning() && !battle()->isGameOver(); ++turn) {
        VarnCard* actor = s.actor();
        ASSERT_NE(actor, nullptr);
        if (VarnGame::sideOfTag(actor->getTag()) == 2) {
            // Standing in for the computer, which has no shot yet.
            battle()->_setPassMove();
            continue;
        }
        const std::vector<std::string> targets = s.litTargets();
        ASSERT_FALSE(targets.empty());
        shots.push_back(targets.front());
        ASSERT_TRUE(s.fireAt(targets.front()));
    }
    EXPECT_FALSE(shots.empty());
    ASSERT_TRUE(s.runToRoundEnd());
    // The tank (5) and the barrage's splash killed both mercenaries; the grenadier wounded the
    // carapace. The dead are gone, and only the player's side has reached its goal.
    EXPECT_EQ(s.card("Left"), nullptr);
    EXPECT_EQ(s.card("Right"), nullptr);
    EXPECT_NE(s.card("Middle"), nullptr);
    EXPECT_TRUE(battle()->isGameOver());
    EXPECT_TRUE(logContains("victory player1"));
    EXPECT_TRUE(logContains("VarnGame: game over, win"));
}

}  // namespace
}  // namespace varn::test
