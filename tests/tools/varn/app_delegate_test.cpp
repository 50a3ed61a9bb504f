// The app object as the runner drives it: launch into the start scene, background and foreground
// around the frame loop.
#include <gtest/gtest.h>

#include "app/AppDelegate.h"
#include "engine/director/Director.h"
#include "engine/nodes/Scene.h"
#include "engine/platform/Config.h"
#include "store/VarnStart.h"
#include "tests/support/EngineTest.h"

namespace varn::test {
namespace {

class AppDelegateTest : public EngineTest {
protected:
    engine::Director* director() { return engine::Director::getInstance(); }
};

TEST_F(AppDelegateTest, LaunchRunsTheStartScene) {
    AppDelegate app;
    EXPECT_EQ(engine::Application::getInstance(), &app);
    director()->setAnimationInterval(0.5);
    ASSERT_TRUE(app.launch());
    step(0.1);
    ASSERT_NE(runningScene(), nullptr);
    EXPECT_EQ(runningScene()->getTag(), VarnStart::kSceneTag);
    EXPECT_NE(dynamic_cast<VarnStart*>(runningScene()->getChildByTag(VarnStart::kLayerTag)), nullptr);
    EXPECT_DOUBLE_EQ(director()->getAnimationInterval(), 1.0 / 60);
}

TEST_F(AppDelegateTest, BackgroundStopsTheFrameLoopUntilForeground) {
    AppDelegate app;
    ASSERT_TRUE(app.launch());
    step(0.1);
    auto frames = director()->getTotalFrames();

    app.enterBackground();
    app.enterBackground();  // a repeat changes nothing
    EXPECT_TRUE(app.isInBackground());
    step(1.0);
    EXPECT_EQ(director()->getTotalFrames(), frames);

    app.enterForeground();
    EXPECT_FALSE(app.isInBackground());
    step(0.5);
    EXPECT_EQ(director()->getTotalFrames(), frames + 30);
}

TEST_F(AppDelegateTest, LaunchFailsWithoutResources) {
    engine::Config::shared().setString("resourcesRoot", (writableDir() / "no-such-package").string());
    AppDelegate app;
    EXPECT_FALSE(app.launch());
    EXPECT_TRUE(logContains("resources root not found"));
    EXPECT_EQ(runningScene(), nullptr);
}

}  // namespace
}  // namespace varn::test
