#include "engine/actions/Action.h"

#include <algorithm>
#include <cmath>

#include "engine/platform/Log.h"

namespace engine {
void Action::startWithTarget(Node* target) {
    originalTarget_ = target;
    target_ = target;
}

void Action::stop() { target_ = nullptr; }

void Action::step(float /*dt*/) {}

void Action::update(float /*t*/) {}

void FiniteTimeAction::setDuration(float duration) {
    // NaN fails every comparison, so it lands here too.
    duration_ = duration >= 0 ? duration : 0;
}

bool ActionInterval::initWithDuration(float duration) {
    setDuration(duration);
    elapsed_ = 0;
    return true;
}

bool ActionInterval::isDone() const { return elapsed_ + kActionTimeEpsilon >= getDuration(); }

void ActionInterval::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    elapsed_ = 0;
}

void ActionInterval::step(float dt) {
    elapsed_ += dt;
    update(progress());
}

float ActionInterval::progress() const {
    const double duration = getDuration();
    if (elapsed_ + kActionTimeEpsilon >= duration) return 1;
    if (std::isinf(duration)) return 0;
    return static_cast<float>(std::max(0.0, elapsed_ / duration));
}

void ActionInstant::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    done_ = false;
}

void ActionInstant::step(float /*dt*/) {
    done_ = true;
    update(1);
}

std::nullptr_t reverseNotSupported(const char* actionName) {
    log("%s: reverse is not supported", actionName);
    return nullptr;
}

}  // namespace engine
