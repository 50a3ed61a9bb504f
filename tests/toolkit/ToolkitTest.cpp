#include "tests/toolkit/ToolkitTest.h"

#include "Classes/GameEffects/VarnSoundPlayer.h"
#include "data/VarnLocalized.h"
#include "engine/director/Director.h"
#include "engine/render/SpriteFrameCache.h"

namespace varn::test {

// The game's own singletons; the harness empties the engine's media caches.
void ToolkitTest::resetShared() {
    VarnSoundPlayer::purge();
    VarnLocalized::purge();
}

void ToolkitTest::SetUp() {
    EngineTest::SetUp();
    resetShared();
    ASSERT_TRUE(engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(kWindowSheet));
    scene_ = engine::Scene::create();
    engine::Director::getInstance()->runWithScene(scene_);
    stepFrames(1);
    ASSERT_EQ(runningScene(), scene_);
}

// The sound player goes before the audio engine it stops.
void ToolkitTest::TearDown() {
    resetShared();
    EngineTest::TearDown();
}

}  // namespace varn::test
