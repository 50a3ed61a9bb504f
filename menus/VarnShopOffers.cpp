// The shop's offers: the strip of tiles, selecting one, the centre panel that shows the selection,
// the buy button and buying.
#include <cstdio>
#include <string>
#include <vector>

#include "Classes/GameEffects/VarnArt.h"
#include "Classes/GameEffects/VarnSoundPlayer.h"
#include "Classes/GameEffects/VarnSubtitles.h"
#include "data/VarnSoundId.h"
#include "engine/actions/Actions.h"
#include "engine/platform/Log.h"
#include "engine/render/LabelTTF.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"
#include "menus/VarnShop.h"
#include "menus/VarnShopElement.h"
#include "online/VarnSendRequestStatistic.h"
#include "store/VarnWorkingDB.h"
#include "ui/VarnScreenControls.h"

namespace {

constexpr const char* kStripName = "ScrollViewDown";
constexpr const char* kZoomHolder = "ImageViewCardBuy";
constexpr const char* kNameLabel = "LabelBMFontBoosterPack";
constexpr const char* kPriceLabel = "LabelBMFontPrice";
constexpr const char* kTextPanel = "ImageViewTextPanel";
constexpr const char* kBuyButton = "ButtonBuy";
constexpr const char* kCreditsLabel = "LabelBMFontCreditsValue";

constexpr int kZTile = 1;
constexpr float kTileGrowSeconds = 0.5f;
constexpr float kSortSeconds = 0.2f;

// Opacity of the buy button with and without a selection. Too few credits hide the button instead
// of dimming it.
constexpr uint8_t kBuySelected = 255;
constexpr uint8_t kBuyDimmed = 130;

// The selected offer's picture, by kind; kinds not listed take the booster row.
struct ZoomPicture {
    int type;
    const char* folder;
    float scale;
};
constexpr ZoomPicture kZoomPictures[] = {
    {VarnShopElement::kElementTypeBooster, "images/boosterszoom/", 1.1f},
    {VarnShopElement::kElementTypeCardBack, "images/cardbackzoom/", 0.4f * 1.1f},
    {VarnShopElement::kElementTypeAvatar, "images/avatarszoom/", 1.1f},
    {VarnShopElement::kElementTypeCampaign, "images/campaign/", 1.1f},
};
constexpr const char* kZoomSuffix = "_zoom.png";
constexpr int kZZoomImage = -1;
constexpr float kLeaveSeconds = 0.2f;
// Where the next pack starts its slide, in the holder's coordinates; the slide ends at x 0, where
// the picture was first placed.
constexpr float kBoosterReturnX = 300;

// The centre panel's texts.
constexpr float kNameScale = 0.5f;
constexpr float kNameWidth = 380;
constexpr float kPriceScale = 1;
constexpr float kPriceWidth = 250;
constexpr float kDescriptionSize = 24;
const engine::Size kDescriptionBox{380, 160};
const engine::Vec2 kDescriptionPosition{5, -50};
constexpr float kTypeInterval = 0.03f;

// A missing node, or one that is not a text widget, is passed over, so callers can hand in a
// lookup result unchecked.
void setText(engine::Node* node, const std::string& text) {
    if (auto* label = dynamic_cast<engine::ui::TextBase*>(node)) label->setText(text);
}

const ZoomPicture& zoomPicture(int type) {
    for (const ZoomPicture& picture : kZoomPictures)
        if (picture.type == type) return picture;
    return kZoomPictures[0];
}

}  // namespace

engine::ui::ScrollView* VarnShop::_strip() const {
    return dynamic_cast<engine::ui::ScrollView*>(_getWidget(kTagDownNode, kStripName));
}

// Fills the strip from two parallel lists, where names[i] belongs to types[i]. Rejected entries
// are dropped before they join the strip; the tiles are autoreleased, so nothing has to be freed
// here.
void VarnShop::_loadOffers() {
    engine::ui::ScrollView* strip = _strip();
    if (!strip) return;
    strip->setInertiaScrollEnabled(false);
    std::vector<std::string> names;
    std::vector<int> types;
    VarnWorkingDB().loadDeckElementsForShop(names, types);
    // Counts accepted tiles, not list entries, so a rejected offer leaves no gap. It gives both
    // the place and the tag: the third accepted tile has tag 2 and stands at x 105 + 2 * 180 =
    // 465.
    int shown = 0;
    for (size_t i = 0; i < names.size(); ++i) {
        VarnShopElement* tile = VarnShopElement::create(names[i], types[i]);
        if (!tile) continue;
        // An offer without its data file has no name or price of its own: it is not for sale.
        if (!tile->hasElementData()) {
            engine::log("VarnShop: %s has no data file and is not offered", names[i].c_str());
            continue;
        }
        // A negative price in the data file keeps an item out of the strip.
        if (tile->getElementPrice() < 0) continue;
        tile->setAnchorPoint(engine::Vec2::ANCHOR_MIDDLE);
        tile->setPosition(engine::Vec2(kTileFirstX + kTileStep * static_cast<float>(shown), kTileY));
        tile->setTouchEnabled(true);
        tile->addTouchEventListener(this, toucheventselector(VarnShop::_onTouchShopElement));
        strip->addChild(tile, kZTile, shown);
        tile->setScale(0);
        tile->runAction(engine::EaseBackOut::create(engine::ScaleTo::create(kTileGrowSeconds, 1)));
        ++shown;
    }
    _setSizeScrollPane(strip, kStripVisibleTiles, kStripSpacing);
}

