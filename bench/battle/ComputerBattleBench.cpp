// Battles of the computer against itself, headless, from the set-up to game over: the demo battle,
// in which the computer plays both sides, on the sample decks (a pair of faction decks and a seed a
// battle). The app is launched once, to the main menu, against a real varn-services; each iteration
// then runs one battle scene to its end. Reported beside the CPU time of a battle: battles, placements
// and shots per second of one core ("battles_per_s", "placements_per_s", "shots_per_s"), the
// simulated seconds a battle lasts ("simulated_s"), and the computer's decision time over every
// decision of the run, placements and targets alike ("decision_median_us", "decision_p99_us"). The
// decisions are timed apart, with the battle's clock paused: each is the planner's run for a side's
// hand when a tactics phase opens, or the target chooser's weighing of a new actor and of the cards
// that might act in its place.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

#include "Classes/GameScene/VarnCard.h"
#include "Classes/GameScene/VarnGame.h"
#include "Classes/GameScene/VarnGameIntellect.h"
#include "Classes/GameScene/VarnGameIntellectFire.h"
#include "Classes/GameScene/VarnStatistics.h"
#include "app/AppDelegate.h"
#include "data/VarnGameSetting.h"
#include "engine/application/DisplayLink.h"
#include "engine/base/Array.h"
#include "engine/base/Ref.h"
#include "engine/director/Director.h"
#include "engine/director/TransitionScene.h"
#include "engine/network/HttpClient.h"
#include "engine/nodes/Scene.h"
#include "engine/platform/Config.h"
#include "engine/platform/Log.h"
#include "engine/platform/PlatformSetup.h"
#include "engine/platform/Random.h"
#include "menus/VarnMenu.h"
#include "tests/support/EngineReset.h"
#include "tests/support/ServicesServer.h"
#include "tests/support/TempDir.h"

namespace {

constexpr double kNetworkWaitSeconds = 30;
constexpr double kStartupBoundSeconds = 30;
// A battle that has not ended in this much simulated time is counted as stuck and left.
constexpr double kBattleBoundSeconds = 3600;
constexpr int kSampleDecks = 6;
constexpr const char* kPlacementLine = "placed from area";
constexpr const char* kShotLine = "fires at card";

varn::test::ServicesServer* server() {
    static varn::test::ServicesServer instance;
    static bool started = instance.start();
    return started ? &instance : nullptr;
}

engine::Scene* runningScene() {
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    return scene && !dynamic_cast<engine::TransitionScene*>(scene) ? scene : nullptr;
}

void tick() {
    engine::HttpClient* http = engine::HttpClient::getInstance();
    if (http->getPendingCount() > 0) http->waitForResponses(kNetworkWaitSeconds);
    engine::DisplayLink::tick();
}

// One tick, or with skipping the idle ticks up to the next one with something to do (at most
// `most`), as the runner plays; how many.
long advance(bool skipping, long most) {
    if (skipping) {
        engine::HttpClient* http = engine::HttpClient::getInstance();
        if (http->getPendingCount() > 0) http->settle(kNetworkWaitSeconds);
        if (long skipped = engine::DisplayLink::skipIdle(most)) return skipped;
    }
    tick();
    return 1;
}

// The app on a fresh device, launched up to its main menu.
class Device {
public:
    bool launch() {
        auto& config = engine::Config::shared();
        if (!config.loadFile(VARN_BUILD_DIR "/varn.json")) return false;
        config.setString("resourcesRoot", VARN_PACKAGE_DIR);
        config.setString("writableDir", writable_.str());
        server()->useInGameConfig();
        if (!engine::setUpPlatformFromConfig()) return false;
        app_ = std::make_unique<AppDelegate>();
        if (!app_->launch()) return false;
        for (long ticks = engine::DisplayLink::ticksFor(kStartupBoundSeconds); ticks > 0; --ticks) {
            engine::Scene* scene = runningScene();
            if (scene && scene->getTag() == VarnMenu::kSceneTag) return true;
            tick();
        }
        return false;
    }

    ~Device() {
        app_.reset();
        varn::test::resetEngine();
    }

private:
    varn::test::TempDir writable_;
    std::unique_ptr<AppDelegate> app_;
};

VarnGame* runningBattle() {
    engine::Scene* scene = runningScene();
    return scene ? dynamic_cast<VarnGame*>(scene->getChildByTag(VarnGame::kLayerTag)) : nullptr;
}

// The computer's decisions as the battle meets them, each timed on its own. The battle's clock is
// paused only around a decision timed, not on every frame: pausing it costs more than a quiet frame.
class DecisionClock {
public:
    void onFrame(benchmark::State& state, VarnGame* battle) {
        const int phase = battle->getStatistics()->getGamePhase();
        if (phase == VarnStatistics::kPhaseTactics && lastPhase_ != phase && battle->getIntellect())
            _paused(state, [&] { _timePlacements(*battle->getIntellect()); });
        lastPhase_ = phase;
        engine::Node* actor = battle->getCardActive();
        if (actor && actor != lastActor_ && battle->getIntellectFire()) {
            _paused(state, [&] {
                _timeTarget(*battle->getIntellectFire(), battle->getArrayCards(),
                            static_cast<VarnCard*>(actor));
            });
        }
        lastActor_ = actor;
    }

