// The stored backups under the data directory: the current backup of each user hash, the snapshot
// each backup code was issued for, and the older copies that a redeemed code replaced. Every file
// is written whole and durably (DurableFile), and a name that is not a user hash or a stored copy's
// own name never becomes a path.
#pragma once

#include <optional>
#include <string>

namespace services {

class BackupStore {
public:
    explicit BackupStore(const std::string& dataDir);

    // Creates the directories; false when it cannot.
    bool prepare() const;
    bool write(const std::string& userHash, const std::string& bytes) const;
    std::optional<std::string> read(const std::string& userHash) const;
    bool exists(const std::string& userHash) const;

    // The user's backup as it is now, kept under the name (lowercase hex) for a code; the user's
    // later uploads leave it as it is.
    bool keepSnapshot(const std::string& userHash, const std::string& name) const;
    std::optional<std::string> readSnapshot(const std::string& name) const;
    void removeSnapshot(const std::string& name) const;
    // The user's backup as it is now, kept under the name before something replaces it.
    bool keepOlderCopy(const std::string& userHash, const std::string& name) const;
    void removeOlderCopy(const std::string& name) const;

private:
    // Empty when the user hash is not one.
    std::string _pathFor(const std::string& userHash) const;
    // Empty when the name is not a stored copy's name.
    std::string _copyPath(const std::string& directory, const std::string& name) const;

    std::string backups_;
    std::string snapshots_;
    std::string older_;
};

}  // namespace services
