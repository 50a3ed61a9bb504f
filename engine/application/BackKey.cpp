#include "engine/application/BackKey.h"

#include <vector>

#include "engine/director/Director.h"
#include "engine/nodes/Layer.h"
#include "engine/nodes/Scene.h"

namespace engine {
namespace {

void collectLayers(Node* node, std::vector<RefPtr<Layer>>& layers) {
    if (auto* layer = dynamic_cast<Layer*>(node)) layers.emplace_back(layer);
    for (Node* child : node->getChildren()) collectLayers(child, layers);
}

}  // namespace

bool BackKey::press() {
    Scene* scene = Director::getInstance()->getRunningScene();
    if (!scene) return false;
    // Held while they hear it: a handler may leave the scene or end the app.
    std::vector<RefPtr<Layer>> layers;
    collectLayers(scene, layers);
    for (auto it = layers.rbegin(); it != layers.rend(); ++it) (*it)->keyBackClicked();
    return true;
}

}  // namespace engine
