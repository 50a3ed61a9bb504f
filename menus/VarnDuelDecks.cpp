// The duel set-up's decks: the strip of deck tiles that both sides choose from, the two packs that
// show each side's deck, and the deck panel that slides up over the packs while a side chooses.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "Classes/GameEffects/VarnArt.h"
#include "Classes/GameEffects/VarnLampContainer.h"
#include "Classes/GameEffects/VarnSoundPlayer.h"
#include "data/VarnGameSetting.h"
#include "data/VarnSoundId.h"
#include "engine/actions/Actions.h"
#include "engine/director/Director.h"
#include "engine/platform/Log.h"
#include "engine/render/LabelBMFont.h"
#include "engine/ui/Text.h"
#include "menus/VarnDuel.h"
#include "store/VarnWorkingDB.h"
#include "ui/VarnBuilderDeckConteiner.h"

namespace {

struct PackSide {
    int side;
    const char* pack;
    const char* nameLabel;
};
constexpr PackSide kPacks[] = {{VarnDuel::kSidePlayer, "ImageViewDeckPackLeft", "LabelBMFontNameLeft"},
                               {VarnDuel::kSideOpponent, "ImageViewDeckPackRight", "LabelBMFontNameRight"}};

const PackSide* packSide(int side) {
    for (const PackSide& pack : kPacks)
        if (pack.side == side) return &pack;
    return nullptr;
}

constexpr const char* kStripName = "ScrollViewDeckName";
constexpr const char* kArrowNames[] = {"ButtonDeckNameRight", "ButtonDeckNameLeft"};

// What the packs carry beside the layout's children.
constexpr int kZPackPart = 10;
constexpr int kZPackCardBack = 1;
constexpr const char* kLock = "bb_deckLocked.png";
constexpr float kLockBelowCentre = -103;
constexpr const char* kCardBackFormat = "%s%s.png";
constexpr const char* kCardBackFolder = "images/cardback/";
const engine::Color3B kCountFull{255, 255, 255};
const engine::Color3B kCountShort{255, 0, 0};

// The deck panel's title.
constexpr const char* kTitlePicture = "dc_panelDeckName.png";
constexpr float kTitleScale = 1.2f;
const engine::Vec2 kTitlePosition{640, -100};
constexpr int kZTitle = 1;
constexpr const char* kTitleFont = "fonts/play_100_0.fnt";
constexpr float kTitleLabelScale = 0.4f;
constexpr int kZTitleLabel = 2;
constexpr const char* kTitleInitialText = "000000";

// The tiles of the strip.
constexpr int kZTile = 1;
constexpr float kTileFirstX = 0.6f;
constexpr float kTileStep = 1.1f;
constexpr float kTileRaise = 10;
constexpr float kTileGrowSeconds = 0.5f;
constexpr float kMaxSpacing = 0.2f;

// The tile fade: tiles farther than this from the screen's centre fade out, by two steps a point.
constexpr float kDesignCentreX = engine::Director::kDesignWidth / 2;
constexpr float kFadeStart = 450;
constexpr float kFadePerPoint = 2;
constexpr int kFadeFramesAfterDrag = 8;
constexpr float kFadeDelayAfterDrag = 0.02f;
constexpr int kFadeFramesAfterArrow = 11;

// The share of the strip's scroll range that x stands at, in percent.
float percentAt(engine::ui::ScrollView* strip, float x) {
    const float range = strip->getInnerContainerSize().width - strip->getContentSize().width;
    return x / (range > 0 ? range : strip->getContentSize().width) * 100;
}

}  // namespace

engine::ui::ScrollView* VarnDuel::_strip() const {
    return dynamic_cast<engine::ui::ScrollView*>(_getWidget(kTagDeckPanelNode, kStripName));
}

engine::ui::Widget* VarnDuel::_pack(int side) const {
    const PackSide* pack = packSide(side);
    return pack ? _getWidget(kTagCenterNode, pack->pack) : nullptr;
}

VarnBuilderDeckConteiner* VarnDuel::_tile(int deckId) const {
    engine::ui::ScrollView* strip = _strip();
    return strip ? dynamic_cast<VarnBuilderDeckConteiner*>(strip->getChildByTag(deckId)) : nullptr;
}

