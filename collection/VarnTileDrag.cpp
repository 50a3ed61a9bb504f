/*
 * Turns presses and moves of a finger into marks on the tile, a new position, or the signal to
 * lift it.
 */
#include "collection/VarnTileDrag.h"

#include <cmath>

#include "collection/VarnCardZoom.h"
#include "ui/VarnBuilderCardSprite.h"
#include "ui/VarnScreenControls.h"

void VarnTileDrag::began(VarnBuilderCardSprite* tile, bool mayTake) {
    tile->setScale(tile->getScale() * varn_screen::kPressedScale);
    if (mayTake)
        tile->setTouchCardNormal();
    else
        tile->setTouchCardError();
}

VarnTileDrag::Move VarnTileDrag::moved(VarnBuilderCardSprite* tile, bool dragged, bool otherDragged,
                                       bool mayTake) {
    if (dragged) {
        tile->setPosition(VarnCardZoom::designPoint(tile->getTouchMovePos()));
        return Move::kFollowed;
    }
    const float dy = std::fabs(tile->getTouchStartPos().y - tile->getTouchMovePos().y);
    // This reads the mark left by the previous event, before the lines below renew it. With a
    // start at y 300, a move to 285 gives 15 and only marks; 284 gives 16 and lifts a tile marked
    // normal.
    if (!otherDragged && dy > kPickUpDistance && tile->isTouchCardNormal()) return Move::kPickUp;
    // Past the distance with nothing lifted, or at a place it may not leave from: the tile stays.
    if (mayTake && dy <= kPickUpDistance)
        tile->setTouchCardNormal();
    else
        tile->setTouchCardError();
    return Move::kMarked;
}
