// Every write of the data store's changes, interrupted: for each operation the writes are counted
// once, then the operation is run again for every N with the Nth write failing, and again with the
// process stopped just before it (in a child process, as a crash or a killed app would). After each
// fault the file must open and pass SQLite's integrity check, the next start must complete, and the
// player's data must be what it was before the operation or what the operation makes of it (for an
// upgrade, whose next start finishes the chain: what an uninterrupted upgrade makes of it), with
// every sealed set still matching its seal.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "tests/store/FaultVfs.h"
#include "tests/store/OldVersionFile.h"
#include "tests/store/StoreTestEnvironment.h"

namespace varn::test {
namespace {

using CopyResult = VarnWorkingDB::CopyResult;
using Mode = FaultVfs::Mode;

// The oldest version the chain upgrades (every step runs) and the version a backup was saved at.
constexpr int kOldestUpgradable = 280;
constexpr int kBackupVersion = 320;

struct Operation {
    const char* name;
    // Puts the player's file in the state the operation starts from.
    std::function<void(const std::string& path)> prepare;
    std::function<void()> run;
    // The operation is an upgrade, which the next start completes.
    bool completedByNextStart;
};

class FaultsTest : public StoreTest {
protected:
    // Every schema object and every row of every table, in a stable order.
    std::vector<std::string> dump() const {
        std::vector<std::string> lines;
        VarnDBConnection db;
        if (!db.open(dbPath())) return {"cannot open"};
        auto objects = db.query("SELECT type, name, sql FROM sqlite_master ORDER BY type, name");
        for (const auto& row : objects.rows) {
            lines.push_back(row[0] + " " + row[1] + ": " + row[2]);
            if (row[0] != "table") continue;
            std::vector<std::string> rows;
            for (const auto& values : db.query("SELECT * FROM [" + row[1] + "]").rows) {
                std::string line = row[1];
                for (const auto& value : values) line += "|" + value;
                rows.push_back(line);
            }
            std::sort(rows.begin(), rows.end());
            lines.insert(lines.end(), rows.begin(), rows.end());
        }
        return lines;
    }

    // The lines only one side has, for a failure message of a readable size.
    static std::string difference(const std::vector<std::string>& now,
                                  const std::vector<std::string>& expected) {
        std::string text;
        for (const auto& line : now) {
            if (std::find(expected.begin(), expected.end(), line) == expected.end())
                text += "+ " + line + "\n";
        }
        for (const auto& line : expected) {
            if (std::find(now.begin(), now.end(), line) == now.end()) text += "- " + line + "\n";
        }
        return text;
    }

    // Runs the operation with the Nth write stopping the process, in a child; true when it stopped.
    static bool runStoppedAt(const Operation& op, size_t at) {
        pid_t child = fork();
        if (child == 0) {
            {
                FaultVfs vfs(Mode::kStop, at);
                op.run();
            }
            _exit(0);
        }
        int status = 0;
        if (child < 0 || waitpid(child, &status, 0) != child) return false;
        return WIFEXITED(status) && WEXITSTATUS(status) == FaultVfs::kStoppedExitCode;
    }

    // What must hold after any fault.
    void expectWhole(const Operation& op, const std::vector<std::string>& before,
                     const std::vector<std::string>& after) {
        {
            VarnDBConnection db;
            ASSERT_TRUE(db.open(dbPath()));
            auto check = db.query("PRAGMA integrity_check");
            ASSERT_TRUE(check.ok);
            ASSERT_FALSE(check.empty());
            EXPECT_EQ(check.text(0, 0), "ok");
        }
        EXPECT_NE(VarnWorkingDB()._dataBaseCopy(), CopyResult::kFailed);
        const auto now = dump();
        if (op.completedByNextStart) {
            EXPECT_TRUE(now == after) << difference(now, after);
        } else {
            EXPECT_TRUE(now == before || now == after) << "neither the data before nor after the change:\n"
                                                       << difference(now, after);
        }
        VarnWorkingDB store;
        for (int set = 1; set <= VarnWorkingDB::kSealSetCount; ++set) {
            EXPECT_TRUE(store._isCryptoParamTag(set)) << "sealed set " << set;
        }
        EXPECT_TRUE(reports_.empty());
        reports_.clear();
    }

