/*
 * Each draw call appends one shape, so the list keeps the call order and grows until clear().
 */
#include "engine/render/DrawNode.h"

#include "engine/render/Create.h"

namespace engine {

DrawNode* DrawNode::create() {
    return finishCreate(new (std::nothrow) DrawNode(), [](DrawNode* d) { return d->init(); });
}

void DrawNode::drawDot(const Vec2& position, float radius, const Color4F& color) {
    // The values follow the field order of Shape, so reordering its fields would break these
    // calls.
    shapes_.push_back({Kind::DOT, {position}, radius, color, 0, {}});
}

void DrawNode::drawSegment(const Vec2& from, const Vec2& to, float radius, const Color4F& color) {
    shapes_.push_back({Kind::SEGMENT, {from, to}, radius, color, 0, {}});
}

void DrawNode::drawPolygon(const std::vector<Vec2>& points, const Color4F& fill, float borderWidth,
                           const Color4F& border) {
    shapes_.push_back({Kind::POLYGON, points, 0, fill, borderWidth, border});
}

}  // namespace engine
