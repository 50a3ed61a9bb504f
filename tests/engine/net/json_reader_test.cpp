/*
 * Pins down what JsonReader::parse accepts, what it leaves out and what it refuses. Parsed objects
 * are flattened to short strings by describe, so a whole result compares in one step and a
 * mismatch prints readably. Refused bodies must give an empty optional, which differs from the
 * empty list that "[]" and "{}" give.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/network/JsonReader.h"

namespace {

using engine::JsonMember;
using engine::JsonObject;
using engine::JsonReader;

// One object written as "name=kind:value" items, kinds s (string), n (number), o (other).
std::vector<std::string> describe(const JsonObject& object) {
    std::vector<std::string> items;
    // Members are taken in stored order and none are merged, so the expected lists check order and
    // duplicates too.
    for (const auto& m : object.members) {
        if (m.isString()) {
            items.push_back(m.name + "=s:" + m.text);
        } else if (m.isNumber()) {
            char number[32];
            // %g drops trailing zeros: 0 prints as "0" and 1.5 as "1.5".
            std::snprintf(number, sizeof number, "%g", m.number);
            items.push_back(m.name + "=n:" + number);
        } else {
            items.push_back(m.name + "=o");
        }
    }
    return items;
}

using Described = std::vector<std::vector<std::string>>;

TEST(JsonReader, ReadsTheShapesTheServicesAnswerWith) {
    struct Case {
        const char* name;
        std::string body;
        Described objects;
    };
    // The expected text with a zero byte is built with its length, 9 bytes, because a plain
    // literal would stop after "t=s:a".
    const Case kCases[] = {
        {"array of flat objects, member order kept",
         R"([{"b":"2","a":"1"},{"Id":"7","GameHash":"x"}])",
         {{"b=s:2", "a=s:1"}, {"Id=s:7", "GameHash=s:x"}}},
        {"object of objects",
         R"({"first":{"error":"0"},"second":{"code":"ORVK-1"}})",
         {{"error=s:0"}, {"code=s:ORVK-1"}}},
        {"numbers and other values told apart",
         R"([{"error":0,"id":"5","x":true,"y":null,"z":[1],"w":{"k":"v"},"f":1.5}])",
         {{"error=n:0", "id=s:5", "x=o", "y=o", "z=o", "w=o", "f=n:1.5"}}},
        {"duplicate members all kept", R"([{"id":"1","id":"2"}])", {{"id=s:1", "id=s:2"}}},
        {"elements that are not objects left out", R"([1,"two",{"a":"b"},[],null])", {{"a=s:b"}}},
        {"members of an object that are not objects left out",
         R"({"n":1,"o":{"a":"b"},"s":"t"})",
         {{"a=s:b"}}},
        {"empty array", "[]", {}},
        {"empty object", "{}", {}},
        {"escapes and zero bytes in strings", R"([{"t":"a\u0000b\"c"}])", {{std::string("t=s:a\0b\"c", 9)}}},
        {"white space around", " \n[{\"a\":\"b\"}]\n ", {{"a=s:b"}}},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        auto objects = JsonReader::parse(c.body);
        ASSERT_TRUE(objects.has_value());
        Described got;
        for (const auto& object : *objects) got.push_back(describe(object));
        EXPECT_EQ(got, c.objects);
    }
}

TEST(JsonReader, BrokenBodiesYieldNothing) {
    // The last body closes all its 200,000 inner brackets and is otherwise well formed, so it can
    // only be refused for its depth, not for a missing bracket.
    const std::string kBodies[] = {
        "",
        "[",
        "[{\"a\":\"b\"}",
        "[{\"a\":\"b\"}] trailing",
        "{\"a\":}",
        "\"text\"",
        "42",
        "null",
        "<html>500</html>",
        "[{'a':'b'}]",
        "[NaN]",
        "[{\"a\":\"b\",}]",
        std::string("\0\x01\x02\xff", 4),
        "[] []",
        // What a hostile backup host answered the search with: nesting that overflowed the stack.
        std::string(1'000'000, '['),
        "[{\"error\":\"0\",\"x\":" + std::string(200'000, '[') + std::string(200'000, ']') + "}]",
    };
    for (const auto& body : kBodies) {
        // Only the first 40 bytes name the case, or a failure would print a megabyte of brackets.
        SCOPED_TRACE(body.substr(0, 40));
        EXPECT_FALSE(JsonReader::parse(body).has_value());
    }
}

TEST(JsonReader, FindStringTakesTheLastStringMember) {
    // Of the three "error" members the number 0 is passed over and the later string "0" wins over
    // "1".
    auto objects = JsonReader::parse(R"([{"error":"1","error":0,"error":"0","id":7}])");
    ASSERT_TRUE(objects && objects->size() == 1);
    const JsonObject& object = objects->front();
    ASSERT_NE(object.findString("error"), nullptr);
    EXPECT_EQ(*object.findString("error"), "0");
    EXPECT_EQ(object.findString("id"), nullptr);  // a number is never read as text
    EXPECT_EQ(object.findString("missing"), nullptr);
}

}  // namespace
