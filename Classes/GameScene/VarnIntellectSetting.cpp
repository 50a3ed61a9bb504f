/*
 * Reads a weight file and feeds its numbers to a callback, so each caller decides by key what to
 * keep. Both failure checks come before the first callback, so a false return leaves the caller's
 * values untouched.
 */
#include "Classes/GameScene/VarnIntellectSetting.h"

#include <algorithm>
#include <vector>

#include "engine/network/JsonReader.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/Log.h"

namespace varn_intellect {
namespace {

// Judges by the first character after white space; an empty or blank text has none and counts as
// no array.
bool isJsonArray(const std::string& text) {
    const size_t first = text.find_first_not_of(" \t\r\n");
    return first != std::string::npos && text[first] == '[';
}

}  // namespace

bool readSettingFile(const std::string& path, const char* owner, const char* consequence,
                     const std::function<void(std::string_view key, double value)>& take) {
    const std::optional<std::string> text = engine::FileUtils::getInstance()->readFile(path);
    if (!text) {
        engine::log("%s: no weight file %s, %s", owner, path.c_str(), consequence);
        return false;
    }
    const std::optional<std::vector<engine::JsonObject>> objects =
        isJsonArray(*text) ? engine::JsonReader::parse(*text) : std::nullopt;
    if (!objects) {
        engine::log("%s: %s is not a JSON array, %s", owner, path.c_str(), consequence);
        return false;
    }
    // An empty array never calls take, yet still counts as read.
    for (const engine::JsonObject& object : *objects)
        for (const engine::JsonMember& member : object.members)
            if (member.isNumber()) take(member.name, member.number);
    return true;
}

}  // namespace varn_intellect
