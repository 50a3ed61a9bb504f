#include "engine/platform/Log.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/support/TempDir.h"

namespace {

using engine::kMaxLogLineBytes;
using engine::LogCapture;

class LogTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::LogSink::setStderrEnabled(false);
        LogCapture::clear();
        LogCapture::start();
    }
    void TearDown() override {
        LogCapture::stop();
        LogCapture::clear();
        engine::LogSink::setFile("");
        engine::LogSink::setStderrEnabled(true);
    }
};

// A value of any size (a 100 MB card name) makes a line of bounded size that still says how long it
// was; a line within the bound is kept whole.
TEST_F(LogTest, ALongLineIsCutWithItsLengthNoted) {
    const std::string huge(100 * 1024 * 1024, 'n');
    struct Case {
        const char* name;
        std::string prefix;  // formatted before the value through log(); none: the value through logLine()
        std::string value;
        bool cut;
    };
    const Case kCases[] = {
        {"formatted", "String not found for key: ", huge, true},
        {"whole line", "", huge, true},
        {"at the bound", "", std::string(kMaxLogLineBytes, 'a'), false},
        {"short", "String not found for key: ", "CardName", false},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        LogCapture::clear();
        if (c.prefix.empty()) {
            engine::logLine(c.value);
        } else {
            engine::log("%s%s", c.prefix.c_str(), c.value.c_str());
        }
        ASSERT_EQ(LogCapture::lines().size(), 1u);
        const std::string& line = LogCapture::lines().back();
        const std::string whole = c.prefix + c.value;
        if (!c.cut) {
            EXPECT_EQ(line, whole);
            continue;
        }
        EXPECT_LT(line.size(), kMaxLogLineBytes + 64);
        EXPECT_EQ(whole.compare(0, kMaxLogLineBytes, line, 0, kMaxLogLineBytes), 0);
        EXPECT_NE(line.find("(cut, " + std::to_string(whole.size()) + " bytes in all)"), std::string::npos);
    }
}

TEST_F(LogTest, ACutNeverSplitsACharacter) {
    // Two-byte characters from an odd offset put the bound in the middle of one.
    engine::logLine("x" + [] {
        std::string text;
        for (size_t i = 0; i < kMaxLogLineBytes; ++i) text += "\xd0\x96";
        return text;
    }());
    const std::string& line = LogCapture::lines().back();
    const size_t kept = line.find("...");
    ASSERT_NE(kept, std::string::npos);
    EXPECT_EQ(kept % 2, 1u);  // "x" and whole characters
}

// A reader keeps its place by line number even after the capture has dropped its oldest lines.
TEST_F(LogTest, LineNumbersSurviveTheDroppingOfOldLines) {
    LogCapture::start(4);
    for (int i = 0; i < 7; ++i) engine::log("line %d", i);
    ASSERT_EQ(LogCapture::total(), 7u);
    ASSERT_LT(LogCapture::lines().size(), 7u);

    struct Case {
        const char* text;
        size_t from;
        size_t found;
    };
    const Case kCases[] = {
        {"line 6", 0, 6},
        {"line 5", 5, 5},
        {"line 5", 6, LogCapture::npos},
        {"line", 6, 6},
        {"line 0", 0, LogCapture::npos},  // dropped
        {"line", 7, LogCapture::npos},
        {"line", 100, LogCapture::npos},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(std::string(c.text) + " from " + std::to_string(c.from));
        EXPECT_EQ(LogCapture::find(c.text, c.from), c.found);
    }
}

TEST_F(LogTest, TheLogFileStartsAfresh) {
    varn::test::TempDir dir;
    const std::string path = dir.write("run.log", "an older run\n");
    ASSERT_TRUE(engine::LogSink::setFile(path));
    engine::log("this run");
    engine::LogSink::setFile("");
    EXPECT_EQ(varn::test::readFile(path), "this run\n");
}

}  // namespace
