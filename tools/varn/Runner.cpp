/*
 * Plays a parsed script against the running app. run() looks each command up in a table of step
 * methods; a step either acts at once (touches, data base, background) or lets frames pass through
 * frames() and until(). Both go through advance(), which skips a stretch of idle frames or
 * performs one full tick(), where the scene is noted and the observer and the views are told.
 * ticks_ is the simulated clock that time limits, frame numbers and real-time pacing are counted
 * in. A step returns nothing on success; a returned message ends run() and names the script line.
 */
#include "tools/varn/Runner.h"

#include <algorithm>
#include <cstdio>
#include <thread>

#include "Classes/GameScene/VarnGame.h"
#include "engine/application/Application.h"
#include "engine/application/DisplayLink.h"
#include "engine/application/TouchInput.h"
#include "engine/director/Director.h"
#include "engine/director/TransitionScene.h"
#include "engine/network/HttpClient.h"
#include "engine/nodes/Scene.h"
#include "engine/platform/Log.h"
#include "engine/ui/FingerTap.h"
#include "store/VarnDBConnection.h"
#include "store/VarnWorkingDB.h"
#include "tools/varn/QuotedText.h"

namespace varn::runner {
namespace {

// Real seconds, not simulated ones. With client time-outs of 10 and 15 s, settleNetwork() would
// wait at most 30 s.
constexpr double kNetworkSlackSeconds = 5.0;

std::string formatSeconds(double seconds) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", seconds);
    return text;
}

// Null while no scene runs, so test the result before using it.
engine::Scene* runningScene() { return engine::Director::getInstance()->getRunningScene(); }

bool sceneHasTag(int tag) {
    engine::Scene* scene = runningScene();
    return scene && scene->getTag() == tag;
}

}  // namespace

std::string formatSummary(const Summary& summary) {
    std::string line = "summary: simulated " + formatSeconds(summary.simulatedSeconds) + " s, ";
    line += std::to_string(summary.frames);
    line += " frames, scenes visited:";
    for (int tag : summary.scenes) line += " " + std::to_string(tag);
    if (summary.scenes.empty()) line += " none";
    return line;
}

std::string formatWallTime(const Summary& summary) {
    char wall[32];
    std::snprintf(wall, sizeof wall, "%.3f", summary.wallSeconds);
    return std::string("wall time ") + wall + " s";
}

// run() searches this table by kind, so the order of the rows is free. A kind without a row is
// passed over with no failure: a new CommandKind needs its row here.
const Runner::Handler Runner::kHandlers[] = {
    {CommandKind::Wait, &Runner::wait},
    {CommandKind::UntilScene, &Runner::untilScene},
    {CommandKind::UntilLog, &Runner::untilLog},
    {CommandKind::TapName, &Runner::tapName},
    {CommandKind::TapPoint, &Runner::tapPoint},
    {CommandKind::Drag, &Runner::drag},
    {CommandKind::Background, &Runner::background},
    {CommandKind::Foreground, &Runner::foreground},
    {CommandKind::ExpectLog, &Runner::expectLog},
    {CommandKind::ExpectDb, &Runner::expectDb},
    {CommandKind::ExecDb, &Runner::execDb},
    {CommandKind::ComputerPlays, &Runner::computerPlays},
    {CommandKind::Screenshot, &Runner::screenshot},
    {CommandKind::Quit, &Runner::quit},
};

Runner::Runner(engine::Application& app, std::string scriptName, bool realtime, bool everyFrame)
    : app_(app),
      scriptName_(std::move(scriptName)),
      realtime_(realtime),
      skipIdle_(!realtime && !everyFrame),
      start_(std::chrono::steady_clock::now()) {
    // The scene already running counts as visited. Left to the first tick, it would be reported to
    // the views as a scene change.
    noteScene();
}

