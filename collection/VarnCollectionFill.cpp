// The collection viewer's strip: the owned cards turned into tiles a few per frame, the stored
// filters applied once the last tile exists, the counters, the strip's inner size, and the sort that
// moves the shown tiles into columns of two by command points.
#include <algorithm>
#include <cmath>

#include "collection/VarnCollection.h"
#include "collection/VarnCollectionCardSprite.h"
#include "collection/VarnCollectionSprite.h"
#include "data/VarnAllCardData.h"
#include "data/VarnCardData.h"
#include "engine/actions/Actions.h"
#include "engine/platform/Log.h"
#include "engine/ui/Text.h"
#include "store/VarnWorkingDB.h"

namespace {

constexpr const char* kStrip = "ScrollViewColectionCard";
constexpr int kZTile = 1;
// Where new tiles gather until the sort moves them, in tile widths.
constexpr float kGatherX = 0.7f + 4.08f;
// Column centres in tile widths: column c lies at (0.7 + 1.2 * c) * width, so tiles 100 wide stand
// at 70, 190, 310 with gaps of 20.
constexpr float kFirstColumnX = 0.7f;
constexpr float kColumnStep = 1.2f;
constexpr float kRowGap = 15;
constexpr float kPopInSeconds = 0.5f;
constexpr float kPopOutSeconds = 0.125f;
constexpr float kMoveSeconds = 0.2f;
// Up to this many shown tiles (six columns) the strip does not scroll.
constexpr int kTilesWithoutScroll = 13;
constexpr float kInnerMargin = 0.2f;
// The hint leaves shrinking into its lower-right corner.
constexpr float kHintLeaveSeconds = 0.2f;
// The 9+ button and the value it starts from.
constexpr int kHighestCost = 9;

// Even places take the lower row, odd ones the upper. For a height of 150 the centres are 90 and
// 255, which leaves 15 below the lower tile and 15 between the rows.
float rowY(int place, float height) {
    const float lower = height / 2 + kRowGap;
    return place % 2 == 0 ? lower : lower + height + kRowGap;
}

}  // namespace

engine::ui::ScrollView* VarnCollection::_strip() const {
    return dynamic_cast<engine::ui::ScrollView*>(_getWidget(kTagDownNode, kStrip));
}

// Built anew from the strip's children, so it includes hidden tiles; callers that want the shown
// ones test isShown().
std::vector<VarnCollectionCardSprite*> VarnCollection::_tiles() const {
    std::vector<VarnCollectionCardSprite*> tiles;
    if (engine::ui::ScrollView* strip = _strip())
        for (engine::Node* node : strip->getChildren())
            if (auto* tile = dynamic_cast<VarnCollectionCardSprite*>(node)) tiles.push_back(tile);
    return tiles;
}

VarnCollectionSprite* VarnCollection::_factionButton(int index) const {
    engine::ui::Widget* down = _getWidget(kTagDownNode, "Panel_CollectionDown");
    return down ? dynamic_cast<VarnCollectionSprite*>(down->getChildByTag(kTagFactionFirst + index))
                : nullptr;
}

VarnCollectionSprite* VarnCollection::_costButton(int index) const {
    engine::ui::Widget* line = _getWidget(kTagUpNode, "ImageViewLinePanel");
    return line ? dynamic_cast<VarnCollectionSprite*>(line->getChildByTag(kTagCostFirst + index)) : nullptr;
}

// Maps 1 to 0, 8 to 7, and 9 or more to 8. A cost below 1 gives -1, which equals no button's
// index, so the cost buttons leave such a tile alone.
int VarnCollection::_costButtonOf(int commandPoints) {
    if (commandPoints < 1) return -1;
    return std::min(commandPoints, kHighestCost) - 1;
}

// Cards the catalogue does not know, or that never go into a deck, are neither shown nor counted.
void VarnCollection::_readCollection() {
    m_collection.clear();
    VarnAllCardData* catalogue = VarnAllCardData::sharedAllCardData();
    for (auto& entry : VarnWorkingDB().loadDeckCardForCollection()) {
        const VarnCardData* card = catalogue->getCardData(entry.first);
        if (!card || card->getMaxInDeck() == 0) continue;
        m_collection.push_back(std::move(entry));
    }
}

