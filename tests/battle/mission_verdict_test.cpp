// A campaign battle's verdict at a round end, on the sample missions: win and lose rounds, cards to
// destroy or save, which verdict holds when several apply, and what the game over records: the
// mission completed in the data base, and the won or lost statistic at the real service.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "Classes/GameScene/VarnCard.h"
#include "Classes/GameScene/VarnGame.h"
#include "Classes/GameScene/VarnStatistics.h"
#include "data/VarnCardData.h"
#include "data/VarnGameSetting.h"
#include "engine/armature/ArmatureDataManager.h"
#include "engine/base/Array.h"
#include "engine/network/HttpClient.h"
#include "online/VarnSendRequestStatistic.h"
#include "store/VarnDBConnection.h"
#include "store/VarnWorkingDB.h"
#include "tests/battle/BattleTest.h"
#include "tests/battle/RoundEndSupport.h"
#include "tests/support/ServicesServer.h"

namespace varn::test {
namespace {

constexpr int kCampaign = 1;  // the sample campaign of the first faction
constexpr int kStatisticWon = 18;
constexpr int kStatisticLost = 19;
constexpr double kNetworkWaitSeconds = 10;
constexpr const char* kPlayerStartCard = "uef_gunship";  // on the player's table in every mission
constexpr const char* kLogPlayer1 = "victory player1";
constexpr const char* kLogPlayer2 = "victory player2";

class MissionVerdictTest : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        for (const char* file : kRoundEndArmatures)
            ASSERT_TRUE(engine::ArmatureDataManager::getInstance()->addArmatureFileInfo(file)) << file;
        ASSERT_TRUE(server_.start()) << server_.error() << "\n" << server_.log();
        server_.useInGameConfig();
    }

    void TearDown() override {
        // Requests in flight go before the sender and the director they ride on.
        engine::HttpClient::destroyInstance();
        VarnSendRequestStatistic::purge();
        BattleTest::TearDown();
    }

    VarnGame* openMission(int mission, int difficulty) {
        setting().setCampaignId(kCampaign);
        setting().setMissionId(mission);
        setting().setDifficultTag(difficulty);
        VarnGame* game = openBattle(VarnGameSetting::kGameTypeCampaign);
        stepPastDeal();
        return game;
    }

    // Ends the round with nobody acting (prepare runs just before) and waits for the game over or
    // the next tactics phase with its deal at rest.
    void endRound(VarnGame* game, const std::function<void()>& prepare = nullptr) {
        const int round = game->getRoundNumber();
        quietCards(game);
        if (prepare) prepare();
        const size_t rests = logCount(kPhaseAtRest);
        game->_moveOpponentCardsOnTable({});
        ASSERT_TRUE(runUntil([&] { return logCount(kPhaseAtRest) > rests; }, 3)) << "round " << round;
        ASSERT_TRUE(runUntil(
            [&] {
                return game->isGameOver() ||
                       (game->getRoundNumber() > round &&
                        game->getStatistics()->getGamePhase() == VarnStatistics::kPhaseTactics);
            },
            kRoundEndSeconds * 2))
            << "round " << round;
        // The dead still burn after a game over; a new round's hands still fly in.
        stepPastDeal();
    }

    // The lines up to the first game over: the burning that follows it ends in a second, idle
    // decision of its own.
    size_t verdictLogs(const char* text) const {
        size_t count = 0;
        for (const std::string& line : logLines()) {
            if (line.find(kGameOver) != std::string::npos) break;
            count += line.find(text) != std::string::npos;
        }
        return count;
    }

    static VarnCard* cardNamed(VarnGame* game, const char* name) {
        for (engine::Ref* object : *game->getArrayCards()) {
            auto* card = static_cast<VarnCard*>(object);
            if (std::string(card->getCardData()->getName()) == name) return card;
        }
        return nullptr;
    }

