/*
 * Runs the start of the store against every kind of file it can find at the data base's place:
 * none, a current one, older and newer versions, damaged, locked or read-only ones. Each test
 * prepares a file, calls start(), and checks the returned CopyResult, the upgrade steps named in
 * the log, and the file itself, often byte by byte. Upgraded files must end with the same objects
 * as the packaged one and still hold the old player's data. The log is shared by all starts within
 * a test, so it is cleared wherever a later check must see only the latest start.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "FullDisk.h"
#include "OldVersionFile.h"
#include "StoreTestEnvironment.h"

namespace varn::test {
namespace {

namespace fs = std::filesystem;
using CopyResult = VarnWorkingDB::CopyResult;

// The order is that of the upgrade chain, because tests take the tail of this array as the steps
// expected from a given version. The names are matched against the log text, so they must be
// spelled exactly as the store logs them.
constexpr const char* kSteps[] = {
    "_addCryptoTable",
    "_addUniqueIndexInReservTable",
    "_addFractionTagInCampaignsTable",
    "_changeTriggerInLogGamesPlayedTable",
    "_addUniqueIndexInCampaignsTable",
    "_addBackupTable",
    "_addDraftTable",
    "_addDraftSettingTable",
    "_recreateCryptoTable5String",
    "_addDradfTriggerInLogGamesPlayedTable",
    "_addGameLostTable",
    "_addGameLostTriggerInLogGamesPlayedTable",
};
// Must equal the length of kSteps. As a first step it gives the range from end to end, an empty
// list of expected steps.
constexpr int kStepCount = 12;

class CreationTest : public StoreTest {
protected:
    // A new store is made for each start, so what one start leaves for the next is in the files
    // and not in the store object.
    CopyResult start() {
        VarnWorkingDB store;
        return store._dataBaseCopy();
    }

    // Walks kSteps rather than the log, so the result tells which steps were logged but not in
    // what order they ran. Steps of earlier starts are included unless the log was cleared.
    std::vector<std::string> stepsRun() const {
        std::vector<std::string> run;
        for (const auto* step : kSteps) {
            if (logContains(std::string("data base upgrade step ") + step)) run.push_back(step);
        }
        return run;
    }

    // Every table, index, view and trigger by type and name.
    static std::set<std::string> objectsOf(const std::string& path) {
        VarnDBConnection db;
        EXPECT_TRUE(db.open(path));
        std::set<std::string> objects;
        // Leaves out the objects SQLite makes for itself, such as automatic indexes. Only type and
        // name are kept, so two objects with the same name and different SQL count as equal.
        auto table = db.query("SELECT type, name FROM sqlite_master WHERE name NOT LIKE 'sqlite_%'");
        for (const auto& row : table.rows) objects.insert(row[0] + " " + row[1]);
        // LIMIT 0 returns the column names without any row. The columns are listed because the set
        // would otherwise miss one that the upgrade failed to add to an existing table.
        for (const auto& column : db.query("SELECT * FROM Campaigns LIMIT 0").columns) {
            objects.insert("column Campaigns." + column);
        }
        return objects;
    }

    // The old player's data, found again and readable under valid seals.
    void expectPlayerDataKept(int version) const {
        EXPECT_EQ(value("SELECT DeckName FROM PlayerDecks WHERE Id = 7"), OldPlayerData::kDeckName);
        VarnWorkingDB store;
        std::vector<std::string> names;
        std::vector<int> counts;
        EXPECT_EQ(store.loadDeckCardForBuilder(OldPlayerData::kDeckId, names, counts), 3);
        int credits = 0;
        int raiting = 0;
        store._loadPlayerSetting(credits, raiting);
        EXPECT_EQ(credits, OldPlayerData::kCredits);
        EXPECT_EQ(raiting, OldPlayerData::kRaiting);
        EXPECT_EQ(store._loadReserv().size(), static_cast<size_t>(OldPlayerData::kCollectionRows));
        // The report check comes after the loads and this loop, so a seal that any of these reads
        // found broken would show there too.
        for (int set = 1; set <= VarnWorkingDB::kSealSetCount; ++set) {
            EXPECT_TRUE(store._isCryptoParamTag(set)) << "set " << set;
        }
        EXPECT_TRUE(reports_.empty());
        // Figures of the draft and the battle left unfinished survive when their tables were there.
        if (version >= 350) {
            EXPECT_EQ(number("SELECT Wins FROM DraftSetting WHERE Id = 1"), OldPlayerData::kDraftWins);
        }
        // Files below 360 get GameLost only from the upgrade, so there is no old figure in it to
        // compare. The same holds for DraftSetting below 350.
        if (version >= 360) {
            EXPECT_EQ(number("SELECT GameTag FROM GameLost WHERE Id = 1"), OldPlayerData::kGameLostTag);
        }
        // These tables hold exactly one row each after any upgrade, whether the old file had the
        // table or a step created it.
        EXPECT_EQ(number("SELECT count(*) FROM GameBackup"), 1);
        EXPECT_EQ(number("SELECT count(*) FROM DraftSetting"), 1);
        EXPECT_EQ(number("SELECT count(*) FROM GameLost"), 1);
        EXPECT_EQ(number("SELECT count(*) FROM GameCrypto"), VarnWorkingDB::kSealSetCount);
    }
};

TEST_F(CreationTest, FirstStartCopiesThePackagedFileByteForByte) {
    EXPECT_EQ(start(), CopyResult::kCreated);
    EXPECT_EQ(readFile(dbPath()), readFile(packagedPath()));
    // The packaged file already has the current version, so a fresh copy goes through no upgrade
    // step.
    EXPECT_TRUE(stepsRun().empty());
    VarnWorkingDB store;
    EXPECT_EQ(store._getVersionGame(), VarnWorkingDB::kCurrentVersion);
    for (int set = 1; set <= VarnWorkingDB::kSealSetCount; ++set) EXPECT_TRUE(store._isCryptoParamTag(set));
    // The second start finds it current and leaves it alone.
    EXPECT_EQ(start(), CopyResult::kCurrent);
    EXPECT_EQ(readFile(dbPath()), readFile(packagedPath()));
}

TEST_F(CreationTest, EveryOldVersionUpgradesTo370WithItsDataKept) {
    struct Case {
        int version;
        int firstStep;  // index into kSteps; kStepCount: none
    };
    // Both ends of each version range are tried. Versions 280 to 299 run the whole chain, 300 to
    // 309 skip the first step, 310 to 319 begin with _addBackupTable, 320 to 349 with
    // _addDraftTable and 350 to 359 with _addGameLostTable. From 360 to 369 no step runs, yet the
    // start still counts as an upgrade, since the version rises to 370.
    const Case kCases[] = {
        {280, 0}, {299, 0}, {300, 1},  {309, 1},  {310, 5},          {319, 5},
        {320, 6}, {349, 6}, {350, 10}, {359, 10}, {360, kStepCount}, {369, kStepCount},
    };
    const auto packagedObjects = objectsOf(packagedPath());
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.version);
        // Without this, steps logged for the previous version would be counted for this one, and
        // an old "failed" would break the last check of the loop.
        engine::LogCapture::clear();
        fs::remove(dbPath());
        ASSERT_TRUE(buildOldVersionFile(dbPath(), c.version));

        EXPECT_EQ(start(), CopyResult::kUpgraded);

        // For version 350, firstStep is 10, which leaves the two GameLost steps.
        const std::vector<std::string> expected(std::begin(kSteps) + c.firstStep, std::end(kSteps));
        EXPECT_EQ(stepsRun(), expected);
        VarnWorkingDB store;
        EXPECT_EQ(store._getVersionGame(), VarnWorkingDB::kCurrentVersion);
        EXPECT_EQ(objectsOf(dbPath()), packagedObjects);
        expectPlayerDataKept(c.version);
        EXPECT_FALSE(logContains("failed"));
    }
}

TEST_F(CreationTest, FileAt370IsNotTouched) {
    ASSERT_TRUE(buildOldVersionFile(dbPath(), VarnWorkingDB::kCurrentVersion));
    const std::string before = readFile(dbPath());
    EXPECT_EQ(start(), CopyResult::kCurrent);
    EXPECT_EQ(readFile(dbPath()), before);
}

// Files that hold no version the chain can start from: version 279, an empty file, a data base
// without the version table.
TEST_F(CreationTest, FileWithoutAnUpgradableVersionIsReplacedAndKeptBeside) {
    struct Case {
        const char* name;
        int version;  // 0: the file is written by sql
        const char* sql;
    };
    const Case kCases[] = {
        {"version 279", 279, nullptr},
        {"empty file", 0, nullptr},
        {"no version table", 0, "CREATE TABLE [Other] ([Id] INTEGER)"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        fs::remove(dbPath());
        // A copy kept by the previous case would otherwise satisfy the check for this one.
        fs::remove(dbPath() + ".bak");
        if (c.version > 0) {
            ASSERT_TRUE(buildOldVersionFile(dbPath(), c.version));
        } else {
            // The empty file case stops here with zero bytes. With SQL given, SQLite accepts the
            // empty file and makes it a data base that lacks the version table.
            writable().write("Varn.db3", "");
            if (c.sql) sql(c.sql);
        }
        const std::string old = readFile(dbPath());
        EXPECT_EQ(start(), CopyResult::kReplaced);
        EXPECT_EQ(readFile(dbPath()), readFile(packagedPath()));
        EXPECT_TRUE(fs::exists(dbPath() + ".bak"));
        EXPECT_EQ(readFile(dbPath() + ".bak"), old);
    }
}

TEST_F(CreationTest, FailureInTheMiddleOfTheChainIsCompletedByTheNextStart) {
    ASSERT_TRUE(buildOldVersionFile(dbPath(), 280));
    // The old game-log row still has no faction tag, so the fourth step's update hits the fault.
    sql("CREATE TRIGGER [InjectedFault] BEFORE UPDATE ON [LogGamesPlayed] "
        "BEGIN SELECT RAISE(ABORT, 'injected'); END;");

    EXPECT_EQ(start(), CopyResult::kFailed);
    EXPECT_TRUE(logContains("update data failed!"));
    // The first step's group was committed; the group that failed left nothing behind.
    VarnWorkingDB store;
    // Version 300 is what the committed first group leaves, and it is where the next start takes
    // up the chain.
    EXPECT_EQ(store._getVersionGame(), 300);
    EXPECT_EQ(number("SELECT count(*) FROM sqlite_master WHERE name = 'GameCrypto'"), 1);
    // The steps before the failing one belong to the same group, so their work is rolled back with
    // it: neither the index nor the new column remains.
    EXPECT_EQ(number("SELECT count(*) FROM sqlite_master WHERE name = 'CardNameIndex'"), 0);
    EXPECT_EQ(query("SELECT * FROM Campaigns LIMIT 0").column("FractionTag"), -1);

    // The trigger has to go for the update to pass, and also because objectsOf would list it as an
    // object the packaged file does not have.
    sql("DROP TRIGGER [InjectedFault]");
    engine::LogCapture::clear();
    EXPECT_EQ(start(), CopyResult::kUpgraded);
    // Begins at index 1, since the first step was committed by the failed start and must not run
    // again.
    EXPECT_EQ(stepsRun(), std::vector<std::string>(std::begin(kSteps) + 1, std::end(kSteps)));
    EXPECT_EQ(store._getVersionGame(), VarnWorkingDB::kCurrentVersion);
    EXPECT_EQ(objectsOf(dbPath()), objectsOf(packagedPath()));
    expectPlayerDataKept(280);
}

// Files the start must neither replace nor lose: each is logged and left as it was.
TEST_F(CreationTest, UnreadablePlayerFileIsLeftAsItWas) {
    struct Case {
        const char* name;
        std::string bytes;
    };
    std::string sqliteFile;
    {
        // The old file is built only for its bytes and then removed. The cases cut their damaged
        // files from this copy in memory.
        ASSERT_TRUE(buildOldVersionFile(dbPath(), 300));
        sqliteFile = readFile(dbPath());
        fs::remove(dbPath());
    }
    const Case kCases[] = {
        {"not a data base", std::string(8192, 'x')},
        {"truncated", sqliteFile.substr(0, sqliteFile.size() / 3)},
        {"header only", sqliteFile.substr(0, 100)},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        writable().write("Varn.db3", c.bytes);
        EXPECT_EQ(start(), CopyResult::kFailed);
        EXPECT_EQ(readFile(dbPath()), c.bytes);
        // No copy is kept beside, as that belongs to replacing a file, and here nothing is
        // replaced.
        EXPECT_FALSE(fs::exists(dbPath() + ".bak"));
    }
}

// What the start finds at the data base's place, before it relies on it: a file it can use (the
// chain's to upgrade or replace), one it must set aside, or nothing.
TEST_F(CreationTest, TheFileIsJudgedBeforeTheStartReliesOnIt) {
    using FileState = VarnWorkingDB::FileState;
    const std::string sound = readFile(packagedPath());
    std::string flipped = sound;
    // Inverts the first byte of the text that opens every SQLite file, so the rest is sound but
    // the file is no longer recognised.
    flipped[0] = static_cast<char>(~flipped[0]);
    struct Case {
        const char* name;
        std::function<void()> make;
        FileState state;
        const char* why;
    };
    const Case kCases[] = {
        {"missing", [] {}, FileState::kMissing, ""},
        {"sound", [&] { installPackaged(); }, FileState::kUsable, ""},
        {"older version", [&] { ASSERT_TRUE(buildOldVersionFile(dbPath(), 300)); }, FileState::kUsable, ""},
        {"no version table",
         [&] {
             writable().write("Varn.db3", "");
             sql("CREATE TABLE [Other] ([Id] INTEGER)");
         },
         FileState::kUsable, ""},
        {"truncated", [&] { writable().write("Varn.db3", sound.substr(0, sound.size() / 3)); },
         FileState::kUnusable, "it is damaged"},
        {"flipped header", [&] { writable().write("Varn.db3", flipped); }, FileState::kUnusable,
         "it is not a data base"},
        {"text file", [&] { writable().write("Varn.db3", std::string(8192, 'x')); }, FileState::kUnusable,
         "it is not a data base"},
        {"directory", [&] { fs::create_directory(dbPath()); }, FileState::kUnusable, "it is a directory"},
        {"newer version",
         [&] {
             installPackaged();
             sql("UPDATE GameVersion SET VersionInfo = 999 WHERE Id = 1");
         },
         FileState::kUnusable, "its version 999 is newer than 370"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        // The directory case leaves a directory at this path, and the missing case needs nothing
        // there at all.
        fs::remove_all(dbPath());
        c.make();
        std::string why;
        EXPECT_EQ(VarnWorkingDB::_checkDataBaseFile(why), c.state);
        // Tests that why begins with the expected text, so the store may add details after it. For
        // the cases with an empty text this holds whatever why contains.
        EXPECT_EQ(why.rfind(c.why, 0), 0u) << why;
    }
}

// An unusable file goes aside under a name of its own, with its journal, bytes and all; nothing set
// aside before is ever overwritten.
TEST_F(CreationTest, AnUnusableFileIsSetAsideNeverDeleted) {
    const std::string aside = dbPath() + ".unusable-";
    // In round n the names 1 to n - 1 are already taken, so the file must get number n.
    for (int n = 1; n <= 3; ++n) {
        SCOPED_TRACE(n);
        const std::string bytes = "not a data base " + std::to_string(n);
        writable().write("Varn.db3", bytes);
        // The journal has to move along with its file: SQLite looks for one by name and could
        // apply it to a new data base put in the same place.
        writable().write("Varn.db3-journal", "journal " + std::to_string(n));

        EXPECT_EQ(VarnWorkingDB::_setDataBaseAside("it is not a data base"), aside + std::to_string(n));

        EXPECT_FALSE(fs::exists(dbPath()));
        EXPECT_FALSE(fs::exists(dbPath() + "-journal"));
        EXPECT_EQ(readFile(aside + std::to_string(n)), bytes);
        EXPECT_EQ(readFile(aside + std::to_string(n) + "-journal"), "journal " + std::to_string(n));
        EXPECT_TRUE(logContains("set aside as " + aside + std::to_string(n) + ": it is not a data base"));
    }
    EXPECT_EQ(readFile(aside + "1"), "not a data base 1");
}

TEST_F(CreationTest, ALockedFileIsLeftAloneForThisStart) {
    installPackaged();
    VarnDBConnection other;
    ASSERT_TRUE(other.open(dbPath()));
    // An exclusive transaction keeps other connections even from reading, so the check cannot
    // learn the version and must answer that the file is locked.
    ASSERT_TRUE(other.exec("BEGIN EXCLUSIVE"));
    std::string why;
    EXPECT_EQ(VarnWorkingDB::_checkDataBaseFile(why), VarnWorkingDB::FileState::kLocked);
    EXPECT_EQ(why, "it is locked");
}

TEST_F(CreationTest, LockedFileIsUpgradedOnceTheLockIsGone) {
    ASSERT_TRUE(buildOldVersionFile(dbPath(), 350));
    {
        VarnDBConnection other;
        ASSERT_TRUE(other.open(dbPath()));
        ASSERT_TRUE(other.exec("BEGIN EXCLUSIVE"));
        EXPECT_EQ(start(), CopyResult::kFailed);
        VarnWorkingDB store;
        std::vector<std::string> names, backs;
        std::vector<int> counts, ids;
        std::vector<bool> bases;
        // While the lock is held, a read gives the same 0 as an empty deck list.
        EXPECT_EQ(store.loadDeckNamesForBuilderWithBackAndBase(names, backs, counts, ids, bases), 0);
    }
    EXPECT_EQ(start(), CopyResult::kUpgraded);
    expectPlayerDataKept(350);
}

TEST_F(CreationTest, ReadOnlyFileIsNotUpgradedNorReplaced) {
    ASSERT_TRUE(buildOldVersionFile(dbPath(), 320));
    const std::string before = readFile(dbPath());
    fs::permissions(dbPath(), fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    // The directory is closed as well as the file, because a journal or a replacement would be
    // created there.
    fs::permissions(writable().path(), fs::perms::owner_read | fs::perms::owner_exec);
    // A user such as root is not bound by file modes. The expectations would not hold then, so
    // they are passed over and the test ends as skipped.
    const bool stillWritable = access(dbPath().c_str(), W_OK) == 0;
    if (!stillWritable) {
        EXPECT_EQ(start(), CopyResult::kFailed);
        EXPECT_EQ(readFile(dbPath()), before);
    }
    // The modes are restored before the skip, which returns from the test at once, so that the
    // directory can be cleaned up.
    fs::permissions(writable().path(), fs::perms::owner_all);
    fs::permissions(dbPath(), fs::perms::owner_read | fs::perms::owner_write);
    if (stillWritable) GTEST_SKIP() << "file modes do not bind this user";
}

// A newer game's file holds what this one cannot know: neither the start nor the chain lowers its
// version or writes to it.
TEST_F(CreationTest, NewerVersionIsLeftAsTheNewerGameWroteIt) {
    for (int version : {371, 380, 999}) {
        SCOPED_TRACE(version);
        fs::remove(dbPath());
        ASSERT_TRUE(buildOldVersionFile(dbPath(), version));
        const std::string before = readFile(dbPath());

        EXPECT_EQ(start(), CopyResult::kFailed);
        // The chain is also called directly, to show that it refuses by itself and does not depend
        // on a check made earlier in the start.
        EXPECT_FALSE(VarnWorkingDB()._updateDatabaseParametrs());

        EXPECT_TRUE(logContains("data base version " + std::to_string(version) + " is newer than 370"));
        EXPECT_TRUE(stepsRun().empty());
        EXPECT_EQ(readFile(dbPath()), before);
        EXPECT_EQ(VarnWorkingDB()._getVersionGame(), version);
    }
}

TEST_F(CreationTest, MissingPackagedCopyCreatesNothing) {
    // Points the resources at a place where no packaged data base exists.
    engine::FileUtils::getInstance()->setResourcesRoot(writable().str() + "empty-package");
    EXPECT_EQ(start(), CopyResult::kFailed);
    EXPECT_TRUE(logContains("packaged data base Varn0.db3 missing"));
    EXPECT_FALSE(fs::exists(dbPath()));

    // An old file that would be replaced stays as it is.
    ASSERT_TRUE(buildOldVersionFile(dbPath(), 250));
    // Version 250 is below the 280 where the chain begins, so this file would be replaced. With
    // nothing to replace it by, it must not be moved away first.
    const std::string old = readFile(dbPath());
    EXPECT_EQ(start(), CopyResult::kFailed);
    EXPECT_EQ(readFile(dbPath()), old);
}

TEST_F(CreationTest, FullDiskDuringAnUpgradeKeepsTheOldFile) {
    ASSERT_TRUE(buildOldVersionFile(dbPath(), 310));
    const std::string before = readFile(dbPath());
    {
        // The disk is full only while this object lives. The second start then upgrades from the
        // same old bytes.
        FullDisk full;
        EXPECT_EQ(start(), CopyResult::kFailed);
    }
    EXPECT_EQ(readFile(dbPath()), before);
    EXPECT_EQ(start(), CopyResult::kUpgraded);
    expectPlayerDataKept(310);
}

}  // namespace
}  // namespace varn::test
