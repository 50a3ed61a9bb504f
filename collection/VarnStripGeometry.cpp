/*
 * Both functions convert corners to world space before measuring, so the positions and scales of
 * the parent nodes are already included.
 */
#include "collection/VarnStripGeometry.h"

#include "collection/VarnCardZoom.h"
#include "engine/ui/ScrollView.h"

namespace varn_strip {

engine::Rect designRect(engine::ui::ScrollView* strip) {
    if (!strip) return {};
    const engine::Size size = strip->getContentSize();
    const engine::Vec2 low = VarnCardZoom::designPoint(strip->convertToWorldSpace(engine::Vec2::ZERO));
    const engine::Vec2 high =
        VarnCardZoom::designPoint(strip->convertToWorldSpace({size.width, size.height}));
    // The size comes from the converted corners, not from the content size, so it is in the same
    // design units as the origin.
    return {low, engine::Size(high.x - low.x, high.y - low.y)};
}

// Only x is compared, and strictly: a tile flush with either edge of the strip counts as outside.
bool isWithinVisibleSpan(const engine::Node* tile, engine::ui::ScrollView* strip) {
    if (!tile || !strip) return false;
    const engine::Size size = tile->getContentSize();
    const float left = tile->convertToWorldSpace(engine::Vec2::ZERO).x;
    const float right = tile->convertToWorldSpace({size.width, size.height}).x;
    const float stripLeft = strip->convertToWorldSpace(engine::Vec2::ZERO).x;
    const float stripRight = strip->convertToWorldSpace({strip->getContentSize().width, 0}).x;
    return stripLeft < left && right < stripRight;
}

}  // namespace varn_strip
