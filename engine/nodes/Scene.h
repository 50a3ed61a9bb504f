// The root of a node tree that the director runs. It fills the visible area and places its origin at
// its position whatever its anchor.
#pragma once

#include "engine/nodes/Node.h"

namespace engine {

class Scene : public Node {
public:
    static Scene* create();  // autoreleased
    bool init() override;

protected:
    Scene() = default;
};

}  // namespace engine
