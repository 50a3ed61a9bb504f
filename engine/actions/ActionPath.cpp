/*
 * Moves a node along a cubic Bezier curve or a cardinal spline. Two free functions turn progress t
 * into a point, and the update of each action writes the result to its target with setPosition.
 * The relative actions add that point, as an offset, to a base kept by position_, while BezierTo
 * works in absolute positions from the start it captured. startWithTarget sets up that base or
 * start, so it has to run before update. Clones and reverses are built from the stored
 * configuration, not from the state of a run.
 */
#include "engine/actions/ActionPath.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/nodes/Node.h"
#include "engine/platform/Log.h"

namespace engine {

Vec2 bezierPoint(const Vec2& from, const Vec2& control1, const Vec2& control2, const Vec2& to, float t) {
    const float u = 1 - t;
    // The four weights add up to 1, so shifting all points shifts the curve alike. At t = 0.5 they
    // are 0.125, 0.375, 0.375 and 0.125.
    return from * (u * u * u) + control1 * (3 * t * u * u) + control2 * (3 * t * t * u) + to * (t * t * t);
}

// BezierBy

BezierBy* BezierBy::create(float duration, const BezierConfig& config) {
    return createAction<BezierBy>([&](BezierBy& a) { return a.initWithDuration(duration, config); });
}

bool BezierBy::initWithDuration(float duration, const BezierConfig& config) {
    config_ = config;
    return ActionInterval::initWithDuration(duration);
}

BezierBy* BezierBy::clone() const { return create(getDuration(), config_); }

BezierBy* BezierBy::reverse() const {
    // The same curve walked backwards, as offsets from its end point.
    const Vec2 end = config_.endPosition;
    // The control points swap places because the old second one is now met first. End (10, 0) with
    // controls (2, 5) and (8, 5) becomes end (-10, 0) with controls (-2, 5) and (-8, 5).
    return create(getDuration(), {-end, config_.controlPoint_2 - end, config_.controlPoint_1 - end});
}

void BezierBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    position_.begin(target->getPosition());
}

void BezierBy::update(float t) {
    if (!target_) return;
    const Vec2 offset =
        bezierPoint(Vec2::ZERO, config_.controlPoint_1, config_.controlPoint_2, config_.endPosition, t);
    const Vec2 next = position_.follow(target_->getPosition()) + offset;
    target_->setPosition(next);
    // Has to be the position just written, since the next follow() compares the node with it.
    position_.previous = next;
}

// BezierTo

BezierTo* BezierTo::create(float duration, const BezierConfig& config) {
    return createAction<BezierTo>([&](BezierTo& a) { return a.initWithDuration(duration, config); });
}

bool BezierTo::initWithDuration(float duration, const BezierConfig& config) {
    config_ = config;
    return ActionInterval::initWithDuration(duration);
}

BezierTo* BezierTo::clone() const { return create(getDuration(), config_); }
BezierTo* BezierTo::reverse() const { return reverseNotSupported("BezierTo"); }

void BezierTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getPosition();
}

void BezierTo::update(float t) {
    if (!target_) return;
    // Built from start_ alone, so a position set by anything else during the run is overwritten at
    // the next step.
    target_->setPosition(
        t == 1 ? config_.endPosition
               : bezierPoint(start_, config_.controlPoint_1, config_.controlPoint_2, config_.endPosition, t));
}

// PointArray

PointArray* PointArray::create(size_t capacity) {
    auto* array = new PointArray();
    array->points_.reserve(capacity);
    array->autorelease();
    return array;
}

Vec2 PointArray::getControlPointAtIndex(size_t index) const {
    // Has to come first: with no points, size() - 1 would wrap round to a huge index.
    if (points_.empty()) return Vec2::ZERO;
    return points_[std::min(index, points_.size() - 1)];
}

PointArray* PointArray::reverse() const {
    PointArray* array = create(points_.size());
    array->points_.assign(points_.rbegin(), points_.rend());
    return array;
}

PointArray* PointArray::clone() const {
    PointArray* array = create(points_.size());
    array->points_ = points_;
    return array;
}

// Cardinal spline

