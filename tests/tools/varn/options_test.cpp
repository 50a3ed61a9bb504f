/*
 * Checks how parseOptions turns an argument list into an Options object or an error message. One
 * good list mixes the "--name value" and "--name=value" forms and is read back field by field; a
 * table of bad lists must each give an error whose text names the trouble. The tests share no
 * state and start no runner.
 */
#include "tools/varn/Options.h"

#include <gtest/gtest.h>

namespace varn::runner {
namespace {

TEST(RunnerOptions, ReadsEveryOption) {
    Options o;
    auto error = parseOptions(
        {"--resources", "/r", "--writable=/w", "--config", "c.json", "--script", "s.txt", "--log", "l.txt",
         "--seconds", "2.5", "--seed", "42", "--language", "7", "--realtime", "--verbose", "--every-frame"},
        o);
    ASSERT_FALSE(error.has_value()) << *error;
    EXPECT_EQ(o.resources, "/r");
    EXPECT_EQ(o.writable, "/w");
    EXPECT_EQ(o.config, "c.json");
    EXPECT_EQ(o.script, "s.txt");
    EXPECT_EQ(o.log, "l.txt");
    // The fallback differs from the expected value, so an option left unset fails the comparison.
    EXPECT_DOUBLE_EQ(o.seconds.value_or(-1), 2.5);
    EXPECT_EQ(o.seed.value_or(0), 42u);
    EXPECT_EQ(o.language.value_or(-1), 7);
    EXPECT_TRUE(o.realtime);
    EXPECT_TRUE(o.verbose);
    EXPECT_TRUE(o.everyFrame);
    // Not among the arguments, so it must keep its default.
    EXPECT_FALSE(o.help);
}

TEST(RunnerOptions, RejectsBadArguments) {
    struct Case {
        const char* name;
        std::vector<std::string> args;
        const char* messagePart;
    };
    const Case kCases[] = {
        {"unknown", {"--fast"}, "unknown option \"--fast\""},
        {"positional", {"script.txt"}, "unknown option"},
        {"missing value", {"--seconds"}, "--seconds needs a value"},
        {"negative seconds", {"--seconds", "-1"}, "bad value \"-1\" for --seconds"},
        {"text seconds", {"--seconds", "ten"}, "for --seconds"},
        {"bad seed", {"--seed", "-3"}, "for --seed"},
        {"bad language", {"--language", "ru"}, "for --language"},
        {"empty path", {"--script="}, "for --script"},
        {"flag with value", {"--realtime=1"}, "--realtime takes no value"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        Options o;
        auto error = parseOptions(c.args, o);
        // Stops the test if a bad list was accepted, since the next check dereferences the error.
        ASSERT_TRUE(error.has_value());
        EXPECT_NE(error->find(c.messagePart), std::string::npos) << *error;
    }
}

}  // namespace
}  // namespace varn::runner
