// varn-sim: batches of battles of the computer against itself on the battle core, and the table of
// which deck beats which. See SimOptions.cpp for the command line and SimMain.h for the exit status.
#include <csignal>
#include <filesystem>
#include <iostream>
#include <string>
#include <system_error>
#include <vector>

#include "data/VarnAllCardData.h"
#include "engine/application/Application.h"
#include "engine/base/Ref.h"
#include "engine/platform/Config.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/Log.h"
#include "tools/sim/SimMain.h"
#include "tools/sim/SimOptions.h"

namespace {

namespace fs = std::filesystem;

volatile std::sig_atomic_t interrupted = 0;

// Only the flag: the threads see it between battles and the main thread reports.
extern "C" void onInterrupt(int) { interrupted = 1; }

fs::path executableDirectory() {
    std::error_code error;
    fs::path self = fs::read_symlink("/proc/self/exe", error);
    return error ? fs::current_path(error) : self.parent_path();
}

// The configuration and the package, found as the runner finds them: beside the build by default.
bool setUpPlatform(const varn::sim::SimOptions& options) {
    const fs::path bin = executableDirectory();
    const std::string config =
        options.config.empty() ? (bin / ".." / "varn.json").lexically_normal().string() : options.config;
    if (!engine::Application::loadConfiguration(config)) {
        std::cerr << "varn-sim: cannot load the configuration " << config << "\n";
        return false;
    }
    std::string root = options.resources;
    if (root.empty()) root = engine::Config::shared().getPath("resourcesRoot");
    if (root.empty()) root = (bin / ".." / "resources").lexically_normal().string();
    std::error_code error;
    if (!fs::is_directory(root, error)) {
        std::cerr << "varn-sim: resources root not found: " << root << "\n";
        return false;
    }
    engine::FileUtils::getInstance()->setResourcesRoot(fs::absolute(root, error).string());
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    // The battles' own log lines would only bury the table and the bar.
    engine::LogSink::setStderrEnabled(false);
    varn::sim::SimOptions options;
    if (!varn::sim::parseSimOptions(args, options) && !options.help && !setUpPlatform(options))
        return varn::sim::kExitBadInput;
    std::signal(SIGINT, onInterrupt);
    std::signal(SIGTERM, onInterrupt);
    const int status = varn::sim::runSim(args, std::cout, std::cerr, &interrupted);
    // What the catalogue's loading left to the engine's pool and the catalogue itself.
    VarnAllCardData::purge();
    engine::AutoreleasePool::drain();
    return status;
}
