// Draws a node tree onto a canvas as a device's screen would show it: children of negative z-order
// under their parent, the rest over it, each node with its transform, displayed opacity and colour;
// hidden subtrees skipped; clipping nodes and clipping panels (scroll views) limit their children to
// their rectangle. It reads the state the headless drawables keep and changes nothing.
#pragma once

#include "engine/base/Types.h"

namespace engine {

class Canvas;
class Node;

class SceneDrawer {
public:
    explicit SceneDrawer(Canvas& canvas) : canvas_(canvas) {}

    // Clears the canvas and draws the tree from its root (normally the running scene).
    void drawScene(const Node& root);

    // The pieces, for one node in its world transform; public so each kind's drawing is one function.
    Canvas& canvas() { return canvas_; }

private:
    void visit(const Node& node, const AffineTransform& parentToWorld);

    Canvas& canvas_;
};

}  // namespace engine
