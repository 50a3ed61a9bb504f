/*
 * Draws the running scene offscreen and saves it as a PNG. open() must succeed first, since it
 * makes the directory and the surface that write() draws on. Scene changes and script commands
 * both end in write(), but a fault is only printed for the former and returned to the script for
 * the latter.
 */
#include "tools/varn/ScreenshotWriter.h"

#include <cstdio>

#include "engine/director/Director.h"
#include "engine/nodes/Scene.h"
#include "engine/platform/Log.h"
#include "engine/sdl/SdlOffscreen.h"

namespace varn::runner {

ScreenshotWriter::ScreenshotWriter(std::filesystem::path directory) : directory_(std::move(directory)) {}

// Defined here because destroying the unique_ptr needs the complete SdlOffscreen, which the header
// only declares.
ScreenshotWriter::~ScreenshotWriter() = default;

std::optional<std::string> ScreenshotWriter::open() {
    std::error_code ec;
    std::filesystem::create_directories(directory_, ec);
    if (ec || !std::filesystem::is_directory(directory_)) {
        return "cannot make the directory " + directory_.string() + (ec ? ": " + ec.message() : "");
    }
    offscreen_ = std::make_unique<engine::SdlOffscreen>(engine::Director::getInstance()->getVisibleSize());
    return offscreen_->fault();
}

std::filesystem::path ScreenshotWriter::fileFor(long frame, const std::string& name) const {
    char number[24];
    // Frame 42 named "menu" gives 000042-menu.png. Six digits is a minimum: larger numbers are
    // written in full.
    std::snprintf(number, sizeof number, "%06ld", frame);
    return directory_ / (std::string(number) + "-" + name + ".png");
}

std::optional<std::string> ScreenshotWriter::write(const std::filesystem::path& file) {
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    // Before open() there is no surface, and that is reported with the same words as a missing
    // scene.
    if (!offscreen_ || !scene) return "no scene to draw";
    offscreen_->draw(*scene);
    if (auto fault = offscreen_->writePng(file.string())) return fault;
    ++written_;
    engine::log("varn: screenshot %s", file.filename().c_str());
    return std::nullopt;
}

bool ScreenshotWriter::frameShown(long frame, bool sceneChanged) {
    if (!sceneChanged) return true;
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    if (!scene) return true;
    // A picture that cannot be written is told and the run goes on: it is a record, not the game.
    if (auto fault = write(fileFor(frame, "scene-" + std::to_string(scene->getTag())))) {
        std::fprintf(stderr, "varn: %s\n", fault->c_str());
    }
    return true;
}

std::optional<std::string> ScreenshotWriter::screenshot(const std::string& name, long frame) {
    return write(fileFor(frame, name));
}

}  // namespace varn::runner
