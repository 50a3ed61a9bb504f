// Whole battles played by the runner binary from the main menu, with checks beyond their flows' own
// (each script is a flow_ test of its own too): the demo battle repeats line for line for one seed and
// differs for another, and a campaign mission's end leaves the battle for the mission list.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "tests/support/ServicesServer.h"
#include "tests/support/TempDir.h"

namespace {

using varn::test::readFile;
using varn::test::TempDir;

constexpr const char* kDemoFlow = VARN_SOURCE_DIR "/tests/flows/demo_battle.varn";
constexpr const char* kCampaignFlow = VARN_SOURCE_DIR "/tests/flows/test-functions/campaign_mission.varn";

std::string shellQuoted(const std::string& text) { return "'" + text + "'"; }

// The first line (from 1) where the two texts differ.
size_t firstDifferentLine(const std::string& a, const std::string& b) {
    size_t line = 1;
    for (size_t i = 0; i < a.size() && i < b.size() && a[i] == b[i]; ++i) line += a[i] == '\n';
    return line;
}

size_t occurrences(const std::string& text, const std::string& part) {
    size_t count = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size()))
        ++count;
    return count;
}

// A whole battle decides its end once, and takes off its nodes only what is there.
void expectOneDecisionAndNoMissedRemoval(const std::string& log) {
    EXPECT_EQ(occurrences(log, "VarnGame: game over, "), 1u);
    EXPECT_EQ(occurrences(log, "VarnGame: the battle is over already"), 0u);
    EXPECT_EQ(occurrences(log, "removeChildByTag: child not found"), 0u);
}

class BattleFlows : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(server_.start()) << server_.error();
        config_ = dir_.write("varn.json",
                             std::regex_replace(readFile(VARN_BUILD_DIR "/varn.json"),
                                                std::regex("http://127\\.0\\.0\\.1:[0-9]+"), server_.url()));
    }

    // Runs the flow on a fresh device with the seed; the exit status, the log in `log`.
    int run(const std::string& flow, int seed, const std::string& resources, std::string& log) {
        TempDir writable;
        const std::filesystem::path logFile = dir_ / "run.log";
        const std::string command =
            "env -u VARN_CONFIG " + shellQuoted(VARN_BIN_DIR "/varn") + " --config " + shellQuoted(config_) +
            " --resources " + shellQuoted(resources) + " --writable " + shellQuoted(writable.str()) +
            " --script " + shellQuoted(flow) + " --seed " + std::to_string(seed) + " --log " +
            shellQuoted(logFile.string()) + " >" + shellQuoted((dir_ / "out.txt").string()) + " 2>&1";
        const int raw = std::system(command.c_str());
        log = readFile(logFile);
        return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    }

    std::string output() const { return readFile(dir_ / "out.txt"); }

    // The package with the developer's test functions switched on.
    static void copyPackageWithTestFunctions(const TempDir& package) {
        std::filesystem::copy(VARN_PACKAGE_DIR, package.path(), std::filesystem::copy_options::recursive);
        package.write("setting.json", R"([{"TestFunctions": 1}])");
    }

    TempDir dir_;
    varn::test::ServicesServer server_;
    std::string config_;
};

TEST_F(BattleFlows, TheDemoBattleRepeatsLineForLineForOneSeedAndDiffersForAnother) {
    std::string logs[3];
    const int seeds[] = {21, 21, 22};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(seeds[i]);
        ASSERT_EQ(run(kDemoFlow, seeds[i], VARN_PACKAGE_DIR, logs[i]), 0) << output();
        EXPECT_NE(logs[i].find("victory player"), std::string::npos);
        expectOneDecisionAndNoMissedRemoval(logs[i]);
    }
    EXPECT_TRUE(logs[0] == logs[1]) << "the logs differ first at line "
                                    << firstDifferentLine(logs[0], logs[1]);
    EXPECT_NE(logs[0], logs[2]);
}

TEST_F(BattleFlows, ACampaignMissionPlaysToItsEndAndReturnsToTheMissionList) {
    TempDir package;
    copyPackageWithTestFunctions(package);
    std::string log;
    ASSERT_EQ(run(kCampaignFlow, 5, package.str(), log), 0) << output();
    const size_t over = log.find("VarnGame: game over");
    ASSERT_NE(over, std::string::npos);
    EXPECT_NE(log.find("~VarnGame()", over), std::string::npos);
    EXPECT_NE(log.find("VarnCampaignMission()", over), std::string::npos);
    expectOneDecisionAndNoMissedRemoval(log);
}

}  // namespace
