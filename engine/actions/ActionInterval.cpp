/*
 * Turns progress t into positions, scales, angles, opacities and colours on a node. create()
 * stores the duration and the goal, startWithTarget() reads the node's value at that moment, and
 * update() computes the value for t and writes it. Absolute actions go from the value read to
 * their goal and overwrite what others set meanwhile. Relative ones compare the node's value with
 * the one they last wrote and shift their start by the difference, so startWithTarget() has to
 * come before the first update().
 */
#include "engine/actions/ActionInterval.h"

#include <algorithm>
#include <cmath>

#include "engine/nodes/Node.h"

namespace engine {
namespace {

constexpr float kFullCircle = 360;
constexpr uint8_t kOpaque = 255;
constexpr int kChannelMax = 255;

// Exact at the end so that "To" actions land on their value; easings may pass t outside 0..1.
float lerp(float from, float to, float t) { return t == 1 ? to : from + (to - from) * t; }
Vec2 lerp(const Vec2& from, const Vec2& to, float t) {
    return {lerp(from.x, to.x, t), lerp(from.y, to.y, t)};
}

// Clamping comes before the narrowing cast because easings can overshoot: fading 0 to 255 at t =
// 1.2 gives 306, which becomes 255 here but would wrap to 50 in a bare cast.
uint8_t toChannel(float value) {
    return static_cast<uint8_t>(std::clamp(std::lround(value), 0L, static_cast<long>(kChannelMax)));
}

}  // namespace

Vec2 jumpOffset(const Vec2& delta, float height, int jumps, float t) {
    // The whole part of hops counts finished jumps and the fraction is the place within the
    // current one. With 2 jumps, t = 0.25 gives hops 0.5 and phase 0.5, so the lift is the full
    // height; t = 0.5 gives phase 0, back on the straight line. floor() keeps the phase from going
    // negative when t does, and 0 jumps leave a plain straight move.
    const float hops = t * static_cast<float>(jumps);
    const float phase = hops - std::floor(hops);
    // A parabola over each hop: 0 at its ends, `height` in its middle.
    const float lift = t == 1 ? 0 : height * 4 * phase * (1 - phase);
    return {delta.x * t, delta.y * t + lift};
}

// MoveBy

MoveBy* MoveBy::create(float duration, const Vec2& delta) {
    return createAction<MoveBy>([&](MoveBy& a) { return a.initWithDuration(duration, delta); });
}

bool MoveBy::initWithDuration(float duration, const Vec2& delta) {
    delta_ = delta;
    return ActionInterval::initWithDuration(duration);
}

MoveBy* MoveBy::clone() const { return create(getDuration(), delta_); }
MoveBy* MoveBy::reverse() const { return create(getDuration(), -delta_); }

void MoveBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // Sets start and previous to the same value, so the first follow() finds no change to fold in.
    position_.begin(target->getPosition());
}

void MoveBy::update(float t) {
    if (!target_) return;
    // With start x 10 and delta 100, t = 0.5 writes 60. If other code then moves the node to 65,
    // follow() raises the start to 15, and t = 0.6 writes 75, keeping the extra 5.
    const Vec2 next = position_.follow(target_->getPosition()) + delta_ * t;
    target_->setPosition(next);
    // Without this the next follow() would take our own step for someone else's change and add it
    // to the start.
    position_.previous = next;
}

// MoveTo

MoveTo* MoveTo::create(float duration, const Vec2& position) {
    return createAction<MoveTo>([&](MoveTo& a) { return a.initWithDuration(duration, position); });
}

bool MoveTo::initWithDuration(float duration, const Vec2& position) {
    end_ = position;
    return ActionInterval::initWithDuration(duration);
}

MoveTo* MoveTo::clone() const { return create(getDuration(), end_); }
MoveTo* MoveTo::reverse() const { return reverseNotSupported("MoveTo"); }

void MoveTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // Read when the action starts, not when it is created, so it picks up wherever earlier actions
    // left the node.
    start_ = target->getPosition();
}

void MoveTo::update(float t) {
    if (target_) target_->setPosition(lerp(start_, end_, t));
}

// ScaleTo

ScaleTo* ScaleTo::create(float duration, float scale) { return create(duration, scale, scale); }

