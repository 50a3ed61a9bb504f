#include "engine/platform/FileUtils.h"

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
    std::string temporary = fullPath + ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        if (!out) {
            log("cannot write file %s", fullPath.c_str());
            return false;
        }
        out.write(data.data(), static_cast<std::streamsize>(data.size()));
        out.flush();
        if (!out) {
            log("cannot write file %s", fullPath.c_str());
            out.close();
            std::remove(temporary.c_str());
            return false;
        }
    }
    if (std::rename(temporary.c_str(), fullPath.c_str()) != 0) {
        log("cannot write file %s", fullPath.c_str());
        std::remove(temporary.c_str());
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
