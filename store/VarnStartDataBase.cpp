// The start scene's data-base step: the writable file created, kept, upgraded or replaced by the
// store, or a downloaded backup made the data base once it has proved to be a sound one. Both roads
// go on to the preload.
#include <memory>
#include <string>
#include <string_view>

#include "data/VarnLocalized.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/Log.h"
#include "store/VarnDBConnection.h"
#include "store/VarnStart.h"
#include "store/VarnWorkingDB.h"

namespace {

// Every SQLite 3 file begins with these 16 bytes, the terminating zero included.
constexpr std::string_view kSqliteHeader{"SQLite format 3\0", 16};
constexpr const char* kDownloadSuffix = ".download";
constexpr const char* kTextRestoreSuccess = "SS_restoreSuccess";

// Why a downloaded file cannot become the data base; empty when it can.
std::string refusal(const std::string& path) {
    VarnDBConnection db;
    if (!db.open(path)) return "it does not open as a data base";
    VarnDBTable check = db.query("PRAGMA integrity_check");
    if (!check.ok || check.size() != 1 || check.columns.size() != 1 || check.text(0, 0) != "ok")
        return "its integrity check failed";
    VarnDBTable version = db.query("select VersionInfo from GameVersion where Id=1");
    if (!version.ok || version.empty()) return "it has no schema version";
    const int stored = version.integer(0, 0);
    if (stored < VarnWorkingDB::kOldestUpgradableVersion) {
        return "its schema version " + std::to_string(stored) + " is older than " +
               std::to_string(VarnWorkingDB::kOldestUpgradableVersion);
    }
    return {};
}

}  // namespace

void VarnStart::_dataBaseCopy() {
    auto db = std::make_unique<VarnWorkingDB>();
    if (db->_dataBaseCopy() == VarnWorkingDB::CopyResult::kFailed)
        engine::log("data base not ready; the start-up goes on");
    db.reset();
    _schedulePreload();
}

bool VarnStart::_restoreDataBase(const std::string& bytes) {
    if (bytes.size() < kSqliteHeader.size() ||
        std::string_view(bytes).substr(0, kSqliteHeader.size()) != kSqliteHeader) {
        engine::log("backup not restored: the download is not a data base");
        return false;
    }
    engine::FileUtils* files = engine::FileUtils::getInstance();
    const std::string path = VarnWorkingDB::dataBasePath();
    const std::string download = path + kDownloadSuffix;
    if (!files->writeStringToFile(bytes, download)) {
        engine::log("backup not restored: cannot write %s", download.c_str());
        files->removeFile(download);
        return false;
    }
    const std::string why = refusal(download);
    if (!why.empty()) {
        engine::log("backup not restored: %s", why.c_str());
        files->removeFile(download);
        return false;
    }
    if (!files->renameFile(download, path)) {
        engine::log("backup not restored: cannot move it to %s", path.c_str());
        files->removeFile(download);
        return false;
    }
    // The restored file is brought to the current schema whatever version it was saved at.
    if (!std::make_unique<VarnWorkingDB>()->_updateDatabaseParametrs())
        engine::log("restored data base not fully upgraded; the next start goes on with it");
    engine::log("backup restored");
    _changeSearchTextLabel(VarnLocalized::getString(kTextRestoreSuccess));
    _schedulePreload();
    return true;
}
