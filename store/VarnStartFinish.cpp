// The end of the start-up: the media preload behind the progress bar, the wait for the intro jingle,
// the settings record and the card catalogue, then the hand-over to the main menu (or the red list of
// bad card files), and the launch statistic and battle-log upload in either case.
#include <cstdio>
#include <memory>
#include <string>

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
#include "store/VarnStart.h"
#include "store/VarnStartSeams.h"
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
    VarnStartSeams& seams = VarnStartSeams::connected();
    seams.stopMusic();
    seams.preloadMedia(this, static_cast<VarnStartSeams::ProgressCallback>(&VarnStart::_callbackAddMedia));

    StoredSettings stored;
    stored.load(*std::make_unique<VarnWorkingDB>());
    seams.setSoundSwitches(stored.soundOn, stored.musicOn);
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
    VarnStartSeams::connected().playMusic(VarnSound::kJingle);
    schedule(schedule_selector(VarnStart::_loadFinish), kLoadFinishInterval);
}

void VarnStart::_loadFinish(float) {
    if (engine::AudioEngine::getInstance()->isBackgroundMusicPlaying()) return;
    engine::log("Load Finish!");
    unschedule(schedule_selector(VarnStart::_loadFinish));

    VarnStartSeams& seams = VarnStartSeams::connected();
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
        seams.setSoundSwitches(stored.soundOn, stored.musicOn);
        setting->setUserName(stored.playerName);
        setting->setUpdateTime(stored.updateTime);
        if (setting->isDisableProtection()) db->updateAllCryptoParam();
        seams.settleUnfinishedBattle();
        _handOverToMenu(std::move(setting));
    }
    db.reset();

    seams.sendLaunchStatistic(kLaunchAction);
    seams.uploadBattleLog(VarnWorkingPlatform::getUserHash());
}

// The settings record belongs to the menu scene from here on.
void VarnStart::_handOverToMenu(std::unique_ptr<VarnGameSetting> setting) {
    engine::Scene* menu = VarnStartSeams::connected().menuScene();
    if (!menu) {
        engine::log("VarnStart: no main menu to hand over to");
        return;
    }
    VarnGameSetting* record = setting.release();
    if (engine::Node* parent = getParent()) parent->setUserData(record);
    menu->setUserData(record);
    engine::Director::getInstance()->replaceScene(engine::TransitionFade::create(kMenuFadeSeconds, menu));
    removeAllChildren();
}
