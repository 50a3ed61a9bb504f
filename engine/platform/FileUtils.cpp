#include "engine/platform/FileUtils.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include "engine/platform/Log.h"

namespace fs = std::filesystem;

namespace engine {
namespace {

std::string withSlash(std::string dir) {
    if (!dir.empty() && dir.back() != '/') dir.push_back('/');
    return dir;
}

bool syncDirectoryOf(const std::string& path) {
    std::string dir = fs::path(path).parent_path().string();
    if (dir.empty()) dir = ".";
    const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    // A file system that cannot sync a directory (EINVAL) keeps its renames its own way.
    const bool synced = ::fsync(fd) == 0 || errno == EINVAL;
    ::close(fd);
    return synced;
}

}  // namespace

FileUtils* FileUtils::getInstance() { return SharedInstance<FileUtils>::get(); }

void FileUtils::destroyInstance() { SharedInstance<FileUtils>::destroy(); }

void FileUtils::setResourcesRoot(const std::string& dir) {
    resourcesRoot_ = withSlash(dir);
    purgeCachedEntries();
}

void FileUtils::setSearchPaths(const std::vector<std::string>& dirs) {
    purgeCachedEntries();
    searchPaths_.clear();
    for (const auto& dir : dirs) searchPaths_.push_back(withSlash(dir));
}

void FileUtils::addSearchPath(const std::string& dir, bool front) {
    purgeCachedEntries();
    if (front) {
        searchPaths_.insert(searchPaths_.begin(), withSlash(dir));
    } else {
        searchPaths_.push_back(withSlash(dir));
    }
}

void FileUtils::setWritablePath(const std::string& dir) {
    writablePath_ = withSlash(dir);
    if (!writablePath_.empty()) {
        std::error_code ec;
        fs::create_directories(writablePath_, ec);
        if (ec) log("cannot create writable directory %s: %s", writablePath_.c_str(), ec.message().c_str());
    }
}

FileUtils::Found FileUtils::look(const std::string& path) {
    std::error_code ec;
    const fs::file_status status = fs::status(path, ec);
    if (ec || !fs::exists(status)) return {};
    if (fs::is_regular_file(status)) return {path, Kind::kFile};
    return {path, fs::is_directory(status) ? Kind::kDirectory : Kind::kOther};
}

FileUtils::Found FileUtils::find(const std::string& name) const {
    if (name.empty()) return {};
    // Absolute paths reach the writable directory, which changes: always asked anew.
    if (name.front() == '/') return look(name);
    if (auto it = found_.find(name); it != found_.end()) return it->second;
    Found found;
    for (const auto& dir : searchPaths_) {
        found = look((fs::path(dir).is_absolute() ? dir : resourcesRoot_ + dir) + name);
        if (found.kind != Kind::kNone) break;
    }
    if (found.kind == Kind::kNone && !resourcesRoot_.empty()) found = look(resourcesRoot_ + name);
    found_.emplace(name, found);
    return found;
}

std::string FileUtils::fullPathForFilename(const std::string& name) const { return find(name).path; }

bool FileUtils::isFileExist(const std::string& name) const { return find(name).kind == Kind::kFile; }

bool FileUtils::isDirectoryExist(const std::string& name) const {
    return find(name).kind == Kind::kDirectory;
}

long FileUtils::getFileSize(const std::string& name) const {
    const Found found = find(name);
    if (found.kind != Kind::kFile) return -1;
    std::error_code ec;
    auto size = fs::file_size(found.path, ec);
    return ec ? -1 : static_cast<long>(size);
}

std::optional<std::string> FileUtils::readFile(const std::string& name) const {
    const Found found = find(name);
    if (found.kind != Kind::kFile) return std::nullopt;
    std::ifstream in(found.path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream bytes;
    bytes << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return std::move(bytes).str();
}

std::string FileUtils::getStringFromFile(const std::string& name) const {
    return readFile(name).value_or("");
}

bool FileUtils::writeStringToFile(const std::string& data, const std::string& fullPath) const {
    purgeCachedEntries();
    const std::string temporary = fullPath + ".tmp";
    // Whatever is at the temporary name (a file left by a crash, or a link planted there) goes, and
    // the new file is created exclusively without following links, so no write lands elsewhere.
    if (::unlink(temporary.c_str()) != 0 && errno != ENOENT) {
        log("cannot write file %s: %s is in the way", fullPath.c_str(), temporary.c_str());
        return false;
    }
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd < 0) {
        log("cannot write file %s", fullPath.c_str());
        return false;
    }
    bool written = true;
    for (size_t done = 0; written && done < data.size();) {
        const ssize_t n = ::write(fd, data.data() + done, data.size() - done);
        if (n < 0 && errno == EINTR) continue;
        written = n > 0;
        if (written) done += static_cast<size_t>(n);
    }
    // On disk before the rename, so the name never points at bytes a power cut could lose.
    written = written && ::fsync(fd) == 0;
    written = ::close(fd) == 0 && written;
    if (!written || std::rename(temporary.c_str(), fullPath.c_str()) != 0) {
        log("cannot write file %s", fullPath.c_str());
        ::unlink(temporary.c_str());
        return false;
    }
    // The rename itself lasts only once the directory is on disk too.
    if (!syncDirectoryOf(fullPath)) {
        log("cannot sync the directory of %s", fullPath.c_str());
        return false;
    }
    return true;
}

bool FileUtils::removeFile(const std::string& fullPath) const {
    purgeCachedEntries();
    std::error_code ec;
    return fs::remove(fullPath, ec);
}

bool FileUtils::renameFile(const std::string& from, const std::string& to) const {
    purgeCachedEntries();
    std::error_code ec;
    fs::rename(from, to, ec);
    return !ec;
}

bool FileUtils::createDirectory(const std::string& fullPath) const {
    purgeCachedEntries();
    std::error_code ec;
    fs::create_directories(fullPath, ec);
    return !ec && fs::is_directory(fullPath, ec);
}

bool FileUtils::isInsideDirectory(const std::string& dir, const std::string& path) {
    std::error_code ec;
    fs::path base = fs::weakly_canonical(fs::absolute(dir, ec), ec);
    fs::path target = fs::weakly_canonical(fs::absolute(path, ec), ec);
    if (ec) return false;
    if (base.has_filename() == false && base.has_parent_path() && base != base.root_path()) {
        base = base.parent_path();  // drop a trailing separator
    }
    auto targetIt = target.begin();
    for (const auto& part : base) {
        if (targetIt == target.end() || part != *targetIt) return false;
        ++targetIt;
    }
    return true;
}

}  // namespace engine
