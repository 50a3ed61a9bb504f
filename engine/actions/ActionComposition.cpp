/*
 * Composite actions turn elapsed time or parent progress into start, update and stop calls on
 * inner actions. Sequence, Spawn and Repeat can be driven by step(dt), which adds up seconds, or
 * by update(t), which takes a parent's progress; both end in a private advanceTo that does the
 * work. RepeatForever steps its inner action directly, and TargetedAction passes progress on to an
 * action started on another node. An inner action must be started before it is updated, so flags
 * or counters record which ones are running. After an inner update the composites that loop check
 * isStopped(), because a call-back may have stopped them.
 */
#include "engine/actions/ActionComposition.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/nodes/Node.h"
#include "engine/platform/Log.h"

namespace engine {
namespace {

// Infinity makes the "still before the end" tests in advanceTo fail, so the remaining parts are
// driven to update(1), whatever rounding did to their end times.
constexpr double kToTheEnd = std::numeric_limits<double>::infinity();
// A forever-repeated action shorter than a frame runs at most this often in one step.
constexpr int kMaxCyclesPerStep = 1000;

// The variadic create(a, b, ..., nullptr) form: drops the closing nullptr, refuses any other null.
bool listFromArguments(const char* name, std::initializer_list<FiniteTimeAction*> arguments,
                       std::vector<FiniteTimeAction*>& actions) {
    actions.assign(arguments.begin(), arguments.end());
    // Only one closing null is dropped, so (a, nullptr, nullptr) is refused below. A lone null
    // leaves an empty list, which passes here and is refused by checkActions.
    if (!actions.empty() && actions.back() == nullptr) actions.pop_back();
    if (std::find(actions.begin(), actions.end(), nullptr) != actions.end()) {
        log("%s::create: null action in the list", name);
        return false;
    }
    return true;
}

// Also guards the lists built by clone() and reverse(): an inner action that returned null there
// makes the whole create() fail instead of being dereferenced later.
bool checkActions(const char* name, const std::vector<FiniteTimeAction*>& actions) {
    if (actions.empty()) {
        log("%s::create: no actions", name);
        return false;
    }
    if (std::find(actions.begin(), actions.end(), nullptr) != actions.end()) {
        log("%s::create: null action in the list", name);
        return false;
    }
    return true;
}

std::vector<RefPtr<FiniteTimeAction>> retainAll(const std::vector<FiniteTimeAction*>& actions) {
    return {actions.begin(), actions.end()};
}

bool anyFollowsOthers(const std::vector<RefPtr<FiniteTimeAction>>& actions) {
    return std::any_of(actions.begin(), actions.end(), [](const auto& a) { return a->followsOthers(); });
}

bool allSelfContained(const std::vector<RefPtr<FiniteTimeAction>>& actions) {
    return std::all_of(actions.begin(), actions.end(), [](const auto& a) { return a->isSelfContained(); });
}

bool allLocal(const std::vector<RefPtr<FiniteTimeAction>>& actions) {
    return std::all_of(actions.begin(), actions.end(), [](const auto& a) { return a->isLocal(); });
}

// What the actions write together; `disjoint` tells whether no two of them write one property.
unsigned writesOf(const std::vector<RefPtr<FiniteTimeAction>>& actions, bool& disjoint) {
    unsigned all = kWritesNothing;
    disjoint = true;
    for (const auto& action : actions) {
        const unsigned writes = action->writes();
        // For masks 1, 2 and 1 the third meets a bit already gathered in `all`, so disjoint turns
        // false.
        if (all & writes) disjoint = false;
        all |= writes;
    }
    return all;
}

// Fresh copies of the actions; empty when one cannot be copied.
std::vector<FiniteTimeAction*> cloneAll(const std::vector<RefPtr<FiniteTimeAction>>& actions) {
    std::vector<FiniteTimeAction*> copies;
    // A failed copy goes in as null and keeps its place, which makes the following create() return
    // nullptr.
    for (const auto& action : actions) copies.push_back(action->clone());
    return copies;
}

// Seconds since the start for a progress t of a composite lasting `duration`.
double secondsAt(float t, double duration) {
    // The two ends are handled apart from the product: progress from an easing may lie outside 0
    // to 1, and 0 times an infinite duration would be NaN. In between, t 0.25 of 8 seconds gives
    // 2.
    if (t >= 1) return kToTheEnd;
    if (t <= 0) return 0;
    return t * duration;
}

}  // namespace

// Sequence

Sequence* Sequence::createFromArguments(std::initializer_list<FiniteTimeAction*> arguments) {
    std::vector<FiniteTimeAction*> actions;
    return listFromArguments("Sequence", arguments, actions) ? create(actions) : nullptr;
}

Sequence* Sequence::create(const std::vector<FiniteTimeAction*>& actions) {
    return createAction<Sequence>([&](Sequence& a) { return a.initWithActions(actions); });
}

// Builds starts_ as running sums kept in double: durations 1, 0 and 2 give starts 0, 1, 1 and a
// total of 3. The flags and masks are read from the parts once, here, so a later change in a
// part's answers is not seen.
bool Sequence::initWithActions(const std::vector<FiniteTimeAction*>& actions) {
    if (!checkActions("Sequence", actions)) return false;
    actions_ = retainAll(actions);
    starts_.clear();
    double total = 0;
    for (const auto& action : actions_) {
        starts_.push_back(total);
        total += action->getDuration();
    }
    selfContained_ = allSelfContained(actions_);
    local_ = allLocal(actions_);
    bool disjoint = false;  // one part at a time: parts may write the same
    writes_ = writesOf(actions_, disjoint);
    followsOthers_ = anyFollowsOthers(actions_);
    return ActionInterval::initWithDuration(static_cast<float>(total));
}

Sequence* Sequence::clone() const { return create(cloneAll(actions_)); }

// Both the order and each part are reversed: a, b, c becomes c', b', a'.
Sequence* Sequence::reverse() const {
    std::vector<FiniteTimeAction*> reversed;
    for (auto it = actions_.rbegin(); it != actions_.rend(); ++it) reversed.push_back((*it)->reverse());
    return create(reversed);
}

// No part is started here. advanceTo starts each one when its turn comes, so that it reads the
// node's state as the previous part left it.
void Sequence::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    current_ = 0;
    currentStarted_ = false;
}

