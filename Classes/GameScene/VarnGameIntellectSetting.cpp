// The placement weights: the middles and the 47 weights of the weight file. The planner cannot do
// without the file, but a battle must go on: a file that is missing or no array keeps the defaults
// (with every weight 0 the side places nothing), and the fault is logged.
#include <algorithm>

#include "Classes/GameScene/VarnGameIntellect.h"
#include "engine/platform/Log.h"

namespace {

constexpr const char* kNothingPlaced = "the computer places nothing";

}  // namespace

void VarnGameIntellect::_setSettingValue(std::string_view key, double value) {
    m_scores.setSetting(key, value);
}

void VarnGameIntellect::_loadIntellectSetting(const std::string& path) {
    if (!varn_intellect::readSettingFile(
            path, "VarnGameIntellect", kNothingPlaced,
            [this](std::string_view key, double value) { _setSettingValue(key, value); }))
        return;
    if (m_scores.allWeightsZero())
        engine::log("VarnGameIntellect: %s gives every weight 0, %s", path.c_str(), kNothingPlaced);
}

float VarnGameIntellect::getSettingValue(std::string_view key) const { return m_scores.getSettingValue(key); }
