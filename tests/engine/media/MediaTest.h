// The fixture of the media tests: the engine on the built package with every media cache emptied
// before and after, and a running scene to put drawables in so that they live in the frame loop.
#pragma once

#include "engine/director/Director.h"
#include "engine/nodes/Scene.h"
#include "engine/render/MediaCaches.h"
#include "tests/support/EngineTest.h"

namespace varn::test {

class MediaTest : public EngineTest {
public:
    static double now() { return engine::Director::getInstance()->getSimulatedTime(); }

protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::purgeMediaCaches();
        scene_ = engine::Scene::create();
        engine::Director::getInstance()->runWithScene(scene_);
        stepFrames(1);
    }
    void TearDown() override {
        engine::purgeMediaCaches();
        EngineTest::TearDown();
    }

    engine::Scene* scene() const { return scene_; }

private:
    engine::Scene* scene_ = nullptr;  // held by the director
};

}  // namespace varn::test
