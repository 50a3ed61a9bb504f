/*
 * Runs the store's card collection, booster and sale operations against rows whose contents and
 * seals are written beforehand. Each test acts through the store, then reads the tables directly
 * with SQL, so what is checked does not depend on the store's own loading code. Set 1 seals the
 * credits, set 2 the boosters and set 3 the collection. A change made with plain exec leaves the
 * seal stale, and the next store operation that relies on that set reports it and resets the rows.
 */
#include <string>
#include <vector>

#include "tests/store/RecordsTest.h"

namespace varn::test {
namespace {

using CardList = VarnWorkingDB::CardList;

class CollectionRecordsTest : public RecordsTest {
protected:
    void SetUp() override {
        RecordsTest::SetUp();
        // The rows go in through writeSealed because rows written with plain exec would be taken
        // for hand-edited ones and reset by the first operation. The card c0 with count 0 is there
        // to show that rows without copies stay in the table.
        writeSealed(3, "DELETE FROM ReservCards; INSERT INTO ReservCards VALUES ('c1', 3), ('c0', 0)");
        writeSealed(2,
                    "DELETE FROM ShopBoosters; INSERT INTO ShopBoosters (BoosterName, BoosterCount) "
                    "VALUES ('pack_a', 2), ('pack_b', 1)");
    }

