#include "menus/VarnMenu.h"

#include <new>

#include "engine/nodes/Scene.h"
#include "engine/platform/Log.h"
#include "engine/render/Create.h"

VarnMenu::VarnMenu() { engine::log("VarnMenu()"); }

VarnMenu::~VarnMenu() { engine::log("~VarnMenu()"); }

engine::Scene* VarnMenu::scene() {
    engine::Scene* scene = engine::Scene::create();
    if (VarnMenu* layer = create()) scene->addChild(layer, 0, kLayerTag);
    return scene;
}

VarnMenu* VarnMenu::create() {
    return engine::finishCreate(new (std::nothrow) VarnMenu(), [](VarnMenu* layer) { return layer->init(); });
}

bool VarnMenu::init() { return Layer::init(); }
