/*
 * Creates, lists, edits and deletes the player's decks along with their cards, faction filter and
 * default faction. Methods that use the database open their own connection through _open and
 * return 0, false or an empty list when that fails. Contents are saved by deleting the deck's old
 * rows and inserting the new ones in one transaction. addDeckNameForBuilder also creates the
 * default row that loadCardFractionForBuilder reads and saveDefaultFilterForBuilderFilter
 * replaces. Deck list loaders append to the caller's lists, so these should come in empty if old
 * entries are not wanted.
 */
#include "data/VarnLineList.h"
#include "engine/platform/Log.h"
#include "engine/platform/WallClock.h"
#include "store/VarnDBConnection.h"
#include "store/VarnDBMessages.h"
#include "store/VarnRecordSql.h"
#include "store/VarnWorkingDB.h"

namespace {

// Compared with "greater than" in loadDeckIdForDemoGame: a deck of exactly 20 cards is left out
// and one of 21 qualifies.
constexpr int kDemoDeckMinCards = 20;
constexpr const char* kNewDeckName = "New Deck";

using varn_db::kDeleteFailed;
using varn_db::kInsertFailed;
using varn_db::kUpdateFailed;

using varn_records::setFlagAt;

// The single value of a one-row query, 0 when it gave no row or NULL.
int singleInt(const VarnDBTable& table) { return varn_records::singleInt(table, 0); }

// Shared reader behind the three deck list methods. withBack and withBase must agree with
// cardBacks and isBase: a list passed without its flag would be filled from column 0. The view
// name goes into the SQL text as it is, so it has to be a fixed name and not user input.
int loadDeckList(VarnDBConnection& db, const char* view, bool withBack, bool withBase,
                 std::vector<std::string>& names, std::vector<std::string>* cardBacks,
                 std::vector<int>& cardCounts, std::vector<int>& deckIds, std::vector<bool>* isBase) {
    auto table = db.query(VarnDBConnection::format("select * from %s", view));
    std::vector<int> at;
    if (!table.ok || !table.columnsNamed({"DeckName", "CardCount", "Id"}, at)) return 0;
    // An unwanted column gets index 0 so that it passes the check below; only a wanted column that
    // is missing comes out negative and stops the load before any list has grown.
    int back = withBack ? table.column("CardBackName") : 0;
    int base = withBase ? table.column("Base") : 0;
    if (back < 0 || base < 0) return 0;
    // Each row adds one entry to every list in use, which keeps the lists parallel: the same index
    // means the same deck in the entries added here.
    for (size_t row = 0; row < table.size(); ++row) {
        names.push_back(table.text(row, at[0]));
        cardCounts.push_back(table.integer(row, at[1]));
        deckIds.push_back(table.integer(row, at[2]));
        if (cardBacks) cardBacks->push_back(table.text(row, back));
        if (isBase) isBase->push_back(table.flag(row, base));
    }
    return static_cast<int>(table.size());
}

// Sorting by FractionTag makes the position in the result equal to the tag, because
// saveFilterForBuilderFilter numbers the tags from 0 without gaps.
VarnDBTable loadFactionFlags(VarnDBConnection& db, int deckId) {
    return db.query(VarnDBConnection::format(
        "SELECT FractionFilter FROM PlayerFilter where PlayerDeckId = %d Order By FractionTag Asc", deckId));
}

}  // namespace

int VarnWorkingDB::loadDeckCardForBuilder(int deckId, std::vector<std::string>& names,
                                          std::vector<int>& counts) {
    // Cleared before anything can fail, so after a return of 0 the caller holds empty lists and
    // not the cards of a deck loaded earlier.
    names.clear();
    counts.clear();
    VarnDBConnection db;
    if (!_open(db)) return 0;
    auto table =
        db.query(VarnDBConnection::format("select * from GetPlayerCards where PlayerDeckId = %d", deckId));
    std::vector<int> at;
    if (!table.ok || !table.columnsNamed({"CardName", "CardCount"}, at)) return 0;
    for (size_t row = 0; row < table.size(); ++row) {
        names.push_back(table.text(row, at[0]));
        counts.push_back(table.integer(row, at[1]));
    }
    return static_cast<int>(table.size());
}

