// The computer playing the player's side: the demo loop's idle rules and its scripted placement,
// the take-over when the tactics time runs out, the bot button, and the tutorial battle's windows.
#include <gtest/gtest.h>

#include <string>

#include "Classes/GameScene/VarnCard.h"
#include "Classes/GameScene/VarnGame.h"
#include "Classes/GameScene/VarnGameTags.h"
#include "Classes/GameScene/VarnGameTutorial.h"
#include "Classes/GameScene/VarnStatisticValue.h"
#include "Classes/GameScene/VarnStatistics.h"
#include "data/VarnCardData.h"
#include "data/VarnGameSetting.h"
#include "engine/base/Array.h"
#include "engine/ui/Helper.h"
#include "engine/ui/Widget.h"
#include "tests/battle/BattleTest.h"
#include "tests/support/GameAssets.h"

namespace varn::test {
namespace {

using namespace varn_game;

constexpr const char* kPlayerPlaced = "placed from area 4 into area";
constexpr const char* kPhaseAtRest = "VarnGame: placement at rest, the action phase opens";
constexpr int kTagTutorialWindow = 11102;

// The target lights, which the demo's touch on the zoom view needs to fire.
constexpr const char* kArmatures[] = {"animations/Lighting.ExportJson"};

class BattleModesTest : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        ASSERT_NO_FATAL_FAILURE(loadAssets({}, kArmatures));
    }

    VarnGame* openDuel() {
        VarnGame* game = openBattle(VarnGameSetting::kGameTypeDuel);
        stepPastDeal();
        EXPECT_TRUE(runUntil([&] { return lidOpen(); }, 5));
        return game;
    }

    engine::ui::Widget* widget(int panel, const char* name) const {
        engine::Node* layer = findByTags({VarnGame::kLayerTag, kTagLayoutRoot, panel});
        return layer ? engine::ui::seekWidgetByName(layer, name) : nullptr;
    }

    bool lidOpen() const { return !widget(kTagPanelTime, "ImageViewLid")->isVisible(); }

    bool playerHasCardOnTable() const {
        for (engine::Node* node : cardsOfSide(1))
            if (VarnCard::isTableRow(static_cast<VarnCard*>(node)->getArea())) return true;
        return false;
    }

    engine::Node* tutorialWindow() const {
        return findByTags({VarnGame::kLayerTag, kTagLayoutRoot, kTagDialogLayer, kTagTutorialWindow});
    }
};

// ----- the demo loop -----

TEST_F(BattleModesTest, ADemoTickWaitsWhileTheBattleIsBusy) {
    VarnGame* game = openDuel();
    ASSERT_NE(game, nullptr);
    auto* moving = static_cast<VarnCard*>(cardsOfSide(1).front());
    struct Case {
        const char* name;
        void (*busy)(VarnGame*, VarnCard*);
        void (*idle)(VarnGame*, VarnCard*);
    };
    const Case kCases[] = {
        {"a card moves", [](VarnGame*, VarnCard* card) { card->setBounce(5); }, [](VarnGame*, VarnCard*) {}},
        {"between rounds",
         [](VarnGame* g, VarnCard*) {
             g->getStatistics()->setGamePhase(VarnStatistics::kPhaseBetweenRounds);
         },
         [](VarnGame* g, VarnCard*) { g->getStatistics()->setGamePhase(VarnStatistics::kPhaseTactics); }},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        c.busy(game, moving);
        game->_demoUpdateGame(1);
        EXPECT_FALSE(game->isDemoBusy());
        EXPECT_FALSE(logContains(kPlayerPlaced));
        c.idle(game, moving);
        ASSERT_TRUE(runUntil([&] { return !moving->isCardLockMove(); }, 2));
    }
    // Idle, the tick plays the player's side: the planner's cards travel to the table, then Begin.
    game->_demoUpdateGame(1);
    EXPECT_TRUE(game->isDemoBusy());
    EXPECT_TRUE(logContains(kPlayerPlaced));
    EXPECT_TRUE(runUntil([&] { return logContains(kPhaseAtRest); }, 20));
    EXPECT_TRUE(playerHasCardOnTable());
}

// ----- the take-over when the tactics time runs out -----

TEST_F(BattleModesTest, TheComputerPlacesForAPlayerWhoseTacticsTimeRunsOut) {
    // The test switch gives every battle its turn timer.
    setting().setAccessTestFunctions(true);
    VarnGame* game = openDuel();
    ASSERT_NE(game, nullptr);
    EXPECT_FALSE(playerHasCardOnTable());
    ASSERT_TRUE(runUntil([&] { return logContains("On bot play"); }, 47));
    EXPECT_FALSE(setting().isPlayerBot());
    ASSERT_TRUE(runUntil([&] { return logContains(kPhaseAtRest); }, 20));
    EXPECT_TRUE(logContains(kPlayerPlaced));
    EXPECT_TRUE(playerHasCardOnTable());
    EXPECT_EQ(game->getStatistics()->getGamePhase(), VarnStatistics::kPhaseAction);
}

