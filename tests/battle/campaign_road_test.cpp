// A campaign mission's road on the sample campaign and the packaged data base: the mission list's
// Play into the battle, the battle's end (driven directly), the result written and the reward granted
// by the results, and the way back to the mission list with the progress it shows.
#include <gtest/gtest.h>

#include <string>

#include "Classes/GameScene/VarnGame.h"
#include "data/VarnCamLocalized.h"
#include "data/VarnGameSetting.h"
#include "engine/application/TouchInput.h"
#include "engine/director/Director.h"
#include "engine/director/TransitionFade.h"
#include "engine/director/TransitionScene.h"
#include "engine/nodes/Scene.h"
#include "engine/ui/Widget.h"
#include "menus/VarnCampaignMission.h"
#include "menus/VarnMissionName.h"
#include "online/VarnSendRequestStatistic.h"
#include "store/VarnDBConnection.h"
#include "store/VarnWorkingDB.h"
#include "tests/battle/BattleTest.h"

namespace varn::test {
namespace {

constexpr int kCampaign = 1;  // the first faction's campaign, owned from the start
constexpr float kFadeSeconds = 0.1f;
constexpr double kIntroSeconds = 1.5;
// The game-over panel waits 1.8 s and rises in 0.9 s; then the results are written.
constexpr double kPanelRiseSeconds = 3;

class CampaignRoadTest : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        VarnCamLocalized::purge();
        setting().setGameType(VarnGameSetting::kGameTypeCampaign);
        setting().setCampaignId(kCampaign);
    }
    void TearDown() override {
        VarnCamLocalized::purge();
        engine::Director::destroyInstance();
        VarnSendRequestStatistic::purge();
        BattleTest::TearDown();
    }

    static std::string value(const std::string& sql) {
        VarnDBConnection db;
        if (!db.open(VarnWorkingDB::dataBasePath())) return "<no file>";
        VarnDBTable table = db.query(sql);
        return table.ok && !table.empty() && !table.columns.empty() ? table.text(0, 0) : "<none>";
    }
    static int number(const std::string& sql) { return VarnDBTable::toInt(value(sql)); }
    static int credits() { return number("select Credits from PlayerSetting where Id = 1"); }
    static int games() { return number("select count(*) from LogGamesPlayed where GameType = 8"); }
    static std::string wins() {
        return value(
            "select ifnull(group_concat(m.MissionTag || '/' || i.Difficult, ' '), '') from Missions m join "
            "MissionInfo i on i.MissionsId = m.Id where i.[Check] = 1 and m.CampaignId = " +
            std::to_string(kCampaign) + " order by m.MissionTag, i.Difficult");
    }
    static void won(int mission, int difficulty) {
        VarnDBConnection db;
        ASSERT_TRUE(db.open(VarnWorkingDB::dataBasePath()));
        ASSERT_TRUE(db.exec(
            "UPDATE MissionInfo SET [Check] = 1 WHERE Difficult = " + std::to_string(difficulty) +
            " AND MissionsId = (SELECT Id FROM Missions WHERE CampaignId = " + std::to_string(kCampaign) +
            " AND MissionTag = " + std::to_string(mission) + ")"));
    }

    VarnCampaignMission* missionList() const {
        engine::Scene* scene = runningScene();
        if (!scene || dynamic_cast<engine::TransitionScene*>(scene)) return nullptr;
        return dynamic_cast<VarnCampaignMission*>(scene->getChildByTag(VarnCampaignMission::kLayerTag));
    }
    // The mission list opened as the campaign selection opens it.
    void openMissionList() {
        step(kFadeSeconds * 2);
        engine::Scene* scene = VarnCampaignMission::scene();
        scene->setUserData(&setting());
        engine::Director::getInstance()->replaceScene(engine::TransitionFade::create(kFadeSeconds, scene));
        ASSERT_TRUE(runUntil([&] { return missionList() != nullptr; }, 1));
        step(kIntroSeconds);
    }
    // Selects the mission and the difficulty on the list, plays it and lets the battle deal.
    void play(int mission, int difficulty) {
        ASSERT_NE(missionList(), nullptr);
        ASSERT_TRUE(tap("mission" + std::to_string(mission)));
        for (int d = 0; d < difficulty; ++d) ASSERT_TRUE(tap("LabelBMFontChange"));
        ASSERT_TRUE(tap("ButtonPlay"));
        ASSERT_TRUE(runUntil([&] { return battle() != nullptr; }, 1));
        stepPastDeal();
    }
    // Ends the battle, lets the panel rise and touches it: back on the mission list.
    void finish(bool win) {
        ASSERT_NE(battle(), nullptr);
        battle()->_setShowGameOverWin(win);
        step(kPanelRiseSeconds);
        ASSERT_TRUE(tap("Panel_GameOver"));
        ASSERT_TRUE(runUntil([&] { return missionList() != nullptr; }, 2));
        step(kIntroSeconds);
    }
};

