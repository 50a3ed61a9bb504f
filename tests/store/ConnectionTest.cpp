// The connection layer keeps SQLite handles between operations; every operation must still see the
// file as it is on disk, and every connection must start as a freshly opened one would.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <functional>
#include <string>

#include "tests/store/StoreTestEnvironment.h"

namespace varn::test {
namespace {

namespace fs = std::filesystem;

class ConnectionTest : public StoreTest {
protected:
    void SetUp() override {
        StoreTest::SetUp();
        installPackaged();
    }

    // A data base of one table, Marker, at the path.
    static void writeMarkerFile(const std::string& path) {
        VarnDBConnection db;
        ASSERT_TRUE(db.create(path));
        ASSERT_TRUE(db.exec("CREATE TABLE Marker (Id INTEGER)"));
    }

    bool hasMarker() const { return number("SELECT COUNT(*) FROM sqlite_master WHERE name = 'Marker'") == 1; }
};

TEST_F(ConnectionTest, AnOperationSeesTheFileAsItIsOnDiskNow) {
    struct Case {
        const char* name;
        std::function<void(const std::string& path, const std::string& other)> change;
        bool opens;
        bool marker;
    };
    const Case kCases[] = {
        {"unchanged", [](const std::string&, const std::string&) {}, true, false},
        {"replaced by another file",
         [](const std::string& path, const std::string& other) { fs::rename(other, path); }, true, true},
        {"overwritten in place",
         [](const std::string& path, const std::string& other) {
             fs::copy_file(other, path, fs::copy_options::overwrite_existing);
         },
         true, true},
        {"written behind the store's back",
         [](const std::string& path, const std::string&) {
             sqlite3* raw = nullptr;
             ASSERT_EQ(sqlite3_open(path.c_str(), &raw), SQLITE_OK);
             EXPECT_EQ(sqlite3_exec(raw, "CREATE TABLE Marker (Id INTEGER)", nullptr, nullptr, nullptr),
                       SQLITE_OK);
             sqlite3_close(raw);
         },
         true, true},
        {"deleted", [](const std::string& path, const std::string&) { fs::remove(path); }, false, false},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        installPackaged();
        const std::string other = (writable() / "other.db3").string();
        fs::remove(other);
        ASSERT_NO_FATAL_FAILURE(writeMarkerFile(other));
        // Twice, so that the second operation would be handed a kept handle.
        EXPECT_FALSE(hasMarker());
        EXPECT_FALSE(hasMarker());

        ASSERT_NO_FATAL_FAILURE(c.change(dbPath(), other));
        engine::LogCapture::clear();
        VarnDBConnection db;
        EXPECT_EQ(db.open(dbPath()), c.opens);
        EXPECT_EQ(logContains("open database failed"), !c.opens);
        if (c.opens) {
            EXPECT_EQ(hasMarker(), c.marker);
        }
    }
}

TEST_F(ConnectionTest, EachConnectionStartsAsANewOneWould) {
    {
        VarnDBConnection db;
        ASSERT_TRUE(db.open(dbPath()));
        ASSERT_TRUE(db.enableForeignKeys());
        ASSERT_TRUE(db.exec("BEGIN"));
        ASSERT_TRUE(db.exec("CREATE TABLE LeftOpen (Id INTEGER)"));
    }
    VarnDBConnection db;
    ASSERT_TRUE(db.open(dbPath()));
    EXPECT_EQ(db.query("PRAGMA foreign_keys").text(0, 0), "0");
    EXPECT_FALSE(db.hasTable("LeftOpen"));
    // Nothing of the last connection holds a lock: another one writes at once.
    VarnDBConnection other;
    ASSERT_TRUE(other.open(dbPath()));
    EXPECT_TRUE(other.exec("BEGIN IMMEDIATE; CREATE TABLE Written (Id INTEGER); COMMIT"));
    EXPECT_TRUE(db.hasTable("Written"));
}

}  // namespace
}  // namespace varn::test