// The planner weighs the side's points, the put rules the points left: with no points to plan with
// it chooses nothing, though a card still fits. The computer then places the first card that fits
// rather than pressing Begin, which waits for one, for ever.
TEST_F(BattleModesTest, TheComputerPlacesACardThatFitsWhenThePlannerChoosesNone) {
    VarnGame* game = openDuel();
    ASSERT_NE(game, nullptr);
    game->getStatistics()->getPlaeyrCPH(VarnStatistics::kCommandPoints1)->setValue(0);
    ASSERT_GE(game->getStatistics()->getCommandPoints1Limit(), 1);
    ASSERT_TRUE(game->setComputerPlays(1));
    ASSERT_TRUE(runUntil([&] { return logContains(kPhaseAtRest); }, 20));
    EXPECT_TRUE(logContains(kPlayerPlaced));
    EXPECT_TRUE(playerHasCardOnTable());
}

TEST_F(BattleModesTest, OnlyASideNoRemotePlayerHoldsIsHandedToTheComputer) {
    VarnGame* game = openDuel();
    ASSERT_NE(game, nullptr);
    EXPECT_TRUE(game->setComputerPlays(2));
    EXPECT_FALSE(setting().isPlayerBot());
    EXPECT_FALSE(game->setComputerPlays(3));
    EXPECT_TRUE(game->setComputerPlays(1));
    EXPECT_TRUE(setting().isPlayerBot());
    EXPECT_TRUE(widget(kTagPanelMenu, "ImageViewPlayerBotEnable")->isVisible());
}

// ----- the bot button -----

TEST_F(BattleModesTest, TheBotButtonHandsThePlayersSideToTheComputer) {
    VarnGame* game = openDuel();
    ASSERT_NE(game, nullptr);
    engine::ui::Widget* disable = widget(kTagPanelMenu, "ImageViewPlayerBotDisable");
    ASSERT_NE(disable, nullptr);
    game->_onTouchPlayerBotButton(disable, engine::ui::TOUCH_EVENT_BEGAN);
    game->_onTouchPlayerBotButton(disable, engine::ui::TOUCH_EVENT_ENDED);
    EXPECT_TRUE(setting().isPlayerBot());
    EXPECT_TRUE(widget(kTagPanelMenu, "ImageViewPlayerBotEnable")->isVisible());
    EXPECT_FALSE(disable->isVisible());
    EXPECT_FLOAT_EQ(disable->getScale(), 1);
    // The loop ticks every second from now on and places the player's cards.
    ASSERT_TRUE(runUntil([&] { return logContains(kPlayerPlaced); }, 1.1));
    EXPECT_TRUE(game->isDemoBusy());
    // A press during the scripted placement is ignored.
    game->_onTouchPlayerBotButton(disable, engine::ui::TOUCH_EVENT_ENDED);
    EXPECT_TRUE(setting().isPlayerBot());
}

// Only the demo, the tutorial and the bot types offer the bot button; every other battle keeps both of
// its images hidden, also while the computer places for a player whose tactics time ran out.
TEST_F(BattleModesTest, OnlyTheGameTypesWithABotButtonShowItsImages) {
    const struct {
        const char* name;
        int gameType;
        bool button;
    } kCases[] = {
        {"duel", VarnGameSetting::kGameTypeDuel, false},
        {"campaign", VarnGameSetting::kGameTypeCampaign, false},
        {"demo", VarnGameSetting::kGameTypeDemo, true},
        {"online against the bot", VarnGameSetting::kGameTypeOnlineBot, true},
    };
    // The test switch gives every battle its turn timer, and so the take-over.
    setting().setAccessTestFunctions(true);
    setting().setCampaignId(1);
    setting().setMissionId(1);
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        ASSERT_NE(openBattle(c.gameType), nullptr);
        const size_t takeOvers = logCount("On bot play");
        bool shown = false;
        // Past the first tactics time and the placement that follows it.
        for (int frame = 0; frame < 60 * 60 && !shown; ++frame) {
            stepFrames(1);
            for (const char* name : {"ImageViewPlayerBotEnable", "ImageViewPlayerBotDisable"})
                if (engine::ui::Widget* image = widget(kTagPanelMenu, name))
                    shown = shown || image->isVisible();
        }
        ASSERT_NE(battle(), nullptr);
        EXPECT_EQ(shown, c.button);
        if (c.gameType == VarnGameSetting::kGameTypeDuel) {
            EXPECT_GT(logCount("On bot play"), takeOvers);
        }
    }
}

