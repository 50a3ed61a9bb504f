/*
 * Keeps the games and players of a lobby in SQLite tables, each method running its own prepared
 * statements. A row starts as a waiting game, joining it fills in the joiner and the game hash,
 * and from then on battle messages reach it by id and hash together. Rows live by their LastSeen
 * time, which creating, joining and touching a game set. Nothing but expire looks at that time, so
 * counts and lists are only as fresh as its last call. createSchema has to succeed before the
 * other methods can work.
 */
#include "tools/services/LobbyStore.h"

#include <sqlite3.h>

#include "tools/services/RandomText.h"
#include "tools/services/ServicesLog.h"
#include "tools/services/Signatures.h"

namespace services {

namespace {

// GameHash stays null while a game waits; SQLite lets a UNIQUE column hold many nulls, so waiting
// games do not collide. An existing table is left as it is by IF NOT EXISTS, which is why later
// columns are added separately.
constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS LobbyGames (Id INTEGER PRIMARY KEY, Lobby TEXT NOT NULL,"
    " Status INTEGER NOT NULL, BackgroundTag INTEGER NOT NULL, GameHash TEXT UNIQUE,"
    " HostUserHash TEXT NOT NULL, HostName TEXT NOT NULL, HostAvatar TEXT NOT NULL,"
    " HostRank INTEGER NOT NULL, HostLanguage INTEGER NOT NULL, HostOS INTEGER NOT NULL,"
    " JoinerUserHash TEXT, JoinerName TEXT, JoinerAvatar TEXT, JoinerRank INTEGER,"
    " JoinerLanguage INTEGER, JoinerOS INTEGER, CreateTime INTEGER NOT NULL, LastSeen INTEGER NOT NULL,"
    " HostAddress TEXT NOT NULL DEFAULT '', Seq INTEGER NOT NULL DEFAULT 0);"
    "CREATE INDEX IF NOT EXISTS LobbyGamesByStatus ON LobbyGames (Lobby, Status, Id);"
    "CREATE TABLE IF NOT EXISTS LobbyPlayers (Lobby TEXT NOT NULL, UserHash TEXT NOT NULL,"
    " LastSeen INTEGER NOT NULL, PRIMARY KEY (Lobby, UserHash));";

// Columns a data base from before the lobby knew addresses and creation order lacks.
struct AddedColumn {
    const char* name;
    const char* declaration;
};
// SQLite adds a NOT NULL column only with a default that is not null. Games stored before the
// change thus share the address '' and the Seq 0, and sort behind newer ones within a turn.
constexpr AddedColumn kAddedColumns[] = {
    {"HostAddress", "TEXT NOT NULL DEFAULT ''"},
    {"Seq", "INTEGER NOT NULL DEFAULT 0"},
};

// Every game query reads these columns, in the order readGame takes them.
constexpr const char* kGameColumns =
    "Id, Status, BackgroundTag, IFNULL(GameHash, ''), HostUserHash, HostName, HostAvatar, HostRank,"
    " HostLanguage, HostOS, IFNULL(JoinerUserHash, ''), IFNULL(JoinerName, ''), IFNULL(JoinerAvatar, ''),"
    " IFNULL(JoinerRank, 0), IFNULL(JoinerLanguage, 0), IFNULL(JoinerOS, 0)";

// The column list turns the nulls of a game not yet joined into '' and 0, so readGame needs no
// null handling.
std::string selectGames(const char* rest) {
    return std::string("SELECT ") + kGameColumns + " FROM LobbyGames " + rest;
}

// Bounds the draws, so a failing insert or a run of taken ids ends in an error instead of an
// endless loop.
constexpr int kGameIdAttempts = 8;

// A battle's game hash: 160 bits from the system's cryptographic source, as lowercase hex; it is
// all that the battle messages carry to prove who sends them.
constexpr size_t kGameHashBytes = 20;
constexpr int kGameHashAttempts = 4;

// A player's six columns, in the order readPlayer takes them.
SqliteStatement& bindPlayer(SqliteStatement& statement, int first, const LobbyPlayer& player) {
    // Takes up the parameters first to first + 5. createGame starts at 5 and goes on with the time
    // at 11; joinGame starts at 3 and goes on at 9. A new player column shifts both.
    return statement.bind(first, player.userHash)
        .bind(first + 1, player.userName)
        .bind(first + 2, player.avatarName)
        .bind(first + 3, player.rank)
        .bind(first + 4, player.languageTag)
        .bind(first + 5, player.osTag);
}

// Result columns count from 0, while bound parameters count from 1.
LobbyPlayer readPlayer(const SqliteStatement& row, int first) {
    LobbyPlayer player;
    player.userHash = row.columnText(first);
    player.userName = row.columnText(first + 1);
    player.avatarName = row.columnText(first + 2);
    player.rank = row.columnInt(first + 3);
    player.languageTag = row.columnInt(first + 4);
    player.osTag = row.columnInt(first + 5);
    return player;
}

LobbyGame readGame(const SqliteStatement& row) {
    LobbyGame game;
    game.id = row.columnInt(0);
    game.status = row.columnInt(1);
    game.backgroundTag = row.columnInt(2);
    game.gameHash = row.columnText(3);
    // The host fills columns 4 to 9 and the joiner 10 to 15, so a column added to the list before
    // them moves both starts.
    game.host = readPlayer(row, 4);
    game.joiner = readPlayer(row, 10);
    return game;
}

}  // namespace

// The data base is held by reference and must outlive the store. The lobby name is the key that
// separates this store's rows from the other lobby's, so changing it orphans the rows already
// stored.
LobbyStore::LobbyStore(SqliteDatabase& db, std::string lobby, int gameSeconds, int onlineSeconds)
    : db_(db), lobby_(std::move(lobby)), gameSeconds_(gameSeconds), onlineSeconds_(onlineSeconds) {}

bool LobbyStore::createSchema() {
    if (!db_.exec(kSchema)) return false;
    for (const auto& column : kAddedColumns) {
        if (!db_.addColumnIfMissing("LobbyGames", column.name, column.declaration)) return false;
    }
    return true;
}

// With 60 game seconds and now at 1000, a game last seen at 940 goes and one seen at 941 stays.
// The status is not asked, so a joined game falls silent and goes just like a waiting one.
void LobbyStore::expire(time_t now) {
    SqliteStatement games(db_, "DELETE FROM LobbyGames WHERE Lobby = ? AND LastSeen <= ?");
    games.bind(1, lobby_).bind(2, static_cast<int64_t>(now - gameSeconds_)).run();
    SqliteStatement players(db_, "DELETE FROM LobbyPlayers WHERE Lobby = ? AND LastSeen <= ?");
    players.bind(1, lobby_).bind(2, static_cast<int64_t>(now - onlineSeconds_)).run();
}

// The primary key of lobby and user hash makes this replace the player's earlier row, so a player
// is counted once however many requests name them.
void LobbyStore::notePlayer(const std::string& userHash, time_t now) {
    SqliteStatement note(db_,
                         "INSERT OR REPLACE INTO LobbyPlayers (Lobby, UserHash, LastSeen) VALUES (?, ?, ?)");
    note.bind(1, lobby_).bind(2, userHash).bind(3, static_cast<int64_t>(now)).run();
}

// Counts the rows as they stand, without a time condition; a failed query counts as 0.
int64_t LobbyStore::playersOnline() const {
    SqliteStatement count(db_, "SELECT COUNT(*) FROM LobbyPlayers WHERE Lobby = ?");
    count.bind(1, lobby_);
    return count.stepRow() ? count.columnInt(0) : 0;
}

// Removing the old game and inserting the new one share a transaction that is committed only after
// the insert has worked, so a failed attempt is not committed with the old game gone.
std::optional<int64_t> LobbyStore::createGame(const LobbyPlayer& host, int64_t backgroundTag,
                                              const std::string& address, time_t now) {
    SqliteTransaction transaction(db_);
    if (!transaction.isOpen()) return std::nullopt;
    // One waiting game per user hash: hosting again replaces the game left waiting.
    SqliteStatement replaced(db_,
                             "DELETE FROM LobbyGames WHERE Lobby = ? AND Status = ? AND HostUserHash = ?");
    replaced.bind(1, lobby_).bind(2, kStatusWaiting).bind(3, host.userHash);
    if (!replaced.run()) return std::nullopt;
    // Seq gives the creation order that random ids cannot: with 4 and 7 in the table the new game
    // gets 8, in an empty table 1. The maximum is taken over both lobbies. OR IGNORE makes a taken
    // id show up as no change rather than as an error.
    SqliteStatement insert(db_,
                           "INSERT OR IGNORE INTO LobbyGames (Id, Lobby, Status, BackgroundTag, HostUserHash,"
                           " HostName, HostAvatar, HostRank, HostLanguage, HostOS, CreateTime, LastSeen,"
                           " HostAddress, Seq) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?,"
                           " (SELECT IFNULL(MAX(Seq), 0) + 1 FROM LobbyGames))");
    for (int attempt = 0; attempt < kGameIdAttempts; ++attempt) {
        // Not guessable, so that nobody reaches a game by counting.
        auto id = randomPositiveId();
        if (!id) break;
        // SQLite refuses new bindings on a statement that has been stepped and not reset, so each
        // round resets first.
        insert.reset();
        insert.bind(1, *id).bind(2, lobby_).bind(3, kStatusWaiting).bind(4, backgroundTag);
        bindPlayer(insert, 5, host)
            .bind(11, static_cast<int64_t>(now))
            .bind(12, static_cast<int64_t>(now))
            .bind(13, address);
        if (!insert.run()) break;
        // An id another game holds is ignored; the next draw is tried.
        if (insert.changes() == 1) return transaction.commit() ? id : std::nullopt;
    }
    log("lobby: cannot make a game id");
    return std::nullopt;
}

// The DELETE carries all the conditions itself, so checking and deleting are one step. Only when
// it removed nothing does a second query find out why.
LobbyStore::DeleteResult LobbyStore::deleteGame(int64_t id, const std::string& hostHash) {
    SqliteStatement remove(
        db_, "DELETE FROM LobbyGames WHERE Id = ? AND Lobby = ? AND Status = ? AND HostUserHash = ?");
    remove.bind(1, id).bind(2, lobby_).bind(3, kStatusWaiting).bind(4, hostHash);
    if (!remove.run()) return DeleteResult::kFailed;
    if (remove.changes() == 1) return DeleteResult::kDeleted;
    SqliteStatement find(db_, "SELECT HostUserHash FROM LobbyGames WHERE Id = ? AND Lobby = ?");
    find.bind(1, id).bind(2, lobby_);
    if (!find.stepRow()) return DeleteResult::kNoGame;
    // The row exists and the host is right, so the status was the condition that failed: the game
    // is joined.
    return find.columnText(0) == hostHash ? DeleteResult::kJoined : DeleteResult::kNotHost;
}

// gameHash is written only on kJoined and otherwise keeps what the caller had in it.
LobbyStore::JoinResult LobbyStore::joinGame(int64_t id, const LobbyPlayer& joiner, time_t now,
                                            std::string& gameHash) {
    SqliteTransaction transaction(db_);
    if (!transaction.isOpen()) return JoinResult::kFailed;
    SqliteStatement find(db_, "SELECT Status, HostUserHash FROM LobbyGames WHERE Id = ? AND Lobby = ?");
    find.bind(1, id).bind(2, lobby_);
    if (!find.stepRow()) return JoinResult::kNoGame;
    int64_t status = find.columnInt(0);
    std::string host = find.columnText(1);
    // Both columns are copied into locals before this, as SQLite's column data does not outlive
    // the reset.
    find.reset();
    // Asked before the host, so a host trying its own game after someone joined gets kNotWaiting,
    // not kOwnGame.
    if (status != kStatusWaiting) return JoinResult::kNotWaiting;
    if (host == joiner.userHash) return JoinResult::kOwnGame;

    // The waiting status is asked again in the UPDATE, so a game can be taken once only. The lobby
    // need not be, as the query above has found the id in it. LastSeen starts the joined game with
    // its full time.
    SqliteStatement join(db_,
                         "UPDATE LobbyGames SET Status = ?, GameHash = ?, JoinerUserHash = ?, JoinerName = ?,"
                         " JoinerAvatar = ?, JoinerRank = ?, JoinerLanguage = ?, JoinerOS = ?, LastSeen = ?"
                         " WHERE Id = ? AND Status = ?");
    for (int attempt = 0; attempt < kGameHashAttempts; ++attempt) {
        auto hash = randomHex(kGameHashBytes);
        if (!hash) break;
        join.reset();
        join.bind(1, kStatusJoined).bind(2, *hash);
        bindPlayer(join, 3, joiner).bind(9, static_cast<int64_t>(now)).bind(10, id).bind(11, kStatusWaiting);
        // A hash another game already holds fails the unique column; the next draw is tried.
        if (!join.run() || join.changes() != 1) continue;
        if (!transaction.commit()) break;
        // Handed out only after the commit, so no player gets a hash that the data base does not
        // hold.
        gameHash = *hash;
        return JoinResult::kJoined;
    }
    log("lobby: cannot make a game hash");
    return JoinResult::kFailed;
}

// Works for waiting and joined games alike; an id that is gone changes no row and is not reported.
void LobbyStore::touchGame(int64_t id, time_t now) {
    SqliteStatement touch(db_, "UPDATE LobbyGames SET LastSeen = ? WHERE Id = ? AND Lobby = ?");
    touch.bind(1, static_cast<int64_t>(now)).bind(2, id).bind(3, lobby_).run();
}

// Unlike deleteGame, this asks neither status nor host, so the caller must already know that the
// game may go.
void LobbyStore::removeGame(int64_t id) {
    SqliteStatement remove(db_, "DELETE FROM LobbyGames WHERE Id = ? AND Lobby = ?");
    remove.bind(1, id).bind(2, lobby_).run();
}

// The row is looked up by id and the hash compared afterwards. The joined status matters here: a
// waiting game reads back with an empty hash, which an empty argument would otherwise equal. An
// unknown id and a wrong hash give the same empty result.
std::optional<LobbyGame> LobbyStore::matchedGame(int64_t id, const std::string& gameHash) const {
    const std::string sql = selectGames("WHERE Id = ? AND Lobby = ? AND Status = ?");
    SqliteStatement find(db_, sql.c_str());
    find.bind(1, id).bind(2, lobby_).bind(3, kStatusJoined);
    if (!find.stepRow()) return std::nullopt;
    LobbyGame game = readGame(find);
    // The hash is the two players' shared secret.
    if (!sameSecret(game.gameHash, gameHash)) return std::nullopt;
    return game;
}

// Takes a game of either status, so the host can still read it, joiner and hash included, once
// somebody has joined.
std::optional<LobbyGame> LobbyStore::hostedGame(int64_t id, const std::string& hostHash) const {
    const std::string sql = selectGames("WHERE Id = ? AND Lobby = ? AND HostUserHash = ?");
    SqliteStatement find(db_, sql.c_str());
    find.bind(1, id).bind(2, lobby_).bind(3, hostHash);
    if (!find.stepRow()) return std::nullopt;
    return readGame(find);
}

// Say one address has games with Seq 9, 8 and 3 and another has 5. With two per address, 3 is cut
// at turn 3 and the list is 9, 5, 8; a limit of 2 leaves 9 and 5, one of each. The turn is
// numbered in an inner query because SQL does not allow a window function in WHERE.
std::vector<LobbyGame> LobbyStore::waitingGames(const std::string& exceptHost, size_t perAddress,
                                                size_t limit) const {
    // Turns by address, and a few games each: games made up by one client cannot push the others'
    // off the list. Newest first: a game just hosted is the one a player is waiting to be joined,
    // and games made up long ago cannot hold the list against it.
    const std::string sql =
        std::string("SELECT ") + kGameColumns +
        " FROM (SELECT *, ROW_NUMBER() OVER (PARTITION BY HostAddress ORDER BY Seq DESC) AS Turn"
        " FROM LobbyGames WHERE Lobby = ? AND Status = ? AND HostUserHash <> ?)"
        " WHERE Turn <= ? ORDER BY Turn, Seq DESC LIMIT ?";
    SqliteStatement list(db_, sql.c_str());
    list.bind(1, lobby_)
        .bind(2, kStatusWaiting)
        .bind(3, exceptHost)
        .bind(4, static_cast<int64_t>(perAddress))
        .bind(5, static_cast<int64_t>(limit));
    std::vector<LobbyGame> games;
    while (list.stepRow()) games.push_back(readGame(list));
    return games;
}

// Leaves out the list's limits per address and in total, and counts the asking player's own game
// too, so it can exceed what waitingGames returns.
int64_t LobbyStore::waitingCount() const {
    SqliteStatement count(db_, "SELECT COUNT(*) FROM LobbyGames WHERE Lobby = ? AND Status = ?");
    count.bind(1, lobby_).bind(2, kStatusWaiting);
    return count.stepRow() ? count.columnInt(0) : 0;
}

}  // namespace services
