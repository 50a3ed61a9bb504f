/*
 * Keeps the state of battles between two sides, numbered 0 and 1, in tables through which each
 * side polls for what the other sent. noteSide makes the rows of both sides; setPack and
 * setGameOver only update them and change nothing if it has not run. Positions are replaced round
 * by round, steps form one sequence without gaps shared by both sides, and emotes are deleted once
 * taken. dropOrphans clears out games that are no longer in LobbyGames, a table that is not
 * created here.
 */
#include "tools/services/BattleStore.h"

#include "tools/services/ServiceForm.h"
#include "tools/services/ServicesLog.h"

namespace services {

namespace {

// NULL carries meaning in BattleSides: no CardBack means no pack yet, no WinStatus means that the
// side has not reported an end. Seq of BattleEmotes is SQLite's rowid, filled in on insert, and
// gives the order of arrival.
constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS BattleSides (GameId INTEGER NOT NULL, Side INTEGER NOT NULL,"
    " LastSeen INTEGER NOT NULL, CardNames TEXT, CardBack TEXT, FractionFilter TEXT, WinStatus TEXT,"
    " PRIMARY KEY (GameId, Side));"
    "CREATE TABLE IF NOT EXISTS BattlePositions (GameId INTEGER NOT NULL, Side INTEGER NOT NULL,"
    " Round INTEGER NOT NULL, Seq INTEGER NOT NULL, CardTag INTEGER NOT NULL, AreaTag INTEGER NOT NULL,"
    " PlaceInArea INTEGER NOT NULL, PRIMARY KEY (GameId, Side, Round, Seq));"
    "CREATE TABLE IF NOT EXISTS BattleSteps (GameId INTEGER NOT NULL, Step INTEGER NOT NULL,"
    " Side INTEGER NOT NULL, CardActive INTEGER NOT NULL, CardTarget INTEGER NOT NULL,"
    " PRIMARY KEY (GameId, Step));"
    "CREATE TABLE IF NOT EXISTS BattleEmotes (Seq INTEGER PRIMARY KEY, GameId INTEGER NOT NULL,"
    " ToSide INTEGER NOT NULL, Name TEXT NOT NULL);";

// A battle of the game's longest kind takes a few hundred steps; past this a game stores no more.
constexpr int64_t kMaxSteps = 10000;
// Emotes come a few a minute; a side that does not poll does not pile them up.
constexpr int64_t kMaxWaitingEmotes = 8;

// A table name cannot be bound as a parameter, so dropOrphans puts these into the SQL text. A new
// table with a GameId has to be added here too, or its rows outlive their game.
constexpr const char* kOrphanTables[] = {"BattleSides", "BattlePositions", "BattleSteps", "BattleEmotes"};

// "a" and "b" become "a:b". An empty list gives an empty text, which pack() reads back as an empty
// list.
std::string joined(const std::vector<std::string>& items) {
    std::string text;
    for (size_t i = 0; i < items.size(); ++i) {
        if (i > 0) text += ':';
        text += items[i];
    }
    return text;
}

}  // namespace

BattleStore::BattleStore(SqliteDatabase& db) : db_(db) {}

bool BattleStore::createSchema() { return db_.exec(kSchema); }

// Marks the side as heard from now and returns for how many seconds the other one has been silent.
int64_t BattleStore::noteSide(int64_t game, int side, time_t now) {
    SqliteStatement start(db_, "INSERT OR IGNORE INTO BattleSides (GameId, Side, LastSeen) VALUES (?, ?, ?)");
    // Both rows are made at the first call, so a side that has never come is timed from its
    // opponent's arrival: if side 0 first calls at 1000 and again at 1030, it is told 30 for the
    // absent side 1. Later calls leave existing rows alone.
    for (int s = 0; s < kSides; ++s) {
        start.reset();
        start.bind(1, game).bind(2, static_cast<int64_t>(s)).bind(3, static_cast<int64_t>(now)).run();
    }
    SqliteStatement seen(db_, "UPDATE BattleSides SET LastSeen = ? WHERE GameId = ? AND Side = ?");
    seen.bind(1, static_cast<int64_t>(now)).bind(2, game).bind(3, static_cast<int64_t>(side)).run();
    SqliteStatement other(db_, "SELECT LastSeen FROM BattleSides WHERE GameId = ? AND Side = ?");
    // 1 - side turns 0 into 1 and 1 into 0.
    other.bind(1, game).bind(2, static_cast<int64_t>(1 - side));
    if (!other.stepRow()) return 0;
    int64_t silent = static_cast<int64_t>(now) - other.columnInt(0);
    // A clock that was set back would give a negative time; it counts as no silence.
    return silent > 0 ? silent : 0;
}

bool BattleStore::setPack(int64_t game, int side, const BattlePack& pack) {
    // The first pack counts: a side does not change its deck once the battle has it.
    SqliteStatement update(db_,
                           "UPDATE BattleSides SET CardNames = ?, CardBack = ?, FractionFilter = ?"
                           " WHERE GameId = ? AND Side = ? AND CardBack IS NULL");
    update.bind(1, joined(pack.cardNames))
        .bind(2, pack.cardBack)
        .bind(3, pack.fractionFilter)
        .bind(4, game)
        .bind(5, static_cast<int64_t>(side));
    // True also when no row changed, so a side that sends its pack again gets a success while the
    // first pack stays.
    return update.run();
}

std::optional<BattlePack> BattleStore::pack(int64_t game, int side) const {
    SqliteStatement find(db_,
                         "SELECT CardNames, CardBack, FractionFilter FROM BattleSides"
                         " WHERE GameId = ? AND Side = ? AND CardBack IS NOT NULL");
    find.bind(1, game).bind(2, static_cast<int64_t>(side));
    // Empty until the side has sent its pack, even if its row is already there.
    if (!find.stepRow()) return std::nullopt;
    BattlePack pack;
    std::string names = find.columnText(0);
    if (!names.empty()) pack.cardNames = splitList(names);
    pack.cardBack = find.columnText(1);
    pack.fractionFilter = find.columnText(2);
    return pack;
}

// Replaces all that the side had stored for this round. The delete and the inserts share one
// transaction, so a failure in between does not leave half a set. An empty list just clears the
// round.
bool BattleStore::setPositions(int64_t game, int side, int64_t round,
                               const std::vector<BattlePosition>& positions) {
    SqliteTransaction transaction(db_);
    SqliteStatement clear(db_, "DELETE FROM BattlePositions WHERE GameId = ? AND Side = ? AND Round = ?");
    clear.bind(1, game).bind(2, static_cast<int64_t>(side)).bind(3, round);
    // The delete runs only inside an open transaction; ok then stops the inserts and the commit
    // after the first failure.
    bool ok = transaction.isOpen() && clear.run();
    SqliteStatement insert(
        db_,
        "INSERT INTO BattlePositions (GameId, Side, Round, Seq, CardTag, AreaTag, PlaceInArea)"
        " VALUES (?, ?, ?, ?, ?, ?, ?)");
    for (size_t i = 0; ok && i < positions.size(); ++i) {
        insert.reset();
        // The index in the list is stored as Seq, by which positions() restores the order.
        insert.bind(1, game)
            .bind(2, static_cast<int64_t>(side))
            .bind(3, round)
            .bind(4, static_cast<int64_t>(i))
            .bind(5, positions[i].cardTag)
            .bind(6, positions[i].areaTag)
            .bind(7, positions[i].placeInArea);
        ok = insert.run();
    }
    return ok && transaction.commit();
}

std::vector<BattlePosition> BattleStore::positions(int64_t game, int side, int64_t round) const {
    SqliteStatement find(db_,
                         "SELECT CardTag, AreaTag, PlaceInArea FROM BattlePositions"
                         " WHERE GameId = ? AND Side = ? AND Round = ? ORDER BY Seq");
    find.bind(1, game).bind(2, static_cast<int64_t>(side)).bind(3, round);
    std::vector<BattlePosition> positions;
    while (find.stepRow()) positions.push_back({find.columnInt(0), find.columnInt(1), find.columnInt(2)});
    return positions;
}

// A round stored with an empty list looks the same as one that was never sent.
bool BattleStore::hasPositions(int64_t game, int side, int64_t round) const {
    SqliteStatement find(db_,
                         "SELECT 1 FROM BattlePositions WHERE GameId = ? AND Side = ? AND Round = ? LIMIT 1");
    find.bind(1, game).bind(2, static_cast<int64_t>(side)).bind(3, round);
    return find.stepRow();
}

// Stores the steps that follow on and confirms those already held. With steps 0 to 4 stored, a
// side that sends 3, 4, 5 and 6 again after a lost reply has 3 and 4 compared, 5 and 6 inserted,
// and gets 6 as lastInPlace. Reading the last number and inserting share a transaction, so the
// sequence is not extended from an outdated end.
BattleStore::StepsResult BattleStore::addSteps(int64_t game, int side, const std::vector<BattleStep>& steps) {
    StepsResult result;
    SqliteTransaction transaction(db_);
    // An empty game gives -1, so its first step must be number 0.
    SqliteStatement last(db_, "SELECT IFNULL(MAX(Step), -1) FROM BattleSteps WHERE GameId = ?");
    last.bind(1, game);
    if (!transaction.isOpen() || !last.stepRow()) return result;
    int64_t next = last.columnInt(0) + 1;
    last.reset();
    SqliteStatement stored(
        db_, "SELECT Side, CardActive, CardTarget FROM BattleSteps WHERE GameId = ? AND Step = ?");
    SqliteStatement insert(db_,
                           "INSERT INTO BattleSteps (GameId, Step, Side, CardActive, CardTarget)"
                           " VALUES (?, ?, ?, ?, ?)");
    // Stays -1 when not one of the steps sent is in place.
    int64_t inPlace = -1;
    for (const auto& step : steps) {
        if (step.number < next) {
            // Sent again because the reply was lost: already in place. Anything else holding the
            // number is another step, which the sender must not count as the peer's.
            stored.reset();
            stored.bind(1, game).bind(2, step.number);
            // The side is compared too: equal cards under the same number from the peer are still
            // another step.
            bool same = stored.stepRow() && stored.columnInt(0) == side &&
                        stored.columnInt(1) == step.cardActive && stored.columnInt(2) == step.cardTarget;
            if (!same) {
                log("battle: game %lld step %lld is taken: refused", static_cast<long long>(game),
                    static_cast<long long>(step.number));
                // Ends the batch, but the steps before it are still committed and confirmed.
                result.taken = true;
                break;
            }
            inPlace = step.number;
            continue;
        }
        // With next at 5, step 7 is refused because 5 is missing. The limit allows the numbers 0
        // to 9999. What came earlier in the batch is kept.
        if (step.number > next || next >= kMaxSteps) {
            log("battle: game %lld step %lld does not follow step %lld: not stored",
                static_cast<long long>(game), static_cast<long long>(step.number),
                static_cast<long long>(next - 1));
            break;
        }
        insert.reset();
        insert.bind(1, game)
            .bind(2, step.number)
            .bind(3, static_cast<int64_t>(side))
            .bind(4, step.cardActive)
            .bind(5, step.cardTarget);
        if (!insert.run()) break;
        inPlace = step.number;
        // Lets the following step of the same batch be accepted.
        ++next;
    }
    // Nothing is confirmed that the data base does not hold.
    if (transaction.commit()) result.lastInPlace = inPlace;
    return result;
}

// A step of the asking side's own gives nothing, just like a number not stored yet.
std::optional<BattleStep> BattleStore::opponentStep(int64_t game, int side, int64_t number) const {
    SqliteStatement find(
        db_, "SELECT CardActive, CardTarget FROM BattleSteps WHERE GameId = ? AND Step = ? AND Side <> ?");
    find.bind(1, game).bind(2, number).bind(3, static_cast<int64_t>(side));
    if (!find.stepRow()) return std::nullopt;
    return BattleStep{number, find.columnInt(0), find.columnInt(1)};
}

// The first status stays. True only for the call that set it, so a repeat gives false, as does a
// side without a row.
bool BattleStore::setGameOver(int64_t game, int side, const std::string& winStatus) {
    SqliteStatement update(
        db_, "UPDATE BattleSides SET WinStatus = ? WHERE GameId = ? AND Side = ? AND WinStatus IS NULL");
    update.bind(1, winStatus).bind(2, game).bind(3, static_cast<int64_t>(side));
    return update.run() && update.changes() == 1;
}

// Empty both for a side still playing and for one without a row.
std::string BattleStore::gameOver(int64_t game, int side) const {
    SqliteStatement find(db_, "SELECT IFNULL(WinStatus, '') FROM BattleSides WHERE GameId = ? AND Side = ?");
    find.bind(1, game).bind(2, static_cast<int64_t>(side));
    return find.stepRow() ? find.columnText(0) : std::string();
}

// Stores the emote for the other side, then trims that side's queue to the newest eight; a ninth
// pushes out the oldest.
bool BattleStore::addEmote(int64_t game, int fromSide, const std::string& name) {
    const auto toSide = static_cast<int64_t>(1 - fromSide);
    SqliteStatement insert(db_, "INSERT INTO BattleEmotes (GameId, ToSide, Name) VALUES (?, ?, ?)");
    insert.bind(1, game).bind(2, toSide).bind(3, name);
    if (!insert.run()) return false;
    SqliteStatement trim(
        db_,
        "DELETE FROM BattleEmotes WHERE GameId = ? AND ToSide = ? AND Seq NOT IN"
        " (SELECT Seq FROM BattleEmotes WHERE GameId = ? AND ToSide = ? ORDER BY Seq DESC LIMIT ?)");
    // Game and side are bound twice, for the delete and for the inner query, so other queues are
    // not touched.
    trim.bind(1, game).bind(2, toSide).bind(3, game).bind(4, toSide).bind(5, kMaxWaitingEmotes);
    return trim.run();
}

// Hands out the waiting emotes, oldest first, and deletes them, so the next poll does not get them
// again.
std::vector<std::string> BattleStore::takeEmotes(int64_t game, int side) {
    SqliteStatement find(db_, "SELECT Name FROM BattleEmotes WHERE GameId = ? AND ToSide = ? ORDER BY Seq");
    find.bind(1, game).bind(2, static_cast<int64_t>(side));
    std::vector<std::string> names;
    while (find.stepRow()) names.push_back(find.columnText(0));
    // Ends the read before the delete on the same table.
    find.reset();
    if (!names.empty()) {
        SqliteStatement taken(db_, "DELETE FROM BattleEmotes WHERE GameId = ? AND ToSide = ?");
        taken.bind(1, game).bind(2, static_cast<int64_t>(side)).run();
    }
    return names;
}

// COUNT skips NULL, so only games with a status from both sides qualify, and MAX asks that neither
// was heard from later: with LastSeen 100 and 160, a limit of 150 leaves the game out.
std::vector<int64_t> BattleStore::finishedGames(time_t lastHeardBy) const {
    SqliteStatement find(db_,
                         "SELECT GameId FROM BattleSides GROUP BY GameId"
                         " HAVING COUNT(WinStatus) = ? AND MAX(LastSeen) <= ?");
    find.bind(1, static_cast<int64_t>(kSides)).bind(2, static_cast<int64_t>(lastHeardBy));
    std::vector<int64_t> games;
    while (find.stepRow()) games.push_back(find.columnInt(0));
    return games;
}

// LobbyGames has to be in the same data base. Once a game's row there is gone, its rows go from
// all four tables.
void BattleStore::dropOrphans() {
    for (const char* table : kOrphanTables) {
        std::string sql =
            std::string("DELETE FROM ") + table + " WHERE GameId NOT IN (SELECT Id FROM LobbyGames)";
        db_.exec(sql.c_str());
    }
}

}  // namespace services
