// The scene an app launch runs first. The start scene lives in a layer that builds on this one, so it
// registers its factory here at launch instead of being named; until something is registered the
// launch runs an empty scene.
#pragma once

#include <functional>

namespace engine {
class Scene;
}

class VarnFirstScene {
public:
    using Factory = std::function<engine::Scene*()>;

    static void setFactory(Factory factory);
    static bool hasFactory();
    // The registered factory's scene, or an empty scene when none is registered or it gives none.
    static engine::Scene* createScene();
    static void reset();
};
