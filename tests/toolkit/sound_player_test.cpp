/*
 * Drives the sound player's static calls and checks them against the engine's record of what it
 * played, so nothing has to be heard. Effects and music sit behind separate switches, both off
 * until a test turns them on. Music is also refused while other music plays, and preloading works
 * through its files over several frames with a percentage reported for each. The player's state
 * outlives a single call: it lasts until purge drops it, and a later getter builds it anew.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/GameEffects/VarnSoundPlayer.h"
#include "engine/audio/AudioEngine.h"
#include "tests/toolkit/ToolkitTest.h"

namespace varn::test {
namespace {

// Derives from engine::Ref so that onProgress can be cast to the player's SEL_MediaProgress and
// the object handed over as its target.
class ProgressReceiver : public engine::Ref {
public:
    void onProgress(int& percent) { reports.push_back(percent); }
    std::vector<int> reports;
};

class SoundPlayerTest : public ToolkitTest {
protected:
    static engine::AudioEngine* audio() { return engine::AudioEngine::getInstance(); }
    static size_t playedCount() { return audio()->getPlayed().size(); }
    // Effects and music land in the same record. back() on an empty vector is undefined, so use
    // this once something has been played.
    static const engine::AudioEngine::Played& lastPlayed() { return audio()->getPlayed().back(); }
};

TEST_F(SoundPlayerTest, EffectsFollowTheSwitchAndTheTable) {
    EXPECT_FALSE(VarnSoundPlayer::getPlaySound());
    VarnSoundPlayer::playSound(15);
    EXPECT_EQ(playedCount(), 0u);

    VarnSoundPlayer::setPlaySound(true);
    struct Case {
        int id;
        const char* path;  // nullptr: nothing plays
    };
    // Ids 0 and 26 play while their outer neighbours -1 and 27 do not, which pins both ends of the
    // table.
    const Case kCases[] = {
        {13, "sounds/event/eventpress.wav"},
        {14, "sounds/event/eventunpress.wav"},
        {0, "sounds/card/card_take.mp3"},
        {8, "sounds/card/card_healimpact.mp3"},
        {26, "sounds/emote/emote2.mp3"},
        {27, nullptr},
        {-1, nullptr},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.id);
        size_t before = playedCount();
        VarnSoundPlayer::playSound(c.id);
        if (!c.path) {
            EXPECT_EQ(playedCount(), before);
            continue;
        }
        // Stops the test here if nothing was added; otherwise lastPlayed() would show the entry of
        // an earlier case.
        ASSERT_EQ(playedCount(), before + 1);
        EXPECT_EQ(lastPlayed().path, c.path);
        EXPECT_FALSE(lastPlayed().loop);
    }
    VarnSoundPlayer::playSound(24, true);
    EXPECT_TRUE(lastPlayed().loop);
}

TEST_F(SoundPlayerTest, MusicIsRefusedWhileMusicPlays) {
    VarnSoundPlayer::playMusic(7, true);
    EXPECT_FALSE(audio()->isBackgroundMusicPlaying());

    VarnSoundPlayer::setPlayMusic(true);
    VarnSoundPlayer::playMusic(1, true);
    EXPECT_EQ(audio()->getBackgroundMusicPath(), "music/Varn_battle_1.mp3");
    // The refused request leaves track 1 in place; the same request succeeds below once stopMusic
    // has run.
    VarnSoundPlayer::playMusic(7, true);
    EXPECT_EQ(audio()->getBackgroundMusicPath(), "music/Varn_battle_1.mp3");

    VarnSoundPlayer::stopMusic();
    EXPECT_FALSE(audio()->isBackgroundMusicPlaying());
    VarnSoundPlayer::playMusic(7, true);
    EXPECT_EQ(lastPlayed().path, "music/Varn_menu.mp3");
    EXPECT_TRUE(lastPlayed().loop);

    for (int id : {0, 10}) {
        // Music still playing would itself cause a refusal, so it is stopped first and the id
        // alone decides.
        VarnSoundPlayer::stopMusic();
        size_t before = playedCount();
        VarnSoundPlayer::playMusic(id, true);
        EXPECT_EQ(playedCount(), before) << id;
    }

    // The jingle never loops, so it ends after its length.
    VarnSoundPlayer::playMusic(9, true);
    EXPECT_EQ(lastPlayed().path, "music/orvanhale.mp3");
    EXPECT_FALSE(lastPlayed().loop);
    EXPECT_TRUE(runUntil([] { return !audio()->isBackgroundMusicPlaying(); }, 30));
}

TEST_F(SoundPlayerTest, PauseAndResumeOnlyWithMusicOn) {
    VarnSoundPlayer::setPlayMusic(true);
    VarnSoundPlayer::playMusic(7, true);
    VarnSoundPlayer::setPlayMusic(false);
    // With the switch off the pause is ignored, and turning the switch off does not by itself stop
    // the track.
    VarnSoundPlayer::pauseMusic();
    EXPECT_TRUE(audio()->isBackgroundMusicPlaying());

    VarnSoundPlayer::setPlayMusic(true);
    VarnSoundPlayer::pauseMusic();
    EXPECT_FALSE(audio()->isBackgroundMusicPlaying());
    VarnSoundPlayer::resumeMusic();
    EXPECT_TRUE(audio()->isBackgroundMusicPlaying());
}

TEST_F(SoundPlayerTest, PreloadReportsEachFileOncePerFrameEndingInOneHundred) {
    ProgressReceiver receiver;
    VarnSoundPlayer::load();
    VarnSoundPlayer::setProgress(
        &receiver, static_cast<VarnSoundPlayer::SEL_MediaProgress>(&ProgressReceiver::onProgress));

    VarnSoundPlayer::preloadMedia();
    // The first file is handled inside preloadMedia itself, before any frame runs; each later one
    // takes a frame.
    ASSERT_EQ(receiver.reports.size(), 1u);
    EXPECT_TRUE(audio()->isPreloaded("sounds/emote/emote2.mp3"));
    EXPECT_FALSE(audio()->isPreloaded("sounds/emote/emote1.mp3"));
    stepFrames(1);
    EXPECT_EQ(receiver.reports.size(), 2u);
    EXPECT_TRUE(audio()->isPreloaded("sounds/emote/emote1.mp3"));

    // Two files are done and 31 remain, so 40 frames also show that the reports stop at the end of
    // the list.
    stepFrames(40);
    std::vector<int> expected;
    // Integer division rounds down: file 1 gives 3, file 2 gives 6, file 17 gives 51 and file 33
    // exactly 100.
    for (int k = 1; k <= 33; ++k) expected.push_back(k * 100 / 33);
    EXPECT_EQ(receiver.reports, expected);
    EXPECT_TRUE(audio()->isPreloaded("music/Varn_battle_1.mp3"));
    EXPECT_TRUE(audio()->isPreloaded("sounds/card/card_attack_1.mp3"));
    // The keyboard sounds and the heal impact are not preloaded.
    EXPECT_FALSE(audio()->isPreloaded("sounds/event/eventpress.wav"));
    EXPECT_FALSE(audio()->isPreloaded("sounds/card/card_healimpact.mp3"));

    // A second start scene in the same run waits for 100 % again, so the lists run once more.
    VarnSoundPlayer::preloadMedia();
    stepFrames(40);
    // Two full runs of 33 reports each, since the receiver is not emptied in between.
    ASSERT_EQ(receiver.reports.size(), 66u);
    EXPECT_EQ(receiver.reports.back(), 100);
}

TEST_F(SoundPlayerTest, PurgeStopsEverythingAndTheNextUseStartsAfresh) {
    VarnSoundPlayer::setPlayMusic(true);
    VarnSoundPlayer::setPlaySound(true);
    VarnSoundPlayer::playMusic(7, true);
    VarnSoundPlayer::purge();
    EXPECT_TRUE(logContains("~VarnSoundPlayer()"));
    EXPECT_FALSE(audio()->isBackgroundMusicPlaying());
    // Has to come before getPlayMusic, because that getter creates the player again and isLoaded
    // then turns true.
    EXPECT_FALSE(VarnSoundPlayer::isLoaded());
    EXPECT_FALSE(VarnSoundPlayer::getPlayMusic());
    EXPECT_TRUE(VarnSoundPlayer::isLoaded());
}

}  // namespace
}  // namespace varn::test
