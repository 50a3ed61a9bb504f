// The weight file: a JSON array of objects whose number members set the middles and the weights.
// Later objects overwrite earlier ones; other members and unknown keys are passed over. The planner
// cannot do without the file, but a battle must go on: a file that is missing or no array keeps
// the defaults (with every weight 0 the side places nothing), and the fault is logged.
#include <algorithm>
#include <cfloat>
#include <climits>
#include <cmath>

#include "Classes/GameScene/VarnGameIntellect.h"
#include "Classes/GameScene/VarnGameIntellectWeights.h"
#include "engine/network/JsonReader.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/Log.h"

using varn_intellect::kWeightKeys;

namespace {

constexpr std::string_view kMiddleInitiative = "MiddleInitiative";
constexpr std::string_view kMiddleAttack = "MiddleAttack";
constexpr std::string_view kMiddleHealth = "MiddleHealth";

// A number past what the field holds is pinned to its limit rather than converted out of range.
int toMiddle(double value) {
    return static_cast<int>(
        std::clamp(std::trunc(value), static_cast<double>(INT_MIN), static_cast<double>(INT_MAX)));
}

float toWeight(double value) {
    return static_cast<float>(std::clamp(value, -static_cast<double>(FLT_MAX), static_cast<double>(FLT_MAX)));
}

int weightIndex(std::string_view key) {
    for (size_t i = 0; i < kWeightKeys.size(); ++i)
        if (key == kWeightKeys[i].key) return static_cast<int>(i);
    return -1;
}

bool isJsonArray(const std::string& text) {
    const size_t first = text.find_first_not_of(" \t\r\n");
    return first != std::string::npos && text[first] == '[';
}

}  // namespace

void VarnGameIntellect::_setSettingValue(std::string_view key, double value) {
    if (key == kMiddleInitiative) {
        m_middles.initiative = toMiddle(value);
    } else if (key == kMiddleAttack) {
        m_middles.attack = toMiddle(value);
    } else if (key == kMiddleHealth) {
        m_middles.health = toMiddle(value);
    } else if (const int index = weightIndex(key); index >= 0) {
        m_weights[static_cast<size_t>(index)] = toWeight(value);
    }
}

void VarnGameIntellect::_loadIntellectSetting(const std::string& path) {
    const std::optional<std::string> text = engine::FileUtils::getInstance()->readFile(path);
    if (!text) {
        engine::log("VarnGameIntellect: no weight file %s, the computer places nothing", path.c_str());
        return;
    }
    const std::optional<std::vector<engine::JsonObject>> objects =
        isJsonArray(*text) ? engine::JsonReader::parse(*text) : std::nullopt;
    if (!objects) {
        engine::log("VarnGameIntellect: %s is not a JSON array, the computer places nothing", path.c_str());
        return;
    }
    for (const engine::JsonObject& object : *objects)
        for (const engine::JsonMember& member : object.members)
            if (member.isNumber()) _setSettingValue(member.name, member.number);
    if (std::all_of(m_weights.begin(), m_weights.end(), [](float weight) { return weight == 0.0f; }))
        engine::log("VarnGameIntellect: %s gives every weight 0, the computer places nothing", path.c_str());
}

float VarnGameIntellect::getSettingValue(std::string_view key) const {
    if (key == kMiddleInitiative) return static_cast<float>(m_middles.initiative);
    if (key == kMiddleAttack) return static_cast<float>(m_middles.attack);
    if (key == kMiddleHealth) return static_cast<float>(m_middles.health);
    const int index = weightIndex(key);
    return index >= 0 ? m_weights[static_cast<size_t>(index)] : 0.0f;
}
