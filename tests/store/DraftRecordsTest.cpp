/*
 * Saves, loads and pays for draft decks through the store, then reads the tables directly to see
 * what was kept. SetUp gives each test the same saved deck, and table() flattens the stored rows
 * into one string, so a whole deck compares at once. Changes that go through and changes that are
 * refused must both leave the seals matching: set 1 for the credits, 4 for the cards, 5 for wins
 * and lives.
 */
#include <string>

#include "tests/store/RecordsTest.h"

namespace varn::test {
namespace {

using CardList = VarnWorkingDB::CardList;

// A deck of a:2, b:1 and "Xtempdraftz":4 (a card, though "_" as a wildcard would take it for an
// offer), and one pending offer.
class DraftRecordsTest : public RecordsTest {
protected:
    void SetUp() override {
        RecordsTest::SetUp();
        ASSERT_TRUE(store.saveDeckCardForDraft(kDeck));
    }

    // group_concat over no rows gives NULL, so ifnull turns an empty table into "". There is no
    // ORDER BY: rows come as the scan meets them, which the tests expect to be the order saved.
    std::string table() {
        return value("select ifnull(group_concat(CardName || ':' || CardCount, ','), '') from DraftCards");
    }

    const CardList kDeck = {{"a", 2}, {"_tempdraft_c", 1}, {"b", 1}, {"Xtempdraftz", 4}};
};

TEST_F(DraftRecordsTest, CountAndChallengeLeaveOffersOut) {
    // 2 + 1 + 4: copies are summed, and the single _tempdraft_c is left out.
    EXPECT_EQ(store.getDeckCardDraftCount(), 7);

    // Starts with a card in it because loading appends; the result counts the four rows loaded,
    // not the five entries.
    CardList all = {{"kept", 1}};
    EXPECT_EQ(store.loadDeckCardForDraft(all), 4);
    EXPECT_EQ(all, (CardList{{"kept", 1}, {"a", 2}, {"_tempdraft_c", 1}, {"b", 1}, {"Xtempdraftz", 4}}));

    CardList deck;
    EXPECT_EQ(store.loadDeckCardForDraftChallenge(deck), 3);
    EXPECT_EQ(deck, (CardList{{"a", 2}, {"b", 1}, {"Xtempdraftz", 4}}));
    EXPECT_TRUE(reports().empty());
}

TEST_F(DraftRecordsTest, SaveReplacesTheTableAndSealsIt) {
    const CardList reordered = {{"b", 1}, {"a", 2}};
    ASSERT_TRUE(store.saveDeckCardForDraft(reordered));
    EXPECT_EQ(table(), "b:1,a:2");
    EXPECT_TRUE(sealMatches(4));

    ASSERT_TRUE(store.saveDeckCardForDraft({}));
    EXPECT_EQ(table(), "");
    EXPECT_EQ(store.getDeckCardDraftCount(), 0);
    EXPECT_TRUE(sealMatches(4));
}

TEST_F(DraftRecordsTest, FailedSaveKeepsTheDeckItReplaces) {
    exec(
        "CREATE TRIGGER RefuseCard BEFORE INSERT ON DraftCards WHEN NEW.CardName = 'bad' "
        "BEGIN SELECT RAISE(ABORT, 'refused'); END");
    const std::string before = table();
    // "new" comes before the refused "bad", so keeping the old deck means undoing a save that is
    // already under way.
    EXPECT_FALSE(store.saveDeckCardForDraft({{"new", 1}, {"bad", 1}}));
    EXPECT_FALSE(store.saveDeckCardForDraft({{"new", -1}}));
    EXPECT_EQ(table(), before);
    EXPECT_TRUE(sealMatches(4));
}

TEST_F(DraftRecordsTest, WinsAndLivesNeverFallBelowZero) {
    writeSealed(5, "UPDATE DraftSetting SET Wins = 2, Lives = 0 where Id = 1");
    const struct {
        int wins;
        int lives;
        int winsAfter;
        int livesAfter;
    } kSteps[] = {
        {0, -1, 2, 0},
        {1, 3, 3, 3},
        {-15, -1, 0, 2},
        {0, -5, 0, 0},
    };
    // Each step starts from what the last one left: 2/0 stays 2/0, then becomes 3/3, 0/2 and 0/0.
    // In the third, 3 - 15 stops at 0 while lives still drop by one.
    for (const auto& s : kSteps) {
        SCOPED_TRACE(std::to_string(s.wins) + ", " + std::to_string(s.lives));
        EXPECT_TRUE(store.updateDraftSetting(s.wins, s.lives));
        // A load that writes nothing leaves -1, which no step expects.
        int wins = -1, lives = -1;
        EXPECT_EQ(store.loadDraftSetting(wins, lives), 1);
        EXPECT_EQ(wins, s.winsAfter);
        EXPECT_EQ(lives, s.livesAfter);
        EXPECT_TRUE(sealMatches(5));
    }
}

// Paying for a run stores its first offer in the same step: either both happened or neither did.
TEST_F(DraftRecordsTest, PaymentAndFirstOfferAreStoredTogetherOrNotAtAll) {
    const CardList offer = {{"_tempdraft_x", 1}, {"_tempdraft_y", 1}};
    struct Case {
        const char* name;
        const char* credits;  // SQL setting them, sealed unless broken
        bool broken;
        CardList rows;
        bool paid;
        int creditsAfter;
    };
    const Case kCases[] = {
        {"exactly the price", "UPDATE PlayerSetting SET Credits = 200 where Id = 1", false, offer, true, 0},
        {"one short", "UPDATE PlayerSetting SET Credits = 199 where Id = 1", false, offer, false, 199},
        {"no offer to store", "UPDATE PlayerSetting SET Credits = 500 where Id = 1", false, {}, false, 500},
        {"credits changed behind the seal", "UPDATE PlayerSetting SET Credits = 900 where Id = 1", true,
         offer, false, 0},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(store.saveDeckCardForDraft(kDeck));
        if (c.broken)
            exec(c.credits);
        else
            writeSealed(1, c.credits);
        const std::string before = table();
        // The 900 credits written without a new seal buy nothing: they are reset to 0, and set 1
        // matches again afterwards.
        EXPECT_EQ(store.payForDraft(200, c.rows), c.paid);
        EXPECT_EQ(number("select Credits from PlayerSetting where Id = 1"), c.creditsAfter);
        EXPECT_EQ(table(), c.paid ? "_tempdraft_x:1,_tempdraft_y:1" : before);
        EXPECT_TRUE(sealMatches(1));
        EXPECT_TRUE(sealMatches(4));
    }
}

TEST_F(DraftRecordsTest, AFinishedDeckIsStoredWithTheRunsLives) {
    writeSealed(5, "UPDATE DraftSetting SET Wins = 0, Lives = 0 where Id = 1");
    ASSERT_TRUE(store.completeDraftDeck({{"a", 29}, {"b", 1}}, 3));
    EXPECT_EQ(table(), "a:29,b:1");
    int wins = -1, lives = -1;
    store.loadDraftSetting(wins, lives);
    EXPECT_EQ(lives, 3);
    EXPECT_TRUE(sealMatches(4));
    EXPECT_TRUE(sealMatches(5));
    // One card with an empty name refuses the whole deck, so the 30 cards stored above remain.
    EXPECT_FALSE(store.completeDraftDeck({{"", 1}}, 3));
    EXPECT_EQ(table(), "a:29,b:1");
}

}  // namespace
}  // namespace varn::test
