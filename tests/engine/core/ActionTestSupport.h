// A running scene stepped in simulated time, plus small probes that record what actions did to them.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/actions/Actions.h"
#include "engine/director/Director.h"
#include "engine/nodes/Node.h"
#include "engine/nodes/Scene.h"
#include "engine/platform/Log.h"

namespace varn::test {

// A power of two, so that frame sums hit durations exactly.
inline constexpr float kFrame = 1.0f / 64;

// A call-back target that counts its calls and reports its own destruction.
class ActionProbe : public engine::Ref {
public:
    static ActionProbe* create(bool* destroyed = nullptr) {
        auto* probe = new ActionProbe(destroyed);
        probe->autorelease();
        return probe;
    }
    ~ActionProbe() override {
        if (destroyed_) *destroyed_ = true;
    }

    void hit() { ++hits; }
    void hitNode(engine::Node* node) {
        ++hits;
        lastNode = node;
    }
    void hitNodeData(engine::Node* node, void* data) {
        ++hits;
        lastNode = node;
        lastData = data;
    }
    void hitObject(engine::Ref* object) {
        ++hits;
        lastObject = object;
    }

    int hits = 0;
    engine::Node* lastNode = nullptr;
    void* lastData = nullptr;
    engine::Ref* lastObject = nullptr;

private:
    explicit ActionProbe(bool* destroyed) : destroyed_(destroyed) {}
    bool* destroyed_;
};

// A node that counts how often actions move it and reports its destruction.
class TrackedNode : public engine::Node {
public:
    static TrackedNode* create(bool* destroyed = nullptr) {
        auto* node = new TrackedNode(destroyed);
        node->init();
        node->autorelease();
        return node;
    }
    ~TrackedNode() override {
        if (destroyed_) *destroyed_ = true;
    }
    using engine::Node::setPosition;
    void setPosition(const engine::Vec2& position) override {
        ++moves;
        Node::setPosition(position);
    }

    int moves = 0;

private:
    explicit TrackedNode(bool* destroyed) : destroyed_(destroyed) {}
    bool* destroyed_;
};

class ActionTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::LogSink::setStderrEnabled(false);
        engine::LogCapture::start();
        director_ = engine::Director::getInstance();
        scene_ = engine::Scene::create();
        director_->runWithScene(scene_);
        director_->mainLoop(0);  // the scene enters at the end of the frame
        ASSERT_EQ(director_->getRunningScene(), scene_);
    }

    void TearDown() override {
        engine::Director::destroyInstance();
        engine::AutoreleasePool::drain();
        engine::LogCapture::stop();
        engine::LogCapture::clear();
        engine::LogSink::setStderrEnabled(true);
    }

    // A node in the running scene at (100, 100).
    template <typename T = engine::Node>
    T* addNode(T* node = nullptr) {
        if (!node) node = static_cast<T*>(engine::Node::create());
        node->setPosition(100, 100);
        scene_->addChild(node);
        return node;
    }

    void step(float seconds) {
        for (float t = 0; t + kFrame / 2 < seconds; t += kFrame) director_->mainLoop(kFrame);
    }

    engine::ActionManager* actionManager() const { return director_->getActionManager(); }

    engine::Director* director_ = nullptr;
    engine::Scene* scene_ = nullptr;
    // Destruction flags for probes and tracked nodes. Members, not locals of a test body: whatever is
    // still alive is freed by TearDown, after the test body's frame is gone.
    bool nodeDestroyed = false;
    bool otherDestroyed = false;
    bool probeDestroyed = false;
};

}  // namespace varn::test
