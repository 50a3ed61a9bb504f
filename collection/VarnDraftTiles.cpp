// The draft's tiles under the player's hands: an offered tile taken out of its strip by a vertical
// move, carried on the drag layer and dropped on the deck (a pick), on the offer or anywhere else
// (it flies back); a cancelled drag flies back too, so no offered card is ever lost. A pick, by drop,
// by an upward swipe over the zoom view or by the computer, adds the card to the deck and burns the
// rest of the offer. The two strips are sorted, sized and scrolled here.
#include <algorithm>
#include <cmath>

#include "Classes/GameEffects/VarnForceField.h"
#include "Classes/GameEffects/VarnSoundPlayer.h"
#include "collection/VarnCardZoom.h"
#include "collection/VarnDeckRules.h"
#include "collection/VarnDraft.h"
#include "collection/VarnStripGeometry.h"
#include "collection/VarnTileDrag.h"
#include "data/VarnSoundId.h"
#include "engine/actions/Actions.h"
#include "engine/platform/Log.h"
#include "engine/render/ParticleSystem.h"
#include "engine/touch/Touch.h"
#include "ui/VarnBuilderCardSprite.h"
#include "ui/VarnScreenControls.h"

namespace {

constexpr const char* kDeckStripName = "ScrollViewCenter";
constexpr const char* kOfferStripName = "ScrollViewDown";
constexpr int kZTile = 1;
constexpr int kZDragged = 10;
constexpr int kZBurn = 11;
constexpr float kLiftSeconds = 0.1f;
constexpr float kDropSeconds = 0.1f;
constexpr float kGrowSeconds = 0.5f;
constexpr float kSlideSeconds = 0.2f;
constexpr float kBurnFade = 0.1f;
constexpr float kNextOfferDelay = 0.5f;
constexpr float kBurnScale = 1.5f;
constexpr const char* kBurnParticles = "particle/firedeadcard.plist";
constexpr int kDropWave = 5;
// Slots are measured in tile widths to the tile's centre: at a width of 100 the centres lie at 70,
// 190, 310 and 430. VarnDraftOffers.cpp places its tiles with the same three values, so change
// them together.
constexpr float kFirstX = 0.7f;
constexpr float kTileStep = 1.2f;
constexpr float kTileRaise = 35;
constexpr float kStripGap = 0.2f;
constexpr int kStripThreshold = 5;

// The key that orders both strips. Its last field is the length of the name, not its text, so two
// different cards can compare equal.
varn_deck::SortKey keyOf(const VarnBuilderCardSprite* tile) {
    return {tile->getCommandPoints(), tile->getInitiative(), tile->getMaxInDeck(), tile->getCardType(),
            tile->getName().size()};
}

// Both ends are excluded: a value exactly on a bound is outside.
bool within(float value, float low, float high) { return low < value && value < high; }

}  // namespace

engine::ui::ScrollView* VarnDraft::deckStrip() const {
    return dynamic_cast<engine::ui::ScrollView*>(_getWidget(kTagDeckNode, kDeckStripName));
}

engine::ui::ScrollView* VarnDraft::offerStrip() const {
    return dynamic_cast<engine::ui::ScrollView*>(_getWidget(kTagOfferNode, kOfferStripName));
}

// Returns a copy of the list, so callers may add or remove children of the strip while they walk
// it. A null strip gives an empty list, which lets callers pass on a failed lookup.
std::vector<VarnBuilderCardSprite*> VarnDraft::tilesOf(engine::ui::ScrollView* strip) {
    std::vector<VarnBuilderCardSprite*> tiles;
    if (strip)
        for (engine::Node* node : strip->getChildren())
            if (auto* tile = dynamic_cast<VarnBuilderCardSprite*>(node);
                tile && tile->getTag() != kTagBurningTile)
                tiles.push_back(tile);
    return tiles;
}

std::vector<VarnBuilderCardSprite*> VarnDraft::sortedTilesOf(engine::ui::ScrollView* strip) {
    std::vector<VarnBuilderCardSprite*> tiles = tilesOf(strip);
    // Stable, so tiles with equal keys keep their strip order and do not trade places each time
    // the strip is sorted.
    std::stable_sort(tiles.begin(), tiles.end(),
                     [](const VarnBuilderCardSprite* a, const VarnBuilderCardSprite* b) {
                         return varn_deck::ordersBefore(keyOf(a), keyOf(b));
                     });
    return tiles;
}

