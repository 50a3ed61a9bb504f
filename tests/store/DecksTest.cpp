/*
 * Covers the deck operations of the store: adding, naming, filling, filtering and deleting decks,
 * and choosing those for a demo battle. Each test starts from a newly installed packaged data
 * base, works through store_ and compares the result with direct SQL queries. Two tests check the
 * packaged data itself against the card set and the shop lists, so they can fail after a change of
 * data with no change of code. The last ones make the disk full, remove the file or break a view,
 * and expect the failure value of each call with nothing half written.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "FullDisk.h"
#include "StoreTestEnvironment.h"
#include "data/VarnAllCardData.h"
#include "data/VarnLineList.h"
#include "engine/platform/WallClock.h"

namespace varn::test {
namespace {

namespace fs = std::filesystem;

class DecksTest : public StoreTest {
protected:
    void SetUp() override {
        StoreTest::SetUp();
        // The fixture's store_ is constructed before SetUp runs, so it exists before the data base
        // file does; the file has to be in place before a test first uses it.
        installPackaged();
    }
    // An empty deck list: decks are added by each test.
    void clearDecks() const {
        // The rows of the other tables go too: they are tied to decks by id, and a new deck that
        // gets an old id would find them as its own.
        sql("DELETE FROM PlayerDecks; DELETE FROM PlayerCards; DELETE FROM PlayerDefaultFration;"
            "DELETE FROM PlayerFilter;");
    }
    int rowsOfDeck(const char* table, int deckId) const {
        // The table name becomes part of the SQL text as it stands, so only fixed names may be
        // passed.
        return number(std::string("SELECT count(*) FROM ") + table +
                      " WHERE PlayerDeckId = " + std::to_string(deckId));
    }

    VarnWorkingDB store_;
};

TEST_F(DecksTest, NewDeckFollowsTheGreatestIdWithItsDefaultRow) {
    // Leaves a gap in the ids, so that 32 can come only from the greatest id plus one and not from
    // the number of decks.
    sql("INSERT INTO PlayerDecks (Id, DeckName) VALUES (31, 'Last')");
    const int id = store_.addDeckNameForBuilder();
    EXPECT_EQ(id, 32);
    EXPECT_EQ(value("SELECT DeckName FROM PlayerDecks WHERE Id = 32"), "New Deck");
    EXPECT_EQ(value("SELECT DefaultFractionTag || ',' || CardBackName FROM PlayerDefaultFration WHERE "
                    "PlayerDeckId = 32"),
              "0,Cardback_UEF");
    // A new deck gets its default row at once, but no card or filter rows until they are saved.
    EXPECT_EQ(rowsOfDeck("PlayerCards", 32), 0);
    EXPECT_EQ(rowsOfDeck("PlayerFilter", 32), 0);
}

TEST_F(DecksTest, DeckTimesFollowTheGameClock) {
    engine::WallClock::set(1700000000);
    const int id = store_.addDeckNameForBuilder();
    // SQLite builds the expected local time itself, so the comparison gives the same answer in
    // every time zone. The query returns 1 when the times are equal.
    const std::string stamp = "datetime(1700000000, 'unixepoch', 'localtime')";
    EXPECT_EQ(number("SELECT UpdateTime = " + stamp + " FROM PlayerDecks WHERE Id = " + std::to_string(id)),
              1);
    // One hour later, 1700000000 + 3600 = 1700003600, which is the time the update below must
    // store.
    engine::WallClock::advance(3600);
    ASSERT_TRUE(store_.updateDeckTime(id));
    EXPECT_EQ(number("SELECT UpdateTime = datetime(1700003600, 'unixepoch', 'localtime') FROM PlayerDecks "
                     "WHERE Id = " +
                     std::to_string(id)),
              1);
}

TEST_F(DecksTest, NamesAreStoredExactlyAsGiven) {
    const int id = store_.addDeckNameForBuilder();
    // The names hold quotes of both kinds, LIKE wildcards, text that would end the statement if
    // pasted into SQL, and letters outside ASCII.
    const std::string kNames[] = {
        "O'Brien's deck", "say \"hi\"", "100% _a_ %_", "'); DROP TABLE PlayerDecks; --", "Дека",
    };
    for (const auto& name : kNames) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(store_.updateDeckNamesForBuilder(id, name));
        std::vector<std::string> names, backs;
        std::vector<int> counts, ids;
        std::vector<bool> bases;
        const int decks = store_.loadDeckNamesForBuilderWithBackAndBase(names, backs, counts, ids, bases);
        ASSERT_GT(decks, 0);
        // The deck added last is expected at the end of the loaded list, so the last entries of
        // the vectors belong to it.
        EXPECT_EQ(names.back(), name);
        EXPECT_EQ(ids.back(), id);
        EXPECT_FALSE(bases.back());
    }
    ASSERT_TRUE(store_.saveDefaultFilterForBuilderFilter(id, 1, "Card'back"));
    std::string back;
    EXPECT_EQ(store_.loadCardFractionForBuilder(id, back), 1);
    EXPECT_EQ(back, "Card'back");
}

TEST_F(DecksTest, DeckCardsAreReplacedWhole) {
    const int id = store_.addDeckNameForBuilder();
    // More distinct cards than any screen shows, with names that SQL would misread.
    VarnWorkingDB::CardList cards;
    // The counts run 1, 2, 3 and start again, so a mix-up between neighbouring rows shows in the
    // counts as well as in the names.
    for (int i = 0; i < 120; ++i) cards.emplace_back("card_'" + std::to_string(i) + "%", i % 3 + 1);
    ASSERT_TRUE(store_.saveDeckCardForBuilder(id, cards));
    std::vector<std::string> names;
    std::vector<int> counts;
    // The cards come back in the order they were saved, which is what allows the comparison by
    // index.
    ASSERT_EQ(store_.loadDeckCardForBuilder(id, names, counts), 120);
    for (size_t i = 0; i < cards.size(); ++i) {
        EXPECT_EQ(names[i], cards[i].first);
        EXPECT_EQ(counts[i], cards[i].second);
    }

    ASSERT_TRUE(store_.saveDeckCardForBuilder(id, {{"only", 2}}));
    EXPECT_EQ(store_.loadDeckCardForBuilder(id, names, counts), 1);
    // An empty list is a valid deck: the save succeeds and removes the cards that were there.
    ASSERT_TRUE(store_.saveDeckCardForBuilder(id, {}));
    EXPECT_EQ(store_.loadDeckCardForBuilder(id, names, counts), 0);
    // The load clears the caller's vectors before filling them, so the name from the previous load
    // is gone.
    EXPECT_TRUE(names.empty());
}

TEST_F(DecksTest, DeletingADeckTakesItsRowsWithIt) {
    clearDecks();
    const int first = store_.addDeckNameForBuilder();
    const int second = store_.addDeckNameForBuilder();
    ASSERT_TRUE(store_.saveDeckCardForBuilder(second, {{"a", 2}, {"b", 1}}));
    ASSERT_TRUE(store_.saveFilterForBuilderFilter(second, {true, false, false, true, false, false}));

    // The result is the id of a deck that remains, or 0 once the last one is deleted, as below.
    EXPECT_EQ(store_.deleteDeckNameForBuilder(second), first);
    // Ids are used again, so a row left behind here would turn up in the next deck.
    for (const char* table : {"PlayerCards", "PlayerFilter", "PlayerDefaultFration"}) {
        EXPECT_EQ(rowsOfDeck(table, second), 0) << table;
    }
    // The id comes back for the next deck, which starts empty.
    EXPECT_EQ(store_.addDeckNameForBuilder(), second);
    std::vector<std::string> names;
    std::vector<int> counts;
    EXPECT_EQ(store_.loadDeckCardForBuilder(second, names, counts), 0);

    EXPECT_EQ(store_.deleteDeckNameForBuilder(second), first);
    EXPECT_EQ(store_.deleteDeckNameForBuilder(first), 0);
    EXPECT_FALSE(logContains("failed"));
}

TEST_F(DecksTest, FilterAndDefaultFaction) {
    clearDecks();
    const int id = store_.addDeckNameForBuilder();

    // No filter rows: faction 0 is on and the default, the others keep the caller's values.
    std::vector<bool> active(6, false), isDefault(6, false);
    // Set by the caller to show which flags survive: the load turns on flag 0 and leaves this one
    // on.
    active[3] = true;
    std::string back = "Cardback_UEF";
    EXPECT_EQ(store_.loadFilterForBuilderFilter(id, active, isDefault, back), 0);
    EXPECT_EQ(active, (std::vector<bool>{true, false, false, true, false, false}));
    EXPECT_EQ(isDefault, (std::vector<bool>{true, false, false, false, false, false}));
    EXPECT_EQ(back, "Cardback_UEF");

    ASSERT_TRUE(store_.saveFilterForBuilderFilter(id, {true, false, false, false, false, false}));
    std::string flags;
    // The result is the number of faction flags read, and the text has one digit for each: only
    // faction 0 is on, so "100000".
    EXPECT_EQ(store_.loadFractionInfoInDeck(id, flags), 6);
    EXPECT_EQ(flags, "100000");
    std::vector<bool> lamps;
    store_.loadFractionInfoInDeck(id, lamps);
    EXPECT_EQ(lamps, (std::vector<bool>{true, false, false, false, false, false}));

    // Two rows marked default: the later faction's card back wins.
    ASSERT_TRUE(store_.saveFilterForBuilderFilter(id, {false, true, false, false, true, false}));
    ASSERT_TRUE(store_.saveDefaultFilterForBuilderFilter(id, 1, "Cardback_BAE"));
    // Inserted directly to get a second default row beside the one just saved for faction 1. Both
    // factions are then marked as default, and the card back comes from faction 4.
    sql("INSERT INTO PlayerDefaultFration VALUES (" + std::to_string(id) + ", 4, 'Cardback_ISD')");
    EXPECT_EQ(store_.loadFilterForBuilderFilter(id, active, isDefault, back), 6);
    EXPECT_EQ(active, (std::vector<bool>{false, true, false, false, true, false}));
    EXPECT_EQ(isDefault, (std::vector<bool>{false, true, false, false, true, false}));
    EXPECT_EQ(back, "Cardback_ISD");
    std::vector<bool> builder;
    EXPECT_EQ(store_.loadFilterForBuilder(id, builder), 6);
    EXPECT_EQ(builder, active);
}

TEST_F(DecksTest, DemoBattleTakesTheFirstTenDecksOfMoreThanTwentyCards) {
    clearDecks();
    std::vector<int> expected;
    for (int i = 1; i <= 14; ++i) {
        const int id = store_.addDeckNameForBuilder();
        const int cards = i == 3 ? 20 : 21;  // deck 3 has too few
        // The limit applies to the sum of the copies, not to the two distinct names: 11 + 10 = 21
        // passes, while deck 3 has 10 + 10 = 20 and is left out.
        ASSERT_TRUE(store_.saveDeckCardForBuilder(id, {{"a", cards - 10}, {"b", 10}}));
        // Of the 14 decks 13 are large enough, and the list stops at ten: decks 1, 2 and 4 to 11
        // in order of creation.
        if (cards > 20 && expected.size() < 10) expected.push_back(id);
    }
    EXPECT_EQ(store_.loadDeckIdForDemoGame(), expected);
}

// The starting decks must be playable with the card set of the package: every card known and
// allowed in a deck, within its copies, 30 to 60 cards, and the collection holding what they use.
TEST_F(DecksTest, PackagedDecksAreLegalWithTheCardSet) {
    // The card data must be loaded before getCardData is asked for a card below.
    VarnAllCardData::sharedAllCardData()->loadAllData();
    std::vector<std::string> names, backs;
    std::vector<int> counts, ids;
    std::vector<bool> bases;
    ASSERT_GT(store_.loadDeckNamesForBuilderWithBackAndBase(names, backs, counts, ids, bases), 0);
    std::map<std::string, int> collection;
    for (const auto& [card, count] : store_._loadReserv()) collection[card] = count;
    for (size_t i = 0; i < ids.size(); ++i) {
        SCOPED_TRACE(names[i]);
        EXPECT_TRUE(bases[i]);
        std::vector<std::string> cards;
        std::vector<int> copies;
        store_.loadDeckCardForBuilder(ids[i], cards, copies);
        int total = 0;
        for (size_t c = 0; c < cards.size(); ++c) {
            SCOPED_TRACE(cards[c]);
            const VarnCardData* card = VarnAllCardData::sharedAllCardData()->getCardData(cards[c]);
            // Has to be an ASSERT, since the lines below use the pointer.
            ASSERT_NE(card, nullptr);
            EXPECT_GT(card->getMaxInDeck(), 0);
            EXPECT_LE(copies[c], card->getMaxInDeck());
            // Reading a card that the collection lacks gives 0 from the map, so a deck with a card
            // the player does not own fails here.
            EXPECT_GE(collection[cards[c]], copies[c]);
            total += copies[c];
        }
        // The count shown in the deck list is the sum of the copies, not the number of different
        // cards.
        EXPECT_EQ(total, counts[i]);
        EXPECT_GE(total, 30);
        EXPECT_LE(total, 60);
    }
    EXPECT_GE(store_.loadDeckIdForDemoGame().size(), 2u);
}

// What a new player owns, and each kind of booster the data base counts, is an element of the shop
// lists of the package; every campaign of the list has its folder of missions.
TEST_F(DecksTest, PackagedRowsAgreeWithTheShopLists) {
    struct Case {
        const char* list;
        const char* owned;   // names of the packaged data base that the list must hold
        bool listedAreRows;  // every name of the list is also a row of the same query
    };
    // Only the boosters must agree both ways. The other lists may offer elements that a new player
    // does not own yet.
    const Case kCases[] = {
        {"datashop/listboosters", "SELECT BoosterName FROM ShopBoosters", true},
        {"datashop/listcardback", "SELECT BackName FROM ReservBack", false},
        {"datashop/listavatars", "SELECT AvatarName FROM PlayerAvatars", false},
        {"datashop/listcampaign", "SELECT CampaignName FROM Campaigns", false},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.list);
        const auto listed = VarnLineList::split(readFile(fs::path(VARN_PACKAGE_DIR) / c.list));
        ASSERT_FALSE(listed.empty());
        const auto rows = query(c.owned);
        // A failed query would give no rows, and the loop over the owned names would then pass
        // without checking anything.
        ASSERT_TRUE(rows.ok);
        std::vector<std::string> owned;
        for (size_t row = 0; row < rows.size(); ++row) owned.push_back(rows.text(row, 0));
        for (const auto& name : owned)
            EXPECT_NE(std::find(listed.begin(), listed.end(), name), listed.end()) << name;
        if (c.listedAreRows) {
            for (const auto& name : listed)
                EXPECT_NE(std::find(owned.begin(), owned.end(), name), owned.end()) << name;
        }
    }
    for (const auto& name :
         VarnLineList::split(readFile(fs::path(VARN_PACKAGE_DIR) / "datashop/listcampaign"))) {
        EXPECT_TRUE(fs::is_directory(fs::path(VARN_PACKAGE_DIR) / "campaign" / name / "mission1")) << name;
    }
}

TEST_F(DecksTest, CardListLines) {
    struct Case {
        const char* name;
        std::string list;
        std::vector<std::string> expected;
    };
    const Case kCases[] = {
        {"carriage returns dropped", "a\r\nb\r\n", {"a", "b"}},
        {"last line without a line feed", "a\nb", {"a", "b"}},
        {"empty lines skipped", "a\n\n\nb\n", {"a", "b"}},
        {"empty list", "", {}},
    };
    TempDir package;
    // From here the resources are read from the temporary package, so each case supplies its own
    // card list.
    engine::FileUtils::getInstance()->setResourcesRoot(package.str());
    VarnCryptoPath::sharedCryptoPath()->setDesableCrypto(true);
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        package.write("datacard/listcard", c.list);
        // The entry already in the vector must stay in front: this load appends, and its result
        // counts only the names it added.
        std::vector<std::string> names{"kept"};
        EXPECT_EQ(store_.loadAllCardNameStart(names), static_cast<int>(c.expected.size()));
        std::vector<std::string> expected{"kept"};
        expected.insert(expected.end(), c.expected.begin(), c.expected.end());
        EXPECT_EQ(names, expected);
    }
}

TEST_F(DecksTest, FullDiskKeepsTheDeckAsItWas) {
    const int id = store_.addDeckNameForBuilder();
    ASSERT_TRUE(store_.saveDeckCardForBuilder(id, {{"a", 2}, {"b", 3}}));
    {
        FullDisk full;
        EXPECT_FALSE(store_.saveDeckCardForBuilder(id, {{"c", 1}}));
        // A deck that could not be added gives 0, which is not the id of any deck.
        EXPECT_EQ(store_.addDeckNameForBuilder(), 0);
    }
    std::vector<std::string> names;
    std::vector<int> counts;
    EXPECT_EQ(store_.loadDeckCardForBuilder(id, names, counts), 2);
    EXPECT_EQ(names, (std::vector<std::string>{"a", "b"}));
    // Neither the deck row nor its default row may remain from the failed call, as one without the
    // other would be half a deck.
    EXPECT_EQ(number("SELECT max(Id) FROM PlayerDecks"), id);
    EXPECT_EQ(number("SELECT count(*) FROM PlayerDefaultFration WHERE PlayerDeckId > " + std::to_string(id)),
              0);
}

// A file that cannot be opened runs no statement, creates nothing and gives every failure value.
TEST_F(DecksTest, OperationsOnAMissingFileFailWithoutRunning) {
    fs::remove(dbPath());
    std::vector<std::string> names, backs;
    std::vector<int> counts, ids;
    std::vector<bool> bases, flags;
    std::string text;
    EXPECT_EQ(store_.addDeckNameForBuilder(), 0);
    EXPECT_EQ(store_.deleteDeckNameForBuilder(1), 0);
    EXPECT_FALSE(store_.saveDeckCardForBuilder(1, {{"a", 1}}));
    EXPECT_FALSE(store_.updateDeckNamesForBuilder(1, "x"));
    EXPECT_FALSE(store_.updateDeckTime(1));
    EXPECT_FALSE(store_.saveFilterForBuilderFilter(1, {true}));
    EXPECT_FALSE(store_.saveDefaultFilterForBuilderFilter(1, 0, "b"));
    EXPECT_EQ(store_.loadDeckCardForBuilder(1, names, counts), 0);
    EXPECT_EQ(store_.loadDeckNamesForBuilderWithBackAndBase(names, backs, counts, ids, bases), 0);
    EXPECT_EQ(store_.loadFractionInfoInDeck(1, text), 0);
    EXPECT_EQ(store_.loadFilterForBuilder(1, flags), 0);
    EXPECT_TRUE(store_.loadDeckIdForDemoGame().empty());
    EXPECT_FALSE(store_.setEnableForeignKeys(true));
    // 14 is SQLite's code for a file that cannot be opened. The next check shows that no operation
    // got as far as a failing statement.
    EXPECT_TRUE(logContains("open database failed,  number14"));
    EXPECT_FALSE(logContains("data failed!"));
    // SQLite creates a missing file when it is opened with the default flags, so this shows that
    // opening a deck operation does not do so.
    EXPECT_FALSE(fs::exists(dbPath()));
}

// A view that lost a column the store asks for is an error, never another column's value.
TEST_F(DecksTest, MissingColumnIsAnError) {
    // The new view lacks CardCount while the table beneath keeps it, so saving still works and
    // only the load meets the missing column.
    sql("DROP VIEW GetPlayerCards; CREATE VIEW GetPlayerCards AS SELECT PlayerDeckId, CardName FROM "
        "PlayerCards");
    const int id = store_.addDeckNameForBuilder();
    ASSERT_TRUE(store_.saveDeckCardForBuilder(id, {{"a", 3}}));
    std::vector<std::string> names;
    std::vector<int> counts;
    EXPECT_EQ(store_.loadDeckCardForBuilder(id, names, counts), 0);
    // The names could still be read from the view, but the load returns none rather than names
    // without counts.
    EXPECT_TRUE(names.empty());
    EXPECT_TRUE(logContains("data base column not found: CardCount"));
}

}  // namespace
}  // namespace varn::test
