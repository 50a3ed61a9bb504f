// The online lobby's deck chooser: the chosen deck in the left panel's frame (card back, faction
// lamps, lock of a base deck, card count and name) and the deck panel that slides up with one tile
// per deck the player may play online.
#include <string>
#include <vector>

#include "Classes/GameEffects/VarnArt.h"
#include "Classes/GameEffects/VarnLampContainer.h"
#include "Classes/GameEffects/VarnSoundPlayer.h"
#include "data/VarnGameSetting.h"
#include "data/VarnLocalized.h"
#include "data/VarnSoundId.h"
#include "engine/actions/Actions.h"
#include "engine/platform/Log.h"
#include "engine/ui/Text.h"
#include "online/VarnChallenge.h"
#include "store/VarnWorkingDB.h"
#include "ui/VarnBuilderDeckConteiner.h"
#include "ui/VarnScreenControls.h"
#include "ui/VarnTextFormat.h"

namespace {

constexpr int kZTile = 1;
constexpr float kTileFirstX = 0.6f;
// In tile widths, from centre to centre. For tiles 200 wide the centres fall at 120, 340 and 560,
// leaving a gap of 20; kStripSpacing holds the same tenth for the strip's width, so the two must
// change together.
constexpr float kTileStep = 1.1f;
constexpr float kTileRaise = 10;
constexpr float kTileGrowSeconds = 0.5f;
constexpr float kStripSpacing = 0.1f;
constexpr unsigned kStripVisibleTiles = 5;
constexpr float kStripFirstMargin = 0.2f;

constexpr int kZFramePart = 1;
constexpr int kZFrameLamps = 10;
constexpr const char* kCardBackFormat = "images/cardback/%s.png";
constexpr const char* kLock = "bb_deckLocked.png";
constexpr float kLockY = -103;
const engine::Color3B kCountFull{255, 255, 255};
const engine::Color3B kCountShort{255, 0, 0};
// Shown in place of a deck's name when the player has no deck to play online.
constexpr const char* kNoDeckKey = "CS_noDeck";

constexpr float kSlideSeconds = 0.2f;
// Shifts for opening; _showOrHideDeckPanel() multiplies them by -1 to close, so both ways cover
// the same distance.
const engine::Vec2 kDeckPanelShift{0, 560};
const engine::Vec2 kLeftPanelShift{-360, 0};
const engine::Vec2 kCentrePanelShift{0, -650};

void setText(engine::Node* node, const std::string& text) {
    if (auto* label = dynamic_cast<engine::ui::TextBase*>(node)) label->setText(text);
}

}  // namespace

engine::ui::ScrollView* VarnChallenge::_deckStrip() const {
    return dynamic_cast<engine::ui::ScrollView*>(_getWidget(kTagDeckPanelNode, "ScrollViewDeckName"));
}

engine::ui::ImageView* VarnChallenge::_deckFrame() const {
    return dynamic_cast<engine::ui::ImageView*>(_getWidget(kTagLeftNode, "ImageViewDeckContainer"));
}

// Fills the strip with one tile per offered deck and makes the first of them the chosen deck. The
// five lists are parallel: index i stands for the same deck in each. The frame's name, count and
// card back are left to _setUpdateNameCount(), which has to run afterwards.
void VarnChallenge::_loadDecksWithBack() {
    std::vector<std::string> names;
    std::vector<std::string> backs;
    std::vector<int> counts;
    std::vector<int> ids;
    std::vector<bool> bases;
    VarnWorkingDB().loadDeckNamesForBuilderWithBackAndBase(names, backs, counts, ids, bases);
    VarnGameSetting* setting = _gameSetting();
    // The test setting lets decks under 30 cards in as well; they then show a red count.
    const bool everyDeck = setting && setting->isAccessTestFunctions();

    // Zero means no deck: _canPlay() refuses on it, and it stays when the strip is missing or no
    // deck passes the loop below.
    m_selectedDeckId = 0;
    engine::ui::ImageView* frame = _deckFrame();
    if (frame && !frame->getChildByTag(kTagFrameLamps)) {
        if (VarnLampContainer* lamps = VarnLampContainer::create()) {
            lamps->setPosition(frame->getContentSize().width / 2, frame->getContentSize().height / 2);
            frame->addNode(lamps, kZFrameLamps, kTagFrameLamps);
        }
    }
    engine::ui::ScrollView* strip = _deckStrip();
    if (!strip) return;
    strip->setInertiaScrollEnabled(false);
    strip->setBounceEnabled(false);
    strip->addEventListenerScrollView(
        this, static_cast<engine::ui::SEL_ScrollViewEvent>(&VarnChallenge::_scrollEventDeckScrool));

    // Counted apart from i so that skipped decks leave no gap: if the first of three decks has 20
    // cards, the second takes position 0.
    int shown = 0;
    for (size_t i = 0; i < ids.size(); ++i) {
        if (!everyDeck && counts[i] < kMinDeckCards) continue;
        VarnBuilderDeckConteiner* tile =
            VarnBuilderDeckConteiner::create(names[i].c_str(), backs[i].c_str(), counts[i], bases[i]);
        if (!tile) continue;
        if (m_selectedDeckId == 0) m_selectedDeckId = ids[i];
        const engine::Size size = tile->getContentSize();
        tile->setPosition(size.width * (kTileFirstX + kTileStep * static_cast<float>(shown)),
                          size.height / 2 + kTileRaise);
        tile->setAnchorPoint(engine::Vec2::ANCHOR_MIDDLE);
        tile->setTouchEnabled(true);
        tile->addTouchEventListener(this, toucheventselector(VarnChallenge::_scrollEventDeck));
        // The deck id doubles as the tile's tag, by which _setUpdateNameCount() finds the tile and
        // _scrollEventDeck() learns what was tapped.
        strip->addChild(tile, kZTile, ids[i]);
        tile->setScale(0);
        tile->runAction(engine::EaseBackOut::create(engine::ScaleTo::create(kTileGrowSeconds, 1)));
        tile->setDeckId(ids[i]);
        ++shown;
    }
    _setSizeScrollPane(strip, kStripSpacing, kStripVisibleTiles);
}