engine::Node* VarnDraft::_dragLayer() const {
    engine::Node* root = _root();
    return root ? root->getChildByTag(kTagDragLayer) : nullptr;
}

// The tag on the drag layer is the whole drag state; there is no separate flag. Whoever puts a
// tile there must use kTagDragged, as the player's and the computer's lifts both do, or a second
// tile could be lifted meanwhile.
bool VarnDraft::_isDragging() const {
    engine::Node* drag = _dragLayer();
    return drag && drag->getChildByTag(kTagDragged);
}

// Builds a new tile that grows in from nothing. The tag also chooses the starting slot, so a
// caller passing 0 for a later tile must set the position itself or sort the strip afterwards.
// Returns null when there is no strip or the sprite cannot be created.
VarnBuilderCardSprite* VarnDraft::_addTile(engine::ui::ScrollView* strip, const std::string& name, int count,
                                           int tag, bool touchable) {
    VarnBuilderCardSprite* tile = strip ? VarnBuilderCardSprite::create(name.c_str(), count) : nullptr;
    if (!tile) return nullptr;
    tile->setAnchorPoint(engine::Vec2::ANCHOR_MIDDLE);
    const engine::Size size = tile->getContentSize();
    tile->setPosition({kTileStep * size.width * static_cast<float>(tag) + kFirstX * size.width,
                       size.height / 2 + kTileRaise});
    strip->addChild(tile, kZTile, tag);
    tile->setTouchEnabled(touchable);
    if (touchable) tile->addTouchEventListener(this, toucheventselector(VarnDraft::_scrollEventCard));
    tile->setScale(0);
    // The easing overshoots full size slightly before it settles at 1.
    tile->runAction(engine::EaseBackOut::create(engine::ScaleTo::create(kGrowSeconds, 1)));
    return tile;
}

engine::Rect VarnDraft::_stripRect(engine::ui::ScrollView* strip) const {
    return varn_strip::designRect(strip);
}

// Only an offered tile wholly inside the strip's visible width, of a card that may go into a deck.
bool VarnDraft::_checkBoundsScrollView(VarnBuilderCardSprite* tile) const {
    engine::ui::ScrollView* strip = offerStrip();
    // Tiles sit in the strip's inner container, so the strip is the grandparent. A deck tile or
    // one already on the drag layer fails here and cannot be picked up.
    if (!tile || !strip || !tile->getParent() || tile->getParent()->getParent() != strip) return false;
    return tile->getCardCount() > 0 && tile->getMaxInDeck() != 0 &&
           varn_strip::isWithinVisibleSpan(tile, strip);
}

void VarnDraft::_scrollEventCard(engine::Ref* sender, engine::ui::TouchEventType event) {
    auto* tile = dynamic_cast<VarnBuilderCardSprite*>(sender);
    if (!tile || m_leaving || m_completing) return;
    // Tells a carried tile from one still in its strip. The end and cancel cases depend on it: a
    // carried tile has to land, while a resting one only loses its pressed look, and opens the
    // zoom view on a normal end.
    const bool dragged = tile->getParent() && tile->getParent() == _dragLayer();
    switch (event) {
        case engine::ui::TOUCH_EVENT_BEGAN:
            engine::log("TOUCH_EVENT_BEGAN");
            VarnTileDrag::began(tile, _checkBoundsScrollView(tile));
            return;
        case engine::ui::TOUCH_EVENT_MOVED:
            if (VarnTileDrag::moved(tile, dragged, _isDragging(), _checkBoundsScrollView(tile)) ==
                VarnTileDrag::Move::kPickUp)
                _pickUp(tile);
            return;
        case engine::ui::TOUCH_EVENT_ENDED:
            engine::log("TOUCH_EVENT_ENDED");
            tile->setTouchCardOff();
            if (dragged) {
                _collideWithDesctop(tile);
                return;
            }
            // Takes the press factor out by division, so the result stays relative to the scale
            // the tile has now.
            tile->setScale(tile->getScale() / varn_screen::kPressedScale);
            _showZoom(tile, VarnCardZoom::designPoint(tile->getTouchEndPos()));
            return;
        case engine::ui::TOUCH_EVENT_CANCELED:
            tile->setTouchCardOff();
            // The callback judges the tile by its height, so it has to run after the flight home,
            // not beside it.
            if (dragged) {
                // The card goes back where it was taken from: the offer keeps all its cards.
                tile->runAction(engine::Sequence::create(
                    engine::Spawn::create(engine::MoveTo::create(kDropSeconds, tile->getCardStartMovePos()),
                                          tile->getActionChangeCard(false, kDropSeconds), nullptr),
                    engine::CallFuncN::create(this,
                                              callfuncN_selector(VarnDraft::_callbackCollideWithDesctop)),
                    nullptr));
                return;
            }
            tile->setScale(tile->getScale() / varn_screen::kPressedScale);
            return;
    }
}