void Sequence::stop() {
    // Only the current part can be running: earlier ones were stopped by advanceTo and later ones
    // have not started.
    if (currentStarted_ && current_ < actions_.size()) actions_[current_]->stop();
    currentStarted_ = false;
    ActionInterval::stop();
}

void Sequence::step(float dt) {
    // Stepped directly, the elapsed seconds are exact even when the duration is infinite.
    elapsed_ += dt;
    // At the end infinity is used instead of elapsed_, since the duration is rounded to float
    // while starts_ are doubles, and the last part must still finish.
    advanceTo(isDone() ? kToTheEnd : elapsed_);
}

void Sequence::update(float t) { advanceTo(secondsAt(t, getDuration())); }

// `at` is in the sequence's seconds and is shifted to the part's own clock. With a part starting
// at 2 and lasting 3, at 4 gives 1 second to the part's end, and the part is asked about its
// second 2; the smaller answer counts.
double Sequence::quietSpan(double at) const {
    if (isStopped() || current_ >= actions_.size() || !currentStarted_) return 0;
    const FiniteTimeAction* part = actions_[current_].get();
    const double start = starts_[current_];
    return std::min(start + part->getDuration() - at, part->quietSpan(at - start));
}

// With starts 0, 1 and 3 and only the third part not local, the answer while the first runs is the
// frames before second 3.
long Sequence::localFrames(float dt, long limit) const {
    if (local_) return framesBeforeEnd(dt, limit);
    if (isStopped()) return 0;
    // Local parts, started or not, run on up to the first other one; that one keeps to the node
    // only while it is quiet, and only once started.
    for (size_t i = current_; i < actions_.size(); ++i) {
        if (actions_[i]->isLocal()) continue;
        if (i > current_ || !currentStarted_) return framesBefore(starts_[i], dt, limit);
        const double span = quietSpan(elapsed_);
        return span > 0 ? framesBefore(elapsed_ + span, dt, limit) : 0;
    }
    // Reached when a part that is not local has already passed and all the remaining ones are
    // local.
    return framesBeforeEnd(dt, limit);
}

