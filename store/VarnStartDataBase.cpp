// The start scene's data-base step: the writable file created, kept, upgraded or replaced by the
// store, or a downloaded backup made the data base once the store has found it sound and brought
// it to the current version beside the data base. Both roads go on to the preload.
#include <memory>
#include <string>

#include "data/VarnLocalized.h"
#include "engine/platform/Log.h"
#include "store/VarnStart.h"
#include "store/VarnStartRestore.h"
#include "store/VarnWorkingDB.h"

namespace {

constexpr const char* kTextRestoreSuccess = "SS_restoreSuccess";

}  // namespace

void VarnStart::_dataBaseCopy() {
    auto db = std::make_unique<VarnWorkingDB>();
    if (db->_dataBaseCopy() == VarnWorkingDB::CopyResult::kFailed)
        engine::log("data base not ready; the start-up goes on");
    else
        db->mendCampaignNames();
    db.reset();
    _schedulePreload();
}

bool VarnStart::_restoreDataBase(const std::string& bytes) {
    if (!VarnStartRestore::install(bytes)) return false;
    VarnWorkingDB().mendCampaignNames();
    _changeSearchTextLabel(VarnLocalized::getString(kTextRestoreSuccess));
    _schedulePreload();
    return true;
}