ScaleTo* ScaleTo::create(float duration, float scaleX, float scaleY) {
    return createAction<ScaleTo>([&](ScaleTo& a) { return a.initWithDuration(duration, scaleX, scaleY); });
}

bool ScaleTo::initWithDuration(float duration, float scaleX, float scaleY) {
    end_ = {scaleX, scaleY};
    return ActionInterval::initWithDuration(duration);
}

ScaleTo* ScaleTo::clone() const { return create(getDuration(), end_.x, end_.y); }
ScaleTo* ScaleTo::reverse() const { return reverseNotSupported("ScaleTo"); }

void ScaleTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = {target->getScaleX(), target->getScaleY()};
}

void ScaleTo::update(float t) {
    if (!target_) return;
    const Vec2 scale = lerp(start_, end_, t);
    target_->setScaleX(scale.x);
    target_->setScaleY(scale.y);
}

// ScaleBy

ScaleBy* ScaleBy::create(float duration, float scale) { return create(duration, scale, scale); }

ScaleBy* ScaleBy::create(float duration, float scaleX, float scaleY) {
    return createAction<ScaleBy>([&](ScaleBy& a) { return a.initWithDuration(duration, scaleX, scaleY); });
}

bool ScaleBy::initWithDuration(float duration, float scaleX, float scaleY) {
    factor_ = {scaleX, scaleY};
    return ActionInterval::initWithDuration(duration);
}

ScaleBy* ScaleBy::clone() const { return create(getDuration(), factor_.x, factor_.y); }

ScaleBy* ScaleBy::reverse() const {
    // The inverse is the reciprocal, 0.5 for a factor of 2, and a factor of 0 on either axis has
    // none.
    if (factor_.x == 0 || factor_.y == 0) return reverseNotSupported("ScaleBy by 0");
    return create(getDuration(), 1 / factor_.x, 1 / factor_.y);
}

void ScaleBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = previous_ = {target->getScaleX(), target->getScaleY()};
}

void ScaleBy::update(float t) {
    if (!target_) return;
    // Another action's share of the scale is a factor too: fold it into the start where it can be told.
    const Vec2 current{target_->getScaleX(), target_->getScaleY()};
    // With start 2 and factor 3, t = 0.5 writes 4. If another action doubles that to 8, the ratio
    // 2 lifts the start to 4, and t = 1 writes 12. When the last written value was 0 no ratio
    // exists, so the start stays as it is and a change made by others on that axis is overwritten.
    if (previous_.x != 0) start_.x *= current.x / previous_.x;
    if (previous_.y != 0) start_.y *= current.y / previous_.y;
    // Progress runs from factor 1, which leaves the scale alone, to the full factor.
    const Vec2 applied = lerp(Vec2(1, 1), factor_, t);
    previous_ = {start_.x * applied.x, start_.y * applied.y};
    target_->setScaleX(previous_.x);
    target_->setScaleY(previous_.y);
}

// RotateTo

RotateTo* RotateTo::create(float duration, float degrees) {
    return createAction<RotateTo>([&](RotateTo& a) { return a.initWithDuration(duration, degrees); });
}

bool RotateTo::initWithDuration(float duration, float degrees) {
    destination_ = degrees;
    return ActionInterval::initWithDuration(duration);
}

RotateTo* RotateTo::clone() const { return create(getDuration(), destination_); }
RotateTo* RotateTo::reverse() const { return reverseNotSupported("RotateTo"); }

void RotateTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getRotation();
    // The short way round: a turn within -180..180 degrees.
    turn_ = std::remainder(destination_ - start_, kFullCircle);
}

// The end can differ from the requested angle by whole turns: from 350 to 10 degrees the turn is
// +20, so the last value written is 370.
void RotateTo::update(float t) {
    if (target_) target_->setRotation(start_ + turn_ * t);
}

// RotateBy

RotateBy* RotateBy::create(float duration, float degrees) {
    return createAction<RotateBy>([&](RotateBy& a) { return a.initWithDuration(duration, degrees); });
}