void VarnDuel::_wireDeckPanel() {
    for (const char* name : kArrowNames)
        if (engine::ui::Widget* arrow = _getWidget(kTagDeckPanelNode, name))
            arrow->addTouchEventListener(this, toucheventselector(VarnDuel::_onTouchScroolViewButton));
    engine::Node* layer = _getLayerByNodeTag(kTagDeckPanelNode);
    if (!layer) return;
    engine::Sprite* title = VarnArt::createSprite(kTitlePicture);
    title->setAnchorPoint(engine::Vec2::ANCHOR_MIDDLE);
    title->setScale(kTitleScale);
    title->setPosition(kTitlePosition);
    layer->addChild(title, kZTitle, kTagPanelTitle);
    if (engine::LabelBMFont* label = engine::LabelBMFont::create(kTitleInitialText, kTitleFont)) {
        label->setScale(kTitleLabelScale);
        label->setPosition(title->getContentSize().width / 2, title->getContentSize().height / 2);
        title->addChild(label, kZTitleLabel, kTagPanelTitleLabel);
    }
}

void VarnDuel::_addPackParts() {
    for (const PackSide& side : kPacks) {
        engine::ui::Widget* pack = _pack(side.side);
        if (!pack || pack->getChildByTag(kTagPackLamps)) continue;
        const engine::Vec2 centre(pack->getContentSize().width / 2, pack->getContentSize().height / 2);
        if (VarnLampContainer* lamps = VarnLampContainer::create()) {
            lamps->setPosition(centre);
            pack->addNode(lamps, kZPackPart, kTagPackLamps);
        }
        engine::Sprite* lock = VarnArt::createSprite(kLock);
        lock->setAnchorPoint(engine::Vec2::ANCHOR_MIDDLE);
        lock->setPosition(centre + engine::Vec2(0, kLockBelowCentre));
        lock->setVisible(false);
        pack->addNode(lock, kZPackPart, kTagPackLock);
    }
}

void VarnDuel::_loadDecksWithBack() {
    std::vector<std::string> names;
    std::vector<std::string> cardBacks;
    std::vector<int> counts;
    std::vector<int> ids;
    std::vector<bool> isBase;
    VarnWorkingDB().loadDeckNamesForBuilderWithBackAndBase(names, cardBacks, counts, ids, isBase);
    VarnGameSetting* setting = _gameSetting();
    const bool shortDecksToo = setting && setting->isAccessTestFunctions();

    engine::ui::ScrollView* strip = _strip();
    if (!strip) return;
    strip->setInertiaScrollEnabled(false);
    strip->setBounceEnabled(false);
    strip->addEventListenerScrollView(
        this, static_cast<engine::ui::SEL_ScrollViewEvent>(&VarnDuel::_scrollEventDeckScrool));
    _addPackParts();

    int shown = 0;
    for (size_t i = 0; i < ids.size(); ++i) {
        if (!shortDecksToo && counts[i] < VarnBuilderDeckConteiner::kFullDeck) continue;
        VarnBuilderDeckConteiner* tile =
            VarnBuilderDeckConteiner::create(names[i].c_str(), cardBacks[i].c_str(), counts[i], isBase[i]);
        if (!tile) continue;
        const engine::Size size = tile->getContentSize();
        tile->setPosition(size.width * (kTileFirstX + kTileStep * shown), size.height / 2 + kTileRaise);
        tile->setAnchorPoint(engine::Vec2::ANCHOR_MIDDLE);
        tile->setTouchEnabled(true);
        tile->addTouchEventListener(this, toucheventselector(VarnDuel::_scrollEventDeck));
        tile->setDeckId(ids[i]);
        strip->addChild(tile, kZTile, ids[i]);
        tile->setScale(0);
        tile->runAction(engine::EaseBackOut::create(engine::ScaleTo::create(kTileGrowSeconds, 1)));
        if (shown == 0) {
            _chooseDeck(kSidePlayer, tile);
            _chooseDeck(kSideOpponent, tile);
        }
        ++shown;
    }
    if (shown == 0) engine::log("VarnDuel: no deck to offer");
    _setSizeScrollPane(strip, kStripVisibleTiles, kStripSpacing);
}

void VarnDuel::_chooseDeck(int side, VarnBuilderDeckConteiner* tile) {
    (side == kSidePlayer ? m_playerDeckId : m_opponentDeckId) = tile->getTag();
    engine::ui::Widget* pack = _pack(side);
    if (!pack) return;
    auto* lamps = dynamic_cast<VarnLampContainer*>(pack->getChildByTag(kTagPackLamps));
    if (lamps && tile->getLampContainer()) lamps->setLampStatusCopy(tile->getLampContainer());
    if (engine::Node* lock = pack->getChildByTag(kTagPackLock)) lock->setVisible(tile->isBase());
}

