/*
 * Decides what becomes of the player's data base file when the game meets it, and carries an older
 * file forward. _dataBaseCopy creates the file from the packaged copy, accepts it, leaves it
 * alone, upgrades it or replaces it, depending on the version that readVersion finds. An upgrade
 * passes through _updateDatabaseParametrs and _upgrade to runGroup, runStep and runStatement,
 * which work from the constant tables kGroups and kSteps. The groups must run in ascending order,
 * because later steps build on tables, columns and rows of earlier ones.
 */
#include <array>
#include <filesystem>
#include <optional>
#include <span>

#include "engine/platform/FileUtils.h"
#include "engine/platform/Log.h"
#include "store/VarnDBConnection.h"
#include "store/VarnDBMessages.h"
#include "store/VarnSeal.h"
#include "store/VarnWorkingDB.h"

namespace {

using varn_db::kCreateTriggerFailed;
using varn_db::kDropTriggerFailed;
using varn_db::kInsertFailed;
using varn_db::kUpdateFailed;

// Appended to the whole path, so "a.db3" is kept as "a.db3.bak". The name is the same each time,
// which leaves room for one backup only.
constexpr const char* kBackupSuffix = ".bak";

struct UpgradeStatement {
    const char* sql;
    const char* failure;  // logged when the statement fails; nullptr: fails silently
    bool mayFail;         // the chain goes on when SQLite refuses it (an index over duplicates, a column
                          // that exists); a failure of the file itself always stops the chain
};

struct UpgradeStep {
    const char* name;
    std::span<const UpgradeStatement> statements;
    int seedRows;    // rows of GameCrypto holding the chain's starting value, inserted after the statements
    bool sealAfter;  // seal every sealed set once the step has run
};

constexpr UpgradeStatement kAddCryptoTable[] = {
    {"CREATE TABLE IF NOT EXISTS [GameCrypto] ([Id] INTEGER PRIMARY KEY AUTOINCREMENT, [CryptoParam] CHAR "
     "DEFAULT "
     "0, [CryptoCurrent] CHAR DEFAULT 0, [CryptoNext] CHAR)",
     nullptr, false},
};
// IF NOT EXISTS covers an index that is already there, but SQLite still refuses a unique index
// over repeated card names. mayFail lets such a file go on without the index, and nothing is
// logged.
constexpr UpgradeStatement kAddUniqueIndexInReservTable[] = {
    {"CREATE UNIQUE INDEX IF NOT EXISTS [CardNameIndex] ON [ReservCards] ([CardName]);", nullptr, true},
};
// SQLite has no IF NOT EXISTS for a new column, so a file that has it already gives an error,
// which is logged and passed over. The trigger of the next step reads this column.
constexpr UpgradeStatement kAddFractionTagInCampaignsTable[] = {
    {"ALTER TABLE Campaigns ADD FractionTag INTEGER DEFAULT 0", kUpdateFailed, true},
};
// For GameType 8 the PlayerDeckId of the new row is taken as a campaign Id: a row with deck 3 gets
// the FractionTag of campaign 3. Other types look the deck up in PlayerDefaultFration. A lookup
// that finds no row yields NULL. The old trigger is dropped first because CREATE TRIGGER fails
// when the name is taken.
constexpr UpgradeStatement kChangeTriggerInLogGamesPlayedTable[] = {
    {"UPDATE [LogGamesPlayed] SET [FractionTag] = 0 WHERE [FractionTag] IS NULL", kUpdateFailed, false},
    {"DROP TRIGGER IF EXISTS [TriggerUpdateLogGamesPlayedFractionTag]", kDropTriggerFailed, false},
    {"CREATE TRIGGER [TriggerUpdateLogGamesPlayedFractionTag] "
     "AFTER INSERT "
     "ON [LogGamesPlayed] \n"
     "BEGIN \n"
     "UPDATE [LogGamesPlayed] SET [FractionTag] = CASE WHEN [GameType] = 8 \n"
     "THEN (SELECT [FractionTag] FROM [Campaigns] WHERE Id = NEW.PlayerDeckId) \n"
     "ELSE (SELECT [DefaultFractionTag] FROM [PlayerDefaultFration] WHERE PlayerDeckId = NEW.PlayerDeckId) \n"
     "END \n"
     "WHERE Id = NEW.Id; \n"
     "END ",
     kCreateTriggerFailed, false},
};
constexpr UpgradeStatement kAddUniqueIndexInCampaignsTable[] = {
    {"CREATE UNIQUE INDEX IF NOT EXISTS [CampaignNameIndex] ON [Campaigns] ([CampaignName]);", nullptr, true},
};
constexpr UpgradeStatement kAddBackupTable[] = {
    {"CREATE TABLE IF NOT EXISTS [GameBackup] ([Id] INT, [Aviable] BOOL, [BackupTime] DATETIME)", nullptr,
     false},
    {"insert into [GameBackup] (Id, Aviable) values('1', '0')", kInsertFailed, false},
};
constexpr UpgradeStatement kAddDraftTable[] = {
    {"\tCREATE TABLE IF NOT EXISTS [DraftCards] ([CardName] VARCHAR(50), [CardCount] INT);", nullptr, false},
};
// Dropping the table first leaves exactly one row, Id 1 with no wins, which is the row the draft
// trigger reads.
constexpr UpgradeStatement kAddDraftSettingTable[] = {
    {"DROP TABLE IF EXISTS [DraftSetting]; CREATE TABLE [DraftSetting] ([Id] INT, [Wins] INTEGER, [Lives] "
     "INTEGER); ",
     nullptr, false},
    {"insert into [DraftSetting] (Id, Wins, Lives) values(1, 0, 0)", kInsertFailed, false},
};
// IF NOT EXISTS would keep the rows of the first step, so the table is dropped and the new seeds
// start from an empty one. SQLite forgets the AUTOINCREMENT counter with the table, so automatic
// Ids begin at 1 again.
constexpr UpgradeStatement kRecreateCryptoTable5String[] = {
    {"DROP TABLE IF EXISTS GameCrypto; CREATE TABLE[GameCrypto]([Id] INTEGER PRIMARY KEY AUTOINCREMENT, "
     "[CryptoParam] CHAR DEFAULT 0, [CryptoCurrent] CHAR DEFAULT 0, [CryptoNext] CHAR); ",
     nullptr, false},
};
// The added "select 0" matters when the new row is not of GameType 11: without it the subquery
// would be empty, and adding NULL would turn Draft into NULL. A win adds 1, anything else 0.
// BestDraft becomes the larger of itself and Wins: 4 and 6 give 6, 4 and 2 stay 4.
constexpr UpgradeStatement kAddDradfTriggerInLogGamesPlayedTable[] = {
    {"DROP TRIGGER IF EXISTS [TriggerUpdatePlayerProfileDraft]", kDropTriggerFailed, false},
    {"CREATE TRIGGER[TriggerUpdatePlayerProfileDraft] "
     "AFTER INSERT \n"
     "ON [LogGamesPlayed] \n"
     "BEGIN \n"
     "UPDATE[PlayerProfile] \n"
     "SET [Draft] = [Draft] + ( \n"
     "\tselect IsWin \n"
     "\tfrom[LogGamesPlayed] \n"
     "\twhere Id = NEW.Id \n"
     "\tand GameType = 11 \n"
     "\tunion select 0 \n"
     "\tORDER BY IsWin DESC LIMIT 1 \n"
     "\t), \n"
     "[BestDraft] = ( \n"
     "\tselect BestDraft from[PlayerProfile] WHERE Id = 1 \n"
     "\tunion select Wins as BestDraft from[DraftSetting] where Id = 1 \n"
     "\tORDER BY BestDraft DESC LIMIT 1 \n"
     "\t) \n"
     "WHERE Id = 1; \n"
     "END \n",
     kCreateTriggerFailed, false},
};
// The column's INTEGER affinity stores the quoted values as numbers. The trigger of the next step
// updates row 1 and never inserts it, so this row has to exist.
constexpr UpgradeStatement kAddGameLostTable[] = {
    {"CREATE TABLE IF NOT EXISTS [GameLost] ([Id] INTEGER, [GameTag] INTEGER, [GameValue] INTEGER);", nullptr,
     false},
    {"insert into [GameLost] (Id, GameTag, GameValue) values('1', '-1', '0')", kInsertFailed, false},
};
// Every logged game puts GameTag back to the -1 it was inserted with; GameValue keeps what it
// holds.
constexpr UpgradeStatement kAddGameLostTriggerInLogGamesPlayedTable[] = {
    {"DROP TRIGGER IF EXISTS [TriggerUpdateGameLost]", kDropTriggerFailed, false},
    {"CREATE TRIGGER [TriggerUpdateGameLost] \n"
     "AFTER INSERT \n"
     "ON [LogGamesPlayed] \n"
     "BEGIN \n"
     "UPDATE [GameLost] SET [GameTag] = '-1' \n"
     "where Id = 1; \n"
     "END \n",
     kCreateTriggerFailed, false},
};

constexpr int kFirstSeedRows = 3;
// Used when the table is recreated: a file from before 300 first gets three rows, then loses them
// to these five in the 350 group.
constexpr int kSealedSeedRows = 5;

// kGroups refers to these entries by index, so a step inserted in the middle shifts the ranges
// there. Index 8, for instance, is the recreation of GameCrypto, inside the range 6 to 9.
constexpr std::array<UpgradeStep, 12> kSteps = {{
    {"_addCryptoTable", kAddCryptoTable, kFirstSeedRows, true},
    {"_addUniqueIndexInReservTable", kAddUniqueIndexInReservTable, 0, false},
    {"_addFractionTagInCampaignsTable", kAddFractionTagInCampaignsTable, 0, false},
    {"_changeTriggerInLogGamesPlayedTable", kChangeTriggerInLogGamesPlayedTable, 0, false},
    {"_addUniqueIndexInCampaignsTable", kAddUniqueIndexInCampaignsTable, 0, false},
    {"_addBackupTable", kAddBackupTable, 0, false},
    {"_addDraftTable", kAddDraftTable, 0, false},
    {"_addDraftSettingTable", kAddDraftSettingTable, 0, false},
    {"_recreateCryptoTable5String", kRecreateCryptoTable5String, kSealedSeedRows, true},
    {"_addDradfTriggerInLogGamesPlayedTable", kAddDradfTriggerInLogGamesPlayedTable, 0, false},
    {"_addGameLostTable", kAddGameLostTable, 0, false},
    {"_addGameLostTriggerInLogGamesPlayedTable", kAddGameLostTriggerInLogGamesPlayedTable, 0, false},
}};

// Steps between two stored versions that the chain tells apart. A group runs when the stored version
// is below its version, in one transaction that ends by writing that version, so an interrupted
// chain resumes at the first group that did not finish.
struct UpgradeGroup {
    int version;
    size_t firstStep;
    // Inclusive: a group of one step has the same index twice.
    size_t lastStep;
};
// Versions ascend and the ranges cover steps 0 to 11 without a gap. A file at 315 runs the last
// three groups, steps 5 to 11; one at exactly 310 does the same, since the comparison is strict.
constexpr std::array<UpgradeGroup, 5> kGroups = {{
    {300, 0, 0},
    {310, 1, 4},
    {320, 5, 5},
    {350, 6, 9},
    {360, 10, 11},
}};

// kNoVersion and kUnreadable must stay apart: _dataBaseCopy replaces a file without a version but
// leaves one it could not read.
enum class VersionRead { kOk, kNoVersion, kUnreadable };

// version is 0 for every result but kOk, which _getVersionGame and _upgrade rely on.
VersionRead readVersion(VarnDBConnection& db, int& version) {
    version = 0;
    auto table = db.query("select * from GameVersion where Id=1");
    if (!table.ok) {
        // A refused statement, as when GameVersion does not exist, says something about the
        // contents. Any other failure says nothing about the version and must not make the file
        // look old.
        return db.lastFailure() == VarnDBFailure::kStatement ? VersionRead::kNoVersion
                                                             : VersionRead::kUnreadable;
    }
    if (table.empty()) return VersionRead::kNoVersion;
    int column = table.column("VersionInfo");
    if (column < 0) return VersionRead::kNoVersion;
    version = table.integer(0, column);
    return VersionRead::kOk;
}

// Inside runGroup this belongs to the group's transaction; _updateVersion and the end of _upgrade
// call it on its own.
bool writeVersion(VarnDBConnection& db, int version) {
    if (db.run(
            VarnDBConnection::format("UPDATE [GameVersion] SET [VersionInfo] = %d where Id = 1", version))) {
        return true;
    }
    engine::logLine(kUpdateFailed);
    return false;
}

// A tolerated failure is still logged if it has a message. lastFailure is read before any other
// call on the connection could change it.
bool runStatement(VarnDBConnection& db, const UpgradeStatement& statement) {
    if (db.exec(statement.sql)) return true;
    if (statement.failure) engine::logLine(statement.failure);
    return statement.mayFail && db.lastFailure() == VarnDBFailure::kStatement;
}

// The order is fixed: the statements make the table, the seeds fill it, and sealing comes last so
// that it works on the finished rows.
bool runStep(VarnDBConnection& db, const UpgradeStep& step) {
    for (const auto& statement : step.statements) {
        if (!runStatement(db, statement)) return false;
    }
    if (step.seedRows > 0 && !varn_seal::insertSeeds(db, step.seedRows)) return false;
    // Sets whose tables later steps create are sealed by the step that recreates the chain.
    return !step.sealAfter || varn_seal::sealAll(db, true);
}

bool runGroup(VarnDBConnection& db, const UpgradeGroup& group) {
    VarnDBTransaction transaction(db);
    if (!transaction.begun()) {
        engine::logLine(kUpdateFailed);
        return false;
    }
    for (size_t i = group.firstStep; i <= group.lastStep; ++i) {
        engine::log("data base upgrade step %s", kSteps[i].name);
        if (!runStep(db, kSteps[i])) {
            engine::log("data base upgrade stopped in %s", kSteps[i].name);
            return false;
        }
    }
    // Written before the commit so that steps and version take effect together. If it came after,
    // a stop in between would run the group again and repeat its plain inserts.
    if (!writeVersion(db, group.version)) return false;
    if (!transaction.commit()) {
        engine::logLine(kUpdateFailed);
        return false;
    }
    return true;
}

// An empty file counts as missing, so that it never takes the place of a player's data.
std::optional<std::string> readPackagedCopy() {
    auto bytes = engine::FileUtils::getInstance()->readFile(VarnWorkingDB::kPackagedFileName);
    if (!bytes || bytes->empty()) {
        engine::log("packaged data base %s missing", VarnWorkingDB::kPackagedFileName);
        return std::nullopt;
    }
    return bytes;
}

void logNewerVersion(int version) {
    engine::log("data base version %d is newer than %d: left as it is, nothing written to it", version,
                VarnWorkingDB::kCurrentVersion);
}

bool writeFile(const std::string& bytes, const std::string& path) {
    if (engine::FileUtils::getInstance()->writeStringToFile(bytes, path)) return true;
    engine::log("cannot write %s", path.c_str());
    return false;
}

}  // namespace

