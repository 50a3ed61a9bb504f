// The set-up the data-store benchmarks share: the game's configuration, the built package as the
// resources, and a writable directory of the run's own under the temporary directory, removed when
// the object goes.
#pragma once

#include <filesystem>

class StoreBenchDirectory {
public:
    // "<tmp>/varn-bench-<name>-<pid>".
    explicit StoreBenchDirectory(const char* name);
    ~StoreBenchDirectory();
    StoreBenchDirectory(const StoreBenchDirectory&) = delete;
    StoreBenchDirectory& operator=(const StoreBenchDirectory&) = delete;

    const std::filesystem::path& path() const { return dir_; }
    // Makes it the writable directory again, for benchmarks of one run that each have their own.
    void use() const;

private:
    std::filesystem::path dir_;
};
