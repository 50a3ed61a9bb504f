#include "engine/scheduler/Scheduler.h"

#include <algorithm>

#include "engine/base/FrameSums.h"

namespace engine {
namespace {

// Frame sums of float steps land a hair short of round intervals (six 1/60 s frames against 0.1 s).
constexpr double kTimeEpsilon = 1e-6;

}  // namespace

// A timer's clock: when it is due and what it has run.
struct Scheduler::Clock {
    double interval = 0;
    double delay = 0;
    bool useDelay = false;
    unsigned timesExecuted = 0;
    double elapsed = 0;

    // Frames of dt, at most limit, before the one it fires in.
    long framesBeforeFiring(float dt, long limit) const {
        return frame_sums::before(elapsed, dt, useDelay ? delay : interval, kTimeEpsilon, limit);
    }
    // One frame of dt: true when the timer fires in it, with the seconds it has waited in `waited`.
    bool advance(float dt, double& waited) {
        elapsed += dt;
        const double due = useDelay ? delay : interval;
        if (elapsed + kTimeEpsilon < due) return false;
        waited = elapsed;
        elapsed -= useDelay ? delay : interval;
        useDelay = false;
        // Never more than one call a frame: an interval below a frame fires once per frame.
        if (elapsed + kTimeEpsilon >= interval || elapsed < 0) elapsed = 0;
        ++timesExecuted;
        return true;
    }
};

struct Scheduler::Timer {
    const void* target = nullptr;
    // The target's entry, read every frame for its pause. Map entries keep their address; a timer
    // whose entry goes is marked dead first and never reads it again.
    const TargetEntry* entry = nullptr;
    Ref* ref = nullptr;  // the target as a reference-counted object, when it is one
    SEL_SCHEDULE selector = nullptr;
    std::function<void(float)> callback;
    std::string key;
    bool isUpdate = false;
    int priority = 0;

    Clock clock;
    bool forever = true;
    unsigned repeat = 0;
    bool dead = false;

