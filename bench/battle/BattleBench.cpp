// The battle scene headless, after a real start-up on a fresh device (the start scene's sheets,
// armatures, data base and catalogue, against a real varn-services):
// - BM_BattleSetUp: a battle from its scene factory to its first deal (versus screen, deck loads,
//   layout, dealing), the CPU time of one set-up;
// - BM_IdleBattleFrame: one frame of a duel waiting for the player's placement, the frame nothing
//   happens in, which a battle between computers spends most of its simulated time in;
// - BM_IdleBattleMinute/0 and /1: a minute of that duel stepped frame by frame, and with its idle
//   frames skipped (Director::skipFrames) as the runner does; the same minute, frames and state.
#include <benchmark/benchmark.h>

#include <memory>

#include "Classes/GameScene/VarnGame.h"
#include "app/AppDelegate.h"
#include "data/VarnGameSetting.h"
#include "engine/application/DisplayLink.h"
#include "engine/base/Ref.h"
#include "engine/director/Director.h"
#include "engine/director/TransitionScene.h"
#include "engine/network/HttpClient.h"
#include "engine/nodes/Scene.h"
#include "engine/platform/Config.h"
#include "engine/platform/Log.h"
#include "engine/platform/PlatformSetup.h"
#include "engine/render/MediaCaches.h"
#include "menus/VarnMenu.h"
#include "tests/support/ServicesServer.h"
#include "tests/support/TempDir.h"

namespace {

constexpr double kNetworkWaitSeconds = 30;
constexpr double kBoundSeconds = 30;
constexpr const char* kDealt = "VarnGame: cards in the hand";
// The deal's flights and the packs sliding away, so that the frames measured are idle ones.
constexpr double kSettleSeconds = 5;

// One launched app on a fresh device for the whole run: the battles open on top of its menu.
class Device {
public:
    static Device* shared() {
        static Device device;
        return device.ready_ ? &device : nullptr;
    }

    // Runs a new battle of the game type in place of the running scene, up to its first deal.
    bool openBattle(int gameType) {
        setting_->setGameType(gameType);
        engine::Scene* scene = VarnGame::scene();
        scene->setUserData(setting_.get());
        engine::Director::getInstance()->replaceScene(scene);
        size_t from = engine::LogCapture::total();
        return ticksUntil([&] { return engine::LogCapture::find(kDealt, from) != engine::LogCapture::npos; });
    }

    void ticks(long count) {
        for (long i = 0; i < count; ++i) tick();
    }
    // The ticks, skipping the idle ones; how many were skipped.
    long ticksSkippingIdle(long count) {
        long skipped = 0;
        while (count > 0) {
            long idle = engine::DisplayLink::skipIdle(count);
            if (idle == 0) {
                tick();
                idle = 1;
            } else {
                skipped += idle;
            }
            count -= idle;
        }
        return skipped;
    }

private:
    Device() {
        engine::LogSink::setStderrEnabled(false);
        engine::LogCapture::start(1000);
        if (!server_.start()) return;
        auto& config = engine::Config::shared();
        if (!config.loadFile(VARN_BUILD_DIR "/varn.json")) return;
        config.setString("resourcesRoot", VARN_PACKAGE_DIR);
        config.setString("writableDir", writable_.str());
        server_.useInGameConfig();
        if (!engine::setUpPlatformFromConfig()) return;
        app_ = std::make_unique<AppDelegate>();
        if (!app_->launch() || !ticksUntil(menuRuns)) return;
        setting_ = std::make_unique<VarnGameSetting>();
        setting_->setPlayerDeckId(1);
        setting_->setOpponentDeckId(2);
        ready_ = true;
    }
    ~Device() {
        engine::HttpClient::destroyInstance();
        engine::Director::destroyInstance();
        engine::AutoreleasePool::drain();
        app_.reset();
        setting_.reset();
        engine::purgeMediaCaches();
        engine::resetPlatform();
        engine::Config::shared().reset();
    }

    static bool menuRuns() {
        engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
        return scene && !dynamic_cast<engine::TransitionScene*>(scene) &&
               scene->getTag() == VarnMenu::kSceneTag;
    }

    // Replies land before the frame, as in the runner.
    static void tick() {
        engine::HttpClient* http = engine::HttpClient::getInstance();
        if (http->getPendingCount() > 0) http->settle(kNetworkWaitSeconds);
        engine::DisplayLink::tick();
    }

    template <typename Predicate>
    static bool ticksUntil(Predicate predicate) {
        for (long ticks = engine::DisplayLink::ticksFor(kBoundSeconds); ticks > 0; --ticks) {
            if (predicate()) return true;
            tick();
        }
        return predicate();
    }

    varn::test::ServicesServer server_;
    varn::test::TempDir writable_;
    std::unique_ptr<AppDelegate> app_;
    std::unique_ptr<VarnGameSetting> setting_;
    bool ready_ = false;
};

void BM_BattleSetUp(benchmark::State& state) {
    Device* device = Device::shared();
    if (!device) {
        state.SkipWithError("the device did not start");
        return;
    }
    for (auto _ : state) {
        if (!device->openBattle(VarnGameSetting::kGameTypeDuel)) {
            state.SkipWithError("the battle did not deal");
            break;
        }
    }
}

void BM_IdleBattleFrame(benchmark::State& state) {
    Device* device = Device::shared();
    if (!device || !device->openBattle(VarnGameSetting::kGameTypeDuel)) {
        state.SkipWithError("the battle did not deal");
        return;
    }
    device->ticks(engine::DisplayLink::ticksFor(kSettleSeconds));
    for (auto _ : state) device->ticks(1);
}

void BM_IdleBattleMinute(benchmark::State& state) {
    const bool skipping = state.range(0) != 0;
    Device* device = Device::shared();
    if (!device || !device->openBattle(VarnGameSetting::kGameTypeDuel)) {
        state.SkipWithError("the battle did not deal");
        return;
    }
    const long frames = engine::DisplayLink::ticksFor(60);
    device->ticks(engine::DisplayLink::ticksFor(kSettleSeconds));
    long skipped = 0;
    for (auto _ : state) {
        if (skipping) {
            skipped += device->ticksSkippingIdle(frames);
        } else {
            device->ticks(frames);
        }
    }
    state.counters["skipped_share"] =
        static_cast<double>(skipped) / static_cast<double>(frames * static_cast<long>(state.iterations()));
    state.counters["per_frame_ns"] =
        benchmark::Counter(static_cast<double>(frames) * static_cast<double>(state.iterations()),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

}  // namespace

BENCHMARK(BM_IdleBattleMinute)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BattleSetUp)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_IdleBattleFrame)->Unit(benchmark::kMicrosecond);
