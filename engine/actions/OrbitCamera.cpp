/*
 * Sweeps a radius and two angles linearly from their start values and turns the target's view by
 * angleZ_ at each step. Every step is computed from the start values and t, so skipped or repeated
 * steps build up no error.
 */
#include "engine/actions/OrbitCamera.h"

#include "engine/nodes/Node.h"

namespace engine {

OrbitCamera* OrbitCamera::create(float duration, float radius, float deltaRadius, float angleZ,
                                 float deltaAngleZ, float angleX, float deltaAngleX) {
    return createAction<OrbitCamera>([&](OrbitCamera& a) {
        return a.initWithDuration(duration, radius, deltaRadius, angleZ, deltaAngleZ, angleX, deltaAngleX);
    });
}

bool OrbitCamera::initWithDuration(float duration, float radius, float deltaRadius, float angleZ,
                                   float deltaAngleZ, float angleX, float deltaAngleX) {
    startRadius_ = radius_ = radius;
    deltaRadius_ = deltaRadius;
    startAngleZ_ = angleZ_ = angleZ;
    deltaAngleZ_ = deltaAngleZ;
    startAngleX_ = angleX_ = angleX;
    deltaAngleX_ = deltaAngleX;
    return ActionInterval::initWithDuration(duration);
}

OrbitCamera* OrbitCamera::clone() const {
    // Uses the start values, not the current ones, so a clone taken midway still covers the whole
    // sweep.
    return create(getDuration(), startRadius_, deltaRadius_, startAngleZ_, deltaAngleZ_, startAngleX_,
                  deltaAngleX_);
}

OrbitCamera* OrbitCamera::reverse() const {
    // Starts where this sweep ends and negates the deltas: radius 10 with delta 5 becomes radius
    // 15 with delta -5.
    return create(getDuration(), startRadius_ + deltaRadius_, -deltaRadius_, startAngleZ_ + deltaAngleZ_,
                  -deltaAngleZ_, startAngleX_ + deltaAngleX_, -deltaAngleX_);
}

void OrbitCamera::update(float t) {
    radius_ = startRadius_ + deltaRadius_ * t;
    angleZ_ = startAngleZ_ + deltaAngleZ_ * t;
    angleX_ = startAngleX_ + deltaAngleX_ * t;
    // The node keeps the view after the turn, as a camera would.
    if (Node* target = getTarget()) target->setCameraTurn(angleZ_);
}

}  // namespace engine
