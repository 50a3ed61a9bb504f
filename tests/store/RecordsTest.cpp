/*
 * Prepares and removes the surroundings of a player-record test. SetUp changes state shared by the
 * whole process (log capture, configuration, file roots, the report sender) and TearDown undoes
 * it, so nothing leaks into the next test. exec, value and sealMatches open their own connection
 * beside the store, and so see what is really in the file.
 */
#include "tests/store/RecordsTest.h"

#include <filesystem>

#include "data/VarnCryptoPath.h"
#include "engine/base/Ref.h"
#include "engine/platform/Config.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/Log.h"
#include "engine/platform/WallClock.h"
#include "store/VarnSeal.h"
#include "store/VarnSealReport.h"

namespace varn::test {

QuietStderr::QuietStderr() { engine::LogSink::setStderrEnabled(false); }
QuietStderr::~QuietStderr() { engine::LogSink::setStderrEnabled(true); }

void RecordsTest::SetUp() {
    engine::LogCapture::start();
    engine::LogCapture::clear();
    ASSERT_TRUE(engine::Config::shared().loadFile(VARN_BUILD_DIR "/varn.json"));
    auto* files = engine::FileUtils::getInstance();
    files->setResourcesRoot(resources_.str());
    files->setWritablePath(writable_.str());
    VarnCryptoPath::sharedCryptoPath()->setDesableCrypto(true);
    std::error_code error;
    // Needs the writable path set above, since the player's file lies in that directory.
    std::filesystem::copy_file(VARN_PACKAGE_DIR "/Varn0.db3", VarnWorkingDB::dataBasePath(), error);
    ASSERT_FALSE(error) << "the packaged data base is missing: " << error.message();
    // The sender captures this fixture, so TearDown has to remove it before the fixture is
    // destroyed.
    VarnSealReport::setSender(
        [this](int set, const std::string& value) { reports_.emplace_back(set, value); });
}

void RecordsTest::TearDown() {
    VarnSealReport::setSender(nullptr);
    engine::AutoreleasePool::drain();
    VarnCryptoPath::purge();
    engine::WallClock::useSystem();
    engine::FileUtils::destroyInstance();
    engine::Config::shared().reset();
    engine::LogCapture::stop();
}

// A failed ASSERT leaves only this helper; the calling test goes on.
void RecordsTest::exec(const std::string& sql) {
    VarnDBConnection db;
    ASSERT_TRUE(db.open(VarnWorkingDB::dataBasePath()));
    ASSERT_TRUE(db.exec(sql)) << sql << ": " << db.errorMessage();
}

std::string RecordsTest::value(const std::string& sql) {
    VarnDBConnection db;
    if (!db.open(VarnWorkingDB::dataBasePath())) return "<no file>";
    auto table = db.query(sql);
    EXPECT_TRUE(table.ok) << sql << ": " << db.errorMessage();
    // A failed query also ends here, but has already failed the test above.
    if (!table.ok || table.empty() || table.columns.empty()) return "<none>";
    return table.text(0, 0);
}

int RecordsTest::number(const std::string& sql) { return VarnDBTable::toInt(value(sql)); }

void RecordsTest::writeSealed(int set, const std::string& sql) {
    exec(sql);
    // Without this step the SQL would leave values that the set's old seal no longer matches.
    ASSERT_TRUE(store._updateCryptoParamTag(set));
}

bool RecordsTest::sealMatches(int set) {
    VarnDBConnection db;
    return db.open(VarnWorkingDB::dataBasePath()) &&
           varn_seal::check(db, set, nullptr) == varn_seal::State::kMatch;
}

bool RecordsTest::logged(const std::string& text) const { return engine::LogCapture::contains(text); }

}  // namespace varn::test
