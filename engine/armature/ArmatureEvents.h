// The events an armature's animation sends while it plays: movement events (a movement started,
// completed, or completed one loop) and frame events (a keyed frame of a movement was reached).
// Both go to a target and member, the form the game uses for every callback.
#pragma once

#include <string>

#include "engine/base/Ref.h"

namespace engine {

class Armature;
class Bone;

enum MovementEventType {
    START = 0,
    COMPLETE = 1,
    LOOP_COMPLETE = 2,
};

using SEL_MovementEventCallFunc = void (Ref::*)(Armature*, MovementEventType, const std::string&);
// bone, event name, frame index of the event in its movement
using SEL_FrameEventCallFunc = void (Ref::*)(Bone*, const std::string&, int);

}  // namespace engine

#define movementEvent_selector(_SELECTOR) static_cast<engine::SEL_MovementEventCallFunc>(&_SELECTOR)
#define frameEvent_selector(_SELECTOR) static_cast<engine::SEL_FrameEventCallFunc>(&_SELECTOR)
