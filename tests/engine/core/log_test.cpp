#include "engine/platform/Log.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/support/TempDir.h"

namespace {

using engine::LogCapture;

class LogTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::LogSink::setStderrEnabled(false);
        LogCapture::clear();
    }
    void TearDown() override {
        LogCapture::stop();
        LogCapture::clear();
        engine::LogSink::setFile("");
        engine::LogSink::setStderrEnabled(true);
    }
};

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
