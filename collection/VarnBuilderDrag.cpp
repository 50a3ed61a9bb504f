// The deck builder's drag and drop: a tile taken out of a strip by a vertical move, carried on the
// drag layer, and dropped over the deck, over the reserve or anywhere else (it then flies back to
// where it was taken). A tap without a move opens the zoom view.
#include "Classes/GameEffects/VarnForceField.h"
#include "Classes/GameEffects/VarnSoundPlayer.h"
#include "collection/VarnBuilder.h"
#include "collection/VarnCardZoom.h"
#include "collection/VarnStripGeometry.h"
#include "collection/VarnTileDrag.h"
#include "data/VarnSoundId.h"
#include "engine/actions/Actions.h"
#include "engine/platform/Log.h"
#include "ui/VarnBuilderCardSprite.h"
#include "ui/VarnScreenControls.h"

namespace {

constexpr int kZDragged = 10;
constexpr int kZTile = 1;
constexpr float kLiftSeconds = 0.1f;
constexpr float kDropSeconds = 0.1f;
constexpr int kDropWave = 5;

// Which strip holds a tile: the tag of its grandparent, the scroll view (its parent is the view's
// inner container); 0 for a tile on the drag layer.
int stripOf(const engine::Node* tile) {
    // For a tile on the drag layer the grandparent is the layout root, whose own tag is 0, so the
    // result matches neither strip.
    const engine::Node* parent = tile->getParent();
    const engine::Node* view = parent ? parent->getParent() : nullptr;
    return view ? view->getTag() : 0;
}

bool within(float value, float low, float high) { return low < value && value < high; }

}  // namespace

engine::Node* VarnBuilder::_dragLayer() const {
    engine::Node* root = _root();
    return root ? root->getChildByTag(kTagDragLayer) : nullptr;
}

bool VarnBuilder::_isDragging() const {
    engine::Node* drag = _dragLayer();
    return drag && drag->getChildByTag(kTagDragged);
}

// Only a tile wholly inside its strip's visible width, with copies to give, of a card that may go
// into a deck.
bool VarnBuilder::_checkBoundsScrollView(VarnBuilderCardSprite* tile) const {
    // A tile on the drag layer fails this cast, since its grandparent is the layout root and not a
    // strip, so it does not count as one that can be taken.
    auto* strip = tile && tile->getParent()
                      ? dynamic_cast<engine::ui::ScrollView*>(tile->getParent()->getParent())
                      : nullptr;
    if (!strip || tile->getCardCount() <= 0 || tile->getMaxInDeck() == 0) return false;
    return varn_strip::isWithinVisibleSpan(tile, strip);
}

void VarnBuilder::_scrollEventCard(engine::Ref* sender, engine::ui::TouchEventType event) {
    auto* tile = dynamic_cast<VarnBuilderCardSprite*>(sender);
    if (!tile || m_leaving || _keyboardVisible()) return;
    // Told by the tile's parent and read before the event is handled, since the branches below may
    // move or remove the tile.
    const bool dragged = tile->getParent() == _dragLayer();
    switch (event) {
        case engine::ui::TOUCH_EVENT_BEGAN:
            VarnTileDrag::began(tile, _checkBoundsScrollView(tile) && !m_baseDeck);
            return;
        case engine::ui::TOUCH_EVENT_MOVED:
            // Nothing of a base deck moves.
            if (!m_baseDeck &&
                VarnTileDrag::moved(tile, dragged, _isDragging(), _checkBoundsScrollView(tile)) ==
                    VarnTileDrag::Move::kPickUp)
                _pickUp(tile);
            return;
        case engine::ui::TOUCH_EVENT_ENDED:
            tile->setTouchCardOff();
            if (dragged) {
                _collideWithDesctop(tile);
                return;
            }
            // Dividing by the press factor brings back whatever scale the tile had before. Base
            // decks are not excluded here, so their cards can be zoomed too.
            tile->setScale(tile->getScale() / varn_screen::kPressedScale);
            _showZoom(tile);
            return;
        case engine::ui::TOUCH_EVENT_CANCELED:
            if (dragged) {
                tile->removeFromParent();
                return;
            }
            tile->setScale(tile->getScale() / varn_screen::kPressedScale);
            tile->setTouchCardOff();
            return;
    }
}

