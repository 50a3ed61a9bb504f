// The platform as varn-sim finds it (this build's configuration, the package as the resources
// root), a temporary directory for data bases and reports, and a run of the tool in-process.
#pragma once

#include <gtest/gtest.h>

#include <csignal>
#include <string>
#include <vector>

#include "tests/support/TempDir.h"

namespace varn::test {

struct SimRun {
    int status = 0;
    std::string out;
    std::string err;
};

class SimTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    SimRun sim(const std::vector<std::string>& args, const volatile std::sig_atomic_t* interrupted = nullptr);
    // A copy of the packaged data base in the temporary directory, with the statements run on it.
    std::string playerDataBase(const std::string& statements = "");

    TempDir dir_;
};

}  // namespace varn::test
