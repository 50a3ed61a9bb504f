// A row of a sealed set edited outside the game: every operation that relies on the set resets it
// (zeroed or emptied), sends one report, and then returns nothing, drops its change or goes on with
// the emptied set; the set is sealed again afterwards.
#include <functional>
#include <string>

#include "tests/store/RecordsTest.h"

namespace varn::test {
namespace {

using Call = std::function<std::string(VarnWorkingDB&)>;

// One hand edit and the call that meets it. The test seals written, applies handEdit as plain SQL,
// compares the text call returns with result, then compares what query gives with after. Return
// values are turned into text so that calls of different kinds fit in one table.
struct Case {
    const char* name;
    int set;
    const char* written;   // what the game wrote and sealed
    const char* handEdit;  // the change made outside the game
    Call call;
    const char* result;  // what the call gives
    const char* query;   // the set's data afterwards
    const char* after;
};

// Joins a row count and two values with spaces, so 1, 20 and 10 give "1 20 10" and one comparison
// checks the return value and both output arguments.
std::string pairResult(int rows, int first, int second) {
    return std::to_string(rows) + " " + std::to_string(first) + " " + std::to_string(second);
}

// An UPDATE changes nothing when its row is missing, so the statements on PlayerSetting and
// DraftSetting need the row with Id 1 to be there already. The other sets are deleted and inserted
// anew.
constexpr const char* kCredits = "UPDATE PlayerSetting SET Credits = 20, Raiting = 10 where Id = 1";
constexpr const char* kCreditsEdit = "UPDATE PlayerSetting SET Credits = 9999 where Id = 1";
constexpr const char* kCreditsNow = "select Credits || ':' || Raiting from PlayerSetting where Id = 1";
constexpr const char* kBoosters =
    "DELETE FROM ShopBoosters; INSERT INTO ShopBoosters (BoosterName, BoosterCount) "
    "VALUES ('pack_a', 2), ('pack_b', 1)";
// Touches pack_a alone, yet the cases expect pack_b to lose its count too: a reset covers the
// whole set, not just the edited row.
constexpr const char* kBoostersEdit =
    "UPDATE ShopBoosters SET BoosterCount = 50 where BoosterName = 'pack_a'";
// The inner select fixes the order of the rows before they are joined, so the text can be compared
// as a whole.
constexpr const char* kBoostersNow =
    "select group_concat(BoosterName || ':' || BoosterCount, ',') from (select * from ShopBoosters order by "
    "Id)";
constexpr const char* kCollection = "DELETE FROM ReservCards; INSERT INTO ReservCards VALUES ('c1', 3)";
constexpr const char* kCollectionEdit = "UPDATE ReservCards SET CardCount = 30";
// group_concat gives NULL over no rows; ifnull turns that into the empty text expected of an
// emptied collection.
constexpr const char* kCollectionNow =
    "select ifnull(group_concat(CardName || ':' || CardCount, ','), '') from ReservCards";
constexpr const char* kDraft =
    "DELETE FROM DraftCards; INSERT INTO DraftCards VALUES ('d1', 1), ('_tempdraft_d2', 1)";
constexpr const char* kDraftEdit = "UPDATE DraftCards SET CardCount = 3 where CardName = 'd1'";
constexpr const char* kDraftNow = "select count(*) from DraftCards";
constexpr const char* kDraftSetting = "UPDATE DraftSetting SET Wins = 4, Lives = 2 where Id = 1";
constexpr const char* kDraftSettingEdit = "UPDATE DraftSetting SET Wins = 14 where Id = 1";
constexpr const char* kDraftSettingNow = "select Wins || ':' || Lives from DraftSetting where Id = 1";

// Gains are applied on top of the reset set, not the sealed or edited numbers. Buying pack_b,
// sealed as 1, ends at 1 and not 2; buying c1, sealed as 3 and edited to 30, also ends at 1.
const Case kCases[] = {
    {"credits read", 1, kCredits, kCreditsEdit,
     [](VarnWorkingDB& db) {
         // Both start at 7, which is in neither the sealed nor the edited row, so the zeros in "0
         // 0 0" show that the load overwrites its outputs even when it returns 0.
         int credits = 7, raiting = 7;
         const int rows = db.loadPlayerSetting(credits, raiting);
         return pairResult(rows, credits, raiting);
     },
     "0 0 0", kCreditsNow, "0:0"},
    {"rating read", 1, kCredits, kCreditsEdit,
     [](VarnWorkingDB& db) { return std::to_string(db.getPlayerRaiting()); }, "0", kCreditsNow, "0:0"},
    {"credits change dropped", 1, kCredits, kCreditsEdit,
     [](VarnWorkingDB& db) { return std::to_string(db.updatePlayerSetting(5, 5)); }, "0", kCreditsNow, "0:0"},
    {"boosters read", 2, kBoosters, kBoostersEdit,
     [](VarnWorkingDB& db) {
         VarnWorkingDB::CardList boosters;
         return std::to_string(db.loadBoosters(boosters)) + " " + std::to_string(boosters.size());
     },
     "0 0", kBoostersNow, "pack_a:0,pack_b:0"},
    {"booster gain goes on", 2, kBoosters, kBoostersEdit,
     [](VarnWorkingDB& db) { return std::to_string(db.saveBuyElementInShop("pack_b", 1, "", "")); }, "1",
     kBoostersNow, "pack_a:0,pack_b:1"},
    {"booster count after opening dropped", 2, kBoosters, kBoostersEdit,
     [](VarnWorkingDB& db) {
         // 49 is what opening one of the 50 packs put in by hand would leave. Writing it would
         // bring the edited stock back, so the call returns 0 and pack_a stays at 0.
         return std::to_string(db.updateBoosters({"pack_a", 49}));
     },
     "0", kBoostersNow, "pack_a:0,pack_b:0"},
    {"collection read", 3, kCollection, kCollectionEdit,
     [](VarnWorkingDB& db) { return std::to_string(db.loadDeckCardForCollection().size()); }, "0",
     kCollectionNow, ""},
    {"builder reserve read", 3, kCollection, kCollectionEdit,
     [](VarnWorkingDB& db) {
         VarnWorkingDB::CardList cards;
         return std::to_string(db.loadReservCardForBuilder(1, cards)) + " " + std::to_string(cards.size());
     },
     "0 0", kCollectionNow, ""},
    {"collection gain goes on", 3, kCollection, kCollectionEdit,
     [](VarnWorkingDB& db) {
         return std::to_string(db.addCardToReservFromBooster({{"c2", 1}}));
     },
     "1", kCollectionNow, "c2:1"},
    {"bought card goes on", 3, kCollection, kCollectionEdit,
     [](VarnWorkingDB& db) { return std::to_string(db.saveBuyElementInShop("c1", 6, "", "")); }, "1",
     kCollectionNow, "c1:1"},
    {"sale goes on", 3, kCollection, kCollectionEdit,
     [](VarnWorkingDB& db) {
         // The reset has already removed the c1 being sold. The call still returns 1, and the
         // collection must stay without any row, even one with a zero or negative count.
         return std::to_string(db.updateCardToReservAfterSell({{"c1", 1}}));
     },
     "1", kCollectionNow, ""},
    {"draft deck read", 4, kDraft, kDraftEdit,
     [](VarnWorkingDB& db) {
         VarnWorkingDB::CardList cards;
         return std::to_string(db.loadDeckCardForDraft(cards)) + " " + std::to_string(cards.size());
     },
     "0 0", kDraftNow, "0"},
    {"draft challenge read", 4, kDraft, kDraftEdit,
     [](VarnWorkingDB& db) {
         VarnWorkingDB::CardList cards;
         return std::to_string(db.loadDeckCardForDraftChallenge(cards)) + " " + std::to_string(cards.size());
     },
     "0 0", kDraftNow, "0"},
    {"draft setting read", 5, kDraftSetting, kDraftSettingEdit,
     [](VarnWorkingDB& db) {
         int wins = 7, lives = 7;
         const int rows = db.loadDraftSetting(wins, lives);
         return pairResult(rows, wins, lives);
     },
     "0 0 0", kDraftSettingNow, "0:0"},
    {"draft setting change dropped", 5, kDraftSetting, kDraftSettingEdit,
     [](VarnWorkingDB& db) { return std::to_string(db.updateDraftSetting(1, 1)); }, "0", kDraftSettingNow,
     "0:0"},
};

class SealedSetsTest : public RecordsTest {};

TEST_F(SealedSetsTest, HandEditedSetIsResetReportedOnceAndSealedAgain) {
    // The cases share one store and one list of reports. Each writes its set anew first, so what
    // an earlier case left in that set does not matter.
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        writeSealed(c.set, c.written);
        // Shows that the seal was good before the edit, so the reset below comes from the edit.
        // Being an ASSERT, it ends the whole test on failure and the remaining cases do not run.
        ASSERT_TRUE(sealMatches(c.set));
        exec(c.handEdit);
        const size_t reportsBefore = reports().size();

        EXPECT_EQ(c.call(store), c.result);

        EXPECT_EQ(value(c.query), c.after);
        // Reports pile up over the cases, so the growth by one is what counts. ASSERT stops here
        // before back() could be called on an empty list.
        ASSERT_EQ(reports().size(), reportsBefore + 1);
        EXPECT_EQ(reports().back().first, c.set);
        EXPECT_TRUE(sealMatches(c.set));
    }
}

// The counterpart to the test above: with no edit, the same loads return one row with the sealed
// numbers, so a check that also reset sets with a good seal would fail here.
TEST_F(SealedSetsTest, GenuineSetsAreReadWithoutReports) {
    writeSealed(1, kCredits);
    writeSealed(5, kDraftSetting);
    int credits = 0, raiting = 0, wins = 0, lives = 0;
    EXPECT_EQ(store.loadPlayerSetting(credits, raiting), 1);
    EXPECT_EQ(credits, 20);
    EXPECT_EQ(raiting, 10);
    EXPECT_EQ(store.getPlayerRaiting(), 10);
    EXPECT_EQ(store.loadDraftSetting(wins, lives), 1);
    EXPECT_EQ(wins, 4);
    EXPECT_EQ(lives, 2);
    EXPECT_TRUE(reports().empty());
}

}  // namespace
}  // namespace varn::test
