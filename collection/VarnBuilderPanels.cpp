// The deck builder's two strips: filled for the open deck, sorted and sized, and changed by the
// deck rules when copies arrive (at most 60 cards and a card's own maximum of copies; the surplus
// flies back to where it came from); and the deck written to the data base.
#include <algorithm>

#include "Classes/GameEffects/VarnSoundPlayer.h"
#include "collection/VarnBuilder.h"
#include "collection/VarnCardZoom.h"
#include "collection/VarnDeckRules.h"
#include "collection/VarnStripGeometry.h"
#include "data/VarnAllCardData.h"
#include "data/VarnCardData.h"
#include "data/VarnSoundId.h"
#include "engine/actions/Actions.h"
#include "engine/director/Director.h"
#include "engine/platform/Log.h"
#include "store/VarnWorkingDB.h"
#include "ui/VarnBuilderCardSprite.h"
#include "ui/VarnBuilderManaCurve.h"

namespace {

constexpr const char* kDeckStripName = "ScrollViewCenter";
constexpr const char* kReserveStripName = "ScrollViewDown";
constexpr int kZTile = 1;
constexpr int kZFlying = 10;
// Centre of the first tile in tile widths: half a tile plus a 0.2 margin, so with a middle anchor
// its left edge stands 0.2 widths into the strip.
constexpr float kFirstX = 0.5f + 0.2f;
// One tile width plus a 0.2 gap. It has to agree with kStripGap, or the inner width from
// _setSizeScrollPane no longer fits the places _sortCard hands out.
constexpr float kTileStep = 1.2f;
constexpr float kTileRaise = 35;
constexpr float kGrowSeconds = 0.5f;
constexpr float kSlideSeconds = 0.2f;
constexpr float kStripGap = 0.2f;
constexpr int kStripThreshold = 5;
constexpr float kFlyBackSeconds = 0.3f;

// The last field is the length of the name, not its text, so different cards can have equal keys.
varn_deck::SortKey keyOf(const VarnBuilderCardSprite* tile) {
    return {tile->getCommandPoints(), tile->getInitiative(), tile->getMaxInDeck(), tile->getCardType(),
            tile->getName().size()};
}

// Returns a separate list of the card tiles, skipping children of other types, so callers can sort
// it without touching the strip's child order. A null strip gives an empty list, which lets the
// loops below run on a missing strip.
std::vector<VarnBuilderCardSprite*> tilesOf(engine::ui::ScrollView* strip) {
    std::vector<VarnBuilderCardSprite*> tiles;
    if (strip)
        for (engine::Node* node : strip->getChildren())
            if (auto* tile = dynamic_cast<VarnBuilderCardSprite*>(node)) tiles.push_back(tile);
    return tiles;
}

// Stops the running slide first, so two MoveTo actions never pull one node to different places.
// The tag limits this to slides: a tile still growing from _addCardTile keeps growing while it
// moves.
void slideTo(engine::Node* node, const engine::Vec2& to) {
    node->stopActionByTag(VarnBuilder::kActionTagSlide);
    engine::Action* slide = engine::MoveTo::create(kSlideSeconds, to);
    slide->setTag(VarnBuilder::kActionTagSlide);
    node->runAction(slide);
}

}  // namespace

// Looked up anew on each call; null when the widget is absent or is no scroll view, so callers
// have to allow for that.
engine::ui::ScrollView* VarnBuilder::deckStrip() const {
    return dynamic_cast<engine::ui::ScrollView*>(_getWidget(kTagDeckNode, kDeckStripName));
}

engine::ui::ScrollView* VarnBuilder::reserveStrip() const {
    return dynamic_cast<engine::ui::ScrollView*>(_getWidget(kTagReserveNode, kReserveStripName));
}

// The sort is stable: tiles with equal keys keep their order in the strip and do not swap places
// each time it is sorted again.
std::vector<VarnBuilderCardSprite*> VarnBuilder::sortedTiles(engine::ui::ScrollView* strip) const {
    std::vector<VarnBuilderCardSprite*> tiles = tilesOf(strip);
    std::stable_sort(tiles.begin(), tiles.end(),
                     [](const VarnBuilderCardSprite* left, const VarnBuilderCardSprite* right) {
                         return varn_deck::ordersBefore(keyOf(left), keyOf(right));
                     });
    return tiles;
}

