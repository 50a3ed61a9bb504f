/*
 * Drives skeletal animations through simulated frames and checks which events they raise, when
 * they raise them and what state they are left in. Most playback tests go the same way:
 * startArmature loads an export file, puts the armature in the running scene and hooks a recorder
 * to it, the test plays a movement and steps time, and expectEvents compares the record with the
 * expected list. Times are relative to start_, so play has to be called before any stepping. The
 * other tests cover loading of the packaged files, display slots on bones, and failed lookups.
 */
#include <string>
#include <vector>

#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureDataManager.h"
#include "engine/render/LabelBMFont.h"
#include "engine/render/SpriteFrameCache.h"
#include "tests/engine/media/MediaTest.h"

namespace varn::test {
namespace {

using engine::Armature;
using engine::ArmatureDataManager;
using engine::MovementEventType;

// One simulated frame in seconds. Tests use it to express event times in frames and to step
// slightly past a frame boundary.
constexpr double kFrame = 1.0 / 60;

struct Event {
    std::string what;
    double time;
};

// Records every event of an armature's animation with the simulated time it came at.
class EventRecorder : public engine::Ref {
public:
    // The type's numeric value indexes kNames, so the order of the names has to match the enum.
    // The result reads like "COMPLETE skip".
    void onMovement(Armature*, MovementEventType type, const std::string& movement) {
        static const char* const kNames[] = {"START", "COMPLETE", "LOOP_COMPLETE"};
        events.push_back({std::string(kNames[type]) + " " + movement, MediaTest::now()});
    }
    // An event without a bone is written with "-" in place of the bone's name. Otherwise the text
    // is event, bone and frame, such as "eventStartText title 30".
    void onFrame(engine::Bone* bone, const std::string& name, int frame) {
        events.push_back(
            {name + " " + (bone ? bone->getName() : "-") + " " + std::to_string(frame), MediaTest::now()});
    }
    std::vector<Event> events;
};

class ArmatureTest : public MediaTest {
protected:
    // Gives null when no armature of that name can be created, so callers assert on the result
    // before using it. The recorder is handed over by address and has to outlive the stepping done
    // in the test.
    Armature* startArmature(const std::string& name, EventRecorder& recorder) {
        EXPECT_TRUE(
            ArmatureDataManager::getInstance()->addArmatureFileInfo("animations/" + name + ".ExportJson"));
        Armature* armature = Armature::create(name);
        if (!armature) return nullptr;
        // Without a place in the running scene the frame loop would not advance the animation, and
        // no events would come.
        scene()->addChild(armature);
        armature->getAnimation()->setMovementEventCallFunc(&recorder,
                                                           movementEvent_selector(EventRecorder::onMovement));
        armature->getAnimation()->setFrameEventCallFunc(&recorder,
                                                        frameEvent_selector(EventRecorder::onFrame));
        // Taken here and not at play: no frame runs between this call and a play that follows
        // directly, so both happen at the same simulated time.
        start_ = now();
        return armature;
    }
    // Expects the events in order, each at its time after play (a callback sees the time its frame
    // began at, so the movement's first frame is at 0).
    void expectEvents(const EventRecorder& recorder, const std::vector<Event>& expected) {
        // The sizes are compared first because the loop indexes both lists by the expected size. A
        // fatal failure leaves only this helper; the calling test goes on with its remaining
        // checks.
        ASSERT_EQ(recorder.events.size(), expected.size());
        for (size_t i = 0; i < expected.size(); ++i) {
            SCOPED_TRACE(expected[i].what);
            EXPECT_EQ(recorder.events[i].what, expected[i].what);
            // The tolerance is far smaller than a frame (about 0.0167 s), so an event that comes
            // one frame early or late fails.
            EXPECT_NEAR(recorder.events[i].time - start_, expected[i].time, 1e-5);
        }
    }

