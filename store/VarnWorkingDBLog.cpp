/*
 * Keeps the log of played battles and the single GameLost row that marks a battle in progress.
 * insertGameLog works on a connection its caller holds, so saveLogGamePlayed and the saving of a
 * battle's results can each run it inside their own transaction. The remaining methods open a
 * connection for the call and run one statement on it. Rows of the log leave as colon-joined text,
 * one string for each column.
 */
#include <array>

#include "engine/platform/Log.h"
#include "store/VarnDBConnection.h"
#include "store/VarnDBMessages.h"
#include "store/VarnRecordSql.h"
#include "store/VarnRecordSteps.h"
#include "store/VarnWorkingDB.h"

namespace {

using namespace varn_records;
using varn_db::kInsertFailed;
using varn_db::kUpdateFailed;

// The row is set to -1 and not deleted, because saveGameTypeInGameLost marks a battle with an
// UPDATE of row 1, which would change nothing if the row were gone.
constexpr const char* kClearGameLost = "UPDATE [GameLost] SET [GameTag] = -1 where Id = 1";
// Must equal both the length of the select list in loadLogGamesPlayed and the number of its output
// strings, which are matched by position.
constexpr size_t kLogColumns = 10;

}  // namespace

// The insert's trigger clears the mark of a battle left unfinished; the mark is cleared here too, so
// that a battle that did finish is never penalised at the next start, even when its log row could not
// be written.
bool varn_records::insertGameLog(VarnDBConnection& db, bool isWin, int gameTime, int gameType, int startCards,
                                 int endCards, int playRounds, int playerDeckId, bool& inserted) {
    // Only integers go into the text, so nothing needs quoting or binding. Raiting and FractionTag
    // are not given here and take the table's defaults.
    inserted = db.run(VarnDBConnection::format(
        "insert into LogGamesPlayed (GameTime, IsWin, GameType, StartCards, EndCards, PlayRounds, "
        "PlayerDeckId) "
        "values(%d,%d,%d,%d,%d,%d,%d)",
        gameTime, isWin ? 1 : 0, gameType, startCards, endCards, playRounds, playerDeckId));
    if (!inserted) engine::logLine(kInsertFailed);
    // The return value speaks for the mark alone; a lost log row shows only in inserted, so a
    // caller can still commit the rest.
    if (db.run(kClearGameLost)) return true;
    engine::logLine(kUpdateFailed);
    return false;
}

bool VarnWorkingDB::saveLogGamePlayed(bool isWin, int gameTime, int gameType, int startCards, int endCards,
                                      int playRounds, int playerDeckId) {
    VarnDBConnection db;
    if (!_open(db)) return false;
    VarnDBTransaction transaction(db);
    if (!transaction.begun()) {
        engine::logLine(kInsertFailed);
        return false;
    }
    bool inserted = false;
    // The commit below depends on neither result: after a failed insert the cleared mark still
    // reaches the file, and the return value reports the missing row.
    const bool cleared = insertGameLog(db, isWin, gameTime, gameType, startCards, endCards, playRounds,
                                       playerDeckId, inserted);
    if (!transaction.commit()) {
        engine::logLine(kInsertFailed);
        return false;
    }
    return inserted && cleared;
}

int VarnWorkingDB::loadLogGamesPlayed(std::string& ids, std::string& gameTimes, std::string& isWins,
                                      std::string& raitings, std::string& gameTypes, std::string& startCards,
                                      std::string& endCards, std::string& playRounds,
                                      std::string& playerDeckIds, std::string& fractionTags) {
    VarnDBConnection db;
    if (!_open(db)) return 0;
    // Takes at most 20 rows a call. A null deck id is turned into -1 so that its place in the
    // joined text still holds a number.
    auto table = db.query(
        "select Id, GameTime, IsWin, Raiting, GameType, StartCards, EndCards, PlayRounds, case when "
        "PlayerDeckId is "
        "null then -1 else PlayerDeckId end as PlayerDeckId, FractionTag from LogGamesPlayed limit 20");
    if (!table.ok || table.columns.size() < kLogColumns) return 0;
    // The order here has to follow the select list, as column n is appended to string n.
    const std::array<std::string*, kLogColumns> joined = {
        &ids,        &gameTimes, &isWins,     &raitings,      &gameTypes,
        &startCards, &endCards,  &playRounds, &playerDeckIds, &fractionTags};
    for (size_t row = 0; row < table.size(); ++row) {
        for (size_t column = 0; column < kLogColumns; ++column) {
            // The colon goes before each value but the first row's: game types 2 and 5 append
            // "2:5". The strings are not cleared first, so the caller passes empty ones.
            if (row > 0) joined[column]->push_back(':');
            *joined[column] += table.text(row, static_cast<int>(column));
        }
    }
    return static_cast<int>(table.size());
}

bool VarnWorkingDB::deleteLogGamesPlayed(const std::vector<int>& ids) {
    // Without this an empty list would leave the bracket of "in (" unclosed.
    if (ids.empty()) return true;
    std::string sql = "delete from LogGamesPlayed where Id in (";
    // The last id closes the bracket: ids 4 and 7 end the statement with "in (4, 7)".
    for (size_t i = 0; i < ids.size(); ++i)
        sql += VarnDBConnection::format(i + 1 < ids.size() ? "%d, " : "%d)", ids[i]);
    VarnDBConnection db;
    if (!_open(db)) return false;
    if (!db.run(sql)) {
        engine::logLine(kUpdateFailed);
        return false;
    }
    return true;
}

bool VarnWorkingDB::saveGameTypeInGameLost(int gameTag, int gameValue) {
    VarnDBConnection db;
    if (!_open(db)) return false;
    if (!db.run(VarnDBConnection::format(
            "UPDATE [GameLost] SET [GameTag] = %d, GameValue = '%d' where Id = 1", gameTag, gameValue))) {
        engine::logLine(kUpdateFailed);
        return false;
    }
    return true;
}

// A mark that cannot be read counts as none, so a read failure never penalises the player.
int VarnWorkingDB::getGameTypeInGameLost() {
    VarnDBConnection db;
    if (!_open(db)) return kNoGameLost;
    return singleInt(db.query("select GameTag from GameLost"), kNoGameLost);
}

int VarnWorkingDB::getGameValueInGameLost() {
    VarnDBConnection db;
    if (!_open(db)) return 0;
    // A failure gives the same 0 as a stored 0, so the tag, not this value, tells whether a battle
    // is marked.
    return singleInt(db.query("select GameValue from GameLost"), 0);
}
