/*
 * Checks that Config answers lookups by dotted path with fallbacks, keeps its old values when a
 * load fails, and can read the project's own settings file; the tests share one Config object, so
 * each resets it at its end.
 */
#include "engine/platform/Config.h"

#include <gtest/gtest.h>

#include "engine/platform/Log.h"
#include "tests/support/TempDir.h"

namespace {

using engine::Config;

TEST(Config, ReadsValuesByDottedPath) {
    Config& config = Config::shared();
    ASSERT_TRUE(config.loadText(R"({"a": {"b": "text", "n": 7, "f": true}, "root": "res"})", "/base"));
    EXPECT_EQ(config.getString("a.b"), "text");
    EXPECT_EQ(config.getInt("a.n"), 7);
    EXPECT_TRUE(config.getBool("a.f"));
    EXPECT_EQ(config.getString("a.missing", "fallback"), "fallback");
    EXPECT_EQ(config.getInt("a.b", -1), -1);  // wrong kind gives the fallback
    EXPECT_EQ(config.getPath("root"), "/base/res");
    // The path a.c does not exist yet, so setting a.c.d has to create the object between.
    config.setString("a.c.d", "set");
    EXPECT_EQ(config.getString("a.c.d"), "set");
    config.reset();
}

TEST(Config, BadFilesKeepThePreviousConfiguration) {
    varn::test::TempDir dir;
    Config& config = Config::shared();
    ASSERT_TRUE(config.loadText(R"({"keep": "me"})", ""));
    engine::LogCapture::start();
    struct Case {
        const char* name;
        const char* text;
    };
    // The array is valid JSON but has no named values at its root, so it has to be turned down
    // like broken text; each failure is followed by a read of the value loaded before.
    const Case kCases[] = {{"not json", "{oops"}, {"array", "[1, 2]"}, {"empty", ""}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(config.loadFile(dir.write(std::string(c.name) + ".json", c.text)));
        EXPECT_EQ(config.getString("keep"), "me");
    }
    EXPECT_FALSE(config.loadFile((dir / "absent.json").string()));
    EXPECT_TRUE(engine::LogCapture::contains("config: cannot read"));
    engine::LogCapture::stop();
    engine::LogCapture::clear();
    config.reset();
}

TEST(Config, TheProjectDefaultsLoad) {
    Config& config = Config::shared();
    ASSERT_TRUE(config.loadFile(VARN_SOURCE_DIR "/varn.json"));
    EXPECT_EQ(config.getString("dataFileKey").size(), 20u);
    EXPECT_EQ(config.getInt("visibleSize.width"), 1280);
    config.reset();
}

}  // namespace
