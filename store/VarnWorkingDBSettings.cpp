/*
 * Reads and writes the player's settings, profile, avatars, card backs and backup time, with a
 * connection opened for each call. Credits and raiting are sealed, so their methods go through
 * _runSealed or loadSealedRow; a plain UPDATE of that row would leave its seal out of step. The
 * other rows are changed by ordinary statements through runOrLog, with integers formatted into the
 * text and strings bound. A failed read shows as false or 0.
 */
#include "engine/platform/Log.h"
#include "engine/platform/WallClock.h"
#include "store/VarnDBConnection.h"
#include "store/VarnDBMessages.h"
#include "store/VarnRecordSql.h"
#include "store/VarnRecordSteps.h"
#include "store/VarnWorkingDB.h"

namespace {

using namespace varn_records;
using varn_db::kUpdateFailed;

// Each entry of values is bound to a question mark in the statement, in order; statements without
// one leave the list empty.
bool runOrLog(VarnDBConnection& db, const std::string& sql, std::initializer_list<VarnDBValue> values = {}) {
    if (db.run(sql, values)) return true;
    engine::logLine(kUpdateFailed);
    return false;
}

}  // namespace

std::string varn_records::addToPlayerSetting(int credits, int raiting) {
    // Only builds the text: updatePlayerSetting and the saving of battle results both run it, each
    // checking and sealing kCreditsSet around it. The arguments are changes to the stored values,
    // not new totals.
    return "UPDATE PlayerSetting SET Credits = " + clampedAdd("Credits", credits, false) +
           ", Raiting = " + clampedAdd("Raiting", raiting, true) + " where Id = 1";
}

bool VarnWorkingDB::loadGameSetting(bool& soundOn, bool& musicOn, int& updateTime, std::string& playerName) {
    VarnDBConnection db;
    if (!_open(db)) return false;
    auto table = db.query("select * from GameSetting where Id = 1");
    std::vector<int> at;
    if (!table.ok || table.empty() ||
        !table.columnsNamed({"MusicOn", "SoundOn", "UpdateTime", "PlayerName"}, at)) {
        return false;
    }
    // The positions follow the order of the names asked for, music before sound, while the
    // parameters have sound first.
    musicOn = table.flag(0, at[0]);
    soundOn = table.flag(0, at[1]);
    updateTime = table.integer(0, at[2]);
    playerName = table.text(0, at[3]);
    return true;
}

bool VarnWorkingDB::saveGameSetting(bool soundOn, bool musicOn, int updateTime,
                                    const std::string& playerName) {
    VarnDBConnection db;
    if (!_open(db)) return false;
    // The name is bound and does not pass through format, so a quote or a percent sign in it is
    // stored as plain text.
    return runOrLog(
        db,
        VarnDBConnection::format("UPDATE GameSetting SET MusicOn = %d, SoundOn = %d, UpdateTime = %d, "
                                 "PlayerName = ? where Id = 1",
                                 musicOn ? 1 : 0, soundOn ? 1 : 0, updateTime),
        {playerName});
}

bool VarnWorkingDB::savePlayerAvatar2(int avatarId) {
    VarnDBConnection db;
    if (!_open(db)) return false;
    // This id in GameSetting is separate from the Available mark in PlayerAvatars that
    // updatePlayerAvatar moves.
    return runOrLog(
        db, VarnDBConnection::format("UPDATE GameSetting SET PlayerAvatarId = '%d' where Id = 1", avatarId));
}

int VarnWorkingDB::loadPlayerSetting(int& credits, int& raiting) {
    return loadSealedRow(*this, kCreditsSet, "select Credits, Raiting from PlayerSetting where Id = 1",
                         "Credits", "Raiting", credits, raiting);
}

bool VarnWorkingDB::updatePlayerSetting(int credits, int raiting) {
    // The addition runs between the check and the new seal, in the same transaction. If the set
    // was broken, adding 50 credits adds nothing: the reset is committed, the result is ok and
    // broken, and the method returns false.
    const auto result = _runSealed(kCreditsSet, SealCheck::kResetAndStop, true, [&](VarnDBConnection& db) {
        return runOrLog(db, addToPlayerSetting(credits, raiting));
    });
    return result.ok && !result.broken;
}

int VarnWorkingDB::getPlayerRaiting() {
    int raiting = 0;
    // Nothing is changed by the body, so no new seal is asked for. The call can still write,
    // because a broken set is reset here. A caller cannot tell a raiting of 0 from a failure.
    const auto result = _runSealed(kCreditsSet, SealCheck::kResetAndStop, false, [&](VarnDBConnection& db) {
        auto table = db.query("select Raiting from PlayerSetting where Id = 1");
        if (!table.ok) return false;
        raiting = singleInt(table, 0);
        return true;
    });
    return result.ok && !result.broken ? raiting : 0;
}

bool VarnWorkingDB::loadPlayerProfile(int& maxRaiting, int& bestDraft, int& boostersOpened,
                                      int& cardCollected, int& ranked, int& draft, int& challenge,
                                      int& compaign, int& duel) {
    VarnDBConnection db;
    if (!_open(db)) return false;
    auto table = db.query("select * from PlayerProfile where Id = 1");
    std::vector<int> at;
    if (!table.ok || table.empty() ||
        !table.columnsNamed({"MaxRaiting", "BestDraft", "BoostersOpened", "CardCollected", "Ranked", "Draft",
                             "Challenge", "Compaign", "Duel"},
                            at)) {
        return false;
    }
    // The pointers must stand in the same order as the column names above, since the loop pairs
    // them by index; a new column needs its place in both lists.
    int* outputs[] = {&maxRaiting, &bestDraft, &boostersOpened, &cardCollected, &ranked,
                      &draft,      &challenge, &compaign,       &duel};
    for (size_t i = 0; i < at.size(); ++i) *outputs[i] = table.integer(0, at[i]);
    return true;
}

