// Nodes whose actions keep to themselves are stepped only when something looks at them. Whoever looks
// (a timer, a call-back of an action stepped before or after the node, a setter, the director's
// settle) must find what frame-by-frame stepping leaves, and so must the end of the run; a node that
// may not be stepped lazily is the reference.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "CoreTestSupport.h"
#include "engine/actions/ActionCallFunc.h"
#include "engine/actions/Actions.h"
#include "engine/scheduler/Scheduler.h"
#include "tests/support/FrameRun.h"
#include "tests/support/TreeState.h"

namespace varn::test {
namespace {

using namespace engine;

// A plain node, or one stepped frame by frame whatever its actions.
class Subject : public Node {
public:
    static Subject* create(bool lazy) {
        auto* node = new Subject(lazy);
        node->init();
        node->autorelease();
        return node;
    }
    bool canStepLazily() const override { return lazy_; }

private:
    explicit Subject(bool lazy) : lazy_(lazy) {}
    bool lazy_;
};

// Reads nodes now and then from a timer, and keeps what it read.
class Watcher : public Node {
public:
    static Watcher* create() {
        auto* watcher = new Watcher();
        watcher->init();
        watcher->autorelease();
        return watcher;
    }
    void look(float) {
        for (const Node* node : watched) read("timer", node);
    }
    void read(const char* who, const Node* node) {
        char line[160];
        std::snprintf(line, sizeof line, "%u %s %d: %.6f %.6f %.6f %.6f %.6f %d %d",
                      Director::getInstance()->getTotalFrames(), who, node->getTag(), node->getPositionX(),
                      node->getPositionY(), node->getScaleX(), node->getScaleY(), node->getRotation(),
                      node->getOpacity(), node->isVisible());
        record.push_back(line);
    }

    std::vector<const Node*> watched;
    std::vector<std::string> record;
};

class LazySteppingTest : public CoreTest {
protected:
    struct Outcome {
        std::vector<std::string> record;
        std::string state;
    };

    // Loops and finite runs of every kind a node keeps to itself, watched by a timer every
    // `interval` seconds, read and written by call-backs of nodes stepped before and after them,
    // by another node's targeted action, and paused for a while.
    Outcome run(bool lazy, float interval, long frames) {
        Scene* scene = runScene(1);
        Watcher* watcher = Watcher::create();
        scene->addChild(watcher, 0, 99);
        // Stepped before the subjects: its call-backs come first in a frame.
        Node* early = Node::create();
        scene->addChild(early, 0, 98);
        early->runAction(RepeatForever::create(
            Sequence::create(DelayTime::create(0.45f), CallFunc::create([] {}), nullptr)));
        auto subject = [&](int tag) {
            Subject* node = Subject::create(lazy);
            scene->addChild(node, 0, tag);
            watcher->watched.push_back(node);
            return node;
        };
        Subject* loop = subject(1);
        loop->runAction(RepeatForever::create(Sequence::create(
            MoveTo::create(0.7f, {300, 40}), FadeTo::create(0, 90), DelayTime::create(0.35f),
            ScaleTo::create(0.45f, 2.5f, 0.5f), Hide::create(), MoveTo::create(0.3f, {10, 10}),
            Show::create(), FadeTo::create(0.2f, 255), nullptr)));
        Subject* relative = subject(2);
        relative->runAction(RepeatForever::create(Sequence::create(
            Spawn::create(MoveBy::create(1.3f, {17, -5}), EaseBackOut::create(RotateTo::create(0.9f, 120)),
                          TintTo::create(0.4f, 10, 200, 30), nullptr),
            MoveBy::create(1.3f, {-17, 5}), RotateBy::create(0.2f, -120), nullptr)));
        // Two moves of one property in one spawn: stepped every frame, lazily or not.
        Subject* flight = subject(3);
        flight->runAction(
            Sequence::create(Spawn::create(MoveBy::create(2.4f, {400, 0}),
                                           EaseBackOut::create(MoveBy::create(2.4f, {0, 90})), nullptr),
                             FadeOut::create(0.5f), nullptr));
        Subject* ending = subject(4);
        ending->runAction(
            Sequence::create(DelayTime::create(0.9f), ScaleTo::create(0.6f, 3),
                             CallFunc::create([watcher, loop] { watcher->read("ending", loop); }),
                             FadeTo::create(1.1f, 20), nullptr));
        Subject* pausing = subject(5);
        pausing->runAction(RepeatForever::create(RotateBy::create(0.8f, 45)));

        // Read and written by call-backs stepped before and after them in the frame.
        early->runAction(RepeatForever::create(
            Sequence::create(DelayTime::create(0.55f), CallFunc::create([watcher, relative] {
                                 watcher->read("early", relative);
                                 relative->setPosition(relative->getPosition() + Vec2(3, 1));
                             }),
                             nullptr)));
        Node* late = Node::create();
        scene->addChild(late, 0, 97);
        late->runAction(RepeatForever::create(
            Sequence::create(DelayTime::create(0.65f), CallFunc::create([this, watcher, loop, pausing] {
                                 watcher->read("late", loop);
                                 loop->setOpacity(static_cast<uint8_t>(loop->getOpacity() / 2));
                                 if (++lateCalls_ % 2 == 1) {
                                     pausing->pause();
                                 } else {
                                     pausing->resume();
                                 }
                             }),
                             nullptr)));
        // Another node's action setting a subject's scale, a property the subject's own loop leaves.
        late->runAction(TargetedAction::create(relative, ScaleTo::create(2.2f, 0.4f)));

        watcher->schedule(schedule_selector(Watcher::look), interval);
        for (long frame = 0; frame < frames; ++frame) director->mainLoop();
        director->settle();
        return {watcher->record, treeState(scene)};
    }

