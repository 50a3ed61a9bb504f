// The fixture for tests that drive the engine: a fresh engine on the built app package, a temporary
// writable directory, the log captured, a seeded random source, and input and time under the test's
// hand. Time is simulated: step() runs whole frames of the director's interval (1/60 s) and nothing
// waits for the wall clock. Teardown destroys the director and resets every platform service, so
// no state leaks into the next test.
#pragma once

#include <gtest/gtest.h>

#include <ctime>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Types.h"
#include "tests/support/TempDir.h"

namespace engine {
class Node;
class Scene;
}  // namespace engine

namespace varn::test {

class EngineTest : public ::testing::Test {
protected:
    static constexpr uint32_t kRandomSeed = 1;

    void SetUp() override;
    void TearDown() override;

    // The writable directory of this test (removed afterwards).
    const TempDir& writableDir() const { return writable_; }

    // Runs frames covering the simulated seconds (at least one frame for any positive time).
    void step(double seconds);
    void stepFrames(long frames);
    // Steps frame by frame until the predicate holds or the simulated time is spent; returns whether
    // it held. The predicate is checked before the first frame too.
    bool runUntil(const std::function<bool()>& predicate, double seconds);

    // Waits in real time for every request in flight to be answered (a failure when that takes longer
    // than kNetworkWaitSeconds); simulated time stands still meanwhile, so an answer lands at the same
    // simulated moment however long the server takes.
    static constexpr double kNetworkWaitSeconds = 30.0;
    void settleRequests();
    // runUntil with the requests in flight settled before every check.
    bool runUntilSettled(const std::function<bool()>& predicate, double seconds);

    // Taps the world centre of the first node so named in the running scene (depth first) that a
    // finger could tap there (see engine::ui::FingerTap); a failure saying why, and no touch, when
    // there is none: hidden, disabled, or covered by something else.
    [[nodiscard]] ::testing::AssertionResult tap(const std::string& name);
    void tap(const engine::Vec2& point);
    void drag(const engine::Vec2& from, const engine::Vec2& to);

    engine::Scene* runningScene() const;
    // The node reached from the running scene through getChildByTag, one tag a level; nullptr when a
    // level is missing.
    engine::Node* findByTags(std::initializer_list<int> tags) const;
    engine::Node* findByName(const std::string& name) const;

    // The log lines since this test began.
    const std::vector<std::string>& logLines() const;
    bool logContains(std::string_view text) const;
    size_t logCount(std::string_view text) const;

    // Fixes the wall clock; from then on it moves with the simulated frames.
    void setWallClock(std::time_t secondsSinceEpoch);

private:
    TempDir writable_;
};

}  // namespace varn::test
