#include "tools/varn/Setup.h"

#include <system_error>

#include "engine/application/Application.h"
#include "engine/base/Ref.h"
#include "engine/director/Director.h"
#include "engine/network/HttpClient.h"
#include "engine/platform/Config.h"
#include "engine/platform/Log.h"
#include "engine/platform/PlatformSetup.h"
#include "engine/platform/Random.h"
#include "engine/platform/WallClock.h"

namespace varn::runner {
namespace {

namespace fs = std::filesystem;

const char* const kDefaultConfig = "varn.json";
const char* const kDefaultResources = "resources";
const char* const kDefaultWritable = "writable";
const char* const kLogFile = "varn.log";

// Runs the step with the log kept off stderr and returns what it logged as one line, so that a
// fault reads as a single message.
template <typename Step>
bool quietly(Step step, std::string& logged) {
    size_t before = engine::LogCapture::lines().size();
    engine::LogSink::setStderrEnabled(false);
    bool ok = step();
    engine::LogSink::setStderrEnabled(true);
    const auto& lines = engine::LogCapture::lines();
    for (size_t i = before; i < lines.size(); ++i) logged += (logged.empty() ? "" : "; ") + lines[i];
    return ok;
}

std::string absolute(const std::string& path) {
    std::error_code ec;
    fs::path full = fs::absolute(path, ec);
    return ec ? path : full.lexically_normal().string();
}

// The option, else the configured path, else the default beside the build.
std::string choosePath(const std::string& option, const char* key, const fs::path& fallback) {
    if (!option.empty()) return absolute(option);
    std::string configured = engine::Config::shared().getPath(key);
    return configured.empty() ? fallback.lexically_normal().string() : configured;
}

}  // namespace

fs::path executableDirectory() {
    std::error_code ec;
    fs::path self = fs::read_symlink("/proc/self/exe", ec);
    return ec ? fs::current_path(ec) : self.parent_path();
}

std::optional<std::string> setUpRun(const Options& options, const fs::path& binDir, std::string& logFile) {
    engine::LogCapture::start();

    std::string defaultConfig = options.config.empty()
                                    ? (binDir / ".." / kDefaultConfig).lexically_normal().string()
                                    : options.config;
    std::string logged;
    if (!quietly([&] { return engine::Application::loadConfiguration(defaultConfig); }, logged)) {
        return logged.empty() ? "cannot load the configuration " + defaultConfig : logged;
    }

    auto& config = engine::Config::shared();
    std::string resources = choosePath(options.resources, "resourcesRoot", binDir / ".." / kDefaultResources);
    std::error_code ec;
    if (!fs::is_directory(resources, ec)) return "resources root not found: " + resources;
    config.setString("resourcesRoot", resources);

    std::string writable = choosePath(options.writable, "writableDir", binDir / ".." / kDefaultWritable);
    fs::create_directories(writable, ec);
    if (!fs::is_directory(writable, ec)) return "cannot create the writable directory " + writable;
    config.setString("writableDir", writable);

    logFile =
        options.log.empty() && !options.verbose ? (fs::path(writable) / kLogFile).string() : options.log;
    if (!logFile.empty() && !engine::LogSink::setFile(logFile)) return "cannot open the log file " + logFile;
    engine::LogSink::setStderrEnabled(options.verbose);

    // As fast as the CPU allows, the clock the game stamps times with moves with simulated time, from
    // now on: a battle of minutes lasts minutes in its results, not the milliseconds it took.
    if (!options.realtime) engine::WallClock::set(engine::WallClock::now());

    if (options.language) config.setInt("deviceLanguage", *options.language);
    if (options.seed) engine::Random::fix(*options.seed);
    return std::nullopt;
}

void tearDownRun() {
    engine::HttpClient::destroyInstance();
    engine::Director::destroyInstance();
    engine::AutoreleasePool::drain();
    engine::resetPlatform();
    engine::Config::shared().reset();
    engine::LogSink::setFile("");
    engine::LogSink::setStderrEnabled(true);
    engine::WallClock::useSystem();
    engine::LogCapture::stop();
}

}  // namespace varn::runner
