/*
 * Holds the steps screens share from loading their layout to leaving: finding the settings record,
 * scaling the layout, reaching widgets in a region, waiting for the scene and fading to the next
 * one. The settings record travels from scene to scene as user data, which leaveTo sets from what
 * findSettingRecord returns. Region lookups depend on the node tags of the layout and on each
 * region's first child being its widget layer.
 */
#include "ui/VarnScreenLookup.h"

#include "Classes/GameEffects/VarnZoomAnimate.h"
#include "data/VarnGameSetting.h"
#include "engine/actions/Actions.h"
#include "engine/director/Director.h"
#include "engine/director/TransitionFade.h"
#include "engine/director/TransitionScene.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/nodes/Scene.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "engine/ui/Helper.h"
#include "engine/ui/TouchGroup.h"

namespace varn_screen {

VarnGameSetting* findSettingRecord(const engine::Node* layer) {
    engine::Scene* own = layer ? layer->getScene() : nullptr;
    if (VarnGameSetting* setting = VarnGameSetting::ofScene(own)) return setting;
    engine::Scene* running = engine::Director::getInstance()->getRunningScene();
    // While a fade runs, the running scene is the transition itself, and the screens' scenes are
    // the two it holds.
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
    // Width and height are scaled separately, so the layout fills the screen without keeping its
    // proportions: 1920 x 768 gives 1.5 across and 1 down.
    root->setScaleX(visible.width / engine::Director::kDesignWidth);
    root->setScaleY(visible.height / engine::Director::kDesignHeight);
    return root;
}

void clearLeavingScreen(engine::Node* layer) {
    // Actions and timers stop before the children go, so none of the layer's own can run against
    // an emptied layer.
    layer->stopAllActions();
    layer->unscheduleAllSelectors();
    layer->removeAllChildren();
}

bool isSceneRunningElseRetry(engine::Node* layer, int sceneTag, engine::SEL_CallFunc callback) {
    constexpr float kPollSeconds = 0.1f;
    engine::Scene* running = engine::Director::getInstance()->getRunningScene();
    if (running && running->getTag() == sceneTag) return true;
    engine::log("scene not load!!!");
    // The callback is expected to ask again, which repeats the wait until the tag matches. The
    // wait is an action of the layer, so clearLeavingScreen ends it.
    layer->runAction(engine::Sequence::create(engine::DelayTime::create(kPollSeconds),
                                              engine::CallFunc::create(layer, callback), nullptr));
    return false;
}

void addMovingBackground(engine::Node* root, const char* picture, int tag, int z) {
    constexpr int kDirections = 8;
    constexpr float kSeconds = 100;
    // The remainder picks one of eight directions, numbered from 0.
    VarnZoomAnimate* view = VarnZoomAnimate::create(picture, engine::Random::next() % kDirections, kSeconds);
    if (!view || !root) return;
    view->setPosition(0, 0);
    engine::ui::TouchGroup* layer = engine::ui::TouchGroup::create();
    layer->addChild(view);
    engine::Node* holder = engine::Node::create();
    holder->addChild(layer);
    root->addChild(holder, z, tag);
}

bool leaveTo(const engine::Node* layer, engine::Scene* next, bool& leaving) {
    constexpr float kFadeSeconds = 0.1f;
    if (leaving) return false;
    // The flag belongs to the caller and is not reset here, so a second tap during the fade
    // returns false and leaves its next scene unused.
    leaving = true;
    // Set before the scene is replaced, so the next scene already carries the record when the fade
    // begins.
    next->setUserData(findSettingRecord(layer));
    engine::Director::getInstance()->replaceScene(engine::TransitionFade::create(kFadeSeconds, next));
    return true;
}

engine::ui::Widget* regionWidget(const engine::Node* root, int nodeTag, const char* name, const char* who) {
    engine::Node* layer = regionLayer(root, nodeTag);
    engine::ui::Widget* widget = layer ? engine::ui::seekWidgetByName(layer, name) : nullptr;
    // A missing region and a missing widget give the same log line.
    if (!widget) engine::log("%s: widget %s of node %d is missing", who, name, nodeTag);
    return widget;
}

}  // namespace varn_screen
