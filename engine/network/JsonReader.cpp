/*
 * Converts JSON text into flat lists of named members, using rapidjson for the parsing. parse()
 * picks the objects one level below the top, readObject() copies each into strings and doubles of
 * its own, and findString() looks one up. Nothing returned points into the parsed document, which
 * dies with parse().
 */
#include "engine/network/JsonReader.h"

#include <rapidjson/document.h>

#include "engine/platform/JsonText.h"

namespace engine {

namespace {

JsonObject readObject(const rapidjson::Value& object) {
    JsonObject result;
    result.members.reserve(object.MemberCount());
    for (const auto& m : object.GetObject()) {
        JsonMember member;
        // The explicit length keeps names and texts that contain zero bytes whole.
        member.name.assign(m.name.GetString(), m.name.GetStringLength());
        if (m.value.IsString()) {
            member.kind = JsonMember::Kind::kString;
            member.text.assign(m.value.GetString(), m.value.GetStringLength());
        } else if (m.value.IsNumber()) {
            member.kind = JsonMember::Kind::kNumber;
            member.number = m.value.GetDouble();
        }
        result.members.push_back(std::move(member));
    }
    return result;
}

}  // namespace

const std::string* JsonObject::findString(std::string_view name) const {
    // Searching from the end makes the last string win, passing over later members of other kinds:
    // for {"a":"x","a":1} the result is "x".
    for (auto it = members.rbegin(); it != members.rend(); ++it) {
        if (it->isString() && it->name == name) return &it->text;
    }
    return nullptr;
}

std::optional<std::vector<JsonObject>> JsonReader::parse(std::string_view text) {
    rapidjson::Document doc;
    // A reply's texts reach their readers as the bytes the service sent.
    if (!parseJson(text, doc, JsonEncoding::kBytesAsGiven)) return std::nullopt;
    std::vector<JsonObject> objects;
    if (doc.IsArray()) {
        for (const auto& element : doc.GetArray()) {
            if (element.IsObject()) objects.push_back(readObject(element));
        }
    } else if (doc.IsObject()) {
        for (const auto& m : doc.GetObject()) {
            // The outer member's name is dropped. An object such as {"a":1} gives an empty list,
            // not a failure.
            if (m.value.IsObject()) objects.push_back(readObject(m.value));
        }
    } else {
        return std::nullopt;
    }
    return objects;
}

}  // namespace engine
