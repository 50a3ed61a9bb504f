// The runner binary run as a child process, as a developer or CI runs it.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "tests/support/ServicesServer.h"
#include "tests/support/TempDir.h"

namespace {

using varn::test::TempDir;

struct Outcome {
    // Stands for a child that did not exit normally; real exit codes lie between 0 and 255, so the
    // two cannot be confused.
    int status = -1;
    std::string out;
    std::string err;
};

// Inside single quotes the shell leaves spaces, dollar signs and backslashes as they are. The text
// must hold no single quote of its own, because that would end the quoting.
std::string quoted(const std::string& text) { return "'" + text + "'"; }

// Counts the lines that hold something: "a\n\nb" gives 2, and an empty text gives 0.
size_t countLines(const std::string& text) {
    size_t lines = 0;
    for (size_t start = 0; start < text.size();) {
        size_t end = text.find('\n', start);
        // A last line without a newline ends at the end of the text, so it is counted too and the
        // loop then stops.
        if (end == std::string::npos) end = text.size();
        if (end > start) ++lines;
        start = end + 1;
    }
    return lines;
}

size_t occurrences(const std::string& text, const std::string& needle) {
    size_t found = 0;
    // The search goes on one character after each match, so overlapping matches count: "aa" is
    // found twice in "aaa".
    for (size_t at = text.find(needle); at != std::string::npos; at = text.find(needle, at + 1)) ++found;
    return found;
}

// The first line (from 1) where the two texts differ.
size_t firstDifferentLine(const std::string& a, const std::string& b) {
    size_t line = 1;
    for (size_t i = 0; i < a.size() && i < b.size() && a[i] == b[i]; ++i) line += a[i] == '\n';
    return line;
}

class RunnerBinary : public ::testing::Test {
protected:
    // Runs varn on the built package with a writable directory of this test, plus the arguments.
    Outcome run(const std::vector<std::string>& args, bool packageArgs = true) {
        // The variable is removed from the child's environment, so a configuration set in the
        // developer's shell cannot change the outcome.
        std::string command = "env -u VARN_CONFIG " + quoted(VARN_BIN_DIR "/varn");
        // Tests that bring their own --config, or that check a faulty one, switch these arguments
        // off.
        if (packageArgs) {
            command += " --config " + quoted(VARN_BUILD_DIR "/varn.json") + " --resources " +
                       quoted(VARN_PACKAGE_DIR) + " --writable " + quoted((dir_ / "writable").string());
        }
        for (const auto& arg : args) command += " " + quoted(arg);
        // Both files are overwritten by the next run in the same test, which is why their contents
        // are read into the Outcome before returning.
        command += " >" + quoted((dir_ / "out.txt").string()) + " 2>" + quoted((dir_ / "err.txt").string());
        int raw = std::system(command.c_str());
        Outcome outcome;
        // std::system gives a wait status, not an exit code, so it has to be decoded before it is
        // compared with 0 or 3.
        outcome.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
        outcome.out = varn::test::readFile(dir_ / "out.txt");
        outcome.err = varn::test::readFile(dir_ / "err.txt");
        return outcome;
    }

    // Returns the path, which the runner puts before the line number in its error messages. The
    // file name is fixed, so a second call in one test replaces the first script.
    std::string script(const std::string& text) { return dir_.write("script.txt", text); }

