// The deck builder's zoom view: the shared card zoom over the builder, and its whole-screen touches,
// where a vertical swipe first moves every copy of the zoomed card out of the deck (down) or into it
// (up, under the deck rules) and any touch then closes the view.
#include <cmath>

#include "Classes/GameEffects/VarnSoundPlayer.h"
#include "collection/VarnBuilder.h"
#include "collection/VarnCardZoom.h"
#include "data/VarnSoundId.h"
#include "engine/platform/Log.h"
#include "engine/touch/Touch.h"
#include "ui/VarnBuilderCardSprite.h"

namespace {

constexpr float kSwipeLength = 100;
constexpr float kSwipeSideways = 50;

}  // namespace

void VarnBuilder::_showZoom(VarnBuilderCardSprite* tile) {
    if (tile) m_zoom->show(tile, VarnCardZoom::designPoint(tile->getTouchEndPos()));
}

void VarnBuilder::_hideZoom() { m_zoom->hide(); }

bool VarnBuilder::onTouchBegan(engine::Touch*, engine::Event*) { return m_zoom->claimTouch(); }

void VarnBuilder::onTouchMoved(engine::Touch*, engine::Event*) {}

void VarnBuilder::onTouchCancelled(engine::Touch*, engine::Event*) { m_zoom->releaseTouch(); }

void VarnBuilder::onTouchEnded(engine::Touch* touch, engine::Event*) {
    VarnBuilderCardSprite* zoomed = m_zoom->zoomedTile();
    if (!m_baseDeck && zoomed && touch) {
        const engine::Vec2 start = touch->getStartLocation();
        const engine::Vec2 end = touch->getLocation();
        const float rise = end.y - start.y;
        if (std::fabs(start.x - end.x) < kSwipeSideways && rise < -kSwipeLength) {
            engine::log("swipe down");
            if (VarnBuilderCardSprite* inDeck = _tileOfCard(deckStrip(), zoomed->getName())) {
                engine::RefPtr<VarnBuilderCardSprite> keep(inDeck);
                const int copies = inDeck->getCardCount();
                _changeCardNameCount(-copies);
                _addCardToReserv(zoomed, copies);
                inDeck->removeFromParent();
                _sortCard(deckStrip());
                _setSizeScrollPane(deckStrip());
            }
            VarnSoundPlayer::playSound(VarnSound::kCardTake);
        } else if (std::fabs(start.x - end.x) < kSwipeSideways && rise > kSwipeLength) {
            engine::log("swipe up");
            VarnBuilderCardSprite* free = _tileOfCard(reserveStrip(), zoomed->getName());
            if (free && free->getMaxInDeck() != 0 && free->getCardCount() > 0) {
                // The surplus lands on the reserve tile: where the zoom grew from when that was the
                // reserve tile, else on the reserve tile itself.
                free->setCardStartMovePos(
                    free == zoomed ? m_zoom->origin() : VarnCardZoom::designPoint(free->getWorldPosition()));
                const int copies = free->getCardCount();
                _addCardToDeck(free, copies);
                free->setCardCount(0);
            }
            VarnSoundPlayer::playSound(VarnSound::kCardTake);
        }
    }
    _hideZoom();
    _refreshCurve();
    m_zoom->releaseTouch();
}