void VarnBuilder::_pickUp(VarnBuilderCardSprite* tile) {
    // Leaving the strip drops the parent's hold on the tile; this reference keeps it alive until
    // the drag layer takes it.
    engine::RefPtr<VarnBuilderCardSprite> keep(tile);
    VarnSoundPlayer::playSound(VarnSound::kCardTake);
    const int strip = stripOf(tile);
    const int copies = tile->getCardCount();
    tile->setTouchCardOff();
    engine::Node* parent = tile->getParent();
    // The remaining copies stay behind as a clone. The reserve keeps a tile even at 0: taking 1 of
    // 1 leaves one with count 0, while a deck tile with a single copy leaves nothing. The scale is
    // restored before cloning, so the clone is not made from a pressed tile.
    if ((strip == kTagReserveStrip && copies != 0) || copies > 1) {
        tile->setScale(tile->getScale() / varn_screen::kPressedScale);
        if (VarnBuilderCardSprite* rest = tile->cloneCard()) {
            rest->setCardCount(copies - 1);
            rest->addTouchEventListener(this, toucheventselector(VarnBuilder::_scrollEventCard));
            parent->addChild(rest, kZTile, tile->getTag());
        }
    }
    engine::Node* drag = _dragLayer();
    if (!drag) return;
    tile->removeFromParent();
    tile->setPosition(VarnCardZoom::designPoint(tile->getTouchMovePos()));
    drag->addChild(tile, kZDragged, kTagDragged);
    // One copy travels at a time, and the clone holds the others: 3 copies become 2 in the strip
    // and 1 under the finger.
    tile->setCardCount(1);
    tile->runAction(tile->getActionChangeCard(true, kLiftSeconds));
    // Taking a copy from the reserve leaves the deck as it was, so the count, the curve and the
    // pending flag change for the deck strip alone.
    if (strip == kTagDeckStrip) {
        // With 2 or more copies the clone fills the place; the last copy leaves a gap that the
        // strip has to close.
        if (copies == 1) _sortCard(deckStrip());
        m_pendingChanges = true;
        _changeCardNameCount(-1);
        _refreshCurve();
    }
}

// The point of release decides only how the tile lands; the copy is handed to a strip later, in
// _callbackCollideWithDesctop.
void VarnBuilder::_collideWithDesctop(VarnBuilderCardSprite* tile) {
    const engine::Vec2 end = VarnCardZoom::designPoint(tile->getTouchEndPos());
    const engine::Rect deck = _stripRect(deckStrip());
    const engine::Rect reserve = _stripRect(reserveStrip());
    engine::FiniteTimeAction* landing = nullptr;
    if (deck.containsPoint(end)) {
        landing = tile->getActionChangeCard(false, kDropSeconds);
        if (auto* field = dynamic_cast<VarnForceField*>(_root()->getChildByTag(kTagForceField)))
            field->showTouchEffectPos(end, kDropWave);
    } else if (reserve.containsPoint(end)) {
        landing = tile->getActionChangeCard(false, kDropSeconds);
    } else {
        // The way back is more than a visual effect: the callback picks the strip by the tile's y,
        // so returning to the start height returns the copy to the strip it came from.
        landing = engine::Spawn::create(engine::MoveTo::create(kDropSeconds, tile->getCardStartMovePos()),
                                        tile->getActionChangeCard(false, kDropSeconds), nullptr);
    }
    tile->runAction(engine::Sequence::create(
        landing,
        engine::CallFuncN::create(this, callfuncN_selector(VarnBuilder::_callbackCollideWithDesctop)),
        nullptr));
}

void VarnBuilder::_callbackCollideWithDesctop(engine::Node* node) {
    auto* tile = dynamic_cast<VarnBuilderCardSprite*>(node);
    if (!tile) return;
    // The tile is still read and passed on after it has left the drag layer, so it needs a holder
    // of its own until then.
    engine::RefPtr<VarnBuilderCardSprite> keep(tile);
    const float y = tile->getPositionY();
    tile->removeFromParent();
    const engine::Rect deck = _stripRect(deckStrip());
    const engine::Rect reserve = _stripRect(reserveStrip());
    // Height alone decides, x is not looked at. The count is the 1 set in _pickUp, so a drop adds
    // a single copy.
    if (within(y, deck.getMinY(), deck.getMaxY())) _addCardToDeck(tile, tile->getCardCount());
    if (within(y, reserve.getMinY(), reserve.getMaxY())) _addCardToReserv(tile, tile->getCardCount());
    VarnSoundPlayer::playSound(VarnSound::kCardPut);
}
