// The planner's weight keys in storage order, with the card value each one weighs. Shared by the
// weight file's reader and the scores, so that a key's name and its meaning stand in one row.
#pragma once

#include <array>

#include "Classes/GameScene/VarnGameIntellect.h"

class VarnCardData;

namespace varn_intellect {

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

extern const std::array<WeightKey, VarnGameIntellect::kWeightCount> kWeightKeys;

}  // namespace varn_intellect
