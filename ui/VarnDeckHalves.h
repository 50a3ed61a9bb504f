// The two halves of the deck container that frame an open deck in the deck builder, the draft and
// the draft lobby, with the deck's count on the right half (red below a full deck). A screen adds
// them to its layout root under a tag of its own; they start transparent, and the screen moves and
// fades them as its deck opens and closes.
#pragma once

#include "engine/base/Types.h"

namespace engine {
class Node;
}

class VarnDeckHalves {
public:
    static constexpr int kTagLeft = 8;
    static constexpr int kTagRight = 9;
    static constexpr int kTagCount = 10;  // on the right half
    static constexpr engine::Vec2 kLeftAt{500, 385};
    static constexpr engine::Vec2 kRightAt{300, 385};

    // A node holding a touch group with both halves, added to the root as tag at z.
    static void add(engine::Node* root, int tag, int z);
    // A half (or null) of the halves the root holds under tag.
    static engine::Node* half(engine::Node* root, int tag, int halfTag);
    // The count on the right half: red below a full deck, white from a full deck on.
    static void showCount(engine::Node* root, int tag, int count);
};
