// The round end on a real battle: the steps after the last actor, victory points against the goals,
// a side left without cards, the next round, the game over (once), conceding and the way back.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Classes/GameScene/VarnCard.h"
#include "Classes/GameScene/VarnGame.h"
#include "Classes/GameScene/VarnGameTags.h"
#include "Classes/GameScene/VarnStatistics.h"
#include "data/VarnCardData.h"
#include "data/VarnGameSetting.h"
#include "engine/armature/ArmatureDataManager.h"
#include "engine/base/Array.h"
#include "engine/nodes/Scene.h"
#include "engine/ui/Helper.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"
#include "menus/VarnMenu.h"
#include "online/VarnDraftChallenge.h"
#include "tests/battle/BattleTest.h"
#include "tests/battle/RoundEndSupport.h"
#include "ui/VarnWindow.h"

namespace varn::test {
namespace {

using namespace varn_game;

constexpr double kLeaveSeconds = 0.5;

// A card on its side's unit row with the victory points it is worth and its health.
struct TableCard {
    int side;
    int victoryPoints;
    int health;
};

class RoundEndTest : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        for (const char* file : kRoundEndArmatures)
            ASSERT_TRUE(engine::ArmatureDataManager::getInstance()->addArmatureFileInfo(file)) << file;
    }

    // Both sides hold five cheap units; the listed ones go on the table, every card is worth no
    // points unless listed, and no card can act, so the round ends as soon as the action phase opens.
    // prepare runs just before.
    VarnGame* openRoundEnd(const std::vector<TableCard>& table,
                           const std::function<void(VarnGame*)>& prepare = nullptr) {
        for (int deck : {1, 2}) saveDeck(deck, {{"uef_rifleman", 3}, {"uef_grenadier", 2}}, "100000");
        VarnGame* game = openBattle(VarnGameSetting::kGameTypeDuel);
        stepPastDeal();
        if (!game) return nullptr;
        quietCards(game);
        size_t used[3] = {0, 0, 0};
        for (const TableCard& placed : table) {
            auto* card = static_cast<VarnCard*>(cardsOfSide(placed.side).at(used[placed.side]++));
            EXPECT_TRUE(game->_putCardInArea(card, placed.side == 1 ? 2 : 3));
            card->getCardData()->setVictoryPoints(placed.victoryPoints);
            card->getCardData()->setHealth(placed.health);
        }
        if (prepare) prepare(game);
        game->_moveOpponentCardsOnTable({});
        EXPECT_TRUE(runUntil([&] { return logContains(kPhaseAtRest); }, 3));
        return game;
    }

    engine::ui::Widget* widget(int nodeTag, const char* name) const {
        engine::Node* node = findByTags({VarnGame::kLayerTag, kTagLayoutRoot, nodeTag});
        return node ? engine::ui::seekWidgetByName(node, name) : nullptr;
    }

    // A real finger on the menu button, through the touch dispatch.
    void touchMenuButton() { ASSERT_TRUE(tap("ButtonMenu")); }

    engine::Node* dialogLayer() const {
        return findByTags({VarnGame::kLayerTag, kTagLayoutRoot, kTagDialogLayer});
    }

    VarnWindow* concedeWindow() const {
        engine::Node* dialog = dialogLayer();
        return dialog ? dynamic_cast<VarnWindow*>(dialog->getChildByTag(kTagConcedeWindow)) : nullptr;
    }

    bool menuRuns() const { return runningScene() && runningScene()->getTag() == VarnMenu::kSceneTag; }
};

struct VictoryCase {
    const char* name;
    std::vector<TableCard> table;
    std::function<void(VarnGame*)> prepare;
    Outcome outcome;
};

class RoundEndVictoryTest : public RoundEndTest, public ::testing::WithParamInterface<VictoryCase> {};

TEST_P(RoundEndVictoryTest, TheRoundEndDecidesByPointsAndCardsLeft) {
    const VictoryCase& c = GetParam();
    VarnGame* game = openRoundEnd(c.table, c.prepare);
    ASSERT_NE(game, nullptr);
    ASSERT_TRUE(
        runUntil([&] { return game->isGameOver() || game->getRoundNumber() >= 2; }, kRoundEndSeconds));
    // The dead cards of a finished battle still burn through the last steps.
    step(kRoundEndSeconds);
    EXPECT_EQ(outcomeOf(game, logLines()), c.outcome);
    EXPECT_EQ(logCount(kGameOver), c.outcome == Outcome::kGoesOn ? 0u : 1u);
}

