// What the computer opponent's two weight files share: their form (a JSON array of objects whose
// number members are taken, later ones overwriting earlier ones) and the three middles a card value
// is weighed against. The placement planner and the target chooser each keep their own weights.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace varn_intellect {

// What a card value is weighed against; a file's values are truncated toward zero.
struct Middles {
    int initiative = 50;
    int attack = 4;
    int health = 8;

    // Stores a middle of the file; false for a key that names none.
    bool set(std::string_view key, double value);
    std::optional<int> get(std::string_view key) const;
};

// A file's number as a weight, pinned to the float range.
float toWeight(double value);

// Hands every number member of the file to take, in file order. A file that is missing or is no
// JSON array hands over nothing and returns false: the caller keeps its defaults, so a battle goes
// on. The fault is logged under the owner's name with what the defaults mean for the battle.
bool readSettingFile(const std::string& path, const char* owner, const char* consequence,
                     const std::function<void(std::string_view key, double value)>& take);

}  // namespace varn_intellect