// Replaces the deck's cards as a whole; an empty list leaves the deck without cards. The old rows
// are removed first, so cards dropped from the deck need no statement of their own.
bool VarnWorkingDB::saveDeckCardForBuilder(int deckId, const CardList& cards) {
    VarnDBConnection db;
    if (!_open(db)) return false;
    VarnDBTransaction transaction(db);
    if (!transaction.begun() ||
        !db.run(VarnDBConnection::format("DELETE FROM PlayerCards WHERE PlayerDeckId = %d", deckId))) {
        engine::logLine(kDeleteFailed);
        return false;
    }
    const std::string insert = VarnDBConnection::format(
        "insert into PlayerCards (PlayerDeckId, CardName, CardCount) values(%d, ?, ?)", deckId);
    for (const auto& [name, count] : cards) {
        if (!db.run(insert, {std::string_view(name), static_cast<long long>(count)})) {
            engine::logLine(kInsertFailed);
            // A refused card is logged and skipped, while a failure of the file itself ends the
            // save before the commit. If the second of three cards is refused for another reason,
            // the first and third are still saved and the result is true.
            if (db.lastFailure() == VarnDBFailure::kFile) return false;
        }
    }
    if (!transaction.commit()) {
        engine::logLine(kInsertFailed);
        return false;
    }
    return true;
}

// The name is bound as a parameter, so quotes in it cannot break the statement. An id that matches
// no deck changes nothing and still returns true.
bool VarnWorkingDB::updateDeckNamesForBuilder(int deckId, const std::string& name) {
    VarnDBConnection db;
    if (!_open(db)) return false;
    if (!db.run(VarnDBConnection::format("UPDATE [PlayerDecks] SET [DeckName] = ? where Id = %d", deckId),
                {name})) {
        engine::logLine(kUpdateFailed);
        return false;
    }
    return true;
}

// Adds the deck and its default row together, so that a new deck has a default faction and card
// back from the start. Returns the new id, or 0 on failure.
int VarnWorkingDB::addDeckNameForBuilder() {
    VarnDBConnection db;
    if (!_open(db)) return 0;
    VarnDBTransaction transaction(db);
    if (!transaction.begun() ||
        !db.run(
            "insert into PlayerDecks (DeckName, UpdateTime) values(?, datetime(?, 'unixepoch', 'localtime'))",
            {kNewDeckName, static_cast<long long>(engine::WallClock::now())})) {
        engine::logLine(kInsertFailed);
        return 0;
    }
    // Must be read before the next insert, which would replace it with the id of the row added to
    // PlayerDefaultFration.
    const int deckId = static_cast<int>(db.lastInsertId());
    if (!db.run(
            VarnDBConnection::format("insert into PlayerDefaultFration (PlayerDeckId, DefaultFractionTag, "
                                     "CardBackName) values(%d, 0, 'Cardback_UEF')",
                                     deckId)) ||
        !transaction.commit()) {
        engine::logLine(kInsertFailed);
        return 0;
    }
    return deckId;
}

// Returns the smallest id among the remaining decks: with decks 2, 5 and 7, deleting 2 gives 5.
// Deleting the last deck gives 0, as min over no rows is NULL, and so does a failure. SQLite holds
// foreign key enforcement per connection, so it is switched on here for the connection that runs
// the delete.
int VarnWorkingDB::deleteDeckNameForBuilder(int deckId) {
    VarnDBConnection db;
    if (!_open(db)) return 0;
    // Without enforcement the deck's cards, filter and default rows would stay behind and pass to
    // the next deck that gets this id.
    if (!db.enableForeignKeys()) {
        engine::logLine(varn_db::kForeignKeysFailed);
        return 0;
    }
    if (!db.run(VarnDBConnection::format("DELETE FROM PlayerDecks WHERE Id = %d", deckId))) {
        engine::logLine(kDeleteFailed);
        return 0;
    }
    return singleInt(db.query("SELECT min(Id) FROM [PlayerDecks]"));
}

// Writes the same local date and time text as addDeckNameForBuilder, which keeps the two
// comparable within the column.
bool VarnWorkingDB::updateDeckTime(int deckId) {
    VarnDBConnection db;
    if (!_open(db)) return false;
    // The time comes from the platform's clock, not SQLite's, so that it follows the game's clock.
    if (!db.run(
            VarnDBConnection::format(
                "UPDATE [PlayerDecks] SET [UpdateTime] = datetime(?, 'unixepoch', 'localtime') where Id = %d",
                deckId),
            {static_cast<long long>(engine::WallClock::now())})) {
        engine::logLine(kUpdateFailed);
        return false;
    }
    return true;
}

