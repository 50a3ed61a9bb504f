/*
 * Easings change the progress of an inner interval action before passing it on, while start and
 * stop go through unchanged. ActionEase::update calls the subclass's ease(), which returns a curve
 * value from the easing functions. Each reverse() builds a new easing over the inner action's
 * reverse, and its create() logs and returns nullptr if that is null.
 */
#include "engine/actions/ActionEase.h"

#include "engine/actions/EaseCurves.h"
#include "engine/platform/Log.h"

namespace engine {

bool ActionEase::initWithAction(ActionInterval* action) {
    if (!action) {
        log("ActionEase::create: null action");
        return false;
    }
    inner_ = action;
    // The duration is read once, here; rates and periods are set by the subclasses before this
    // call.
    return ActionInterval::initWithDuration(action->getDuration());
}

void ActionEase::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    inner_->startWithTarget(target);
    innerStarted_ = true;
}

void ActionEase::stop() {
    if (innerStarted_) inner_->stop();
    innerStarted_ = false;
    ActionInterval::stop();
}

void ActionEase::update(float t) {
    // Progress that arrives before the start or after a stop is ignored, as the inner action is
    // not running.
    if (!innerStarted_) return;
    // Between the ends the curve's value is not clamped, so an overshoot reaches the inner action.
    inner_->update(t >= 1 ? 1 : t <= 0 ? 0 : ease(t));
}

float EaseIn::ease(float t) const { return easing::rateIn(t, rate_); }
// A rate of 4 becomes 0.25, and reversing again gives back 4.
ActionEase* EaseIn::reverse() const { return create(inner_->reverse(), 1 / rate_); }

float EaseOut::ease(float t) const { return easing::rateOut(t, rate_); }
ActionEase* EaseOut::reverse() const { return create(inner_->reverse(), 1 / rate_); }

float EaseInOut::ease(float t) const { return easing::rateInOut(t, rate_); }
// The rate is kept here, while EaseIn and EaseOut invert it.
ActionEase* EaseInOut::reverse() const { return create(inner_->reverse(), rate_); }

float EaseSineIn::ease(float t) const { return easing::sineIn(t); }
// In and out curves swap on reversal, here and in the pairs below; the in-out curve reverses to
// its own kind.
ActionEase* EaseSineIn::reverse() const { return EaseSineOut::create(inner_->reverse()); }

float EaseSineOut::ease(float t) const { return easing::sineOut(t); }
ActionEase* EaseSineOut::reverse() const { return EaseSineIn::create(inner_->reverse()); }

float EaseSineInOut::ease(float t) const { return easing::sineInOut(t); }
ActionEase* EaseSineInOut::reverse() const { return create(inner_->reverse()); }

float EaseExponentialIn::ease(float t) const { return easing::exponentialIn(t); }
ActionEase* EaseExponentialIn::reverse() const { return EaseExponentialOut::create(inner_->reverse()); }

float EaseExponentialOut::ease(float t) const { return easing::exponentialOut(t); }
ActionEase* EaseExponentialOut::reverse() const { return EaseExponentialIn::create(inner_->reverse()); }

float EaseBackIn::ease(float t) const { return easing::backIn(t); }
ActionEase* EaseBackIn::reverse() const { return EaseBackOut::create(inner_->reverse()); }

float EaseBackOut::ease(float t) const { return easing::backOut(t); }
ActionEase* EaseBackOut::reverse() const { return EaseBackIn::create(inner_->reverse()); }

float EaseElasticIn::ease(float t) const { return easing::elasticIn(t, period_); }
// The period goes along, or the reverse would fall back to the default 0.3.
ActionEase* EaseElasticIn::reverse() const { return EaseElasticOut::create(inner_->reverse(), period_); }

float EaseElasticOut::ease(float t) const { return easing::elasticOut(t, period_); }
ActionEase* EaseElasticOut::reverse() const { return EaseElasticIn::create(inner_->reverse(), period_); }

float EaseBounceIn::ease(float t) const { return easing::bounceIn(t); }
ActionEase* EaseBounceIn::reverse() const { return EaseBounceOut::create(inner_->reverse()); }

float EaseBounceOut::ease(float t) const { return easing::bounceOut(t); }
ActionEase* EaseBounceOut::reverse() const { return EaseBounceIn::create(inner_->reverse()); }

}  // namespace engine