TEST_F(CampaignRoadTest, AWinMarksTheMissionAndGrantsItsRewardOnce) {
    struct Case {
        const char* name;
        int mission;
        int difficulty;
        const char* reward;   // the token the mission list hands the battle
        const char* granted;  // a query of what the reward adds
        int creditsGained;
    };
    const Case kCases[] = {
        {"credits", 1, 0, "credit_25", "select 0", 25},
        {"card", 2, 0, "uef_sniper",
         "select ifnull(sum(CardCount), 0) from ReservCards where CardName = 'uef_sniper'", 0},
        {"booster", 2, 1, "item_booster5",
         "select BoosterCount from ShopBoosters where BoosterName = 'item_booster5'", 0},
        {"avatar", 3, 2, "a_pilot", "select count(*) from PlayerAvatars where AvatarName = 'a_pilot'", 0},
    };
    won(1, 2);
    won(2, 2);
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        ASSERT_NO_FATAL_FAILURE(openMissionList());
        const int grantedBefore = number(c.granted);
        const int creditsBefore = credits();
        const int gamesBefore = games();
        ASSERT_NO_FATAL_FAILURE(play(c.mission, c.difficulty));
        EXPECT_EQ(setting().getMissionReward(), c.reward);
        ASSERT_NO_FATAL_FAILURE(finish(true));

        EXPECT_NE(wins().find(std::to_string(c.mission) + "/" + std::to_string(c.difficulty)),
                  std::string::npos)
            << wins();
        EXPECT_EQ(credits(), creditsBefore + c.creditsGained);
        if (c.creditsGained == 0) {
            EXPECT_EQ(number(c.granted), grantedBefore + 1);
        }
        EXPECT_EQ(games(), gamesBefore + 1);
        EXPECT_EQ(value("select IsWin || '/' || PlayerDeckId from LogGamesPlayed order by Id desc"),
                  "1/" + std::to_string(kCampaign));

        // Back on the list, the star is lit and the reward marked; winning again grants nothing.
        VarnCampaignMission* list = missionList();
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(list->getSelectedMission(), 1) << "the list starts again at mission 1, normal";
        EXPECT_EQ(list->_getDifficaltyTag(), 0);
        EXPECT_TRUE(list->missionLine(c.mission)->isReceived(c.difficulty));
        if (c.mission < VarnCampaignMission::kMissionCount) {
            EXPECT_FALSE(list->missionLine(c.mission + 1)->isDisabledMission());
        }
        ASSERT_NO_FATAL_FAILURE(play(c.mission, c.difficulty));
        EXPECT_EQ(setting().getMissionReward(), "");
        const int grantedOnce = number(c.granted);
        const int creditsOnce = credits();
        ASSERT_NO_FATAL_FAILURE(finish(true));
        EXPECT_EQ(number(c.granted), grantedOnce);
        EXPECT_EQ(credits(), creditsOnce);
        EXPECT_EQ(games(), gamesBefore + 2);
    }
}

TEST_F(CampaignRoadTest, ALossChangesNoProgressAndReturnsToTheList) {
    won(1, 0);
    const std::string before = wins();
    ASSERT_NO_FATAL_FAILURE(openMissionList());
    const int creditsBefore = credits();
    ASSERT_NO_FATAL_FAILURE(play(2, 0));
    EXPECT_EQ(setting().getMissionReward(), "uef_sniper");
    const int cards = number("select ifnull(sum(CardCount), 0) from ReservCards");
    ASSERT_NO_FATAL_FAILURE(finish(false));

    EXPECT_EQ(wins(), before);
    EXPECT_EQ(credits(), creditsBefore);
    EXPECT_EQ(number("select ifnull(sum(CardCount), 0) from ReservCards"), cards);
    EXPECT_EQ(value("select IsWin || '/' || GameType from LogGamesPlayed order by Id desc"), "0/8");
    VarnCampaignMission* list = missionList();
    ASSERT_NE(list, nullptr);
    EXPECT_FALSE(list->missionLine(2)->isReceived(0));
    EXPECT_TRUE(list->missionLine(3)->isDisabledMission());
    EXPECT_EQ(runningScene()->getUserData(), &setting());
}

