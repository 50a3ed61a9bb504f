// The run's pictures without a display: the screen drawn offscreen and written as PNG into one
// directory, at every scene change ("<frame>-scene-<tag>.png") and at each screenshot command of
// the script ("<frame>-<name>.png"), the frame number six digits wide so the files sort in order.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "tools/varn/Runner.h"

namespace engine {
class SdlOffscreen;
}

namespace varn::runner {

class ScreenshotWriter : public FrameView {
public:
    // Needs a live engine::SdlLibrary and the director (for the visible size).
    explicit ScreenshotWriter(std::filesystem::path directory);
    ~ScreenshotWriter() override;

    // The fault when the directory or the offscreen surface cannot be had.
    std::optional<std::string> open();

    bool frameShown(long frame, bool sceneChanged) override;
    std::optional<std::string> screenshot(const std::string& name, long frame) override;

    // The file the next picture of that name at that frame goes to.
    std::filesystem::path fileFor(long frame, const std::string& name) const;
    int written() const { return written_; }

private:
    std::optional<std::string> write(const std::filesystem::path& file);

    std::filesystem::path directory_;
    std::unique_ptr<engine::SdlOffscreen> offscreen_;
    int written_ = 0;
};

}  // namespace varn::runner