    double start_ = 0;
};

TEST_F(ArmatureTest, StartSceneArmatureFilesAndSheetsLoad) {
    const char* const kArmatures[] = {"Lighting",        "PhaseChange", "TargetZoom", "ForceShield",
                                      "Poisoned",        "Bloodthirst", "RarityAnim", "CardArrow",
                                      "ChangeCommander", "Invincible",  "Flying",     "RewardVictory",
                                      "SkipTurn",        "Fatigue"};
    const char* const kSheets[] = {
        "graphics/CardIcon0.plist",     "graphics/CardSubstrate0.plist",     "graphics/DemoTutorial0.plist",
        "graphics/GameElements0.plist", "graphics/RewardVictoryIcon0.plist", "graphics/DeckContainer0.plist",
        "graphics/FactionIcon0.plist",  "graphics/ConnectionsIcon0.plist",   "graphics/CardElements0.plist",
        "graphics/CardFace0.plist",     "graphics/CardFace1.plist",          "graphics/CardFace2.plist",
        "graphics/CardFace3.plist",     "graphics/CardBack0.plist",          "graphics/Avatars0.plist",
        "graphics/Boosters0.plist",     "graphics/CardFrame0.plist",         "graphics/Credits0.plist",
        "graphics/Platforms0.plist",    "graphics/Emotions0.plist",          "scene/duel/DuelCenter0.plist"};
    for (const char* name : kArmatures) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(ArmatureDataManager::getInstance()->addArmatureFileInfo(std::string("animations/") +
                                                                            name + ".ExportJson"));
        Armature* armature = Armature::create(name);
        // Fatal, because the next check goes through the pointer. The trace above names the
        // armature that could not be created.
        ASSERT_NE(armature, nullptr);
        EXPECT_GT(armature->getAnimation()->getMovementCount(), 0);
    }
    auto* frames = engine::SpriteFrameCache::getInstance();
    for (const char* sheet : kSheets) {
        SCOPED_TRACE(sheet);
        EXPECT_TRUE(frames->addSpriteFramesWithFile(sheet));
    }
    // These frames are looked up by name once all the sheets are in the cache, so the check does
    // not depend on which sheet holds them.
    EXPECT_NE(frames->getSpriteFrameByName("images/ss_progressBarBack.png"), nullptr);
    EXPECT_NE(frames->getSpriteFrameByName("images/ss_progressBar.png"), nullptr);
    EXPECT_NE(frames->getSpriteFrameByName("mg_lid.png"), nullptr);
    // The log is read after all the loading, so one pair of checks covers every armature and sheet
    // above, including problems that were logged while the call still returned true.
    EXPECT_FALSE(logContains("not found"));
    EXPECT_FALSE(logContains("is not"));
}

TEST_F(ArmatureTest, CompleteFiresWhenAMovementWithoutLoopEnds) {
    EventRecorder recorder;
    Armature* armature = startArmature("SkipTurn", recorder);  // "skip": 45 frames at 60 per second
    ASSERT_NE(armature, nullptr);
    // Index 0 is the movement "skip", as the recorded event names and the movement ID below
    // confirm.
    armature->getAnimation()->playByIndex(0);
    EXPECT_TRUE(armature->getAnimation()->isPlaying());
    step(1.0);
    // 45 frames at 60 per second last 0.75 s. The step of 1.0 s runs well past that, so a second
    // COMPLETE or an unwanted loop would show up as an extra event.
    expectEvents(recorder, {{"START skip", 0}, {"COMPLETE skip", 0.75}});
    EXPECT_FALSE(armature->getAnimation()->isPlaying());
    EXPECT_TRUE(armature->getAnimation()->isComplete());
    // The ID of the last movement is still reported after it has ended.
    EXPECT_EQ(armature->getAnimation()->getCurrentMovementID(), "skip");
}

TEST_F(ArmatureTest, LoopCompleteAndFrameEventsFireEveryLoop) {
    EventRecorder recorder;
    // "reward": 180 frames, looping, "eventStartText" on "title" at frame 30, "eventEndText" on "text" at
    // 150.
    Armature* armature = startArmature("RewardVictory", recorder);
    ASSERT_NE(armature, nullptr);
    armature->getAnimation()->play("reward");
    // An event at 6.0 comes in the frame that begins at 6.0, so time has to go a little beyond it.
    // Half a frame does that and keeps the count away from a rounding edge.
    step(6.0 + kFrame / 2);
    const double t0 = 0;
    // Frames 30 and 150 are 0.5 s and 2.5 s into a loop, and 180 frames make a loop of 3 s. The
    // second loop therefore repeats the same events 3 s later, at 3.5, 5.5 and 6.0, without a new
    // START.
    expectEvents(recorder, {{"START reward", t0},
                            {"eventStartText title 30", t0 + 0.5},
                            {"eventEndText text 150", t0 + 2.5},
                            {"LOOP_COMPLETE reward", t0 + 3.0},
                            {"eventStartText title 30", t0 + 3.5},
                            {"eventEndText text 150", t0 + 5.5},
                            {"LOOP_COMPLETE reward", t0 + 6.0}});
    EXPECT_TRUE(armature->getAnimation()->isPlaying());
}

// Speed scale shortens a movement in simulated time, while a pause shifts whatever is left of it
// by the length of the pause.
TEST_F(ArmatureTest, SpeedScaleAndPauseMoveTheEvents) {
    EventRecorder recorder;
    Armature* armature = startArmature("SkipTurn", recorder);
    ASSERT_NE(armature, nullptr);
    auto* animation = armature->getAnimation();
    animation->setSpeedScale(2);
    animation->play("skip");
    step(0.1);
    animation->pause();
    EXPECT_FALSE(animation->isPlaying());
    step(1.0);  // paused: nothing happens
    // Only START has come so far. Had the pause been ignored, COMPLETE would have been recorded
    // during the second just stepped.
    ASSERT_EQ(recorder.events.size(), 1u);
    animation->resume();
    // 0.75 s at double speed takes 0.375 s: 5 frames ran after START before the pause, 18 more end it.
    step(0.3);
    ASSERT_EQ(recorder.events.size(), 2u);
    EXPECT_EQ(recorder.events[1].what, "COMPLETE skip");
    // 6 frames ran before the pause, 60 during it and 18 after it. The first frame begins at 0, so
    // the 84th begins at 83 frames, about 1.383 s, and that is the time its callback sees.
    EXPECT_NEAR(recorder.events[1].time - start_, (6 + 60 + 18 - 1) * kFrame, 1e-5);
}

// Both changes are made from inside the animation's own callback, while the animation is still in
// the middle of its update.
TEST_F(ArmatureTest, ACallbackMayRemoveTheArmatureOrPlayAgain) {
    EventRecorder recorder;
    Armature* armature = startArmature("RewardVictory", recorder);
    ASSERT_NE(armature, nullptr);
    int loops = 0;
    // This replaces the recorder's movement callback set by startArmature; frame events still go
    // to the recorder.
    armature->getAnimation()->setMovementEventCallFunc(
        [&loops](Armature* a, MovementEventType type, const std::string&) {
            // START of each play also arrives here and must not be counted as a loop.
            if (type != engine::LOOP_COMPLETE) return;
            if (++loops == 1) {
                a->getAnimation()->play("reward");  // starts again from frame 0
            } else {
                // Replacing the callback may destroy the lambda that is running, together with its
                // captures. After this line only the parameter is used, not loops.
                a->getAnimation()->setMovementEventCallFunc(nullptr);
                a->removeFromParent();
            }
        });
    armature->getAnimation()->play("reward");
    // Two loops take about 6 s. The remaining time would bring further loops if the armature were
    // still playing and still heard.
    step(10.0);
    EXPECT_EQ(loops, 2);
    // Looked up through the scene and not through the armature pointer, which may be dangling once
    // the parent has let go of it.
    EXPECT_EQ(scene()->getChildByName("RewardVictory"), nullptr);
}

TEST_F(ArmatureTest, BonesHoldDisplaysInSlotsAndTintThem) {
    ASSERT_TRUE(
        ArmatureDataManager::getInstance()->addArmatureFileInfo("animations/RewardVictory.ExportJson"));
    Armature* armature = Armature::create("RewardVictory");
    ASSERT_NE(armature, nullptr);
    engine::Bone* title = armature->getBone("title");
    ASSERT_NE(title, nullptr);
    auto* first = engine::LabelBMFont::create("first", "scene/game/Font/play_100_0.fnt");
    auto* second = engine::LabelBMFont::create("second", "scene/game/Font/play_100_0.fnt");
    // Slots are numbered from 0. A bone can hold several displays, but shows one of them at a
    // time, here the one in slot 0.
    title->addDisplay(first, 0);
    title->addDisplay(second, 1);
    EXPECT_EQ(title->getDisplayCount(), 2);
    EXPECT_EQ(title->getDisplayRenderNode(), first);
    EXPECT_TRUE(first->isVisible());
    EXPECT_FALSE(second->isVisible());

    title->setColor(engine::Color3B(236, 212, 12));
    // The colour set on the bone reaches the hidden display too, so it is already tinted when its
    // turn to show comes.
    EXPECT_EQ(second->getColor(), engine::Color3B(236, 212, 12));

    title->removeDisplay(0);  // the next reward moves into slot 0 and shows
    EXPECT_EQ(title->getDisplayCount(), 1);
    EXPECT_EQ(title->getDisplayRenderNode(), second);
    EXPECT_TRUE(second->isVisible());
    EXPECT_EQ(first->getParent(), nullptr);
}

// Each bad request gives false or null, or leaves the animation stopped, and each logs the name or
// number that was asked for.
TEST_F(ArmatureTest, MissingArmatureFileMovementOrBoneIsLoggedAndHarmless) {
    auto* manager = ArmatureDataManager::getInstance();
    EXPECT_FALSE(manager->addArmatureFileInfo("animations/Missing.ExportJson"));
    EXPECT_TRUE(logContains("animations/Missing.ExportJson"));
    // The JSON breaks off inside an array. The second argument is the name under which the text is
    // reported in the log.
    EXPECT_FALSE(manager->addArmatureFileInfoFromText("{\"armatures\": [", "animations/Broken.ExportJson"));
    EXPECT_TRUE(logContains("animations/Broken.ExportJson"));

    EXPECT_EQ(Armature::create("Missing"), nullptr);
    EXPECT_TRUE(logContains("no armature \"Missing\""));

    ASSERT_TRUE(manager->addArmatureFileInfo("animations/SkipTurn.ExportJson"));
    Armature* armature = Armature::create("SkipTurn");
    ASSERT_NE(armature, nullptr);
    // Neither an unknown name nor an index out of range starts anything, so the animation is still
    // not playing after both calls.
    armature->getAnimation()->play("nothing");
    armature->getAnimation()->playByIndex(7);
    EXPECT_FALSE(armature->getAnimation()->isPlaying());
    EXPECT_TRUE(logContains("no movement \"nothing\""));
    EXPECT_TRUE(logContains("no movement number 7"));
    EXPECT_EQ(armature->getBone("title"), nullptr);
    EXPECT_TRUE(logContains("no bone \"title\""));
}

}  // namespace
}  // namespace varn::test