void VarnChallenge::_setSizeScrollPane(engine::ui::ScrollView* strip, float spacing, unsigned int count) {
    const std::vector<engine::Node*>& tiles = strip->getChildren();
    // Up to count tiles are taken to fit the view, so the inner size equals the visible one and
    // there is nothing to scroll. An empty strip leaves here as well, which keeps tiles.front()
    // below valid.
    if (tiles.size() <= count) {
        strip->setInnerContainerSize(strip->getContentSize());
        return;
    }
    const float width = tiles.front()->getContentSize().width;
    // Six tiles 200 wide at spacing 0.1 give 40 + 220 * 6 = 1360; the last tile's right edge lies
    // at 1320, which leaves 40 after it.
    const float inner = width * kStripFirstMargin + width * (1 + spacing) * static_cast<float>(tiles.size());
    strip->setInnerContainerSize(engine::Size(inner, strip->getInnerContainerSize().height));
}

// Copies the chosen deck's tile into the left panel: count, name, lamps and lock come from the
// tile, while the card back is read from the store by id. A missing strip, or no tile with that
// tag, ends in the no-deck display.
void VarnChallenge::_setUpdateNameCount() {
    engine::ui::ScrollView* strip = _deckStrip();
    auto* tile =
        strip ? dynamic_cast<VarnBuilderDeckConteiner*>(strip->getChildByTag(m_selectedDeckId)) : nullptr;
    if (!tile) {
        _showNoDeck();
        return;
    }
    if (auto* count = dynamic_cast<engine::ui::TextBase*>(_getWidget(kTagLeftNode, "LabelBMFontCardCount"))) {
        count->setText(std::to_string(tile->getCardCount()));
        count->setColor(tile->getCardCount() < kMinDeckCards ? kCountShort : kCountFull);
    }
    setText(_getWidget(kTagLeftNode, "LabelBMFontDeckName"), tile->getName());
    engine::ui::ImageView* frame = _deckFrame();
    if (!frame) return;
    _setUpdatePackFrame(frame, m_selectedDeckId);
    auto* lamps = dynamic_cast<VarnLampContainer*>(frame->getChildByTag(kTagFrameLamps));
    if (lamps && tile->getLampContainer()) {
        std::string flags;
        // The tile's lamps write their state as text and the frame's lamps take it over, so both
        // show the same factions.
        tile->getLampContainer()->recordFractionFilter(flags);
        lamps->setLampStatus(flags.c_str());
    }
    engine::Node* lock = frame->getChildByTag(kTagFrameLock);
    // The lock is created on the first call and later just shown or hidden, so locks do not pile
    // up on the frame.
    if (!lock) {
        engine::Sprite* icon = VarnArt::createSprite(kLock);
        icon->setAnchorPoint(engine::Vec2::ANCHOR_MIDDLE);
        icon->setPosition(frame->getContentSize().width / 2, kLockY);
        frame->addNode(icon, kZFramePart, kTagFrameLock);
        lock = icon;
    }
    lock->setVisible(tile->isBase());
}

