/*
 * Checks when the scheduler calls its timers and per-frame updates, and what becomes of them when
 * targets are unscheduled, paused, removed or destroyed. Some tests drive a Scheduler of their own
 * with update(), which isolates the order within a frame; the others step the director's scheduler
 * through frames(), so that scenes and node lifetimes take part. A timer is identified by its
 * target together with a name or selector, which is why plain int addresses can serve as targets.
 */
#include "engine/scheduler/Scheduler.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CoreTestSupport.h"

namespace varn::test {
namespace {

using engine::Node;
using engine::Scheduler;

// The timer's settings, the number of frames to run, and the calls expected by the end of them.
// The repeat value counts calls after the first, so 2 means three calls and 0 means one.
struct IntervalCase {
    const char* name;
    float interval;
    unsigned repeat;
    float delay;
    int frames;
    int expectedCalls;
};

// At 60 frames a second.
const IntervalCase kIntervalCases[] = {
    {"every frame", 0, Scheduler::kRepeatForever, 0, 10, 10},
    {"below a frame: once per frame", 0.0001f, Scheduler::kRepeatForever, 0, 10, 10},
    {"a tenth of a second", 0.1f, Scheduler::kRepeatForever, 0, 60, 10},
    {"a tenth, just short of the sixth frame", 0.1f, Scheduler::kRepeatForever, 0, 5, 0},
    {"two frames", 1.0f / 30, Scheduler::kRepeatForever, 0, 60, 30},
    {"a quarter second", 0.25f, Scheduler::kRepeatForever, 0, 60, 4},
    {"repeat 2 is three calls", 0, 2, 0, 10, 3},
    {"half a second of delay first", 0.1f, Scheduler::kRepeatForever, 0.5f, 60, 6},
    {"once after a delay", 0, 0, 0.5f, 60, 1},
};

TEST_F(CoreTest, TimersFireByIntervalRepeatAndDelay) {
    runScene(0);
    for (const IntervalCase& c : kIntervalCases) {
        SCOPED_TRACE(c.name);
        int calls = 0;
        int key = 0;
        // The delay stands in for the first interval instead of adding to it: with 0.5 and 0.1 the
        // calls fall at 0.5, 0.6 and so on to 1.0, six within 60 frames. An interval shorter than
        // a frame gives one call per frame, with no catching up.
        director->getScheduler()->schedule([&](float) { ++calls; }, &key, c.interval, c.repeat, c.delay,
                                           false, "t");
        frames(c.frames);
        EXPECT_EQ(calls, c.expectedCalls);
        // The callback refers to calls and the target is key, both local to this pass of the loop,
        // so the timer must go before they do.
        director->getScheduler()->unscheduleAllForTarget(&key);
    }
}

TEST_F(CoreTest, UpdatesRunByPriorityBeforeTimersInSchedulingOrder) {
    Scheduler scheduler;
    std::vector<std::string> order;
    struct Updater : engine::Ref {
        Updater(std::vector<std::string>& o, std::string n) : out(o), name(std::move(n)) {}
        void update(float) override { out.push_back(name); }
        std::vector<std::string>& out;
        std::string name;
    };
    engine::RefPtr<Updater> late(new Updater(order, "update+5"));
    engine::RefPtr<Updater> early(new Updater(order, "update-5"));
    // The RefPtr holds a reference of its own; giving up the one from new leaves it the sole
    // owner.
    late->release();
    early->release();
    int a = 0, b = 0;
    // Timer b is scheduled ahead of a, and update+5 ahead of update-5, so the expected order shows
    // that timers follow scheduling order while updates follow priority.
    scheduler.schedule([&](float) { order.push_back("timer b"); }, &b, 0, false, "x");
    scheduler.schedule([&](float) { order.push_back("timer a"); }, &a, 0, false, "x");
    scheduler.scheduleUpdate(late.get(), 5, false);
    scheduler.scheduleUpdate(early.get(), -5, false);
    scheduler.update(1.0f / 60);
    EXPECT_EQ(order, (std::vector<std::string>{"update-5", "update+5", "timer b", "timer a"}));
}

TEST_F(CoreTest, ReschedulingAScheduledSelectorOnlyChangesItsInterval) {
    engine::Scene* scene = runScene(0);
    Probe* probe = Probe::create();
    scene->addChild(probe);
    probe->schedule(schedule_selector(Probe::tick), 10);
    frames(30);
    EXPECT_EQ(probe->ticks, 0);
    // The same selector on the same target keeps its single timer and takes the new interval. Had
    // the 10 seconds stayed in force, the next five frames would bring no tick.
    probe->schedule(schedule_selector(Probe::tick), 0);
    frames(5);
    EXPECT_EQ(probe->ticks, 5);
    EXPECT_EQ(director->getScheduler()->getTimerCount(), 1u);
}

TEST_F(CoreTest, CallbacksMayUnscheduleThemselvesAndOthersAndScheduleNewTimers) {
    Scheduler scheduler;
    int self = 0, victim = 0, spawned = 0;
    int selfKey = 0, victimKey = 0, spawnKey = 0;
    scheduler.schedule(
        [&](float) {
            ++self;
            // The callback goes on using its captures after removing its own timer, so the
            // scheduler must keep the callable alive until it returns. The victim is next in line
            // in this same update and must still be skipped.
            scheduler.unschedule("self", &selfKey);
            scheduler.unschedule("victim", &victimKey);
            scheduler.schedule([&](float) { ++spawned; }, &spawnKey, 0, false, "spawned");
        },
        &selfKey, 0, false, "self");
    scheduler.schedule([&](float) { ++victim; }, &victimKey, 0, false, "victim");
    scheduler.update(1.0f / 60);
    EXPECT_EQ(self, 1);
    EXPECT_EQ(victim, 0);
    EXPECT_EQ(spawned, 0);  // scheduled during the frame: counts from the next one
    scheduler.update(1.0f / 60);
    scheduler.update(1.0f / 60);
    EXPECT_EQ(self, 1);
    EXPECT_EQ(spawned, 2);
}

TEST_F(CoreTest, AnUnschedulingSelectorCanScheduleItselfAgainForTheNextFrame) {
    // The sound player's preload: each step unschedules itself and schedules the next one.
    struct Stepper : engine::Ref {
        explicit Stepper(engine::Scheduler* s) : scheduler(s) {}
        void step(float) {
            ++steps;
            scheduler->unschedule(schedule_selector(Stepper::step), this);
            // Rescheduling under the same key from inside the call must survive the unscheduling
            // just above. Steps 1 and 2 schedule a successor and step 3 does not, so the count
            // stays at 3 for the rest of the ten frames.
            if (steps < 3) scheduler->schedule(schedule_selector(Stepper::step), this, 0.0001f, false);
        }
        engine::Scheduler* scheduler;
        int steps = 0;
    };
    engine::RefPtr<Stepper> stepper(new Stepper(director->getScheduler()));
    stepper->release();
    director->getScheduler()->schedule(schedule_selector(Stepper::step), stepper.get(), 0.0001f, false);
    frames(10);
    EXPECT_EQ(stepper->steps, 3);
}

TEST_F(CoreTest, ATimerOfANodeRemovedWithCleanupNeverFiresAgain) {
    engine::Scene* scene = runScene(0);
    Probe* probe = Probe::create(&alive);
    scene->addChild(probe);
    probe->schedule(schedule_selector(Probe::tick), 0);
    probe->scheduleUpdate();
    frames(2);
    EXPECT_EQ(probe->ticks, 2);
    probe->removeFromParent();
    frames(1);
    EXPECT_EQ(alive, 0);  // freed; AddressSanitizer reports any later call on it
    // More frames give a leftover timer or update entry the chance to reach the freed probe.
    frames(5);
    EXPECT_EQ(director->getScheduler()->getTimerCount(), 0u);
}

TEST_F(CoreTest, ADestroyedTargetIsForgottenEvenWhenNobodyUnscheduledIt) {
    struct Ticker : engine::Ref {
        void tick(float) { ++ticks; }
        int ticks = 0;
    };
    auto* ticker = new Ticker();
    director->getScheduler()->schedule(schedule_selector(Ticker::tick), ticker, 0, false);
    frames(1);
    EXPECT_EQ(ticker->ticks, 1);
    // This drops the last reference, as scheduling took none. The timer count must be zero at
    // once, before another frame runs.
    ticker->release();
    EXPECT_EQ(director->getScheduler()->getTimerCount(), 0u);
    frames(3);
}

TEST_F(CoreTest, ANodeRemovingItselfFromItsOwnTimerOutlivesTheCall) {
    struct SelfRemover : Node {
        void tick(float) {
            removeFromParent();
            ++ticks;  // still alive here: the scheduler holds it for the call
        }
        int ticks = 0;
    };
    engine::Scene* scene = runScene(0);
    auto* node = new SelfRemover();
    scene->addChild(node);
    // From here the scene alone owns the node, so removeFromParent inside tick would free it
    // mid-call without the scheduler's hold. Afterwards the pointer is stale, and the check asks
    // the scene instead.
    node->release();
    node->schedule(schedule_selector(SelfRemover::tick), 0);
    frames(3);
    EXPECT_EQ(scene->getChildrenCount(), 0u);
}

TEST_F(CoreTest, TimersOfANodeOutsideTheRunningSceneWaitUntilItEnters) {
    engine::Scene* scene = runScene(0);
    Probe* probe = Probe::create();
    engine::RefPtr<Probe> keep(probe);  // timers do not keep their target alive
    probe->schedule(schedule_selector(Probe::tick), 0);
    frames(3);
    EXPECT_EQ(probe->ticks, 0);
    scene->addChild(probe);
    frames(3);
    // Frames spent outside the scene are not made up: three frames after entering give three
    // ticks, not six.
    EXPECT_EQ(probe->ticks, 3);
    probe->pause();
    frames(3);
    EXPECT_EQ(probe->ticks, 3);
    probe->resume();
    probe->scheduleOnce(schedule_selector(Probe::tickOnce), 0);
    frames(3);
    EXPECT_EQ(probe->ticks, 7);  // three ticks and one tickOnce
}

}  // namespace
}  // namespace varn::test