VarnBuilderCardSprite* VarnBuilder::_tileOfCard(engine::ui::ScrollView* strip,
                                                const std::string& name) const {
    for (VarnBuilderCardSprite* tile : tilesOf(strip))
        if (tile->getName() == name) return tile;
    return nullptr;
}

// Counts copies, not tiles: tiles showing 3, 2 and 1 make 6.
int VarnBuilder::_deckTotal() const {
    int total = 0;
    for (VarnBuilderCardSprite* tile : tilesOf(deckStrip())) total += tile->getCardCount();
    return total;
}

engine::Rect VarnBuilder::_stripRect(engine::ui::ScrollView* strip) const {
    return varn_strip::designRect(strip);
}

void VarnBuilder::_refreshCurve() {
    if (m_curve) m_curve->updateAllColumnManaCurve();
}

// Returns null without a strip or when no tile could be made. The tile starts at scale 0 and grows
// to full size. Callers whose position depends on the tile's size pass {} and set it afterwards,
// since the size is known only once the tile exists.
VarnBuilderCardSprite* VarnBuilder::_addCardTile(engine::ui::ScrollView* strip, const char* name, int count,
                                                 int tag, const engine::Vec2& position) {
    VarnBuilderCardSprite* tile = strip ? VarnBuilderCardSprite::create(name, count) : nullptr;
    if (!tile) return nullptr;
    tile->setPosition(position);
    strip->addChild(tile, kZTile, tag);
    tile->setAnchorPoint(engine::Vec2::ANCHOR_MIDDLE);
    tile->setTouchEnabled(true);
    tile->addTouchEventListener(this, toucheventselector(VarnBuilder::_scrollEventCard));
    tile->setScale(0);
    tile->runAction(engine::EaseBackOut::create(engine::ScaleTo::create(kGrowSeconds, 1)));
    return tile;
}

// Rebuilds both strips from the data base. The old tiles go first, so calling it again does not
// double them, but counts changed on the tiles and not yet saved are lost.
void VarnBuilder::_addAllCardsToDeckAndReserv() {
    _changeDeckPackButton();
    engine::ui::ScrollView* deck = deckStrip();
    engine::ui::ScrollView* reserve = reserveStrip();
    for (engine::ui::ScrollView* strip : {deck, reserve})
        if (strip) {
            strip->setInertiaScrollEnabled(false);
            strip->removeAllChildren();
        }
    // Id 0 means no deck is open: both strips stay empty and just the curve is brought up to date.
    if (m_currentDeckId == 0) {
        _refreshCurve();
        return;
    }
    std::vector<std::string> names;
    std::vector<int> counts;
    VarnWorkingDB store;
    const int rows = store.loadDeckCardForBuilder(m_currentDeckId, names, counts);
    VarnWorkingDB::CardList free;
    store.loadReservCardForBuilder(m_currentDeckId, free);
    std::vector<bool> factions;
    store.loadFilterForBuilder(m_currentDeckId, factions);

    // Sets the height for good, as later sorting keeps each tile's y and changes x alone.
    auto place = [](VarnBuilderCardSprite* tile, int i) {
        const engine::Size size = tile->getContentSize();
        tile->setPosition({kFirstX * size.width + kTileStep * size.width * static_cast<float>(i),
                           0.5f * size.height + kTileRaise});
    };
    for (int i = 0; i < rows; ++i)
        if (VarnBuilderCardSprite* tile = _addCardTile(deck, names[i].c_str(), counts[i], i, {}))
            place(tile, i);
    _refreshCurve();
    VarnAllCardData* catalogue = VarnAllCardData::sharedAllCardData();
    // Counts the tiles placed, apart from the row index i, so skipped cards leave no hole. If row
    // 1 of rows 0 to 2 is skipped, row 2 keeps tag 2 but stands in place 1.
    int shown = 0;
    for (size_t i = 0; i < free.size(); ++i) {
        const VarnCardData* card = catalogue->getCardData(free[i].first);
        if (card && card->getMaxInDeck() == 0) {
            engine::log("%s", free[i].first.c_str());
            continue;
        }
        // The reserve offers the cards of the deck's factions only.
        if (!card || !varn_deck::isOfActiveFaction(card->getCardFraction(), factions)) continue;
        if (VarnBuilderCardSprite* tile =
                _addCardTile(reserve, free[i].first.c_str(), free[i].second, static_cast<int>(i), {}))
            place(tile, shown++);
    }
    _setSizeScrollPane(deck);
    _setSizeScrollPane(reserve);
    _sortCard(reserve);
    _sortCard(deck);
}

