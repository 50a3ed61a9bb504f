// The steps of a card tile under a finger that the deck builder and the draft picker share: the
// press marks the tile normal (it may be taken) or error; a move carries a tile already on the drag
// layer with the finger, lifts a tile marked normal once the finger has gone past the pick-up
// distance vertically (and nothing else is being dragged), and otherwise marks it by its place in
// the strip. What a pick-up does, and what a drop means, stays each screen's own. Free functions
// over the tile; nothing is kept.
#pragma once

class VarnBuilderCardSprite;

class VarnTileDrag {
public:
    // A vertical move beyond this lifts a tile out of its strip; up to it the strip may scroll.
    static constexpr float kPickUpDistance = 15;

    enum class Move { kFollowed, kPickUp, kMarked };

    // The press: the tile grows a little and shows whether it may be taken.
    static void began(VarnBuilderCardSprite* tile, bool mayTake);
    // A move of the finger. kPickUp: the screen is to lift the tile now.
    static Move moved(VarnBuilderCardSprite* tile, bool dragged, bool otherDragged, bool mayTake);
};
