/*
 * Builds a platform for each test, steps simulated frames through the display link, and passes
 * touches, log queries and clock settings on to the engine's shared services. SetUp loads the
 * configuration, replaces two of its paths and only then sets the platform up from it; TearDown
 * resets it all. The waits build on one another: runUntilSettled wraps runUntil, adding a
 * real-time wait for requests to each check.
 */
#include "tests/support/EngineTest.h"

#include "engine/application/Application.h"
#include "engine/application/DisplayLink.h"
#include "engine/application/TouchInput.h"
#include "engine/director/Director.h"
#include "engine/network/HttpClient.h"
#include "engine/nodes/Node.h"
#include "engine/nodes/Scene.h"
#include "engine/platform/Config.h"
#include "engine/platform/Log.h"
#include "engine/platform/PlatformSetup.h"
#include "engine/platform/Random.h"
#include "engine/platform/WallClock.h"
#include "engine/ui/FingerTap.h"
#include "tests/support/EngineReset.h"

namespace varn::test {

void EngineTest::SetUp() {
    engine::LogCapture::start();
    engine::LogCapture::clear();
    auto& config = engine::Config::shared();
    ASSERT_TRUE(config.loadFile(VARN_BUILD_DIR "/varn.json"));
    // Both paths must be replaced after the file is loaded, which could otherwise set them again,
    // and before the platform is set up from them.
    config.setString("resourcesRoot", VARN_PACKAGE_DIR);
    config.setString("writableDir", writable_.str());
    ASSERT_TRUE(engine::setUpPlatformFromConfig());
    engine::Random::seed(kRandomSeed);
    engine::Director::getInstance()->setAnimationInterval(engine::Application::kAnimationInterval);
}

void EngineTest::TearDown() {
    // Requests in flight and cached media belong to this test alone.
    resetEngine();
    // The capture ends after the reset, so lines logged during the teardown are cleared with the
    // rest.
    engine::LogCapture::stop();
    engine::LogCapture::clear();
}

void EngineTest::step(double seconds) { stepFrames(engine::DisplayLink::ticksFor(seconds)); }

void EngineTest::stepFrames(long frames) {
    for (long i = 0; i < frames; ++i) engine::DisplayLink::tick();
}

// The check before the loop makes one more check than frames: a time worth 30 frames allows up to
// 31, and a time worth none still gives one.
bool EngineTest::runUntil(const std::function<bool()>& predicate, double seconds) {
    if (predicate()) return true;
    for (long i = engine::DisplayLink::ticksFor(seconds); i > 0; --i) {
        engine::DisplayLink::tick();
        if (predicate()) return true;
    }
    return false;
}

void EngineTest::settleRequests() {
    engine::HttpClient* http = engine::HttpClient::getInstance();
    // With nothing in flight there is no wait. A timeout is a non-fatal failure, so the stepping
    // goes on after it.
    if (http->getPendingCount() > 0) {
        EXPECT_TRUE(http->waitForResponses(kNetworkWaitSeconds));
    }
}

bool EngineTest::runUntilSettled(const std::function<bool()>& predicate, double seconds) {
    return runUntil(
        [&] {
            settleRequests();
            return predicate();
        },
        seconds);
}

::testing::AssertionResult EngineTest::tap(const std::string& name) {
    // The result is an optional reason for refusal; an empty one means that the tap was made.
    auto refusal = engine::ui::FingerTap::tapByName(runningScene(), name);
    if (!refusal) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "tap \"" << name << "\": " << *refusal;
}

void EngineTest::tap(const engine::Vec2& point) { engine::TouchInput::tap(point); }

void EngineTest::drag(const engine::Vec2& from, const engine::Vec2& to) {
    engine::TouchInput::drag(from, to);
}

engine::Scene* EngineTest::runningScene() const { return engine::Director::getInstance()->getRunningScene(); }

engine::Node* EngineTest::findByTags(std::initializer_list<int> tags) const {
    engine::Node* node = runningScene();
    // An empty list gives the running scene itself. The check inside the loop covers a missing
    // scene or middle level, while a miss at the last level is returned as the null node.
    for (int tag : tags) {
        if (!node) return nullptr;
        node = node->getChildByTag(tag);
    }
    return node;
}

engine::Node* EngineTest::findByName(const std::string& name) const {
    return engine::TouchInput::findByName(runningScene(), name);
}

const std::vector<std::string>& EngineTest::logLines() const { return engine::LogCapture::lines(); }

bool EngineTest::logContains(std::string_view text) const { return engine::LogCapture::contains(text); }

size_t EngineTest::logCount(std::string_view text) const { return engine::LogCapture::count(text); }

void EngineTest::setWallClock(std::time_t secondsSinceEpoch) { engine::WallClock::set(secondsSinceEpoch); }

}  // namespace varn::test
