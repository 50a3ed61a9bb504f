// File access for the game: the app package (a resources root plus search paths, read-only) and
// the writable directory where the player's data lives. Relative names are resolved against the
// search paths first, then the resources root; absolute paths are used as they are.
//
// The package does not change under a running game, so what a relative name resolves to (and
// whether it is a file, a directory or nothing) is looked up on disk once and remembered until the
// root or the search paths change, or this object writes, removes or renames anything. Whoever
// changes the package behind its back (a test writing inputs into it) calls purgeCachedEntries().
#pragma once

#include <optional>
#include <string>
#include <unordered_map>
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

    // Forgets what relative names resolved to.
    void purgeCachedEntries() const { found_.clear(); }

private:
    friend class SharedInstance<FileUtils>;
    FileUtils() = default;

    enum class Kind { kNone, kFile, kDirectory, kOther };
    struct Found {
        std::string path;  // empty when nothing holds the name
        Kind kind = Kind::kNone;
    };
    // The name resolved as fullPathForFilename does, with what stands there.
    Found find(const std::string& name) const;
    static Found look(const std::string& path);

    std::string resourcesRoot_;
    std::vector<std::string> searchPaths_;
    std::string writablePath_;
    mutable std::unordered_map<std::string, Found> found_;
};

}  // namespace engine
