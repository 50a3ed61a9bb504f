/*
 * Tests the seals over the numbered sets of player data. A set's row in GameCrypto holds its
 * digest (CryptoParam), the link that went into it (CryptoCurrent) and the link for the next
 * sealing (CryptoNext). Tests change a set with its seal through change, or behind the store's
 * back with sql, and then ask _isCryptoParamTag. That check is more than a read: a mismatch adds
 * to reports_, and a row sealed the first way is sealed again.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "FullDisk.h"
#include "StoreTestEnvironment.h"
#include "data/SHA1.h"

namespace varn::test {
namespace {

using SealCheck = VarnWorkingDB::SealCheck;

class SealTest : public StoreTest {
protected:
    void SetUp() override {
        StoreTest::SetUp();
        installPackaged();
    }
    // A sealed change the way the store's records make one: check, change, seal.
    VarnWorkingDB::SealedResult change(int set, const std::string& statement) {
        // The callback returns false on a failed statement so that the store does not take the
        // change as made. The full-disk test looks for this log text.
        return store_._runSealed(set, SealCheck::kResetAndStop, true, [&](VarnDBConnection& db) {
            if (db.exec(statement)) return true;
            engine::logLine("update data failed!");
            return false;
        });
    }
    // Reads one cell of the set's GameCrypto row. The column is joined into the SQL because a
    // column name cannot be a bound value.
    std::string link(const char* column, int set) const {
        return value(std::string("SELECT ") + column + " FROM GameCrypto WHERE Id = " + std::to_string(set));
    }
    // Read anew at every call, so expected digests use the key configured at that moment.
    static std::string key() { return engine::Config::shared().getString("seal.key"); }

    VarnWorkingDB store_;
};

TEST_F(SealTest, EverySealMovesTheChainOnAndStillMatches) {
    // The packaged file must already be soundly sealed in all its sets, before any change.
    for (int set = 1; set <= VarnWorkingDB::kSealSetCount; ++set) EXPECT_TRUE(store_._isCryptoParamTag(set));
    ASSERT_TRUE(change(1, "UPDATE PlayerSetting SET Credits = 5, Raiting = 0 WHERE Id = 1").ok);
    EXPECT_TRUE(store_._isCryptoParamTag(1));
    // Kept from before the second change: sealing must use up this link as CryptoCurrent and put a
    // fresh one in CryptoNext.
    const std::string next = link("CryptoNext", 1);
    ASSERT_TRUE(change(1, "UPDATE PlayerSetting SET Credits = Credits + 7 WHERE Id = 1").ok);
    EXPECT_EQ(link("CryptoCurrent", 1), next);
    EXPECT_NE(link("CryptoNext", 1), next);
    EXPECT_TRUE(store_._isCryptoParamTag(1));
    EXPECT_TRUE(reports_.empty());
}

// Stored files are sealed this way, so the texts and digests must not drift: the keyed digest of the
// set's number, its link and its values, each after its length; the next link keyed too.
TEST_F(SealTest, SealIsTheKeyedDigestOfTheSetsText) {
    // Taken before the change, because the sealing moves it into CryptoCurrent and digests it.
    const std::string start = link("CryptoNext", 1);
    ASSERT_TRUE(change(1, "UPDATE PlayerSetting SET Credits = -5, Raiting = 3 WHERE Id = 1").ok);
    // The link is 40 characters of hex, -5 has two characters and 3 has one, hence the lengths 40,
    // 2 and 1. The length in front marks where a value ends.
    const std::string param = SHA1::hmac(key(),
                                         "set1"
                                         "40:" +
                                             start +
                                             "2:-5"
                                             "1:3");
    EXPECT_EQ(link("CryptoParam", 1), param);
    EXPECT_EQ(link("CryptoCurrent", 1), start);
    EXPECT_EQ(link("CryptoNext", 1), SHA1::hmac(key(), "next" + param));

    const std::string boosters = link("CryptoNext", 2);
    // pack_b is inserted first, yet the expected text has pack_a first: the order of insertion
    // does not count for this set.
    ASSERT_TRUE(
        change(
            2,
            "DELETE FROM ShopBoosters; INSERT INTO ShopBoosters VALUES (2, 'pack_b', 0), (1, 'pack_a', 12)")
            .ok);
    EXPECT_EQ(link("CryptoParam", 2), SHA1::hmac(key(),
                                                 "set2"
                                                 "40:" +
                                                     boosters +
                                                     "6:pack_a"
                                                     "2:12"
                                                     "6:pack_b"
                                                     "1:0"));
}

TEST_F(SealTest, CollectionIsSealedInNameOrderAndDraftInTableOrder) {
    ASSERT_TRUE(
        change(3, "DELETE FROM ReservCards; INSERT INTO ReservCards VALUES ('a', 2), ('b', 0), ('c', 1)").ok);
    // Counts the names with at least one card: a and c, but not b with its 0.
    EXPECT_EQ(number("SELECT CardCollected FROM PlayerProfile WHERE Id = 1"), 2);
    // The same rows in another order, without sealing. Set 3 must still match, whereas the same
    // trick on set 4 below breaks its seal.
    sql("DELETE FROM ReservCards; INSERT INTO ReservCards VALUES ('c', 1), ('a', 2), ('b', 0)");
    EXPECT_TRUE(store_._isCryptoParamTag(3));

    ASSERT_TRUE(change(4, "DELETE FROM DraftCards; INSERT INTO DraftCards VALUES ('a', 1), ('b', 2)").ok);
    sql("DELETE FROM DraftCards; INSERT INTO DraftCards VALUES ('b', 2), ('a', 1)");
    EXPECT_FALSE(store_._isCryptoParamTag(4));
    // The one report belongs to set 4; the check of set 3 added none.
    EXPECT_EQ(reports_.size(), 1u);
}

// The anti-cheat: a set edited outside the game is emptied or zeroed, sealed again and reported once.
TEST_F(SealTest, EditedSetIsResetResealedAndReportedOnce) {
    // Gives the sets values other than zero under a valid seal, so that the reset below is visible
    // and the edit alone is what breaks a seal.
    ASSERT_TRUE(change(1, "UPDATE PlayerSetting SET Credits = 40, Raiting = 9 WHERE Id = 1").ok);
    ASSERT_TRUE(
        change(2,
               "DELETE FROM ShopBoosters; INSERT INTO ShopBoosters VALUES (1, 'pack_a', 2), (2, 'pack_b', 1)")
            .ok);
    ASSERT_TRUE(change(3, "DELETE FROM ReservCards; INSERT INTO ReservCards VALUES ('a', 2), ('b', 1)").ok);
    ASSERT_TRUE(change(4, "INSERT INTO DraftCards VALUES ('a', 1), ('_tempdraft_b', 1)").ok);
    ASSERT_TRUE(change(5, "UPDATE DraftSetting SET Wins = 3, Lives = 2 WHERE Id = 1").ok);
    struct Case {
        int set;
        const char* edit;
        const char* after;  // what the set holds once reset
        const char* expected;
    };
    // A reset keeps the rows of sets 1, 2 and 5 and zeroes their figures, but empties the tables
    // of sets 3 and 4. For the boosters the 0 also proves that rows remain, since sum over no rows
    // would be NULL.
    const Case kCases[] = {
        {1, "UPDATE PlayerSetting SET Credits = 9999", "SELECT Credits || ',' || Raiting FROM PlayerSetting",
         "0,0"},
        {2, "UPDATE ShopBoosters SET BoosterCount = 50 WHERE Id = 2",
         "SELECT sum(BoosterCount) FROM ShopBoosters", "0"},
        {3, "UPDATE ReservCards SET CardCount = 3 WHERE CardName = 'a'", "SELECT count(*) FROM ReservCards",
         "0"},
        {4, "UPDATE DraftCards SET CardCount = 2 WHERE CardName = 'a'", "SELECT count(*) FROM DraftCards",
         "0"},
        {5, "UPDATE DraftSetting SET Lives = 3", "SELECT Wins || ',' || Lives FROM DraftSetting", "0,0"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.set);
        // Reports pile up over the cases, so they are cleared to count this case alone.
        reports_.clear();
        sql(c.edit);
        bool ran = false;
        // With kResetAndStop a broken set is reset and the callback is skipped. The result is
        // still ok, so a caller has to look at broken to learn that its change was not made.
        auto result = store_._runSealed(c.set, SealCheck::kResetAndStop, false, [&](VarnDBConnection&) {
            ran = true;
            return true;
        });
        EXPECT_TRUE(result.ok);
        EXPECT_TRUE(result.broken);
        EXPECT_FALSE(ran);
        EXPECT_EQ(value(c.after), c.expected);
        EXPECT_TRUE(store_._isCryptoParamTag(c.set));
        // Must be an ASSERT, because the next line reads the first element.
        ASSERT_EQ(reports_.size(), 1u);
        EXPECT_EQ(reports_[0].set, c.set);
        // The other sets were not touched.
        for (int other = 1; other <= VarnWorkingDB::kSealSetCount; ++other) {
            EXPECT_TRUE(store_._isCryptoParamTag(other)) << other;
        }
    }
}

// What someone with the sqlite3 tool and without the key can do to a sealed set: recompute the seal
// over an edit (the first way, unkeyed, from what the file holds), move digits between the values so
// that the joined text stays the same, or seal with a key of their own. Each breaks the seal.
TEST_F(SealTest, AnEditSealedWithoutTheKeyIsCaught) {
    const std::string edited = "UPDATE PlayerSetting SET Credits = 999999, Raiting = 0 WHERE Id = 1";
    struct Case {
        const char* name;
        std::function<void()> tamper;
    };
    // 500 with 1200 and 500120 with 0 both join to 5001200. Only the lengths tell them apart:
    // 3:500 and 4:1200 against 6:500120 and 1:0.
    const Case kCases[] = {
        {"the first way's digest recomputed over an edit",
         [&] {
             sql(edited);
             const std::string current = link("CryptoCurrent", 1);
             // The joined text is 999999 followed by 0, between two copies of the current link. It
             // needs nothing but what the file holds.
             sql("UPDATE GameCrypto SET CryptoParam = '" + SHA1::getString(current + "9999990" + current) +
                 "' WHERE Id = 1");
         }},
        {"500 and 1200 become 500120 and 0",
         [&] { sql("UPDATE PlayerSetting SET Credits = 500120, Raiting = 0 WHERE Id = 1"); }},
        {"sealed with another key",
         [&] {
             sql(edited);
             const std::string current = link("CryptoCurrent", 1);
             // The text has exactly the form the store digests, lengths included, so the wrong key
             // is the only thing that can give it away.
             sql("UPDATE GameCrypto SET CryptoParam = '" +
                 SHA1::hmac(std::string(30, 'k'),
                            "set1"
                            "40:" +
                                current +
                                "6:999999"
                                "1:0") +
                 "' WHERE Id = 1");
         }},
        {"the first way's whole row forged over an edit",
         [&] {
             sql(edited);
             const std::string current = link("CryptoCurrent", 1);
             // Together with the next link below, this is a complete row of the first way. It
             // differs from a genuine one only in the next link, where a guess stands in place of
             // the configured key.
             const std::string param = SHA1::getString(current + "9999990" + current);
             const std::string guess = std::string(30, 'k');
             sql("UPDATE GameCrypto SET CryptoParam = '" + param + "', CryptoNext = '" +
                 SHA1::getString(param + guess + param + guess) + "' WHERE Id = 1");
         }},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(store_._cleanParamTag(1));  // sound again after the case before
        // Small known values under a valid seal, from which the digit-moving case starts.
        ASSERT_TRUE(change(1, "UPDATE PlayerSetting SET Credits = 500, Raiting = 1200 WHERE Id = 1").ok);
        reports_.clear();
        c.tamper();
        EXPECT_FALSE(store_._isCryptoParamTag(1));
        EXPECT_EQ(reports_.size(), 1u);
    }
}

// The same set sealed under another configured key does not pass: the check needs the key too.
TEST_F(SealTest, TheCheckDependsOnTheConfiguredKey) {
    ASSERT_TRUE(change(1, "UPDATE PlayerSetting SET Credits = 500, Raiting = 1200 WHERE Id = 1").ok);
    // Values and seal row stay as they are; only the key that the store reads changes.
    engine::Config::shared().setString("seal.key", std::string(30, 'k'));
    EXPECT_FALSE(store_._isCryptoParamTag(1));
}

// A data base sealed before the seal was keyed: each row is checked the first way once and, when it
// matches, sealed again the keyed way, so the next check (and every later one) is keyed.
TEST_F(SealTest, ARowSealedTheFirstWayIsCheckedThatWayOnceAndResealed) {
    // Plain SQL, so the store does not seal the values; the row of the first way is then put
    // together by hand.
    sql("UPDATE PlayerSetting SET Credits = 500, Raiting = 1200 WHERE Id = 1");
    const std::string current = std::string(40, 'a');
    // The first way joins the values without lengths: 500 and 1200 become 5001200, with the link
    // before and after.
    const std::string param = SHA1::getString(current + "5001200" + current);
    // The key went into the next link only, not into the digest of the values.
    const std::string next = SHA1::getString(param + key() + param + key());
    sql("UPDATE GameCrypto SET CryptoParam = '" + param + "', CryptoCurrent = '" + current +
        "', CryptoNext = '" + next + "' WHERE Id = 1");

    EXPECT_TRUE(store_._isCryptoParamTag(1));

    // The old next link is now the current one: resealing carries the chain on and does not start
    // a new one.
    EXPECT_EQ(link("CryptoCurrent", 1), next);
    EXPECT_EQ(link("CryptoParam", 1), SHA1::hmac(key(),
                                                 "set1"
                                                 "40:" +
                                                     next +
                                                     "3:500"
                                                     "4:1200"));
    // This second check finds the keyed seal written by the first.
    EXPECT_TRUE(store_._isCryptoParamTag(1));
    EXPECT_TRUE(reports_.empty());
    int credits = 0;
    int raiting = 0;
    EXPECT_EQ(store_.loadPlayerSetting(credits, raiting), 1);
    EXPECT_EQ(credits, 500);
    EXPECT_EQ(raiting, 1200);
}

TEST_F(SealTest, EditedSealIsBrokenToo) {
    ASSERT_TRUE(change(1, "UPDATE PlayerSetting SET Credits = 40 WHERE Id = 1").ok);
    // Only the digest is altered and the credits stay as they were. The store cannot tell which
    // side was edited, so the set counts as broken all the same.
    sql("UPDATE GameCrypto SET CryptoParam = '" + std::string(40, '0') + "' WHERE Id = 1");
    // With kResetAndGoOn the callback runs after the reset, so the credits go from 40 to 0 and
    // then to 2, not to 42.
    auto result = store_._runSealed(1, SealCheck::kResetAndGoOn, true, [](VarnDBConnection& db) {
        return db.exec("UPDATE PlayerSetting SET Credits = Credits + 2");
    });
    EXPECT_TRUE(result.broken);
    EXPECT_EQ(number("SELECT Credits FROM PlayerSetting"), 2);
    EXPECT_TRUE(store_._isCryptoParamTag(1));
    EXPECT_EQ(reports_.size(), 1u);
}

// A set the store could not read is not judged: nothing is wiped and nothing reported.
TEST_F(SealTest, UnreadableSetIsNeitherResetNorReported) {
    ASSERT_TRUE(change(1, "UPDATE PlayerSetting SET Credits = 40 WHERE Id = 1").ok);
    {
        VarnDBConnection other;
        ASSERT_TRUE(other.open(dbPath()));
        // The exclusive lock keeps the store from reading the file until other goes out of scope
        // at the end of the block.
        ASSERT_TRUE(other.exec("BEGIN EXCLUSIVE"));
        EXPECT_FALSE(change(1, "UPDATE PlayerSetting SET Credits = 0").ok);
        // False means here that the set could not be checked. The empty reports_ below is what
        // sets this apart from a broken seal.
        EXPECT_FALSE(store_._isCryptoParamTag(1));
    }
    EXPECT_TRUE(reports_.empty());
    EXPECT_EQ(number("SELECT Credits FROM PlayerSetting"), 40);
    EXPECT_TRUE(store_._isCryptoParamTag(1));
}

TEST_F(SealTest, FullDiskKeepsDataAndSealTogether) {
    ASSERT_TRUE(change(1, "UPDATE PlayerSetting SET Credits = 40 WHERE Id = 1").ok);
    {
        // Lives only in this block, so the file can grow again before the checks below.
        FullDisk full;
        EXPECT_FALSE(change(1, "UPDATE PlayerSetting SET Credits = 99 WHERE Id = 1").ok);
    }
    EXPECT_TRUE(logContains("update data failed!"));
    EXPECT_EQ(number("SELECT Credits FROM PlayerSetting"), 40);
    // The old value still fits the old seal, so neither the change nor a new seal was stored
    // without the other.
    EXPECT_TRUE(store_._isCryptoParamTag(1));
    EXPECT_TRUE(reports_.empty());
}

TEST_F(SealTest, ResealingEverythingMakesHandEditsStand) {
    sql("UPDATE PlayerSetting SET Credits = 77");
    // Seals whatever the file holds without judging it first, so the edited 77 is kept and not
    // reset to 0.
    ASSERT_TRUE(store_.updateAllCryptoParam());
    for (int set = 1; set <= VarnWorkingDB::kSealSetCount; ++set) EXPECT_TRUE(store_._isCryptoParamTag(set));
    int credits = 0;
    int raiting = 0;
    EXPECT_EQ(store_._loadPlayerSetting(credits, raiting), 1);
    EXPECT_EQ(credits, 77);
}

}  // namespace
}  // namespace varn::test