bool RotateBy::initWithDuration(float duration, float degrees) {
    // Kept whole, not reduced as in RotateTo: 720 means two full turns.
    degrees_ = degrees;
    return ActionInterval::initWithDuration(duration);
}

RotateBy* RotateBy::clone() const { return create(getDuration(), degrees_); }
RotateBy* RotateBy::reverse() const { return create(getDuration(), -degrees_); }

void RotateBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    rotation_.begin(target->getRotation());
}

void RotateBy::update(float t) {
    if (!target_) return;
    const float next = rotation_.follow(target_->getRotation()) + degrees_ * t;
    target_->setRotation(next);
    rotation_.previous = next;
}

// FadeTo, FadeIn, FadeOut

FadeTo* FadeTo::create(float duration, uint8_t opacity) {
    return createAction<FadeTo>([&](FadeTo& a) { return a.initWithDuration(duration, opacity); });
}

bool FadeTo::initWithDuration(float duration, uint8_t opacity) {
    end_ = opacity;
    return ActionInterval::initWithDuration(duration);
}

FadeTo* FadeTo::clone() const { return create(getDuration(), end_); }
FadeTo* FadeTo::reverse() const { return reverseNotSupported("FadeTo"); }

void FadeTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getOpacity();
}

void FadeTo::update(float t) {
    // The blend is done in float and rounded on each write, starting from the stored start_ and
    // not from the last written opacity, so rounding errors do not build up.
    if (target_) target_->setOpacity(toChannel(lerp(start_, end_, t)));
}

FadeIn* FadeIn::create(float duration) {
    // Only the goal is fixed. The fade begins at the node's current opacity, so a node that is
    // already opaque shows no change.
    return createAction<FadeIn>([&](FadeIn& a) { return a.initWithDuration(duration, kOpaque); });
}

FadeIn* FadeIn::clone() const { return create(getDuration()); }
// The reverse goes to fully transparent, not to the opacity the node had before fading in.
FadeTo* FadeIn::reverse() const { return FadeOut::create(getDuration()); }

FadeOut* FadeOut::create(float duration) {
    return createAction<FadeOut>([&](FadeOut& a) { return a.initWithDuration(duration, 0); });
}

FadeOut* FadeOut::clone() const { return create(getDuration()); }
FadeTo* FadeOut::reverse() const { return FadeIn::create(getDuration()); }

// TintTo

TintTo* TintTo::create(float duration, uint8_t red, uint8_t green, uint8_t blue) {
    return create(duration, Color3B(red, green, blue));
}

TintTo* TintTo::create(float duration, const Color3B& color) {
    return createAction<TintTo>([&](TintTo& a) { return a.initWithDuration(duration, color); });
}

bool TintTo::initWithDuration(float duration, const Color3B& color) {
    end_ = color;
    return ActionInterval::initWithDuration(duration);
}

TintTo* TintTo::clone() const { return create(getDuration(), end_); }
TintTo* TintTo::reverse() const { return reverseNotSupported("TintTo"); }

void TintTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getColor();
}

void TintTo::update(float t) {
    if (!target_) return;
    target_->setColor(Color3B(toChannel(lerp(start_.r, end_.r, t)), toChannel(lerp(start_.g, end_.g, t)),
                              toChannel(lerp(start_.b, end_.b, t))));
}

// TintBy

TintBy::Channels& TintBy::Channels::operator+=(const Channels& o) {
    r += o.r;
    g += o.g;
    b += o.b;
    return *this;
}

// Differences may be negative, such as 10 - 200 = -190, which is why channels are int and not
// uint8_t.
TintBy::Channels TintBy::Channels::operator-(const Channels& o) const { return {r - o.r, g - o.g, b - o.b}; }

TintBy* TintBy::create(float duration, int16_t deltaRed, int16_t deltaGreen, int16_t deltaBlue) {
    return createAction<TintBy>(
        [&](TintBy& a) { return a.initWithDuration(duration, deltaRed, deltaGreen, deltaBlue); });
}

bool TintBy::initWithDuration(float duration, int16_t deltaRed, int16_t deltaGreen, int16_t deltaBlue) {
    delta_ = {deltaRed, deltaGreen, deltaBlue};
    return ActionInterval::initWithDuration(duration);
}

