// What a device's screen delivers, for the runner and the test harness: taps and drags at world
// (design) points, handed to the director's event dispatcher as one touch (id 0), and the lookup of
// a node's tap point.
#pragma once

#include <string>

#include "engine/base/Types.h"

namespace engine {

class Node;

class TouchInput {
public:
    // Moves of a drag between its began and ended, so that move handlers see a path, not a jump.
    static constexpr int kDragMoves = 8;

    static void tap(const Vec2& point);
    static void drag(const Vec2& from, const Vec2& to, int moves = kDragMoves);

    // The first node named so, depth first in draw order from the root (the root included).
    static Node* findByName(Node* root, const std::string& name);
    // The node's content centre in world space.
    static Vec2 worldCentre(const Node* node);
};

}  // namespace engine
