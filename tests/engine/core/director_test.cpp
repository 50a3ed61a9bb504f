/*
 * Steps the director frame by frame and checks which scene runs, which layers tick and what has
 * been freed as scenes are run, pushed, popped, replaced, faded and ended. A change of scene is
 * asked for first and happens during the next frame, so the tests step at least one frame before
 * checking its outcome. makeScene ties a scene's layer to a counter of living probes, which shows
 * whether the scene was let go. Later tests cover autoreleased objects, stopping the loop, frame
 * services, the visible size and turning seconds into ticks.
 */
#include <gtest/gtest.h>

#include <limits>

#include "CoreTestSupport.h"
#include "engine/actions/Actions.h"
#include "engine/application/DisplayLink.h"
#include "engine/director/TransitionFade.h"
#include "engine/scheduler/Scheduler.h"
#include "engine/touch/EventDispatcher.h"

namespace varn::test {
namespace {

using engine::Scene;
using engine::TransitionFade;

// A scene whose layer child counts its timer ticks and its own life.
struct Watched {
    Scene* scene;
    Probe* layer;
};

// The pointers returned own nothing, so the scene has to be handed to the director before a frame
// ends, or the autorelease pool would free it. An interval of 0 makes the layer tick once in each
// frame it is running.
Watched makeScene(int tag, int* alive) {
    Scene* scene = Scene::create();
    scene->setTag(tag);
    Probe* layer = Probe::create(alive);
    scene->addChild(layer, 0, 0);
    layer->schedule(schedule_selector(Probe::tick), 0);
    return {scene, layer};
}

TEST_F(CoreTest, TheSceneRunsFromTheEndOfTheFirstFrame) {
    Scene* scene = Scene::create();
    director->runWithScene(scene);
    EXPECT_EQ(director->getRunningScene(), nullptr);
    frames(1);
    EXPECT_EQ(director->getRunningScene(), scene);
    EXPECT_TRUE(scene->isRunning());
    EXPECT_EQ(director->getTotalFrames(), 1u);
    EXPECT_NEAR(director->getSimulatedTime(), 1.0 / 60, 1e-9);
}

TEST_F(CoreTest, AFadeIsTheRunningSceneUntilItEndsAndTheOldSceneStopsAfterIt) {
    Watched first = makeScene(0, &oldAlive);
    director->runWithScene(first.scene);
    frames(1);

    Watched second = makeScene(1, &newAlive);
    engine::RefPtr<Probe> oldLayer(first.layer);  // kept so its ticks can be read after the switch
    director->replaceScene(TransitionFade::create(0.5f, second.scene));
    frames(1);
    Scene* running = director->getRunningScene();
    ASSERT_NE(dynamic_cast<TransitionFade*>(running), nullptr);
    EXPECT_NE(running->getTag(), 1);

    frames(7);  // seven frames into half a second: the old scene darkens, the new one waits hidden
    auto* fade = dynamic_cast<TransitionFade*>(director->getRunningScene());
    ASSERT_NE(fade, nullptr);
    // Half of the fade, 0.25 s, goes to darkening the old scene. Seven frames are 7/60 s, about
    // 0.467 of that half, and 0.467 * 255 is 119.
    EXPECT_NEAR(fade->getFadeLayer()->getOpacity(), 119, 3);
    EXPECT_TRUE(first.scene->isVisible());
    EXPECT_TRUE(second.layer->isRunning());
    EXPECT_FALSE(second.scene->isVisible());

    // With the seven before, this makes 29 frames or about 0.483 s, so the fade still runs. The
    // thirtieth frame reaches 0.5 s and the new scene has taken over by its end.
    frames(22);
    EXPECT_EQ(director->getRunningScene(), fade);
    frames(1);
    EXPECT_EQ(director->getRunningScene(), second.scene);
    EXPECT_EQ(director->getRunningScene()->getTag(), 1);
    EXPECT_TRUE(second.scene->isVisible());
    // The hand-over must neither enter the layer a second time nor make it exit, though it was
    // already running under the fade.
    EXPECT_EQ(second.layer->events, (std::vector<std::string>{"enter", "entered"}));
    EXPECT_FALSE(oldLayer->isRunning());

    int oldTicks = oldLayer->ticks;
    frames(10);
    EXPECT_EQ(oldLayer->ticks, oldTicks);
    EXPECT_GT(second.layer->ticks, 10);
    oldLayer.reset();
    EXPECT_EQ(oldAlive, 0);
    EXPECT_EQ(newAlive, 1);
}

TEST_F(CoreTest, ASceneThatPollsForItsTagSeesTheTransitionUntilTheFadeEnds) {
    runScene(5);
    Scene* next = Scene::create();
    next->setTag(0);
    std::vector<bool> seen;
    int key = 0;
    // As the start scene does: poll every 0.1 s whether the running scene bears its tag.
    director->getScheduler()->schedule(
        [&](float) { seen.push_back(director->getRunningScene()->getTag() == 0); }, &key, 0.1f, false,
        "poll");
    director->replaceScene(TransitionFade::create(0.25f, next));
    frames(30);
    // Thirty frames give polls at frames 6, 12, 18, 24 and 30. The fade comes in with frame 1 and
    // lasts 15 more (0.25 s), so it is gone after frame 16: the first two polls meet the fade, the
    // other three the new scene.
    EXPECT_EQ(seen, (std::vector<bool>{false, false, true, true, true}));
}

TEST_F(CoreTest, PushedOverScenesPauseAndResumeWhenPoppedBack) {
    Watched bottom = makeScene(0, &alive);
    director->runWithScene(bottom.scene);
    frames(2);
    EXPECT_EQ(bottom.layer->ticks, 1);

    Watched top = makeScene(1, &alive);
    director->pushScene(top.scene);
    frames(1);
    EXPECT_EQ(director->getRunningScene(), top.scene);
    EXPECT_EQ(director->getSceneCount(), 2u);
    EXPECT_FALSE(bottom.layer->isRunning());
    frames(3);
    // The bottom layer got its second tick in the frame that carried out the push, since the
    // switch comes at the frame's end. The three frames after that add none.
    EXPECT_EQ(bottom.layer->ticks, 2);
    EXPECT_EQ(alive, 2);

    director->popScene();
    frames(1);
    EXPECT_EQ(director->getRunningScene(), bottom.scene);
    EXPECT_EQ(alive, 1);  // the popped scene is gone
    frames(3);
    // The frame of the pop gives this layer no tick; the three that follow take the count from 2
    // to 5.
    EXPECT_EQ(bottom.layer->ticks, 5);
}

TEST_F(CoreTest, APushedFadeLeavesTheSceneUnderneathIntact) {
    Watched bottom = makeScene(0, &alive);
    director->runWithScene(bottom.scene);
    frames(1);
    Scene* top = Scene::create();
    director->pushScene(TransitionFade::create(0.1f, top));
    frames(10);
    // The 0.1 s fade takes 6 frames after the one that brings it in, so ten are enough. It leaves
    // no entry of its own on the stack: a single pop gets back to the bottom scene.
    EXPECT_EQ(director->getRunningScene(), top);
    director->popScene();
    frames(1);
    EXPECT_EQ(director->getRunningScene(), bottom.scene);
    EXPECT_TRUE(bottom.scene->isVisible());
    int ticks = bottom.layer->ticks;
    frames(2);
    EXPECT_EQ(bottom.layer->ticks, ticks + 2);
}

TEST_F(CoreTest, ReplacingDuringAFadeSettlesItAndLeavesNothingRunning) {
    Watched first = makeScene(0, &alive);
    director->runWithScene(first.scene);
    frames(1);
    Watched second = makeScene(1, &alive);
    director->replaceScene(TransitionFade::create(1.0f, second.scene));
    frames(5);
    Watched third = makeScene(2, &alive);
    director->replaceScene(third.scene);
    frames(1);
    EXPECT_EQ(director->getRunningScene(), third.scene);
    EXPECT_EQ(alive, 1);  // the first and the second scenes were cleaned up and freed
    // A fade cut short must not leave event dispatch switched off for the scene that follows.
    EXPECT_TRUE(director->getEventDispatcher()->isEnabled());
}

TEST_F(CoreTest, ASceneReplacedBeforeItEverRanIsCleanedUpAndFreed) {
    Watched never = makeScene(0, &oldAlive);
    // An action holds its node: only a cleanup lets the never-run scene go.
    never.layer->runAction(engine::RepeatForever::create(engine::RotateBy::create(1, 90)));
    director->runWithScene(never.scene);
    Watched second = makeScene(1, &newAlive);
    director->replaceScene(second.scene);
    frames(3);
    EXPECT_EQ(director->getRunningScene(), second.scene);
    EXPECT_EQ(oldAlive, 0);
    // The one timer left is the second layer's tick; the never-run layer's timer went with its
    // cleanup.
    EXPECT_EQ(director->getScheduler()->getTimerCount(), 1u);
}

TEST_F(CoreTest, EndingDuringAFadeFreesBothScenes) {
    Watched first = makeScene(0, &oldAlive);
    director->runWithScene(first.scene);
    frames(1);
    Watched second = makeScene(1, &newAlive);
    // Keeps the layer past the end of its scene so its events can be read; newAlive can reach 0
    // only after the reset below.
    engine::RefPtr<Probe> incoming(second.layer);
    director->replaceScene(TransitionFade::create(1.0f, second.scene));
    frames(5);
    director->end();
    frames(1);
    EXPECT_EQ(oldAlive, 0);
    // Handed over by the ending transition, then left with everything else.
    EXPECT_EQ(incoming->events, (std::vector<std::string>{"enter", "entered", "exit"}));
    incoming.reset();
    EXPECT_EQ(newAlive, 0);
    EXPECT_EQ(director->getScheduler()->getTimerCount(), 0u);
    EXPECT_TRUE(director->getEventDispatcher()->isEnabled());
}

TEST_F(CoreTest, AnAutoreleasedObjectLivesUntilTheEndOfTheFrame) {
    runScene(0);
    Probe* loose = Probe::create(&alive);
    Probe* kept = Probe::create(&alive);
    kept->retain();
    EXPECT_EQ(alive, 2);
    // This single count is the pool's, given back when the frame ends. That takes loose from 1 to
    // 0 and frees it, while the extra retain means kept goes from 2 to 1.
    EXPECT_EQ(loose->getReferenceCount(), 1u);
    frames(1);
    EXPECT_EQ(alive, 1);
    EXPECT_EQ(kept->getReferenceCount(), 1u);
    kept->release();
    EXPECT_EQ(alive, 0);
}

TEST_F(CoreTest, AStoppedLoopRunsNoFrameUntilStartedAgain) {
    engine::Scene* scene = runScene(0);
    Probe* probe = Probe::create();
    scene->addChild(probe);
    probe->scheduleUpdate();
    int services = 0;
    int id = director->addFrameService([&](float) { ++services; });
    director->stopAnimation();
    frames(5);
    EXPECT_EQ(probe->updates, 0);
    EXPECT_EQ(services, 0);
    director->startAnimation();
    frames(2);
    // Only the two frames run since the restart count; the five asked for while stopped are not
    // made up.
    EXPECT_EQ(probe->updates, 2);
    EXPECT_EQ(services, 2);
    director->removeFrameService(id);
    frames(1);
    EXPECT_EQ(services, 2);
}

TEST_F(CoreTest, FrameServicesRunBeforeTimers) {
    runScene(0);
    std::vector<std::string> order;
    int key = 0;
    // The timer is registered first, so the expected order comes from the director's frame and not
    // from the order of registration.
    director->getScheduler()->schedule([&](float) { order.push_back("timer"); }, &key, 0, false, "t");
    director->addFrameService([&](float) { order.push_back("service"); });
    frames(1);
    EXPECT_EQ(order, (std::vector<std::string>{"service", "timer"}));
}

TEST_F(CoreTest, EndingLeavesEveryScene) {
    Watched scene = makeScene(0, &alive);
    director->runWithScene(scene.scene);
    frames(1);
    director->end();
    EXPECT_FALSE(director->isEnded());
    frames(1);
    EXPECT_TRUE(director->isEnded());
    EXPECT_EQ(director->getRunningScene(), nullptr);
    EXPECT_EQ(alive, 0);
}

TEST_F(CoreTest, DestroyingTheDirectorTearsEverythingDown) {
    Watched scene = makeScene(0, &alive);
    director->runWithScene(scene.scene);
    frames(1);
    engine::Director::destroyInstance();
    EXPECT_EQ(alive, 0);
    // The fixture's pointer dangles after destroyInstance, so it must be set to the new instance
    // before anything uses it.
    director = engine::Director::getInstance();
    EXPECT_EQ(director->getRunningScene(), nullptr);
    EXPECT_EQ(director->getScheduler()->getTimerCount(), 0u);
}

TEST_F(CoreTest, TheVisibleSizeComesFromTheConfigurationWhenTheDirectorIsMade) {
    EXPECT_EQ(director->getVisibleSize(), engine::Size(1280, 768));
    EXPECT_EQ(director->getVisibleOrigin(), engine::Vec2(0, 0));
    engine::Director::destroyInstance();
    engine::Config::shared().setInt("visibleSize.width", 1024);
    engine::Config::shared().setInt("visibleSize.height", 600);
    director = engine::Director::getInstance();
    EXPECT_EQ(director->getVisibleSize(), engine::Size(1024, 600));
    EXPECT_EQ(engine::Layer::create()->getContentSize(), engine::Size(1024, 600));
    director->setVisibleSize(engine::Size(0, 10));  // refused
    EXPECT_EQ(director->getWinSize(), engine::Size(1024, 600));
}

TEST_F(CoreTest, TicksCoverTheSecondsAtTheFrameRate) {
    struct Case {
        const char* name;
        double seconds;
        long ticks;
    };
    // Converting NaN, infinity or a double past the range of long is undefined in C++, so those
    // rows need an answer chosen without the conversion.
    const Case kCases[] = {
        {"none", 0, 0},
        {"negative", -1, 0},
        {"not a number", std::numeric_limits<double>::quiet_NaN(), 0},
        {"a tenth is six frames, not seven", 0.1, 6},
        {"part of a frame is a whole one", 0.001, 1},
        {"five seconds", 5, 300},
        {"more than can be counted", 1e300, std::numeric_limits<long>::max()},
        {"endless", std::numeric_limits<double>::infinity(), std::numeric_limits<long>::max()},
    };
    // The expected ticks hold only for this interval: 5 s * 60 is 300, and 0.001 s is 0.06 of a
    // frame, counted as 1. A tenth must stay 6 even if the division lands a hair above it.
    director->setAnimationInterval(1.0 / 60);
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(engine::DisplayLink::ticksFor(c.seconds), c.ticks);
    }
}

}  // namespace
}  // namespace varn::test
