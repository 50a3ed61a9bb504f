// The main menu, the hub every other screen is opened from. Its scene carries tag 1 and the settings
// record as user data, both set by the opener; the menu's own items come with its screen.
#pragma once

#include "engine/nodes/Layer.h"

namespace engine {
class Scene;
}

class VarnMenu : public engine::Layer {
public:
    static constexpr int kSceneTag = 1;
    static constexpr int kLayerTag = 0;

    // A scene holding the menu layer (z 0, tag 0); the caller sets its tag and user data.
    static engine::Scene* scene();
    static VarnMenu* create();

    bool init() override;
    ~VarnMenu() override;

private:
    VarnMenu();
};
