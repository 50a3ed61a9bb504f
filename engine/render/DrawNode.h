// Shapes drawn in the node's space: dots, segments, polygons. Headless it keeps the list.
#pragma once

#include <vector>

#include "engine/nodes/Node.h"

namespace engine {

// Records shapes as plain data, in the order they were drawn, for a reader of getShapes() to walk.
class DrawNode : public Node {
public:
    enum class Kind { DOT, SEGMENT, POLYGON };
    struct Shape {
        Kind kind;
        // The centre of a dot, the two ends of a segment, or the polygon's points as given.
        std::vector<Vec2> points;
        float radius = 0;
        Color4F fill;
        // Polygons alone carry a border; dots and segments leave the width 0 and the colour
        // default.
        float borderWidth = 0;
        Color4F border;
    };

    static DrawNode* create();

    void drawDot(const Vec2& position, float radius, const Color4F& color);
    void drawSegment(const Vec2& from, const Vec2& to, float radius, const Color4F& color);
    void drawPolygon(const std::vector<Vec2>& points, const Color4F& fill, float borderWidth,
                     const Color4F& border);
    void clear() { shapes_.clear(); }
    const std::vector<Shape>& getShapes() const { return shapes_; }

protected:
    DrawNode() = default;

private:
    std::vector<Shape> shapes_;
};

}  // namespace engine
