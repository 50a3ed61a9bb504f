// The stored backups: one data-base file per user hash under the data directory. A file is always
// written whole (temporary file, then rename), and a name that is not a user hash never becomes a
// path.
#pragma once

#include <optional>
#include <string>

namespace services {

class BackupStore {
public:
    explicit BackupStore(std::string directory);

    // Creates the directory; false when it cannot.
    bool prepare() const;
    bool write(const std::string& userHash, const std::string& bytes) const;
    std::optional<std::string> read(const std::string& userHash) const;
    bool exists(const std::string& userHash) const;

private:
    // Empty when the user hash is not one.
    std::string pathFor(const std::string& userHash) const;

    std::string directory_;
};

}  // namespace services
