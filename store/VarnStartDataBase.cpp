// The start scene's data-base step: the writable file created, kept, upgraded or replaced by the
// store, or a downloaded backup made the data base once the store has found it sound and brought
// it to the current version beside the data base. Both roads go on to the preload.
#include <memory>
#include <string>
#include <string_view>

#include "data/VarnLocalized.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/Log.h"
#include "store/VarnStart.h"
#include "store/VarnWorkingDB.h"

namespace {

// Every SQLite 3 file begins with these 16 bytes, the terminating zero included.
constexpr std::string_view kSqliteHeader{"SQLite format 3\0", 16};
constexpr const char* kDownloadSuffix = ".download";
constexpr const char* kJournalSuffix = "-journal";
constexpr const char* kTextRestoreSuccess = "SS_restoreSuccess";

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
    // A journal left by a download that was being upgraded when the app died would be played into
    // this one.
    files->removeFile(download + kJournalSuffix);
    if (!files->writeStringToFile(bytes, download)) {
        engine::log("backup not restored: cannot write %s", download.c_str());
        files->removeFile(download);
        return false;
    }
    const std::string why = VarnWorkingDB::_prepareRestoredFile(download);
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
    engine::log("backup restored");
    _changeSearchTextLabel(VarnLocalized::getString(kTextRestoreSuccess));
    _schedulePreload();
    return true;
}
