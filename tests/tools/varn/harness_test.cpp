// The test harness on a tiny scene: simulated time, waits, taps, drags and tree queries.
#include <gtest/gtest.h>

#include <vector>

#include "engine/director/Director.h"
#include "engine/nodes/Node.h"
#include "engine/nodes/Scene.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/Log.h"
#include "engine/platform/WallClock.h"
#include "engine/scheduler/Scheduler.h"
#include "engine/touch/EventDispatcher.h"
#include "engine/touch/EventListenerTouch.h"
#include "engine/touch/Touch.h"
#include "tests/support/EngineTest.h"

namespace varn::test {
namespace {

using engine::Vec2;

// The points the button's listener saw, in order of arrival, kept apart by phase so that a test
// can check both the count and the place.
struct TouchRecord {
    std::vector<Vec2> began, moved, ended;
};

class HarnessTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        scene_ = engine::Scene::create();
        scene_->setTag(5);
        // A panel moved away from the origin holds the button, so the tap point must be in world space.
        auto* panel = engine::Node::create();
        panel->setPosition(100, 50);
        scene_->addChild(panel, 0, 1);
        auto* button = engine::Node::create();
        button->setName("Button");
        button->setContentSize({80, 40});
        button->setPosition(20, 10);
        panel->addChild(button, 0, 20);

        auto* listener = engine::EventListenerTouchOneByOne::create();
        // The button is captured by value because it is a local of SetUp, and the listener is
        // called after SetUp has returned.
        listener->onTouchBegan = [this, button](engine::Touch* touch, engine::Event*) {
            // A miss returns before anything is recorded, so began holds only touches inside the
            // button.
            if (!button->hitTest(touch->getLocation())) return false;
            touches_.began.push_back(touch->getLocation());
            return true;
        };
        listener->onTouchMoved = [this](engine::Touch* touch, engine::Event*) {
            touches_.moved.push_back(touch->getLocation());
        };
        listener->onTouchEnded = [this](engine::Touch* touch, engine::Event*) {
            touches_.ended.push_back(touch->getLocation());
        };
        director()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, button);
        director()->runWithScene(scene_);
        // One frame passes before the test body starts, so the tests measure frames and time as
        // differences, not from zero.
        stepFrames(1);
    }

    engine::Director* director() { return engine::Director::getInstance(); }

    engine::Scene* scene_ = nullptr;
    TouchRecord touches_;
};

TEST_F(HarnessTest, StepRunsWholeFramesOfSimulatedTime) {
    struct Case {
        const char* name;
        double seconds;
        unsigned frames;
    };
    // A frame lasts 1/60 s: 0.1 s makes 6 of them, and 0.001 s, less than one frame, still runs a
    // whole one.
    const Case kCases[] = {
        {"one second", 1.0, 60}, {"a tenth", 0.1, 6}, {"part of a frame", 0.001, 1}, {"nothing", 0, 0}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        auto before = director()->getTotalFrames();
        step(c.seconds);
        EXPECT_EQ(director()->getTotalFrames() - before, c.frames);
    }
}

TEST_F(HarnessTest, RunUntilStopsWhenThePredicateHolds) {
    bool fired = false;
    director()->getScheduler()->schedule([&](float) { fired = true; }, scene_, 0, 0, 0.5f, false, "fire");
    double start = director()->getSimulatedTime();
    EXPECT_TRUE(runUntil([&] { return fired; }, 2.0));
    double waited = director()->getSimulatedTime() - start;
    // The lower bound leaves a microsecond for rounding in the summed frame times. The upper one
    // allows two frames, about 0.533 s, far under the 2 s limit, so a wait that ran to its limit
    // would fail here.
    EXPECT_GE(waited, 0.5 - 1e-6);
    EXPECT_LT(waited, 0.5 + 2.0 / 60);
}

TEST_F(HarnessTest, RunUntilGivesUpAfterTheSimulatedTime) {
    auto before = director()->getTotalFrames();
    EXPECT_FALSE(runUntil([] { return false; }, 0.25));
    EXPECT_EQ(director()->getTotalFrames() - before, 15u);
    // A predicate that holds already succeeds even with no time to wait.
    EXPECT_TRUE(runUntil([] { return true; }, 0));
}

TEST_F(HarnessTest, TapsANodeByNameAtItsWorldCentre) {
    ASSERT_TRUE(tap("Button"));
    ASSERT_EQ(touches_.began.size(), 1u);
    // The panel's (100, 50), the button's (20, 10) and half of its 80 x 40 size add up to (160,
    // 80).
    EXPECT_EQ(touches_.began[0], Vec2(160, 80));
    ASSERT_EQ(touches_.ended.size(), 1u);
    EXPECT_EQ(touches_.ended[0], Vec2(160, 80));

    EXPECT_FALSE(tap("NoSuchButton"));
    tap(Vec2(10, 10));  // outside the button
    // Still one: the unknown name sent the button nothing, and (10, 10) lies outside its world
    // box, which runs from (120, 60) to (200, 100).
    EXPECT_EQ(touches_.began.size(), 1u);
}

TEST_F(HarnessTest, DragMovesAlongThePath) {
    // The start lies inside the button's world box, so the listener takes the touch. The end lies
    // far outside it, and the moves and the release must still arrive.
    drag(Vec2(130, 70), Vec2(400, 300));
    ASSERT_EQ(touches_.began.size(), 1u);
    EXPECT_EQ(touches_.began[0], Vec2(130, 70));
    EXPECT_GE(touches_.moved.size(), 2u);
    ASSERT_EQ(touches_.ended.size(), 1u);
    EXPECT_EQ(touches_.ended[0], Vec2(400, 300));
    EXPECT_EQ(touches_.moved.back(), Vec2(400, 300));
}

TEST_F(HarnessTest, FindsNodesByTagPathAndName) {
    EXPECT_EQ(runningScene(), scene_);
    engine::Node* button = findByTags({1, 20});
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->getName(), "Button");
    EXPECT_EQ(findByName("Button"), button);
    EXPECT_EQ(findByTags({1}), scene_->getChildByTag(1));
    EXPECT_EQ(findByTags({1, 21}), nullptr);
    EXPECT_EQ(findByTags({2, 20}), nullptr);
    EXPECT_EQ(findByName("Nothing"), nullptr);
}

TEST_F(HarnessTest, CapturesTheLogAndHoldsTheClock) {
    engine::log("harness line %d", 1);
    EXPECT_TRUE(logContains("harness line 1"));
    EXPECT_EQ(logCount("harness line"), 1u);
    EXPECT_FALSE(logLines().empty());

    setWallClock(1'000'000);
    step(2.0);
    // The clock is set in seconds and read in milliseconds. It moves with the simulated time, so
    // stepping 2 s adds 2,000.
    EXPECT_EQ(engine::WallClock::nowMillis(), 1'000'002'000);
    step(0.1);
    EXPECT_EQ(engine::WallClock::nowMillis(), 1'000'002'100);
}

TEST_F(HarnessTest, WritesGoToThisTestsDirectory) {
    auto* files = engine::FileUtils::getInstance();
    EXPECT_EQ(files->getWritablePath(), writableDir().str());
    EXPECT_EQ(files->getResourcesRoot(), VARN_PACKAGE_DIR "/");
}

}  // namespace
}  // namespace varn::test