const VictoryCase kVictoryCases[] = {
    {"TenAgainstNineWins", {{1, 10, 3}, {2, 9, 3}}, nullptr, Outcome::kWin},
    {"TheOpponentsGoalLoses", {{1, 4, 3}, {2, 6, 3}, {2, 4, 3}}, nullptr, Outcome::kLose},
    {"BothGoalsReachedGoesOn", {{1, 10, 3}, {2, 10, 3}}, nullptr, Outcome::kGoesOn},
    {"NeitherGoalReachedGoesOn", {{1, 9, 3}, {2, 9, 3}}, nullptr, Outcome::kGoesOn},
    // Points of cards that died, or lie in the hand, do not count.
    {"ADeadCardsPointsDoNotCount", {{1, 10, 0}, {2, 1, 3}}, nullptr, Outcome::kGoesOn},
    {"HandPointsDoNotCount",
     {{1, 1, 3}, {2, 1, 3}},
     [](VarnGame* game) {
         for (engine::Ref* object : *game->getArrayCards()) {
             auto* card = static_cast<VarnCard*>(object);
             if (card->getArea() == VarnCard::kAreaPlayerHand) card->getCardData()->setVictoryPoints(10);
         }
     },
     Outcome::kGoesOn},
    // Hand and table empty loses, though the pack still holds cards.
    {"AnOpponentWithoutCardsLoses", {{1, 1, 3}}, [](VarnGame* game) { killSide(game, 2); }, Outcome::kWin},
    {"APlayerWithoutCardsLoses", {{2, 1, 3}}, [](VarnGame* game) { killSide(game, 1); }, Outcome::kLose},
    {"BothWithoutCardsThePlayerWins",
     {},
     [](VarnGame* game) {
         killSide(game, 1);
         killSide(game, 2);
     },
     Outcome::kWin},
    // The point win comes first; the empty-side check after it changes nothing.
    {"APointWinAndAnEmptySideEndOnce",
     {{1, 10, 3}},
     [](VarnGame* game) { killSide(game, 2); },
     Outcome::kWin},
};

INSTANTIATE_TEST_SUITE_P(Victory, RoundEndVictoryTest, ::testing::ValuesIn(kVictoryCases),
                         [](const ::testing::TestParamInfo<VictoryCase>& info) { return info.param.name; });

TEST(VictoryGoalTest, NoPointsNeverReachAGoal) {
    const struct {
        int points;
        int goal;
        bool reached;
    } kCases[] = {{10, 10, true}, {9, 10, false}, {12, 10, true}, {0, 0, false}, {1, 0, true}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(std::to_string(c.points) + " of " + std::to_string(c.goal));
        EXPECT_EQ(VarnGame::_isVictoryGoalReached(c.points, c.goal), c.reached);
    }
}

TEST_F(RoundEndTest, AnUndecidedRoundRemovesTheDeadAndOpensTheNextTacticsPhase) {
    VarnCard* dead = nullptr;
    VarnGame* game = openRoundEnd({{1, 1, 3}, {2, 1, 0}}, [&](VarnGame*) {
        dead = static_cast<VarnCard*>(cardsOfSide(2).front());
        dead->retain();
    });
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(game->getStatistics()->getGamePhase(), VarnStatistics::kPhaseAction);
    ASSERT_TRUE(
        runUntil([&] { return game->getStatistics()->getGamePhase() == VarnStatistics::kPhaseTactics; },
                 kRoundEndSeconds * 2));
    EXPECT_EQ(game->getRoundNumber(), 2);
    EXPECT_EQ(game->getRoundEndStep(), 0);
    EXPECT_FALSE(game->getArrayCards()->containsObject(dead));
    EXPECT_EQ(dead->getParent(), nullptr);
    dead->release();
    EXPECT_EQ(game->getCardActive(), nullptr);
    EXPECT_FALSE(game->isGameOver());
    for (engine::Ref* object : *game->getArrayCards())
        EXPECT_FALSE(static_cast<VarnCard*>(object)->getCardData()->isCardMadeMove());
}

TEST_F(RoundEndTest, TheGameOverShowsTheOutcomeAndLocksTheBattle) {
    VarnGame* game = openRoundEnd({{1, 10, 3}});
    ASSERT_NE(game, nullptr);
    ASSERT_TRUE(runUntil([&] { return game->isGameOver(); }, kRoundEndSeconds));
    auto* text = dynamic_cast<engine::ui::TextBase*>(widget(kTagGameOver, "LabelBMFontGameText"));
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->getString(), "Victory");
    engine::ui::Widget* image = widget(kTagGameOver, "Panel_GameOverImage");
    ASSERT_NE(image->getChildByTag(kTagGameOverTitle), nullptr);
    EXPECT_TRUE(game->getStatistics()->getLockTouchCard());
    engine::Node* panel = findByTags({VarnGame::kLayerTag, kTagLayoutRoot, kTagGameOver});
    EXPECT_LT(panel->getPositionY(), 0);
    // The panel rises after its delay, back to where it stood.
    step(3);
    EXPECT_NEAR(panel->getPositionY(), 0, 0.5);
    // A later call cannot turn the outcome.
    game->_setShowGameOverWin(false);
    EXPECT_EQ(text->getString(), "Victory");
    EXPECT_EQ(logCount(kGameOver), 1u);
    EXPECT_TRUE(logContains("VarnGame: the battle is over already"));
}

