/*
 * Loads a JSON document in two steps, text and then parse, and reads typed members from it.
 * Failures to load are logged and returned as false. JsonReader instead logs a member of the wrong
 * kind, marks itself faulty and hands back the fallback, so a caller can read on and check the
 * flag at the end.
 */
#include "engine/render/JsonFile.h"

#include "engine/platform/FileUtils.h"
#include "engine/platform/JsonText.h"
#include "engine/platform/Log.h"

namespace engine::media {

bool parseJsonText(const std::string& text, const std::string& file, const char* what,
                   rapidjson::Document& doc) {
    if (auto parsed = parseJson(text, doc); !parsed) {
        log("%s: \"%s\" is not valid JSON (%s)", what, file.c_str(), parsed.error.c_str());
        return false;
    }
    // The member lookups in JsonReader need an object, so an array or a bare value at the top is
    // turned away here.
    if (!doc.IsObject()) {
        log("%s: \"%s\" is not a JSON object", what, file.c_str());
        return false;
    }
    return true;
}

bool readJsonFile(const std::string& file, const char* what, rapidjson::Document& doc) {
    auto text = FileUtils::getInstance()->readFile(file);
    if (!text) {
        log("%s: file \"%s\" not found", what, file.c_str());
        return false;
    }
    return parseJsonText(*text, file, what, doc);
}

void JsonReader::badField(const char* key, const char* expected) const {
    // The flag is mutable so that the const readers can set it; nothing here clears it.
    faulty = true;
    log("%s: \"%s\": field \"%s\" is not %s", what, file.c_str(), key, expected);
}

std::string JsonReader::string(const rapidjson::Value& object, const char* key,
                               const std::string& fallback) const {
    auto it = object.FindMember(key);
    // An absent member is normal and gives the fallback silently, while a present one of another
    // kind, null included, is reported.
    if (it == object.MemberEnd()) return fallback;
    if (!it->value.IsString()) {
        badField(key, "a string");
        return fallback;
    }
    // Passing the length keeps text after an embedded zero character.
    return std::string(it->value.GetString(), it->value.GetStringLength());
}

float JsonReader::number(const rapidjson::Value& object, const char* key, float fallback) const {
    auto it = object.FindMember(key);
    if (it == object.MemberEnd()) return fallback;
    if (!it->value.IsNumber()) {
        badField(key, "a number");
        return fallback;
    }
    return static_cast<float>(it->value.GetDouble());
}

int JsonReader::integer(const rapidjson::Value& object, const char* key, int fallback) const {
    auto it = object.FindMember(key);
    if (it == object.MemberEnd()) return fallback;
    // Stricter than number(): 3.0 or a value beyond the int range is reported and replaced by the
    // fallback.
    if (!it->value.IsInt()) {
        badField(key, "an integer");
        return fallback;
    }
    return it->value.GetInt();
}

bool JsonReader::boolean(const rapidjson::Value& object, const char* key, bool fallback) const {
    auto it = object.FindMember(key);
    if (it == object.MemberEnd()) return fallback;
    if (!it->value.IsBool()) {
        badField(key, "true or false");
        return fallback;
    }
    return it->value.GetBool();
}

// x and y are written only on success, so the caller can preset them with its defaults.
bool JsonReader::pair(const rapidjson::Value& object, const char* key, float& x, float& y) const {
    auto it = object.FindMember(key);
    if (it == object.MemberEnd()) return false;
    const auto& v = it->value;
    // The array check must come first, because Size() and indexing are valid only on an array.
    if (!v.IsArray() || v.Size() != 2 || !v[0].IsNumber() || !v[1].IsNumber()) {
        badField(key, "a pair of numbers");
        return false;
    }
    x = static_cast<float>(v[0].GetDouble());
    y = static_cast<float>(v[1].GetDouble());
    return true;
}

}  // namespace engine::media
