/*
 * Checks the triggers, unique indexes and views of the packaged data base with plain SQL, without
 * going through the store. SetUp adds a deck 3 and a campaign 3 with known figures; the tests
 * write rows around them and read back what the schema made of those rows.
 */
#include <gtest/gtest.h>

#include <string>

#include "StoreTestEnvironment.h"

namespace varn::test {
namespace {

class SchemaTest : public StoreTest {
protected:
    void SetUp() override {
        StoreTest::SetUp();
        // Comes before the SQL below, which needs the packaged tables. That SQL deletes rows with
        // number 3 before inserting its own, so packaged rows cannot add to the expected sums.
        installPackaged();
        // A deck 3 of faction 4 with two cards and a campaign 3 of faction 2, beside the packaged rows.
        sql("DELETE FROM PlayerDecks WHERE Id = 3; DELETE FROM PlayerCards WHERE PlayerDeckId = 3;"
            "DELETE FROM PlayerDefaultFration WHERE PlayerDeckId = 3; DELETE FROM PlayerFilter WHERE "
            "PlayerDeckId = 3;"
            "INSERT INTO PlayerDecks (Id, DeckName) VALUES (3, 'Three');"
            "INSERT INTO PlayerDefaultFration VALUES (3, 4, 'Cardback_ISD');"
            "INSERT INTO PlayerCards VALUES (3, 'card_x', 2), (3, 'card_y', 3);"
            "DELETE FROM Campaigns WHERE Id = 3;"
            "INSERT INTO Campaigns (Id, CampaignName, CardBackName, Fraction, FractionTag) "
            "VALUES (3, 'campaign_test', 'Cardback_KHT', 'KHT', 2);");
    }
    // For gameType 8 the deckId is read as a campaign's Id. The log row's own Id is left to the
    // data base, and the test finds the new row as the one with the highest Id.
    void addLog(int gameType, int deckId, int isWin) const {
        sql("INSERT INTO LogGamesPlayed (GameTime, IsWin, GameType, StartCards, EndCards, PlayRounds, "
            "PlayerDeckId) "
            "VALUES (60, " +
            std::to_string(isWin) + ", " + std::to_string(gameType) + ", 5, 3, 4, " + std::to_string(deckId) +
            ")");
    }
};

TEST_F(SchemaTest, GameLogTriggersFillFactionDraftAndGameLost) {
    struct Case {
        const char* name;
        int gameType;
        int isWin;
        int draftWins;  // DraftSetting.Wins before the insert
        int factionTag;
        // Compared with PlayerProfile.Draft itself, which equals the amount added because it is
        // set to 0 before the insert.
        int draftAdded;
        // The higher of the stored best, 0 here, and DraftSetting.Wins. It does not depend on the
        // result of the game: the lost draft with 2 wins still gives 2.
        int bestDraft;
    };
    // Deck 3 has faction 4 and campaign 3 has faction 2, so the expected tag shows which of the
    // two tables the trigger read.
    const Case kCases[] = {
        {"campaign takes the campaign's faction", 8, 1, 0, 2, 0, 0},
        {"duel takes the deck's default faction", 0, 0, 0, 4, 0, 0},
        {"won draft adds one", 11, 1, 6, 4, 1, 6},
        {"lost draft adds nothing", 11, 0, 2, 4, 0, 2},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        // Puts the figures back so that no case builds on the one before. GameTag starts at 7 so
        // that the -1 checked below can only come from the insert.
        sql("UPDATE GameLost SET GameTag = 7 WHERE Id = 1; UPDATE PlayerProfile SET Draft = 0, BestDraft = 0;"
            "UPDATE DraftSetting SET Wins = " +
            std::to_string(c.draftWins));
        addLog(c.gameType, 3, c.isWin);
        EXPECT_EQ(number("SELECT FractionTag FROM LogGamesPlayed ORDER BY Id DESC LIMIT 1"), c.factionTag);
        EXPECT_EQ(number("SELECT Draft FROM PlayerProfile WHERE Id = 1"), c.draftAdded);
        EXPECT_EQ(number("SELECT BestDraft FROM PlayerProfile WHERE Id = 1"), c.bestDraft);
        EXPECT_EQ(number("SELECT GameTag FROM GameLost WHERE Id = 1"), -1);
    }
}

TEST_F(SchemaTest, UniqueNamesIgnoreASecondInsert) {
    // Without the unique indexes OR IGNORE would have nothing to ignore and both rows would stay.
    // The card keeps the count of its first insert, 1 and not 5; the campaign name is already
    // there from SetUp, so one more insert is enough.
    sql("INSERT OR IGNORE INTO ReservCards VALUES ('card_x', 1); INSERT OR IGNORE INTO ReservCards VALUES "
        "('card_x', 5);"
        "INSERT OR IGNORE INTO Campaigns (CampaignName) VALUES ('campaign_test')");
    EXPECT_EQ(number("SELECT count(*) FROM ReservCards WHERE CardName = 'card_x'"), 1);
    EXPECT_EQ(number("SELECT CardCount FROM ReservCards WHERE CardName = 'card_x'"), 1);
    EXPECT_EQ(number("SELECT count(*) FROM Campaigns WHERE CampaignName = 'campaign_test'"), 1);
}

TEST_F(SchemaTest, ViewsGiveWhatTheStoreReads) {
    // Turns on the deck's filters 0 and 4, makes one card scarcer in the collection than in the
    // deck, and checks off a single mission at Difficult 1.
    sql("INSERT INTO PlayerFilter VALUES (3, 0, 1), (3, 1, 0), (3, 2, 0), (3, 3, 0), (3, 4, 1), (3, 5, 0);"
        "DELETE FROM ReservCards; INSERT INTO ReservCards VALUES ('card_x', 5), ('card_y', 1);"
        "DELETE FROM ShopBoosters; INSERT INTO ShopBoosters VALUES (1, 'b1', 2), (2, 'b2', 3);"
        "UPDATE MissionInfo SET [Check] = 1 WHERE MissionsId = (SELECT Id FROM Missions WHERE CampaignId = 3 "
        "AND "
        "MissionTag = 2) AND Difficult = 1;");
    struct Case {
        const char* query;
        const char* expected;  // rows joined by ';', values by ','
    };
    // The deck's 2 + 3 cards give 5. The collection view shows what the deck leaves over: card_x
    // has 5 - 2 = 3, and card_y with 1 - 3 stops at 0. DefaulFraction is 1 only in the row of
    // faction 4, the deck's default. Difficult 1 shows up in the DifficultHard column.
    const Case kCases[] = {
        {"SELECT DeckName, CardCount FROM GetPlayerDecks WHERE Id = 3", "Three,5"},
        {"SELECT CardCount, CardBackName, Base FROM GetPlayerDecksWithBack WHERE Id = 3", "5,Cardback_ISD,0"},
        {"SELECT CardName, CardCount FROM GetPlayerCards WHERE PlayerDeckId = 3", "card_x,2;card_y,3"},
        {"SELECT FractionFilter, DefaulFraction, CardBackName FROM GetPlayerFilter WHERE PlayerDeckId = 3",
         "1,0,Cardback_ISD;0,0,Cardback_ISD;0,0,Cardback_ISD;0,0,Cardback_ISD;1,1,Cardback_ISD;0,0,Cardback_"
         "ISD"},
        {"SELECT FractionCount FROM GetFractionCount WHERE PlayerDeckId = 3", "2"},
        {"SELECT CardName, CardCount FROM GetReservCards WHERE PlayerDeckId = 3", "card_x,3;card_y,0"},
        {"SELECT [Check], DifficultNormal, DifficultHard, DifficultVeryHard FROM GetMissions WHERE Id = 3",
         "0,0,0,0;1,0,1,0;0,0,0,0;0,0,0,0;0,0,0,0"},
        {"SELECT BoostersCount FROM GetBoosters", "5"},
        {"SELECT count(*) FROM GetElemensShopBuy WHERE ElementName IN ('campaign_test', 'a_default')", "2"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.query);
        auto table = query(c.query);
        // Ends the whole test at a failed query, so the cases after it do not run.
        ASSERT_TRUE(table.ok);
        std::string got;
        // The queries have no ORDER BY, so the joined text also pins the order in which a view
        // gives its rows.
        for (const auto& row : table.rows) {
            if (!got.empty()) got += ';';
            for (size_t i = 0; i < row.size(); ++i) got += (i ? "," : "") + row[i];
        }
        EXPECT_EQ(got, c.expected);
    }
}

}  // namespace
}  // namespace varn::test
