// One launch on a fresh device up to the main menu's hand-over, on the sample package and against a
// real varn-services (no backup stored): media preload, data-base creation, catalogue and the
// statistics included. Reported: the CPU time of one start-up beside the simulated time it covers
// ("simulated_s") and how many times faster than real time that runs ("x_realtime"). Simulated time
// stands still while a request is in flight, so the server's own time counts for neither.
#include <benchmark/benchmark.h>

#include <memory>

#include "app/AppDelegate.h"
#include "engine/application/DisplayLink.h"
#include "engine/director/Director.h"
#include "engine/director/TransitionScene.h"
#include "engine/network/HttpClient.h"
#include "engine/nodes/Scene.h"
#include "engine/platform/Config.h"
#include "engine/platform/Log.h"
#include "engine/platform/PlatformSetup.h"
#include "menus/VarnMenu.h"
#include "tests/support/EngineReset.h"
#include "tests/support/ServicesServer.h"
#include "tests/support/TempDir.h"

namespace {

constexpr double kNetworkWaitSeconds = 30;
constexpr double kStartupBoundSeconds = 30;

varn::test::ServicesServer* server() {
    static varn::test::ServicesServer instance;
    static bool started = instance.start();
    return started ? &instance : nullptr;
}

bool menuRuns() {
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    return scene && !dynamic_cast<engine::TransitionScene*>(scene) && scene->getTag() == VarnMenu::kSceneTag;
}

bool setUpDevice(const varn::test::TempDir& writable) {
    auto& config = engine::Config::shared();
    if (!config.loadFile(VARN_BUILD_DIR "/varn.json")) return false;
    config.setString("resourcesRoot", VARN_PACKAGE_DIR);
    config.setString("writableDir", writable.str());
    server()->useInGameConfig();
    return engine::setUpPlatformFromConfig();
}

void tearDownDevice() { varn::test::resetEngine(); }

void BM_LaunchToMenu(benchmark::State& state) {
    if (!server()) {
        state.SkipWithError("varn-services did not start");
        return;
    }
    engine::LogSink::setStderrEnabled(false);
    double simulated = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto writable = std::make_unique<varn::test::TempDir>();
        if (!setUpDevice(*writable)) {
            state.SkipWithError("the platform could not be set up");
            break;
        }
        state.ResumeTiming();

        auto app = std::make_unique<AppDelegate>();
        bool reached = app->launch();
        engine::HttpClient* http = engine::HttpClient::getInstance();
        for (long ticks = engine::DisplayLink::ticksFor(kStartupBoundSeconds); reached && !menuRuns();
             --ticks) {
            if (ticks == 0) reached = false;
            if (http->getPendingCount() > 0) http->waitForResponses(kNetworkWaitSeconds);
            engine::DisplayLink::tick();
        }
        simulated = engine::Director::getInstance()->getSimulatedTime();
        app.reset();

        state.PauseTiming();
        tearDownDevice();
        writable.reset();
        state.ResumeTiming();
        if (!reached) {
            state.SkipWithError("the main menu was not reached");
            break;
        }
    }
    engine::LogSink::setStderrEnabled(true);
    state.counters["simulated_s"] = simulated;
    state.counters["x_realtime"] =
        benchmark::Counter(simulated * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

}  // namespace

BENCHMARK(BM_LaunchToMenu)->Unit(benchmark::kMillisecond);
