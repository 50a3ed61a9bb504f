// Most of what the battle takes off a node (arrows, zones, particles, marks, hints) is there only at
// times: it looks the child up first, so the engine's "child not found" line keeps meaning a real miss.
#pragma once

#include "engine/nodes/Node.h"

namespace varn_game {

inline void removeOptionalChild(engine::Node* parent, int tag) {
    if (!parent) return;
    if (engine::Node* child = parent->getChildByTag(tag)) child->removeFromParent();
}

}  // namespace varn_game
