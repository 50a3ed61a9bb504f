#include "Classes/GameScene/VarnIntellectSetting.h"

#include <algorithm>
#include <cfloat>
#include <climits>
#include <cmath>
#include <vector>

#include "engine/network/JsonReader.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/Log.h"

namespace varn_intellect {
namespace {

constexpr std::string_view kMiddleInitiative = "MiddleInitiative";
constexpr std::string_view kMiddleAttack = "MiddleAttack";
constexpr std::string_view kMiddleHealth = "MiddleHealth";

// A number past what the field holds is pinned to its limit rather than converted out of range.
int toMiddle(double value) {
    return static_cast<int>(
        std::clamp(std::trunc(value), static_cast<double>(INT_MIN), static_cast<double>(INT_MAX)));
}

bool isJsonArray(const std::string& text) {
    const size_t first = text.find_first_not_of(" \t\r\n");
    return first != std::string::npos && text[first] == '[';
}

}  // namespace

bool Middles::set(std::string_view key, double value) {
    int* field = key == kMiddleInitiative ? &initiative
                 : key == kMiddleAttack   ? &attack
                 : key == kMiddleHealth   ? &health
                                          : nullptr;
    if (!field) return false;
    *field = toMiddle(value);
    return true;
}

std::optional<int> Middles::get(std::string_view key) const {
    if (key == kMiddleInitiative) return initiative;
    if (key == kMiddleAttack) return attack;
    if (key == kMiddleHealth) return health;
    return std::nullopt;
}

float toWeight(double value) {
    return static_cast<float>(std::clamp(value, -static_cast<double>(FLT_MAX), static_cast<double>(FLT_MAX)));
}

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
    for (const engine::JsonObject& object : *objects)
        for (const engine::JsonMember& member : object.members)
            if (member.isNumber()) take(member.name, member.number);
    return true;
}

}  // namespace varn_intellect
