// Reading the media files (manifest, sheets, fonts, particles, armatures, layouts): each is a JSON
// document of our own format. Internal to the media library: RapidJSON stays out of public headers.
#pragma once

#include <rapidjson/document.h>

#include <string>

namespace engine::media {

// Parses the package file into doc. Logs "<what>: <file> ..." and returns false when the file is
// missing, is not JSON or is not an object.
bool readJsonFile(const std::string& file, const char* what, rapidjson::Document& doc);
bool parseJsonText(const std::string& text, const std::string& file, const char* what,
                   rapidjson::Document& doc);

// Typed members with fallbacks; a member of the wrong kind is logged with the file and the key.
struct JsonReader {
    const std::string& file;
    const char* what;
    // Set once a member was of the wrong kind.
    mutable bool faulty = false;

    std::string string(const rapidjson::Value& object, const char* key,
                       const std::string& fallback = {}) const;
    float number(const rapidjson::Value& object, const char* key, float fallback = 0) const;
    int integer(const rapidjson::Value& object, const char* key, int fallback = 0) const;
    bool boolean(const rapidjson::Value& object, const char* key, bool fallback = false) const;
    // A [x, y] pair; fallback when absent or malformed.
    bool pair(const rapidjson::Value& object, const char* key, float& x, float& y) const;
    void badField(const char* key, const char* expected) const;
};

}  // namespace engine::media
