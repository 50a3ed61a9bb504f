#include "SimTest.h"

#include <sqlite3.h>

#include <filesystem>
#include <sstream>

#include "data/VarnAllCardData.h"
#include "engine/platform/Device.h"
#include "tests/support/DataPlatform.h"
#include "tools/sim/SimMain.h"

namespace varn::test {

void SimTest::SetUp() { ASSERT_TRUE(openDataPlatform()); }

void SimTest::TearDown() {
    VarnAllCardData::purge();
    purgeDataState();
    engine::Device::reset();
    closeDataPlatform();
}

SimRun SimTest::sim(const std::vector<std::string>& args, const volatile std::sig_atomic_t* interrupted) {
    std::ostringstream out, err;
    SimRun run;
    run.status = sim::runSim(args, out, err, interrupted);
    run.out = out.str();
    run.err = err.str();
    return run;
}

std::string SimTest::playerDataBase(const std::string& statements) {
    const std::string path = (dir_ / "player.db3").string();
    std::filesystem::copy_file(VARN_PACKAGE_DIR "/Varn0.db3", path,
                               std::filesystem::copy_options::overwrite_existing);
    if (!statements.empty()) {
        sqlite3* db = nullptr;
        EXPECT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
        EXPECT_EQ(sqlite3_exec(db, statements.c_str(), nullptr, nullptr, nullptr), SQLITE_OK)
            << sqlite3_errmsg(db);
        sqlite3_close(db);
    }
    return path;
}

}  // namespace varn::test