void VarnDuel::_setSizeScrollPane(engine::ui::ScrollView* strip, int count, float spacing) {
    const std::vector<engine::Node*>& tiles = strip->getChildren();
    if (static_cast<int>(tiles.size()) <= count || tiles.empty()) {
        strip->setInnerContainerSize(strip->getContentSize());
        return;
    }
    const float width = tiles.front()->getContentSize().width;
    const float inner =
        width * kTileStep * static_cast<float>(tiles.size()) + std::min(spacing, kMaxSpacing) * width;
    strip->setInnerContainerSize(engine::Size(inner, strip->getContentSize().height));
}

void VarnDuel::_setUpdateNameCount() {
    for (const PackSide& side : kPacks) {
        const int deckId = side.side == kSidePlayer ? m_playerDeckId : m_opponentDeckId;
        VarnBuilderDeckConteiner* tile = _tile(deckId);
        // No deck offered: the packs stay as the layout drew them.
        if (!tile) continue;
        engine::ui::Widget* pack = _pack(side.side);
        if (pack) {
            if (auto* count = dynamic_cast<engine::ui::TextBase*>(pack->getChildByTag(kTagPackCount))) {
                char text[16];
                std::snprintf(text, sizeof text, "%d", tile->getCardCount());
                count->setText(text);
                count->setColor(tile->getCardCount() >= VarnBuilderDeckConteiner::kFullDeck ? kCountFull
                                                                                            : kCountShort);
            }
            _setUpdatePackFrame(pack, deckId);
        }
        if (auto* name = dynamic_cast<engine::ui::TextBase*>(_getWidget(kTagCenterNode, side.nameLabel)))
            name->setText(tile->getName());
    }
}

void VarnDuel::_setUpdatePackFrame(engine::Node* pack, int deckId) {
    std::string cardBack;
    VarnWorkingDB().loadCardFractionForBuilder(deckId, cardBack);
    auto* widget = dynamic_cast<engine::ui::Widget*>(pack);
    if (!widget) return;
    if (engine::Node* old = widget->getChildByTag(kTagPackCardBack)) old->removeFromParent();
    if (cardBack.empty()) {
        engine::log("VarnDuel: deck %d has no card back", deckId);
        return;
    }
    char picture[256];
    std::snprintf(picture, sizeof picture, kCardBackFormat, kCardBackFolder, cardBack.c_str());
    engine::Sprite* back = VarnArt::createSprite(picture);
    back->setAnchorPoint(engine::Vec2::ANCHOR_MIDDLE);
    back->setPosition(widget->getContentSize().width / 2, widget->getContentSize().height / 2);
    widget->addNode(back, kZPackCardBack, kTagPackCardBack);
}

void VarnDuel::_showOrHideDeckPanel(bool show) {
    if (m_panelMoving) return;
    engine::Node* root = getChildByTag(kTagLayoutRoot);
    engine::Node* panel = root ? root->getChildByTag(kTagDeckPanelNode) : nullptr;
    engine::Node* center = root ? root->getChildByTag(kTagCenterNode) : nullptr;
    if (!panel || !center) return;
    const float shift = show ? kPanelShift : -kPanelShift;
    m_panelShown = show;
    m_panelMoving = true;
    center->runAction(engine::MoveBy::create(kPanelMoveSeconds, engine::Vec2(0, -shift)));
    panel->runAction(engine::Sequence::create(
        engine::MoveBy::create(kPanelMoveSeconds, engine::Vec2(0, shift)),
        engine::CallFunc::create(this, callfunc_selector(VarnDuel::_callbackShowHideDeckPanel)), nullptr));
}

void VarnDuel::_callbackShowHideDeckPanel() { m_panelMoving = false; }

void VarnDuel::_onTouchPackButton(engine::Ref* sender, engine::ui::TouchEventType event) {
    auto* pack = dynamic_cast<engine::ui::Widget*>(sender);
    if (!pack || m_leaving) return;
    switch (event) {
        case engine::ui::TOUCH_EVENT_BEGAN:
            pack->setScale(kPressedScale);
            engine::log("Touch Tag = %d", pack->getTag());
            VarnSoundPlayer::playSound(VarnSound::kButton);
            return;
        case engine::ui::TOUCH_EVENT_CANCELED:
            pack->setScale(1);
            return;
        case engine::ui::TOUCH_EVENT_ENDED:
            break;
        default:
            return;
    }
    pack->setScale(1);
    _showOrHideDeckPanel(true);
    m_side = pack->getTag();
    if (engine::Node* layer = _getLayerByNodeTag(kTagDeckPanelNode)) {
        engine::Node* title = layer->getChildByTag(kTagPanelTitle);
        auto* label =
            title ? dynamic_cast<engine::LabelBMFont*>(title->getChildByTag(kTagPanelTitleLabel)) : nullptr;
        VarnGameSetting* setting = _gameSetting();
        if (label && setting)
            label->setString(m_side == kSidePlayer ? setting->getUserName() : setting->getOpponentName());
    }
    engine::ui::ScrollView* strip = _strip();
    VarnBuilderDeckConteiner* tile = _tile(m_side == kSidePlayer ? m_playerDeckId : m_opponentDeckId);
    if (strip && tile)
        strip->scrollToPercentHorizontal(
            percentAt(strip, tile->getPositionX() - tile->getContentSize().width), kPackScrollSeconds, false);
}