void VarnCollection::_addAllCardsToDeckStep(float) {
    engine::ui::ScrollView* strip = _strip();
    const int total = static_cast<int>(m_collection.size());
    // The end is noticed one call after the last batch: 20 cards take batches of 7, 7 and 6, and
    // the fourth call finishes. An empty collection or a missing strip finishes on the first call,
    // so the screen still opens for input.
    if (!strip || m_fillIndex >= total) {
        unschedule(schedule_selector(VarnCollection::_addAllCardsToDeckStep));
        // Filters before counters, because the shown count and the columns are worked out from the
        // flags set here.
        _setCardEnableFilter();
        _updateCardsInfo();
        return;
    }
    const int batchEnd = std::min(total, m_fillIndex + kTilesPerFrame);
    for (; m_fillIndex < batchEnd; ++m_fillIndex) {
        const auto& [name, copies] = m_collection[static_cast<size_t>(m_fillIndex)];
        VarnCollectionCardSprite* tile = VarnCollectionCardSprite::create(name.c_str(), copies);
        // The index still advances past a tile that could not be made, so tags match positions in
        // m_collection and may have gaps.
        if (!tile) continue;
        const engine::Size size = tile->getContentSize();
        tile->setPosition({kGatherX * size.width, rowY(m_fillIndex, size.height)});
        tile->setAnchorPoint(engine::Vec2::ANCHOR_MIDDLE);
        tile->addTouchEventListener(this, toucheventselector(VarnCollection::_scrollEventCard));
        strip->addChild(tile, kZTile, m_fillIndex);
        // Every new tile pops in, whatever the stored filters say; the unwanted ones pop out
        // together when the fill ends.
        _setCardVisibleTouchEnabled(tile);
    }
}

// Animates only when the combined visibility changes. For a tile already hidden by its cost,
// switching its faction off merely records the flag.
void VarnCollection::_setTileFlag(VarnCollectionCardSprite* tile, bool costFlag, bool through) {
    const bool wasShown = tile->isShown();
    if (costFlag)
        tile->setTeamScoreStatus(through);
    else
        tile->setCardFilterStatus(through);
    if (wasShown == tile->isShown()) return;
    if (tile->isShown()) {
        _setCardVisibleTouchEnabled(tile);
        return;
    }
    // This also stops a running move to a column, as does the pop-in path, so callers must run
    // _sortCard after changing flags.
    tile->stopAllActions();
    tile->runAction(engine::Sequence::create(
        engine::EaseBackOut::create(engine::ScaleTo::create(kPopOutSeconds, 0)),
        engine::CallFuncN::create(this, callfuncN_selector(VarnCollection::_callbackCardSpriteHide)),
        nullptr));
}

void VarnCollection::_callbackCardSpriteHide(engine::Node* node) {
    auto* tile = dynamic_cast<VarnCollectionCardSprite*>(node);
    // Runs when the pop-out ends; until then the tile stays visible and touchable. A tile that is
    // meant to be shown again is left as it is.
    if (!tile || tile->isShown()) return;
    tile->setVisible(false);
    tile->setTouchEnabled(false);
}

void VarnCollection::_setCardVisibleTouchEnabled(VarnCollectionCardSprite* tile) {
    // Ends a pop-out still in progress, whose final callback and shrinking would otherwise work
    // against the pop-in.
    tile->stopAllActions();
    tile->setScale(0);
    tile->setVisible(true);
    tile->setTouchEnabled(true);
    tile->runAction(engine::EaseBackOut::create(engine::ScaleTo::create(kPopInSeconds, 1)));
}

// Only switches flags off, which is enough because tiles are created with both on. A missing
// button hides nothing.
void VarnCollection::_setCardEnableFilter() {
    for (VarnCollectionCardSprite* tile : _tiles()) {
        for (int i = 0; i < kCostButtons; ++i) {
            VarnCollectionSprite* button = _costButton(i);
            if (button && !button->getTouchSpriteStatus() && _costButtonOf(tile->getCommandPoints()) == i)
                _setTileFlag(tile, true, false);
        }
        for (int i = 0; i < kFactionButtons; ++i) {
            VarnCollectionSprite* button = _factionButton(i);
            if (button && !button->getTouchSpriteStatus() && button->getName() == tile->getCardFraction())
                _setTileFlag(tile, false, false);
        }
    }
    _removeLoadingHint();
}

