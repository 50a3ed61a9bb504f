// One frame of the engine with a battle-sized scene: 2,000 nodes in a tree, 500 running actions and
// 100 timers. Reported per frame (the benchmark's time) and per node (the per_node counter). The
// goal is under 167 us a frame, 1 % of a 60 Hz frame, in an optimised build.
#include <benchmark/benchmark.h>

#include "engine/actions/Actions.h"
#include "engine/director/Director.h"
#include "engine/nodes/Layer.h"
#include "engine/nodes/Node.h"
#include "engine/nodes/Scene.h"
#include "engine/platform/Log.h"

namespace {

constexpr int kGroups = 20;
constexpr int kNodesPerGroup = 99;  // with its group node, 100 nodes a group
constexpr int kNodes = kGroups * (kNodesPerGroup + 1);
constexpr int kActions = 500;
constexpr int kTimers = 100;

// A node with a timer callback that does what game timers do: look at a child and change it.
class Ticking : public engine::Node {
public:
    static Ticking* create() {
        auto* node = new Ticking();
        node->init();
        node->autorelease();
        return node;
    }
    void tick(float) {
        if (engine::Node* child = getChildByTag(1)) child->setOpacity(static_cast<uint8_t>(++ticks_));
    }

private:
    unsigned ticks_ = 0;
};

// The different animations a battle runs at once: pulsing lights, sliding cards, blinking labels.
engine::Action* animation(int index) {
    using namespace engine;
    switch (index % 4) {
        case 0:
            return RepeatForever::create(Sequence::create(FadeTo::create(0.7f, 255), DelayTime::create(0.3f),
                                                          FadeTo::create(0.7f, 80), nullptr));
        case 1: {
            MoveBy* move = MoveBy::create(0.5f, {40, 0});
            return RepeatForever::create(Sequence::create(move, move->reverse(), nullptr));
        }
        case 2:
            return RepeatForever::create(Sequence::create(EaseBackOut::create(ScaleTo::create(0.1f, 2.5f)),
                                                          ScaleTo::create(0.1f, 1), nullptr));
        default:
            return RepeatForever::create(
                Spawn::create(RotateBy::create(1.5f, 360), TintBy::create(1.5f, 1, -1, 0), nullptr));
    }
}

class EngineFrame : public benchmark::Fixture {
public:
    void SetUp(benchmark::State&) override {
        engine::LogSink::setStderrEnabled(false);
        director_ = engine::Director::getInstance();
        engine::Scene* scene = engine::Scene::create();
        engine::Layer* layer = engine::Layer::create();
        scene->addChild(layer, 0, 0);
        int actions = 0, timers = 0;
        for (int g = 0; g < kGroups; ++g) {
            engine::Node* group = engine::Node::create();
            layer->addChild(group, g, 1000 + g);
            for (int i = 0; i < kNodesPerGroup; ++i) {
                Ticking* node = Ticking::create();
                node->setPosition(static_cast<float>(i * 12), static_cast<float>(g * 38));
                node->setContentSize({100, 140});
                group->addChild(node, i % 7, i);
                // Every fourth node of a group animates (25 × 20 = 500); timers go to every 19th until 100.
                if (actions < kActions && i % 4 == 0) node->runAction(animation(actions++));
                if (timers < kTimers && i % 19 == 0) {
                    node->schedule(schedule_selector(Ticking::tick), (timers++ % 3) * 0.05f);
                }
            }
        }
        director_->runWithScene(scene);
        director_->mainLoop();
    }

    void TearDown(benchmark::State&) override {
        engine::Director::destroyInstance();
        engine::LogSink::setStderrEnabled(true);
    }

protected:
    engine::Director* director_ = nullptr;
};

BENCHMARK_F(EngineFrame, OneFrame)(benchmark::State& state) {
    for (auto _ : state) director_->mainLoop();
    state.counters["per_node"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * kNodes,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

}  // namespace
