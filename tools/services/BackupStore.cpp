#include "tools/services/BackupStore.h"

#include <filesystem>

#include "engine/platform/FileUtils.h"
#include "tools/services/ServiceForm.h"

namespace services {

namespace {

constexpr const char* kBackupSuffix = ".db3";

}  // namespace

BackupStore::BackupStore(std::string directory) : directory_(std::move(directory)) {}

bool BackupStore::prepare() const {
    std::error_code error;
    std::filesystem::create_directories(directory_, error);
    return std::filesystem::is_directory(directory_, error);
}

std::string BackupStore::pathFor(const std::string& userHash) const {
    if (!isUserHash(userHash)) return {};
    std::string path = (std::filesystem::path(directory_) / (userHash + kBackupSuffix)).string();
    if (!engine::FileUtils::isInsideDirectory(directory_, path)) return {};
    return path;
}

bool BackupStore::write(const std::string& userHash, const std::string& bytes) const {
    std::string path = pathFor(userHash);
    return !path.empty() && engine::FileUtils::getInstance()->writeStringToFile(bytes, path);
}

std::optional<std::string> BackupStore::read(const std::string& userHash) const {
    std::string path = pathFor(userHash);
    if (path.empty()) return std::nullopt;
    return engine::FileUtils::getInstance()->readFile(path);
}

bool BackupStore::exists(const std::string& userHash) const {
    std::string path = pathFor(userHash);
    std::error_code error;
    return !path.empty() && std::filesystem::is_regular_file(path, error);
}

}  // namespace services