int VarnWorkingDB::loadDeckNamesForBuilderWithBackAndBase(std::vector<std::string>& names,
                                                          std::vector<std::string>& cardBacks,
                                                          std::vector<int>& cardCounts,
                                                          std::vector<int>& deckIds,
                                                          std::vector<bool>& isBase) {
    VarnDBConnection db;
    if (!_open(db)) return 0;
    return loadDeckList(db, "GetPlayerDecksWithBack", true, true, names, &cardBacks, cardCounts, deckIds,
                        &isBase);
}

// Reads the same view as the variant with the base flag but does not ask for the Base column, so
// that column is not required here.
int VarnWorkingDB::loadDeckNamesForBuilderWithBack(std::vector<std::string>& names,
                                                   std::vector<std::string>& cardBacks,
                                                   std::vector<int>& cardCounts, std::vector<int>& deckIds) {
    VarnDBConnection db;
    if (!_open(db)) return 0;
    return loadDeckList(db, "GetPlayerDecksWithBack", true, false, names, &cardBacks, cardCounts, deckIds,
                        nullptr);
}

int VarnWorkingDB::loadDeckNamesForBuilder(std::vector<std::string>& names, std::vector<int>& cardCounts,
                                           std::vector<int>& deckIds) {
    VarnDBConnection db;
    if (!_open(db)) return 0;
    return loadDeckList(db, "GetPlayerDecks", false, false, names, nullptr, cardCounts, deckIds, nullptr);
}

// A return of 0 is ambiguous: it is the tag a new deck starts with and also the answer when
// nothing could be read. In the second case cardBack keeps the value it came in with.
int VarnWorkingDB::loadCardFractionForBuilder(int deckId, std::string& cardBack) {
    VarnDBConnection db;
    if (!_open(db)) return 0;
    auto table = db.query(
        VarnDBConnection::format("select * from PlayerDefaultFration where PlayerDeckId = %d", deckId));
    std::vector<int> at;
    if (!table.ok || table.empty() || !table.columnsNamed({"DefaultFractionTag", "CardBackName"}, at))
        return 0;
    cardBack = table.text(0, at[1]);
    return table.integer(0, at[0]);
}

// Flags are appended in tag order and the list is not cleared, so index equals tag only when the
// list comes in empty.
int VarnWorkingDB::loadFractionInfoInDeck(int deckId, std::vector<bool>& flags) {
    VarnDBConnection db;
    if (!_open(db)) return 0;
    auto table = loadFactionFlags(db, deckId);
    for (size_t row = 0; row < table.size(); ++row) flags.push_back(table.flag(row, 0));
    return static_cast<int>(table.size());
}

// The same flags as text, one character for each row: tags 0 to 3 set to on, off, on, on append
// "1011".
int VarnWorkingDB::loadFractionInfoInDeck(int deckId, std::string& flags) {
    VarnDBConnection db;
    if (!_open(db)) return 0;
    auto table = loadFactionFlags(db, deckId);
    for (size_t row = 0; row < table.size(); ++row) flags.push_back(table.flag(row, 0) ? '1' : '0');
    return static_cast<int>(table.size());
}

int VarnWorkingDB::loadFractionCountInDeck(int deckId) {
    VarnDBConnection db;
    if (!_open(db)) return 0;
    return singleInt(db.query(VarnDBConnection::format(
        "SELECT FractionCount FROM GetFractionCount where PlayerDeckId = %d", deckId)));
}

// Flags are set by row position instead of being appended, so loading into a list that is already
// filled overwrites from index 0 on.
int VarnWorkingDB::loadFilterForBuilder(int deckId, std::vector<bool>& flags) {
    VarnDBConnection db;
    if (!_open(db)) return 0;
    auto table = db.query(VarnDBConnection::format(
        "select FractionFilter from GetPlayerFilter where PlayerDeckId = %d", deckId));
    int filter = table.ok ? table.column("FractionFilter") : -1;
    if (filter < 0) return 0;
    for (size_t row = 0; row < table.size(); ++row) setFlagAt(flags, row, table.flag(row, filter));
    return static_cast<int>(table.size());
}