    void setTiming(float newInterval, unsigned newRepeat, float newDelay) {
        clock.interval = std::max(0.0f, newInterval);
        clock.delay = std::max(0.0f, newDelay);
        clock.useDelay = newDelay > 0;
        forever = newRepeat == kRepeatForever;
        repeat = newRepeat;
    }
    bool isLastCall() const { return !forever && clock.timesExecuted > repeat; }
    bool isLive() const { return !dead && !entry->paused; }
    // A call that would change nothing: the target says so, and the timer runs on after it.
    bool isIdleCall() const { return forever && ref && ref->isIdleCall(isUpdate ? nullptr : selector); }
};

Scheduler::Scheduler() { RefDestructionObserver::add(this); }

Scheduler::~Scheduler() { RefDestructionObserver::remove(this); }

Scheduler::TargetEntry& Scheduler::entryFor(const void* target, bool paused) {
    auto [it, inserted] = targets_.try_emplace(target);
    if (inserted) it->second.paused = paused;
    return it->second;
}

Scheduler::Timer* Scheduler::findTimer(const void* target, SEL_SCHEDULE selector,
                                       const std::string* key) const {
    auto it = targets_.find(target);
    if (it == targets_.end()) return nullptr;
    for (Timer* timer : it->second.timers) {
        if (key ? (!timer->selector && timer->key == *key) : (timer->selector == selector)) return timer;
    }
    return nullptr;
}

void Scheduler::addTimer(std::unique_ptr<Timer> timer, bool paused) {
    TargetEntry& entry = entryFor(timer->target, paused);
    timer->entry = &entry;
    if (timer->ref) timer->ref->watchDestruction();
    if (timer->isUpdate) {
        entry.update = timer.get();
        auto at = std::upper_bound(
            updates_.begin(), updates_.end(), timer->priority,
            [](int priority, const std::unique_ptr<Timer>& t) { return priority < t->priority; });
        updates_.insert(at, std::move(timer));
    } else {
        entry.timers.push_back(timer.get());
        timers_.push_back(std::move(timer));
    }
}

void Scheduler::schedule(SEL_SCHEDULE selector, Ref* target, float interval, unsigned repeat, float delay,
                         bool paused) {
    if (!selector || !target) return;
    if (Timer* existing = findTimer(target, selector, nullptr)) {
        existing->clock.interval = std::max(0.0f, interval);
        return;
    }
    auto timer = std::make_unique<Timer>();
    timer->target = target;
    timer->ref = target;
    timer->selector = selector;
    timer->setTiming(interval, repeat, delay);
    addTimer(std::move(timer), paused);
}

void Scheduler::schedule(SEL_SCHEDULE selector, Ref* target, float interval, bool paused) {
    schedule(selector, target, interval, kRepeatForever, 0, paused);
}

void Scheduler::schedule(std::function<void(float)> callback, void* target, float interval, unsigned repeat,
                         float delay, bool paused, const std::string& key) {
    if (!callback || !target) return;
    if (Timer* existing = findTimer(target, nullptr, &key)) {
        existing->clock.interval = std::max(0.0f, interval);
        return;
    }
    auto timer = std::make_unique<Timer>();
    timer->target = target;
    timer->callback = std::move(callback);
    timer->key = key;
    timer->setTiming(interval, repeat, delay);
    addTimer(std::move(timer), paused);
}

void Scheduler::schedule(std::function<void(float)> callback, void* target, float interval, bool paused,
                         const std::string& key) {
    schedule(std::move(callback), target, interval, kRepeatForever, 0, paused, key);
}

void Scheduler::scheduleOnce(SEL_SCHEDULE selector, Ref* target, float delay) {
    auto it = targets_.find(target);
    schedule(selector, target, 0, 0, delay, it != targets_.end() && it->second.paused);
}

void Scheduler::removeTimer(Timer* timer) {
    timer->dead = true;
    hasDead_ = true;
    auto it = targets_.find(timer->target);
    if (it == targets_.end()) return;
    TargetEntry& entry = it->second;
    if (entry.update == timer) entry.update = nullptr;
    std::erase(entry.timers, timer);
    if (!entry.update && entry.timers.empty()) targets_.erase(it);
    if (!updating_) compact();
}

void Scheduler::unschedule(SEL_SCHEDULE selector, Ref* target) {
    if (Timer* timer = findTimer(target, selector, nullptr)) removeTimer(timer);
}

void Scheduler::unschedule(const std::string& key, void* target) {
    if (Timer* timer = findTimer(target, nullptr, &key)) removeTimer(timer);
}

bool Scheduler::isScheduled(SEL_SCHEDULE selector, const Ref* target) const {
    return findTimer(target, selector, nullptr) != nullptr;
}

bool Scheduler::isScheduled(const std::string& key, const void* target) const {
    return findTimer(target, nullptr, &key) != nullptr;
}

void Scheduler::scheduleUpdate(Ref* target, int priority, bool paused) {
    if (!target) return;
    auto it = targets_.find(target);
    if (it != targets_.end() && it->second.update) return;
    auto timer = std::make_unique<Timer>();
    timer->target = target;
    timer->ref = target;
    timer->isUpdate = true;
    timer->priority = priority;
    addTimer(std::move(timer), paused);
}

void Scheduler::unscheduleUpdate(Ref* target) {
    auto it = targets_.find(target);
    if (it != targets_.end() && it->second.update) removeTimer(it->second.update);
}

void Scheduler::unscheduleAllForTarget(const void* target) {
    auto it = targets_.find(target);
    if (it == targets_.end()) return;
    TargetEntry entry = std::move(it->second);
    targets_.erase(it);
    for (Timer* timer : entry.timers) timer->dead = true;
    if (entry.update) entry.update->dead = true;
    hasDead_ = true;
    if (!updating_) compact();
}

void Scheduler::unscheduleAll() {
    targets_.clear();
    for (auto& timer : updates_) timer->dead = true;
    for (auto& timer : timers_) timer->dead = true;
    hasDead_ = true;
    if (!updating_) compact();
}

void Scheduler::pauseTarget(const void* target) {
    auto it = targets_.find(target);
    if (it != targets_.end()) it->second.paused = true;
}

void Scheduler::resumeTarget(const void* target) {
    auto it = targets_.find(target);
    if (it != targets_.end()) it->second.paused = false;
}

bool Scheduler::isTargetPaused(const void* target) const {
    auto it = targets_.find(target);
    return it != targets_.end() && it->second.paused;
}

size_t Scheduler::getTimerCount() const {
    size_t count = 0;
    for (const auto& [target, entry] : targets_) count += entry.timers.size() + (entry.update ? 1 : 0);
    return count;
}

void Scheduler::fire(Timer& timer, float dt) {
    // Held for the call, so that a target removing its last owner from its own callback outlives it.
    RefPtr<Ref> hold(timer.ref);
    if (timer.selector) {
        (timer.ref->*timer.selector)(dt);
    } else if (timer.isUpdate) {
        timer.ref->update(dt);
    } else {
        // Safe even when the callback unschedules itself: dead timers are kept until the frame ends.
        timer.callback(dt);
    }
}

void Scheduler::update(float dt) {
    dt *= timeScale_;
    const bool nested = updating_;
    updating_ = true;

    for (size_t i = 0, n = updates_.size(); i < n; ++i) {
        Timer& timer = *updates_[i];
        if (timer.isLive()) fire(timer, dt);
    }

    for (size_t i = 0, n = timers_.size(); i < n; ++i) {
        Timer& timer = *timers_[i];
        double waited = 0;
        if (!timer.isLive() || !timer.clock.advance(dt, waited)) continue;
        bool last = timer.isLastCall();
        fire(timer, static_cast<float>(waited));
        if (last && !timer.dead) removeTimer(&timer);
    }

    updating_ = nested;
    if (!updating_ && hasDead_) compact();
}

long Scheduler::quietFrames(float dt, long limit) const {
    dt *= timeScale_;
    // Timers first: they bound the count cheaply before the updates count up to it.
    for (const auto& timer : timers_) {
        if (limit > 0 && timer->isLive() && !timer->isIdleCall())
            limit = timer->clock.framesBeforeFiring(dt, limit);
    }
    for (const auto& timer : updates_) {
        if (limit > 0 && timer->isLive()) limit = timer->ref->quietUpdates(dt, limit);
    }
    return limit;
}

void Scheduler::skipQuietFrames(float dt, long frames) {
    dt *= timeScale_;
    for (const auto& timer : updates_) {
        if (timer->isLive()) timer->ref->skipUpdates(dt, frames);
    }
    for (const auto& timer : timers_) {
        if (!timer->isLive()) continue;
        if (!timer->isIdleCall()) {
            // Quiet: it does not fire in these frames, it only counts them.
            timer->clock.elapsed = frame_sums::add(timer->clock.elapsed, dt, frames);
            continue;
        }
        double waited = 0;
        for (long frame = 0; frame < frames; ++frame) timer->clock.advance(dt, waited);
    }
}

void Scheduler::compact() {
    if (!hasDead_) return;
    auto dead = [](const std::unique_ptr<Timer>& timer) { return timer->dead; };
    std::erase_if(updates_, dead);
    std::erase_if(timers_, dead);
    hasDead_ = false;
}

}  // namespace engine