    // (mission, difficulty) of every completed mission of the campaign in the player's data base.
    static std::vector<std::pair<int, int>> completedMissions() {
        std::vector<std::pair<int, int>> done;
        VarnDBConnection db;
        if (!db.open(VarnWorkingDB::dataBasePath())) return done;
        VarnDBTable rows = db.query(
            "select m.MissionTag, i.Difficult from Missions m join MissionInfo i on i.MissionsId = m.Id"
            " where i.[Check] = 1 and m.CampaignId = " +
            std::to_string(kCampaign) + " order by m.MissionTag, i.Difficult");
        for (size_t i = 0; rows.ok && i < rows.size(); ++i)
            done.emplace_back(rows.integer(i, 0), rows.integer(i, 1));
        return done;
    }

    // Statistic rows the service stored, as (action, mission, difficulty) for the won and lost ones.
    std::vector<std::vector<int>> missionStatistics() {
        engine::HttpClient* http = engine::HttpClient::getInstance();
        if (http->getPendingCount() > 0) {
            EXPECT_TRUE(http->waitForResponses(kNetworkWaitSeconds));
        }
        std::vector<std::vector<int>> sent;
        VarnDBConnection db;
        if (!db.open((std::filesystem::path(server_.dataDir()) / "services.db3").string())) return sent;
        VarnDBTable rows =
            db.query("select ActionId, Value1, Value2 from Launches where ActionId in (" +
                     std::to_string(kStatisticWon) + ", " + std::to_string(kStatisticLost) + ") order by Id");
        for (size_t i = 0; rows.ok && i < rows.size(); ++i)
            sent.push_back({rows.integer(i, 0), rows.integer(i, 1), rows.integer(i, 2)});
        return sent;
    }

private:
    ServicesServer server_;
};

struct Case {
    const char* name;
    int mission;
    int difficulty;
    int round;                        // the round end that decides; the ones before end quietly
    std::vector<const char*> killed;  // dead just before that round ends
    int startCardPoints;              // victory points of the player's start card then
    Outcome outcome;
    bool bothHeld;  // a win and a loss held at once
};

// The sample missions of the first campaign, difficulty 0 unless noted:
// 1 no rules; 2 win round 6 (7 at difficulty 1); 4 keep uef_general_hale (on the table) alive, win
// round 6, losing priority; 5 destroy kht_leviathan (on the opponent's table), keep a card of the
// pack alive, lose round 12 (10 at difficulty 1 without losing priority, 8 at 2 with it).
const Case kCases[] = {
    {"WithoutRulesPointsDecide", 1, 0, 1, {}, 10, Outcome::kWin, false},
    {"TheWinRoundWins", 2, 0, 6, {}, 0, Outcome::kWin, false},
    {"TheWinRoundIsTheDifficultys", 2, 1, 6, {}, 0, Outcome::kGoesOn, false},
    {"DestroyingTheTargetWins", 5, 0, 1, {"kht_leviathan"}, 0, Outcome::kWin, false},
    {"ATargetAliveGoesOn", 5, 0, 1, {}, 0, Outcome::kGoesOn, false},
    {"ADeadCardToSaveLoses", 4, 0, 1, {"uef_general_hale"}, 0, Outcome::kLose, false},
    // Points on the table do not turn a mission's verdict.
    {"TheMissionVerdictBeatsPoints", 4, 0, 1, {"uef_general_hale"}, 10, Outcome::kLose, false},
    {"TheLoseRoundLoses", 5, 2, 8, {}, 0, Outcome::kLose, false},
    {"WinRoundAndADeadCardToSaveLoseWithLosingPriority",
     4,
     0,
     6,
     {"uef_general_hale"},
     0,
     Outcome::kLose,
     true},
    {"DestroyedAndLoseRoundWinWithoutLosingPriority", 5, 1, 10, {"kht_leviathan"}, 0, Outcome::kWin, true},
    {"DestroyedAndLoseRoundLoseWithLosingPriority", 5, 2, 8, {"kht_leviathan"}, 0, Outcome::kLose, true},
};

