// The battle's side of an online game, its link's callbacks driven as the link drives them: the
// opponent's pack and the deal, the opponent's placement mirrored onto side 2's rows, the opponent's
// steps replayed through the battle's rules, the connection warnings and the game over. What comes
// from the other device and breaks the rules changes nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <string>
#include <vector>

#include "Classes/GameScene/VarnCard.h"
#include "Classes/GameScene/VarnGame.h"
#include "Classes/GameScene/VarnGameTags.h"
#include "Classes/GameScene/VarnSortInfo.h"
#include "Classes/GameScene/VarnStatisticValue.h"
#include "Classes/GameScene/VarnStatistics.h"
#include "data/VarnCardData.h"
#include "data/VarnGameSetting.h"
#include "engine/armature/ArmatureDataManager.h"
#include "engine/base/Array.h"
#include "engine/platform/Config.h"
#include "online/VarnRequestMultiplayer.h"
#include "tests/battle/BattleTest.h"

namespace varn::test {
namespace {

using namespace varn_game;

constexpr const char* kPhaseAtRest = "VarnGame: placement at rest, the action phase opens";
// Side 2's deck as the opponent's device sends it: dealt in this order, tags 30000 up.
const std::vector<std::string> kOpponentPack = {"uef_rifleman",     "uef_rifleman", "uef_supply_drop",
                                                "uef_orbital_scan", "uef_rifleman", "uef_grenadier",
                                                "uef_rifleman",     "uef_grenadier"};

class OnlineBattleTest : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        for (const char* file : {"animations/Lighting.ExportJson", "animations/SkipTurn.ExportJson"})
            ASSERT_TRUE(engine::ArmatureDataManager::getInstance()->addArmatureFileInfo(file)) << file;
        // No service answers: the link's own requests change nothing here.
        engine::Config::shared().setString("services.lobbyHost", "http://127.0.0.1:1");
        saveDeck(1, {{"uef_rifleman", 4}, {"uef_grenadier", 4}}, "100000");
        setting().setGameId(7);
        setting().setGameHash(std::string(40, 'a'));
        // The joiner waits for the host's first actor.
        setting().setUserTag(1);
    }

    // An online battle past the opponent's pack and the deal.
    VarnGame* openDealt() {
        VarnGame* game = openBattle(VarnGameSetting::kGameTypeOnline);
        if (!game) return nullptr;
        EXPECT_TRUE(runUntil([&] { return game->getRequestMultiplayer() != nullptr; }, 10));
        game->_calbackMultiplayerGetCardPack(kOpponentPack, "Cardback_KHT", "011000");
        stepPastDeal();
        return game;
    }
    VarnCard* card(int tag) const {
        for (engine::Ref* object : *battle()->getArrayCards())
            if (auto* node = dynamic_cast<VarnCard*>(object); node && node->getTag() == tag) return node;
        return nullptr;
    }
    int area(int tag) const { return card(tag) ? card(tag)->getArea() : -1; }
    // The opponent places two units and both action cards, as its device numbers them.
    void opponentPlaces(VarnGame* game) {
        game->_calbackMultiplayerGetCardsPosition({20000, 20001, 20002, 20003, 20004}, {2, 2, 6, 8, 2},
                                                  {1, 2, 1, 1, 3});
    }
    // The action phase with the opponent's cards on the table and a unit of the player's.
    VarnGame* openAction() {
        VarnGame* game = openDealt();
        if (!game) return nullptr;
        EXPECT_TRUE(game->_putCardInArea(card(20000), VarnCard::kAreaPlayerUnits));
        opponentPlaces(game);
        EXPECT_TRUE(runUntil([&] { return logContains(kPhaseAtRest); }, 5));
        step(0.1);
        return game;
    }
};

TEST_F(OnlineBattleTest, TheOpponentsPackBuildsSide2AndTheDealWaitsForIt) {
    VarnGame* game = openBattle(VarnGameSetting::kGameTypeOnline);
    ASSERT_NE(game, nullptr);
    ASSERT_TRUE(runUntil([&] { return game->getRequestMultiplayer() != nullptr; }, 10));
    step(1);
    EXPECT_TRUE(cardsOfSide(2).empty());
    const int points = game->getStatistics()->getPlaeyrCPH(VarnStatistics::kCommandPoints2)->getValue();
    game->_calbackMultiplayerGetCardPack(kOpponentPack, "Cardback_KHT", "011000");
    stepPastDeal();
    EXPECT_EQ(game->getDeck(2), kOpponentPack);
    ASSERT_EQ(game->getCardBacks().size(), 2u);
    EXPECT_EQ(game->getCardBacks()[1], "Cardback_KHT");
    // Two factions: one point less.
    EXPECT_EQ(game->getStatistics()->getPlaeyrCPH(VarnStatistics::kCommandPoints2)->getValue(), points - 1);
    ASSERT_EQ(cardsOfSide(2).size(), 5u);
    EXPECT_STREQ(card(30002)->getCardData()->getName(), "uef_supply_drop");
    // A second pack changes nothing.
    game->_calbackMultiplayerGetCardPack({"uef_sniper"}, "Cardback_BAE", "010000");
    EXPECT_EQ(game->getDeck(2), kOpponentPack);
}

