/*
 * Makes a collection tile in two steps: the creation helper is given a new object and its init,
 * and only if a tile comes back are the card's name and copy count built into it.
 */
#include "collection/VarnCollectionCardSprite.h"

#include <new>

#include "engine/platform/Log.h"
#include "engine/render/Create.h"

VarnCollectionCardSprite::VarnCollectionCardSprite() { engine::log("VarnCollectionCardSprite()"); }

VarnCollectionCardSprite::~VarnCollectionCardSprite() { engine::log("~VarnCollectionCardSprite()"); }

VarnCollectionCardSprite* VarnCollectionCardSprite::create(const char* name, int copies) {
    VarnCollectionCardSprite* tile =
        engine::finishCreate(new (std::nothrow) VarnCollectionCardSprite(),
                             [](VarnCollectionCardSprite* made) { return made->init(); });
    if (tile) tile->_buildTile(name, copies);
    return tile;
}
