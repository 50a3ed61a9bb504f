// Idle frames skipped while armatures, particle systems and frame animations run: their events come
// at the same frames and they end in the same state as when every frame is stepped.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/actions/Actions.h"
#include "engine/application/DisplayLink.h"
#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureDataManager.h"
#include "engine/render/Animate.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/SpriteFrameCache.h"
#include "tests/engine/media/MediaTest.h"

namespace varn::test {
namespace {

using namespace engine;

// Every armature event with the frame it came in.
class FrameRecorder : public Ref {
public:
    // The type is written as its number, which is enough here because the texts of two runs are
    // only compared with each other.
    void onMovement(Armature*, MovementEventType type, const std::string& movement) {
        note("movement " + std::to_string(type) + " " + movement);
    }
    void onFrame(Bone*, const std::string& name, int frame) { note(name + " " + std::to_string(frame)); }
    void note(const std::string& what) {
        // The prefix is the director's absolute frame count, so two records can match only if both
        // runs begin at the same count.
        events.push_back(std::to_string(Director::getInstance()->getTotalFrames()) + " " + what);
    }
    std::vector<std::string> events;
};

class IdleFramesTest : public MediaTest {
protected:
    // What one run leaves behind, held as plain strings and a number so that it can still be
    // compared after the engine has been torn down.
    struct Outcome {
        std::vector<std::string> events;
        std::vector<std::string> state;
        long skipped = 0;
    };

    // Plays the same scene for 7.3 s, either tick by tick or with idle stretches skipped.
    // Everything apart from the way time advances has to stay identical in both modes, or the
    // outcomes could not be compared.
    Outcome run(bool skipping) {
        Outcome outcome;
        FrameRecorder recorder;
        EXPECT_TRUE(
            ArmatureDataManager::getInstance()->addArmatureFileInfo("animations/RewardVictory.ExportJson"));
        EXPECT_TRUE(SpriteFrameCache::getInstance()->addSpriteFramesWithFile("graphics/GameElements0.plist"));
        // Heard: its frame and loop events bound the idle stretches.
        Armature* heard = Armature::create("RewardVictory");
        scene()->addChild(heard, 0, 1);
        heard->getAnimation()->setMovementEventCallFunc(&recorder,
                                                        movementEvent_selector(FrameRecorder::onMovement));
        heard->getAnimation()->setFrameEventCallFunc(&recorder, frameEvent_selector(FrameRecorder::onFrame));
        heard->getAnimation()->play("reward");
        // Unheard: only its clock runs, loop after loop.
        Armature* unheard = Armature::create("RewardVictory");
        scene()->addChild(unheard, 0, 2);
        unheard->getAnimation()->play("reward");
        ParticleSystem* fire = ParticleSystem::create("particle/firedeadcard.plist");
        // The fire takes itself out of the scene when it finishes, so its end can be seen below by
        // looking for tag 3.
        fire->setAutoRemoveOnFinish(true);
        scene()->addChild(fire, 0, 3);
        ParticleSystem* emblem = ParticleSystem::create("particle/emblem.plist");
        scene()->addChild(emblem, 0, 4);
        Sprite* star = Sprite::createWithSpriteFrameName("csm_star0.png");
        scene()->addChild(star, 0, 5);
        auto* animation = Animation::create();
        for (const char* name : {"csm_star1.png", "csm_star2.png", "csm_star0.png"})
            EXPECT_TRUE(animation->addSpriteFrameWithName(name));
        // Three frames of 0.3 s make a cycle of 0.9 s, so after 7.3 s the star is about 0.1 s into
        // its ninth cycle.
        animation->setDelayPerUnit(0.3f);
        star->runAction(RepeatForever::create(Animate::create(animation)));

        for (long left = DisplayLink::ticksFor(7.3); left > 0;) {
            // The ticks left are passed as the limit of a skip. A result of 0 means that the next
            // tick has work to do, so it is run normally and counted as one; each pass therefore
            // makes progress and the loop ends.
            long idle = skipping ? DisplayLink::skipIdle(left) : 0;
            outcome.skipped += idle;
            if (idle == 0) {
                DisplayLink::tick();
                idle = 1;
            }
            left -= idle;
        }
        outcome.events = recorder.events;
        // The order matters: the test reads index 3, the fire's fate, by position. The emblem's
        // two flags are joined into one text such as "10", active and not finished.
        outcome.state = {std::to_string(Director::getInstance()->getTotalFrames()),
                         std::to_string(heard->getAnimation()->getCurrentFrameIndex()),
                         std::to_string(unheard->getAnimation()->getCurrentFrameIndex()),
                         scene()->getChildByTag(3) ? "fire still there" : "fire gone",
                         std::to_string(emblem->isActive()) + std::to_string(emblem->isFinished()),
                         star->getSpriteFrame()->getName()};
        // The recorder is local to this call while the armature stays in the scene, so the
        // callbacks are cleared before the recorder goes away.
        heard->getAnimation()->setMovementEventCallFunc(nullptr);
        heard->getAnimation()->setFrameEventCallFunc(nullptr);
        return outcome;
    }
};

TEST_F(IdleFramesTest, ArmaturesParticlesAndFrameAnimationsSkipAsTheyStep) {
    Outcome stepped = run(false);
    // The fixture is restarted by hand so that the second run begins with a fresh scene and empty
    // caches. The test framework's own TearDown then ends this second set-up.
    TearDown();
    SetUp();
    Outcome skipped = run(true);

    // 7.3 s are 438 ticks at 60 per second, so more than 219 must have been skipped. Without this
    // check the test would also pass if nothing were ever skipped.
    EXPECT_GT(skipped.skipped, DisplayLink::ticksFor(7.3) / 2);
    EXPECT_EQ(skipped.events, stepped.events);
    EXPECT_EQ(skipped.state, stepped.state);
    // Guards against two equal but nearly empty records. In 7.3 s the 3 s loop gives 8 events:
    // START, three in each of two full loops, and the first of the third.
    EXPECT_GE(stepped.events.size(), 6u);
    EXPECT_EQ(stepped.state[3], "fire gone");
}

}  // namespace
}  // namespace varn::test