bool VarnWorkingDB::addOpenBoosters() {
    VarnDBConnection db;
    if (!_open(db)) return false;
    // The addition happens inside the statement, so no earlier read can go stale between reading
    // and writing.
    return runOrLog(db, "UPDATE PlayerProfile SET BoostersOpened = BoostersOpened + 1 where Id = 1");
}

bool VarnWorkingDB::loadPlayerAvatar(std::string& name) {
    VarnDBConnection db;
    if (!_open(db)) return false;
    auto table = db.query("select * from PlayerAvatars where Available = 1");
    const int column = table.ok ? table.column("AvatarName") : -1;
    // With no avatar marked as available, name keeps the caller's value and the result is false.
    if (column < 0 || table.empty()) return false;
    name = table.text(0, column);
    return true;
}

bool VarnWorkingDB::updatePlayerAvatar(const std::string& name) {
    VarnDBConnection db;
    if (!_open(db)) return false;
    VarnDBTransaction transaction(db);
    if (!transaction.begun()) {
        engine::logLine(kUpdateFailed);
        return false;
    }
    // Ownership is tested before the marks are touched. Otherwise an unknown name would clear the
    // current avatar and then mark no row in its place.
    auto owned = db.query("select 1 from PlayerAvatars where AvatarName = ?", {name});
    if (!owned.ok || owned.empty()) {
        engine::log("updatePlayerAvatar: the player owns no such avatar");
        return false;
    }
    // The clearing has to come first; the other way round it would also wipe the mark just set.
    // Choosing the current avatar again clears its mark and sets it back, and both changes are
    // committed together.
    if (!runOrLog(db, "UPDATE PlayerAvatars SET Available = 0 where Available = 1") ||
        !runOrLog(db, "UPDATE PlayerAvatars SET Available = 1 where AvatarName = ?", {name})) {
        return false;
    }
    if (!transaction.commit()) {
        engine::logLine(kUpdateFailed);
        return false;
    }
    return true;
}

int VarnWorkingDB::loadAllPlayerAvatar(std::vector<std::string>& names) {
    VarnDBConnection db;
    if (!_open(db)) return 0;
    auto table = db.query("select * from PlayerAvatars");
    const int column = table.ok ? table.column("AvatarName") : -1;
    if (column < 0) return 0;
    // Names are appended to what the vector already holds, unlike in loadBackCardForBuilderFilter,
    // which clears its list.
    for (size_t row = 0; row < table.size(); ++row) names.push_back(table.text(row, column));
    return static_cast<int>(table.size());
}

int VarnWorkingDB::loadBackCardForBuilderFilter(const std::string& pattern,
                                                std::vector<std::string>& backNames) {
    // Cleared before the file is opened, so a failure leaves an empty list and not the last
    // filter's names.
    backNames.clear();
    VarnDBConnection db;
    if (!_open(db)) return 0;
    // The escape clause makes the backslash the escape sign, so containsPattern has to put one
    // before a percent sign or underscore meant literally. The doubled backslash is C++ spelling
    // for a single one in the SQL.
    auto table =
        db.query("select BackName from ReservBack where BackName like ? escape '\\' and Available = 1",
                 {containsPattern(pattern)});
    const int column = table.ok ? table.column("BackName") : -1;
    if (column < 0) return 0;
    for (size_t row = 0; row < table.size(); ++row) backNames.push_back(table.text(row, column));
    return static_cast<int>(table.size());
}

// "Now" is the platform's wall clock, bound into the statements; the stored text keeps SQLite's
// UTC timestamp form. A time that does not read as one counts as no upload.
int VarnWorkingDB::loadBackupSetting(bool& aviable, int& secondsSinceUpload) {
    VarnDBConnection db;
    if (!_open(db)) return 0;
    // strftime gives null for a missing or unreadable time, which then counts as 86400 seconds, a
    // full day. Otherwise the difference is in seconds: an upload at 1700000000 seen at 1700000500
    // gives 500. It turns negative if the clock was set back after the upload.
    auto table = db.query(
        "SELECT CASE WHEN strftime('%s', BackupTime) is NULL THEN 86400 "
        "ELSE ? - strftime('%s', BackupTime) END as DiffTime, Aviable from GameBackup where Id = 1",
        {static_cast<long long>(engine::WallClock::now())});
    if (!table.ok || table.empty() || table.columns.size() < 2) return 0;
    secondsSinceUpload = table.integer(0, 0);
    aviable = table.flag(0, 1);
    return static_cast<int>(table.size());
}

bool VarnWorkingDB::saveTimeUploadBackup() {
    VarnDBConnection db;
    if (!_open(db)) return false;
    // datetime turns the seconds into UTC text, for example 86400 into 1970-01-02 00:00:00, which
    // strftime in loadBackupSetting reads back as the same number. Both methods must use the same
    // clock for the difference to mean anything.
    return runOrLog(db, "UPDATE GameBackup SET BackupTime = datetime(?, 'unixepoch') where Id = 1",
                    {static_cast<long long>(engine::WallClock::now())});
}
