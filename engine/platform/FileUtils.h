// File access for the game: the app package (a resources root plus search paths, read-only) and
// the writable directory where the player's data lives. Relative names are resolved against the
// search paths first, then the resources root; absolute paths are used as they are.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/SharedInstance.h"

namespace engine {

class FileUtils {
public:
    static FileUtils* getInstance();
    // Back to an empty configuration (no root, no search paths, no writable directory).
    static void destroyInstance();

    void setResourcesRoot(const std::string& dir);
    const std::string& getResourcesRoot() const { return resourcesRoot_; }
    void setSearchPaths(const std::vector<std::string>& dirs);
    void addSearchPath(const std::string& dir, bool front = false);
    const std::vector<std::string>& getSearchPaths() const { return searchPaths_; }

    // The writable directory, always ending with '/'; created when set.
    void setWritablePath(const std::string& dir);
    std::string getWritablePath() const { return writablePath_; }

    // Full path of an existing file or directory, or empty when no root holds it.
    std::string fullPathForFilename(const std::string& name) const;
    bool isFileExist(const std::string& name) const;
    bool isDirectoryExist(const std::string& name) const;
    long getFileSize(const std::string& name) const;

    // Whole contents, resolved like fullPathForFilename; nullopt when missing or unreadable.
    std::optional<std::string> readFile(const std::string& name) const;
    // Same, but empty when missing (for callers that treat both alike).
    std::string getStringFromFile(const std::string& name) const;

    // Writes through a temporary file beside it ("<path>.tmp", created anew, never through a link),
    // flushed to disk and renamed into place, then the directory synced: a failed write never leaves
    // half a file, and a finished one survives a power cut.
    bool writeStringToFile(const std::string& data, const std::string& fullPath) const;
    bool removeFile(const std::string& fullPath) const;
    bool renameFile(const std::string& from, const std::string& to) const;
    bool createDirectory(const std::string& fullPath) const;

    // True when the path, once made absolute and normal, lies inside the directory.
    static bool isInsideDirectory(const std::string& dir, const std::string& path);

private:
    friend class SharedInstance<FileUtils>;
    FileUtils() = default;

    std::string resourcesRoot_;
    std::vector<std::string> searchPaths_;
    std::string writablePath_;
};

}  // namespace engine
