// A battle's results in one transaction: every part lands with the clearing of the in-progress mark,
// a sealed set found broken is reset and adds nothing while the rest still lands, and a statement
// that fails takes every part back with it.
#include <string>

#include "store/VarnBattleResults.h"
#include "tests/store/RecordsTest.h"

namespace varn::test {
namespace {

class BattleResultsTest : public RecordsTest {
protected:
    // Credits 100, rating 200, draft 2 wins and 3 lives, a draft game in progress.
    void startState() {
        writeSealed(1, "UPDATE PlayerSetting SET Credits = 100, Raiting = 200 WHERE Id = 1");
        writeSealed(5, "UPDATE DraftSetting SET Wins = 2, Lives = 3 WHERE Id = 1");
        ASSERT_TRUE(store.saveGameTypeInGameLost(11, 0));
    }

    // A won draft game that also earns credits, rating and a card: one part for each sealed set.
    static VarnBattleResults results() {
        VarnBattleResults r;
        r.isWin = true;
        r.gameTime = 90;
        r.gameType = 11;
        r.playRounds = 4;
        r.credits = 10;
        r.raiting = 25;
        r.rewardType = VarnWorkingDB::kShopCard;
        r.rewardName = "uef_sniper";
        r.draft = true;
        r.draftWins = 1;
        return r;
    }
    int cards() {
        return number("select ifnull(sum(CardCount), 0) from ReservCards where CardName = 'uef_sniper'");
    }
    int logs() { return number("select count(*) from LogGamesPlayed"); }
    std::string playerAndDraft() {
        return value("select Credits || '/' || Raiting from PlayerSetting") + " " +
               value("select Wins || '/' || Lives from DraftSetting");
    }
};

TEST_F(BattleResultsTest, EveryPartLandsOnceOrNoneDoes) {
    struct Case {
        const char* name;
        const char* tamper;  // SQL that breaks a seal or a statement before the write
        bool committed;
        bool credits;
        bool draft;
        const char* playerAndDraft;
    };
    const Case kCases[] = {
        {"all parts", nullptr, true, true, true, "110/225 3/3"},
        // A broken set is reset (to nothing) and earns nothing; the other parts still land.
        {"credits tampered with", "UPDATE PlayerSetting SET Credits = 9999", true, false, true, "0/0 3/3"},
        {"draft run tampered with", "UPDATE DraftSetting SET Lives = 9", true, true, false, "110/225 0/0"},
        {"the mark cannot be cleared",
         "CREATE TRIGGER KeepMark BEFORE UPDATE ON GameLost BEGIN SELECT RAISE(ABORT, 'kept'); END", false,
         false, false, "100/200 2/3"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        ASSERT_NO_FATAL_FAILURE(startState());
        const int cardsBefore = cards();
        const int logsBefore = logs();
        if (c.tamper) exec(c.tamper);
        VarnBattleResults::Written written;
        EXPECT_EQ(store.saveBattleResults(results(), written), c.committed);
        EXPECT_EQ(written.creditsAndRaiting, c.credits);
        EXPECT_EQ(written.draft, c.draft);
        EXPECT_EQ(written.reward, c.committed);
        EXPECT_EQ(playerAndDraft(), c.playerAndDraft);
        EXPECT_EQ(cards(), cardsBefore + (c.committed ? 1 : 0));
        EXPECT_EQ(logs(), logsBefore + (c.committed ? 1 : 0));
        EXPECT_EQ(number("select GameTag from GameLost"), c.committed ? VarnWorkingDB::kNoGameLost : 11);
        for (int set : {1, 3, 5}) EXPECT_TRUE(sealMatches(set)) << set;
        exec("DROP TRIGGER IF EXISTS KeepMark");
    }
}

}  // namespace
}  // namespace varn::test
