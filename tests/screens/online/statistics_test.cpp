// The statistics the start-up sends: the launch and the battle log against the real service, the
// battle-log reply's rules, a reply after the sender is gone, and the seal's report through the
// sender once the app has connected it.
#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "data/VarnWorkingPlatform.h"
#include "engine/base/Ref.h"
#include "engine/network/HttpClient.h"
#include "engine/network/HttpRequest.h"
#include "engine/network/HttpResponse.h"
#include "online/VarnSendRequestStatistic.h"
#include "store/VarnDBConnection.h"
#include "store/VarnWorkingDB.h"
#include "tests/screens/start/StartupTest.h"

namespace varn::test {
namespace {

class StatisticsTest : public StartupTest {
protected:
    // The sender is shared by the whole process, so it is purged before the base class takes down
    // what it works on; otherwise it would carry over into the next test.
    void TearDown() override {
        VarnSendRequestStatistic::purge();
        StartupTest::TearDown();
    }

    // In a new data base the rows get the ids 1 to count. A failed ASSERT leaves only this helper,
    // not the test that called it.
    void storeBattles(int count) {
        for (int i = 0; i < count; ++i)
            ASSERT_TRUE(VarnWorkingDB().saveLogGamePlayed(i % 2 == 0, 60 + i, 0, 20, 10, 3, 1));
    }

    // Reads through a connection of its own. A data base that can't be opened or queried gives an
    // empty list, which a comparison with expected ids then reports.
    std::vector<int> localBattleIds() const {
        std::vector<int> ids;
        VarnDBConnection db;
        if (!db.open(dataBasePath())) return ids;
        VarnDBTable rows = db.query("select Id from LogGamesPlayed order by Id");
        for (size_t i = 0; rows.ok && i < rows.size(); ++i) ids.push_back(rows.integer(i, 0));
        return ids;
    }
};

TEST_F(StatisticsTest, TwentyFiveBattlesGoUpTwentyThenFiveOverTwoLaunches) {
    createDataBase();
    storeBattles(25);
    launch();
    ASSERT_TRUE(runToMenu());
    // The rows are deleted only once the reply has been handled, so the requests must finish
    // before either side is counted. One launch sends at most 20: 25 - 20 leaves 5 for the next.
    settleRequests();
    EXPECT_EQ(localBattleRows(), 5);
    EXPECT_EQ(serverRows("Battles"), 20);

    launch();
    ASSERT_TRUE(runToMenu());
    settleRequests();
    EXPECT_EQ(localBattleRows(), 0);
    EXPECT_EQ(serverRows("Battles"), 25);
    EXPECT_EQ(serverRows("Launches", "ActionId = 1"), 2);
}

// Replies the real service does not give, handed straight to the sender's handler.
TEST_F(StatisticsTest, OnlyTheIdsAConfirmingReplyListsAreDeleted) {
    struct Case {
        const char* name;
        bool succeed;
        const char* body;
        std::vector<int> left;
    };
    // The error and the ids may stand in different objects, so 1 and 3 go and 2 stays. The "1" in
    // the last object also blocks the id listed before it, which means the whole reply is judged
    // before a row is deleted. Ids written as numbers confirm nothing.
    const Case kCases[] = {
        {"some ids confirmed", true, R"([{"error":"0","id":"1"},{"id":"3"}])", {2}},
        {"ids as numbers", true, R"([{"error":"0","id":1},{"id":2}])", {1, 2, 3}},
        {"an error other than 0", true, R"([{"id":"1"},{"error":"1"}])", {1, 2, 3}},
        {"no objects", true, "not json", {1, 2, 3}},
        {"failed request", false, R"([{"error":"0","id":"1"}])", {1, 2, 3}},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        // The replies name fixed ids, so each case needs a new file in which the numbering starts
        // at 1 again.
        std::filesystem::remove(dataBasePath());
        createDataBase();
        storeBattles(3);
        ASSERT_EQ(localBattleIds(), (std::vector<int>{1, 2, 3}));
        auto* request = engine::HttpRequest::create();
        request->setTag(VarnSendRequestStatistic::kRequestTag);
        engine::RefPtr<engine::HttpResponse> response = new engine::HttpResponse(request);
        // The smart pointer holds its own reference, so the one from new is given back here.
        response->release();
        response->setSucceed(c.succeed);
        response->setResponseCode(c.succeed ? 200 : 0);
        response->setResponseData(c.body);
        VarnSendRequestStatistic::sharedSendRequestStatistic()->_onHttpRequestBattleLog(nullptr,
                                                                                        response.get());
        EXPECT_EQ(localBattleIds(), c.left);
    }
}

TEST_F(StatisticsTest, AReplyAfterThePurgeReachesNothing) {
    createDataBase();
    storeBattles(2);
    VarnSendRequestStatistic::sharedSendRequestStatistic()->sendRequestBattleLog(
        VarnWorkingPlatform::getUserHash());
    // The sender goes while its request is still under way. Both rows must stay, because deleting
    // them is the work of the reply handler.
    VarnSendRequestStatistic::purge();
    settleRequests();
    step(0.5);
    EXPECT_FALSE(logContains("POST result on server completed"));
    EXPECT_EQ(localBattleRows(), 2);

    // A new sender picks the rows up again.
    VarnSendRequestStatistic::sharedSendRequestStatistic()->sendRequestBattleLog(
        VarnWorkingPlatform::getUserHash());
    settleRequests();
    EXPECT_EQ(localBattleRows(), 0);
}

TEST_F(StatisticsTest, ABrokenSealIsReportedThroughTheSenderOnceLaunched) {
    createDataBase();
    launch();
    ASSERT_TRUE(runToMenu());
    settleRequests();
    {
        // The inner scope closes this connection before the game reads the table. Plain SQL
        // changes the credits without renewing the seal, so the two no longer match.
        VarnDBConnection db;
        ASSERT_TRUE(db.open(dataBasePath()));
        ASSERT_TRUE(db.exec("UPDATE PlayerSetting SET Credits = Credits + 1000 WHERE Id = 1"));
    }
    // Starting at -1 shows that the 0 below was set by the load. The same load triggers the
    // report, hence the second wait before the server's rows are counted.
    int credits = -1, raiting = -1;
    VarnWorkingDB().loadPlayerSetting(credits, raiting);
    EXPECT_EQ(credits, 0);
    settleRequests();
    EXPECT_EQ(serverRows("Breaks", "BreakId = 1"), 1);
    EXPECT_TRUE(logContains("action=setbreak"));
    expectNoSecretInLog();
}

}  // namespace
}  // namespace varn::test