    // Shared by all runs of one test, including what the runner leaves in the writable directory.
    // Loops whose cases must start clean remove that directory themselves.
    TempDir dir_;
};

TEST_F(RunnerBinary, RunsTheSimulatedTimeAndPrintsTheSummary) {
    // An empty script is still a script, so the demo battle is not played and --seconds alone sets
    // the length: 5 s at 60 frames a second is 300 frames.
    auto outcome = run({"--script", script(""), "--seconds", "5"});
    EXPECT_EQ(outcome.status, 0) << outcome.err;
    EXPECT_NE(outcome.out.find("summary: simulated 5.00 s, 300 frames, scenes visited: "), std::string::npos)
        << outcome.out;
    EXPECT_NE(outcome.out.find("wall time"), std::string::npos) << outcome.out;
}

// The run without a script, as the README's run command starts it: a fresh device against a local
// varn-services that records the launch, the demo battle from the menu, and back to the menu, told
// as a short account while the game's own trace goes to the log file.
TEST_F(RunnerBinary, WithoutAScriptPlaysTheDemoBattleAndEndsAtTheMenu) {
    varn::test::ServicesServer server;
    ASSERT_TRUE(server.start()) << server.error();
    // Every local service address in the built configuration is replaced by that of the server
    // just started, so the run talks to this test's own server.
    const std::string config = std::regex_replace(varn::test::readFile(VARN_BUILD_DIR "/varn.json"),
                                                  std::regex("http://127\\.0\\.0\\.1:[0-9]+"), server.url());
    const std::string writable = (dir_ / "writable").string();
    auto outcome = run({"--config", dir_.write("varn.json", config), "--resources", VARN_PACKAGE_DIR,
                        "--writable", writable},
                       false);
    EXPECT_EQ(outcome.status, 0) << outcome.err;
    EXPECT_NE(outcome.out.find("varn: main menu reached after "), std::string::npos) << outcome.out;
    EXPECT_EQ(outcome.out.find("still unanswered"), std::string::npos) << outcome.out;
    EXPECT_NE(server.log().find("launch: setlaunch action 1"), std::string::npos) << server.log();

    // In order: the menu, the battle, the results, the menu again.
    size_t at = 0;
    for (const char* step : {"varn: scene 1: main menu", "varn: scene 13: battle", "varn: scene 1: main menu",
                             "varn: results: ", "scenes visited: 0 1 13 1"}) {
        SCOPED_TRACE(step);
        // The search starts at the previous match. The second "scene 1: main menu" is therefore
        // looked for from the battle on and cannot be met by the first one. Neighbouring steps
        // have different texts, so a step cannot match its predecessor's place.
        at = outcome.out.find(step, at);
        ASSERT_NE(at, std::string::npos) << outcome.out;
    }
    // Standard output must hold nothing but the runner's own account: a single line of the game's
    // trace would lack the prefix.
    for (size_t start = 0; start < outcome.out.size();) {
        EXPECT_EQ(outcome.out.compare(start, 6, "varn: "), 0) << outcome.out.substr(start, 80);
        start = outcome.out.find('\n', start);
        // Without the test for npos, adding 1 would wrap around to 0 and the loop would begin
        // again at the first line.
        start = start == std::string::npos ? outcome.out.size() : start + 1;
    }
    EXPECT_EQ(outcome.err, "");
    // The results stamp the battle's time in simulated time, which it takes minutes of.
    std::smatch written;
    // The length is checked only if the account tells of a written row; group 1 of the pattern is
    // the battle's seconds.
    if (std::regex_search(outcome.out, written,
                          std::regex("game log row written \\([a-z]+, [0-9]+ rounds, ([0-9]+) s"))) {
        EXPECT_GE(std::stoi(written[1]), 30) << outcome.out;
    }
    const std::string logFile = writable + "/varn.log";
    EXPECT_NE(outcome.out.find("varn: the full log is in " + logFile), std::string::npos) << outcome.out;
    EXPECT_NE(varn::test::readFile(logFile).find("VarnCardData()"), std::string::npos);
}

TEST_F(RunnerBinary, TheLogGoesToAFileAndToStderrOnlyWhenVerbose) {
    struct Case {
        const char* name;
        std::vector<std::string> args;
        bool onStderr;
        // The log file the run must name and fill; empty when no log file is expected.
        std::string file;
    };
    const std::string named = (dir_ / "named.log").string();
    const std::string inWritable = (dir_ / "writable" / "varn.log").string();
    const Case kCases[] = {
        {"default", {}, false, inWritable},
        {"named", {"--log", named}, false, named},
        {"verbose", {"--verbose"}, true, ""},
        {"verbose and named", {"--verbose", "--log", named}, true, named},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        // The log of an earlier case must not stay behind: the default case writes the very file
        // that the verbose case expects to be absent, and a leftover could also pass for a log
        // just written.
        std::filesystem::remove_all(dir_ / "writable");
        std::filesystem::remove(named);
        std::vector<std::string> args = {"--script", script("wait 0.1\n")};
        args.insert(args.end(), c.args.begin(), c.args.end());
        auto outcome = run(args);
        EXPECT_EQ(outcome.status, 0) << outcome.err;
        // Comparing with the flag checks both directions: the line must be on stderr when verbose
        // and must be missing there otherwise.
        EXPECT_EQ(outcome.err.find("varn: app launched") != std::string::npos, c.onStderr) << outcome.err;
        if (c.file.empty()) {
            EXPECT_FALSE(std::filesystem::exists(inWritable));
            EXPECT_EQ(outcome.out.find("the full log is in"), std::string::npos) << outcome.out;
        } else {
            EXPECT_NE(varn::test::readFile(c.file).find("varn: app launched"), std::string::npos);
            EXPECT_NE(outcome.out.find("varn: the full log is in " + c.file), std::string::npos)
                << outcome.out;
        }
    }
}

TEST_F(RunnerBinary, RunsAScriptToItsEnd) {
    // The line after quit waits for a text that is not expected to come, so the run can succeed
    // only if quit really ends the script.
    std::string path = script(
        "# a short session\n"
        "until-log varn: app launched 1\n"
        "wait 0.5\n"
        "tap 640 384\n"
        "drag 100 100 300 200\n"
        "background\n"
        "wait 0.25\n"
        "foreground\n"
        "expect-log the server is temporarily unavailable\n"
        "quit\n"
        "until-log never reached\n");
    std::string logFile = (dir_ / "run.log").string();
    auto outcome = run({"--script", path, "--log", logFile, "--seed", "7", "--language", "7"});
    EXPECT_EQ(outcome.status, 0) << outcome.err;
    // The two waits, 0.5 s and 0.25 s, make up the whole time; the tap, the drag and the first
    // until-log add none. Only the first wait draws frames, 0.5 x 60 = 30.
    EXPECT_NE(outcome.out.find("summary: simulated 0.75 s"), std::string::npos) << outcome.out;
    // The background quarter second passes without frames.
    EXPECT_NE(outcome.out.find(", 30 frames,"), std::string::npos) << outcome.out;
    EXPECT_NE(varn::test::readFile(logFile).find("varn: app launched"), std::string::npos);
}

// Each look at the log starts after the line the previous one found, so a text seen once is not
// found again by the next look.
TEST_F(RunnerBinary, LogChecksReadOnlyWhatCameSinceTheirLastLook) {
    struct Case {
        const char* name;
        std::string script;
        bool passes;
    };
    const Case kCases[] = {
        {"found once", "until-log varn: app launched 1\nwait 0.1\n", true},
        {"not found twice", "until-log varn: app launched 1\nexpect-log varn: app launched\n", false},
        {"a later line after an earlier one", "expect-log VarnStart()\nexpect-log varn: app launched\n",
         true},
        {"an earlier line after a later one", "expect-log varn: app launched\nexpect-log VarnStart()\n",
         false},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        auto outcome = run({"--script", script(c.script)});
        // A failing case accepts any status but 0, and a passing one only 0.
        EXPECT_EQ(outcome.status == 0, c.passes) << outcome.err;
    }
}

// The launch against a real varn-services, the menu and the demo battle: runs of one seed and script
// log the same lines and print the same summary, whether idle frames are skipped (the first two) or
// stepped one by one (the third), and the log file holds only its own run.
TEST_F(RunnerBinary, ASeededScriptRunTwiceLogsTheSameWithTheServices) {
    std::string path = script(
        "until-scene 1 60\n"
        "wait 5\n"
        "tap ButtonDemo\n"
        "until-scene 13 10\n"
        "wait 20\n");
    // All runs log to the same file on purpose: if a run appended instead of starting the file
    // anew, the second log would hold two runs and differ from the first.
    std::string logFile = (dir_ / "run.log").string();
    constexpr int kRuns = 3;
    std::string logs[kRuns];
    std::string summaries[kRuns];
    for (int i = 0; i < kRuns; ++i) {
        SCOPED_TRACE(i);
        varn::test::ServicesServer server;
        ASSERT_TRUE(server.start()) << server.error();
        const std::string config =
            std::regex_replace(varn::test::readFile(VARN_BUILD_DIR "/varn.json"),
                               std::regex("http://127\\.0\\.0\\.1:[0-9]+"), server.url());
        // A new directory for each run, because data saved by one run could change what the next
        // one does and logs.
        TempDir writable;
        std::vector<std::string> args = {"--config",    dir_.write("varn.json", config),
                                         "--resources", VARN_PACKAGE_DIR,
                                         "--writable",  writable.str(),
                                         "--script",    path,
                                         "--seed",      "11",
                                         "--log",       logFile};
        // Only the last run steps through the idle frames, so comparing it with the first shows
        // that skipping them changes nothing in the log.
        if (i == 2) args.push_back("--every-frame");
        auto outcome = run(args, false);
        ASSERT_EQ(outcome.status, 0) << outcome.err;
        EXPECT_NE(server.log().find("launch: setlaunch action 1"), std::string::npos) << server.log();
        logs[i] = varn::test::readFile(logFile);
        // The summary is cut before the wall time, which is real time and differs from run to run.
        summaries[i] = outcome.out.substr(0, outcome.out.find("varn: wall time"));
    }
    EXPECT_NE(summaries[0].find("scenes visited: 0 1 13"), std::string::npos) << summaries[0];
    EXPECT_EQ(occurrences(logs[0], "varn: app launched"), 1u);
    for (int i = 1; i < kRuns; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(summaries[i], summaries[0]);
        // Comparing inside EXPECT_TRUE keeps a failure from printing two whole logs; the number of
        // the first differing line is given instead.
        EXPECT_TRUE(logs[i] == logs[0])
            << "the logs differ first at line " << firstDifferentLine(logs[i], logs[0]);
    }
}

TEST_F(RunnerBinary, FailsOnAnUnmetWaitNamingTheLine) {
    std::string path = script("wait 0.1\n\nuntil-log the text that never comes 0.5\nquit\n");
    auto outcome = run({"--script", path});
    EXPECT_NE(outcome.status, 0);
    EXPECT_NE(
        outcome.err.find(path + ":3: until-log \"the text that never comes\": not logged within 0.50 s"),
        std::string::npos)
        << outcome.err;
    // The summary still tells how far the run got.
    EXPECT_NE(outcome.out.find("summary: simulated 0.60 s"), std::string::npos) << outcome.out;
}

TEST_F(RunnerBinary, FailsOnAMissingLogLine) {
    std::string path = script("expect-log nobody said this\n");
    auto outcome = run({"--script", path});
    EXPECT_NE(outcome.status, 0);
    EXPECT_NE(outcome.err.find(path + ":1: expect-log \"nobody said this\": not in the log"),
              std::string::npos)
        << outcome.err;
}

// A tap by name touches only what a player could: a key of the closed keyboard, Skip while Begin
// stands in its place, or Cancel under a zoomed card fail the script, naming why, and touch nothing;
// a key of the open keyboard is tapped.
TEST_F(RunnerBinary, TapsByNameOnlyWhatAFingerCouldTouch) {
    struct Case {
        const char* name;
        std::string script;
        // Begins with the colon and the line number, as it is searched for right after the
        // script's path.
        std::string failure;  // empty: the script passes
        // A text the game would log if the touch had landed; null when there is nothing to look
        // for.
        const char* notLogged;
    };
    const std::string toProfile =
        "until-scene 1 30\nwait 3\ntap ImageView_Profile\nuntil-scene 4 5\nwait 1\n";
    const std::string toPlacement =
        "until-scene 1 30\nwait 5\ntap ImageView_Duel\nuntil-scene 2 10\nwait 3\ntap ButtonJoin\n"
        "until-log \"VarnGame: cards in the hand\" 30\nwait 2\n";
    const Case kCases[] = {
        {"a key of the closed keyboard", toProfile + "tap Key_97\n",
         ":6: tap \"Key_97\": hidden (its ancestor ", "ZOrder = "},
        {"a key of the open keyboard", toProfile + "tap 640 728\nwait 0.5\ntap Key_97\n", "", nullptr},
        {"Skip during the placement", toPlacement + "tap ButtonSkip\n", ":9: tap \"ButtonSkip\": hidden",
         "onTouchBeginButton"},
        {"Cancel under a card's zoom view",
         "until-scene 1 30\nwait 3\ntap ImageView_MyCollection\nuntil-scene 6 5\nwait 1\ntap uef_rifleman\n"
         "wait 1\ntap ButtonCancel\n",
         ":8: tap \"ButtonCancel\": not the topmost touchable thing at its centre (1170, 728): "
         "VarnCollection "
         "(tag 0) lies on top",
         nullptr},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        const std::string path = script(c.script);
        const std::string logFile = (dir_ / "run.log").string();
        // Each case starts as a fresh device. The log lies outside this directory and is named
        // again for every run.
        std::filesystem::remove_all(dir_ / "writable");
        auto outcome = run({"--script", path, "--log", logFile});
        EXPECT_EQ(outcome.status == 0, c.failure.empty()) << outcome.err;
        if (!c.failure.empty()) {
            EXPECT_NE(outcome.err.find(path + c.failure), std::string::npos) << outcome.err;
        }
        if (c.notLogged) {
            EXPECT_EQ(varn::test::readFile(logFile).find(c.notLogged), std::string::npos);
        }
    }
}

TEST_F(RunnerBinary, ChecksTheDataBaseAndNamesTheLineOfAWrongValue) {
    std::string path = script(
        "until-scene 1 30\n"
        "expect-db \"select Credits from PlayerSetting where Id = 1\" 500\n"
        "expect-db \"select Credits from PlayerSetting where Id = 1\" 7\n");
    auto outcome = run({"--script", path});
    EXPECT_NE(outcome.status, 0);
    EXPECT_NE(
        outcome.err.find(path + ":3: expect-db \"select Credits from PlayerSetting where Id = 1\": \"500\", "
                                "not \"7\""),
        std::string::npos)
        << outcome.err;
}

TEST_F(RunnerBinary, BadInputGivesOneErrorLine) {
    struct Case {
        const char* name;
        std::vector<std::string> args;
        // False where the case gives its own --config. The others need a working package, so that
        // the script or the option is the only thing wrong.
        bool packageArgs;
        std::string expected;
    };
    // The text breaks off after the key, so the file can be read but not parsed.
    std::string bad = dir_.write("bad.json", "{ \"resourcesRoot\": ");
    std::string badScript = dir_.write("bad-script.txt", "wait 1\nfly 2\n");
    std::string missing = (dir_ / "missing").string();
    const Case kCases[] = {
        {"missing config", {"--config", missing + ".json"}, false, missing + ".json"},
        {"malformed config", {"--config", bad}, false, "not a valid configuration file"},
        {"missing resources",
         {"--config", VARN_BUILD_DIR "/varn.json", "--resources", missing},
         false,
         "resources root not found: " + missing},
        {"missing script",
         {"--script", missing + ".txt"},
         true,
         "cannot read the script " + missing + ".txt"},
        {"bad script line", {"--script", badScript}, true, badScript + ":2: unknown command \"fly\""},
        {"unknown option", {"--fast"}, true, "unknown option \"--fast\""},
        {"bad seconds", {"--seconds", "soon"}, true, "bad value \"soon\" for --seconds"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        auto outcome = run(c.args, c.packageArgs);
        EXPECT_NE(outcome.status, 0);
        EXPECT_EQ(countLines(outcome.err), 1u) << outcome.err;
        // Searching backwards from position 0 can match only at the very start, so this checks the
        // prefix.
        EXPECT_EQ(outcome.err.rfind("varn: ", 0), 0u) << outcome.err;
        EXPECT_NE(outcome.err.find(c.expected), std::string::npos) << outcome.err;
        // Not even a summary is printed, since the run did not begin.
        EXPECT_EQ(outcome.out, "");
    }
}

// A script's text reaches the terminal only as a short, escaped quote: a 50 MB line and the bytes
// that would clear the screen or retitle the terminal, at parse time and while running.
TEST_F(RunnerBinary, QuotesScriptTextShortAndEscaped) {
    // 50 shifted left by 20 bits is 52,428,800 characters.
    const std::string huge(50u << 20, 'x');
    struct Case {
        const char* name;
        std::string script;
        std::string expected;
    };
    const Case kCases[] = {
        {"a bad line of 50 MB", "wait 0.1\nfly" + huge + "\n", ":2: unknown command \"flyxxx"},
        {"a missing log text with controls",
         "expect-log \x1b]0;owned\x07\x1b[2J" + std::string(1u << 20, 'y') + "\n",
         ":1: expect-log \"\\x1b]0;owned\\x07\\x1b[2Jyyy"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        // The text reaches the runner through a file; a command line could not carry 50 MB.
        auto outcome = run({"--script", script(c.script)});
        EXPECT_NE(outcome.status, 0);
        const std::string firstLine = outcome.err.substr(0, outcome.err.find('\n'));
        // The limit includes the script's path and the escapes. The message cuts the line as well,
        // so that a failure does not flood the test's own output.
        EXPECT_LT(firstLine.size(), 400u) << firstLine.substr(0, 400);
        EXPECT_NE(firstLine.find(c.expected), std::string::npos) << firstLine.substr(0, 400);
        // The raw escape and bell bytes are looked for in all of stderr, not just in its first
        // line.
        EXPECT_EQ(outcome.err.find('\x1b'), std::string::npos);
        EXPECT_EQ(outcome.err.find('\x07'), std::string::npos);
    }
}

}  // namespace

namespace {

// The same fixture under a suite name of its own, so that a test filter can pick or leave out the
// tests about pictures and windows.
class RunnerPictures : public RunnerBinary {};

// One named screenshot is asked for but three files are expected: the runner also takes one for
// scene 0 and one for scene 1.
TEST_F(RunnerPictures, ScreenshotsAreWrittenWithoutADisplayNamedWithTheFrame) {
    const auto shots = dir_ / "shots";
    auto outcome = run(
        {"--script", script("until-scene 1 30\nwait 1\nscreenshot menu\n"), "--screenshots", shots.string()},
        true);
    ASSERT_EQ(outcome.status, 0) << outcome.err;
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(shots))
        names.push_back(entry.path().filename());
    // A directory is listed in no particular order. The names begin with six digits of the frame
    // number, so sorting them as text puts them in the order they were taken.
    std::sort(names.begin(), names.end());
    // Stops here on a wrong count, because the checks below index the first three names.
    ASSERT_EQ(names.size(), 3u) << testing::PrintToString(names);
    EXPECT_TRUE(std::regex_match(names[0], std::regex("[0-9]{6}-scene-0\\.png")));
    EXPECT_TRUE(std::regex_match(names[1], std::regex("[0-9]{6}-scene-1\\.png")));
    EXPECT_TRUE(std::regex_match(names[2], std::regex("[0-9]{6}-menu\\.png")));
    // A PNG file starts with one byte that is not text, followed by these three letters.
    EXPECT_EQ(varn::test::readFile(shots / names[2]).substr(1, 3), "PNG");
}

TEST_F(RunnerPictures, AWindowWithoutADisplayIsAClearFailure) {
    // The child inherits this process's environment, so both variables must go before the run.
    // They stay unset for later tests in the same process.
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
    auto outcome = run({"--window", "--script", script("quit\n")});
    // The exact code matters here, unlike in the other failure tests, which accept any status but
    // 0.
    EXPECT_EQ(outcome.status, 3);
    EXPECT_NE(outcome.err.find("varn: --window: no display"), std::string::npos) << outcome.err;
}

}  // namespace
