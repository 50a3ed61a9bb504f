/*
 * Builds a root node sized to the director's visible area as it stands when init runs.
 */
#include "engine/nodes/Scene.h"

#include <new>

#include "engine/director/Director.h"

namespace engine {

Scene* Scene::create() {
    Scene* scene = new (std::nothrow) Scene();
    if (scene && scene->init()) {
        scene->autorelease();
        return scene;
    }
    delete scene;
    return nullptr;
}

bool Scene::init() {
    if (!Node::init()) return false;
    setIgnoreAnchorPointForPosition(true);
    // Moves nothing while the anchor is ignored for position; the AR conversions still use it.
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    setContentSize(Director::getInstance()->getVisibleSize());
    return true;
}

}  // namespace engine