TEST_F(OnlineBattleTest, TheOpponentsPlacementIsMirroredAndKeepsItsNeighbours) {
    VarnGame* game = openDealt();
    ASSERT_NE(game, nullptr);
    opponentPlaces(game);
    ASSERT_TRUE(runUntil([&] { return logContains(kPhaseAtRest); }, 5));
    EXPECT_EQ(area(30000), VarnCard::kAreaOpponentUnits);
    EXPECT_EQ(area(30001), VarnCard::kAreaOpponentUnits);
    EXPECT_EQ(area(30004), VarnCard::kAreaOpponentUnits);
    EXPECT_EQ(area(30002), VarnCard::kAreaOpponentActions2);
    EXPECT_EQ(area(30003), VarnCard::kAreaOpponentActions1);
    // The sender's leftmost faces this side as the rightmost; the middle card stays in the middle.
    VarnSortInfo* board = game->getStatistics()->getSortInfo();
    EXPECT_EQ(board->getCardTagInCardArea(card(30004)), 1);
    EXPECT_EQ(board->getCardTagInCardArea(card(30001)), 2);
    EXPECT_EQ(board->getCardTagInCardArea(card(30000)), 3);
}

TEST_F(OnlineBattleTest, APlacementThatBreaksTheRulesMovesNoCard) {
    struct Case {
        const char* name;
        std::vector<int> tags;
        std::vector<int> areas;
        std::vector<int> places;
    };
    const Case kCases[] = {
        {"a card of the receiver's numbering", {30000}, {2}, {1}},
        {"a card beyond the cards", {41000}, {2}, {1}},
        {"a row of the receiver's side", {20000}, {3}, {1}},
        {"an area that is no row", {20000}, {12}, {1}},
        {"a place beyond any row", {20000}, {2}, {101}},
        {"lists of unequal length", {20000, 20001}, {2}, {1, 2}},
    };
    VarnGame* game = openDealt();
    ASSERT_NE(game, nullptr);
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        game->_calbackMultiplayerGetCardsPosition(c.tags, c.areas, c.places);
        step(0.5);
        for (engine::Node* node : cardsOfSide(2))
            EXPECT_EQ(area(node->getTag()), VarnCard::kAreaOpponentHand);
        EXPECT_FALSE(logContains(kPhaseAtRest));
    }
    EXPECT_EQ(logCount("VarnGame: the opponent's positions are ignored"), std::size(kCases));
    // A card the sender still holds in its hand stays in side 2's.
    game->_calbackMultiplayerGetCardsPosition({20000}, {4}, {1});
    ASSERT_TRUE(runUntil([&] { return logContains(kPhaseAtRest); }, 5));
    EXPECT_EQ(area(30000), VarnCard::kAreaOpponentHand);
}

TEST_F(OnlineBattleTest, TheJoinerWaitsForTheHostsActorAndStepsAreReplayedByTheRules) {
    VarnGame* game = openAction();
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(game->getCardActive(), nullptr);
    const std::deque<int>& queue = game->getRequestMultiplayer()->getRequestQueue();
    EXPECT_NE(std::find(queue.begin(), queue.end(), kVarnRequestGetCardStep), queue.end());

    const int health = card(20000)->getCardData()->getHealth();
    struct Case {
        const char* name;
        int active;
        int target;
    };
    const Case kCases[] = {
        {"a card in the hand", 30005, 0},
        {"no such card", 25000, 0},
        {"the player's own card firing", 20000, 30000},
        {"a target the rules do not allow", 30000, 30001},
        {"a target that is no card", 30000, -3},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        // Taken (asked no more) and left unapplied.
        EXPECT_TRUE(game->_calbackMultiplayerGetCardStep(c.active, c.target));
        EXPECT_EQ(game->getCardActive(), nullptr);
        EXPECT_EQ(card(20000)->getCardData()->getHealth(), health);
    }
    EXPECT_EQ(logCount("VarnGame: the opponent's step"), std::size(kCases));

    // The host names the actor, which then fires; while its shot flies the battle is busy.
    EXPECT_TRUE(game->_calbackMultiplayerGetCardStep(30000, 0));
    EXPECT_EQ(game->getCardActive(), card(30000));
    EXPECT_TRUE(card(30000)->isCardActive());
    EXPECT_TRUE(game->_calbackMultiplayerGetCardStep(30000, 20000));
    EXPECT_TRUE(game->_isPlayFireOrExplosionEffect());
    EXPECT_FALSE(game->_calbackMultiplayerGetCardStep(30001, -1));
    ASSERT_TRUE(runUntil([&] { return game->getShotsResolved() == 1; }, 10));
    EXPECT_LT(card(20000)->getCardData()->getHealth(), health);
}

