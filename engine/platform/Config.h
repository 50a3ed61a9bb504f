// The configuration file ("varn.json", or the file named by VARN_CONFIG): what the system must not
// hard-code — service hosts and keys, the data-file key, the seal's key material, the resources root
// and writable directory, the visible size, the device's language and id. Values are read by a dotted
// path ("services.backupHost"). Values are never logged, because some are secrets.
#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace engine {

class Config {
public:
    static Config& shared();

    // Replaces the configuration with the file's. On failure logs one line naming the file and the
    // fault and leaves the configuration as it was.
    bool loadFile(const std::string& path);
    bool loadText(std::string_view json, const std::string& directory);
    // The path the process should read: $VARN_CONFIG when set, else the given default.
    static std::string pathFromEnvironment(const std::string& defaultPath);

    bool has(std::string_view path) const;
    std::string getString(std::string_view path, const std::string& fallback = {}) const;
    int getInt(std::string_view path, int fallback = 0) const;
    double getDouble(std::string_view path, double fallback = 0.0) const;
    bool getBool(std::string_view path, bool fallback = false) const;

    // Tests and tools override single values.
    void setString(std::string_view path, const std::string& value);
    void setInt(std::string_view path, int value);

    // Directory of the loaded file; relative paths in the configuration are taken from there.
    const std::string& directory() const { return directory_; }
    // A path value made absolute against directory(); empty when the key is missing.
    std::string getPath(std::string_view path) const;

    void reset();

    ~Config();

private:
    Config();
    struct Document;
    std::unique_ptr<Document> doc_;
    std::string directory_;
};

}  // namespace engine