void VarnCollection::_removeLoadingHint() {
    engine::Node* layer = _getLayerByNodeTag(kTagDownNode);
    engine::Node* hint = layer ? layer->getChildByTag(kTagLoadingHint) : nullptr;
    if (!hint) return;
    const engine::Size size = hint->getContentSize();
    // The endless floating has to stop first, or it would go on shifting the hint during its exit.
    hint->stopAllActions();
    hint->setAnchorPoint({1, 1});
    hint->runAction(engine::Sequence::create(
        engine::Spawn::create(engine::ScaleTo::create(kHintLeaveSeconds, 0),
                              engine::MoveBy::create(kHintLeaveSeconds, {size.width / 2, size.height / 2}),
                              nullptr),
        engine::RemoveSelf::create(true), nullptr));
}

void VarnCollection::_setLabel(int nodeTag, const char* name, int value) {
    if (auto* label = dynamic_cast<engine::ui::TextBase*>(_getWidget(nodeTag, name)))
        label->setText(std::to_string(value));
}

void VarnCollection::_updateCardsInfo() {
    int copies = 0;
    for (const auto& entry : m_collection) copies += entry.second;
    _setLabel(kTagUpNode, "LabelBMFontCopiesValue", copies);
    _setLabel(kTagUpNode, "LabelBMFontTotalValue", static_cast<int>(m_collection.size()));
    // Opens the screen to touches. Total and copies count the whole collection regardless of
    // filters: entries with 3, 1 and 2 copies give a total of 3 and 6 copies.
    m_filling = false;
    _setSizeScrollPane();
    _sortCard();
    engine::log("VarnCollection: %d of %d cards shown",
                static_cast<int>(std::count_if(m_sorted.begin(), m_sorted.end(),
                                               [](auto* tile) { return tile->isShown(); })),
                static_cast<int>(m_sorted.size()));
}

void VarnCollection::_setSizeScrollPane() {
    const std::vector<VarnCollectionCardSprite*> tiles = _tiles();
    const int shown = static_cast<int>(
        std::count_if(tiles.begin(), tiles.end(), [](auto* tile) { return tile->isShown(); }));
    _setLabel(kTagUpNode, "LabelBMFontShowValue", shown);
    // Keeps the All button in step with single filter changes, since its next press inverts this
    // value.
    m_allShown = shown == static_cast<int>(tiles.size());
    engine::ui::ScrollView* strip = _strip();
    if (!strip) return;
    // An odd tile still needs a full column, so 13 shown count as 14 and scroll, while 12 fit.
    const int evenShown = shown + shown % 2;
    const engine::Size size = strip->getContentSize();
    engine::Node* first = strip->getChildByTag(0);
    if (evenShown <= kTilesWithoutScroll || !first) {
        // An inner size equal to the strip's own leaves nothing to scroll. This is also the way
        // out when no tile is tagged 0 to give a width.
        strip->setInnerContainerSize(size);
        return;
    }
    const float w = first->getContentSize().width;
    // Takes every tile to be as wide as the first. For 14 shown and a width of 100 this gives 7 *
    // 120 + 20 = 860: the last tile ends at 840, leaving the same margin of 20 as on the left.
    strip->setInnerContainerSize(
        {kColumnStep * w * static_cast<float>(evenShown / 2) + kInnerMargin * w, size.height});
}

void VarnCollection::_sortCard() {
    m_sorted = _tiles();
    // A stable sort keeps tiles of equal cost in their strip order, so they do not trade places
    // without reason.
    std::stable_sort(m_sorted.begin(), m_sorted.end(), [](auto* left, auto* right) {
        return left->getCommandPoints() < right->getCommandPoints();
    });
    int place = 0;
    for (VarnCollectionCardSprite* tile : m_sorted) {
        const engine::Size size = tile->getContentSize();
        // Place 5 gives column 2, centred at 3.1 widths, in the upper row.
        const engine::Vec2 target{
            kFirstColumnX * size.width + kColumnStep * size.width * std::floor(place / 2.0f),
            rowY(place, size.height)};
        // Replaces only the earlier move, so a pop-in or pop-out in progress continues beside the
        // new one.
        tile->stopActionByTag(kActionTagMove);
        engine::Action* move = engine::MoveTo::create(kMoveSeconds, target);
        move->setTag(kActionTagMove);
        tile->runAction(move);
        // Hidden tiles take no place of their own: with the second of three hidden, the places are
        // 0, 1 and 1, so it waits where the next shown tile stands and no gap appears.
        if (tile->isShown()) ++place;
    }
}
