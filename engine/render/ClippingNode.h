// Shows its children only where the stencil node is drawn (or where it is not, inverted). Headless
// it keeps the stencil and answers whether a point of its space is shown.
#pragma once

#include "engine/nodes/Node.h"

namespace engine {

class ClippingNode : public Node {
public:
    static ClippingNode* create();
    static ClippingNode* create(Node* stencil);

    void setStencil(Node* stencil) { stencil_ = stencil; }
    Node* getStencil() const { return stencil_.get(); }
    void setInverted(bool inverted) { inverted_ = inverted; }
    bool isInverted() const { return inverted_; }
    void setAlphaThreshold(float threshold) { alphaThreshold_ = threshold; }
    float getAlphaThreshold() const { return alphaThreshold_; }
    // Whether a point in this node's space lies in the shown area (the stencil's bounding box).
    bool isPointShown(const Vec2& point) const;

protected:
    ClippingNode() = default;

private:
    RefPtr<Node> stencil_;
    bool inverted_ = false;
    float alphaThreshold_ = 1;
};

}  // namespace engine
