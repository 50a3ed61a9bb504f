/*
 * Checks that the JSON reader refuses text nested too deep or not in UTF-8, and that a refused
 * text changes nothing in the configuration. Small builders make the nested input, which goes
 * through parseJson or, for the configuration, through Config::loadText.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/platform/Config.h"
#include "engine/platform/JsonText.h"

namespace {

using engine::JsonEncoding;
using engine::kMaxJsonDepth;
using engine::parseJson;

std::string repeat(const std::string& piece, int times) {
    std::string out;
    out.reserve(piece.size() * static_cast<size_t>(times));
    for (int i = 0; i < times; ++i) out += piece;
    return out;
}

std::string nestedArrays(int depth) { return repeat("[", depth) + repeat("]", depth); }

// Text nested a million deep once overflowed the stack of every reader; now the parse refuses
// anything past the cap, at any depth, and takes what is within it.
TEST(JsonText, NestingPastTheCapIsRefusedAtAnyDepth) {
    struct Case {
        const char* name;
        std::string text;
        bool ok;
    };
    const Case kCases[] = {
        {"arrays a million deep, unclosed", std::string(1'000'000, '['), false},
        {"objects a million deep, unclosed", repeat(R"({"a":)", 1'000'000), false},
        {"arrays and objects a million deep, closed", repeat(R"([{"a":)", 500'000) + repeat("}]", 500'000),
         false},
        {"arrays just past the cap", nestedArrays(kMaxJsonDepth + 1), false},
        {"arrays at the cap", nestedArrays(kMaxJsonDepth), true},
        {"a deep value inside an otherwise sound text table",
         R"({"strings": )" + std::string(200'000, '[') + "}", false},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        rapidjson::Document doc;
        const auto result = parseJson(c.text, doc);
        EXPECT_EQ(result.ok, c.ok) << result.error;
        // A refused text must leave no half-built tree behind, even when much of it was read
        // before the cap.
        if (!c.ok) {
            EXPECT_TRUE(doc.IsNull());
        }
    }
    rapidjson::Document doc;
    // The message names the cap, 512, so the text tried here is 513 arrays deep.
    EXPECT_NE(parseJson(nestedArrays(kMaxJsonDepth + 1), doc).error.find("nested deeper than 512"),
              std::string::npos);
}

TEST(JsonText, TextMustBeUtf8UnlessTakenAsBytes) {
    // The bytes ff and fe occur nowhere in valid UTF-8, so the default encoding refuses the text,
    // while kBytesAsGiven has to hand them back unchanged.
    const std::string text = "{\"t\": \"\xff\xfe ok\"}";
    rapidjson::Document doc;
    EXPECT_FALSE(parseJson(text, doc));
    ASSERT_TRUE(parseJson(text, doc, JsonEncoding::kBytesAsGiven));
    EXPECT_EQ(std::string(doc["t"].GetString()), "\xff\xfe ok");
}

TEST(JsonText, TheConfigurationRefusesADeepFileAndKeepsItsValues) {
    engine::Config& config = engine::Config::shared();
    ASSERT_TRUE(config.loadText(R"({"keep": "me"})", ""));
    EXPECT_FALSE(config.loadText(R"({"a": )" + std::string(1'000'000, '['), ""));
    EXPECT_EQ(config.getString("keep"), "me");
    // The configuration is shared by the whole process, so the key must not stay for later tests.
    config.reset();
}

}  // namespace
