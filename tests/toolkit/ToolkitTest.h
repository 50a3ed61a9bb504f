// The toolkit's fixture: the engine harness with a running scene and the start
// scene's window sheet loaded, and the shared text table and sound player purged around each test.
#pragma once

#include "engine/nodes/Scene.h"
#include "tests/support/EngineTest.h"

namespace varn::test {

class ToolkitTest : public EngineTest {
protected:
    static constexpr const char* kWindowSheet = "graphics/DemoTutorial0.plist";

    void SetUp() override;
    void TearDown() override;

    // The scene every test builds in; running after SetUp.
    engine::Scene* scene() const { return scene_; }

private:
    static void resetShared();

    engine::Scene* scene_ = nullptr;
};

}  // namespace varn::test