// Walks the parts as localFrames does, so the mask covers the same stretch: local parts up to the
// first other one, and that one too only if it is already running.
unsigned Sequence::localWrites() const {
    if (local_) return writes_;
    unsigned written = kWritesNothing;
    for (size_t i = current_; i < actions_.size(); ++i) {
        const FiniteTimeAction* part = actions_[i].get();
        if (!part->isLocal()) return i == current_ && currentStarted_ ? written | part->writes() : written;
        written |= part->writes();
    }
    return written;
}

// One call may pass several parts. With durations 1, 0 and 2 and seconds 1.5, the first gets
// update(1) and stops, the zero-length one starts, gets update(1) and stops, and the third starts
// and gets (1.5 - 1) / 2 = 0.25. Finished parts are not reopened: if an easing pulls the time back
// before the current start, the running part gets negative progress.
void Sequence::advanceTo(double seconds) {
    if (isStopped()) return;
    while (current_ < actions_.size()) {
        FiniteTimeAction* action = actions_[current_].get();
        if (!currentStarted_) {
            action->startWithTarget(target_);
            currentStarted_ = true;
        }
        const double duration = action->getDuration();
        const double end = starts_[current_] + duration;
        // A time within the tolerance of the end counts as the end. A zero-length part therefore
        // ends in the call that starts it and does not reach the division.
        if (seconds + kActionTimeEpsilon < end) {
            action->update(static_cast<float>((seconds - starts_[current_]) / duration));
            return;
        }
        // An action may stop this sequence from inside (a call-back removing the node): go no further.
        action->update(1);
        // stop() has then already stopped this part, and carrying on would stop it a second time
        // and start the next.
        if (isStopped()) return;
        action->stop();
        currentStarted_ = false;
        ++current_;
    }
}

// Spawn

Spawn* Spawn::createFromArguments(std::initializer_list<FiniteTimeAction*> arguments) {
    std::vector<FiniteTimeAction*> actions;
    return listFromArguments("Spawn", arguments, actions) ? create(actions) : nullptr;
}

Spawn* Spawn::create(const std::vector<FiniteTimeAction*>& actions) {
    return createAction<Spawn>([&](Spawn& a) { return a.initWithActions(actions); });
}

bool Spawn::initWithActions(const std::vector<FiniteTimeAction*>& actions) {
    if (!checkActions("Spawn", actions)) return false;
    actions_ = retainAll(actions);
    // Taken unchanged from one of the actions; advanceTo relies on this when it compares durations
    // with ==.
    float longest = 0;
    for (const auto& action : actions_) longest = std::max(longest, action->getDuration());
    writes_ = writesOf(actions_, disjoint_);
    followsOthers_ = anyFollowsOthers(actions_);
    // Actions that write the same property affect each other's result, so being self-contained one
    // by one is not enough.
    selfContained_ = disjoint_ && allSelfContained(actions_);
    local_ = allLocal(actions_);
    return ActionInterval::initWithDuration(longest);
}

Spawn* Spawn::clone() const { return create(cloneAll(actions_)); }

// Every reversed part still starts together with the spawn: with parts of 1 and 3 seconds, the
// reversed short one runs during the first second, not the last.
Spawn* Spawn::reverse() const {
    std::vector<FiniteTimeAction*> reversed;
    for (const auto& action : actions_) reversed.push_back(action->reverse());
    return create(reversed);
}

void Spawn::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // Must be sized before advanceTo runs, which indexes it without a bounds check.
    finished_.assign(actions_.size(), false);
    for (const auto& action : actions_) action->startWithTarget(target);
}

void Spawn::stop() {
    // finished_ is empty until the first start, so the second bound keeps an early stop() from
    // touching the parts. Marking each as finished makes a repeated stop() harmless to them.
    for (size_t i = 0; i < actions_.size() && i < finished_.size(); ++i) {
        if (!finished_[i]) actions_[i]->stop();
        finished_[i] = true;
    }
    ActionInterval::stop();
}