    std::string collection() {
        // On an empty table group_concat gives NULL, which ifnull turns into an empty string.
        // There is no ORDER BY, so the expected strings rely on rows coming back in the order they
        // were inserted.
        return value("select ifnull(group_concat(CardName || ':' || CardCount, ','), '') from ReservCards");
    }
};

TEST_F(CollectionRecordsTest, BoosterCardsAddUpAndTheSealStillChecks) {
    // A name given twice in one list is summed: c2 gets 1 + 1 = 2, while c1 goes from 3 to 5. New
    // names follow the existing rows.
    EXPECT_TRUE(store.addCardToReservFromBooster({{"c1", 2}, {"c2", 1}, {"c2", 1}}));

    EXPECT_EQ(collection(), "c1:5,c0:0,c2:2");
    EXPECT_TRUE(sealMatches(3));
    EXPECT_TRUE(store._isCryptoParamTag(3));
    // The expected 2 equals the number of cards with copies, c1 and c2; the row c0:0 is not among
    // them.
    EXPECT_EQ(number("select CardCollected from PlayerProfile where Id = 1"), 2);
    const CardList expected = {{"c1", 5}, {"c0", 0}, {"c2", 2}};
    EXPECT_EQ(store.loadDeckCardForCollection(), expected);
    EXPECT_TRUE(reports().empty());
}

TEST_F(CollectionRecordsTest, NamesAreStoredExactlyAsGiven) {
    const std::vector<std::string> names = {"O'Neil \"quoted\"", "50%_off", "c_", "%",
                                            std::string(5000, 'x')};
    CardList cards;
    for (const auto& name : names) cards.emplace_back(name, 1);
    ASSERT_TRUE(store.addCardToReservFromBooster(cards));
    ASSERT_TRUE(store.updateCardToReservAfterSell({{"c_", 0}}));

    const auto stored = store.loadDeckCardForCollection();
    // The two rows from SetUp come first, so names[i] is found at stored[2 + i], and "c_" at index
    // 2 + 2.
    ASSERT_EQ(stored.size(), 2 + names.size());
    for (size_t i = 0; i < names.size(); ++i) EXPECT_EQ(stored[2 + i].first, names[i]);
    EXPECT_EQ(stored[2 + 2].second, 0);  // only "c_" was sold, not every name it would match as a pattern
    EXPECT_EQ(stored[0], (std::pair<std::string, int>("c1", 3)));
    EXPECT_TRUE(sealMatches(3));
}

TEST_F(CollectionRecordsTest, SaleSetsCountsAndKeepsTheRows) {
    // The list holds the counts to be left, not the numbers sold: c1 is set to 0 and its row
    // stays. A name without a row adds none, and the call still succeeds.
    EXPECT_TRUE(store.updateCardToReservAfterSell({{"c1", 0}, {"unknown", 4}}));
    EXPECT_EQ(collection(), "c1:0,c0:0");
    EXPECT_TRUE(sealMatches(3));
}

TEST_F(CollectionRecordsTest, BadListsAreRefusedWhole) {
    // The valid c2 entry comes before the bad one, so writing entry by entry would leave c2 in the
    // collection.
    const struct {
        const char* name;
        CardList cards;
    } kCases[] = {
        {"negative count", {{"c2", 1}, {"c1", -5}}},
        {"empty name", {{"c2", 1}, {"", 1}}},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(store.addCardToReservFromBooster(c.cards));
        EXPECT_FALSE(store.updateCardToReservAfterSell(c.cards));
        EXPECT_EQ(collection(), "c1:3,c0:0");
    }
    EXPECT_FALSE(store.updateBoosters({"pack_a", -1}));
    EXPECT_TRUE(logged("refused"));
    EXPECT_TRUE(sealMatches(3));
}

TEST_F(CollectionRecordsTest, HugeCountsStayWithinRange) {
    // 3 + 2147483647 does not fit an int, so the count stops at 2147483647 instead of wrapping to
    // a negative number.
    ASSERT_TRUE(store.addCardToReservFromBooster({{"c1", 2147483647}}));
    EXPECT_EQ(collection(), "c1:2147483647,c0:0");
    EXPECT_TRUE(sealMatches(3));
}

TEST_F(CollectionRecordsTest, BoostersReadSetAndCount) {
    CardList boosters = {{"kept", 9}};
    // Loaded boosters are appended after what the list holds, and the result counts only those
    // added. loadBoostersCount sums the packs instead: 2 + 1 = 3.
    EXPECT_EQ(store.loadBoosters(boosters), 2);
    EXPECT_EQ(boosters, (CardList{{"kept", 9}, {"pack_a", 2}, {"pack_b", 1}}));
    EXPECT_EQ(store.loadBoostersCount(), 3);

    // The given count replaces the old one. At 0 the row remains in the table, but loadBoosters
    // leaves it out.
    EXPECT_TRUE(store.updateBoosters({"pack_a", 0}));
    boosters.clear();
    EXPECT_EQ(store.loadBoosters(boosters), 1);
    EXPECT_EQ(boosters, (CardList{{"pack_b", 1}}));
    EXPECT_EQ(number("select count(*) from ShopBoosters where BoosterName = 'pack_a'"), 1);
    EXPECT_EQ(store.loadBoostersCount(), 1);
    EXPECT_TRUE(sealMatches(2));

    // A booster without a row is refused, unlike an unknown card in a sale.
    EXPECT_FALSE(store.updateBoosters({"pack_x", 5}));
    EXPECT_EQ(store.loadBoostersCount(), 1);
    EXPECT_TRUE(reports().empty());
}

TEST_F(CollectionRecordsTest, OpeningAPackTakesThePackAndGivesItsCardsTogether) {
    int left = -1;
    EXPECT_TRUE(store.openBooster("pack_a", {{"c1", 2}, {"c2", 1}}, left));
    EXPECT_EQ(left, 1);
    EXPECT_EQ(collection(), "c1:5,c0:0,c2:1");
    EXPECT_EQ(number("select BoosterCount from ShopBoosters where BoosterName = 'pack_a'"), 1);

    // The last pack of a kind opens; then none is left, and nothing more is given.
    EXPECT_TRUE(store.openBooster("pack_b", {{"c0", 1}}, left));
    EXPECT_EQ(left, 0);
    EXPECT_FALSE(store.openBooster("pack_b", {{"c0", 1}}, left));
    EXPECT_FALSE(store.openBooster("pack_x", {{"c0", 1}}, left));
    EXPECT_EQ(collection(), "c1:5,c0:1,c2:1");
    EXPECT_TRUE(sealMatches(2));
    EXPECT_TRUE(sealMatches(3));
    EXPECT_TRUE(reports().empty());
}

TEST_F(CollectionRecordsTest, APackIsNotOpenedForABadListOrHandEditedPacks) {
    int left = -1;
    const struct {
        const char* name;
        std::string pack;
        CardList cards;
    } kCases[] = {
        {"no card", "pack_a", {}},
        {"negative count", "pack_a", {{"c2", 1}, {"c1", -5}}},
        {"empty card name", "pack_a", {{"", 1}}},
        {"empty pack name", "", {{"c2", 1}}},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(store.openBooster(c.pack, c.cards, left));
        EXPECT_EQ(collection(), "c1:3,c0:0");
        EXPECT_EQ(number("select BoosterCount from ShopBoosters where BoosterName = 'pack_a'"), 2);
    }
    // Refused calls do not write to left, so it still holds its starting value.
    EXPECT_EQ(left, -1);

    // Packs edited behind the seal are reset, and the reset opens nothing.
    exec("UPDATE ShopBoosters SET BoosterCount = 50 where BoosterName = 'pack_a'");
    EXPECT_FALSE(store.openBooster("pack_a", {{"c2", 1}}, left));
    EXPECT_EQ(number("select sum(BoosterCount) from ShopBoosters"), 0);
    EXPECT_EQ(collection(), "c1:3,c0:0");
    EXPECT_TRUE(sealMatches(2));
    // One report is made for the edited set, with the set's number as its first value.
    ASSERT_EQ(reports().size(), 1u);
    EXPECT_EQ(reports()[0].first, 2);
}

TEST_F(CollectionRecordsTest, SellingCutsTheCardsAndPaysInOneStep) {
    writeSealed(1, "UPDATE PlayerSetting SET Credits = 10 where Id = 1");
    // One c1 is what remains after the sale, so the count drops from 3 to 1. The credits become 10
    // + 12 = 22.
    EXPECT_TRUE(store.sellCardsFromReserv({{"c1", 1}}, 12));
    EXPECT_EQ(collection(), "c1:1,c0:0");
    EXPECT_EQ(number("select Credits from PlayerSetting where Id = 1"), 22);
    EXPECT_TRUE(sealMatches(1));
    EXPECT_TRUE(sealMatches(3));

    // Hand-edited cards sell nothing: the collection is reset and no credit is paid.
    exec("UPDATE ReservCards SET CardCount = 99 where CardName = 'c1'");
    EXPECT_FALSE(store.sellCardsFromReserv({{"c1", 1}}, 12));
    // The reset empties the whole collection, so c0 goes too, though only c1 was edited.
    EXPECT_EQ(collection(), "");
    EXPECT_EQ(number("select Credits from PlayerSetting where Id = 1"), 22);
    // A negative payment is refused as well. The report count below stays at one, because the
    // reset has already left set 3 with a matching seal.
    EXPECT_FALSE(store.sellCardsFromReserv({{"c1", 1}}, -1));
    EXPECT_TRUE(sealMatches(1));
    EXPECT_TRUE(sealMatches(3));
    ASSERT_EQ(reports().size(), 1u);
    EXPECT_EQ(reports()[0].first, 3);
}

TEST_F(CollectionRecordsTest, ReserveBesideADeckComesFromTheCheckedCollection) {
    // OR IGNORE leaves a deck with Id 1 as it is if the packaged file already has one.
    exec("INSERT OR IGNORE INTO PlayerDecks (Id, DeckName) VALUES (1, 'deck')");
    CardList cards = {{"kept", 1}};
    EXPECT_EQ(store.loadReservCardForBuilder(1, cards), 2);
    ASSERT_EQ(cards.size(), 3u);
    EXPECT_EQ(cards[1].first, "c1");
    EXPECT_EQ(cards[2].first, "c0");
    EXPECT_TRUE(reports().empty());
}

TEST_F(CollectionRecordsTest, CollectionFilterRoundTrip) {
    std::vector<bool> factions = {true, false, true, false, false, true};
    std::vector<bool> costs = {false, true, true, false, true, false, false, true, true};
    ASSERT_TRUE(store.saveFilterForCollection(factions, costs));

    std::vector<bool> readFactions;
    std::vector<bool> readCosts;
    EXPECT_EQ(store.loadFilterForCollection(readFactions, readCosts), 9);
    // The result 9 is the number of cost flags, so it says nothing about the length of the faction
    // list. Resizing to 6 lets the whole vectors be compared.
    readFactions.resize(6);
    EXPECT_EQ(readFactions, factions);
    EXPECT_EQ(readCosts, costs);
}

}  // namespace
}  // namespace varn::test
