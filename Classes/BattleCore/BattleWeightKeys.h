// What the computer's two weight tables share (the middles a card value is weighed against and the
// way a file's number becomes a weight) and the placement planner's weight keys in storage order,
// each with the card value it weighs, so that a key's name and its meaning stand in one row.
#pragma once

#include <array>
#include <optional>
#include <string_view>

class VarnCardData;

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

// One key of a weight file into the middles or the weights: the weight of the key's index in the
// table of names; false for a key that names neither.
template <typename Weights, typename Names>
bool setSetting(Middles& middles, Weights& weights, const Names& names, std::string_view key, double value) {
    if (middles.set(key, value)) return true;
    for (size_t i = 0; i < weights.size(); ++i) {
        if (key != names(i)) continue;
        weights[i] = toWeight(value);
        return true;
    }
    return false;
}

// The value stored for a key: a middle as its integer, a weight, or 0.
template <typename Weights, typename Names>
float getSetting(const Middles& middles, const Weights& weights, const Names& names, std::string_view key) {
    if (const std::optional<int> middle = middles.get(key)) return static_cast<float>(*middle);
    for (size_t i = 0; i < weights.size(); ++i)
        if (key == names(i)) return weights[i];
    return 0.0f;
}

constexpr int kPlannerWeightCount = 47;

// The middle a card value is taken from before it is weighed.
enum class Middle { kNone, kInitiative, kAttack, kHealth };

struct WeightKey {
    const char* key;
    // The card's own value (a flag counts 1 or 0); null for the weights of the table, which the
    // planner works out from the board.
    int (*value)(const VarnCardData& card);
    Middle middle;
    // Health means nothing for an action card.
    bool skipActionCard;
};

// The first kCardWeightCount rows weigh the card alone; the rest weigh it against the table.
constexpr int kCardWeightCount = 42;
enum TableWeight {
    kWorthDetectorThisStealth = kCardWeightCount,
    kWorthStealthThisDetector,
    kWorthAntiAirThisFlying,
    kWorthFlyingThisAntiAir,
    kWorthHealThisWounded,
};

extern const std::array<WeightKey, kPlannerWeightCount> kWeightKeys;

}  // namespace varn_intellect