void VarnDraft::_pickUp(VarnBuilderCardSprite* tile) {
    engine::Node* drag = _dragLayer();
    if (!drag) return;
    // Removing the tile from its strip drops the parent's reference; this one keeps it alive until
    // the drag layer holds it.
    engine::RefPtr<VarnBuilderCardSprite> keep(tile);
    VarnSoundPlayer::playSound(VarnSound::kCardTake);
    // Where the tile flies back to: its place in the offer, whatever the first move did.
    const engine::Vec2 home = drag->convertToNodeSpace(tile->getWorldPosition());
    // A tile may be lifted while it is still growing in. Without this stop the growth would go on
    // changing the scale that is set to 1 below.
    tile->stopAllActions();
    // Must follow the computing of the home position, which is derived through the tile's parent.
    tile->removeFromParent();
    tile->setScale(1);
    tile->setPosition(VarnCardZoom::designPoint(tile->getTouchMovePos()));
    drag->addChild(tile, kZDragged, kTagDragged);
    tile->setCardCount(1);
    tile->runAction(tile->getActionChangeCard(true, kLiftSeconds));
    tile->setCardStartMovePos(home);
}

// Chooses only how the tile lands, from the point where the finger left: on either strip it
// settles where it is, elsewhere it flies home. All three ways end in the same callback, which
// decides between deck and offer.
void VarnDraft::_collideWithDesctop(VarnBuilderCardSprite* tile) {
    const engine::Vec2 end = VarnCardZoom::designPoint(tile->getTouchEndPos());
    engine::FiniteTimeAction* landing = nullptr;
    if (_stripRect(deckStrip()).containsPoint(end)) {
        landing = tile->getActionChangeCard(false, kDropSeconds);
        if (auto* field = dynamic_cast<VarnForceField*>(_root()->getChildByTag(kTagForceField)))
            field->showTouchEffectPos(end, kDropWave);
    } else if (_stripRect(offerStrip()).containsPoint(end)) {
        landing = tile->getActionChangeCard(false, kDropSeconds);
    } else {
        landing = engine::Spawn::create(engine::MoveTo::create(kDropSeconds, tile->getCardStartMovePos()),
                                        tile->getActionChangeCard(false, kDropSeconds), nullptr);
    }
    tile->runAction(engine::Sequence::create(
        landing, engine::CallFuncN::create(this, callfuncN_selector(VarnDraft::_callbackCollideWithDesctop)),
        nullptr));
}

// Ends the player's drop, the cancelled drag and the computer's move alike. The carried tile is
// only a messenger: it is taken off here, and the deck or the offer gets a newly made tile or a
// higher count.
void VarnDraft::_callbackCollideWithDesctop(engine::Node* node) {
    auto* tile = dynamic_cast<VarnBuilderCardSprite*>(node);
    if (!tile) return;
    // The tile is read after it has left its parent, so a reference must be held until the end of
    // the method.
    engine::RefPtr<VarnBuilderCardSprite> keep(tile);
    const float y = tile->getPositionY();
    // Frees the drag layer, so _isDragging turns false and the next tile can be lifted. The tile
    // keeps its position in drag layer coordinates, which the add methods rely on when they find
    // it without a parent.
    tile->removeFromParent();
    VarnSoundPlayer::playSound(VarnSound::kCardPut);
    const engine::Rect deck = _stripRect(deckStrip());
    // Only the height counts, not the side position. With a deck from 200 to 400 a tile at 300 is
    // picked, and one at exactly 400 goes back to the offer.
    if (within(y, deck.getMinY(), deck.getMaxY()))
        _pick(tile);
    else
        _addCardToReserv(tile, tile->getCardCount());
}