TEST_F(BattleModesTest, TheDemoShowsItsButtonAndHintAndKeepsTheSideWithTheComputer) {
    VarnGame* game = openBattle(VarnGameSetting::kGameTypeDemo);
    stepPastDeal();
    ASSERT_NE(game, nullptr);
    engine::ui::Widget* enable = widget(kTagPanelMenu, "ImageViewPlayerBotEnable");
    ASSERT_NE(enable, nullptr);
    EXPECT_TRUE(enable->isVisible());
    EXPECT_TRUE(enable->isTouchEnabled());
    EXPECT_NE(findByTags({VarnGame::kLayerTag, kTagLayoutRoot, 11101}), nullptr);
    game->_onTouchPlayerBotButton(enable, engine::ui::TOUCH_EVENT_ENDED);
    EXPECT_TRUE(setting().isPlayerBot());
}

// ----- the tutorial battle -----

TEST_F(BattleModesTest, TheTutorialBattleWaitsForEachWindow) {
    VarnGame* game = openBattle(VarnGameSetting::kGameTypeTutorial);
    stepPastDeal();
    ASSERT_NE(game, nullptr);
    VarnGameTutorial* tutorial = game->getGameTutorial();
    ASSERT_NE(tutorial, nullptr);
    // Step 1 holds the deal until OK.
    ASSERT_NE(tutorialWindow(), nullptr);
    EXPECT_EQ(tutorial->getCurrentStepTutorial(), 1);
    EXPECT_EQ(game->getArrayCards(), nullptr);
    game->_onTouchButtonOk(nullptr, engine::ui::TOUCH_EVENT_ENDED);
    ASSERT_TRUE(runUntil([&] { return game->getArrayCards() != nullptr; }, 1));

    // Step 2 opens with the tactics phase and points at the hand; left alone it goes after 30 s.
    ASSERT_TRUE(runUntil([&] { return tutorial->getCurrentStepTutorial() == 2; }, 5));
    EXPECT_EQ(tutorial->getMarkers()->count(), 1u);
    EXPECT_FALSE(logContains(kPlayerPlaced));
    step(29);
    EXPECT_NE(tutorialWindow(), nullptr);
    ASSERT_TRUE(runUntil([&] { return tutorialWindow() == nullptr; }, 1.5));

    // The computer places the player's cards, then step 3 waits for a touch on its window.
    ASSERT_TRUE(runUntil([&] { return tutorial->getCurrentStepTutorial() == 3; }, 20));
    EXPECT_TRUE(logContains(kPlayerPlaced));
    engine::Node* panel = findByTags({VarnGame::kLayerTag, kTagLayoutRoot, kTagPanelTime});
    auto* ok = dynamic_cast<engine::ui::Widget*>(
        engine::ui::seekWidgetByName(panel, "ButtonSkip")->getParent()->getChildByTag(kTagButtonOK));
    ASSERT_NE(ok, nullptr);
    EXPECT_FALSE(ok->isEnabled());
    game->_tutorialOnTouchWindow(nullptr, engine::ui::TOUCH_EVENT_ENDED);

    // Begin is pressed for the player; the action phase brings step 4 and then step 5.
    ASSERT_TRUE(runUntil([&] { return tutorial->getCurrentStepTutorial() == 4; }, 20));
    EXPECT_TRUE(logContains(kPhaseAtRest));
    game->_onTouchButtonOk(nullptr, engine::ui::TOUCH_EVENT_ENDED);
    ASSERT_TRUE(runUntil([&] { return tutorial->getCurrentStepTutorial() == 5; }, 2));
    EXPECT_NE(tutorialWindow(), nullptr);
    game->_onTouchButtonOk(nullptr, engine::ui::TOUCH_EVENT_ENDED);

    // The computer plays the round out; the decision at its end waits for step 6, which points at
    // both packs.
    ASSERT_TRUE(runUntil([&] { return tutorial->getCurrentStepTutorial() == 6; }, 600));
    EXPECT_TRUE(logContains("fires at card"));
    EXPECT_EQ(tutorial->getMarkers()->count(), 2u);
    EXPECT_EQ(game->getRoundNumber(), 1);
    game->_onTouchButtonOk(nullptr, engine::ui::TOUCH_EVENT_ENDED);

    // Then the deal, and the next tactics phase brings step 7 at the bot button.
    ASSERT_TRUE(runUntil([&] { return tutorial->getCurrentStepTutorial() == 7; }, 30));
    EXPECT_EQ(game->getRoundNumber(), 2);
    EXPECT_EQ(tutorial->getMarkers()->count(), 1u);
}

}  // namespace
}  // namespace varn::test