    void walkEveryWrite(const Operation& op) {
        SCOPED_TRACE(op.name);
        op.prepare(dbPath());
        const auto before = dump();
        size_t writes = 0;
        {
            FaultVfs vfs;
            op.run();
            writes = vfs.writes();
        }
        ASSERT_GT(writes, 0u);
        const auto after = dump();
        ASSERT_NE(before, after);

        for (size_t at = 1; at <= writes; ++at) {
            SCOPED_TRACE("write " + std::to_string(at) + " of " + std::to_string(writes));
            {
                SCOPED_TRACE("failing");
                op.prepare(dbPath());
                {
                    FaultVfs vfs(Mode::kFail, at);
                    op.run();
                    ASSERT_TRUE(vfs.fired());
                }
                expectWhole(op, before, after);
            }
            {
                SCOPED_TRACE("process stopped");
                op.prepare(dbPath());
                ASSERT_TRUE(runStoppedAt(op, at));
                expectWhole(op, before, after);
            }
            if (HasFatalFailure() || HasNonfatalFailure()) return;  // one position's report is enough
        }
    }

    void installCurrent(const std::string& path) {
        std::filesystem::remove(path + "-journal");
        installPackaged();
        ASSERT_EQ(VarnWorkingDB()._dataBaseCopy(), CopyResult::kCurrent);
    }

    // The old file is built once and copied for every run, so every run starts from the same bytes
    // (its rows carry the time they were made).
    void installOld(const std::string& path, int version) {
        const std::string made = (writable() / ("old-" + std::to_string(version) + ".db3")).string();
        if (!std::filesystem::exists(made)) {
            ASSERT_TRUE(buildOldVersionFile(made, version));
        }
        std::filesystem::remove(path + "-journal");
        std::filesystem::copy_file(made, path, std::filesystem::copy_options::overwrite_existing);
    }

    static int firstDeckId() {
        std::vector<std::string> names;
        std::vector<int> counts;
        std::vector<int> ids;
        VarnWorkingDB().loadDeckNamesForBuilder(names, counts, ids);
        return ids.empty() ? 0 : ids.front();
    }
};

TEST_F(FaultsTest, UpgradeChainSurvivesEveryFault) {
    walkEveryWrite({"upgrade chain from the oldest upgradable version",
                    [this](const std::string& path) { installOld(path, kOldestUpgradable); },
                    [] { VarnWorkingDB()._dataBaseCopy(); }, true});
}

TEST_F(FaultsTest, RestoredBackupUpgradeSurvivesEveryFault) {
    // A restore moves the downloaded file into place and runs the chain on it; the chain is where
    // the data base is written.
    walkEveryWrite({"restore of a backup saved at an older version",
                    [this](const std::string& path) { installOld(path, kBackupVersion); },
                    [] { VarnWorkingDB()._updateDatabaseParametrs(); }, true});
}

TEST_F(FaultsTest, DeckSaveSurvivesEveryFault) {
    walkEveryWrite(
        {"deck save", [this](const std::string& path) { installCurrent(path); },
         [] {
             VarnWorkingDB().saveDeckCardForBuilder(firstDeckId(), {{"bae_drone", 3}, {"dna_larva", 2}});
         },
         false});
}

TEST_F(FaultsTest, SealedChangesSurviveEveryFault) {
    const Operation kChanges[] = {
        {"credits and rating", [this](const std::string& path) { installCurrent(path); },
         [] { VarnWorkingDB().updatePlayerSetting(50, 7); }, false},
        {"cards from a booster", [this](const std::string& path) { installCurrent(path); },
         [] {
             VarnWorkingDB().addCardToReservFromBooster({{"bae_drone", 1}, {"dna_larva", 2}});
         },
         false},
        // The pack and its cards: an app killed after the pack is taken still has the cards.
        {"a booster opened", [this](const std::string& path) { installCurrent(path); },
         [] {
             int left = 0;
             VarnWorkingDB().openBooster("item_booster5", {{"bae_drone", 1}, {"uef_dreadnought", 2}}, left);
         },
         false},
        {"surplus sold", [this](const std::string& path) { installCurrent(path); },
         [] {
             VarnWorkingDB().sellCardsFromReserv({{"bae_drone", 1}, {"uef_rifleman", 0}}, 12);
         },
         false},
        // A draft paid for has its first offer stored: an app killed after paying resumes the run.
        {"a draft paid for", [this](const std::string& path) { installCurrent(path); },
         [] {
             VarnWorkingDB().payForDraft(200, {{"_tempdraft_bae_drone", 1}, {"_tempdraft_dna_larva", 1}});
         },
         false},
        {"a draft deck finished", [this](const std::string& path) { installCurrent(path); },
         [] {
             VarnWorkingDB().completeDraftDeck({{"bae_drone", 4}, {"dna_larva", 26}}, 3);
         },
         false},
    };
    for (const auto& change : kChanges) walkEveryWrite(change);
}

}  // namespace
}  // namespace varn::test
