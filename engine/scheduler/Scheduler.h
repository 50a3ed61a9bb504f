// Timers of the frame loop. A timer belongs to a target — any reference-counted object for member
// callbacks, any address for keyed functions — and fires after its delay, then every interval, for
// repeat + 1 calls (or for ever). Per-frame updates call target->update(dt) in ascending priority
// before the timers, which fire in the order they were scheduled.
//
// The scheduler does not retain its targets. A reference-counted target that is destroyed while
// scheduled is forgotten (see Ref::watchDestruction), so a timer never fires on a freed object.
// Callbacks may schedule and unschedule anything, themselves included, while timers run; timers
// scheduled during a frame first count time on the next one.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/base/Selectors.h"

namespace engine {

class Scheduler : private RefDestructionObserver {
public:
    static constexpr unsigned kRepeatForever = 0xfffffffe;

    Scheduler();
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    // Scheduling a selector that is already scheduled for the target only changes its interval.
    // `paused` applies when the target has no timers yet; otherwise the target keeps its state.
    void schedule(SEL_SCHEDULE selector, Ref* target, float interval, unsigned repeat, float delay,
                  bool paused);
    void schedule(SEL_SCHEDULE selector, Ref* target, float interval, bool paused);
    void schedule(std::function<void(float)> callback, void* target, float interval, unsigned repeat,
                  float delay, bool paused, const std::string& key);
    void schedule(std::function<void(float)> callback, void* target, float interval, bool paused,
                  const std::string& key);
    void scheduleOnce(SEL_SCHEDULE selector, Ref* target, float delay);

    void unschedule(SEL_SCHEDULE selector, Ref* target);
    void unschedule(const std::string& key, void* target);
    bool isScheduled(SEL_SCHEDULE selector, const Ref* target) const;
    bool isScheduled(const std::string& key, const void* target) const;

    // Lower priorities run first; ties in order of scheduling. A second call for the same target
    // changes nothing.
    void scheduleUpdate(Ref* target, int priority, bool paused);
    void unscheduleUpdate(Ref* target);

    // Every timer and the update of the target.
    void unscheduleAllForTarget(const void* target);
    void unscheduleAll();

    void pauseTarget(const void* target);
    void resumeTarget(const void* target);
    bool isTargetPaused(const void* target) const;

    // Scales dt for every timer (1 by default).
    void setTimeScale(float scale) { timeScale_ = scale; }
    float getTimeScale() const { return timeScale_; }

    // One frame: updates, then timers.
    void update(float dt);

    // Upcoming frames of dt, at most limit, in which no timer fires but with a call its target
    // reports idle (Ref::isIdleCall) on a timer that runs on after it, and every update only moves
    // its target's own clock (Ref::quietUpdates).
    long quietFrames(float dt, long limit) const;
    // The clocks of that many quiet frames, as update() would move them, without the idle calls.
    void skipQuietFrames(float dt, long frames);

    size_t getTimerCount() const;

private:
    struct Clock;
    struct Timer;
    void onRefDestroyed(Ref* object) override { unscheduleAllForTarget(object); }

    struct TargetEntry {
        bool paused = false;
        std::vector<Timer*> timers;
        Timer* update = nullptr;
    };

    TargetEntry& entryFor(const void* target, bool paused);
    Timer* findTimer(const void* target, SEL_SCHEDULE selector, const std::string* key) const;
    void addTimer(std::unique_ptr<Timer> timer, bool paused);
    void removeTimer(Timer* timer);
    void fire(Timer& timer, float dt);
    void compact();

    std::unordered_map<const void*, TargetEntry> targets_;
    // Both in firing order; removed timers are marked dead and dropped after the frame.
    std::vector<std::unique_ptr<Timer>> updates_;
    std::vector<std::unique_ptr<Timer>> timers_;
    bool hasDead_ = false;
    bool updating_ = false;
    float timeScale_ = 1;
};

}  // namespace engine
