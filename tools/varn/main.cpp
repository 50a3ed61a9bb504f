// varn: launches the app headless as a device would, drives it from a script (without one: the main
// job, launch to menu, the demo battle and back) and prints a summary.
// Exit status: 0 when the run went through, 1 when a check failed or the app did not launch, 2 for
// bad input (options, configuration, resources, script).
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/AppDelegate.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/Log.h"
#include "tools/varn/MainJob.h"
#include "tools/varn/Options.h"
#include "tools/varn/Runner.h"
#include "tools/varn/Script.h"
#include "tools/varn/Setup.h"

namespace {

using namespace varn::runner;

constexpr int kExitOk = 0;
constexpr int kExitFailed = 1;
constexpr int kExitBadInput = 2;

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
        if (!app->launch()) {
            status = fail("the app did not launch", kExitFailed);
        } else {
            engine::log("varn: app launched");
            Runner runner(*app, options.script, options.realtime, options.everyFrame);
            std::optional<std::string> failure;
            if (options.script.empty()) failure = runMainJob(runner);
            if (!failure) failure = runner.run(script.commands, options.seconds.value_or(0.0));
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
