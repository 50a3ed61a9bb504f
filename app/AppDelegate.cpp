#include "app/AppDelegate.h"

#include "app/VarnFirstScene.h"
#include "engine/director/Director.h"
#include "engine/nodes/Scene.h"

AppDelegate::AppDelegate() = default;

// The shared singletons the game creates are purged here once they exist.
AppDelegate::~AppDelegate() = default;

bool AppDelegate::applicationDidFinishLaunching() {
    engine::Director* director = engine::Director::getInstance();
    director->setAnimationInterval(kAnimationInterval);
    director->runWithScene(VarnFirstScene::createScene());
    return true;
}

void AppDelegate::applicationDidEnterBackground() { engine::Director::getInstance()->stopAnimation(); }

void AppDelegate::applicationWillEnterForeground() { engine::Director::getInstance()->startAnimation(); }
