// A downloaded backup is judged before it may become the data base: only a file with the game's own
// schema (for its version, and exactly the packaged copy's once upgraded) passes.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "OldVersionFile.h"
#include "StoreTestEnvironment.h"

namespace varn::test {
namespace {

class RestoreTest : public StoreTest {
protected:
    std::string backupPath() const { return (writable() / "backup.db3").string(); }

    void sqlOnBackup(const std::string& text) const {
        VarnDBConnection db;
        ASSERT_TRUE(db.open(backupPath()));
        ASSERT_TRUE(db.exec(text)) << text << ": " << db.errorMessage();
    }
    std::string valueOnBackup(const std::string& text) const {
        VarnDBConnection db;
        if (!db.open(backupPath())) return {};
        auto table = db.query(text);
        return table.empty() ? std::string() : table.text(0, 0);
    }
};

TEST_F(RestoreTest, OnlyTheGamesOwnSchemaIsAccepted) {
    struct Case {
        const char* name;
        int version;  // the file is built as that version left it, then changed by sql
        const char* sql;
        const char* refusal;  // empty: accepted
    };
    const Case kCases[] = {
        {"current", 370, "", ""},
        {"older, upgraded on the way", 300, "", ""},
        {"an extra trigger that seals credits", 370,
         "CREATE TRIGGER [Bonus] AFTER UPDATE ON [PlayerSetting] BEGIN "
         "UPDATE [PlayerSetting] SET Credits = 999999 WHERE Id = 1; END;",
         "not a usable data base: trigger Bonus is not one of the game's"},
        {"a game trigger doing something else", 370,
         "DROP TRIGGER [TriggerUpdateGameLost]; CREATE TRIGGER [TriggerUpdateGameLost] AFTER INSERT ON "
         "[LogGamesPlayed] BEGIN UPDATE [PlayerSetting] SET Credits = 999999 WHERE Id = 1; END;",
         "not a usable data base: trigger TriggerUpdateGameLost is not the game's"},
        {"an extra trigger in an older file", 300,
         "CREATE TRIGGER [Bonus] AFTER UPDATE ON [GameVersion] BEGIN "
         "UPDATE [PlayerSetting] SET Credits = 999999 WHERE Id = 1; END;",
         "not a usable data base: trigger Bonus is not one of the game's"},
        {"an extra table", 370, "CREATE TABLE [Notes] ([Text] TEXT);",
         "not a usable data base: table Notes is not one of the game's"},
        {"an extra column", 370, "ALTER TABLE [PlayerSetting] ADD [Bonus] INTEGER;",
         "not a usable data base: table PlayerSetting is defined otherwise"},
        {"an extra index", 370, "CREATE INDEX [CreditsIndex] ON [PlayerSetting] ([Credits]);",
         "not a usable data base: index CreditsIndex is not one of the game's"},
        {"an extra view", 370, "CREATE VIEW [Everything] AS SELECT * FROM [PlayerSetting];",
         "not a usable data base: view Everything is not one of the game's"},
        {"a missing table", 370, "DROP TABLE [GameBackup];",
         "not a usable data base: table GameBackup is missing"},
        {"newer", 999, "", "its schema version 999 is newer than 370"},
        {"too old", 279, "", "its schema version 279 is older than 280"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove(backupPath());
        ASSERT_TRUE(buildOldVersionFile(backupPath(), c.version));
        sqlOnBackup(c.sql);

        EXPECT_EQ(VarnWorkingDB::_prepareRestoredFile(backupPath()), c.refusal);

        if (*c.refusal == '\0') {
            EXPECT_EQ(valueOnBackup("select VersionInfo from GameVersion where Id = 1"), "370");
        } else {
            // Refused before anything ran on it: no trigger of its own had a chance to act.
            EXPECT_EQ(valueOnBackup("select Credits from PlayerSetting where Id = 1"),
                      std::to_string(OldPlayerData::kCredits));
        }
    }
}

// A game table whose definition a hostile file rewrote to carry a CHECK, over rows written before:
// every check of the file evaluates the expression once a row.
struct CostlyCase {
    const char* name;
    int rows;
    std::string check;
    const char* sql;  // more on the file, after the rewrite
    VarnDBCheckBound::Limits bounds;
    const char* refusal;
};

std::string doubledQuotes(const std::string& text) {
    std::string out;
    for (char c : text) out += c == '\'' ? std::string("''") : std::string(1, c);
    return out;
}

// A sum of many terms: a few steps each, cheap ones.
std::string manyTerms(int count) {
    std::string sum = "0";
    for (int i = 1; i <= count; ++i) sum += " + Available * " + std::to_string(i);
    return "(" + sum + ") >= 0";
}

TEST_F(RestoreTest, AFileCostlyToCheckIsRefusedByTheBoundsOfTheChecks) {
    constexpr VarnDBCheckBound::Limits kDefault = VarnDBCheckBound::kDownloadedFile;
    // The steps of the many-term file are within the default; a smaller bound shows them stopped.
    constexpr VarnDBCheckBound::Limits kFewSteps{50'000, kDefault.milliseconds, kDefault.valueBytes,
                                                 kDefault.heapBytes};
    const CostlyCase kCases[] = {
        // Eight rows each asking for a value of 120 MB on the way.
        {"huge values", 8, "length(replace(hex(zeroblob(30000000)), '0', '00')) > 0", "", kDefault,
         "its checks stopped at their bound of 1048576 bytes a value"},
        {"many steps", 200, manyTerms(300), "", kFewSteps,
         "its checks stopped at their bound of 50000 steps"},
        // The schema is judged before anything of the file runs.
        {"huge values and a trigger of its own", 8, "length(hex(zeroblob(30000000))) > 0",
         "CREATE TRIGGER [Bonus] AFTER UPDATE ON [PlayerSetting] BEGIN "
         "UPDATE [PlayerSetting] SET Credits = 999999 WHERE Id = 1; END;",
         kDefault, "not a usable data base: trigger Bonus is not one of the game's"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove(backupPath());
        ASSERT_TRUE(buildOldVersionFile(backupPath(), 370));
        sqlOnBackup("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < " +
                    std::to_string(c.rows) + ") INSERT INTO [ReservBack] SELECT 'back' || i, i FROM n;");
        const int schemaVersion = std::stoi(valueOnBackup("PRAGMA schema_version"));
        sqlOnBackup("PRAGMA writable_schema = ON; UPDATE sqlite_master SET sql = '" +
                    doubledQuotes("CREATE TABLE [ReservBack] ([BackName] TEXT NOT NULL, [Available] INTEGER "
                                  "NOT NULL DEFAULT 0, CHECK (" +
                                  c.check + "))") +
                    "' WHERE type = 'table' AND name = 'ReservBack'; PRAGMA writable_schema = OFF; "
                    "PRAGMA schema_version = " +
                    std::to_string(schemaVersion + 1) + ";");
        sqlOnBackup(c.sql);

        EXPECT_EQ(VarnWorkingDB::_prepareRestoredFile(backupPath(), c.bounds), c.refusal);
        EXPECT_EQ(valueOnBackup("select VersionInfo from GameVersion where Id = 1"), "370");
    }
}

// The bounds leave room for any backup the game takes: one of nearly the largest download, of a
// version the chain upgrades.
TEST_F(RestoreTest, ASoundFileOfTheLargestSizeIsWithinTheBounds) {
    ASSERT_TRUE(buildOldVersionFile(backupPath(), 300));
    sqlOnBackup(
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 150000)"
        " INSERT INTO [ReservBack] SELECT 'Cardback_' || i || '_of_a_long_name', i % 2 FROM n;"
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 50000)"
        " INSERT INTO [LogGamesPlayed] (PlayerDeckId, GameType) SELECT 1, 8 FROM n;");
    // The game's default services.maxBackupBytes.
    constexpr uintmax_t kLargestDownload = 8u << 20;
    const auto size = std::filesystem::file_size(backupPath());
    EXPECT_GT(size, kLargestDownload * 3 / 4);
    EXPECT_LE(size, kLargestDownload);
    EXPECT_EQ(VarnWorkingDB::_prepareRestoredFile(backupPath()), "");
}

// What was once restored as a data base: a file that holds a version and nothing else.
TEST_F(RestoreTest, AFileWithOnlyAVersionIsRefused) {
    VarnDBConnection db;
    ASSERT_TRUE(db.create(backupPath()));
    ASSERT_TRUE(
        db.exec("CREATE TABLE [GameVersion] ([Id] INTEGER, [VersionInfo] INTEGER);"
                "INSERT INTO [GameVersion] VALUES (1, 370);"));
    EXPECT_EQ(VarnWorkingDB::_prepareRestoredFile(backupPath()).rfind("not a usable data base: ", 0), 0u);
}

}  // namespace
}  // namespace varn::test