// Fills two lists by row position, the active factions and the default one, and takes cardBack
// from the default row. If several rows were marked as default, the last would supply the card
// back.
int VarnWorkingDB::loadFilterForBuilderFilter(int deckId, std::vector<bool>& active,
                                              std::vector<bool>& isDefault, std::string& cardBack) {
    VarnDBConnection db;
    if (!_open(db)) return 0;
    auto table =
        db.query(VarnDBConnection::format("select * from GetPlayerFilter where PlayerDeckId = %d", deckId));
    std::vector<int> at;
    if (!table.ok || !table.columnsNamed({"FractionFilter", "DefaulFraction", "CardBackName"}, at)) return 0;
    bool anyDefault = false;
    for (size_t row = 0; row < table.size(); ++row) {
        setFlagAt(active, row, table.flag(row, at[0]));
        const bool rowDefault = table.flag(row, at[1]);
        setFlagAt(isDefault, row, rowDefault);
        if (rowDefault) {
            cardBack = table.text(row, at[2]);
            anyDefault = true;
        }
    }
    // Without a default row, index 0 becomes both active and default, even if its own row said
    // off. This also happens when the deck has no filter rows, where the result is still 0;
    // cardBack is left unchanged.
    if (!anyDefault) {
        setFlagAt(active, 0, true);
        setFlagAt(isDefault, 0, true);
    }
    return static_cast<int>(table.size());
}

// The position in flags becomes the FractionTag: {true, false, true} is stored as tags 0, 1 and 2
// with values 1, 0 and 1. Off flags get a row too, which keeps the tags free of gaps for
// loadFactionFlags.
bool VarnWorkingDB::saveFilterForBuilderFilter(int deckId, const std::vector<bool>& flags) {
    VarnDBConnection db;
    if (!_open(db)) return false;
    VarnDBTransaction transaction(db);
    if (!transaction.begun() ||
        !db.run(VarnDBConnection::format("DELETE FROM PlayerFilter WHERE PlayerDeckId = %d", deckId))) {
        engine::logLine(kDeleteFailed);
        return false;
    }
    for (size_t i = 0; i < flags.size(); ++i) {
        if (!db.run(VarnDBConnection::format(
                "insert into PlayerFilter (PlayerDeckId, FractionTag, FractionFilter) values(%d,%d,%d)",
                deckId, static_cast<int>(i), flags[i] ? 1 : 0))) {
            engine::logLine(kInsertFailed);
            return false;
        }
    }
    if (!transaction.commit()) {
        engine::logLine(kInsertFailed);
        return false;
    }
    return true;
}

// Deleting and inserting works whether or not the deck already has a default row, where a plain
// update would change nothing for a deck without one. The transaction keeps the old row if the
// insert fails.
bool VarnWorkingDB::saveDefaultFilterForBuilderFilter(int deckId, int defaultFractionTag,
                                                      const std::string& cardBack) {
    VarnDBConnection db;
    if (!_open(db)) return false;
    VarnDBTransaction transaction(db);
    if (!transaction.begun() || !db.run(VarnDBConnection::format(
                                    "DELETE FROM PlayerDefaultFration WHERE PlayerDeckId = %d", deckId))) {
        engine::logLine(kDeleteFailed);
        return false;
    }
    if (!db.run(
            VarnDBConnection::format("insert into PlayerDefaultFration (PlayerDeckId, DefaultFractionTag, "
                                     "CardBackName) values(%d, %d, ?)",
                                     deckId, defaultFractionTag),
            {cardBack}) ||
        !transaction.commit()) {
        engine::logLine(kInsertFailed);
        return false;
    }
    return true;
}

// Gives the ids of at most 10 decks that are large enough; "limit 0,10" means skip none and take
// ten.
std::vector<int> VarnWorkingDB::loadDeckIdForDemoGame() {
    std::vector<int> ids;
    VarnDBConnection db;
    if (!_open(db)) return ids;
    auto table = db.query(VarnDBConnection::format(
        "SELECT Id FROM [GetPlayerDecks] where [CardCount] > %d limit 0,10", kDemoDeckMinCards));
    int id = table.ok ? table.column("Id") : -1;
    if (id < 0) return ids;
    for (size_t row = 0; row < table.size(); ++row) ids.push_back(table.integer(row, id));
    return ids;
}

int VarnWorkingDB::loadAllCardNameStart(std::vector<std::string>& names) {
    // A last line without a line feed is still a card and an empty line is none, so the list reads
    // the same whatever editor wrote it.
    auto lines = VarnLineList::readTag(kCryptoPathListCard);
    for (auto& line : lines) names.push_back(std::move(line));
    // Moving the strings out empties the elements but not the list, so its size is still the
    // number of names added.
    return static_cast<int>(lines.size());
}

int VarnWorkingDB::loadReservCardAndSaveFile() { return 0; }

void VarnWorkingDB::loadReservCardAndSaveFile(int) {}
