/*
 * Keeps one process-wide scene factory and falls back to an empty scene when it is unset or
 * returns null.
 */
#include "app/VarnFirstScene.h"

#include "engine/nodes/Scene.h"
#include "engine/platform/Log.h"

namespace {

// Built on first use, so a factory can be registered even during static initialisation.
VarnFirstScene::Factory& factorySlot() {
    static VarnFirstScene::Factory factory;
    return factory;
}

}  // namespace

void VarnFirstScene::setFactory(Factory factory) { factorySlot() = std::move(factory); }

bool VarnFirstScene::hasFactory() { return static_cast<bool>(factorySlot()); }

engine::Scene* VarnFirstScene::createScene() {
    if (hasFactory()) {
        if (engine::Scene* scene = factorySlot()()) return scene;
        engine::log("first scene: the registered factory gave no scene; running an empty one");
    }
    return engine::Scene::create();
}

void VarnFirstScene::reset() { factorySlot() = nullptr; }