void VarnChallenge::_showNoDeck() {
    // Cleared first, so _canPlay() already refuses when _setActiveButton() runs.
    m_selectedDeckId = 0;
    engine::log("VarnChallenge: no deck of %d cards to play online", kMinDeckCards);
    if (auto* count = dynamic_cast<engine::ui::TextBase*>(_getWidget(kTagLeftNode, "LabelBMFontCardCount"))) {
        count->setText("0");
        count->setColor(kCountShort);
    }
    setText(_getWidget(kTagLeftNode, "LabelBMFontDeckName"),
            VarnTextFormat::format(VarnLocalized::getString(kNoDeckKey), {kMinDeckCards}));
    _setActiveButton(kTagHost);
}

void VarnChallenge::_setUpdatePackFrame(engine::ui::ImageView* frame, int deckId) {
    std::string cardBack;
    VarnWorkingDB().loadCardFractionForBuilder(deckId, cardBack);
    // The old back goes before the empty check; otherwise a deck without a card back would keep
    // showing the previous deck's.
    if (engine::Node* old = frame->getChildByTag(kTagFrameCardBack)) old->removeFromParent();
    if (cardBack.empty()) return;
    engine::Sprite* back = VarnArt::createSprite(VarnTextFormat::format(kCardBackFormat, {cardBack}));
    back->setAnchorPoint(engine::Vec2::ANCHOR_MIDDLE);
    back->setPosition(frame->getContentSize().width / 2, frame->getContentSize().height / 2);
    frame->addNode(back, kZFramePart, kTagFrameCardBack);
}

void VarnChallenge::_showOrHideDeckPanel(bool show) {
    // A call during a slide is dropped. The moves are relative to where the nodes stand, so a show
    // and a hide must alternate, or the panels drift from their places.
    if (m_deckPanelMoving) return;
    const float sign = show ? 1.0f : -1.0f;
    // Flipped at the start of the slide, so _isButtonsBlocked() holds the lobby's buttons as soon
    // as opening begins and lets go of them as soon as closing does.
    m_deckPanelShown = show;
    m_deckPanelMoving = true;
    if (engine::Node* left = _region(kTagLeftNode))
        left->runAction(engine::MoveBy::create(kSlideSeconds, kLeftPanelShift * sign));
    if (engine::ui::Widget* back = _getWidget(kTagUpNode, "ButtonCancel"))
        back->runAction(engine::MoveBy::create(kSlideSeconds, kLeftPanelShift * sign));
    if (engine::Node* centre = _region(kTagCenterNode))
        centre->runAction(engine::MoveBy::create(kSlideSeconds, kCentrePanelShift * sign));
    engine::Node* panel = _region(kTagDeckPanelNode);
    if (!panel) {
        // With no panel there is no sequence to call _callbackShowHideDeckPanel(), and the flag
        // left set would block later calls.
        m_deckPanelMoving = false;
        return;
    }
    panel->runAction(engine::Sequence::create(
        engine::MoveBy::create(kSlideSeconds, kDeckPanelShift * sign),
        engine::CallFunc::create(this, callfunc_selector(VarnChallenge::_callbackShowHideDeckPanel)),
        nullptr));
}

void VarnChallenge::_callbackShowHideDeckPanel() { m_deckPanelMoving = false; }

void VarnChallenge::_onTouchPackButton(engine::Ref* sender, engine::ui::TouchEventType event) {
    auto* frame = dynamic_cast<engine::ui::Widget*>(sender);
    if (!frame || m_leaving) return;
    if (event == engine::ui::TOUCH_EVENT_BEGAN) engine::log("Touch Tag = %d", frame->getTag());
    if (!varn_screen::pressFeedback(frame, event)) return;
    _showOrHideDeckPanel(!m_deckPanelShown);
}

void VarnChallenge::_scrollEventDeck(engine::Ref* sender, engine::ui::TouchEventType event) {
    auto* tile = dynamic_cast<VarnBuilderDeckConteiner*>(sender);
    if (!tile || m_leaving) return;
    if (!varn_screen::pressFeedback(tile, event)) return;
    // Tapping the deck already chosen skips the refresh and just closes the panel.
    if (tile->getTag() != m_selectedDeckId) {
        m_selectedDeckId = tile->getTag();
        _setUpdateNameCount();
    }
    _showOrHideDeckPanel(false);
}

void VarnChallenge::_scrollEventDeckScrool(engine::Ref*, engine::ui::ScrollviewEventType) {
    engine::ui::ScrollView* strip = _deckStrip();
    if (!strip) return;
    // The opacity depends on a tile's place on the screen, not in the strip, so it is worked out
    // anew on each scroll event.
    for (engine::Node* node : strip->getChildren())
        if (auto* tile = dynamic_cast<VarnBuilderDeckConteiner*>(node))
            tile->setContainerOpacity(varn_screen::edgeOpacity(tile->getWorldPosition().x));
}