VarnWorkingDB::CopyResult VarnWorkingDB::_dataBaseCopy() {
    const std::string path = dataBasePath();
    std::error_code error;
    const bool exists = std::filesystem::exists(path, error);
    // An error is not the same as a missing file: going on as if it were missing could write the
    // packaged copy over existing data.
    if (error) {
        engine::log("cannot look for %s", path.c_str());
        return CopyResult::kFailed;
    }
    if (!exists) {
        auto packaged = readPackagedCopy();
        return packaged && writeFile(*packaged, path) ? CopyResult::kCreated : CopyResult::kFailed;
    }
    int version = 0;
    // Starting value for a failed open, which then ends in the same branch as a failed read.
    VersionRead read = VersionRead::kUnreadable;
    {
        // The inner scope ends this connection before the file is upgraded through another one, or
        // read and overwritten as a whole.
        VarnDBConnection db;
        if (db.open(path)) read = readVersion(db, version);
    }
    if (read == VersionRead::kUnreadable) {
        engine::log("data base %s cannot be read; left as it is", path.c_str());
        return CopyResult::kFailed;
    }
    if (read == VersionRead::kOk && version == kCurrentVersion) return CopyResult::kCurrent;
    if (read == VersionRead::kOk && version > kCurrentVersion) {
        logNewerVersion(version);
        return CopyResult::kFailed;
    }
    // What passes this test without a return is a file with no version, or one below
    // kOldestUpgradableVersion; both are replaced.
    if (read == VersionRead::kOk && version >= kOldestUpgradableVersion) {
        return _updateDatabaseParametrs() ? CopyResult::kUpgraded : CopyResult::kFailed;
    }
    // Read first, so that without a packaged copy neither the old file nor an earlier backup is
    // touched.
    auto packaged = readPackagedCopy();
    if (!packaged) return CopyResult::kFailed;
    auto old = engine::FileUtils::getInstance()->readFile(path);
    // The old file is overwritten only once its bytes have been read and written under the backup
    // name.
    if (!old || !writeFile(*old, path + kBackupSuffix)) {
        engine::log("data base %s not replaced: its copy could not be kept", path.c_str());
        return CopyResult::kFailed;
    }
    engine::log("data base version %d is older than %d: replaced, the old file kept as %s%s", version,
                kOldestUpgradableVersion, path.c_str(), kBackupSuffix);
    return writeFile(*packaged, path) ? CopyResult::kReplaced : CopyResult::kFailed;
}

