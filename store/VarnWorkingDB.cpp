/*
 * Gives the data base methods their way to the file: a path in the writable directory and an open
 * call that works on it. VarnStartRestore installs a backup under the same dataBasePath(), so a
 * later _open() reads the restored file.
 */
#include "store/VarnWorkingDB.h"

#include "engine/platform/FileUtils.h"
#include "engine/platform/Log.h"
#include "store/VarnDBConnection.h"
#include "store/VarnDBMessages.h"

namespace {

constexpr const char* kDataBaseFileName = "Varn.db3";

}  // namespace

VarnWorkingDB::VarnWorkingDB() { engine::log("VarnWorkingDB()"); }

VarnWorkingDB::~VarnWorkingDB() { engine::log("~VarnWorkingDB()"); }

std::string VarnWorkingDB::dataBasePath() {
    return engine::FileUtils::getInstance()->getWritablePath() + kDataBaseFileName;
}

bool VarnWorkingDB::_open(VarnDBConnection& db) const { return db.open(dataBasePath()); }

bool VarnWorkingDB::setEnableForeignKeys(bool) {
    VarnDBConnection db;
    if (!_open(db)) return false;
    if (!db.enableForeignKeys()) {
        engine::logLine(varn_db::kForeignKeysFailed);
        return false;
    }
    return true;
}
