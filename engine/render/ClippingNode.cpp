/*
 * Creates the node around an optional stencil and tests points against it.
 */
#include "engine/render/ClippingNode.h"

#include "engine/render/Create.h"

namespace engine {

ClippingNode* ClippingNode::create() { return create(nullptr); }

ClippingNode* ClippingNode::create(Node* stencil) {
    return finishCreate(new (std::nothrow) ClippingNode(), [&](ClippingNode* c) {
        c->setStencil(stencil);
        return c->init();
    });
}

bool ClippingNode::isPointShown(const Vec2& point) const {
    bool inside = stencil_ && stencil_->getBoundingBox().containsPoint(point);
    // Inversion flips the answer: without a stencil no point is shown, or every point when
    // inverted.
    return inside != inverted_;
}

}  // namespace engine