class MissionVerdictCaseTest : public MissionVerdictTest, public ::testing::WithParamInterface<Case> {};

TEST_P(MissionVerdictCaseTest, TheRoundEndGivesTheMissionsVerdictAndRecordsIt) {
    const Case& c = GetParam();
    VarnGame* game = openMission(c.mission, c.difficulty);
    ASSERT_NE(game, nullptr);
    ASSERT_NE(game->getCampaignSetting(), nullptr);
    while (game->getRoundNumber() < c.round) {
        endRound(game);
        ASSERT_FALSE(game->isGameOver()) << "decided at round " << game->getRoundNumber() - 1;
    }
    ASSERT_EQ(game->getRoundNumber(), c.round);
    endRound(game, [&] {
        for (const char* name : c.killed) {
            VarnCard* card = cardNamed(game, name);
            ASSERT_NE(card, nullptr) << name;
            card->getCardData()->setHealth(0);
        }
        VarnCard* start = cardNamed(game, kPlayerStartCard);
        ASSERT_NE(start, nullptr);
        start->getCardData()->setVictoryPoints(c.startCardPoints);
    });

    EXPECT_EQ(outcomeOf(game, logLines()), c.outcome);
    EXPECT_EQ(logCount(kGameOver), c.outcome == Outcome::kGoesOn ? 0u : 1u);
    EXPECT_EQ(verdictLogs(kLogPlayer1), (c.outcome == Outcome::kWin || c.bothHeld) ? 1u : 0u);
    EXPECT_EQ(verdictLogs(kLogPlayer2), (c.outcome == Outcome::kLose || c.bothHeld) ? 1u : 0u);
    if (c.outcome == Outcome::kGoesOn) {
        EXPECT_EQ(game->getRoundNumber(), c.round + 1);
    }

    // Only a won mission is completed, at its difficulty; the service hears of wins and losses.
    const std::vector<std::pair<int, int>> completed =
        c.outcome == Outcome::kWin ? std::vector<std::pair<int, int>>{{c.mission, c.difficulty}}
                                   : std::vector<std::pair<int, int>>{};
    EXPECT_EQ(completedMissions(), completed);
    std::vector<std::vector<int>> statistics;
    if (c.outcome != Outcome::kGoesOn)
        statistics.push_back(
            {c.outcome == Outcome::kWin ? kStatisticWon : kStatisticLost, c.mission, c.difficulty});
    EXPECT_EQ(missionStatistics(), statistics);
}

INSTANTIATE_TEST_SUITE_P(Missions, MissionVerdictCaseTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& info) { return info.param.name; });

// Conceding a mission is a loss like any other: reported, never completed.
TEST_F(MissionVerdictTest, AConcededMissionIsReportedLostAndStaysOpen) {
    VarnGame* game = openMission(2, 1);
    ASSERT_NE(game, nullptr);
    game->_setShowGameOverWin(false);
    game->_setShowGameOverWin(true);
    step(kRoundEndSeconds);
    EXPECT_EQ(completedMissions(), (std::vector<std::pair<int, int>>{}));
    EXPECT_EQ(missionStatistics(), (std::vector<std::vector<int>>{{kStatisticLost, 2, 1}}));
}

// Other battles have no mission to record.
TEST_F(MissionVerdictTest, ADuelWinRecordsNoMission) {
    for (int deck : {1, 2}) saveDeck(deck, {{"uef_rifleman", 3}, {"uef_grenadier", 2}}, "100000");
    setting().setCampaignId(kCampaign);
    setting().setMissionId(1);
    VarnGame* game = openBattle(VarnGameSetting::kGameTypeDuel);
    ASSERT_NE(game, nullptr);
    stepPastDeal();
    game->_setShowGameOverWin(true);
    step(kRoundEndSeconds);
    EXPECT_EQ(completedMissions(), (std::vector<std::pair<int, int>>{}));
    EXPECT_EQ(missionStatistics(), (std::vector<std::vector<int>>{}));
}

}  // namespace
}  // namespace varn::test
