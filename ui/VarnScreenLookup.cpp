#include "ui/VarnScreenLookup.h"

#include "data/VarnGameSetting.h"
#include "engine/director/Director.h"
#include "engine/director/TransitionScene.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/nodes/Scene.h"
#include "engine/platform/Log.h"
#include "engine/ui/Helper.h"

namespace varn_screen {

VarnGameSetting* findSettingRecord(const engine::Node* layer) {
    engine::Scene* own = layer ? layer->getScene() : nullptr;
    if (VarnGameSetting* setting = VarnGameSetting::ofScene(own)) return setting;
    engine::Scene* running = engine::Director::getInstance()->getRunningScene();
    auto* fade = dynamic_cast<engine::TransitionScene*>(running);
    for (engine::Scene* scene :
         {running, fade ? fade->getInScene() : nullptr, fade ? fade->getOutScene() : nullptr})
        if (VarnGameSetting* setting = VarnGameSetting::ofScene(scene)) return setting;
    return nullptr;
}

engine::Node* regionLayer(const engine::Node* root, int nodeTag) {
    engine::Node* node = root ? root->getChildByTag(nodeTag) : nullptr;
    if (!node || node->getChildren().empty()) return nullptr;
    return node->getChildren().front();
}

engine::Node* addScaledLayout(engine::Node* layer, const char* file, int tag) {
    engine::Node* root = engine::LayoutLoader::loadSceneFile(file);
    if (!root) return nullptr;
    layer->addChild(root, 0, tag);
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    root->setScaleX(visible.width / engine::Director::kDesignWidth);
    root->setScaleY(visible.height / engine::Director::kDesignHeight);
    return root;
}

void clearLeavingScreen(engine::Node* layer) {
    layer->stopAllActions();
    layer->unscheduleAllSelectors();
    layer->removeAllChildren();
}

engine::ui::Widget* regionWidget(const engine::Node* root, int nodeTag, const char* name, const char* who) {
    engine::Node* layer = regionLayer(root, nodeTag);
    engine::ui::Widget* widget = layer ? engine::ui::seekWidgetByName(layer, name) : nullptr;
    if (!widget) engine::log("%s: widget %s of node %d is missing", who, name, nodeTag);
    return widget;
}

}  // namespace varn_screen
