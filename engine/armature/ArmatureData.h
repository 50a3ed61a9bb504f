// What an armature file describes: armatures with named bones and animations ("movements"), each
// with a length in frames, a loop flag and frame events. Plain values, owned by the data manager.
#pragma once

#include <string>
#include <vector>

namespace engine {

struct FrameEventData {
    int frame = 0;
    std::string bone;
    std::string name;
};

struct MovementData {
    std::string name;
    int duration = 0;  // frames
    bool loop = false;
    std::vector<FrameEventData> events;  // by ascending frame
};

struct ArmatureData {
    static constexpr float kDefaultFrameRate = 60;

    std::string name;
    std::string file;
    float frameRate = kDefaultFrameRate;
    std::vector<std::string> bones;
    std::vector<MovementData> movements;

    const MovementData* movement(const std::string& movementName) const;
    int movementIndex(const std::string& movementName) const;  // -1 when absent
};

}  // namespace engine
