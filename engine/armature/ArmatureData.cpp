/*
 * Finds a movement by a linear search over the names; the first wins when names repeat.
 */
#include "engine/armature/ArmatureData.h"

namespace engine {

const MovementData* ArmatureData::movement(const std::string& movementName) const {
    int i = movementIndex(movementName);
    // Points into the vector, so it is valid only until the movements change.
    return i < 0 ? nullptr : &movements[static_cast<size_t>(i)];
}

int ArmatureData::movementIndex(const std::string& movementName) const {
    for (size_t i = 0; i < movements.size(); ++i) {
        if (movements[i].name == movementName) return static_cast<int>(i);
    }
    return -1;
}

}  // namespace engine
