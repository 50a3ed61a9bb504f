// A fresh director per test and small probes that record what the engine did to them.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/director/Director.h"
#include "engine/nodes/Layer.h"
#include "engine/nodes/Node.h"
#include "engine/nodes/Scene.h"
#include "engine/platform/Config.h"

namespace varn::test {

class CoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Director::destroyInstance();
        engine::Config::shared().reset();
        director = engine::Director::getInstance();
    }
    void TearDown() override {
        engine::Director::destroyInstance();
        engine::AutoreleasePool::drain();
        engine::Config::shared().reset();
    }
    void frames(int count) {
        for (int i = 0; i < count; ++i) director->mainLoop();
    }
    // A running scene with the given tag, after the frame that switches to it.
    engine::Scene* runScene(int tag) {
        engine::Scene* scene = engine::Scene::create();
        scene->setTag(tag);
        director->runWithScene(scene);
        frames(1);
        return scene;
    }

    engine::Director* director = nullptr;
    // Live-probe counters for Probe::create. Members, not locals of a test body: probes still in a
    // scene are freed by TearDown, after the test body's frame is gone.
    int alive = 0;
    int oldAlive = 0;
    int newAlive = 0;
};

// A node that counts its calls and its own life (alive is shared by every probe of a test).
class Probe : public engine::Node {
public:
    static Probe* create(int* alive = nullptr) {
        auto* probe = new Probe(alive);
        probe->init();
        probe->autorelease();
        return probe;
    }
    ~Probe() override {
        if (alive_) --*alive_;
    }

    void tick(float) { ++ticks; }
    void tickOnce(float) {
        ++ticks;
        unschedule(schedule_selector(Probe::tickOnce));
    }
    void update(float) override { ++updates; }
    void onEnter() override {
        engine::Node::onEnter();
        events.push_back("enter");
    }
    void onEnterTransitionDidFinish() override {
        engine::Node::onEnterTransitionDidFinish();
        events.push_back("entered");
    }
    void onExit() override {
        engine::Node::onExit();
        events.push_back("exit");
    }

    int ticks = 0;
    int updates = 0;
    std::vector<std::string> events;

private:
    explicit Probe(int* alive) : alive_(alive) {
        if (alive_) ++*alive_;
    }
    int* alive_;
};

}  // namespace varn::test