Vec2 cardinalSplinePoint(const std::vector<Vec2>& points, float tension, float t) {
    if (points.empty()) return Vec2::ZERO;
    if (points.size() == 1) return points.front();
    const size_t last = points.size() - 1;
    const float scaled = t * static_cast<float>(last);
    // Easings may overshoot: such t stays on the first or last segment, extrapolated.
    const size_t segment =
        t >= 1 ? last - 1
               : static_cast<size_t>(std::clamp(std::floor(scaled), 0.0f, static_cast<float>(last - 1)));
    // From t = 1 on, u stays 1 and the result is the last point; below 0, u turns negative and
    // extends the first segment. With four points and t = 0.5, scaled is 1.5, so the point lies in
    // segment 1 at u = 0.5.
    const float u = t >= 1 ? 1 : scaled - static_cast<float>(segment);

    // The first and last segments lack a neighbour on one side, so the end point itself stands in
    // for it.
    const Vec2& before = points[segment == 0 ? 0 : segment - 1];
    const Vec2& from = points[segment];
    const Vec2& to = points[segment + 1];
    const Vec2& after = points[std::min(segment + 2, last)];

    // Hermite curve between `from` and `to` whose tangents come from the neighbouring points.
    const float s = (1 - tension) / 2;
    const float u2 = u * u;
    const float u3 = u2 * u;
    const float h00 = 2 * u3 - 3 * u2 + 1;
    const float h10 = u3 - 2 * u2 + u;
    const float h01 = -2 * u3 + 3 * u2;
    const float h11 = u3 - u2;
    // The weights add up to 1 for any tension, so offsetting every point offsets the whole curve,
    // which reverse() relies on. With tension 0 and u = 0.5 they are -0.0625, 0.5625, 0.5625 and
    // -0.0625. With tension 1, s is 0 and the neighbours drop out.
    return before * (-s * h10) + from * (h00 - s * h11) + to * (h01 + s * h10) + after * (s * h11);
}

CardinalSplineBy* CardinalSplineBy::create(float duration, PointArray* points, float tension) {
    return createAction<CardinalSplineBy>(
        [&](CardinalSplineBy& a) { return a.initWithDuration(duration, points, tension); });
}

CardinalSplineBy* CardinalSplineBy::createWithPoints(float duration, std::vector<Vec2> points,
                                                     float tension) {
    // The list is moved out of the capture, so the initializer can be run just once.
    return createAction<CardinalSplineBy>(
        [&](CardinalSplineBy& a) { return a.initWithPoints(duration, std::move(points), tension); });
}

bool CardinalSplineBy::initWithDuration(float duration, PointArray* points, float tension) {
    // reverse() takes front() and back() unchecked, so an empty list must be refused here;
    // initWithPoints does not check again.
    if (!points || points->count() == 0) {
        log("CardinalSplineBy: no control points");
        return false;
    }
    return initWithPoints(duration, points->getControlPoints(), tension);
}

bool CardinalSplineBy::initWithPoints(float duration, std::vector<Vec2> points, float tension) {
    points_ = std::move(points);
    tension_ = tension;
    return ActionInterval::initWithDuration(duration);
}

CardinalSplineBy* CardinalSplineBy::clone() const {
    return createWithPoints(getDuration(), points_, tension_);
}

CardinalSplineBy* CardinalSplineBy::reverse() const {
    // Walks the points backwards, offset so that it ends where this path began (before its first point):
    // forward then reverse leaves the node in place. With a first point of (0, 0) it starts where this
    // path ends.
    const Vec2 first = points_.front();
    const Vec2 last = points_.back();
    std::vector<Vec2> reversed;
    reversed.reserve(points_.size());
    // Points (0, 0), (5, 0), (5, 5) become (0, 0), (0, -5), (-5, -5): from the end at (5, 5) the
    // node passes (5, 0) and returns to (0, 0).
    for (auto it = points_.rbegin(); it != points_.rend(); ++it) reversed.push_back(*it - last - first);
    return createWithPoints(getDuration(), std::move(reversed), tension_);
}

void CardinalSplineBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    position_.begin(target->getPosition());
}

void CardinalSplineBy::update(float t) {
    if (!target_) return;
    // The first point counts as an offset too: unless it is (0, 0), the node jumps by it at t = 0.
    const Vec2 next = position_.follow(target_->getPosition()) + cardinalSplinePoint(points_, tension_, t);
    target_->setPosition(next);
    position_.previous = next;
}

}  // namespace engine