    void reset() {
        lastPhase_ = 0;
        lastActor_ = nullptr;
    }

    // In microseconds, sorted.
    std::vector<double> sorted() {
        std::sort(samples_.begin(), samples_.end());
        return samples_;
    }

private:
    template <typename Work>
    static void _paused(benchmark::State& state, Work work) {
        state.PauseTiming();
        work();
        state.ResumeTiming();
    }

    template <typename Work>
    void _time(Work work) {
        const auto start = std::chrono::steady_clock::now();
        work();
        samples_.push_back(
            std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
    }

    // The battle plans again before it moves a card, so planning here changes nothing it uses.
    void _timePlacements(VarnGameIntellect& planner) {
        _time([&] { planner.moveCardsOpponentOnTable(); });
        _time([&] { planner.moveCardsPlayerOnTable(); });
    }

    // The weighing of the choice without its hand-over, which would light cards.
    void _timeTarget(const VarnGameIntellectFire& chooser, engine::Array* cards, VarnCard* actor) {
        _time([&] {
            int alternatives = chooser._getCardTargetWorthForFire(actor).targetCount;
            for (engine::Ref* object : *cards) {
                auto* other = static_cast<VarnCard*>(object);
                if (chooser._compareCardsOnActivity(actor, other))
                    alternatives += chooser._getCardTargetWorthForFire(other).targetCount;
            }
            benchmark::DoNotOptimize(alternatives);
        });
    }

    int lastPhase_ = 0;
    engine::Node* lastActor_ = nullptr;
    std::vector<double> samples_;
};

double percentile(const std::vector<double>& sorted, double share) {
    if (sorted.empty()) return 0;
    const size_t index =
        std::min(sorted.size() - 1, static_cast<size_t>(share * static_cast<double>(sorted.size())));
    return sorted[index];
}

// Argument 0: every frame stepped; 1: idle frames skipped (Director::skipFrames), the same battles.
void BM_ComputerBattle(benchmark::State& state) {
    const bool skipping = state.range(0) != 0;
    if (!server()) {
        state.SkipWithError("varn-services did not start");
        return;
    }
    engine::LogSink::setStderrEnabled(false);
    engine::LogCapture::start();
    auto device = std::make_unique<Device>();
    if (!device->launch()) {
        state.SkipWithError("the main menu was not reached");
        return;
    }
    // The session's record, which the menu carries and the app deletes at its end.
    VarnGameSetting* setting = VarnGameSetting::ofScene(runningScene());
    if (!setting) {
        state.SkipWithError("the main menu carries no settings record");
        return;
    }
    setting->setGameType(VarnGameSetting::kGameTypeDemo);
    DecisionClock decisions;
    double simulated = 0;
    size_t placements = 0;
    size_t shots = 0;
    uint32_t battle = 0;
    int stuck = 0;
    long skippedFrames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        engine::Random::fix(battle);
        setting->setPlayerDeckId(static_cast<int>(battle % kSampleDecks) + 1);
        setting->setOpponentDeckId(static_cast<int>((battle + 1) % kSampleDecks) + 1);
        ++battle;
        engine::LogCapture::clear();
        decisions.reset();
        state.ResumeTiming();

        engine::Scene* scene = VarnGame::scene();
        scene->setUserData(setting);
        engine::Director::getInstance()->replaceScene(scene);
        const double start = engine::Director::getInstance()->getSimulatedTime();
        bool over = false;
        for (long ticks = engine::DisplayLink::ticksFor(kBattleBoundSeconds); ticks > 0 && !over;) {
            const long advanced = advance(skipping, ticks);
            ticks -= advanced;
            if (advanced > 1) skippedFrames += advanced;
            VarnGame* game = runningBattle();
            if (!game) continue;
            over = game->isGameOver();
            decisions.onFrame(state, game);
        }

        state.PauseTiming();
        simulated += engine::Director::getInstance()->getSimulatedTime() - start;
        placements += engine::LogCapture::count(kPlacementLine);
        shots += engine::LogCapture::count(kShotLine);
        state.ResumeTiming();
        if (!over) ++stuck;
    }
    device.reset();
    engine::LogCapture::stop();
    engine::LogSink::setStderrEnabled(true);
    const double battles = static_cast<double>(state.iterations());
    state.counters["battles_per_s"] = benchmark::Counter(battles, benchmark::Counter::kIsRate);
    state.counters["placements_per_s"] =
        benchmark::Counter(static_cast<double>(placements), benchmark::Counter::kIsRate);
    state.counters["shots_per_s"] =
        benchmark::Counter(static_cast<double>(shots), benchmark::Counter::kIsRate);
    state.counters["simulated_s"] = battles > 0 ? simulated / battles : 0;
    const std::vector<double> sorted = decisions.sorted();
    state.counters["decision_median_us"] = percentile(sorted, 0.5);
    state.counters["decision_p99_us"] = percentile(sorted, 0.99);
    // Battles still undecided at the bound: neither side could end them (they count in the rates).
    state.counters["stuck_battles"] = stuck;
    // The share of frames skipped as idle, of all the frames the battles lasted.
    const double frames = simulated / engine::Director::kDefaultAnimationInterval;
    state.counters["skipped_share"] = frames > 0 ? static_cast<double>(skippedFrames) / frames : 0;
}

}  // namespace

BENCHMARK(BM_ComputerBattle)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
