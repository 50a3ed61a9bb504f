#include "engine/draw/SceneDrawer.h"

#include <cmath>

#include "engine/draw/Canvas.h"
#include "engine/draw/NodeLook.h"
#include "engine/nodes/Node.h"
#include "engine/render/ClippingNode.h"
#include "engine/ui/Widget.h"

namespace engine {
namespace {

constexpr float kDegreesToRadians = 3.14159265358979f / 180;

// The node's own space as a camera turned about its vertical axis sees it: the width times the
// turn's cosine, about the content's centre.
AffineTransform cameraView(const Node& node) {
    AffineTransform view;
    if (node.getCameraTurn() == 0) return view;
    const float squeeze = std::cos(node.getCameraTurn() * kDegreesToRadians);
    view.a = squeeze;
    view.tx = node.getContentSize().width / 2 * (1 - squeeze);
    return view;
}

// The world rectangle a node limits its children to, if it clips.
bool clipOf(const Node& node, const AffineTransform& toWorld, Rect& clip) {
    if (const auto* clipping = dynamic_cast<const ClippingNode*>(&node)) {
        const Node* stencil = clipping->getStencil();
        // An inverted stencil shows all but the stencil; a rectangle cannot say that, so it clips nothing.
        if (!stencil || clipping->isInverted()) return false;
        clip = worldRect(*stencil, toWorld.concat(stencil->getNodeToParentTransform()));
        return true;
    }
    if (const auto* widget = dynamic_cast<const ui::Widget*>(&node); widget && widget->isClippingEnabled()) {
        clip = worldRect(node, toWorld);
        return true;
    }
    return false;
}

}  // namespace

void SceneDrawer::drawScene(const Node& root) {
    canvas_.clear();
    visit(root, AffineTransform::IDENTITY);
}

void SceneDrawer::visit(const Node& node, const AffineTransform& parentToWorld) {
    if (!node.isVisible()) return;
    const AffineTransform toWorld =
        parentToWorld.concat(node.getNodeToParentTransform()).concat(cameraView(node));
    Rect clip;
    const bool clips = clipOf(node, toWorld, clip);
    const auto& children = node.getChildren();
    size_t i = 0;
    if (clips) canvas_.pushClip(clip);
    for (; i < children.size() && children[i]->getLocalZOrder() < 0; ++i) visit(*children[i], toWorld);
    drawNodeContent(canvas_, node, toWorld);
    for (; i < children.size(); ++i) visit(*children[i], toWorld);
    if (clips) canvas_.popClip();
}

}  // namespace engine
