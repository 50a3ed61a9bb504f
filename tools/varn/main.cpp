// varn: launches the app headless as a device would, drives it from a script (without one: the main
// job, launch to menu, the demo battle and back) and prints a summary. With --window the game plays
// in a window in real time (without a script, until the window is closed); with --screenshots it
// writes pictures of the screen, no display needed.
// Exit status: 0 when the run went through, 1 when a check failed or the app did not launch, 2 for
// bad input (options, configuration, resources, script), 3 when --window finds no display.
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/AppDelegate.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/Log.h"
#include "engine/sdl/SdlLibrary.h"
#include "tools/varn/MainJob.h"
#include "tools/varn/Options.h"
#include "tools/varn/Runner.h"
#include "tools/varn/ScreenshotWriter.h"
#include "tools/varn/Script.h"
#include "tools/varn/Setup.h"
#include "tools/varn/WindowView.h"

namespace {

using namespace varn::runner;

constexpr int kExitOk = 0;
constexpr int kExitFailed = 1;
constexpr int kExitBadInput = 2;
constexpr int kExitNoDisplay = 3;

int fail(const std::string& message, int status) {
    std::fprintf(stderr, "varn: %s\n", message.c_str());
    return status;
}

// Reads and parses the script before anything starts, so a bad one costs nothing.
std::optional<std::string> loadScript(const std::string& path, Script& script) {
    if (path.empty()) return std::nullopt;
    std::error_code ec;
    auto full = std::filesystem::absolute(path, ec);
    auto text = ec ? std::nullopt : engine::FileUtils::getInstance()->readFile(full.string());
    if (!text) return "cannot read the script " + path;
    script = parseScript(*text);
    if (script.error) return path + ":" + std::to_string(script.error->line) + ": " + script.error->message;
    return std::nullopt;
}

// The window and the picture writer the options ask for, set up before the app launches so that a
// missing display costs nothing.
struct Views {
    std::unique_ptr<engine::SdlLibrary> sdl;
    std::unique_ptr<ScreenshotWriter> screenshots;
    std::unique_ptr<WindowView> window;
};

int openViews(const Options& options, engine::Application& app, Views& views) {
    if (!options.window && options.screenshots.empty()) return kExitOk;
    views.sdl = std::make_unique<engine::SdlLibrary>();
    if (views.sdl->fault()) return fail(*views.sdl->fault(), kExitFailed);
    if (options.window) {
        views.window = std::make_unique<WindowView>(app);
        if (views.window->fault()) return fail("--window: " + *views.window->fault(), kExitNoDisplay);
    }
    if (!options.screenshots.empty()) {
        views.screenshots = std::make_unique<ScreenshotWriter>(options.screenshots);
        if (auto fault = views.screenshots->open()) return fail("--screenshots: " + *fault, kExitBadInput);
    }
    return kExitOk;
}

int run(const Options& options) {
    Script script;
    if (auto fault = loadScript(options.script, script)) return fail(*fault, kExitBadInput);
    std::string logFile;
    if (auto fault = setUpRun(options, executableDirectory(), logFile)) {
        tearDownRun();
        return fail(*fault, kExitBadInput);
    }

    int status = kExitOk;
    {
        auto app = std::make_unique<AppDelegate>();
        Views views;
        if (int opened = openViews(options, *app, views); opened != kExitOk) {
            status = opened;
        } else if (!app->launch()) {
            status = fail("the app did not launch", kExitFailed);
        } else {
            engine::log("varn: app launched");
            Runner runner(*app, options.script, options.realtime || options.window, options.everyFrame);
            runner.show(views.window.get());
            runner.show(views.screenshots.get());
            std::optional<std::string> failure;
            // In a window the player plays: the main job runs only headless.
            if (options.script.empty() && !options.window) failure = runMainJob(runner);
            if (!failure) failure = runner.run(script.commands, options.seconds.value_or(0.0));
            if (!failure && options.window && !options.seconds && !runner.stopped()) runner.runUntilEnded();
            if (failure) status = fail(*failure, kExitFailed);
            Summary summary = runner.summary();
            std::printf("varn: %s\n", formatSummary(summary).c_str());
            std::printf("varn: %s\n", formatWallTime(summary).c_str());
            if (!logFile.empty()) std::printf("varn: the full log is in %s\n", logFile.c_str());
        }
    }
    tearDownRun();
    return status;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    if (auto fault = parseOptions(std::vector<std::string>(argv + 1, argv + argc), options)) {
        return fail(*fault, kExitBadInput);
    }
    if (options.help) {
        std::fputs(usageText(), stdout);
        return kExitOk;
    }
    return run(options);
}