TintBy* TintBy::clone() const {
    // delta_ is filled only from int16_t arguments in initWithDuration(), so narrowing it back
    // loses nothing.
    return create(getDuration(), static_cast<int16_t>(delta_.r), static_cast<int16_t>(delta_.g),
                  static_cast<int16_t>(delta_.b));
}

TintBy* TintBy::reverse() const {
    return create(getDuration(), static_cast<int16_t>(-delta_.r), static_cast<int16_t>(-delta_.g),
                  static_cast<int16_t>(-delta_.b));
}

void TintBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    const Color3B& c = target->getColor();
    color_.begin({c.r, c.g, c.b});
}

void TintBy::update(float t) {
    if (!target_) return;
    const Color3B& c = target_->getColor();
    const Channels& start = color_.follow({c.r, c.g, c.b});
    // Only the colour written is clamped; the start and delta keep their full range for later
    // frames.
    auto channel = [t](int from, int delta) { return toChannel(static_cast<float>(from) + delta * t); };
    const Color3B next(channel(start.r, delta_.r), channel(start.g, delta_.g), channel(start.b, delta_.b));
    target_->setColor(next);
    // Stores the clamped colour, since that is what was handed to the node. With start 200 and
    // delta 100, t = 1 computes 300 and writes 255; keeping 300 here would make the next follow()
    // see a foreign change of -45.
    color_.previous = {next.r, next.g, next.b};
}

// JumpBy

JumpBy* JumpBy::create(float duration, const Vec2& delta, float height, int jumps) {
    return createAction<JumpBy>(
        [&](JumpBy& a) { return a.initWithDuration(duration, delta, height, jumps); });
}

bool JumpBy::initWithDuration(float duration, const Vec2& delta, float height, int jumps) {
    delta_ = delta;
    height_ = height;
    // A negative count becomes 0, which makes jumpOffset() return the straight move alone.
    jumps_ = std::max(jumps, 0);
    return ActionInterval::initWithDuration(duration);
}

JumpBy* JumpBy::clone() const { return create(getDuration(), delta_, height_, jumps_); }
// Only the travel is negated. The height keeps its sign, so the way back hops to the same side.
JumpBy* JumpBy::reverse() const { return create(getDuration(), -delta_, height_, jumps_); }

void JumpBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    position_.begin(target->getPosition());
}

void JumpBy::update(float t) {
    if (!target_) return;
    // The offset is taken from the start for each t, lift included, so a change made by others
    // shifts the rest of the arc without altering its shape.
    const Vec2 next = position_.follow(target_->getPosition()) + jumpOffset(delta_, height_, jumps_, t);
    target_->setPosition(next);
    position_.previous = next;
}

// JumpTo

JumpTo* JumpTo::create(float duration, const Vec2& position, float height, int jumps) {
    return createAction<JumpTo>(
        [&](JumpTo& a) { return a.initWithDuration(duration, position, height, jumps); });
}

bool JumpTo::initWithDuration(float duration, const Vec2& position, float height, int jumps) {
    end_ = position;
    height_ = height;
    jumps_ = std::max(jumps, 0);
    return ActionInterval::initWithDuration(duration);
}

JumpTo* JumpTo::clone() const { return create(getDuration(), end_, height_, jumps_); }
JumpTo* JumpTo::reverse() const { return reverseNotSupported("JumpTo"); }

void JumpTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getPosition();
}

void JumpTo::update(float t) {
    if (!target_) return;
    // Writes end_ itself at t = 1, because start_ + (end_ - start_) can miss it by a rounding
    // error. Before that the path is rebuilt from the fixed start_, so moves made by others are
    // overwritten.
    target_->setPosition(t == 1 ? end_ : start_ + jumpOffset(end_ - start_, height_, jumps_, t));
}

// DelayTime

DelayTime* DelayTime::create(float duration) {
    return createAction<DelayTime>([&](DelayTime& a) { return a.initWithDuration(duration); });
}

DelayTime* DelayTime::clone() const { return create(getDuration()); }
// A wait is the same in both directions, so the reverse is a plain copy that keeps the timing of a
// reversed sequence.
DelayTime* DelayTime::reverse() const { return create(getDuration()); }

}  // namespace engine