void VarnDuel::_scrollEventDeck(engine::Ref* sender, engine::ui::TouchEventType event) {
    auto* tile = dynamic_cast<VarnBuilderDeckConteiner*>(sender);
    if (!tile || m_leaving) return;
    switch (event) {
        case engine::ui::TOUCH_EVENT_BEGAN:
            tile->setScale(kPressedScale);
            VarnSoundPlayer::playSound(VarnSound::kButton);
            return;
        case engine::ui::TOUCH_EVENT_CANCELED:
            // The strip was dragged: the tiles have moved under the fade.
            tile->setScale(1);
            _fadeTilesFor(kFadeFramesAfterDrag, kFadeDelayAfterDrag);
            return;
        case engine::ui::TOUCH_EVENT_ENDED:
            break;
        default:
            return;
    }
    tile->setScale(1);
    if (m_side != kSidePlayer && m_side != kSideOpponent) return;
    _chooseDeck(m_side, tile);
    _setUpdateNameCount();
    _showOrHideDeckPanel(false);
}

void VarnDuel::_fadeTilesFor(int frames, float delay) {
    unschedule(schedule_selector(VarnDuel::_updateOpacityContainer));
    schedule(schedule_selector(VarnDuel::_updateOpacityContainer), 0, static_cast<unsigned>(frames - 1),
             delay);
}

void VarnDuel::_updateOpacityContainer(float) {
    _scrollEventDeckScrool(nullptr, engine::ui::SCROLLVIEW_EVENT_SCROLLING);
}

void VarnDuel::_scrollEventDeckScrool(engine::Ref*, engine::ui::ScrollviewEventType) {
    engine::ui::ScrollView* strip = _strip();
    if (!strip) return;
    const float visibleWidth = engine::Director::getInstance()->getVisibleSize().width;
    for (engine::Node* node : strip->getChildren()) {
        auto* tile = dynamic_cast<VarnBuilderDeckConteiner*>(node);
        if (!tile) continue;
        const float x = tile->getWorldPosition().x * engine::Director::kDesignWidth / visibleWidth;
        const float d = std::fabs(x - kDesignCentreX);
        const float opacity = d <= kFadeStart ? 255 : 255 - kFadePerPoint * (d - kFadeStart);
        tile->setContainerOpacity(static_cast<int>(std::max(0.0f, opacity)));
    }
}

void VarnDuel::_onTouchScroolViewButton(engine::Ref* sender, engine::ui::TouchEventType event) {
    auto* arrow = dynamic_cast<engine::ui::Widget*>(sender);
    if (!arrow || m_leaving) return;
    switch (event) {
        case engine::ui::TOUCH_EVENT_BEGAN:
            arrow->setScale(kPressedScale);
            VarnSoundPlayer::playSound(VarnSound::kButton);
            return;
        case engine::ui::TOUCH_EVENT_CANCELED:
            arrow->setScale(1);
            return;
        case engine::ui::TOUCH_EVENT_ENDED:
            break;
        default:
            return;
    }
    arrow->setScale(1);
    engine::ui::ScrollView* strip = _strip();
    if (!strip) return;
    const float now = percentAt(strip, -strip->getInnerContainer()->getPositionX());
    const float to = arrow->getTag() == kTagArrowToStart ? std::max(0.0f, now - kArrowStepPercent)
                                                         : std::min(100.0f, now + kArrowStepPercent);
    strip->scrollToPercentHorizontal(to, kArrowScrollSeconds, false);
    _fadeTilesFor(kFadeFramesAfterArrow, 0);
}

void VarnDuel::_onTouchCenterNode(engine::Ref*, engine::ui::TouchEventType event) {
    if (event == engine::ui::TOUCH_EVENT_ENDED && m_panelShown) _showOrHideDeckPanel(false);
}
