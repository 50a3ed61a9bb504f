#include "app/AppDelegate.h"

#include <vector>

#include "Classes/GameEffects/VarnSoundPlayer.h"
#include "app/VarnLaunchSeams.h"
#include "data/VarnAllCardData.h"
#include "data/VarnCamLocalized.h"
#include "data/VarnCryptoPath.h"
#include "data/VarnGameSetting.h"
#include "data/VarnLocalized.h"
#include "engine/audio/AudioEngine.h"
#include "engine/director/Director.h"
#include "engine/director/TransitionScene.h"
#include "engine/nodes/Scene.h"
#include "online/VarnSendRequestStatistic.h"
#include "store/VarnStart.h"

namespace {

// The order matters: the texts go first, the data-file table that every reader resolves through last.
using Purge = void (*)();
constexpr Purge kPurges[] = {
    &VarnLocalized::purge,   &VarnCamLocalized::purge,         &VarnSoundPlayer::purge,
    &VarnAllCardData::purge, &VarnSendRequestStatistic::purge, &VarnCryptoPath::purge,
};

// The start scene carries no settings record.
VarnGameSetting* runningSetting() {
    return VarnGameSetting::ofScene(engine::Director::getInstance()->getRunningScene());
}

}  // namespace

AppDelegate::AppDelegate() = default;

AppDelegate::~AppDelegate() {
    // The session ends with the app, and its settings record with it.
    VarnGameSetting::deleteOfScene(engine::Director::getInstance()->getRunningScene());
    for (Purge purge : kPurges) purge();
    VarnLaunchSeams::disconnect();
}

bool AppDelegate::applicationDidFinishLaunching() {
    VarnLaunchSeams::connect();
    engine::Director* director = engine::Director::getInstance();
    director->setAnimationInterval(kAnimationInterval);
    director->runWithScene(VarnStart::scene());
    return true;
}

void AppDelegate::applicationDidEnterBackground() {
    engine::Director::getInstance()->stopAnimation();
    VarnSoundPlayer::pauseMusic();
    engine::AudioEngine::getInstance()->pauseAllEffects();
    if (VarnGameSetting* setting = runningSetting()) setting->setTimeEnterBackground();
}

void AppDelegate::applicationWillEnterForeground() {
    engine::Director::getInstance()->startAnimation();
    VarnSoundPlayer::resumeMusic();
    engine::AudioEngine::getInstance()->resumeAllEffects();
    // A running battle is told here first once the battle scene exists.
    if (VarnGameSetting* setting = runningSetting()) setting->setTimeEnterForeground();
}
