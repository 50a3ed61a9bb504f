/*
 * Checks music and effects against simulated time: a track counts as playing for the length the
 * media manifest gives it, unless it loops, is paused or is stopped. The tests start a sound
 * through the shared audio engine, step the clock to just before or after an expected end, and ask
 * whether it still plays. The engine's list of started sounds is used to confirm what was asked
 * for and that missing files leave no trace in it.
 */
#include "engine/audio/AudioEngine.h"
#include "tests/engine/media/MediaTest.h"

namespace varn::test {
namespace {

using engine::AudioEngine;

// The start-up jingle: 3 s long in the media manifest.
constexpr const char* kJingle = "music/orvanhale.mp3";
// Has to agree with the manifest, since the tests step to 0.1 s on either side of this length.
constexpr double kJingleLength = 3.0;

class AudioTest : public MediaTest {};

TEST_F(AudioTest, MusicPlaysForTheTracksLengthUnlessItLoops) {
    auto* audio = AudioEngine::getInstance();
    audio->playBackgroundMusic(kJingle, false);
    EXPECT_TRUE(audio->isBackgroundMusicPlaying());
    // 2.9 s in, the track still plays; the next step brings it to 3.1 s, past its end.
    step(kJingleLength - 0.1);
    EXPECT_TRUE(audio->isBackgroundMusicPlaying());
    step(0.2);
    EXPECT_FALSE(audio->isBackgroundMusicPlaying());

    audio->playBackgroundMusic(kJingle, true);
    step(kJingleLength * 3);
    EXPECT_TRUE(audio->isBackgroundMusicPlaying());
    // Both starts are in the list in order, so index 1 is the looping one.
    ASSERT_EQ(audio->getPlayed().size(), 2u);
    EXPECT_EQ(audio->getPlayed()[1].path, kJingle);
    EXPECT_TRUE(audio->getPlayed()[1].loop);
}

TEST_F(AudioTest, PausedTimeDoesNotCountAndStopEndsTheTrack) {
    auto* audio = AudioEngine::getInstance();
    audio->playBackgroundMusic(kJingle);
    step(2.0);
    audio->pauseBackgroundMusic();
    EXPECT_FALSE(audio->isBackgroundMusicPlaying());
    step(10.0);
    audio->resumeBackgroundMusic();
    // 2.0 s before the pause and 0.9 s after it make 2.9 s. If the 10 s pause counted, the track
    // would be long over.
    step(0.9);
    EXPECT_TRUE(audio->isBackgroundMusicPlaying());  // 2.9 s of 3 played
    audio->stopBackgroundMusic();
    EXPECT_FALSE(audio->isBackgroundMusicPlaying());
}

TEST_F(AudioTest, AMissingFilePlaysNothingAndIsLogged) {
    auto* audio = AudioEngine::getInstance();
    audio->playBackgroundMusic("music/none.mp3", true);
    EXPECT_FALSE(audio->isBackgroundMusicPlaying());
    // 0 is the ID of an effect that did not start, so no started effect may have it.
    EXPECT_EQ(audio->playEffect("sounds/none.mp3"), 0u);
    EXPECT_TRUE(logContains("music \"music/none.mp3\" not found"));
    EXPECT_TRUE(logContains("effect \"sounds/none.mp3\" not found"));
    EXPECT_TRUE(audio->getPlayed().empty());
}

TEST_F(AudioTest, EffectsHaveIdsAndLiveForTheirLength) {
    auto* audio = AudioEngine::getInstance();
    unsigned button = audio->playEffect("sounds/ui/ui_button.mp3");  // 0.2 s
    unsigned electric = audio->playEffect("sounds/ui/ui_electric2.mp3", true);
    ASSERT_NE(button, 0u);
    ASSERT_NE(electric, 0u);
    EXPECT_NE(button, electric);
    // 0.5 s is beyond the button's 0.2 s, while the electric sound loops and goes on until it is
    // stopped.
    step(0.5);
    EXPECT_FALSE(audio->isEffectPlaying(button));
    EXPECT_TRUE(audio->isEffectPlaying(electric));
    audio->pauseAllEffects();
    // A paused effect reports that it is not playing, but keeps its ID and can be resumed through
    // it.
    EXPECT_FALSE(audio->isEffectPlaying(electric));
    audio->resumeAllEffects();
    EXPECT_TRUE(audio->isEffectPlaying(electric));
    audio->stopAllEffects();
    EXPECT_FALSE(audio->isEffectPlaying(electric));
}

}  // namespace
}  // namespace varn::test