// The minimum counts from the first tick of this Runner, not from the end of the script. At 60
// ticks a second, a script that used 120 ticks under a minimum of 5 s is followed by 180 more.
std::optional<std::string> Runner::run(const std::vector<Command>& commands, double minimumSeconds) {
    for (const Command& command : commands) {
        for (const Handler& handler : kHandlers) {
            if (handler.kind != command.kind) continue;
            if (auto failure = (this->*handler.step)(command)) return failure;
            break;
        }
        // Ending early is a success here, and the frames that would fill up the minimum time are
        // left out too. A wait for a scene or a log line cut short by the end has already returned
        // its failure above.
        if (quit_ || ended()) return std::nullopt;
    }
    double left = minimumSeconds - static_cast<double>(ticks_) * engine::DisplayLink::interval();
    frames(engine::DisplayLink::ticksFor(left));
    return std::nullopt;
}

bool Runner::settleNetwork() {
    engine::HttpClient* http = engine::HttpClient::getInstance();
    if (http->getPendingCount() == 0) return true;
    // A transfer fails by itself once the client's time-outs have passed; the slack lets that
    // failure arrive, so a dead service fails as it does on a device.
    double bound = http->getTimeoutForConnect() + http->getTimeoutForRead() + kNetworkSlackSeconds;
    return http->settle(bound);
}

// Counts ticks_, not frames_: a tick for which DisplayLink::tick() reports no frame still takes
// its interval of simulated time.
double Runner::simulatedSeconds() const {
    return static_cast<double>(ticks_) * engine::DisplayLink::interval();
}

Summary Runner::summary() const {
    Summary summary;
    summary.simulatedSeconds = static_cast<double>(ticks_) * engine::DisplayLink::interval();
    summary.frames = frames_;
    summary.scenes = scenes_;
    summary.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
    return summary;
}

// Starting again at 0 replays the lines still held in the capture, even if an earlier observer has
// heard them.
void Runner::watch(RunObserver* observer) {
    observer_ = observer;
    observerSeen_ = 0;
    sceneUntold_ = !scenes_.empty();
    tellObserver();
}

void Runner::show(FrameView* view) {
    // tellViews() and screenshot() use the entries without a test, so null must not get in.
    if (view) views_.push_back(view);
}

void Runner::tellViews(bool sceneChanged) {
    for (FrameView* view : views_) {
        // The loop goes on after a view has closed, so the other views still get this frame.
        // viewClosed_ is not reset, which makes the end final.
        if (!view->frameShown(ticks_, sceneChanged)) viewClosed_ = true;
    }
}

void Runner::runUntilEnded() {
    while (!ended()) advance(1);
}

// Lines are numbered from the start of the log, while the capture holds only the latest. With 1000
// logged and 200 held, first is 800; an observer that has heard 700 goes on at 800. Without the
// max, i - first would wrap below zero.
void Runner::tellObserver() {
    if (!observer_) return;
    const auto& lines = engine::LogCapture::lines();
    size_t total = engine::LogCapture::total();
    size_t first = total - lines.size();  // lines dropped from the capture are lost to the observer
    for (size_t i = std::max(observerSeen_, first); i < total; ++i) observer_->logged(lines[i - first]);
    observerSeen_ = total;
    // The scene noted last is told only while it runs: a scene noted before watch() may be gone.
    engine::Scene* scene = runningScene();
    if (sceneUntold_ && scene && scene == lastScene_) observer_->sceneEntered(*scene);
    // Cleared even when nothing was told, so a scene that was already gone is not announced late.
    sceneUntold_ = false;
}

// The order matters. Replies are settled before the frame so that they land in a fixed one; the
// scene is noted before handOverSides(), which compares the count of scenes, and before
// tellObserver(), which reads sceneUntold_.
void Runner::tick() {
    if (!realtime_) settleNetwork();
    if (engine::DisplayLink::tick()) ++frames_;
    ++ticks_;
    const bool sceneChanged = noteScene();
    handOverSides();
    tellObserver();
    tellViews(sceneChanged);
    if (realtime_) {
        // The due time is reckoned from start_, not from the previous frame, so delays do not add
        // up: after a slow frame the sleeps shorten or return at once until the run has caught up.
        auto due = start_ + std::chrono::duration<double>(static_cast<double>(ticks_) *
                                                          engine::DisplayLink::interval());
        std::this_thread::sleep_until(std::chrono::time_point_cast<std::chrono::steady_clock::duration>(due));
    }
}

