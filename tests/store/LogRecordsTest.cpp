/*
 * Exercises how the store saves, loads and deletes rows of LogGamesPlayed, and how saving a battle
 * clears the mark kept in GameLost. A test begins with the log emptied, changes the file through
 * the store or with plain SQL, then compares the store's answer with what value reads straight
 * from the file.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "tests/store/RecordsTest.h"

namespace varn::test {
namespace {

class LogRecordsTest : public RecordsTest {
protected:
    void SetUp() override {
        RecordsTest::SetUp();
        // Runs after the base set-up, which puts in place the file that exec opens.
        exec("DELETE FROM LogGamesPlayed");
    }

    struct Joined {
        std::string ids, times, wins, raitings, types, start, end, rounds, decks, factions;
    };
    // Passes the ten texts by position and returns the store's row count. They are all strings, so
    // the compiler would not notice two swapped ones.
    int load(Joined& j) {
        return store.loadLogGamesPlayed(j.ids, j.times, j.wins, j.raitings, j.types, j.start, j.end, j.rounds,
                                        j.decks, j.factions);
    }
    // group_concat over no rows is NULL; ifnull turns that into an empty text, so an empty log
    // compares equal to "".
    std::string ids() { return value("select ifnull(group_concat(Id, ','), '') from LogGamesPlayed"); }
};

TEST_F(LogRecordsTest, RowsAreJoinedColumnByColumn) {
    exec(
        "INSERT INTO LogGamesPlayed (Id, GameTime, IsWin, GameType, StartCards, EndCards, PlayRounds, "
        "PlayerDeckId) VALUES (7, 120, 1, 0, 30, 12, 5, 1), (9, 300, 0, 8, 28, 0, 9, NULL)");
    Joined j;
    // Text already in a field stays in front of the joined column: "prefix|" becomes "prefix|0:8".
    j.types = "prefix|";
    EXPECT_EQ(load(j), 2);
    EXPECT_EQ(j.ids, "7:9");
    EXPECT_EQ(j.times, "120:300");
    EXPECT_EQ(j.wins, "1:0");
    EXPECT_EQ(j.types, "prefix|0:8");
    EXPECT_EQ(j.start + " " + j.end + " " + j.rounds, "30:28 12:0 5:9");
    EXPECT_EQ(j.decks, "1:-1");  // no deck reads as -1
    // Ratings and factions are checked for shape only: two rows give one separator.
    EXPECT_EQ(std::count(j.raitings.begin(), j.raitings.end(), ':'), 1);
    EXPECT_EQ(std::count(j.factions.begin(), j.factions.end(), ':'), 1);
}

TEST_F(LogRecordsTest, AtMostTwentyRowsAndNoneLeavesTheTexts) {
    Joined empty;
    empty.ids = "kept";
    EXPECT_EQ(load(empty), 0);
    EXPECT_EQ(empty.ids, "kept");
    EXPECT_EQ(empty.wins, "");

    // With 25 rows saved, the load stops at 20, which are joined by 19 separators.
    for (int i = 0; i < 25; ++i) ASSERT_TRUE(store.saveLogGamePlayed(i % 2 == 0, 60, 0, 30, 10, 4, 1));
    Joined j;
    EXPECT_EQ(load(j), 20);
    EXPECT_EQ(std::count(j.ids.begin(), j.ids.end(), ':'), 19);
}

TEST_F(LogRecordsTest, SavedBattleClearsTheGameLostMark) {
    ASSERT_TRUE(store.saveGameTypeInGameLost(1, -150));
    EXPECT_EQ(store.getGameTypeInGameLost(), 1);
    EXPECT_EQ(store.getGameValueInGameLost(), -150);

    ASSERT_TRUE(store.saveLogGamePlayed(true, 95, 1, 30, 11, 6, 2));
    EXPECT_EQ(store.getGameTypeInGameLost(), VarnWorkingDB::kNoGameLost);
    EXPECT_EQ(
        value(
            "select GameTime || ':' || IsWin || ':' || GameType || ':' || PlayerDeckId from LogGamesPlayed"),
        "95:1:1:2");
}

TEST_F(LogRecordsTest, FailedLogInsertStillClearsTheMark) {
    // The abort undoes the insert, so no AFTER INSERT trigger on the log can clear the mark; the
    // store must do it itself.
    exec(
        "CREATE TRIGGER RefuseLog BEFORE INSERT ON LogGamesPlayed BEGIN SELECT RAISE(ABORT, 'refused'); END");
    ASSERT_TRUE(store.saveGameTypeInGameLost(11, 0));
    EXPECT_FALSE(store.saveLogGamePlayed(false, 95, 11, 30, 11, 6, 2));
    EXPECT_TRUE(logged("insert data failed!"));
    EXPECT_EQ(store.getGameTypeInGameLost(), VarnWorkingDB::kNoGameLost);
    EXPECT_EQ(ids(), "");
}

TEST_F(LogRecordsTest, MissingMarkCountsAsNone) {
    exec("DELETE FROM GameLost");
    EXPECT_EQ(store.getGameTypeInGameLost(), VarnWorkingDB::kNoGameLost);
    EXPECT_EQ(store.getGameValueInGameLost(), 0);
}

TEST_F(LogRecordsTest, DeletesExactlyTheAcknowledgedRows) {
    exec("INSERT INTO LogGamesPlayed (Id, GameType) VALUES (3, 0), (7, 0), (8, 0), (9, 0)");
    const struct {
        const char* name;
        std::vector<int> ids;
        const char* left;
    } kCases[] = {
        {"empty list", {}, "3,7,8,9"},
        {"two", {7, 9}, "3,8"},
        {"unknown id", {42}, "3,8"},
        {"one", {3}, "8"},
    };
    // The cases run on the same rows one after the other, so left is cumulative: 7 and 9 go first,
    // 42 matches nothing, then 3 goes and 8 remains.
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(store.deleteLogGamesPlayed(c.ids));
        EXPECT_EQ(ids(), c.left);
    }
}

}  // namespace
}  // namespace varn::test