// The card joins the deck before the burn, because the burn also schedules the next offer. A
// dropped tile has already left the strip and escapes the fire; a swiped one is still there and
// burns with the others, its card being in the deck by then.
void VarnDraft::_pick(VarnBuilderCardSprite* tile) {
    _addCardToDeck(tile, tile->getCardCount());
    _setPlayFireEffectCard();
}

// Keeps one tile per card name: picking a card the deck already holds once raises that tile's
// count to 2 and adds no tile. The deck limit is tested only when a new tile is needed.
void VarnDraft::_addCardToDeck(VarnBuilderCardSprite* tile, int copies) {
    engine::ui::ScrollView* deck = deckStrip();
    if (!tile || !deck || copies <= 0) return;
    VarnBuilderCardSprite* same = nullptr;
    for (VarnBuilderCardSprite* held : tilesOf(deck))
        if (held->getName() == tile->getName()) same = held;
    if (same) {
        same->setCardCount(same->getCardCount() + copies);
    } else if (_getDeckCardCount() < varn_deck::kMaxDeckCards) {
        // A dropped tile has no parent any more, so its position is converted through the drag
        // layer; a swiped tile is still in the strip and knows its world position.
        const engine::Vec2 world = tile->getParent() ? tile->getWorldPosition()
                                                     : _dragLayer()->convertToWorldSpace(tile->getPosition());
        // The new tile starts at the side position where the card was let go, and _sortCard then
        // slides it to its slot.
        if (VarnBuilderCardSprite* added = _addTile(deck, tile->getName(), copies, 0, true))
            added->setPositionX(deck->getInnerContainer()->convertToNodeSpace(world).x);
    }
    _sortCard(deck);
    _setSizeScrollPane(deck);
    _updateDeckCardCount();
}

// Puts a card back on the table as a fresh tile with the same name and count. Its tag is 0
// whatever its slot was, since the sorting below places it by key; after a return the offer
// therefore stands in sorted order, no longer in the shuffled one.
void VarnDraft::_addCardToReserv(VarnBuilderCardSprite* tile, int copies) {
    engine::ui::ScrollView* offer = offerStrip();
    if (!tile || !offer) return;
    const engine::Vec2 world =
        tile->getParent() ? tile->getWorldPosition() : _dragLayer()->convertToWorldSpace(tile->getPosition());
    if (VarnBuilderCardSprite* back = _addTile(offer, tile->getName(), copies, 0, !_isBot())) {
        back->setCardCountVisible(false);
        back->setPositionX(offer->getInnerContainer()->convertToNodeSpace(world).x);
    }
    for (engine::ui::ScrollView* strip : {offer, deckStrip()}) {
        _sortCard(strip);
        _setSizeScrollPane(strip);
    }
    _updateDeckCardCount();
}

void VarnDraft::_setPlayFireEffectCard() {
    engine::ui::ScrollView* offer = offerStrip();
    for (VarnBuilderCardSprite* tile : tilesOf(offer)) {
        // Retagged before anything else, so tilesOf no longer reports the tile while it fades. A
        // further swipe then finds no card to pick, and the next offer is sorted and sized without
        // it.
        tile->setTag(kTagBurningTile);
        tile->setTouchEnabled(false);
        if (engine::ParticleSystem* fire = engine::ParticleSystem::create(kBurnParticles)) {
            fire->setScale(kBurnScale);
            fire->setPosition(tile->getPosition());
            fire->setAutoRemoveOnFinish(true);
            offer->addChild(fire, kZBurn, kTagBurn);
        }
        VarnSoundPlayer::playSound(VarnSound::kCardBurn);
        tile->runAction(engine::Sequence::create(engine::FadeOut::create(kBurnFade),
                                                 engine::RemoveSelf::create(), nullptr));
    }
    // Run on the layer, not on a tile, so it outlives the tiles and also fires when none was left
    // to burn. The 0.5 s wait exceeds the 0.1 s fade, so the old tiles are gone before new ones
    // arrive. Call this once per pick, as each call brings on another offer.
    runAction(engine::Sequence::create(
        engine::DelayTime::create(kNextOfferDelay),
        engine::CallFunc::create(this, callfunc_selector(VarnDraft::_callbackPlayFireEffectCard)), nullptr));
}

void VarnDraft::_callbackPlayFireEffectCard() { _addNewCardToRezerv(); }

