#include "app/AppDelegate.h"

#include "Classes/GameEffects/VarnSoundPlayer.h"
#include "app/VarnLaunchSeams.h"
#include "data/VarnAllCardData.h"
#include "data/VarnCamLocalized.h"
#include "data/VarnCryptoPath.h"
#include "data/VarnGameSetting.h"
#include "data/VarnLocalized.h"
#include "engine/audio/AudioEngine.h"
#include "engine/director/Director.h"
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

// Every scene's user data is the settings record or nothing; the start scene carries none.
VarnGameSetting* runningSetting() {
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    return scene ? static_cast<VarnGameSetting*>(scene->getUserData()) : nullptr;
}

}  // namespace

AppDelegate::AppDelegate() = default;

AppDelegate::~AppDelegate() {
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
