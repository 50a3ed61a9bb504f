// Instant actions: they act once, on their first step (or when a sequence reaches them).
#pragma once

#include "engine/actions/Action.h"
#include "engine/base/Types.h"

namespace engine {

class Place : public ActionInstant {
public:
    static Place* create(const Vec2& position);
    bool initWithPosition(const Vec2& position);
    Place* clone() const override;
    Place* reverse() const override;
    void update(float t) override;
    bool isSelfContained() const override { return true; }
    unsigned writes() const override { return kWritesPosition; }

private:
    Vec2 position_;
};

class Show : public ActionInstant {
public:
    static Show* create();
    Show* clone() const override;
    ActionInstant* reverse() const override;
    void update(float t) override;
    bool isSelfContained() const override { return true; }
    unsigned writes() const override { return kWritesVisibility; }
};

class Hide : public ActionInstant {
public:
    static Hide* create();
    Hide* clone() const override;
    ActionInstant* reverse() const override;
    void update(float t) override;
    bool isSelfContained() const override { return true; }
    unsigned writes() const override { return kWritesVisibility; }
};

// Removes the target from its parent; with cleanup (the default) its actions and timers stop, this one too.
class RemoveSelf : public ActionInstant {
public:
    static RemoveSelf* create(bool cleanup = true);
    bool init(bool cleanup);
    RemoveSelf* clone() const override;
    RemoveSelf* reverse() const override;
    void update(float t) override;

private:
    bool cleanup_ = true;
};

}  // namespace engine