void VarnDraft::_sortCard(engine::ui::ScrollView* strip) {
    int i = 0;
    for (VarnBuilderCardSprite* tile : sortedTilesOf(strip)) {
        const float w = tile->getContentSize().width;
        // Two slides at once would pull the tile to different slots. Stopping by tag ends just the
        // old slide and leaves a running growth alone.
        tile->stopActionByTag(kActionTagSlide);
        // Only the side position changes: at a width of 100 the third tile, index 2, slides to 310
        // and keeps its height.
        engine::Action* slide = engine::MoveTo::create(
            kSlideSeconds, {kTileStep * w * static_cast<float>(i++) + kFirstX * w, tile->getPositionY()});
        slide->setTag(kActionTagSlide);
        tile->runAction(slide);
    }
}

void VarnDraft::_setSizeScrollPane(engine::ui::ScrollView* strip) {
    if (!strip) return;
    const engine::Size size = strip->getContentSize();
    const std::vector<VarnBuilderCardSprite*> tiles = tilesOf(strip);
    const int n = static_cast<int>(tiles.size());
    // Up to five tiles the inner container is as large as the strip itself, so there is nothing to
    // scroll; this also shrinks it again after tiles have gone.
    if (n <= kStripThreshold) {
        strip->setInnerContainerSize(size);
        return;
    }
    const float w = tiles.front()->getContentSize().width;
    // Six tiles of width 100 give 740. The last centre is at 670 and its right edge at 720, which
    // leaves the same gap of 20 as before the first tile.
    strip->setInnerContainerSize({kTileStep * w * static_cast<float>(n) + kStripGap * w, size.height});
}

void VarnDraft::_onTouchScroolViewButton(engine::Ref* sender, engine::ui::TouchEventType event) {
    auto* arrow = dynamic_cast<engine::ui::Widget*>(sender);
    if (!arrow || m_leaving) return;
    if (event == engine::ui::TOUCH_EVENT_BEGAN) engine::log("button->getTag() = %d", arrow->getTag());
    if (!varn_screen::pressFeedback(arrow, event)) return;
    const int tag = arrow->getTag();
    // Every tag other than the two offer arrows falls to the deck strip, so a new arrow for
    // another strip needs its own case here.
    engine::ui::ScrollView* strip =
        tag == kTagOfferLeft || tag == kTagOfferRight ? offerStrip() : deckStrip();
    varn_screen::scrollStripStep(strip, tag == kTagOfferLeft || tag == kTagDeckLeft);
}

void VarnDraft::_showZoom(VarnBuilderCardSprite* tile, const engine::Vec2& origin) {
    if (tile) m_zoom->show(tile, origin);
}

void VarnDraft::_hideZoom() { m_zoom->hide(); }

// The zoom view decides whether the layer takes the touch. A claimed touch is given back by
// releaseTouch in either the ended or the cancelled handler, so both must keep that call.
bool VarnDraft::onTouchBegan(engine::Touch*, engine::Event*) { return m_zoom->claimTouch(); }

void VarnDraft::onTouchMoved(engine::Touch*, engine::Event*) {}

void VarnDraft::onTouchCancelled(engine::Touch*, engine::Event*) { m_zoom->releaseTouch(); }

void VarnDraft::onTouchEnded(engine::Touch* touch, engine::Event*) {
    // Read before the zoom view is hidden below, as the swipe needs to know which card it showed.
    VarnBuilderCardSprite* zoomed = m_zoom->zoomedTile();
    if (zoomed && touch && !m_completing) {
        const engine::Vec2 start = touch->getStartLocation();
        const engine::Vec2 end = touch->getLocation();
        // From (300, 200) to (330, 320) is 30 aside and 120 up, which picks. A rise of exactly 100
        // or a side move of exactly 50 does not.
        if (std::fabs(start.x - end.x) < kSwipeSide && end.y - start.y > kSwipeRise) {
            engine::log("swipe up");
            VarnSoundPlayer::playSound(VarnSound::kCardTake);
            for (VarnBuilderCardSprite* offered : tilesOf(offerStrip()))
                if (offered->getName() == zoomed->getName() && offered->getMaxInDeck() != 0) {
                    _pick(offered);
                    // One swipe makes one pick, even if two offered tiles bear the same name.
                    break;
                }
        }
    }
    // Reached after every touch that ends here, swipe or not, so a plain tap closes the zoom view.
    // The curve is refreshed after the pick and so counts the new card.
    _hideZoom();
    _refreshCurve();
    m_zoom->releaseTouch();
}