// 0 also stands for a file that cannot be opened or read, so callers cannot tell these from a
// missing version.
int VarnWorkingDB::_getVersionGame() {
    VarnDBConnection db;
    if (!_open(db)) return 0;
    int version = 0;
    readVersion(db, version);
    return version;
}

// Runs no steps: a number raised here makes _upgrade skip the groups up to it.
bool VarnWorkingDB::_updateVersion(int version) {
    VarnDBConnection db;
    if (!_open(db)) return false;
    return writeVersion(db, version);
}

bool VarnWorkingDB::_updateDatabaseParametrs() {
    VarnDBConnection db;
    return _open(db) && _upgrade(db);
}

// A file without a version counts as 0 and goes through every group.
bool VarnWorkingDB::_upgrade(VarnDBConnection& db) {
    int version = 0;
    if (readVersion(db, version) == VersionRead::kUnreadable) {
        engine::log("data base version cannot be read; not upgraded");
        return false;
    }
    // A newer game's file holds what this one cannot know: its version is never lowered.
    if (version > kCurrentVersion) {
        logNewerVersion(version);
        return false;
    }
    // version keeps the value read at the start; as the groups ascend, all those after the first
    // one due are due too.
    for (const auto& group : kGroups) {
        if (version < group.version && !runGroup(db, group)) return false;
    }
    // Covers a kCurrentVersion that differs from the last group's 360. A file that was current
    // from the start is not written to.
    return version == kCurrentVersion || writeVersion(db, kCurrentVersion);
}