// Up to count tiles the inner container equals the view and there is nothing to scroll. Seven
// tiles give 7 * 180 + 30 = 1290; the last one is centred at 1185, so it has the same 105 to the
// right edge as the first has to the left.
void VarnShop::_setSizeScrollPane(engine::ui::ScrollView* strip, int count, float) {
    const size_t tiles = strip->getChildren().size();
    if (static_cast<int>(tiles) <= count) {
        strip->setInnerContainerSize(strip->getContentSize());
        return;
    }
    constexpr float kEndRoom = 30;
    strip->setInnerContainerSize(
        engine::Size(kTileStep * static_cast<float>(tiles) + kEndRoom, strip->getContentSize().height));
}

// Finds the selection by looking at the frames, as no pointer to it is kept. The touch handler
// switches the other tiles off, so at most one should be active; if there were more, the last in
// child order would win.
VarnShopElement* VarnShop::_selectedTile() const {
    engine::ui::ScrollView* strip = _strip();
    VarnShopElement* selected = nullptr;
    if (!strip) return nullptr;
    for (engine::Node* node : strip->getChildren())
        if (auto* tile = dynamic_cast<VarnShopElement*>(node); tile && tile->isElementActive())
            selected = tile;
    return selected;
}

void VarnShop::_onTouchShopElement(engine::Ref* sender, engine::ui::TouchEventType event) {
    auto* tile = dynamic_cast<VarnShopElement*>(sender);
    if (!tile || m_leaving || !varn_screen::pressFeedback(tile, event)) return;
    if (engine::ui::ScrollView* strip = _strip())
        for (engine::Node* node : strip->getChildren())
            if (auto* other = dynamic_cast<VarnShopElement*>(node); other && other != tile)
                other->setElementActive(false);
    // A toggle: touching the selected tile again deselects it. The steps below read the new state,
    // so it has to change before them.
    tile->setElementActive(!tile->isElementActive());
    // Done before the holder lookup, so the button follows the selection even when the layout has
    // no holder.
    _setBuyButtonEnable(tile);
    engine::ui::Widget* holder = _getWidget(kTagCenterNode, kZoomHolder);
    if (!holder) return;
    // The picture's tag ties it to its tile: tile 2 owns picture 1002. That shows whether the
    // picture in the holder belongs to another offer, including one still shrinking away after a
    // purchase, which is then removed at once.
    const int zoomTag = tile->getTag() + kTagZoomImageOffset;
    const std::vector<engine::Node*> shown = holder->getChildren();
    const bool otherShown = !shown.empty() && shown.front()->getTag() != zoomTag;
    if (otherShown || !tile->isElementActive()) holder->removeAllChildren();
    if (!tile->isElementActive()) {
        _setClearZoomElementInfo();
        return;
    }
    // A picture already there for this tile is kept, which avoids loading it again and restarting
    // the description.
    if (!holder->getChildByTag(zoomTag)) _addImageZoom(tile);
}

void VarnShop::_addImageZoom(VarnShopElement* tile) {
    engine::ui::Widget* holder = _getWidget(kTagCenterNode, kZoomHolder);
    if (!holder) return;
    const ZoomPicture& rule = zoomPicture(tile->getElementType());
    auto* image = engine::ui::ImageView::create();
    VarnArt::loadImage(image, rule.folder + tile->getName() + kZoomSuffix);
    image->setScale(rule.scale);
    image->setPosition(engine::Vec2::ZERO);
    holder->addChild(image, kZZoomImage, tile->getTag() + kTagZoomImageOffset);
    _showElementInfo(tile);
}

