// Idle frames skipped by the director must leave everything as stepping them does: the frame count,
// the simulated time, every timer call and its dt, every call-back, and every node's state. And
// where a frame cannot be told idle, none is skipped.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "CoreTestSupport.h"
#include "engine/actions/ActionCallFunc.h"
#include "engine/actions/Actions.h"
#include "engine/scheduler/Scheduler.h"
#include "tests/support/TreeState.h"

namespace varn::test {
namespace {

using namespace engine;

// A node whose per-frame timer is idle while it has nothing queued, and which records every call
// of its timers with the frame and dt it came in.
class Ticker : public Node {
public:
    static Ticker* create(std::vector<std::string>* record) {
        auto* ticker = new Ticker(record);
        ticker->init();
        ticker->autorelease();
        return ticker;
    }
    void everyFrame(float) {
        if (queued == 0) return;
        --queued;
        note("every frame");
    }
    void everySecond(float dt) {
        note("every second", dt);
        // Work for the per-frame timer, as a game's timer hands its update something to do.
        queued = 3;
        setPositionX(getPositionX() + 1);
    }
    void once(float dt) { note("once", dt); }
    bool isIdleCall(SEL_SCHEDULE selector) const override {
        return selector == schedule_selector(Ticker::everyFrame) && queued == 0;
    }
    void note(const char* what, float dt = 0) {
        char line[96];
        std::snprintf(line, sizeof line, "%u %s %.9g", Director::getInstance()->getTotalFrames(), what, dt);
        record_->push_back(line);
    }

    int queued = 0;

private:
    explicit Ticker(std::vector<std::string>* record) : record_(record) {}
    std::vector<std::string>* record_;
};

class IdleSkipTest : public CoreTest {
protected:
    struct Outcome {
        std::vector<std::string> record;
        std::string state;
        unsigned frames;
        double time;
        long skipped;
    };

    // A scene of cosmetic loops of every kind the skip replays, a finite move with a call-back, one
    // node with two actions on separate properties, and timers; run for `frames` frames.
    Outcome run(long frames, bool skipping) {
        Outcome outcome;
        Scene* scene = runScene(1);
        Ticker* ticker = Ticker::create(&outcome.record);
        scene->addChild(ticker, 0, 1);
        ticker->schedule(schedule_selector(Ticker::everyFrame), 0);
        ticker->schedule(schedule_selector(Ticker::everySecond), 1.0f);
        ticker->scheduleOnce(schedule_selector(Ticker::once), 2.5f);

        auto addNode = [&](int tag) {
            Node* node = Node::create();
            scene->addChild(node, 0, tag);
            return node;
        };
        addNode(2)->runAction(RepeatForever::create(Sequence::create(
            MoveTo::create(0.7f, {300, 40}), FadeTo::create(0, 90), DelayTime::create(0.35f),
            ScaleTo::create(0.45f, 2.5f, 0.5f), Hide::create(), MoveTo::create(0.3f, {10, 10}),
            Show::create(), FadeTo::create(0.2f, 255), nullptr)));
        addNode(3)->runAction(RepeatForever::create(Sequence::create(
            Spawn::create(MoveBy::create(1.3f, {17, -5}), EaseBackOut::create(RotateTo::create(0.9f, 120)),
                          TintTo::create(0.4f, 10, 200, 30), nullptr),
            MoveBy::create(1.3f, {-17, 5}), RotateBy::create(0.2f, -120), nullptr)));
        Node* both = addNode(4);
        both->runAction(RepeatForever::create(
            Sequence::create(ScaleTo::create(3.3f, 1.3f), ScaleTo::create(3.3f, 1), nullptr)));
        both->runAction(RepeatForever::create(
            Sequence::create(MoveBy::create(2.1f, {5, 9}), MoveBy::create(2.1f, {-5, -9}), nullptr)));
        Node* mover = addNode(5);
        mover->runAction(Sequence::create(MoveTo::create(4.2f, {700, 300}),
                                          CallFunc::create([ticker] { ticker->note("moved"); }),
                                          FadeTo::create(1.1f, 0), nullptr));
        frames_ = 0;
        outcome.skipped = 0;
        while (frames_ < frames) {
            long idle = skipping ? director->quietFrames(frames - frames_) : 0;
            if (idle > 0) {
                director->skipFrames(idle);
                outcome.skipped += idle;
                frames_ += idle;
            } else {
                director->mainLoop();
                ++frames_;
            }
        }
        outcome.state = treeState(scene);
        outcome.frames = director->getTotalFrames();
        outcome.time = director->getSimulatedTime();
        return outcome;
    }

