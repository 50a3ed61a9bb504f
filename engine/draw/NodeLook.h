// How one node of each drawable kind looks: a table of kinds, each drawing the node's own content
// (not its children) onto the canvas in the node's world transform. A kind the table does not know
// draws nothing of its own, as a plain node.
#pragma once

#include "engine/base/Types.h"

namespace engine {

class Canvas;
class Node;

// Draws the node's own content; false when no kind of the table matched.
bool drawNodeContent(Canvas& canvas, const Node& node, const AffineTransform& toWorld);

// The rectangle of the node's content in world space (axis-aligned around its corners).
Rect worldRect(const Node& node, const AffineTransform& toWorld);

}  // namespace engine
