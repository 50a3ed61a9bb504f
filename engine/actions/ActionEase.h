// Easings: an ActionEase runs its inner interval action with progress reshaped by a curve (EaseCurves.h).
// It retains the inner action and lasts as long as it. The reverse of an easing eases the inner action's
// reverse so that the pair plays back in mirror image (the reverse of EaseIn is EaseIn of 1/rate, of
// EaseBackIn is EaseBackOut, and so on).
#pragma once

#include "engine/actions/Action.h"

namespace engine {

class ActionEase : public ActionInterval {
public:
    bool initWithAction(ActionInterval* action);

    ActionEase* clone() const override = 0;
    ActionEase* reverse() const override = 0;
    void startWithTarget(Node* target) override;
    void stop() override;
    // The inner action gets exactly 0 and 1 at the ends whatever the curve's rounding.
    void update(float t) override;
    // A curve over one interpolation is one interpolation still.
    bool isSmooth() const override { return inner_->isSmooth(); }
    bool isLocal() const override { return inner_->isLocal(); }
    unsigned writes() const override { return inner_->writes(); }
    bool followsOthers() const override { return inner_->followsOthers(); }

    ActionInterval* getInnerAction() const { return inner_.get(); }

protected:
    virtual float ease(float t) const = 0;

    RefPtr<ActionInterval> inner_;

private:
    bool innerStarted_ = false;
};

// create(action) and clone() for the easings whose only parameter is the inner action.
template <typename Self>
class SimpleEase : public ActionEase {
public:
    static Self* create(ActionInterval* action) {
        return createAction<Self>([&](Self& a) { return a.initWithAction(action); });
    }
    ActionEase* clone() const override { return create(inner_->clone()); }
};

// create(action, rate) and clone() for the easings with a rate (a power of t).
template <typename Self>
class RateEase : public ActionEase {
public:
    static Self* create(ActionInterval* action, float rate) {
        return createAction<Self>([&](Self& a) { return a.initWithAction(action, rate); });
    }
    bool initWithAction(ActionInterval* action, float rate) {
        rate_ = rate;
        return ActionEase::initWithAction(action);
    }
    ActionEase* clone() const override { return create(inner_->clone(), rate_); }
    float getRate() const { return rate_; }

protected:
    float rate_ = 1;
};

// create(action, period = 0.3) and clone() for the elastic easings.
template <typename Self>
class ElasticEase : public ActionEase {
public:
    static Self* create(ActionInterval* action, float period = 0.3f) {
        return createAction<Self>([&](Self& a) { return a.initWithAction(action, period); });
    }
    bool initWithAction(ActionInterval* action, float period) {
        period_ = period;
        return ActionEase::initWithAction(action);
    }
    ActionEase* clone() const override { return create(inner_->clone(), period_); }
    float getPeriod() const { return period_; }

protected:
    float period_ = 0.3f;
};

class EaseIn final : public RateEase<EaseIn> {
public:
    ActionEase* reverse() const override;

protected:
    float ease(float t) const override;
};

class EaseOut final : public RateEase<EaseOut> {
public:
    ActionEase* reverse() const override;

protected:
    float ease(float t) const override;
};

class EaseInOut final : public RateEase<EaseInOut> {
public:
    ActionEase* reverse() const override;

protected:
    float ease(float t) const override;
};

class EaseSineIn final : public SimpleEase<EaseSineIn> {
public:
    ActionEase* reverse() const override;

protected:
    float ease(float t) const override;
};

class EaseSineOut final : public SimpleEase<EaseSineOut> {
public:
    ActionEase* reverse() const override;

protected:
    float ease(float t) const override;
};

class EaseSineInOut final : public SimpleEase<EaseSineInOut> {
public:
    ActionEase* reverse() const override;

protected:
    float ease(float t) const override;
};

class EaseExponentialIn final : public SimpleEase<EaseExponentialIn> {
public:
    ActionEase* reverse() const override;

protected:
    float ease(float t) const override;
};

class EaseExponentialOut final : public SimpleEase<EaseExponentialOut> {
public:
    ActionEase* reverse() const override;

protected:
    float ease(float t) const override;
};

class EaseBackIn final : public SimpleEase<EaseBackIn> {
public:
    ActionEase* reverse() const override;

protected:
    float ease(float t) const override;
};

class EaseBackOut final : public SimpleEase<EaseBackOut> {
public:
    ActionEase* reverse() const override;

protected:
    float ease(float t) const override;
};

class EaseElasticIn final : public ElasticEase<EaseElasticIn> {
public:
    ActionEase* reverse() const override;

protected:
    float ease(float t) const override;
};

class EaseElasticOut final : public ElasticEase<EaseElasticOut> {
public:
    ActionEase* reverse() const override;

protected:
    float ease(float t) const override;
};

class EaseBounceIn final : public SimpleEase<EaseBounceIn> {
public:
    ActionEase* reverse() const override;

protected:
    float ease(float t) const override;
};

class EaseBounceOut final : public SimpleEase<EaseBounceOut> {
public:
    ActionEase* reverse() const override;

protected:
    float ease(float t) const override;
};

}  // namespace engine
