// The placement weights: the middles and the 47 weights of the weight file. The planner cannot do
// without the file, but a battle must go on: a file that is missing or no array keeps the defaults
// (with every weight 0 the side places nothing), and the fault is logged.
#include <algorithm>

#include "Classes/GameScene/VarnGameIntellect.h"
#include "Classes/GameScene/VarnGameIntellectWeights.h"
#include "engine/platform/Log.h"

using varn_intellect::kWeightKeys;

namespace {

constexpr const char* kNothingPlaced = "the computer places nothing";

int weightIndex(std::string_view key) {
    for (size_t i = 0; i < kWeightKeys.size(); ++i)
        if (key == kWeightKeys[i].key) return static_cast<int>(i);
    return -1;
}

}  // namespace

void VarnGameIntellect::_setSettingValue(std::string_view key, double value) {
    if (m_middles.set(key, value)) return;
    if (const int index = weightIndex(key); index >= 0)
        m_weights[static_cast<size_t>(index)] = varn_intellect::toWeight(value);
}

void VarnGameIntellect::_loadIntellectSetting(const std::string& path) {
    if (!varn_intellect::readSettingFile(
            path, "VarnGameIntellect", kNothingPlaced,
            [this](std::string_view key, double value) { _setSettingValue(key, value); }))
        return;
    if (std::all_of(m_weights.begin(), m_weights.end(), [](float weight) { return weight == 0.0f; }))
        engine::log("VarnGameIntellect: %s gives every weight 0, %s", path.c_str(), kNothingPlaced);
}

float VarnGameIntellect::getSettingValue(std::string_view key) const {
    if (const std::optional<int> middle = m_middles.get(key)) return static_cast<float>(*middle);
    const int index = weightIndex(key);
    return index >= 0 ? m_weights[static_cast<size_t>(index)] : 0.0f;
}