void VarnShop::_showElementInfo(VarnShopElement* tile) {
    engine::ui::Widget* name = _getWidget(kTagCenterNode, kNameLabel);
    setText(name, tile->getElementName());
    varn_screen::setScaleWithin(name, kNameScale, kNameWidth);
    // The label is replaced before the typewriter starts, because _wordAppear looks it up by tag
    // and writes into whichever one is there.
    varn_screen::replaceTypedLabel(_getWidget(kTagCenterNode, kTextPanel), kTagDescription, kDescriptionSize,
                                   kDescriptionBox, kDescriptionPosition);
    m_subtitles->m_textChangedTarget = this;
    m_subtitles->m_onTextChanged = static_cast<VarnSubtitles::SEL_TextChanged>(&VarnShop::_wordAppear);
    m_subtitles->m_interval = kTypeInterval;
    // One entry holds the whole description. Setting the list replaces what a previous selection
    // left to type, and m_running is switched on last, when target, callback and interval are in
    // place.
    m_subtitles->setDialogueList({{"", tile->getElementText(), nullptr}});
    m_subtitles->m_running = true;
    char price[32];
    std::snprintf(price, sizeof price, "%.0f", static_cast<double>(tile->getElementPrice()));
    engine::ui::Widget* priceLabel = _getWidget(kTagCenterNode, kPriceLabel);
    setText(priceLabel, price);
    varn_screen::setScaleWithin(priceLabel, kPriceScale, kPriceWidth);
}

// The label is looked up on each call instead of being remembered, since selecting or clearing
// replaces it. The string is set whole, not appended to, and without a label the text is dropped.
void VarnShop::_wordAppear(const std::string&, const std::string& text, void*) {
    engine::ui::Widget* panel = _getWidget(kTagCenterNode, kTextPanel);
    if (auto* label =
            panel ? dynamic_cast<engine::LabelTTF*>(panel->getChildByTag(kTagDescription)) : nullptr)
        label->setString(text);
}

// Leaves the picture alone: the touch handler has already removed it, and after a purchase it is
// still playing its exit. The typewriter stops first, so that it does not write on into the fresh
// empty label.
void VarnShop::_setClearZoomElementInfo() {
    m_subtitles->m_running = false;
    setText(_getWidget(kTagCenterNode, kNameLabel), "");
    setText(_getWidget(kTagCenterNode, kPriceLabel), "");
    varn_screen::replaceTypedLabel(_getWidget(kTagCenterNode, kTextPanel), kTagDescription, kDescriptionSize,
                                   kDescriptionBox, kDescriptionPosition);
}

// With nothing selected the button stays visible and touchable but dimmed; a touch then finds no
// selected tile and buys nothing. With 50 credits a price of 50 shows the button and 51 hides it.
void VarnShop::_setBuyButtonEnable(VarnShopElement* tile) {
    engine::ui::Widget* buy = _getWidget(kTagCenterNode, kBuyButton);
    const bool selected = tile && tile->isElementActive();
    if (buy) buy->setOpacity(selected ? kBuySelected : kBuyDimmed);
    // An item that costs exactly the credits left can be bought.
    _setBuyButtonEnable(selected && tile->getElementPrice() > static_cast<float>(m_credits));
}

// The argument means credits are lacking, so true hides the button. Take care with the overload: a
// pointer of some type other than VarnShopElement would convert to bool and land here.
void VarnShop::_setBuyButtonEnable(bool lacking) {
    if (engine::ui::Widget* buy = _getWidget(kTagCenterNode, kBuyButton)) {
        buy->setVisible(!lacking);
        buy->setTouchEnabled(!lacking);
    }
}

void VarnShop::_onTouchBuyButton(engine::Ref*, engine::ui::TouchEventType event) {
    if (m_leaving) return;
    if (event == engine::ui::TOUCH_EVENT_BEGAN) VarnSoundPlayer::playSound(VarnSound::kButton);
    if (event != engine::ui::TOUCH_EVENT_ENDED) return;
    if (VarnShopElement* tile = _selectedTile()) _buy(tile);
}