long Runner::advance(long most) {
    if (skipIdle_) {
        // Settled before asking for idle frames, because a reply may give the next frame something
        // to do.
        settleNetwork();
        if (long skipped = engine::DisplayLink::skipIdle(most)) {
            frames_ += skipped;
            ticks_ += skipped;
            // The views hear once for the whole stretch, with its last tick number. The observer
            // is not called; observerSeen_ keeps its place, so a line logged meanwhile is told at
            // the next tick.
            tellViews(false);
            return skipped;
        }
    }
    tick();
    return 1;
}

// advance() takes at least one tick and at most the count passed, so the loop finishes and does
// not overshoot.
void Runner::frames(long count) {
    while (count > 0 && !ended()) count -= advance(count);
}

// Skipped frames change nothing a predicate looks at, so it is asked after each advance.
bool Runner::until(const std::function<bool()>& predicate, double seconds) {
    // Asked before any frame, so a condition that already holds costs no time. Once true it must
    // not be asked again: seenInLog() uses up the line it finds.
    if (predicate()) return true;
    for (long left = engine::DisplayLink::ticksFor(seconds); left > 0 && !ended();) {
        left -= advance(left);
        if (predicate()) return true;
    }
    return false;
}

bool Runner::seenInLog(const std::string& text) {
    size_t found = engine::LogCapture::find(text, logSeen_);
    if (found == engine::LogCapture::npos) {
        logSeen_ = engine::LogCapture::total();
        return false;
    }
    logSeen_ = found + 1;
    return true;
}

// A scene is noted when the running scene changes; transitions are scenes of their own and are skipped.
bool Runner::noteScene() {
    engine::Scene* scene = runningScene();
    if (!scene || dynamic_cast<engine::TransitionScene*>(scene)) return false;
    // The tag is compared too, since a new scene can be allocated at the address of a freed one.
    if (scene == lastScene_ && scene->getTag() == lastTag_) return false;
    // Kept only for comparing; the scene may since have been destroyed, so do not dereference it.
    lastScene_ = scene;
    lastTag_ = scene->getTag();
    scenes_.push_back(lastTag_);
    sceneUntold_ = true;
    return true;
}

void Runner::handOverSides() {
    engine::Scene* scene = runningScene();
    auto* battle = scene ? dynamic_cast<VarnGame*>(scene->getChildByTag(VarnGame::kLayerTag)) : nullptr;
    // Each battle is a scene entered of its own; it is handed the sides once.
    if (!battle || handedAt_ == scenes_.size()) return;
    // The count of scenes marks the battle as served: handed over at scene 3, it is left alone
    // until a fourth scene is noted.
    handedAt_ = scenes_.size();
    for (int side = 1; side <= 2; ++side)
        if (computerSides_[side]) battle->setComputerPlays(side);
}

std::optional<std::string> Runner::computerPlays(const Command& command) {
    // The script parser lets only 1 and 2 through, which keeps the index inside the array of
    // three; element 0 is unused.
    computerSides_[command.tag] = true;
    // A battle already under way takes the side at once.
    handedAt_ = 0;
    // With handedAt_ at 0 the test for a served battle cannot match once a scene has been noted.
    // Sides given by earlier commands are handed over again along with the new one.
    handOverSides();
    return std::nullopt;
}

// quit_ is left out on purpose of the loops: it stops the script in run(), while runUntilEnded()
// can still run frames afterwards.
bool Runner::ended() const { return viewClosed_ || engine::Director::getInstance()->isEnded(); }

std::string Runner::where(const Command& command) const {
    return scriptName_ + ":" + std::to_string(command.line) + ": " + std::string(commandName(command.kind));
}