// Moves tiles on the screen and leaves the child order as it is. For tiles 100 wide the centres go
// to 70, 190, 310 and so on.
void VarnBuilder::_sortCard(engine::ui::ScrollView* strip) {
    int i = 0;
    for (VarnBuilderCardSprite* tile : sortedTiles(strip)) {
        const float w = tile->getContentSize().width;
        slideTo(tile, {kFirstX * w + kTileStep * w * static_cast<float>(i++), tile->getPositionY()});
    }
}

void VarnBuilder::_setSizeScrollPane(engine::ui::ScrollView* strip) {
    _setSizeScrollPane(strip, kStripGap, kStripThreshold);
}

// Up to threshold children the inner container is as large as the strip, so there is nothing to
// scroll. The threshold must not be negative: it is what keeps an empty strip from reaching
// front() below.
void VarnBuilder::_setSizeScrollPane(engine::ui::ScrollView* strip, float gap, int threshold) {
    if (!strip) return;
    const engine::Size size = strip->getContentSize();
    const int n = static_cast<int>(strip->getChildrenCount());
    if (n <= threshold) {
        strip->setInnerContainerSize(size);
        return;
    }
    // The first child's width is used for all. Six tiles 100 wide with gap 0.2 give 720 + 20 =
    // 740; the last centre is at 670 and its right edge at 720, which leaves the same margin of 20
    // as on the left. The min keeps a wider gap from widening that end margin.
    const float w = strip->getChildren().front()->getContentSize().width;
    strip->setInnerContainerSize(
        {w * (1 + gap) * static_cast<float>(n) + w * std::min(gap, kStripGap), size.height});
}

// Unlike _sortCard it keeps the child order, takes children of any type and lets the caller choose
// the gap: with 0.5 and tiles 100 wide the centres are 70, 220, 370.
void VarnBuilder::_setPlaceDecks(engine::ui::ScrollView* strip, float gap) {
    if (!strip) return;
    int i = 0;
    for (engine::Node* tile : strip->getChildren()) {
        const float w = tile->getContentSize().width;
        slideTo(tile, {kFirstX * w + (1 + gap) * w * static_cast<float>(i++), tile->getPositionY()});
    }
}

void VarnBuilder::_saveCardsToBDInDeck() {
    // With no deck open or a base deck nothing is written, yet the flag is cleared, so such
    // changes do not stay pending.
    if (m_currentDeckId == 0 || m_baseDeck) {
        m_pendingChanges = false;
        return;
    }
    VarnWorkingDB::CardList cards;
    for (VarnBuilderCardSprite* tile : sortedTiles(deckStrip()))
        cards.emplace_back(tile->getName(), tile->getCardCount());
    VarnWorkingDB().saveDeckCardForBuilder(m_currentDeckId, cards);
    m_pendingChanges = false;
}

