// Turns the view of the target on a sphere around it (the card flip's half turn about the vertical
// axis). The engine draws nothing in 3D: the action keeps the camera's current radius and angles
// (degrees), and the target keeps the turn about its vertical axis (Node::getCameraTurn), which a
// renderer shows as a squeeze of the width (a half turn mirrors the node).
#pragma once

#include "engine/actions/Action.h"

namespace engine {

class OrbitCamera : public ActionInterval {
public:
    static OrbitCamera* create(float duration, float radius, float deltaRadius, float angleZ,
                               float deltaAngleZ, float angleX, float deltaAngleX);
    bool initWithDuration(float duration, float radius, float deltaRadius, float angleZ, float deltaAngleZ,
                          float angleX, float deltaAngleX);
    OrbitCamera* clone() const override;
    // Back along the same arc: from the end angles, by the opposite deltas.
    OrbitCamera* reverse() const override;
    void update(float t) override;

    float getRadius() const { return radius_; }
    float getAngleZ() const { return angleZ_; }
    float getAngleX() const { return angleX_; }

private:
    float startRadius_ = 0, deltaRadius_ = 0;
    float startAngleZ_ = 0, deltaAngleZ_ = 0;
    float startAngleX_ = 0, deltaAngleX_ = 0;
    float radius_ = 0, angleZ_ = 0, angleX_ = 0;
};

}  // namespace engine
