/*
 * Turns user hashes and copy names into .db3 paths in three directories and does the file work
 * there. Names are checked in _pathFor and _copyPath, which give an empty path for a bad one; the
 * public methods then fail, return nothing or do nothing. New bytes come in through write, while
 * snapshots and older copies are linked from the user's current file. prepare has to run first,
 * since it makes the directories.
 */
#include "tools/services/BackupStore.h"

#include <filesystem>

#include "tools/services/DurableFile.h"
#include "tools/services/ServiceForm.h"

namespace services {

namespace {

constexpr const char* kBackupSuffix = ".db3";
constexpr const char* kBackupsDir = "backups";
constexpr const char* kSnapshotsDir = "backupcodes";
constexpr const char* kOlderDir = "replacedbackups";
constexpr size_t kMaxCopyNameLength = 64;

// Digits and a to f only, so neither a dot nor a slash can lead out of the directory: "3fa9"
// passes, while "3FA9", "../a" and an empty name do not.
bool isCopyName(const std::string& name) {
    if (name.empty() || name.size() > kMaxCopyNameLength) return false;
    for (char c : name) {
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    }
    return true;
}

// Joins without checking, so callers check the name first: "backups" and "3fa9" give
// backups/3fa9.db3.
std::string inside(const std::string& directory, const std::string& name) {
    return (std::filesystem::path(directory) / (name + kBackupSuffix)).string();
}

}  // namespace

BackupStore::BackupStore(const std::string& dataDir)
    : backups_((std::filesystem::path(dataDir) / kBackupsDir).string()),
      snapshots_((std::filesystem::path(dataDir) / kSnapshotsDir).string()),
      older_((std::filesystem::path(dataDir) / kOlderDir).string()) {}

bool BackupStore::prepare() const {
    for (const auto* directory : {&backups_, &snapshots_, &older_}) {
        std::error_code error;
        std::filesystem::create_directories(*directory, error);
        // Decides instead of the error from creating, so a directory that is already there is
        // fine, while a plain file in its place is not.
        if (!std::filesystem::is_directory(*directory, error)) return false;
    }
    return true;
}

std::string BackupStore::_pathFor(const std::string& userHash) const {
    return isUserHash(userHash) ? inside(backups_, userHash) : std::string();
}

std::string BackupStore::_copyPath(const std::string& directory, const std::string& name) const {
    return isCopyName(name) ? inside(directory, name) : std::string();
}

bool BackupStore::write(const std::string& userHash, const std::string& bytes) const {
    std::string path = _pathFor(userHash);
    return !path.empty() && writeFileDurably(path, bytes);
}

std::optional<std::string> BackupStore::read(const std::string& userHash) const {
    std::string path = _pathFor(userHash);
    if (path.empty()) return std::nullopt;
    return readFileNoFollow(path);
}

bool BackupStore::exists(const std::string& userHash) const {
    std::string path = _pathFor(userHash);
    std::error_code error;
    // symlink_status does not follow links, so a symbolic link does not count as a backup; a
    // missing file gives false without throwing.
    return !path.empty() && std::filesystem::is_regular_file(std::filesystem::symlink_status(path, error));
}

// Fails when the user has no current file to link from. The snapshot keeps its content only as
// long as write puts a new file in place and does not change the old one's bytes.
bool BackupStore::keepSnapshot(const std::string& userHash, const std::string& name) const {
    std::string from = _pathFor(userHash);
    std::string to = _copyPath(snapshots_, name);
    return !from.empty() && !to.empty() && linkFileDurably(from, to);
}

std::optional<std::string> BackupStore::readSnapshot(const std::string& name) const {
    std::string path = _copyPath(snapshots_, name);
    if (path.empty()) return std::nullopt;
    return readFileNoFollow(path);
}

void BackupStore::removeSnapshot(const std::string& name) const {
    std::string path = _copyPath(snapshots_, name);
    if (!path.empty()) removeFile(path);
}

// A bad name is passed over silently, and the caller gets no result either way.
void BackupStore::removeOlderCopy(const std::string& name) const {
    std::string path = _copyPath(older_, name);
    if (!path.empty()) removeFile(path);
}

bool BackupStore::keepOlderCopy(const std::string& userHash, const std::string& name) const {
    std::string from = _pathFor(userHash);
    std::string to = _copyPath(older_, name);
    return !from.empty() && !to.empty() && linkFileDurably(from, to);
}

}  // namespace services
