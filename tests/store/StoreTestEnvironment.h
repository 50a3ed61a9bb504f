// The platform as the data store finds it in the game: this build's configuration (the seal's key
// and chain start), the built package as the resources root and a fresh temporary writable
// directory. Helpers put the packaged data base in place and read the file behind the store's back.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "data/VarnAllCardData.h"
#include "data/VarnCryptoPath.h"
#include "data/VarnLocalized.h"
#include "engine/base/Ref.h"
#include "engine/platform/Config.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/Log.h"
#include "engine/platform/WallClock.h"
#include "store/VarnDBConnection.h"
#include "store/VarnSealReport.h"
#include "store/VarnWorkingDB.h"
#include "tests/support/DataPlatform.h"
#include "tests/support/TempDir.h"

namespace varn::test {

class StoreTest : public ::testing::Test {
protected:
    struct Report {
        int set;
        std::string value;
    };

    void SetUp() override {
        ASSERT_TRUE(openDataPlatform());
        engine::FileUtils::getInstance()->setWritablePath(writable_.str());
        VarnSealReport::setSender([this](int set, const std::string& value) {
            reports_.push_back({set, value});
        });
    }

    void TearDown() override {
        VarnSealReport::setSender(nullptr);
        VarnAllCardData::purge();
        purgeDataState();
        engine::WallClock::useSystem();
        closeDataPlatform();
    }

    static std::string packagedPath() { return VARN_PACKAGE_DIR "/Varn0.db3"; }
    std::string dbPath() const { return VarnWorkingDB::dataBasePath(); }
    const TempDir& writable() const { return writable_; }

    // The player's file as a first start leaves it.
    void installPackaged() const {
        std::filesystem::copy_file(packagedPath(), dbPath(),
                                   std::filesystem::copy_options::overwrite_existing);
    }

    // Runs SQL on the player's file on a connection of its own; fails the test when it fails.
    void sql(const std::string& text) const {
        VarnDBConnection db;
        ASSERT_TRUE(db.open(dbPath()));
        ASSERT_TRUE(db.exec(text)) << text << ": " << db.errorMessage();
    }
    VarnDBTable query(const std::string& text) const {
        VarnDBConnection db;
        if (!db.open(dbPath())) return {};
        return db.query(text);
    }
    // The first value of a query, empty when it gave none.
    std::string value(const std::string& text) const {
        auto table = query(text);
        return table.empty() ? std::string() : table.text(0, 0);
    }
    int number(const std::string& text) const { return VarnDBTable::toInt(value(text)); }

    bool logContains(std::string_view text) const { return engine::LogCapture::contains(text); }
    size_t logCount(std::string_view text) const { return engine::LogCapture::count(text); }

    std::vector<Report> reports_;

private:
    TempDir writable_;
};

}  // namespace varn::test
