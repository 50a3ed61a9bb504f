/*
 * Keeps the clock behind timed and instant actions. A step adds frame time and turns it into
 * progress for update(), while fastForward() only moves the clock over quiet frames and steps the
 * others. Starting an action resets its clock or its done flag, so the same object can run again.
 */
#include "engine/actions/Action.h"

#include <algorithm>
#include <cmath>

#include "engine/base/FrameSums.h"
#include "engine/platform/Log.h"

namespace engine {
void Action::startWithTarget(Node* target) {
    originalTarget_ = target;
    target_ = target;
}

void Action::stop() { target_ = nullptr; }

void Action::step(float /*dt*/) {}

void Action::update(float /*t*/) {}

void Action::fastForward(float dt, long frames) {
    while (frames > 0 && !isStopped()) {
        // At most frames - 1 are skipped, so a real step follows and leaves its values on the
        // target. With 10 frames to go and 20 quiet ones ahead, quiet is 9, one step runs and
        // frames drops to 0.
        const long quiet = quietFrames(dt, frames - 1);
        advanceClock(dt, quiet);
        step(dt);
        frames -= quiet + 1;
    }
}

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

long ActionInterval::framesBefore(double boundary, float dt, long limit) const {
    return frame_sums::before(elapsed_, dt, boundary, kActionTimeEpsilon, limit);
}

long ActionInterval::quietFrames(float dt, long limit) const {
    const double span = quietSpan(elapsed_);
    // Written as a negation so that a NaN span also counts as not quiet.
    if (!(span > 0)) return 0;
    return std::isinf(span) ? limit : framesBefore(elapsed_ + span, dt, limit);
}

long ActionInterval::framesBeforeEnd(float dt, long limit) const {
    const double duration = getDuration();
    return std::isinf(duration) ? limit : framesBefore(duration, dt, limit);
}

void ActionInterval::advanceClock(float dt, long frames) { elapsed_ = frame_sums::add(elapsed_, dt, frames); }

float ActionInterval::progress() const {
    const double duration = getDuration();
    // Tested before the division, so a zero duration gives 1 instead of 0/0. With duration 2 and
    // 0.5 elapsed, the result below is 0.25.
    if (elapsed_ + kActionTimeEpsilon >= duration) return 1;
    if (std::isinf(duration)) return 0;
    return static_cast<float>(std::max(0.0, elapsed_ / duration));
}

void ActionInstant::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    done_ = false;
}

void ActionInstant::step(float /*dt*/) {
    // Set before update(), so code called from there already sees the action as done.
    done_ = true;
    update(1);
}

std::nullptr_t reverseNotSupported(const char* actionName) {
    log("%s: reverse is not supported", actionName);
    return nullptr;
}

}  // namespace engine
