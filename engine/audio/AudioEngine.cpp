/*
 * Models sounds as Voice records: a play call looks up the length, notes the request in played_
 * and stamps a start time, and later queries compare that with the clock. No timer ends a sound; a
 * non-looping voice stops counting as playing once its elapsed time reaches its length. Finished
 * effects can stay in effects_ until the next successful playEffect prunes them.
 */
#include "engine/audio/AudioEngine.h"

#include <algorithm>
#include <limits>

#include "engine/platform/FileUtils.h"
#include "engine/platform/Log.h"
#include "engine/render/MediaManifest.h"

namespace engine {
namespace {

float clampVolume(float v) { return std::clamp(v, 0.0f, 1.0f); }

}  // namespace

// Started at 10 and paused at 12.5, a voice holds 2.5; resumed at 20, it reports 3.5 at 21.
// Infinity exceeds every length, so a non-looping sound counts as over when the clock went back.
double AudioEngine::Voice::elapsed(double now) const {
    if (paused) return elapsedBefore;
    if (now < startedAt) return std::numeric_limits<double>::infinity();
    return elapsedBefore + (now - startedAt);
}

void AudioEngine::Voice::pause(double now) {
    if (!active || paused) return;
    // Must come before paused is set, since a paused voice reports only the old elapsedBefore.
    elapsedBefore = elapsed(now);
    paused = true;
}

void AudioEngine::Voice::resume(double now) {
    if (!active || !paused) return;
    paused = false;
    startedAt = now;
}

AudioEngine* AudioEngine::getInstance() { return SharedInstance<AudioEngine>::get(); }

void AudioEngine::destroyInstance() { SharedInstance<AudioEngine>::destroy(); }

AudioEngine::AudioEngine() : clock_(audioSimulatedTime) {}

bool AudioEngine::lengthOf(const std::string& path, const char* kind, float& length) const {
    if (path.empty() || !FileUtils::getInstance()->isFileExist(path)) {
        log("AudioEngine: %s \"%s\" not found", kind, path.c_str());
        return false;
    }
    // A file without a known duration still succeeds, but with length 0 it never counts as playing
    // unless it loops.
    length = MediaManifest::getInstance()->soundDuration(path).value_or(0.0f);
    return true;
}

void AudioEngine::preloadBackgroundMusic(const std::string& path) {
    float length = 0;
    if (lengthOf(path, "music", length)) preloaded_.insert(path);
}

void AudioEngine::playBackgroundMusic(const std::string& path, bool loop) {
    // The old track is dropped before the file check, so a missing file leaves no music active and
    // the new path recorded.
    music_ = Voice{};
    music_.path = path;
    music_.loop = loop;
    if (!lengthOf(path, "music", music_.length)) return;
    played_.push_back({path, true, loop});
    music_.active = true;
    music_.startedAt = now();
}

void AudioEngine::stopBackgroundMusic(bool releaseData) {
    music_.active = false;
    // Stopping keeps the path, so it can still name the preloaded entry.
    if (releaseData) preloaded_.erase(music_.path);
}

void AudioEngine::pauseBackgroundMusic() { music_.pause(now()); }
void AudioEngine::resumeBackgroundMusic() { music_.resume(now()); }

// A paused track stays paused and starts from 0 when resumed.
void AudioEngine::rewindBackgroundMusic() {
    if (!music_.active) return;
    music_.elapsedBefore = 0;
    music_.startedAt = now();
}

bool AudioEngine::isBackgroundMusicPlaying() const { return music_.playing(now()) && !music_.paused; }

void AudioEngine::setBackgroundMusicVolume(float volume) { musicVolume_ = clampVolume(volume); }

void AudioEngine::preloadEffect(const std::string& path) {
    float length = 0;
    if (lengthOf(path, "effect", length)) preloaded_.insert(path);
}

void AudioEngine::unloadEffect(const std::string& path) { preloaded_.erase(path); }

unsigned AudioEngine::playEffect(const std::string& path, bool loop) {
    Voice voice;
    voice.path = path;
    voice.loop = loop;
    if (!lengthOf(path, "effect", voice.length)) return 0;
    played_.push_back({path, false, loop});
    prune();
    voice.active = true;
    voice.startedAt = now();
    // Ids start at 1, which leaves 0 to mean failure.
    unsigned id = nextEffectId_++;
    effects_[id] = voice;
    return id;
}

// Paused effects are kept so that their ids can still be resumed.
void AudioEngine::prune() {
    double t = now();
    std::erase_if(effects_, [t](const auto& e) { return !e.second.playing(t) && !e.second.paused; });
}

void AudioEngine::stopEffect(unsigned id) { effects_.erase(id); }

void AudioEngine::pauseEffect(unsigned id) {
    auto it = effects_.find(id);
    if (it != effects_.end()) it->second.pause(now());
}

void AudioEngine::resumeEffect(unsigned id) {
    auto it = effects_.find(id);
    if (it != effects_.end()) it->second.resume(now());
}

void AudioEngine::pauseAllEffects() {
    for (auto& [id, voice] : effects_) voice.pause(now());
}

void AudioEngine::resumeAllEffects() {
    for (auto& [id, voice] : effects_) voice.resume(now());
}

void AudioEngine::stopAllEffects() { effects_.clear(); }

bool AudioEngine::isEffectPlaying(unsigned id) const {
    auto it = effects_.find(id);
    return it != effects_.end() && !it->second.paused && it->second.playing(now());
}

void AudioEngine::setEffectsVolume(float volume) { effectsVolume_ = clampVolume(volume); }

}  // namespace engine