TEST_F(CampaignRoadTest, LeavingBeforeThePanelRisesStillWritesTheResultsOnce) {
    ASSERT_NO_FATAL_FAILURE(openMissionList());
    const int creditsBefore = credits();
    ASSERT_NO_FATAL_FAILURE(play(1, 0));
    battle()->_setShowGameOverWin(true);
    // The finger touches the panel as soon as its middle shows, before it has risen.
    engine::Node* panel = findByName("Panel_GameOver");
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(runUntil([&] { return engine::TouchInput::worldCentre(panel).y >= 0; }, kPanelRiseSeconds));
    ASSERT_TRUE(tap("Panel_GameOver"));
    ASSERT_TRUE(runUntil([&] { return missionList() != nullptr; }, 2));
    step(kPanelRiseSeconds);
    EXPECT_EQ(credits(), creditsBefore + 25);
    EXPECT_EQ(games(), 1);
    EXPECT_EQ(wins(), "1/0");
}

// An app killed at any moment after the game over keeps all the results or none of them: they are
// written with the game over itself, in one transaction with the clearing of the in-progress mark.
TEST_F(CampaignRoadTest, EveryResultIsWrittenAtTheGameOverInOneTransaction) {
    const struct {
        const char* name;
        bool markStuck;  // clearing the in-progress mark fails, so the whole write must roll back
    } kCases[] = {{"rolled back", true}, {"written", false}};
    won(1, 0);
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        ASSERT_NO_FATAL_FAILURE(openMissionList());
        const std::string winsBefore = wins();
        const char* kCards =
            "select ifnull(sum(CardCount), 0) from ReservCards where CardName = 'uef_sniper'";
        const int cardsBefore = number(kCards);
        const int gamesBefore = games();
        ASSERT_NO_FATAL_FAILURE(play(2, 0));
        ASSERT_EQ(setting().getMissionReward(), "uef_sniper");
        ASSERT_EQ(number("select GameTag from GameLost"), VarnGameSetting::kGameTypeCampaign);
        VarnDBConnection db;
        ASSERT_TRUE(db.open(VarnWorkingDB::dataBasePath()));
        if (c.markStuck) {
            ASSERT_TRUE(
                db.exec("CREATE TRIGGER KeepMark BEFORE UPDATE ON GameLost BEGIN "
                        "SELECT RAISE(ABORT, 'kept'); END"));
        }

        battle()->_setShowGameOverWin(true);
        // Not one frame later.
        if (c.markStuck) {
            EXPECT_EQ(wins(), winsBefore);
            EXPECT_EQ(number(kCards), cardsBefore);
            EXPECT_EQ(games(), gamesBefore);
            EXPECT_EQ(number("select GameTag from GameLost"), VarnGameSetting::kGameTypeCampaign);
            ASSERT_TRUE(db.exec("DROP TRIGGER KeepMark"));
        } else {
            EXPECT_NE(wins().find("2/0"), std::string::npos) << wins();
            EXPECT_EQ(number(kCards), cardsBefore + 1);
            EXPECT_EQ(games(), gamesBefore + 1);
            EXPECT_EQ(number("select GameTag from GameLost"), VarnWorkingDB::kNoGameLost);
        }
        // The panel shows only what was written, and leads back either way.
        step(kPanelRiseSeconds);
        EXPECT_TRUE(battle()->isRewardRolled());
        ASSERT_TRUE(runUntil(
            [&] {
                auto* panel = dynamic_cast<engine::ui::Widget*>(findByName("Panel_GameOver"));
                return panel && panel->isTouchEnabled();
            },
            15));
        ASSERT_TRUE(tap("Panel_GameOver"));
        ASSERT_TRUE(runUntil([&] { return missionList() != nullptr; }, 2));
        step(kIntroSeconds);
        EXPECT_EQ(number(kCards), cardsBefore + (c.markStuck ? 0 : 1));
    }
}

}  // namespace
}  // namespace varn::test
