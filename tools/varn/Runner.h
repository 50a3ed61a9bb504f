// Drives a launched app as a device would: frames one after another (as fast as the CPU allows, or
// paced at the frame rate), the script's taps, drags, waits and checks between them, and a record of
// what happened for the summary. The app and the engine are set up by the caller.
#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tools/varn/Script.h"

namespace engine {
class Application;
class Scene;
}  // namespace engine

namespace varn::runner {

struct Summary {
    double simulatedSeconds = 0;
    long frames = 0;
    std::vector<int> scenes;  // tags of the scenes run, in order, transitions left out
    double wallSeconds = 0;
};

// What the run did in simulated time: the same for the same seed and script.
std::string formatSummary(const Summary& summary);
// What it cost in real time, on a line of its own since it differs from run to run.
std::string formatWallTime(const Summary& summary);

// Told what the run shows, frame by frame: each scene entered (transitions left out) and each line
// logged, in order; a frame's lines come before the scene it ends in.
class RunObserver {
public:
    virtual ~RunObserver() = default;
    virtual void sceneEntered(const engine::Scene& scene) = 0;
    virtual void logged(std::string_view line) = 0;
};

// What shows the run's frames besides the log: a window, a writer of pictures. Told after every
// frame (and after each run of skipped frames) with the frame number (the tick) and whether a new
// scene came in it.
class FrameView {
public:
    virtual ~FrameView() = default;
    // False to end the run (the window was closed).
    virtual bool frameShown(long frame, bool sceneChanged) = 0;
    // The script's "screenshot NAME"; the fault, if any. A view that writes no pictures ignores it.
    virtual std::optional<std::string> screenshot(const std::string& name, long frame) = 0;
};

class Runner {
public:
    // Unless paced in real time or asked to step every frame, frames in which nothing would happen
    // are skipped in one go (Director::skipFrames): the run is the same, only faster.
    Runner(engine::Application& app, std::string scriptName, bool realtime, bool everyFrame = false);

    // Runs the commands, then frames until the simulated time reaches minimumSeconds (unless the
    // script quit or the app ended). Returns the failure, naming the script line, if a check failed.
    std::optional<std::string> run(const std::vector<Command>& commands, double minimumSeconds);

    Summary summary() const;

    // From now on the observer (not owned; null for none) hears of every frame; it is told at once
    // of what was logged so far and of the scene running.
    void watch(RunObserver* observer);
    // From now on the view (not owned) is told of every frame, after those shown before.
    void show(FrameView* view);

    // Frames until the app ends or a view ends the run (the window closed).
    void runUntilEnded();
    // Whether the script quit or a view ended the run.
    bool stopped() const { return quit_ || viewClosed_; }

    // Frames until the predicate holds or the simulated seconds are spent; whether it held.
    bool until(const std::function<bool()>& predicate, double seconds);
    // Lets the requests in flight finish and delivers their replies in the order they were sent,
    // each wait bounded in real time by the client's own time-outs; true when none is left. Unless
    // paced in real time, the runner does this before every frame, so simulated time never passes
    // while a request is out and a reply lands at the same frame however slowly the service answers.
    bool settleNetwork();
    double simulatedSeconds() const;

private:
    using Step = std::optional<std::string> (Runner::*)(const Command&);
    struct Handler {
        CommandKind kind;
        Step step;
    };
    static const Handler kHandlers[];

    void tick();
    // One tick, or the idle ticks up to the next one with something to do; at most `most`, at
    // least one. How many.
    long advance(long most);
    void frames(long count);
    // Looks for the text in what was logged since the last look, and moves past the line found.
    bool seenInLog(const std::string& text);
    // Whether a new scene was noted.
    bool noteScene();
    void tellObserver();
    void tellViews(bool sceneChanged);
    bool ended() const;
    std::string where(const Command& command) const;

    std::optional<std::string> wait(const Command& command);
    std::optional<std::string> untilScene(const Command& command);
    std::optional<std::string> untilLog(const Command& command);
    std::optional<std::string> tapName(const Command& command);
    std::optional<std::string> tapPoint(const Command& command);
    std::optional<std::string> drag(const Command& command);
    std::optional<std::string> background(const Command& command);
    std::optional<std::string> foreground(const Command& command);
    std::optional<std::string> expectLog(const Command& command);
    std::optional<std::string> expectDb(const Command& command);
    std::optional<std::string> execDb(const Command& command);
    std::optional<std::string> computerPlays(const Command& command);
    std::optional<std::string> screenshot(const Command& command);
    std::optional<std::string> quit(const Command& command);
    // Hands the sides the script gave the computer to a battle that has not had them yet.
    void handOverSides();

    engine::Application& app_;
    std::string scriptName_;
    bool realtime_;
    bool skipIdle_;
    bool quit_ = false;
    long ticks_ = 0;
    long frames_ = 0;
    size_t logSeen_ = 0;  // number of the first log line the next look reads
    RunObserver* observer_ = nullptr;
    std::vector<FrameView*> views_;
    bool viewClosed_ = false;
    size_t observerSeen_ = 0;  // number of the first log line the observer has not heard
    bool sceneUntold_ = false;
    const engine::Scene* lastScene_ = nullptr;
    int lastTag_ = 0;
    std::vector<int> scenes_;
    // Sides the computer plays, and the count of scenes entered when they were last handed over.
    bool computerSides_[3] = {false, false, false};
    size_t handedAt_ = 0;
    std::chrono::steady_clock::time_point start_;
};

}  // namespace varn::runner