// Adds copies to the card's deck tile or makes a new one, then takes off what the rules refuse.
// Taking the copies from their source is the caller's part: onTouchEnded sets the reserve tile to
// 0 after this call, because the tile is still needed here for its name, place and maximum.
void VarnBuilder::_addCardToDeck(VarnBuilderCardSprite* tile, int copies) {
    engine::ui::ScrollView* deck = deckStrip();
    if (!tile || !deck || copies <= 0 || m_currentDeckId == 0 || m_baseDeck) return;
    m_pendingChanges = true;
    VarnBuilderCardSprite* target = _tileOfCard(deck, tile->getName());
    if (target) target->setCardCount(target->getCardCount() + copies);
    int total = _deckTotal();
    if (!target) {
        total += copies;
        // total - copies is the deck before the drop. With 59 cards and 3 arriving, 62 - 3 = 59
        // still allows a tile, which is cut back below; with 60 there is no room and none is made.
        if (total - copies < varn_deck::kMaxDeckCards) {
            // A dropped tile has already left the drag layer; its place is still the layer's.
            engine::Node* space = tile->getParent() ? tile->getParent() : _dragLayer();
            // The source and the deck's inner container have different coordinate spaces, so the
            // place goes through world space. The new tile then appears at the x where the card
            // was let go and slides from there to its sorted place.
            const engine::Vec2 world =
                space ? space->convertToWorldSpace(tile->getPosition()) : tile->getPosition();
            target = _addCardTile(deck, tile->getName().c_str(), copies, 0, {});
            if (target)
                target->setPosition({deck->getInnerContainer()->convertToNodeSpace(world).x,
                                     0.5f * target->getContentSize().height + kTileRaise});
        }
        // Without a deck tile the incoming tile itself is measured and reduced, so the surplus can
        // still be worked out and sent back.
        if (!target) target = tile;
    }
    // total holds the new copies on both paths: read from the raised deck tile by _deckTotal, or
    // added when there was none. With 58 cards and 3 arriving it is 61 either way.
    const int surplus = varn_deck::surplusOfDrop(target->getCardCount(), target->getMaxInDeck(), total);
    if (surplus > 0) {
        target->setCardCount(target->getCardCount() - surplus);
        _flySurplusBack(tile, surplus);
    }
    _sortCard(deck);
    _setSizeScrollPane(deck);
    // Reports the full number of copies; _flySurplusBack has reported its surplus as a negative
    // number. For 3 arriving and 2 flying back that is -2 and +3, together 1.
    _changeCardNameCount(copies);
    _refreshCurve();
}

// The copies the deck cannot take fly back, as one tile, to where their source was taken.
void VarnBuilder::_flySurplusBack(VarnBuilderCardSprite* source, int surplus) {
    engine::Node* drag = _dragLayer();
    VarnBuilderCardSprite* clone = source->cloneCard();
    if (!drag || !clone) return;
    // A tile in a scroll view hangs in its inner container, so the strip is the grandparent. Such
    // a source was swiped, not dragged, and its clone starts at the deck strip's top edge,
    // straight above or below the place it returns to.
    const bool fromReserve = source->getParent() && source->getParent()->getParent() == reserveStrip();
    if (fromReserve) clone->setPosition({source->getCardStartMovePos().x, _stripRect(deckStrip()).getMaxY()});
    clone->getActionChangeCard(false, 0);  // gives it the shadow it flies with
    drag->addChild(clone, kZFlying, kTagDragged);
    clone->setCardCount(surplus);
    _changeCardNameCount(-surplus);
    clone->runAction(engine::Sequence::create(
        clone->getActionCardMoveWithShadow(kFlyBackSeconds, source->getCardStartMovePos(), 0),
        engine::CallFuncN::create(this, callfuncN_selector(VarnBuilder::_callbackCollideWithDesctop)),
        nullptr));
}

// Base decks are refused. The deck tile is not touched here; the caller removes it, as
// onTouchEnded does after a swipe down.
void VarnBuilder::_addCardToReserv(VarnBuilderCardSprite* tile, int copies) {
    if (!tile || m_baseDeck) return;
    m_pendingChanges = true;
    for (VarnBuilderCardSprite* free : tilesOf(reserveStrip()))
        if (free->getName() == tile->getName()) {
            free->setCardCount(free->getCardCount() + copies);
            // The open zoom will now shrink towards the height of the reserve tile, at the middle
            // of the screen's width, instead of the deck tile it grew from. This works because
            // hide() reads the origin when closing starts, so it must be set before.
            m_zoom->setOrigin(
                {engine::Director::kDesignWidth / 2, VarnCardZoom::designPoint(free->getWorldPosition()).y});
        }
}