void Spawn::step(float dt) {
    elapsed_ += dt;
    advanceTo(isDone() ? kToTheEnd : elapsed_, progress());
}

// If an easing hands in 1.1, the seconds become infinite and the shorter parts finish, while the
// longest still receive 1.1.
void Spawn::update(float t) { advanceTo(secondsAt(t, getDuration()), t); }

void Sequence::forcedTargets(std::vector<const Node*>& nodes) const {
    // Only the running part is asked; nodes of later parts appear once those have started.
    if (currentStarted_ && current_ < actions_.size()) actions_[current_]->forcedTargets(nodes);
}

void Spawn::forcedTargets(std::vector<const Node*>& nodes) const {
    for (size_t i = 0; i < actions_.size() && i < finished_.size(); ++i) {
        if (!finished_[i]) actions_[i]->forcedTargets(nodes);
    }
}

// All parts start with the spawn, so `at` is valid on their clocks unshifted. Overlapping writes
// give 0, since the parts' separate answers then say nothing about the combined result.
double Spawn::quietSpan(double at) const {
    if (isStopped() || !disjoint_) return 0;
    double span = getDuration() - at;
    for (size_t i = 0; i < actions_.size() && i < finished_.size(); ++i) {
        if (!finished_[i]) span = std::min(span, actions_[i]->quietSpan(at));
    }
    return span;
}

// For parts of 4 and 1 seconds at second 2, the longer gets t, 0.5, and the shorter gets 1, is
// stopped and is skipped from then on.
void Spawn::advanceTo(double seconds, float t) {
    if (isStopped()) return;
    const float longest = getDuration();
    for (size_t i = 0; i < actions_.size(); ++i) {
        if (finished_[i]) continue;
        FiniteTimeAction* action = actions_[i].get();
        const float duration = action->getDuration();
        // The test for a positive duration sends instant actions down the other path, so they run
        // once and finish even when nothing in the spawn is longer.
        const bool isLongest = duration == longest && duration > 0;
        float actionT = 1;
        if (isLongest) {
            actionT = t;
        } else if (seconds + kActionTimeEpsilon < duration) {
            actionT = static_cast<float>(seconds / duration);
        }
        action->update(actionT);
        // stop() has by now stopped and marked every part, so the loop must not touch them again.
        if (isStopped()) return;
        // Shorter actions end on their own; the longest end with the spawn (an easing may still pull them).
        if (!isLongest && actionT >= 1) {
            action->stop();
            finished_[i] = true;
        }
    }
}

// Repeat

Repeat* Repeat::create(FiniteTimeAction* action, unsigned times) {
    return createAction<Repeat>([&](Repeat& a) { return a.initWithAction(action, times); });
}

// With times 0 the loop in advanceTo has nothing to do, and the inner action is never started.
bool Repeat::initWithAction(FiniteTimeAction* action, unsigned times) {
    if (!action) {
        log("Repeat::create: null action");
        return false;
    }
    inner_ = action;
    times_ = times;
    return ActionInterval::initWithDuration(action->getDuration() * static_cast<float>(times));
}

Repeat* Repeat::clone() const { return create(inner_->clone(), times_); }
Repeat* Repeat::reverse() const { return create(inner_->reverse(), times_); }

void Repeat::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    completed_ = 0;
    innerStarted_ = false;
}

void Repeat::stop() {
    if (innerStarted_) inner_->stop();
    innerStarted_ = false;
    ActionInterval::stop();
}

void Repeat::step(float dt) {
    elapsed_ += dt;
    const double cycle = inner_->getDuration();
    // A zero-length inner action cannot be divided by; all its runs happen in the first step.
    advanceTo(isDone() || cycle <= 0 ? kToTheEnd : elapsed_ / cycle);
}

void Repeat::update(float t) {
    advanceTo(t >= 1 ? kToTheEnd : std::max(0.0f, t) * static_cast<double>(times_));
}

