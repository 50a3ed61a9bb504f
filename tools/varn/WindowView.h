// The run in a window: after every frame the window hands on the player's input and shows the
// running scene; closing it ends the run.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "tools/varn/Runner.h"

namespace engine {
class Application;
class SdlWindow;
}  // namespace engine

namespace varn::runner {

class WindowView : public FrameView {
public:
    // Needs a live engine::SdlLibrary; fault() tells whether the window opened.
    explicit WindowView(engine::Application& app);
    ~WindowView() override;

    const std::optional<std::string>& fault() const;

    bool frameShown(long frame, bool sceneChanged) override;
    std::optional<std::string> screenshot(const std::string&, long) override { return std::nullopt; }

private:
    std::unique_ptr<engine::SdlWindow> window_;
};

}  // namespace varn::runner
