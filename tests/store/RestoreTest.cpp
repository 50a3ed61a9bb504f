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