TEST_F(OnlineBattleTest, TheWarningsShowOneAtATimeFromTenSeconds) {
    VarnGame* game = openDealt();
    ASSERT_NE(game, nullptr);
    engine::Node* dialog = findByTags({VarnGame::kLayerTag, kTagLayoutRoot, kTagDialogLayer});
    ASSERT_NE(dialog, nullptr);
    struct Case {
        int kind;
        float seconds;
        int shownTag;  // 0: none
    };
    const Case kCases[] = {
        {1, 9.9f, 0}, {1, 10, 1016}, {1, 14, 1016}, {3, 12, 1015}, {2, 20, 1017}, {4, 30, 1017}, {2, 3, 0},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(testing::Message() << c.kind << " " << c.seconds);
        game->_calbackMultiplayerGetMessage(c.kind, c.seconds);
        for (int tag : {1015, 1016, 1017})
            EXPECT_EQ(dialog->getChildByTag(tag) != nullptr, tag == c.shownTag) << tag;
    }
}

struct GameOverCase {
    int kind;
    const char* outcome;
};
class OnlineGameOverTest : public OnlineBattleTest, public ::testing::WithParamInterface<GameOverCase> {};

TEST_P(OnlineGameOverTest, TheLinksGameOverEndsTheBattleOnceByItsKind) {
    VarnGame* game = openDealt();
    ASSERT_NE(game, nullptr);
    game->_calbackMultiplayerGetGameOver(GetParam().kind);
    game->_calbackMultiplayerGetGameOver(VarnRequestMultiplayer::kGameOverOpponentConceded);
    EXPECT_TRUE(game->isGameOver());
    EXPECT_EQ(logCount(GetParam().outcome), 1u);
    EXPECT_EQ(logCount("VarnGame: game over, "), 1u);
    // The battle's word goes to the opponent.
    const std::deque<int>& queue = game->getRequestMultiplayer()->getRequestQueue();
    EXPECT_NE(std::find(queue.begin(), queue.end(), kVarnRequestSetGameOver), queue.end());
    game->_returnMenuScene();
    ASSERT_TRUE(runUntil([&] { return logContains("~VarnGame()"); }, 2));
    EXPECT_TRUE(logContains("~VarnRequestMultiplayer()"));
}

// Kinds 3 (the opponent silent) and 4 (conceded) win; 1 (no reply) and 2 (background) lose.
INSTANTIATE_TEST_SUITE_P(Kinds, OnlineGameOverTest,
                         ::testing::Values(GameOverCase{1, "VarnGame: game over, lose"},
                                           GameOverCase{2, "VarnGame: game over, lose"},
                                           GameOverCase{3, "VarnGame: game over, win"},
                                           GameOverCase{4, "VarnGame: game over, win"}),
                         [](const ::testing::TestParamInfo<GameOverCase>& info) {
                             return "Kind" + std::to_string(info.param.kind);
                         });

TEST_F(OnlineBattleTest, BackFromTheBackgroundEveryCardReturnsToItsPlace) {
    VarnGame* game = openDealt();
    ASSERT_NE(game, nullptr);
    // A card dragged from its place and left, when the app went away, over no place it may go.
    VarnCard* held = card(20001);
    const engine::Point home = held->getPosition();
    held->setStartPosition(home);
    held->setPosition(home.x, 740);
    game->setGameForeground();
    step(1);
    EXPECT_EQ(held->getArea(), VarnCard::kAreaPlayerHand);
    // Back in the hand's row, wherever the hand lays it out.
    EXPECT_NEAR(held->getPositionY(), home.y, 1);
}

}  // namespace
}  // namespace varn::test
