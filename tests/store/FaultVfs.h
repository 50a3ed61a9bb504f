// A SQLite file layer for tests that counts every write the data store makes (page and journal
// writes, truncations, file deletions) and, at the Nth one, makes it fail or stops the process as
// a crash would. While an object lives it is SQLite's default layer, so every connection opened
// meanwhile goes through it; the store itself is unchanged.
#pragma once

#include <cstddef>

struct sqlite3_vfs;

namespace varn::test {

class FaultVfs {
public:
    enum class Mode {
        kCount,  // counts only
        kFail,   // the Nth write fails with an I/O error; the others go through
        kStop,   // the process ends with kStoppedExitCode just before the Nth write
    };
    static constexpr int kStoppedExitCode = 77;

    FaultVfs(Mode mode = Mode::kCount, size_t at = 0);
    ~FaultVfs();
    FaultVfs(const FaultVfs&) = delete;
    FaultVfs& operator=(const FaultVfs&) = delete;

    // Writes seen so far (the one that failed included).
    size_t writes() const;
    // Whether the Nth write has been reached.
    bool fired() const;

private:
    sqlite3_vfs* previous_ = nullptr;
};

}  // namespace varn::test
