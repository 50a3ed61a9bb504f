/*
 * Fills the callback slots of lower-layer classes with lambdas that call the sound player,
 * statistics sender, menu and data store. Connecting only stores the lambdas; their work happens
 * when a lower layer calls them. The app delegate connects before it creates the start scene and
 * disconnects last in its destructor, after the singletons are purged.
 */
#include "app/VarnLaunchSeams.h"

#include <string>
#include <vector>

#include "Classes/GameEffects/VarnSoundPlayer.h"
#include "data/VarnAllCardData.h"
#include "data/VarnCardData.h"
#include "engine/nodes/Scene.h"
#include "menus/VarnAchiveManager.h"
#include "menus/VarnMenu.h"
#include "online/VarnSendRequestStatistic.h"
#include "store/VarnSealReport.h"
#include "store/VarnStartSeams.h"
#include "store/VarnWorkingDB.h"

namespace {

// Fetched on each call, so no lambda holds a pointer that a purge could leave stale.
VarnSendRequestStatistic* statistics() { return VarnSendRequestStatistic::sharedSendRequestStatistic(); }

VarnStartSeams startSeams() {
    VarnStartSeams seams;
    seams.preloadMedia = [](engine::Ref* target, VarnStartSeams::ProgressCallback callback) {
        // The progress target is set before loading begins, so that it is in place for the first
        // report.
        VarnSoundPlayer::setProgress(target, callback);
        VarnSoundPlayer::preloadMedia();
    };
    seams.endPreloadReport = [](const engine::Ref* target) { VarnSoundPlayer::clearProgress(target); };
    seams.setSoundSwitches = [](bool soundOn, bool musicOn) {
        VarnSoundPlayer::setPlaySound(soundOn);
        VarnSoundPlayer::setPlayMusic(musicOn);
    };
    seams.playMusic = [](int music) { VarnSoundPlayer::playMusic(music, false); };
    seams.stopMusic = [] { VarnSoundPlayer::stopMusic(); };
    seams.settleUnfinishedBattle = [] { VarnAchiveManager().checkGameLostType(); };
    seams.menuScene = [] {
        engine::Scene* menu = VarnMenu::scene();
        // The tag is how other code recognises the menu among running scenes.
        menu->setTag(VarnMenu::kSceneTag);
        return menu;
    };
    seams.sendLaunchStatistic = [](int action) { statistics()->sendRequest(action); };
    seams.uploadBattleLog = [](const std::string& userHash) { statistics()->sendRequestBattleLog(userHash); };
    return seams;
}

}  // namespace

void VarnLaunchSeams::connect() {
    VarnSealReport::setSender(
        [](int breakId, const std::string& value) { statistics()->sendRequestBreak(breakId, value); });
    // The card names are queried each time the catalogue asks, not at connection.
    VarnAllCardData::setCardListSource([] {
        std::vector<std::string> names;
        VarnWorkingDB().loadAllCardNameStart(names);
        return names;
    });
    VarnCardData::setSoundPlayer([](int id) { VarnSoundPlayer::playSound(id); });
    VarnStartSeams::connected() = startSeams();
}

void VarnLaunchSeams::disconnect() {
    VarnSealReport::setSender(nullptr);
    VarnAllCardData::setCardListSource(nullptr);
    VarnCardData::setSoundPlayer(nullptr);
    // A default-constructed set replaces all the start scene's callbacks at once.
    VarnStartSeams::connected() = VarnStartSeams();
}