    int lateCalls_ = 0;

    void restart() {
        lateCalls_ = 0;
        engine::Director::destroyInstance();
        engine::AutoreleasePool::drain();
        director = engine::Director::getInstance();
    }
};

TEST_F(LazySteppingTest, WhateverLooksFindsWhatSteppingLeft) {
    constexpr long kFrames = 60 * 9 + 11;
    struct Case {
        const char* name;
        float interval;
    };
    // Watched every frame, every few frames, and hardly at all.
    const Case kCases[] = {{"every frame", 0}, {"every 0.35 s", 0.35f}, {"every 4 s", 4}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        restart();
        Outcome stepped = run(false, c.interval, kFrames);
        restart();
        Outcome lazy = run(true, c.interval, kFrames);
        EXPECT_EQ(lazy.record, stepped.record);
        EXPECT_EQ(lazy.state, stepped.state);
        EXPECT_GT(stepped.record.size(), 20u);
    }
}

// Frames skipped as idle with lazy nodes about: the same as stepping them, and lazy nodes skip.
TEST_F(LazySteppingTest, SkippedFramesWithLazyNodesLeaveWhatSteppedFramesLeave) {
    auto play = [this](bool skipping, long& skipped) {
        Scene* scene = runScene(1);
        Node* glow = Node::create();
        scene->addChild(glow, 0, 1);
        glow->runAction(RepeatForever::create(
            Sequence::create(FadeTo::create(0.4f, 30), FadeTo::create(0.6f, 250), nullptr)));
        Node* flight = Node::create();
        scene->addChild(flight, 0, 2);
        flight->runAction(Sequence::create(
            Spawn::create(MoveBy::create(1.5f, {200, 0}), EaseBackOut::create(MoveBy::create(1.5f, {0, 60})),
                          nullptr),
            DelayTime::create(0.3f), CallFunc::create([flight] { flight->setScale(2); }), nullptr));
        skipped = runFrames(240, skipping);
        return treeState(scene);
    };
    long none = 0;
    long skipped = 0;
    const std::string stepped = play(false, none);
    restart();
    EXPECT_EQ(play(true, skipped), stepped);
    // The flight's moves meet on one property, yet keep to their node: its frames are skipped.
    EXPECT_GT(skipped, 200);
}

}  // namespace
}  // namespace varn::test
