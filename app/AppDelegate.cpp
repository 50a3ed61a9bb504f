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

// Every scene's user data is the settings record or nothing; the start scene carries none.
VarnGameSetting* runningSetting() {
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    return scene ? static_cast<VarnGameSetting*>(scene->getUserData()) : nullptr;
}

// The session ends with the app: the one settings record goes, taken from every scene that still
// holds it (both sides of a fade hold the same record).
void deleteSessionSetting() {
    engine::Scene* running = engine::Director::getInstance()->getRunningScene();
    if (!running) return;
    std::vector<engine::Scene*> holders = {running};
    if (auto* fade = dynamic_cast<engine::TransitionScene*>(running)) {
        holders.push_back(fade->getInScene());
        holders.push_back(fade->getOutScene());
    }
    VarnGameSetting* setting = nullptr;
    for (engine::Scene* scene : holders) {
        if (!scene || !scene->getUserData()) continue;
        setting = static_cast<VarnGameSetting*>(scene->getUserData());
        scene->setUserData(nullptr);
    }
    delete setting;
}

}  // namespace

AppDelegate::AppDelegate() = default;

AppDelegate::~AppDelegate() {
    deleteSessionSetting();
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
