// Actions that move the target along a curve: cubic Bezier curves and cardinal splines through a list of
// points. The relative forms (BezierBy, CardinalSplineBy) offset the path from where the node starts and
// add up with other relative actions on the same node.
#pragma once

#include <cstddef>
#include <vector>

#include "engine/actions/ActionInterval.h"

namespace engine {

// A cubic curve from the start through two control points to the end.
struct BezierConfig {
    Vec2 endPosition;
    Vec2 controlPoint_1;
    Vec2 controlPoint_2;
};

// Point on a cubic Bezier curve from `from` (t = 0) to `to` (t = 1).
Vec2 bezierPoint(const Vec2& from, const Vec2& control1, const Vec2& control2, const Vec2& to, float t);

// The points are offsets from the node's position at the start.
class BezierBy : public ActionInterval {
public:
    static BezierBy* create(float duration, const BezierConfig& config);
    bool initWithDuration(float duration, const BezierConfig& config);
    BezierBy* clone() const override;
    BezierBy* reverse() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    BezierConfig config_;
    RelativeStart<Vec2> position_;
};

// The points are positions in the parent's space.
class BezierTo : public ActionInterval {
public:
    static BezierTo* create(float duration, const BezierConfig& config);
    bool initWithDuration(float duration, const BezierConfig& config);
    BezierTo* clone() const override;
    BezierTo* reverse() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    BezierConfig config_;
    Vec2 start_;
};

// A list of control points (reference-counted, as the actions that take it expect).
class PointArray : public Ref {
public:
    static PointArray* create(size_t capacity = 0);  // autoreleased

    void addControlPoint(const Vec2& point) { points_.push_back(point); }
    // The point at the index, the nearest end for an index past it; (0, 0) when empty.
    Vec2 getControlPointAtIndex(size_t index) const;
    size_t count() const { return points_.size(); }
    const std::vector<Vec2>& getControlPoints() const { return points_; }
    // New autoreleased arrays.
    PointArray* reverse() const;
    PointArray* clone() const;

private:
    std::vector<Vec2> points_;
};

// Point at progress t (0..1) of a cardinal spline through the points; tension 0 gives a Catmull-Rom curve,
// tension 1 straight segments.
Vec2 cardinalSplinePoint(const std::vector<Vec2>& points, float tension, float t);

// Follows a cardinal spline through points that are offsets from the node's start position (the first
// point is normally (0, 0)). Its reverse runs the path backwards and brings the node back where it began.
class CardinalSplineBy : public ActionInterval {
public:
    static CardinalSplineBy* create(float duration, PointArray* points, float tension);
    bool initWithDuration(float duration, PointArray* points, float tension);
    CardinalSplineBy* clone() const override;
    CardinalSplineBy* reverse() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

    float getTension() const { return tension_; }
    const std::vector<Vec2>& getPoints() const { return points_; }

private:
    bool initWithPoints(float duration, std::vector<Vec2> points, float tension);
    static CardinalSplineBy* createWithPoints(float duration, std::vector<Vec2> points, float tension);

    // Copied, so that later changes to the caller's array do not bend a running path.
    std::vector<Vec2> points_;
    float tension_ = 0;
    RelativeStart<Vec2> position_;
};

}  // namespace engine
