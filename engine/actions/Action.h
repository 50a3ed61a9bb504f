// The base classes of every action. An action changes one node (its target) over simulated time through
// the node's public setters. The action manager owns running actions (it retains them and their targets);
// composite actions retain their inner actions. Actions never retain their target themselves.
//
// Every concrete action has a static create(...) that returns an autoreleased object (or nullptr when its
// arguments are unusable, with a logged error), clone() giving a fresh copy that has not started, and
// reverse() giving the action that undoes it (nullptr, logged, where no undo is defined).
#pragma once

#include <cstddef>
#include <new>
#include <vector>

#include "engine/base/Ref.h"

namespace engine {

class Node;

// Frames are summed in float: a sum this close to a duration is the end, not one frame short of it.
inline constexpr double kActionTimeEpsilon = 1e-6;

// What an action sets on its target, so that actions of one node on different properties are known
// not to meet.
enum ActionWrites : unsigned {
    kWritesNothing = 0,
    kWritesPosition = 1u << 0,
    kWritesScale = 1u << 1,
    kWritesRotation = 1u << 2,
    kWritesOpacity = 1u << 3,
    kWritesColour = 1u << 4,
    kWritesVisibility = 1u << 5,
    kWritesFrame = 1u << 6,
    kWritesAnything = ~0u,
};

class Action : public Ref {
public:
    static constexpr int kInvalidTag = -1;

    virtual Action* clone() const = 0;
    virtual Action* reverse() const = 0;

    virtual bool isDone() const { return true; }
    // Binds the action to the node and captures the node's state it starts from.
    virtual void startWithTarget(Node* target);
    // Unbinds the action; composite actions stop what they run. The original target is kept.
    virtual void stop();
    // Advances by dt seconds; called once per frame by the action manager.
    virtual void step(float dt);
    // Applies the state at progress t (0 = start, 1 = end; easings may pass values outside).
    void update(float t) override;

    // Skipping quiet frames (see Director::skipFrames). A quiet frame is one in which a step only
    // moves values that the next step sets anew: nothing starts, ends or switches (a part of a
    // sequence, a cycle of a repeat), and nothing outside the target is touched.
    //
    // Upcoming frames of dt, at most limit, that are quiet for this action; 0 when it cannot tell.
    virtual long quietFrames(float /*dt*/, long /*limit*/) const { return 0; }
    // Upcoming frames, at most limit, before the one in which it is done.
    virtual long framesBeforeEnd(float /*dt*/, long /*limit*/) const { return 0; }
    // Whether every part of it only sets its own target's values, calling nothing and starting
    // nothing elsewhere: then the frames it switches in concern its node alone, and fastForward
    // replays them in place while nothing else steps (and no other action writes what it writes).
    virtual bool isSelfContained() const { return false; }
    // Whether each of its steps only sets its own target's values, as a self-contained action's
    // do, though its parts may meet on one property (then its frames are stepped, none skipped).
    virtual bool isLocal() const { return isSelfContained(); }
    // Upcoming frames, at most limit, in which each of its steps keeps to its target, nothing
    // called, started or set elsewhere and nothing ending: a local action's frames before its end,
    // another's quiet frames (a sequence's also those of local parts before the next other one).
    virtual long localFrames(float dt, long limit) const {
        return isLocal() ? framesBeforeEnd(dt, limit) : quietFrames(dt, limit);
    }
    // The properties of its target it sets (ActionWrites); anything, unless it says.
    virtual unsigned writes() const { return kWritesAnything; }
    // What it sets in its local frames: a sequence only what its parts up to the next other one do.
    virtual unsigned localWrites() const { return writes(); }
    // A relative action folds what others change into its own start (the "By" actions): then no
    // other action may set that property in frames it skips.
    virtual bool followsOthers() const { return false; }
    // The nodes other than its target that its running parts set (a TargetedAction's).
    virtual void forcedTargets(std::vector<const Node*>& /*nodes*/) const {}
    // The clock of that many quiet frames, without their effect.
    virtual void advanceClock(float /*dt*/, long /*frames*/) {}
    // What `frames` steps of dt would leave, for an action self-contained or quiet in all but the
    // last of those frames: its quiet frames only move the clock, the others are stepped.
    void fastForward(float dt, long frames);

    Node* getTarget() const { return target_; }
    void setTarget(Node* target) { target_ = target; }
    Node* getOriginalTarget() const { return originalTarget_; }
    void setOriginalTarget(Node* target) { originalTarget_ = target; }
    int getTag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }

protected:
    Action() = default;
    // True once stop() ran; composite actions check it after calling user code that may have stopped them.
    bool isStopped() const { return target_ == nullptr; }

    Node* target_ = nullptr;
    Node* originalTarget_ = nullptr;

private:
    int tag_ = kInvalidTag;
};

class FiniteTimeAction : public Action {
public:
    float getDuration() const { return duration_; }
    // Negative and not-a-number durations become 0; an infinite duration never ends.
    void setDuration(float duration);

    FiniteTimeAction* clone() const override = 0;
    FiniteTimeAction* reverse() const override = 0;

    // Seconds from `at` (seconds since its start, where the action has been brought to) in which it
    // stays quiet; how composites ask their parts.
    virtual double quietSpan(double /*at*/) const { return 0; }

protected:
    FiniteTimeAction() = default;

private:
    float duration_ = 0;
};

// An action spread over its duration. The first step counts its dt, so an action of d seconds is done after
// d seconds of frames; a zero-duration action completes on its first step.
class ActionInterval : public FiniteTimeAction {
public:
    bool initWithDuration(float duration);

    float getElapsed() const { return static_cast<float>(elapsed_); }
    bool isDone() const override;
    void startWithTarget(Node* target) override;
    void step(float dt) override;

    // One interpolation from start to end whose update depends on its progress alone: every frame
    // up to its end is quiet. The "To" actions, the wait and the frame animation are.
    virtual bool isSmooth() const { return false; }
    double quietSpan(double at) const override { return isSmooth() ? getDuration() - at : 0; }
    long quietFrames(float dt, long limit) const override;
    long framesBeforeEnd(float dt, long limit) const override;
    bool isSelfContained() const override { return isSmooth(); }
    void advanceClock(float dt, long frames) override;

    ActionInterval* clone() const override = 0;
    ActionInterval* reverse() const override = 0;

protected:
    ActionInterval() = default;
    // Progress of the elapsed time, 0..1; frame sums within a rounding error of the duration count as done.
    float progress() const;
    // Frames of dt, at most limit, summed onto the elapsed time as step() sums them, before the sum
    // reaches `boundary` seconds.
    long framesBefore(double boundary, float dt, long limit) const;

    // Kept in double so that long actions summing many float frames do not drift by whole frames.
    double elapsed_ = 0;
};

// An action without duration: it acts once, on its first step.
class ActionInstant : public FiniteTimeAction {
public:
    bool isDone() const override { return done_; }
    void startWithTarget(Node* target) override;
    void step(float dt) override;

    ActionInstant* clone() const override = 0;
    ActionInstant* reverse() const override = 0;

protected:
    ActionInstant() = default;

private:
    bool done_ = false;
};

// Shared body of the create(...) functions: allocates, initialises and autoreleases, or returns nullptr.
template <typename T, typename Init>
T* createAction(Init&& init) {
    T* action = new (std::nothrow) T();
    if (!action) return nullptr;
    if (!init(*action)) {
        delete action;
        return nullptr;
    }
    action->autorelease();
    return action;
}

// Logs that the action has no reverse and returns nullptr, the answer of every action without one.
std::nullptr_t reverseNotSupported(const char* actionName);

}  // namespace engine