std::optional<std::string> Runner::wait(const Command& command) {
    frames(engine::DisplayLink::ticksFor(command.seconds));
    return std::nullopt;
}

// Also fails when the app or a view ends the run during the wait. The tag in the message is that
// of whatever scene is running, which may be a transition.
std::optional<std::string> Runner::untilScene(const Command& command) {
    if (until([&] { return sceneHasTag(command.tag); }, command.seconds)) return std::nullopt;
    engine::Scene* scene = runningScene();
    std::string now = scene ? std::to_string(scene->getTag()) : "none";
    return where(command) + " " + std::to_string(command.tag) + ": not reached within " +
           formatSeconds(command.seconds) + " s (running scene tag " + now + ")";
}

// A matching line logged since the last look, before this command began, satisfies it without a
// frame.
std::optional<std::string> Runner::untilLog(const Command& command) {
    if (until([&] { return seenInLog(command.text); }, command.seconds)) return std::nullopt;
    return where(command) + " " + quotedText(command.text) + ": not logged within " +
           formatSeconds(command.seconds) + " s";
}

std::optional<std::string> Runner::tapName(const Command& command) {
    auto refusal = engine::ui::FingerTap::tapByName(runningScene(), command.text);
    if (!refusal) return std::nullopt;
    return where(command) + " " + quotedText(command.text) + ": " + *refusal;
}

std::optional<std::string> Runner::tapPoint(const Command& command) {
    engine::TouchInput::tap({command.x1, command.y1});
    return std::nullopt;
}

std::optional<std::string> Runner::drag(const Command& command) {
    engine::TouchInput::drag({command.x1, command.y1}, {command.x2, command.y2});
    return std::nullopt;
}

std::optional<std::string> Runner::background(const Command&) {
    app_.enterBackground();
    return std::nullopt;
}

std::optional<std::string> Runner::foreground(const Command&) {
    app_.enterForeground();
    return std::nullopt;
}

// One look with no frames run, unlike untilLog(): the text must already be there.
std::optional<std::string> Runner::expectLog(const Command& command) {
    if (seenInLog(command.text)) return std::nullopt;
    return where(command) + " " + quotedText(command.text) + ": not in the log";
}

std::optional<std::string> Runner::expectDb(const Command& command) {
    VarnDBConnection db;
    if (!db.open(VarnWorkingDB::dataBasePath())) return where(command) + ": the data base does not open";
    const VarnDBTable table = db.query(command.query);
    if (!table.ok)
        return where(command) + " " + quotedText(command.query) + ": " + escapedText(db.errorMessage());
    // Only the first column of the first row is compared, as text. An empty result reads as "<no
    // row>", so a script can expect that by writing <no row> as the value.
    const std::string found = table.empty() || table.columns.empty() ? "<no row>" : table.text(0, 0);
    if (found == command.text) return std::nullopt;
    return where(command) + " " + quotedText(command.query) + ": " + quotedText(found) + ", not " +
           quotedText(command.text);
}

std::optional<std::string> Runner::execDb(const Command& command) {
    VarnDBConnection db;
    if (!db.open(VarnWorkingDB::dataBasePath())) return where(command) + ": the data base does not open";
    if (db.exec(command.query)) return std::nullopt;
    return where(command) + " " + quotedText(command.query) + ": " + escapedText(db.errorMessage());
}

// Succeeds when no view is shown. The first fault ends the loop, so views after it are not asked.
// The tick number is the one frameShown() gets, which keeps both kinds of picture in one sequence.
std::optional<std::string> Runner::screenshot(const Command& command) {
    for (FrameView* view : views_) {
        if (auto fault = view->screenshot(command.text, ticks_))
            return where(command) + " " + command.text + ": " + *fault;
    }
    return std::nullopt;
}

std::optional<std::string> Runner::quit(const Command&) {
    quit_ = true;
    return std::nullopt;
}

}  // namespace varn::runner
