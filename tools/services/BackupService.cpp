/*
 * Answers the four backup actions and keeps three tables in step with the files in the store. A
 * request passes its field and signature checks before a backup is read or written. An upload
 * writes the current file, records it, links a snapshot of it under a random name and issues a
 * code for that snapshot; a redeem reads the snapshot, lists the backup it replaces and writes the
 * bytes as the asking user's own. Both then prune the user's older files. createSchema has to
 * succeed before requests are served, since the directories and tables come from it.
 */
#include "tools/services/BackupService.h"

#include <httplib.h>

#include <iterator>
#include <utility>
#include <vector>

#include "engine/platform/WallClock.h"
#include "tools/services/BackupCode.h"
#include "tools/services/RandomText.h"
#include "tools/services/ServicesLog.h"
#include "tools/services/Signatures.h"

namespace services {

namespace {

// A code's snapshot is the file its upload stored; a redeem keeps the backup it replaces as an
// older copy, listed in ReplacedBackups.
constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS BackupFiles (UserHash TEXT PRIMARY KEY, Size INTEGER NOT NULL,"
    " Mode INTEGER NOT NULL, UploadTime INTEGER NOT NULL);"
    "CREATE TABLE IF NOT EXISTS BackupCodes (Code TEXT PRIMARY KEY, UserHash TEXT NOT NULL,"
    " CreateTime INTEGER NOT NULL, RedeemedBy TEXT, Snapshot TEXT);"
    "CREATE TABLE IF NOT EXISTS ReplacedBackups (UserHash TEXT NOT NULL, Copy TEXT NOT NULL,"
    " ReplaceTime INTEGER NOT NULL, Code TEXT NOT NULL);";

constexpr const char* kUserFileField = "userfile";
// Tries are repeated only when a new code is already in the table; a failing random source or data
// base ends them at once.
constexpr int kCodeAttempts = 4;
// Sixteen bytes in hex are 32 digits, within the length that BackupStore accepts for a copy's
// name.
constexpr size_t kCopyNameBytes = 16;

// What a user keeps of its older backups: the snapshots of its newest codes (the current backup's
// and the one before it), and the last backup a redeem replaced. The rows beyond them, newest first
// by the order of insertion (several may share a second), each with the name of its file; the
// statement that forgets one (a code's row stays, so that it is told as given up rather than
// unknown); and how its file goes.
struct KeptFiles {
    // Takes the user hash and then the count; gives the key for the forget statement and then the
    // file's name. SQLite allows OFFSET only after LIMIT, and LIMIT -1 means no limit.
    const char* beyondNewest;
    // Bound as the OFFSET, so it is the number of newest rows passed over: with 2 and rowids 5, 8
    // and 9, only row 5 is given up.
    int64_t count;
    const char* forget;
    // A pointer to the member function, so that one loop in _pruneOlderBackups serves both kinds
    // of file.
    void (BackupStore::*remove)(const std::string&) const;
};
// The order matters: the log line of _pruneOlderBackups reads entry 0 as codes and entry 1 as
// copies. Redeemed codes have no snapshot any more and do not count towards the two that are kept.
const KeptFiles kKept[] = {
    {"SELECT Code, Snapshot FROM BackupCodes WHERE UserHash = ? AND RedeemedBy IS NULL"
     " AND Snapshot IS NOT NULL ORDER BY rowid DESC LIMIT -1 OFFSET ?",
     2, "UPDATE BackupCodes SET Snapshot = NULL WHERE Code = ?", &BackupStore::removeSnapshot},
    {"SELECT Copy, Copy FROM ReplacedBackups WHERE UserHash = ? ORDER BY rowid DESC LIMIT -1 OFFSET ?", 1,
     "DELETE FROM ReplacedBackups WHERE Copy = ?", &BackupStore::removeOlderCopy},
};

// Error words of the code replies, read by the game under "Error".
constexpr const char* kWordUnknownCode = "errorcode";
constexpr const char* kWordUsedCode = "receivedcode";
// Also the answer for a code whose snapshot was given up for later uploads, not only for one past
// its time.
constexpr const char* kWordExpiredCode = "erroractivedate";
constexpr const char* kWordServerError = "servererror";
constexpr const char* kRewardBackup = "gamebackup";

// The flag is turned round on the wire: "0" means that there is a backup, "1" that there is none.
ServiceReply backupFound(bool found) { return ServiceReply::json({{{"error", found ? "0" : "1"}}}); }

// The key has a capital E here, unlike the "error" of the signed requests; the two are not
// interchangeable.
ServiceReply codeError(const char* word) { return ServiceReply::json({{{"Error", word}}}); }

}  // namespace

// Both handles and handle look actions up here, so one entry makes an action known and reachable.
const ServiceAction<BackupService> BackupService::kActions[] = {
    {"existsfile", &BackupService::_existsFile},
    {"downloadfile", &BackupService::_downloadFile},
    {"uploadfile", &BackupService::_uploadFile},
    {"changebackup", &BackupService::_changeBackup},
};

// The data base is held by reference and must outlive the service. The guess limit shares it,
// which puts its writes inside the transactions opened here.
BackupService::BackupService(SqliteDatabase& db, BackupStore store, std::string developerKey, int codeSeconds)
    : db_(db),
      store_(std::move(store)),
      developerKey_(std::move(developerKey)),
      codeSeconds_(codeSeconds),
      guesses_(db) {}

// Each step runs only if the one before it succeeded; the column can be added only once the schema
// has made sure that BackupCodes exists.
bool BackupService::createSchema() {
    // Data bases from before codes had snapshots: their codes have none and are refused.
    return store_.prepare() && db_.exec(kSchema) &&
           db_.addColumnIfMissing("BackupCodes", "Snapshot", "TEXT") && guesses_.createSchema();
}

bool BackupService::handles(std::string_view action) const { return findAction(kActions, action) != nullptr; }

ServiceReply BackupService::handle(std::string_view action, const ServiceForm& form) {
    return dispatchAction(*this, kActions, action, form);
}

// An empty result means that the request may go on. The user hash is passed apart from the form
// because an upload takes it from the file name and not from a field.
std::optional<ServiceReply> BackupService::_checkSigned(const char* action, const ServiceForm& form,
                                                        const std::string& userHash) {
    if (auto rejected = checkRequestFields(name(), action, form,
                                           {"gameid", "platformid", "languageid", "postkey", "developerkey"},
                                           {"gameid", "platformid", "languageid"})) {
        return rejected;
    }
    if (!isUserHash(userHash)) {
        log("backup: %s rejected: not a user hash", action);
        return ServiceReply::rejection(ServiceReply::kBadRequest, "baduserhash");
    }
    std::string developerKey = form.fieldOr("developerkey");
    // The user hash goes into the expected key, so a postkey made for one user does not fit
    // another.
    std::string expected = backupPostKey(form.fieldOr("gameid"), form.fieldOr("platformid"),
                                         form.fieldOr("languageid"), developerKey, userHash);
    // The developer key must be the configured one and the postkey must match it. Either failure
    // gets the same reply, so the caller is not told which one was wrong.
    if (!isBackupDeveloperKey(developerKey, developerKey_) ||
        !sameSecret(form.fieldOr("postkey"), expected)) {
        log("backup: %s rejected: bad signature", action);
        return ServiceReply::rejection(ServiceReply::kForbidden, "badsignature");
    }
    return std::nullopt;
}

ServiceReply BackupService::_existsFile(const ServiceForm& form) {
    std::string userHash = form.fieldOr("userhash");
    if (auto rejected = _checkSigned("existsfile", form, userHash)) return *rejected;
    // The file decides, not the BackupFiles row.
    bool found = store_.exists(userHash);
    log("backup: existsfile for %s: %s", userHash.c_str(), found ? "found" : "none");
    return backupFound(found);
}

ServiceReply BackupService::_downloadFile(const ServiceForm& form) {
    std::string userHash = form.fieldOr("userhash");
    if (auto rejected = _checkSigned("downloadfile", form, userHash)) return *rejected;
    auto bytes = store_.read(userHash);
    if (!bytes) {
        log("backup: downloadfile for %s: none", userHash.c_str());
        return ServiceReply::rejection(ServiceReply::kNotFound, "1");
    }
    // The size is logged before the bytes are moved into the reply.
    log("backup: downloadfile for %s: %zu bytes", userHash.c_str(), bytes->size());
    return ServiceReply::bytes(std::move(*bytes));
}

// The checks come first, then the file, its row, the code and the pruning. When a step after the
// write fails, the reply is an error although the new file is already in place; sending the upload
// again writes it again and makes a new code.
ServiceReply BackupService::_uploadFile(const ServiceForm& form) {
    auto file = form.file(kUserFileField);
    if (!file) {
        log("backup: uploadfile rejected: no field %s", kUserFileField);
        return ServiceReply::rejection(ServiceReply::kBadRequest, "missingfield");
    }
    // The upload names its user by the file name.
    const std::string& userHash = file->filename;
    if (auto rejected = _checkSigned("uploadfile", form, userHash)) return *rejected;
    // A missing type counts as mode 0. The check stands before the write, so a rejected mode
    // leaves the current backup as it was.
    std::string mode = form.fieldOr("type", "0");
    if (!isInteger(mode)) {
        log("backup: uploadfile rejected: field type is not a number");
        return ServiceReply::rejection(ServiceReply::kBadRequest, "badfield");
    }
    // An unreadable data base arrives empty; it must not replace a good backup.
    if (file->content.empty()) {
        log("backup: uploadfile rejected: empty file for %s", userHash.c_str());
        return ServiceReply::rejection(ServiceReply::kBadRequest, "emptyfile");
    }
    // The file goes before its row, so a failed write leaves the recorded size and time as they
    // were.
    if (!store_.write(userHash, file->content)) {
        log("backup: uploadfile failed: cannot store the file for %s", userHash.c_str());
        return ServiceReply::rejection(ServiceReply::kServerError, "servererror");
    }
    // UserHash is the primary key, so REPLACE leaves one row per user, that of the latest upload.
    SqliteStatement record(
        db_, "INSERT OR REPLACE INTO BackupFiles (UserHash, Size, Mode, UploadTime) VALUES (?, ?, ?, ?)");
    record.bind(1, userHash)
        .bind(2, static_cast<int64_t>(file->content.size()))
        .bind(3, static_cast<int64_t>(std::stoll(mode)))
        .bind(4, static_cast<int64_t>(engine::WallClock::now()));
    if (!record.run()) return ServiceReply::rejection(ServiceReply::kServerError, "servererror");
    // Has to follow the write: the snapshot is linked from the current file, which must already be
    // the one just uploaded.
    auto code = _storeCode(userHash);
    if (!code) return ServiceReply::rejection(ServiceReply::kServerError, "servererror");
    // Runs once the new code is stored, so that it counts as one of the two newest.
    _pruneOlderBackups(userHash);
    log("backup: uploadfile stored %zu bytes for %s", file->content.size(), userHash.c_str());
    return ServiceReply::json({{{"error", "0"}, {"code", *code}}});
}

// The snapshot is made before the row that names it, so a code is not handed out without a file
// behind it. The result is empty when no code could be stored.
std::optional<std::string> BackupService::_storeCode(const std::string& userHash) {
    time_t now = engine::WallClock::now();
    // Clears the expired snapshots of all users, not just this one's; uploads are what drives this
    // cleanup.
    _dropExpiredSnapshots(now);
    // The code gives the backup as it is now, whatever the user uploads later.
    auto snapshot = randomHex(kCopyNameBytes);
    if (snapshot && store_.keepSnapshot(userHash, *snapshot)) {
        for (int attempt = 0; attempt < kCodeAttempts; ++attempt) {
            auto code = makeBackupCode();
            if (!code) break;
            // OR IGNORE turns a code that already exists into a successful run with no change,
            // which leads to another try; a real error ends the loop.
            SqliteStatement insert(db_,
                                   "INSERT OR IGNORE INTO BackupCodes (Code, UserHash, CreateTime, Snapshot)"
                                   " VALUES (?, ?, ?, ?)");
            insert.bind(1, *code).bind(2, userHash).bind(3, static_cast<int64_t>(now)).bind(4, *snapshot);
            if (!insert.run()) break;
            if (insert.changes() == 1) return code;
        }
        // Reached only when no row names this snapshot, so nothing else would ever remove the
        // file.
        store_.removeSnapshot(*snapshot);
    }
    log("backup: cannot make a backup code for %s", userHash.c_str());
    return std::nullopt;
}

void BackupService::_dropExpiredSnapshots(time_t now) {
    // The rows stay, so that an expired code is told as such.
    const int64_t oldest = static_cast<int64_t>(now - codeSeconds_);
    // The bound is inclusive, as in _redeemCode: with codeSeconds_ 600 and now 10000, a code made
    // at 9400 has expired and one made at 9401 has not.
    SqliteStatement expired(
        db_, "SELECT Snapshot FROM BackupCodes WHERE Snapshot IS NOT NULL AND CreateTime <= ?");
    expired.bind(1, oldest);
    while (expired.stepRow()) store_.removeSnapshot(expired.columnText(0));
    // Clears the same rows after their files are gone. In the other order, a stop in between would
    // lose the names and leave the files behind; this way the next call finds them again.
    SqliteStatement clear(
        db_, "UPDATE BackupCodes SET Snapshot = NULL WHERE Snapshot IS NOT NULL AND CreateTime <= ?");
    clear.bind(1, oldest).run();
}

// Works through both kinds of kept file: finds the rows beyond the newest, forgets each row, then
// removes its file.
void BackupService::_pruneOlderBackups(const std::string& userHash) {
    size_t removed[std::size(kKept)] = {};
    for (size_t k = 0; k < std::size(kKept); ++k) {
        const KeptFiles& kept = kKept[k];
        SqliteStatement find(db_, kept.beyondNewest);
        find.bind(1, userHash).bind(2, kept.count);
        // The rows are collected first, because the forget statement changes the very table that
        // find is reading.
        std::vector<std::pair<std::string, std::string>> rows;
        while (find.stepRow()) rows.emplace_back(find.columnText(0), find.columnText(1));
        find.reset();
        SqliteStatement forget(db_, kept.forget);
        for (const auto& [key, file] : rows) {
            forget.reset();
            // A row that cannot be forgotten keeps its file, so the two still agree and the next
            // pruning tries again.
            if (!forget.bind(1, key).run()) continue;
            (store_.*kept.remove)(file);
            ++removed[k];
        }
    }
    if (removed[0] + removed[1] > 0) {
        log("backup: %s keeps its latest backups: %zu older codes given up, %zu older copies removed",
            userHash.c_str(), removed[0], removed[1]);
    }
}

ServiceReply BackupService::_changeBackup(const ServiceForm& form) {
    if (auto rejected = checkCodeRequest(name(), "changebackup", form, developerKey_)) return *rejected;
    const std::string code = form.fieldOr("code");
    const std::string userHash = form.fieldOr("userhash");
    const std::string address = form.remoteAddress();
    // Asked before the code is looked up, so a refused user or address learns nothing about the
    // code.
    if (auto refused =
            guesses_.refusal(name(), "changebackup", userHash, address, engine::WallClock::now())) {
        return *refused;
    }
    return _redeemCode(code, userHash, address);
}

// The lookup, the mark on the code and the new backup row share one transaction, so the code is
// not used up unless the backup could be written too.
ServiceReply BackupService::_redeemCode(const std::string& code, const std::string& userHash,
                                        const std::string& address) {
    time_t now = engine::WallClock::now();
    SqliteTransaction transaction(db_);
    // A NULL snapshot is read as an empty string, which is tested below.
    SqliteStatement find(db_,
                         "SELECT UserHash, RedeemedBy, CreateTime, IFNULL(Snapshot, '') FROM BackupCodes"
                         " WHERE Code = ?");
    find.bind(1, code);
    if (!transaction.isOpen()) {
        log("backup: changebackup failed for %s", userHash.c_str());
        return codeError(kWordServerError);
    }
    if (!find.stepRow()) {
        log("backup: changebackup: unknown code");
        find.reset();
        // Only this branch counts as a wrong guess; used, expired and given-up codes do exist.
        guesses_.noteFailure(userHash, address, now);
        // The noted failure is part of this transaction and would be lost without the commit.
        transaction.commit();
        return codeError(kWordUnknownCode);
    }
    std::string owner = find.columnText(0);
    bool used = !find.columnIsNull(1);
    bool expired = find.columnInt(2) <= static_cast<int64_t>(now - codeSeconds_);
    std::string snapshot = find.columnText(3);
    find.reset();
    // Has to be tested before the snapshot: redeeming also clears it, so a used code would
    // otherwise be reported as expired.
    if (used) {
        log("backup: changebackup: code already used");
        return codeError(kWordUsedCode);
    }
    if (expired) {
        log("backup: changebackup: code expired");
        return codeError(kWordExpiredCode);
    }
    if (snapshot.empty()) {
        // A later upload of its owner gave it up (or it comes from before codes had snapshots).
        log("backup: changebackup: code given up for a later upload");
        return codeError(kWordExpiredCode);
    }
    auto bytes = store_.readSnapshot(snapshot);
    if (!bytes) {
        log("backup: changebackup: no backup behind the code");
        return codeError(kWordUnknownCode);
    }
    // The backup this one replaces is kept, not lost.
    if (store_.exists(userHash) && !_keepReplaced(userHash, code, now)) {
        log("backup: changebackup failed for %s: cannot keep the backup it replaces", userHash.c_str());
        return codeError(kWordServerError);
    }
    // The second condition and the check of changes() below let a code be redeemed once: if it is
    // already marked, no row changes and the redeem fails.
    SqliteStatement redeem(db_,
                           "UPDATE BackupCodes SET RedeemedBy = ?, Snapshot = NULL WHERE Code = ?"
                           " AND RedeemedBy IS NULL");
    redeem.bind(1, userHash).bind(2, code);
    // Mode is stored as 0, the value of an upload without a type; the mode of the owner's upload
    // is not carried over.
    SqliteStatement record(
        db_, "INSERT OR REPLACE INTO BackupFiles (UserHash, Size, Mode, UploadTime) VALUES (?, ?, 0, ?)");
    record.bind(1, userHash).bind(2, static_cast<int64_t>(bytes->size())).bind(3, static_cast<int64_t>(now));
    // The order counts: the file is written only after both statements ran, and the commit comes
    // last, so a failed write does not use up the code.
    if (!redeem.run() || redeem.changes() != 1 || !record.run() || !store_.write(userHash, *bytes) ||
        !transaction.commit()) {
        log("backup: changebackup failed for %s", userHash.c_str());
        return codeError(kWordServerError);
    }
    // Waits for the commit, because until then the code's row still names this file and the code
    // can be tried again.
    store_.removeSnapshot(snapshot);
    _pruneOlderBackups(userHash);
    log("backup: changebackup gave the backup of %s to %s", owner.c_str(), userHash.c_str());
    return ServiceReply::json({{{"Reward", kRewardBackup}}});
}

// Has to be called before the new bytes are written, as the copy is linked from the current file.
// The row joins the caller's transaction, and its rowid makes it the newest copy for
// _pruneOlderBackups.
bool BackupService::_keepReplaced(const std::string& userHash, const std::string& code, time_t now) {
    auto copy = randomHex(kCopyNameBytes);
    if (!copy || !store_.keepOlderCopy(userHash, *copy)) return false;
    SqliteStatement note(
        db_, "INSERT INTO ReplacedBackups (UserHash, Copy, ReplaceTime, Code) VALUES (?, ?, ?, ?)");
    note.bind(1, userHash).bind(2, *copy).bind(3, static_cast<int64_t>(now)).bind(4, code);
    return note.run();
}

}  // namespace services
