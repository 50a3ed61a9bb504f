// The player-record tests' fixture: a copy of the built package's "Varn0.db3" as the player's
// "Varn.db3" in a temporary writable directory, a temporary resources root for the list files a
// test writes (read as plain files), the configuration of this build (the seal's key), the log
// captured and the anti-tamper reports collected.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "store/VarnDBConnection.h"
#include "store/VarnWorkingDB.h"
#include "tests/support/TempDir.h"

namespace varn::test {

// Keeps stderr quiet for the whole life of the fixture, store member included.
struct QuietStderr {
    QuietStderr();
    ~QuietStderr();
};

class RecordsTest : public ::testing::Test, private QuietStderr {
protected:
    void SetUp() override;
    void TearDown() override;

    // Runs SQL straight on the file, as a hand edit or a test's set-up would.
    void exec(const std::string& sql);
    // The first value of a query on the file, as text; "<none>" when it gave no row.
    std::string value(const std::string& sql);
    int number(const std::string& sql);
    // Runs set-up SQL on a sealed set and seals it again, as if the game had written it.
    void writeSealed(int set, const std::string& sql);
    // Whether the set's seal matches, without the store's reaction.
    bool sealMatches(int set);

    // A data file below the resources root.
    void writeResource(const std::string& relative, const std::string& bytes) {
        resources_.write(relative, bytes);
    }

    const std::vector<std::pair<int, std::string>>& reports() const { return reports_; }
    bool logged(const std::string& text) const;

    VarnWorkingDB store;

private:
    TempDir writable_;
    TempDir resources_;
    std::vector<std::pair<int, std::string>> reports_;
};

}  // namespace varn::test
