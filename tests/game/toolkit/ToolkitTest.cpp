/*
 * Starts each test with fresh shared caches, one window sheet loaded and an empty scene running.
 * The same reset runs before and after a test, so art and sounds do not carry over between tests.
 */
#include "tests/game/toolkit/ToolkitTest.h"

#include "Classes/GameEffects/VarnSoundPlayer.h"
#include "data/VarnLocalized.h"
#include "engine/audio/AudioEngine.h"
#include "engine/director/Director.h"
#include "engine/render/FontCache.h"
#include "engine/render/MediaManifest.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"

namespace varn::test {

void ToolkitTest::resetShared() {
    VarnSoundPlayer::purge();
    VarnLocalized::purge();
    engine::AudioEngine::destroyInstance();
    engine::SpriteFrameCache::destroyInstance();
    engine::TextureCache::destroyInstance();
    engine::FontCache::destroyInstance();
    engine::MediaManifest::destroyInstance();
}

void ToolkitTest::SetUp() {
    EngineTest::SetUp();
    // Must come before the sheet is loaded, as it destroys the sprite frame cache.
    resetShared();
    ASSERT_TRUE(engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(kWindowSheet));
    scene_ = engine::Scene::create();
    engine::Director::getInstance()->runWithScene(scene_);
    stepFrames(1);
    // The scene is expected to be running after a single frame.
    ASSERT_EQ(runningScene(), scene_);
}

void ToolkitTest::TearDown() {
    resetShared();
    EngineTest::TearDown();
}

}  // namespace varn::test
