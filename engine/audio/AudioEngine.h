// The audio player: one background track and any number of effects with ids. Headless it plays
// nothing audible; it records what was asked and keeps each sound alive for its length (from the
// media manifest) in simulated time, so "is the music still playing" has the answer a device gives.
// A missing file is logged and plays nothing.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/base/SharedInstance.h"

namespace engine {

class AudioEngine {
public:
    // Seconds of simulated time; the director's clock unless a test sets another.
    using Clock = std::function<double()>;

    struct Played {
        std::string path;
        bool music = false;
        bool loop = false;
    };

    static AudioEngine* getInstance();
    static void destroyInstance();

    void setClock(Clock clock) { clock_ = std::move(clock); }

    // Background music
    void preloadBackgroundMusic(const std::string& path);
    void playBackgroundMusic(const std::string& path, bool loop = false);
    void stopBackgroundMusic(bool releaseData = false);
    void pauseBackgroundMusic();
    void resumeBackgroundMusic();
    void rewindBackgroundMusic();
    // True from play until a non-looping track's length has passed (paused time excluded) or it is
    // stopped; false for a missing file.
    bool isBackgroundMusicPlaying() const;
    const std::string& getBackgroundMusicPath() const { return music_.path; }
    float getBackgroundMusicVolume() const { return musicVolume_; }
    void setBackgroundMusicVolume(float volume);

    // Effects. playEffect returns the effect's id, 0 when nothing plays.
    void preloadEffect(const std::string& path);
    void unloadEffect(const std::string& path);
    unsigned playEffect(const std::string& path, bool loop = false);
    void stopEffect(unsigned id);
    void pauseEffect(unsigned id);
    void resumeEffect(unsigned id);
    void pauseAllEffects();
    void resumeAllEffects();
    void stopAllEffects();
    bool isEffectPlaying(unsigned id) const;
    float getEffectsVolume() const { return effectsVolume_; }
    void setEffectsVolume(float volume);

    // What played (existing files only), in order, and what was preloaded.
    const std::vector<Played>& getPlayed() const { return played_; }
    bool isPreloaded(const std::string& path) const { return preloaded_.count(path) != 0; }

private:
    // A sound's life in simulated time.
    struct Voice {
        std::string path;
        bool loop = false;
        float length = 0;
        bool active = false;
        bool paused = false;
        double startedAt = 0;  // clock at the last (re)start, paused time excluded via elapsedBefore
        double elapsedBefore = 0;
        // A clock that went back (a new frame loop) ends what the old one started.
        double elapsed(double now) const;
        bool playing(double now) const { return active && (loop || elapsed(now) < length); }
        void pause(double now);
        void resume(double now);
    };

    friend class SharedInstance<AudioEngine>;

    AudioEngine();
    double now() const { return clock_ ? clock_() : 0; }
    // Length of an existing file; false (logged) when the file is missing.
    bool lengthOf(const std::string& path, const char* kind, float& length) const;
    void prune();

    Clock clock_;
    Voice music_;
    float musicVolume_ = 1;
    float effectsVolume_ = 1;
    unsigned nextEffectId_ = 1;
    std::map<unsigned, Voice> effects_;
    std::vector<Played> played_;
    std::set<std::string> preloaded_;
};

// The director's simulated time, the audio engine's default clock.
double audioSimulatedTime();

}  // namespace engine
