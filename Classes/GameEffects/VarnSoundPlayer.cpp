/*
 * Keeps one player behind static calls and feeds its preload lists to the audio engine a file at a
 * time. The play, stop and switch calls make the instance when it is absent; purge and
 * clearProgress do not. preloadMedia starts a chain in which _update loads one file, reports the
 * percentage and schedules itself again until both lists are empty, effects first, then music.
 * Both switches start off, so playSound and playMusic stay silent until they are turned on.
 */
#include "Classes/GameEffects/VarnSoundPlayer.h"

#include "Classes/GameEffects/VarnSoundTable.h"
#include "engine/audio/AudioEngine.h"
#include "engine/director/Director.h"
#include "engine/platform/Log.h"
#include "engine/scheduler/Scheduler.h"

namespace {

// Shorter than any frame, so the next preload step runs on the next frame.
constexpr float kPreloadStepInterval = 0.0001f;

engine::AudioEngine* audio() { return engine::AudioEngine::getInstance(); }

}  // namespace

VarnSoundPlayer* VarnSoundPlayer::s_sharedInstance = nullptr;

VarnSoundPlayer::VarnSoundPlayer()
    : m_effectsToPreload(VarnSoundTable::effectPreloadList()),
      m_musicToPreload(VarnSoundTable::musicPreloadList()) {
    engine::log("VarnSoundPlayer()");
    // Taken once from the full lists; the percentage is measured against it, also after
    // preloadMedia has refilled them.
    m_fileTotal = static_cast<int>(m_effectsToPreload.size() + m_musicToPreload.size());
}

VarnSoundPlayer::~VarnSoundPlayer() {
    engine::log("~VarnSoundPlayer()");
    audio()->stopAllEffects();
    audio()->stopBackgroundMusic(true);
}

void VarnSoundPlayer::load() {
    if (!s_sharedInstance) s_sharedInstance = new VarnSoundPlayer();
}

bool VarnSoundPlayer::isLoaded() { return s_sharedInstance != nullptr; }

void VarnSoundPlayer::setProgress(engine::Ref* target, SEL_MediaProgress callback) {
    load();
    s_sharedInstance->m_progressTarget = target;
    s_sharedInstance->m_progressCallback = callback;
}

void VarnSoundPlayer::clearProgress(const engine::Ref* target) {
    // A target that no longer owns the report must not wipe the one set by its successor, so the
    // pointers are compared first.
    if (!s_sharedInstance || s_sharedInstance->m_progressTarget != target) return;
    s_sharedInstance->m_progressTarget = nullptr;
    s_sharedInstance->m_progressCallback = nullptr;
}

void VarnSoundPlayer::purge() {
    if (!s_sharedInstance) return;
    VarnSoundPlayer* player = s_sharedInstance;
    // Cleared before the release, so the shared pointer never refers to a player that is being
    // destroyed.
    s_sharedInstance = nullptr;
    player->release();
}

void VarnSoundPlayer::preloadMedia() {
    load();
    VarnSoundPlayer* player = s_sharedInstance;
    // A start scene built again later in the same run (after a restore) waits for 100 % once more:
    // a player that has preloaded everything goes through its lists again rather than never report.
    if (player->m_effectsToPreload.empty() && player->m_musicToPreload.empty()) {
        player->m_effectsToPreload = VarnSoundTable::effectPreloadList();
        player->m_musicToPreload = VarnSoundTable::musicPreloadList();
    }
    player->_update(0);
}

void VarnSoundPlayer::setPlaySound(bool on) {
    load();
    s_sharedInstance->m_soundOn = on;
}

void VarnSoundPlayer::setPlayMusic(bool on) {
    load();
    // Sets the flag only: music already playing goes on until stopMusic.
    s_sharedInstance->m_musicOn = on;
}

bool VarnSoundPlayer::getPlaySound() {
    load();
    return s_sharedInstance->m_soundOn;
}

bool VarnSoundPlayer::getPlayMusic() {
    load();
    return s_sharedInstance->m_musicOn;
}

void VarnSoundPlayer::playSound(int id) { playSound(id, false); }

void VarnSoundPlayer::playSound(int id, bool loop) {
    load();
    if (!s_sharedInstance->m_soundOn) return;
    std::string path = VarnSoundTable::effectPath(id);
    if (path.empty()) return;
    audio()->playEffect(path, loop);
}

void VarnSoundPlayer::playMusic(int id, bool loop) {
    load();
    if (!s_sharedInstance->m_musicOn || audio()->isBackgroundMusicPlaying()) return;
    std::string path = VarnSoundTable::musicPath(id);
    if (path.empty()) return;
    // The jingle plays once even when the caller asks for a loop.
    audio()->playBackgroundMusic(path, loop && id != VarnSound::kJingle);
}

void VarnSoundPlayer::stopMusic() {
    load();
    if (audio()->isBackgroundMusicPlaying()) audio()->stopBackgroundMusic(false);
}

void VarnSoundPlayer::stopSound() {
    load();
    audio()->stopAllEffects();
}

void VarnSoundPlayer::pauseMusic() {
    load();
    if (s_sharedInstance->m_musicOn) audio()->pauseBackgroundMusic();
}

void VarnSoundPlayer::resumeMusic() {
    load();
    if (s_sharedInstance->m_musicOn) audio()->resumeBackgroundMusic();
}

void VarnSoundPlayer::_update(float /*dt*/) {
    // Drops the pending timer before a new one is made, so a second preloadMedia call during a
    // preload carries on with the one chain instead of adding another.
    engine::Director::getInstance()->getScheduler()->unschedule(schedule_selector(VarnSoundPlayer::_update),
                                                                this);
    if (!m_effectsToPreload.empty()) {
        _preloadSound();
        _scheduleUpdate();
    } else if (!m_musicToPreload.empty()) {
        _preloadMusic();
        // Scheduled even after the last file; that extra call finds both lists empty and only
        // removes the timer.
        _scheduleUpdate();
    }
}

void VarnSoundPlayer::_scheduleUpdate() {
    engine::Director::getInstance()->getScheduler()->schedule(schedule_selector(VarnSoundPlayer::_update),
                                                              this, kPreloadStepInterval, false);
}

void VarnSoundPlayer::_preloadSound() {
    // Files leave from the back, so the list is loaded in reverse, and the pop comes before the
    // report so that this file counts as done.
    audio()->preloadEffect(m_effectsToPreload.back());
    m_effectsToPreload.pop_back();
    _preloadMediaAdd();
}

void VarnSoundPlayer::_preloadMusic() {
    audio()->preloadBackgroundMusic(m_musicToPreload.back());
    m_musicToPreload.pop_back();
    _preloadMediaAdd();
}

void VarnSoundPlayer::_preloadMediaAdd() {
    if (!m_progressTarget || !m_progressCallback || m_fileTotal <= 0) return;
    float remaining = static_cast<float>(m_effectsToPreload.size() + m_musicToPreload.size());
    // The cast cuts the fraction off: with 3 files and 1 left, 1 - 0.333 gives 66. With none left
    // the result is exactly 100.
    int percent = static_cast<int>((1.0f - remaining / static_cast<float>(m_fileTotal)) * 100.0f);
    (m_progressTarget->*m_progressCallback)(percent);
}