// All checks come before the data base step, and the picture, credits and strip change only after
// it succeeds, so a refusal leaves the offer in place.
void VarnShop::_buy(VarnShopElement* tile) {
    engine::log("element->getElementType() = %d", tile->getElementType());
    const bool booster = tile->getElementType() == VarnShopElement::kElementTypeBooster;
    // The credits shown must be the stored ones; a figure changed in memory buys nothing. Credits
    // whose seal is broken read as none (the seal reports that itself).
    int stored = 0;
    int raiting = 0;
    if (VarnWorkingDB().loadPlayerSetting(stored, raiting) == 0) {
        _refusePurchase(tile, "the stored credits cannot be trusted");
        return;
    }
    if (stored != m_credits) {
        engine::log("VarnShop: credits changed in memory");
        VarnSendRequestStatistic::sharedSendRequestStatistic()->sendRequestBreak(
            kBreakIdShopCredits, std::to_string(m_credits) + ":" + std::to_string(stored));
        _refusePurchase(tile, "the credits shown were not the stored ones");
        return;
    }
    // A price beyond what credits can hold (the one no player can pay, set on a price changed in
    // memory) is refused here rather than converted.
    const float listed = tile->getElementPrice();
    // Written as a negated range so that a value that is not a number is refused too. Floats below
    // the limit reach at most 2147483520, which fits an int, so the conversion below cannot
    // overflow.
    if (!(listed >= 0 && listed < VarnShopElement::kUnpayablePrice)) {
        _refusePurchase(tile, "its price cannot be paid");
        return;
    }
    const int price = static_cast<int>(listed);
    // Price and item in one step: nothing is paid for an item the data base does not grant (an
    // element already owned, a booster kind it has no row for).
    if (!VarnWorkingDB().saveBuyElementInShop(tile->getName(), tile->getElementType(), tile->getElementBack(),
                                              tile->getFraction(), price)) {
        _refusePurchase(tile, "the data base did not grant it");
        return;
    }
    _imageLeaves(booster);
    m_credits -= price;
    // Must follow the deduction. With 120 credits and a pack at 50 the first purchase leaves 70
    // and the button stays; the second leaves 20 and hides it.
    _setBuyButtonEnable(tile);
    _changeScaleLabel(_getWidget(kTagCenterNode, kCreditsLabel), m_credits);
    // A booster stays in the strip, selected, and can be bought again; the other kinds leave the
    // strip below.
    if (booster) return;
    _setClearZoomElementInfo();
    _setBuyButtonEnable(false);
    tile->setElementActive(false);
    // The strip gives up its reference here, which may destroy the tile, so tile must not be used
    // after this line. The resize has to follow, because it counts the strip's children.
    tile->removeFromParent();
    if (engine::ui::ScrollView* strip = _strip())
        _setSizeScrollPane(strip, kStripVisibleTiles, kStripSpacing);
    _sortElenemt();
}

// Reads the stored credits straight into m_credits, so the comparison in _buy starts from the
// stored figure at the next try. The button is updated after that, as it depends on the new
// amount.
void VarnShop::_refusePurchase(VarnShopElement* tile, const char* why) {
    engine::log("VarnShop: %s was not bought: %s", tile->getName().c_str(), why);
    // What the shop shows and allows follows the stored figure from here on, not the one it held.
    int raiting = 0;
    VarnWorkingDB().loadPlayerSetting(m_credits, raiting);
    _setBuyButtonEnable(tile);
    setText(_getWidget(kTagCenterNode, kCreditsLabel), std::to_string(m_credits));
}

void VarnShop::_imageLeaves(bool booster) {
    engine::ui::Widget* holder = _getWidget(kTagCenterNode, kZoomHolder);
    if (!holder || holder->getChildren().empty()) return;
    engine::Node* image = holder->getChildren().front();
    const float scale = image->getScale();
    image->stopAllActions();
    if (booster) {
        // Shrinks, and another pack slides in.
        image->runAction(engine::Sequence::create(
            engine::EaseBackIn::create(engine::ScaleTo::create(kLeaveSeconds, 0)),
            engine::Place::create(engine::Vec2(kBoosterReturnX, image->getPositionY())),
            engine::ScaleTo::create(0, scale),
            engine::EaseBackOut::create(
                engine::MoveTo::create(kLeaveSeconds, engine::Vec2(0, image->getPositionY()))),
            nullptr));
        return;
    }
    // The picture stays in the holder until the shrink ends and then removes itself.
    image->runAction(
        engine::Sequence::create(engine::EaseBackIn::create(engine::ScaleTo::create(kLeaveSeconds, 0)),
                                 engine::RemoveSelf::create(), nullptr));
}

// Closes the gap a sold tile leaves, following child order. If the second of four goes, those at
// 465 and 645 move to 285 and 465. Tags stay as they were, so after this a tag no longer tells a
// tile's place.
void VarnShop::_sortElenemt() {
    engine::ui::ScrollView* strip = _strip();
    if (!strip) return;
    int position = 0;
    for (engine::Node* tile : strip->getChildren()) {
        // Stops a slide still running from an earlier purchase, which would otherwise pull towards
        // an outdated place. Going by tag spares the tile's other actions.
        tile->stopActionByTag(kActionTagMove);
        engine::Action* move = engine::MoveTo::create(
            kSortSeconds, engine::Vec2(kTileFirstX + kTileStep * static_cast<float>(position++), kTileY));
        move->setTag(kActionTagMove);
        tile->runAction(move);
    }
}

// The arrow's tag gives the direction: kTagArrowToStart scrolls to the start, any other tag to the
// end.
void VarnShop::_onTouchScroolViewButton(engine::Ref* sender, engine::ui::TouchEventType event) {
    auto* arrow = dynamic_cast<engine::ui::Widget*>(sender);
    if (!arrow || m_leaving || !varn_screen::pressFeedback(arrow, event)) return;
    varn_screen::scrollStripStep(_strip(), arrow->getTag() == kTagArrowToStart);
}
