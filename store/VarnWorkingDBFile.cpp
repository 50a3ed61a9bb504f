// The writable file itself, before the start-up relies on it: whether it is there, usable, locked
// for now, or unusable (not a data base, damaged, a directory, of a newer version than this game
// knows), and setting an unusable one aside under a new name. Nothing here ever deletes the file.
#include <sqlite3.h>

#include <filesystem>
#include <string>

#include "engine/platform/Log.h"
#include "store/VarnDBConnection.h"
#include "store/VarnWorkingDB.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kAsideSuffix = ".unusable-";
// SQLite's files beside the data base: a journal left there would be played into a fresh file.
constexpr const char* kCompanionSuffixes[] = {"-journal", "-wal", "-shm"};
constexpr int kMaxAsideNumber = 1000;

bool isLockCode(int code) {
    const int primary = code & 0xff;
    return primary == SQLITE_BUSY || primary == SQLITE_LOCKED;
}

bool isDamageCode(int code) {
    const int primary = code & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT || primary == SQLITE_FORMAT;
}

// What a failed open or statement means for the file: locked, unusable, or left alone.
VarnWorkingDB::FileState stateOfFailure(const VarnDBConnection& db, const char* doing, std::string& why) {
    const int code = db.lastCode();
    if (isLockCode(code)) {
        why = "it is locked";
        return VarnWorkingDB::FileState::kLocked;
    }
    if (isDamageCode(code)) {
        why = std::string(code == SQLITE_NOTADB ? "it is not a data base" : "it is damaged") + " (" + doing +
              " failed with " + std::to_string(code) + ")";
        return VarnWorkingDB::FileState::kUnusable;
    }
    // A file that cannot be opened or read for another reason (rights, input/output) may be sound.
    why = std::string(doing) + " failed with " + std::to_string(code);
    return VarnWorkingDB::FileState::kLocked;
}

}  // namespace

VarnWorkingDB::FileState VarnWorkingDB::_checkDataBaseFile(std::string& why) {
    const std::string path = dataBasePath();
    std::error_code error;
    const fs::file_status status = fs::status(path, error);
    if (status.type() == fs::file_type::not_found) return FileState::kMissing;
    if (error) {
        why = "it cannot be looked at (" + error.message() + ")";
        return FileState::kLocked;
    }
    if (status.type() == fs::file_type::directory) {
        why = "it is a directory";
        return FileState::kUnusable;
    }
    if (status.type() != fs::file_type::regular) {
        why = "it is not a file";
        return FileState::kUnusable;
    }
    VarnDBConnection db;
    if (!db.open(path)) return stateOfFailure(db, "opening", why);
    VarnDBTable check = db.query("PRAGMA quick_check");
    if (!check.ok) return stateOfFailure(db, "its check", why);
    if (check.size() != 1 || check.columns.size() != 1 || check.text(0, 0) != "ok") {
        why = "it is damaged (its check found " + std::to_string(check.size()) + " faults)";
        return FileState::kUnusable;
    }
    VarnDBTable version = db.query("select VersionInfo from GameVersion where Id=1");
    if (!version.ok && db.lastFailure() == VarnDBFailure::kFile)
        return stateOfFailure(db, "its version", why);
    // A file without a version is the upgrade's to replace (keeping it beside); one from a newer game
    // holds what this one cannot know, and stays as that game left it.
    if (version.ok && !version.empty() && version.integer(0, 0) > kCurrentVersion) {
        why = "its version " + version.text(0, 0) + " is newer than " + std::to_string(kCurrentVersion);
        return FileState::kUnusable;
    }
    return FileState::kUsable;
}

std::string VarnWorkingDB::_setDataBaseAside(const std::string& why) {
    const std::string path = dataBasePath();
    std::error_code error;
    for (int n = 1; n <= kMaxAsideNumber; ++n) {
        const std::string aside = path + kAsideSuffix + std::to_string(n);
        // Not found is the only answer that frees a name (it also comes with an error code).
        if (fs::symlink_status(aside, error).type() != fs::file_type::not_found) continue;
        fs::rename(path, aside, error);
        if (error) break;
        for (const char* suffix : kCompanionSuffixes) {
            std::error_code companion;
            if (fs::exists(fs::symlink_status(path + suffix, companion)))
                fs::rename(path + suffix, aside + suffix, companion);
        }
        engine::log("data base %s set aside as %s: %s", path.c_str(), aside.c_str(), why.c_str());
        return aside;
    }
    engine::log("data base %s cannot be set aside (%s); left as it is", path.c_str(), why.c_str());
    return {};
}
