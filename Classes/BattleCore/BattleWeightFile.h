// The form of the computer's two weight files: a JSON array of objects whose number members are
// taken, later ones overwriting earlier ones. The placement planner and the target chooser each
// keep their own weights.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace varn_intellect {

// Hands every number member of the file to take, in file order. A file that is missing or is no
// JSON array hands over nothing and returns false: the caller keeps its defaults, so a battle goes
// on. The fault is logged under the owner's name with what the defaults mean for the battle.
bool readSettingFile(const std::string& path, const char* owner, const char* consequence,
                     const std::function<void(std::string_view key, double value)>& take);

}  // namespace varn_intellect