TEST_F(RoundEndTest, TouchingTheGameOverPanelReturnsToTheMenuOnce) {
    VarnGame* game = openRoundEnd({{1, 10, 3}});
    ASSERT_NE(game, nullptr);
    ASSERT_TRUE(runUntil([&] { return game->isGameOver(); }, kRoundEndSeconds));
    step(3);
    ASSERT_TRUE(tap("Panel_GameOver"));
    EXPECT_TRUE(game->getArrayCards()->empty());
    game->_returnMenuScene();
    EXPECT_TRUE(logContains("VarnGame: leaving the battle already"));
    ASSERT_TRUE(runUntil([&] { return menuRuns(); }, kLeaveSeconds));
    EXPECT_EQ(runningScene()->getUserData(), &setting());
}

struct ReturnCase {
    const char* name;
    int gameType;
    int sceneTag;
};

class RoundEndReturnTest : public RoundEndTest, public ::testing::WithParamInterface<ReturnCase> {};

// A draft battle returns to the draft lobby; the mission list is not there to return to yet, and the
// menu takes its place.
TEST_P(RoundEndReturnTest, LeavingTheBattleAlwaysReachesAScene) {
    const ReturnCase& c = GetParam();
    setting().setCampaignId(1);
    setting().setMissionId(1);
    VarnGame* game = openBattle(c.gameType);
    ASSERT_NE(game, nullptr);
    step(0.5);
    game->_returnMenuScene();
    ASSERT_TRUE(
        runUntil([&] { return runningScene() && runningScene()->getTag() == c.sceneTag; }, kLeaveSeconds));
    EXPECT_EQ(runningScene()->getUserData(), &setting());
}

const ReturnCase kReturnCases[] = {
    {"Duel", VarnGameSetting::kGameTypeDuel, VarnMenu::kSceneTag},
    {"Campaign", VarnGameSetting::kGameTypeCampaign, VarnMenu::kSceneTag},
    {"Draft", VarnGameSetting::kGameTypeDraftBot, VarnDraftChallenge::kSceneTag},
};

INSTANTIATE_TEST_SUITE_P(Return, RoundEndReturnTest, ::testing::ValuesIn(kReturnCases),
                         [](const ::testing::TestParamInfo<ReturnCase>& info) { return info.param.name; });

TEST_F(RoundEndTest, ConcedingInTheDemoLeavesAtOnce) {
    ASSERT_NE(openBattle(VarnGameSetting::kGameTypeDemo), nullptr);
    // The menu button takes touches once the versus screen is over.
    stepPastDeal();
    touchMenuButton();
    EXPECT_EQ(concedeWindow(), nullptr);
    ASSERT_TRUE(runUntil([&] { return menuRuns(); }, kLeaveSeconds));
}

struct ConcedeCase {
    const char* name;
    int button;
    bool gameOver;
};

class RoundEndConcedeTest : public RoundEndTest, public ::testing::WithParamInterface<ConcedeCase> {};

TEST_P(RoundEndConcedeTest, TheConcedeWindowEndsTheBattleOnlyWhenConfirmed) {
    const ConcedeCase& c = GetParam();
    for (int deck : {1, 2}) saveDeck(deck, {{"uef_rifleman", 3}, {"uef_grenadier", 2}}, "100000");
    VarnGame* game = openBattle(VarnGameSetting::kGameTypeDuel);
    ASSERT_NE(game, nullptr);
    stepPastDeal();
    touchMenuButton();
    VarnWindow* window = concedeWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(game->getStatistics()->isVisibleConcedeWindow());
    // While it stands the menu button opens no second window.
    touchMenuButton();
    step(0.5);
    auto* button = dynamic_cast<engine::ui::ImageView*>(window->getChildByTag(c.button));
    ASSERT_NE(button, nullptr);
    tap(button->getWorldPosition());
    EXPECT_EQ(game->isGameOver(), c.gameOver);
    step(0.5);
    EXPECT_EQ(concedeWindow(), nullptr);
    EXPECT_EQ(logCount(kGameOver), c.gameOver ? 1u : 0u);
    if (c.gameOver) {
        EXPECT_TRUE(logContains("VarnGame: game over, lose"));
    }
}

const ConcedeCase kConcedeCases[] = {
    {"Confirm", VarnWindow::kTagConcede, true},
    {"Resume", VarnWindow::kTagResume, false},
};

INSTANTIATE_TEST_SUITE_P(Concede, RoundEndConcedeTest, ::testing::ValuesIn(kConcedeCases),
                         [](const ::testing::TestParamInfo<ConcedeCase>& info) { return info.param.name; });

}  // namespace
}  // namespace varn::test
