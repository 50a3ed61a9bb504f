// The end of the start-up: the media preload behind the progress bar, the wait for the intro jingle,
// the settings record and the card catalogue, then the hand-over to the main menu (or the red list of
// bad card files), and the launch statistic and battle-log upload in either case.
#include <cstdio>
#include <memory>
#include <string>

#include "Classes/GameEffects/VarnSoundPlayer.h"
#include "data/VarnAllCardData.h"
#include "data/VarnGameSetting.h"
#include "data/VarnSoundId.h"
#include "data/VarnWorkingCrypto.h"
#include "data/VarnWorkingPlatform.h"
#include "engine/audio/AudioEngine.h"
#include "engine/director/Director.h"
#include "engine/director/TransitionFade.h"
#include "engine/nodes/Scene.h"
#include "engine/platform/Log.h"
#include "engine/render/LabelTTF.h"
#include "engine/render/ProgressTimer.h"
#include "engine/ui/Text.h"
#include "menus/VarnAchiveManager.h"
#include "menus/VarnMenu.h"
#include "online/VarnSendRequestStatistic.h"
#include "store/VarnStart.h"
#include "store/VarnWorkingDB.h"

namespace {

constexpr int kFullPercent = 100;
constexpr const char* kErrorFont = "fonts/Play-Regular.ttf";
constexpr float kErrorFontSize = 24;
const engine::Vec2 kErrorPosition{640, 700};
const engine::Color3B kErrorColor{255, 0, 0};

struct StoredSettings {
    bool soundOn = false;
    bool musicOn = false;
    int updateTime = VarnGameSetting::kDefaultUpdateTime;
    std::string playerName;

    void load(VarnWorkingDB& db) { db.loadGameSetting(soundOn, musicOn, updateTime, playerName); }
};

}  // namespace

void VarnStart::_schedulePreload() {
    schedule(schedule_selector(VarnStart::_setPreloadSounds), kPreloadDelay);
}

void VarnStart::_setPreloadSounds(float) {
    unschedule(schedule_selector(VarnStart::_setPreloadSounds));
    // A track left playing by the scene this one replaced (a start-up run again after a restore)
    // would keep the jingle from playing and the hand-over waiting for ever.
    VarnSoundPlayer::stopMusic();
    VarnSoundPlayer::load();
    VarnSoundPlayer::__sharedInstance->m_progressTarget = this;
    VarnSoundPlayer::__sharedInstance->m_progressCallback =
        static_cast<VarnSoundPlayer::SEL_MediaProgress>(&VarnStart::_callbackAddMedia);
    VarnSoundPlayer::preloadMedia();

    StoredSettings stored;
    stored.load(*std::make_unique<VarnWorkingDB>());
    VarnSoundPlayer::setPlaySound(stored.soundOn);
    VarnSoundPlayer::setPlayMusic(stored.musicOn);
}

void VarnStart::_callbackAddMedia(int& percent) {
    engine::Node* logo = _logo();
    engine::Node* back = logo ? logo->getChildByTag(kTagProgressBack) : nullptr;
    if (back) {
        if (auto* timer = dynamic_cast<engine::ProgressTimer*>(back->getChildByTag(kTagProgressTimer)))
            timer->setPercentage(static_cast<float>(percent));
        if (auto* label = dynamic_cast<engine::ui::TextBase*>(back->getChildByTag(kTagPercentLabel))) {
            char text[16];
            std::snprintf(text, sizeof text, "%d%c", percent, '%');
            label->setText(text);
        }
    }
    if (percent != kFullPercent) return;
    VarnSoundPlayer::playMusic(VarnSound::kJingle, false);
    schedule(schedule_selector(VarnStart::_loadFinish), kLoadFinishInterval);
}

void VarnStart::_loadFinish(float) {
    if (engine::AudioEngine::getInstance()->isBackgroundMusicPlaying()) return;
    engine::log("Load Finish!");
    unschedule(schedule_selector(VarnStart::_loadFinish));

    auto db = std::make_unique<VarnWorkingDB>();
    StoredSettings stored;
    stored.load(*db);
    auto setting = std::make_unique<VarnGameSetting>();
    if (setting->isCreateCryptoFiles()) VarnWorkingCrypto::create()->createCryptoDirAndFiles();

    VarnAllCardData* catalogue = VarnAllCardData::sharedAllCardData();
    catalogue->loadAllData();
    std::string errorText;
    catalogue->getErrorCard(errorText);

    if (!errorText.empty()) {
        // The player stays here: the list of bad card files is all the start-up can show.
        if (engine::Node* logo = _logo()) {
            engine::LabelTTF* label = engine::LabelTTF::create(errorText, kErrorFont, kErrorFontSize);
            label->setColor(kErrorColor);
            label->setPosition(kErrorPosition);
            logo->addChild(label, 1, kTagCardError);
        }
    } else {
        VarnSoundPlayer::setPlaySound(stored.soundOn);
        VarnSoundPlayer::setPlayMusic(stored.musicOn);
        setting->setUserName(stored.playerName);
        setting->setUpdateTime(stored.updateTime);
        if (setting->isDisableProtection()) db->updateAllCryptoParam();
        VarnAchiveManager().checkGameLostType();
        _handOverToMenu(setting.release());
    }
    db.reset();

    VarnSendRequestStatistic::sharedSendRequestStatistic()->sendRequest(kLaunchAction);
    VarnSendRequestStatistic::sharedSendRequestStatistic()->sendRequestBattleLog(
        VarnWorkingPlatform::getUserHash());
}

// The settings record belongs to the menu scene from here on.
void VarnStart::_handOverToMenu(VarnGameSetting* setting) {
    if (engine::Node* parent = getParent()) parent->setUserData(setting);
    engine::Scene* menu = VarnMenu::scene();
    menu->setUserData(setting);
    menu->setTag(VarnMenu::kSceneTag);
    engine::Director::getInstance()->replaceScene(engine::TransitionFade::create(kMenuFadeSeconds, menu));
    removeAllChildren();
}