    long frames_ = 0;
};

TEST_F(IdleSkipTest, SkippedFramesLeaveWhatSteppedFramesLeave) {
    constexpr long kFrames = 60 * 17 + 7;
    Outcome stepped = run(kFrames, false);
    engine::Director::destroyInstance();
    engine::AutoreleasePool::drain();
    director = engine::Director::getInstance();
    Outcome skipped = run(kFrames, true);

    EXPECT_EQ(stepped.skipped, 0);
    // Most frames of this scene are idle, or the comparison would show little.
    EXPECT_GT(skipped.skipped, kFrames / 2);
    EXPECT_EQ(skipped.frames, stepped.frames);
    EXPECT_EQ(skipped.time, stepped.time);
    EXPECT_EQ(skipped.record, stepped.record);
    EXPECT_EQ(skipped.state, stepped.state);
    EXPECT_GT(stepped.record.size(), 17u + 3 * 17u);
}

TEST_F(IdleSkipTest, NoFrameIsSkippedThatCannotBeToldIdle) {
    struct Case {
        const char* name;
        std::function<void(Scene*, Node*)> arrange;
        long quiet;
        // What a case creates is released before the question, as a frame's end would, unless the
        // case is about that.
        bool released = true;
    };
    const Case kCases[] = {
        {"nothing runs", [](Scene*, Node*) {}, 100},
        {"a loop of moves",
         [](Scene*, Node* node) {
             node->runAction(RepeatForever::create(
                 Sequence::create(MoveTo::create(0.3f, {5, 5}), MoveTo::create(0.3f, {0, 0}), nullptr)));
         },
         100},
        {"a timer due in half a second",
         [](Scene*, Node* node) { node->schedule(schedule_selector(Probe::tick), 0.5f); }, 29},
        {"a per-frame timer that cannot tell",
         [](Scene*, Node* node) { node->schedule(schedule_selector(Probe::tick), 0); }, 0},
        {"a per-frame update that cannot tell", [](Scene*, Node* node) { node->scheduleUpdate(); }, 0},
        {"two moves of one node",
         [](Scene*, Node* node) {
             node->runAction(RepeatForever::create(MoveBy::create(1, {3, 0})));
             node->runAction(RepeatForever::create(MoveBy::create(1, {0, 3})));
         },
         0},
        {"a call-back due a quarter second after the wait began",
         [this](Scene*, Node* node) {
             node->runAction(Sequence::create(DelayTime::create(0.25f), CallFunc::create([] {}), nullptr));
             frames(1);
         },
         13},
        {"a scene change waiting", [this](Scene*, Node*) { director->replaceScene(Scene::create()); }, 0},
        {"a frame service that cannot tell",
         [this](Scene*, Node*) { director->addFrameService([](float) {}); }, 0},
        {"objects waiting for release", [](Scene*, Node*) { Node::create(); }, 0, false},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        engine::Director::destroyInstance();
        engine::AutoreleasePool::drain();
        director = engine::Director::getInstance();
        Scene* scene = runScene(1);
        Probe* probe = Probe::create();
        scene->addChild(probe);
        frames(1);
        c.arrange(scene, probe);
        if (c.released) engine::AutoreleasePool::drain();
        EXPECT_EQ(director->quietFrames(100), c.quiet);
    }
}

}  // namespace
}  // namespace varn::test
