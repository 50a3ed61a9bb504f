// The game's one front to the audio player: scenes name effects and music by number (VarnSound),
// the player turns them into files (VarnSoundTable), honours the music and sound switches and plays
// them. At start-up it preloads every effect and track, one file per frame, and reports the progress
// in percent to a target of the start scene. One shared instance, created on first use, freed by purge.
#pragma once

#include <string>
#include <vector>

#include "engine/base/Ref.h"

class VarnSoundPlayer : public engine::Ref {
public:
    using SEL_MediaProgress = void (engine::Ref::*)(int& percent);

    static void load();
    static void purge();
    // Whether the shared instance exists (load or any call made it, purge ended it).
    static bool isLoaded();
    // Where the preload reports its progress; the target is not owned and clears itself with
    // clearProgress before it goes.
    static void setProgress(engine::Ref* target, SEL_MediaProgress callback);
    // Clears the report when it goes to this target.
    static void clearProgress(const engine::Ref* target);
    // Preloads one file now and the rest one per frame.
    static void preloadMedia();

    static void setPlaySound(bool on);
    static void setPlayMusic(bool on);
    static bool getPlaySound();
    static bool getPlayMusic();

    static void playSound(int id);
    static void playSound(int id, bool loop);
    // Ignored while any music plays: a caller that changes the music stops it first.
    static void playMusic(int id, bool loop);
    static void stopMusic();
    static void stopSound();
    static void pauseMusic();
    static void resumeMusic();

    ~VarnSoundPlayer() override;

private:
    VarnSoundPlayer();

    static VarnSoundPlayer* s_sharedInstance;

    void _update(float dt);
    void _preloadSound();
    void _preloadMusic();
    void _preloadMediaAdd();
    void _scheduleUpdate();

    SEL_MediaProgress m_progressCallback = nullptr;
    engine::Ref* m_progressTarget = nullptr;
    bool m_soundOn = false;
    bool m_musicOn = false;
    int m_fileTotal = 0;
    std::vector<std::string> m_effectsToPreload;
    std::vector<std::string> m_musicToPreload;
};
