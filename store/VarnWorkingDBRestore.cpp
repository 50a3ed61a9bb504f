// A downloaded backup, judged before it may become the player's data base. Only a file the game
// itself could have made passes: a schema of the game's own (no table, index, view or trigger of
// anyone else's, so no code of a stranger's runs on the player's data), whole, of a version the
// upgrade chain takes, and after the chain exactly the packaged copy's schema; every check within
// the bounds of VarnDBCheckBound.
#include <string>

#include "engine/platform/FileUtils.h"
#include "store/VarnDBConnection.h"
#include "store/VarnDBSchema.h"
#include "store/VarnWorkingDB.h"

namespace {

constexpr const char* kNotUsable = "not a usable data base: ";

bool readPackagedSchema(VarnDBSchema& schema) {
    const std::string packaged =
        engine::FileUtils::getInstance()->fullPathForFilename(VarnWorkingDB::kPackagedFileName);
    VarnDBConnection db;
    return !packaged.empty() && db.open(packaged) && schema.read(db);
}

}  // namespace

std::string VarnWorkingDB::_prepareRestoredFile(const std::string& path,
                                                const VarnDBCheckBound::Limits& bounds) {
    VarnDBSchema expected;
    if (!readPackagedSchema(expected)) return "the packaged data base cannot be read to compare with";
    VarnDBConnection db;
    if (!db.open(path)) return "it does not open as a data base";
    // Every check below runs within the bound, so a file made to be costly to judge is refused soon.
    VarnDBCheckBound bound(db, bounds);
    auto failed = [&bound](const char* why) {
        std::string stopped = bound.stoppedBy();
        return stopped.empty() ? std::string(why) : stopped;
    };
    VarnDBSchema found;
    if (!found.read(db)) return failed("its schema cannot be read");
    // Before anything runs on it, the integrity check included: a trigger of its own would act in the
    // upgrade and in every later change.
    if (std::string unknown = found.unknownTo(expected); !unknown.empty()) return kNotUsable + unknown;
    VarnDBTable check = db.query("PRAGMA integrity_check");
    if (!check.ok) return failed("its integrity check failed");
    if (check.size() != 1 || check.columns.size() != 1 || check.text(0, 0) != "ok")
        return "its integrity check failed";
    VarnDBTable version = db.query("select VersionInfo from GameVersion where Id=1");
    if (!version.ok || version.empty()) return failed("it has no schema version");
    const int stored = version.integer(0, 0);
    if (stored < kOldestUpgradableVersion) {
        return "its schema version " + std::to_string(stored) + " is older than " +
               std::to_string(kOldestUpgradableVersion);
    }
    if (stored > kCurrentVersion) {
        return "its schema version " + std::to_string(stored) + " is newer than " +
               std::to_string(kCurrentVersion);
    }
    if (!_upgrade(db)) return failed("it cannot be brought to the current version");
    if (!found.read(db)) return failed("its schema cannot be read");
    if (std::string difference = found.differenceTo(expected); !difference.empty())
        return kNotUsable + difference;
    return {};
}