// Three runs of 2 seconds at second 5 are 2.5 cycles: two runs get update(1) and stop, and the
// third starts and gets 0.5. Each run starts afresh, from the state the last one left. The
// tolerance here counts in runs, not seconds.
void Repeat::advanceTo(double cycles) {
    if (isStopped()) return;
    while (completed_ < times_) {
        if (!innerStarted_) {
            inner_->startWithTarget(target_);
            innerStarted_ = true;
        }
        if (cycles + kActionTimeEpsilon < completed_ + 1.0) {
            inner_->update(static_cast<float>(cycles - completed_));
            return;
        }
        inner_->update(1);
        if (isStopped()) return;
        inner_->stop();
        innerStarted_ = false;
        ++completed_;
    }
}

// RepeatForever

RepeatForever* RepeatForever::create(ActionInterval* action) {
    return createAction<RepeatForever>([&](RepeatForever& a) { return a.initWithAction(action); });
}

bool RepeatForever::initWithAction(ActionInterval* action) {
    if (!action) {
        log("RepeatForever::create: null action");
        return false;
    }
    inner_ = action;
    return ActionInterval::initWithDuration(std::numeric_limits<float>::infinity());
}

RepeatForever* RepeatForever::clone() const { return create(inner_->clone()); }
RepeatForever* RepeatForever::reverse() const { return create(inner_->reverse()); }

void RepeatForever::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // Started at once, since step() passes time straight to the inner action.
    inner_->startWithTarget(target);
}

void RepeatForever::stop() {
    inner_->stop();
    ActionInterval::stop();
}

// With an inner action of 1 second, a first step of 2.5 finishes two runs, carrying over 1.5 and
// then 0.5, and leaves the third half-way. Time still left after kMaxCyclesPerStep runs is
// dropped.
void RepeatForever::step(float dt) {
    double remaining = dt;
    for (int cycle = 0; cycle < kMaxCyclesPerStep; ++cycle) {
        inner_->step(static_cast<float>(remaining));
        // A stop from inside must end the loop here, or the inner action would be started again
        // after it.
        if (isStopped() || !inner_->isDone()) return;
        // The time past the end of this run carries into the next one.
        remaining = static_cast<double>(inner_->getElapsed()) - inner_->getDuration();
        inner_->stop();
        inner_->startWithTarget(target_);
        // A zero-length action runs once per step rather than without end.
        if (inner_->getDuration() <= 0 || remaining <= 0) return;
    }
}

void RepeatForever::update(float /*t*/) {}

// TargetedAction

TargetedAction* TargetedAction::create(Node* target, FiniteTimeAction* action) {
    return createAction<TargetedAction>([&](TargetedAction& a) { return a.initWithTarget(target, action); });
}

bool TargetedAction::initWithTarget(Node* target, FiniteTimeAction* action) {
    if (!target || !action) {
        log("TargetedAction::create: null %s", target ? "action" : "target");
        return false;
    }
    // Retained before the old node is released, so setting the same node again cannot free it in
    // between.
    target->retain();
    if (forcedTarget_) forcedTarget_->release();
    forcedTarget_ = target;
    inner_ = action;
    return ActionInterval::initWithDuration(action->getDuration());
}

TargetedAction::~TargetedAction() {
    if (forcedTarget_) forcedTarget_->release();
}

TargetedAction* TargetedAction::clone() const { return create(forcedTarget_, inner_->clone()); }
TargetedAction* TargetedAction::reverse() const { return create(forcedTarget_, inner_->reverse()); }

void TargetedAction::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // The base keeps the node this action runs on; only the inner action sees the forced one.
    inner_->startWithTarget(forcedTarget_);
    innerStarted_ = true;
}

void TargetedAction::stop() {
    if (innerStarted_) inner_->stop();
    innerStarted_ = false;
    ActionInterval::stop();
}

void TargetedAction::update(float t) {
    if (innerStarted_) inner_->update(t);
}

// The inner action starts together with this one and lasts as long, so `at` needs no shift.
double TargetedAction::quietSpan(double at) const {
    return innerStarted_ && !inner_->followsOthers() ? inner_->quietSpan(at) : 0;
}

void TargetedAction::forcedTargets(std::vector<const Node*>& nodes) const {
    if (!innerStarted_) return;
    // Appends to the caller's list, then lets the inner action add nodes of targeted actions
    // nested in it.
    nodes.push_back(forcedTarget_);
    inner_->forcedTargets(nodes);
}

}  // namespace engine
