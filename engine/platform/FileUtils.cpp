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

bool exists(const std::string& path) {
    std::error_code ec;
    return fs::exists(path, ec);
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

void FileUtils::setResourcesRoot(const std::string& dir) { resourcesRoot_ = withSlash(dir); }

void FileUtils::setSearchPaths(const std::vector<std::string>& dirs) {
    searchPaths_.clear();
    for (const auto& dir : dirs) searchPaths_.push_back(withSlash(dir));
}

void FileUtils::addSearchPath(const std::string& dir, bool front) {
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

std::string FileUtils::fullPathForFilename(const std::string& name) const {
    if (name.empty()) return {};
    if (name.front() == '/') return exists(name) ? name : std::string();
    for (const auto& dir : searchPaths_) {
        std::string candidate = (fs::path(dir).is_absolute() ? dir : resourcesRoot_ + dir) + name;
        if (exists(candidate)) return candidate;
    }
    if (!resourcesRoot_.empty() && exists(resourcesRoot_ + name)) return resourcesRoot_ + name;
    return {};
}

bool FileUtils::isFileExist(const std::string& name) const {
    std::string full = fullPathForFilename(name);
    std::error_code ec;
    return !full.empty() && fs::is_regular_file(full, ec);
}

bool FileUtils::isDirectoryExist(const std::string& name) const {
    std::string full = fullPathForFilename(name);
    std::error_code ec;
    return !full.empty() && fs::is_directory(full, ec);
}

long FileUtils::getFileSize(const std::string& name) const {
    std::string full = fullPathForFilename(name);
    std::error_code ec;
    if (full.empty() || !fs::is_regular_file(full, ec)) return -1;
    auto size = fs::file_size(full, ec);
    return ec ? -1 : static_cast<long>(size);
}

std::optional<std::string> FileUtils::readFile(const std::string& name) const {
    std::string full = fullPathForFilename(name);
    std::error_code ec;
    if (full.empty() || !fs::is_regular_file(full, ec)) return std::nullopt;
    std::ifstream in(full, std::ios::binary);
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
    std::error_code ec;
    return fs::remove(fullPath, ec);
}

bool FileUtils::renameFile(const std::string& from, const std::string& to) const {
    std::error_code ec;
    fs::rename(from, to, ec);
    return !ec;
}

bool FileUtils::createDirectory(const std::string& fullPath) const {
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
