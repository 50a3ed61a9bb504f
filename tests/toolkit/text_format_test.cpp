/*
 * Checks that a printf-style text is formatted when its conversions match the given arguments in
 * number and type, and otherwise comes back unchanged with a log entry. The log capture is global,
 * so the test starts, clears and stops it itself.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/platform/Log.h"
#include "ui/VarnTextFormat.h"

namespace varn::test {
namespace {

TEST(TextFormatTest, FormatsOnlyTextsThatFitTheirArguments) {
    engine::LogCapture::start();
    engine::LogCapture::clear();
    struct Case {
        const char* name;
        std::string text;
        std::string expected;
        bool logged;
    };
    // Every text is given the one integer 3, as an ability hint gives its value.
    const Case kCases[] = {
        {"integer", "Heal %d", "Heal 3", false},
        {"flags and width", "[%+03d]", "[+03]", false},
        {"percent sign", "%d%% chance", "3% chance", false},
        {"length modifier", "%ld cards", "3 cards", false},
        {"no conversion", "Heal", "Heal", true},
        {"text wanted", "Poison %s", "Poison %s", true},
        {"two wanted", "%d of %d", "%d of %d", true},
        {"writes memory", "%n", "%n", true},
        {"pointer", "%p", "%p", true},
        {"star width", "%*d", "%*d", true},
        {"positional", "%1$d", "%1$d", true},
        {"huge width", "%99999999d", "%99999999d", true},
        {"lone percent", "50%", "50%", true},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        // Without this, the message of an earlier refused case would still be found in the log.
        engine::LogCapture::clear();
        EXPECT_EQ(VarnTextFormat::format(c.text, {3}), c.expected);
        EXPECT_EQ(engine::LogCapture::contains("shown unformatted"), c.logged);
    }
    EXPECT_EQ(VarnTextFormat::format("%s wins %d credits (%.1f)", {"Anna", 10, 2.5}),
              "Anna wins 10 credits (2.5)");
    // The two UTF-8 bytes of one Cyrillic letter must pass through %s intact.
    EXPECT_EQ(VarnTextFormat::format("%s", {std::string("\xD0\x96")}), "\xD0\x96");
    EXPECT_FALSE(VarnTextFormat::matches("%d", {"text"}));
    // A text without conversions fits an empty argument list, whereas "Heal" above is refused
    // because its 3 would go unused.
    EXPECT_TRUE(VarnTextFormat::matches("no values", {}));
    engine::LogCapture::stop();
}

}  // namespace
}  // namespace varn::test
