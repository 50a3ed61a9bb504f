// Actions made of actions: one after another (Sequence), together (Spawn), a number of times (Repeat),
// for ever (RepeatForever), and on another node (TargetedAction). They retain their inner actions; a
// composite given a null inner action logs the error and create() returns nullptr.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <vector>

#include "engine/actions/Action.h"

namespace engine {

// Runs its actions one after another, each starting from the state the previous one left.
class Sequence : public ActionInterval {
public:
    // Sequence::create(a, b, c, nullptr): the trailing nullptr ends the list; a null before it is an error.
    template <typename... More>
    static Sequence* create(FiniteTimeAction* first, More... more) {
        return createFromArguments({first, static_cast<FiniteTimeAction*>(more)...});
    }
    static Sequence* create(const std::vector<FiniteTimeAction*>& actions);
    bool initWithActions(const std::vector<FiniteTimeAction*>& actions);

    Sequence* clone() const override;
    Sequence* reverse() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void step(float dt) override;
    void update(float t) override;
    // Quiet until the running part ends or switches inside.
    double quietSpan(double at) const override;
    bool isSelfContained() const override { return selfContained_; }
    bool isLocal() const override { return local_; }
    long localFrames(float dt, long limit) const override;
    unsigned writes() const override { return writes_; }
    unsigned localWrites() const override;
    bool followsOthers() const override { return followsOthers_; }
    void forcedTargets(std::vector<const Node*>& nodes) const override;

private:
    static Sequence* createFromArguments(std::initializer_list<FiniteTimeAction*> arguments);
    // Brings the sequence to `seconds` after its start (infinity: to its end).
    void advanceTo(double seconds);

    std::vector<RefPtr<FiniteTimeAction>> actions_;
    std::vector<double> starts_;
    size_t current_ = 0;
    bool currentStarted_ = false;
    bool selfContained_ = false;
    bool local_ = false;
    bool followsOthers_ = false;
    unsigned writes_ = kWritesAnything;
};

// Runs its actions together; it lasts as long as the longest.
class Spawn : public ActionInterval {
public:
    // Spawn::create(a, b, c, nullptr), as Sequence::create.
    template <typename... More>
    static Spawn* create(FiniteTimeAction* first, More... more) {
        return createFromArguments({first, static_cast<FiniteTimeAction*>(more)...});
    }
    static Spawn* create(const std::vector<FiniteTimeAction*>& actions);
    bool initWithActions(const std::vector<FiniteTimeAction*>& actions);

    Spawn* clone() const override;
    Spawn* reverse() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void step(float dt) override;
    void update(float t) override;
    // Quiet until the first of its running actions ends or switches inside, when no two of them
    // write one property.
    double quietSpan(double at) const override;
    bool isSelfContained() const override { return selfContained_; }
    bool isLocal() const override { return local_; }
    unsigned writes() const override { return writes_; }
    bool followsOthers() const override { return followsOthers_; }
    void forcedTargets(std::vector<const Node*>& nodes) const override;

private:
    static Spawn* createFromArguments(std::initializer_list<FiniteTimeAction*> arguments);
    // Brings every action to `seconds` after the start; t is the spawn's own progress, handed unchanged to
    // the longest actions so that an easing's overshoot reaches them.
    void advanceTo(double seconds, float t);

    std::vector<RefPtr<FiniteTimeAction>> actions_;
    std::vector<bool> finished_;
    bool selfContained_ = false;
    bool local_ = false;
    bool disjoint_ = false;  // no two of its actions write one property
    bool followsOthers_ = false;
    unsigned writes_ = kWritesAnything;
};

class Repeat : public ActionInterval {
public:
    static Repeat* create(FiniteTimeAction* action, unsigned times);
    bool initWithAction(FiniteTimeAction* action, unsigned times);

    Repeat* clone() const override;
    Repeat* reverse() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void step(float dt) override;
    void update(float t) override;

    FiniteTimeAction* getInnerAction() const { return inner_.get(); }

private:
    // Brings the repetition to `cycles` runs of the inner action (fractions are part-way through one).
    void advanceTo(double cycles);

    RefPtr<FiniteTimeAction> inner_;
    unsigned times_ = 0;
    unsigned completed_ = 0;
    bool innerStarted_ = false;
};

// Restarts its action whenever it ends; never done. Run it directly on a node (it is stepped, not updated,
// so it does nothing inside a Sequence or Spawn).
class RepeatForever : public ActionInterval {
public:
    static RepeatForever* create(ActionInterval* action);
    bool initWithAction(ActionInterval* action);

    RepeatForever* clone() const override;
    RepeatForever* reverse() const override;
    bool isDone() const override { return false; }
    void startWithTarget(Node* target) override;
    void stop() override;
    void step(float dt) override;
    void update(float t) override;
    // Its action is stepped directly: quiet while that is, up to the end of a run.
    long quietFrames(float dt, long limit) const override { return inner_->quietFrames(dt, limit); }
    long framesBeforeEnd(float, long limit) const override { return limit; }
    bool isSelfContained() const override { return inner_->isSelfContained(); }
    bool isLocal() const override { return inner_->isLocal(); }
    long localFrames(float dt, long limit) const override {
        return isLocal() ? limit : inner_->localFrames(dt, limit);
    }
    unsigned writes() const override { return inner_->writes(); }
    unsigned localWrites() const override { return isLocal() ? writes() : inner_->localWrites(); }
    bool followsOthers() const override { return inner_->followsOthers(); }
    void forcedTargets(std::vector<const Node*>& nodes) const override { inner_->forcedTargets(nodes); }
    void advanceClock(float dt, long frames) override { inner_->advanceClock(dt, frames); }

    ActionInterval* getInnerAction() const { return inner_.get(); }

private:
    RefPtr<ActionInterval> inner_;
};

// Runs its action on a fixed node instead of the node it is run on (inside a sequence of another node).
class TargetedAction : public ActionInterval {
public:
    static TargetedAction* create(Node* target, FiniteTimeAction* action);
    bool initWithTarget(Node* target, FiniteTimeAction* action);
    ~TargetedAction() override;

    TargetedAction* clone() const override;
    TargetedAction* reverse() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    // Quiet as its action is, unless that is relative: its node's own actions may set the same.
    double quietSpan(double at) const override;
    // Nothing of the node it runs on.
    unsigned writes() const override { return kWritesNothing; }
    void forcedTargets(std::vector<const Node*>& nodes) const override;

    Node* getForcedTarget() const { return forcedTarget_; }

private:
    // Retained while the action lives.
    Node* forcedTarget_ = nullptr;
    RefPtr<FiniteTimeAction> inner_;
    bool innerStarted_ = false;
};

}  // namespace engine
