// A fresh directory under the system's temporary directory, removed with everything in it when the
// object goes away. Tests put their data-base files, writable directories and fixtures here.
#pragma once

#include <filesystem>
#include <string>

namespace varn::test {

class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& path() const { return path_; }
    // The directory as a string ending with '/', the form the engine uses for the writable path.
    std::string str() const { return path_.string() + "/"; }
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

    // Writes a file below the directory (creating parent folders) and returns its full path.
    std::string write(const std::string& relative, const std::string& bytes) const;

private:
    std::filesystem::path path_;
};

// Whole contents of a file, or empty when it cannot be read.
std::string readFile(const std::filesystem::path& path);

}  // namespace varn::test
