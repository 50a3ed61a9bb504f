// The deck builder's deck list: one tile per stored deck, faded towards the screen's edges, the
// arrows, the name keyboard, a tap that opens a deck, and the switch between the list and the
// detail view of the open deck.
#include <vector>

#include "Classes/GameEffects/VarnSoundPlayer.h"
#include "collection/VarnBuilder.h"
#include "data/VarnLocalized.h"
#include "data/VarnSoundId.h"
#include "engine/actions/Actions.h"
#include "engine/director/Director.h"
#include "engine/platform/Log.h"
#include "engine/ui/Helper.h"
#include "engine/ui/Text.h"
#include "store/VarnWorkingDB.h"
#include "ui/VarnBuilderDeckConteiner.h"
#include "ui/VarnDeckHalves.h"
#include "ui/VarnScreenControls.h"
#include "ui/VarnTextInputKeyboard.h"
#include "ui/VarnWindow.h"

namespace {

constexpr const char* kDeckListView = "ScrollViewDeckName";
constexpr int kZTile = 1;
// A share of the tile's width, not a distance: it sets both the margin before the first tile and
// the space between neighbours.
constexpr float kTileGap = 0.1f;
constexpr float kTileRaise = 35 - 25;
constexpr float kTileGrowSeconds = 0.5f;
constexpr int kListThreshold = 5;

// The keyboard: the deck's name under the deck panel, the keys over the reserve.
const engine::Vec2 kKeysAt{170, 90};
const engine::Vec2 kNameAt{640, 573};
constexpr int kZKeyboard = 2;
constexpr float kBlinkSeconds = 0.87f;

// The fading after a scroll: the list still moves for a few frames.
constexpr float kArrowFadeInterval = 0.01f;
constexpr int kArrowFadeToStart = 10;
constexpr int kArrowFadeToEnd = 3;
constexpr float kCancelFadeInterval = 0.02f;
constexpr int kCancelFades = 7;

// The view switch.
constexpr float kSwitchSeconds = 0.2f;
constexpr float kDeckPanelY = 315;
constexpr float kDeckPanelAwayY = -300;
constexpr float kDeckListAwayY = -335;
constexpr float kDeckListHomeY = 246;
constexpr float kHalfLeftX = 90;
constexpr float kHalfRightX = 1190;
constexpr float kHalfRise = 30;

// The hint over an opened base deck.
constexpr const char* kBaseDeckText = "BBWT_baseDeck";
constexpr const char* kBaseDeckTitle = "BBWN_baseDeck";
constexpr float kBaseDeckWidth = 380;
constexpr float kBaseDeckY = -200;
constexpr float kBaseDeckScale = 1.1f;
constexpr float kBaseDeckFadeSeconds = 0.3f;
constexpr int kZBaseDeckWindow = 50;

engine::Node* halfNode(engine::Node* root, int tag) {
    return VarnDeckHalves::half(root, VarnBuilder::kTagHalvesNode, tag);
}

}  // namespace

engine::ui::ScrollView* VarnBuilder::deckList() const {
    return dynamic_cast<engine::ui::ScrollView*>(_getWidget(kTagDeckListNode, kDeckListView));
}

// A tile's tag is its deck id, given to it in _addDeckTile, so no separate table is needed. An id
// without a tile gives null.
VarnBuilderDeckConteiner* VarnBuilder::_tileOfDeck(int deckId) const {
    engine::ui::ScrollView* list = deckList();
    return list ? dynamic_cast<VarnBuilderDeckConteiner*>(list->getChildByTag(deckId)) : nullptr;
}

// The current deck's tile; the first tile while no deck is open.
VarnBuilderDeckConteiner* VarnBuilder::_currentTile() const {
    engine::ui::ScrollView* list = deckList();
    if (!list) return nullptr;
    // Id 0 stands for no open deck. Once an id is set there is no fallback to the first tile: if
    // its tile is gone the result is null, and the view switch then works from the middle of the
    // screen.
    if (m_currentDeckId != 0) return _tileOfDeck(m_currentDeckId);
    return list->getChildren().empty() ? nullptr
                                       : dynamic_cast<VarnBuilderDeckConteiner*>(list->getChildren().front());
}

VarnBuilderDeckConteiner* VarnBuilder::_addDeckTile(const char* name, const char* back, int count, bool base,
                                                    int deckId, int place) {
    engine::ui::ScrollView* list = deckList();
    VarnBuilderDeckConteiner* tile =
        list ? VarnBuilderDeckConteiner::create(name, back, count, base) : nullptr;
    if (!tile) return nullptr;
    const engine::Size size = tile->getContentSize();
    // The place counts from 0. For a tile 200 wide the first centre lies at 100 + 20 = 120 and the
    // others follow 220 apart, so place 2 is at 560. The y leaves 10 between the list's bottom and
    // the tile's lower edge.
    tile->setPosition(
        {0.5f * size.width + kTileGap * size.width + (1 + kTileGap) * size.width * static_cast<float>(place),
         0.5f * size.height + kTileRaise});
    list->addChild(tile, kZTile, deckId);
    tile->setAnchorPoint(engine::Vec2::ANCHOR_MIDDLE);
    tile->setTouchEnabled(true);
    tile->addTouchEventListener(this, toucheventselector(VarnBuilder::_scrollEventDeck));
    tile->setScale(0);
    tile->runAction(engine::EaseBackOut::create(engine::ScaleTo::create(kTileGrowSeconds, 1)));
    tile->setDeckId(deckId);
    return tile;
}

void VarnBuilder::_loadDesksWithBack() {
    std::vector<std::string> names;
    std::vector<std::string> backs;
    std::vector<int> counts;
    std::vector<int> ids;
    std::vector<bool> bases;
    // The five lists run in parallel: entry i of each belongs to the same deck, and the returned
    // count bounds the loop below.
    const int decks =
        VarnWorkingDB().loadDeckNamesForBuilderWithBackAndBase(names, backs, counts, ids, bases);
    engine::ui::ScrollView* list = deckList();
    if (list) {
        list->setInertiaScrollEnabled(false);
        list->setBounceEnabled(false);
        list->addEventListenerScrollView(
            this, static_cast<engine::ui::SEL_ScrollViewEvent>(&VarnBuilder::_scrollEventDeckScrool));
        for (int i = 0; i < decks; ++i)
            _addDeckTile(names[i].c_str(), backs[i].c_str(), counts[i], bases[i], ids[i], i);
        _setSizeScrollPane(list, kTileGap, kListThreshold);
    }
    _updateStatusNewButton(decks);

    auto* keys = new (std::nothrow) VarnTextInputKeyboard();
    if (keys) {
        keys->autorelease();
        // While no deck is open the name is that of the first one, the same choice _currentTile
        // makes; without decks the text is empty. _switchToDeck replaces it.
        keys->setTextKeyboard(names.empty() ? "" : names.front(), kNameLength);
        keys->setPositionKeyboard(kKeysAt);
        keys->setPositionTextKeyboard(kNameAt);
        keys->setSoundStatus(true);
        _root()->addChild(keys, kZKeyboard, kTagKeyboard);
        keys->setKeyboardActive(false);
    }
    if (engine::ui::Widget* hint = _getWidget(kTagLeftNode, "LabelBMFontOpenDecks")) {
        if (auto* label = dynamic_cast<engine::ui::TextBase*>(hint))
            label->setText(VarnLocalized::getString("BB_clickToOpenDeck"));
        hint->runAction(engine::RepeatForever::create(engine::Sequence::create(
            engine::FadeOut::create(kBlinkSeconds), engine::FadeIn::create(kBlinkSeconds), nullptr)));
    }
    _updateFilterPanel();
    // The first fade is done by hand, before the player has scrolled. The list may be null here,
    // since the handler ignores its arguments and looks the list up itself.
    _scrollEventDeckScrool(list, engine::ui::SCROLLVIEW_EVENT_SCROLLING);
}

// Both arguments are unused, which lets the timer and the view switch call this directly. Opacity
// depends on a tile's world x, so it has to be worked out again whenever the list has moved.
void VarnBuilder::_scrollEventDeckScrool(engine::Ref*, engine::ui::ScrollviewEventType) {
    engine::ui::ScrollView* list = deckList();
    if (!list) return;
    for (engine::Node* node : list->getChildren())
        if (auto* tile = dynamic_cast<VarnBuilderDeckConteiner*>(node))
            tile->setContainerOpacity(varn_screen::edgeOpacity(tile->getWorldPosition().x));
}

void VarnBuilder::_updateOpacityContainer(float) {
    _scrollEventDeckScrool(nullptr, engine::ui::SCROLLVIEW_EVENT_SCROLLING);
}

// Repeats the fade on a timer, because a single pass at the moment of the touch would use
// positions the tiles are about to leave.
void VarnBuilder::_fadeTilesFor(int times, float interval) {
    schedule(schedule_selector(VarnBuilder::_updateOpacityContainer), interval, static_cast<unsigned>(times),
             0);
}

void VarnBuilder::onTouchScroolViewButton(engine::Ref* sender, engine::ui::TouchEventType event) {
    auto* arrow = dynamic_cast<engine::ui::Widget*>(sender);
    // The order of the tests matters: while the screen is being left or the keyboard is up,
    // pressFeedback is not reached, so the arrow does not react to the press at all.
    if (!arrow || m_leaving || _keyboardVisible() || !varn_screen::pressFeedback(arrow, event)) return;
    const int tag = arrow->getTag();
    const bool towardsStart = tag == kTagReserveLeft || tag == kTagDeckLeft || tag == kTagDeckNameLeft;
    engine::ui::ScrollView* strip = nullptr;
    if (tag == kTagReserveLeft || tag == kTagReserveRight) strip = reserveStrip();
    if (tag == kTagDeckLeft || tag == kTagDeckRight) strip = deckStrip();
    if (tag == kTagDeckNameLeft || tag == kTagDeckNameRight) strip = deckList();
    if (!strip) return;
    varn_screen::scrollStripStep(strip, towardsStart);
    if (tag == kTagDeckNameLeft) _fadeTilesFor(kArrowFadeToStart, kArrowFadeInterval);
    if (tag == kTagDeckNameRight) _fadeTilesFor(kArrowFadeToEnd, kArrowFadeInterval);
}

void VarnBuilder::_scrollEventDeck(engine::Ref* sender, engine::ui::TouchEventType event) {
    auto* tile = dynamic_cast<VarnBuilderDeckConteiner*>(sender);
    if (!tile || m_leaving || _keyboardVisible()) return;
    // Kept in a variable because a cancelled touch still has to start the fading below before the
    // early return.
    const bool ended = varn_screen::pressFeedback(tile, event);
    if (event == engine::ui::TOUCH_EVENT_CANCELED) _fadeTilesFor(kCancelFades, kCancelFadeInterval);
    if (!ended) return;
    // The deck is loaded before the view opens. A tap on the deck that is already current skips
    // the loading, so the strips are not refilled and changes not yet written stay in them.
    if (tile->getTag() != m_currentDeckId) _switchToDeck(tile);
    if (!m_detailMode) _setViewModeDetail(true, tile);
}

void VarnBuilder::_switchToDeck(VarnBuilderDeckConteiner* tile) {
    // This has to come first: the strips and m_currentDeckId still belong to the deck being left.
    // After the next line the id names the new deck, and the old contents would no longer match
    // it.
    if (m_pendingChanges) _saveCardsToBDInDeck();
    m_currentDeckId = tile->getTag();
    m_baseDeck = tile->isBase();
    _addAllCardsToDeckAndReserv();
    if (VarnTextInputKeyboard* keys = keyboard()) keys->setTextKeyboard(tile->getName(), kNameLength);
    _changeCardNameCount(0);
    _changeDeckPackButton();
    _updateFilterPanel();
}

void VarnBuilder::_setViewModeDetail(bool detail) { _setViewModeDetail(detail, _currentTile()); }

void VarnBuilder::_setViewModeDetail(bool detail, VarnBuilderDeckConteiner* tile) {
    // Besides saving work, this keeps the halves in place. Their height changes by kHalfRise from
    // wherever they stand, so a half at 100 goes to 130 and back, but opening twice in a row would
    // lift it to 160.
    if (m_detailMode == detail) return;
    engine::Node* root = _root();
    engine::Node* topBar = root->getChildByTag(kTagUpNode);
    engine::Node* toolbar = root->getChildByTag(kTagToolbarNode);
    engine::Node* deckNode = root->getChildByTag(kTagDeckNode);
    engine::Node* deckListNode = root->getChildByTag(kTagDeckListNode);
    engine::Node* reserve = root->getChildByTag(kTagReserveNode);
    engine::Node* left = halfNode(root, kTagHalfLeft);
    engine::Node* right = halfNode(root, kTagHalfRight);
    engine::Node* count = right ? right->getChildByTag(kTagHalfCount) : nullptr;
    // Nothing has been changed up to here, so a missing node leaves the old view and m_detailMode
    // intact. The count is not part of the test and is checked where it is used.
    if (!topBar || !toolbar || !deckNode || !deckListNode || !reserve || !left || !right) return;
    const float rootScale = root->getScaleX() != 0 ? root->getScaleX() : 1;
    // The tile's world x is divided by the root's scale to suit the nodes moved below: at a scale
    // of 0.5, world x 320 becomes 640. The list is put away by its y alone, so the tile's x still
    // holds when the view closes.
    const float t = tile ? tile->getWorldPosition().x / rootScale : engine::Director::kDesignWidth / 2;
    const float tw = tile ? tile->getContentSize().width : 0;
    // The two bars trade places on each switch. Both positions are read before any action starts,
    // because by the time the second bar moves the first has already left its own.
    const engine::Vec2 topAt = topBar->getPosition();
    const engine::Vec2 toolAt = toolbar->getPosition();
    engine::ui::Widget* reservePanel = _getWidget(kTagReserveNode, "Panel_DeckDown");
    const float reserveAway = -(reservePanel ? reservePanel->getContentSize().height : 0);
    // Set when the animation starts, not when it ends, so a second tap on the tile meanwhile does
    // not open the view again.
    m_detailMode = detail;

    if (detail) {
        VarnSoundPlayer::playSound(VarnSound::kElementMove);
        const float homeX = deckNode->getPositionX();
        deckNode->stopAllActions();
        deckNode->setPosition({t, kDeckPanelY});
        deckNode->setScaleX(0);
        left->setPositionX(t - tw / 2);
        right->setPositionX(t + tw / 2);
        // Closing the view fades these out, so they have to be made opaque again before they are
        // shown.
        for (engine::Node* part : {left, right, count})
            if (part) part->setOpacity(255);
        deckListNode->setPositionY(kDeckListAwayY);
        m_baseDeck = tile && tile->isBase();
        if (engine::ui::Widget* trash = _getWidget(kTagToolbarNode, "ButtonTrash"))
            trash->setEnabled(!m_baseDeck);
        std::vector<engine::FiniteTimeAction*> spawn{
            engine::TargetedAction::create(deckNode,
                                           engine::MoveTo::create(kSwitchSeconds, {homeX, kDeckPanelY})),
            engine::TargetedAction::create(deckNode, engine::ScaleTo::create(kSwitchSeconds, 1)),
            engine::TargetedAction::create(
                left, engine::MoveTo::create(kSwitchSeconds, {kHalfLeftX, left->getPositionY() + kHalfRise})),
            engine::TargetedAction::create(
                right,
                engine::MoveTo::create(kSwitchSeconds, {kHalfRightX, right->getPositionY() + kHalfRise})),
        };
        // For a base deck the reserve is not brought in, since no card can be exchanged with it;
        // the hint is shown instead.
        if (!m_baseDeck)
            spawn.push_back(
                engine::TargetedAction::create(reserve, engine::MoveTo::create(kSwitchSeconds, {0, 0})));
        else
            _showBaseDeckWindow();
        // Three stages of 0.2 s follow each other: the top bar leaves, the panels open together,
        // the toolbar arrives. The callback therefore comes after about 0.6 s, when these moves
        // are done. The layer runs the sequence, and TargetedAction hands each step to its own
        // node.
        runAction(engine::Sequence::create(
            engine::TargetedAction::create(topBar, engine::MoveTo::create(kSwitchSeconds, toolAt)),
            engine::Spawn::create(spawn),
            engine::TargetedAction::create(toolbar, engine::MoveTo::create(kSwitchSeconds, topAt)),
            engine::CallFunc::create(this, callfunc_selector(VarnBuilder::_callbackViewModeDetail)),
            nullptr));
        return;
    }

    if (VarnTextInputKeyboard* keys = keyboard()) keys->setKeyboardActive(false);
    deckNode->stopAllActions();
    // The panel narrows to the tile's x at unchanged height and is put away at y -300 only
    // afterwards; moved down earlier, it would be gone before the folding could be seen.
    deckNode->runAction(engine::Sequence::create(
        engine::Spawn::create(engine::ScaleTo::create(kSwitchSeconds, 0, 1),
                              engine::MoveTo::create(kSwitchSeconds, {t, deckNode->getPositionY()}), nullptr),
        engine::CallFunc::create([deckNode] { deckNode->setPositionY(kDeckPanelAwayY); }), nullptr));
    for (engine::Node* half : {left, right}) {
        const float x = half == left ? t - tw / 2 : t + tw / 2;
        half->runAction(engine::Spawn::create(
            engine::MoveTo::create(kSwitchSeconds, {x, half->getPositionY() - kHalfRise}),
            engine::FadeOut::create(kSwitchSeconds), nullptr));
    }
    if (count) count->runAction(engine::FadeOut::create(kSwitchSeconds));
    reserve->runAction(engine::MoveTo::create(kSwitchSeconds, {0, reserveAway}));
    // The list comes back after the toolbar's 0.2 s, which is also the time the panel takes to
    // fold, so the tiles reappear as the panel closes.
    runAction(engine::Sequence::create(
        engine::TargetedAction::create(toolbar, engine::MoveTo::create(kSwitchSeconds, topAt)),
        engine::CallFunc::create([deckListNode] { deckListNode->setPositionY(kDeckListHomeY); }),
        engine::TargetedAction::create(topBar, engine::MoveTo::create(kSwitchSeconds, toolAt)),
        engine::CallFunc::create(this, callfunc_selector(VarnBuilder::_callbackViewModeDetail)), nullptr));
}

// Last step of both directions. Closing needs just the fade for the list that has come back; the
// keyboard is a matter for an opened deck.
void VarnBuilder::_callbackViewModeDetail() {
    _scrollEventDeckScrool(nullptr, engine::ui::SCROLLVIEW_EVENT_SCROLLING);
    if (!m_detailMode) return;
    VarnTextInputKeyboard* keys = keyboard();
    if (!keys) return;
    if (m_baseDeck)
        keys->setKeyboardShowLabel();
    else
        keys->setKeyboardActive(true);
}

void VarnBuilder::_showBaseDeckWindow() {
    engine::Node* layer = _getLayerByNodeTag(kTagDeckNode);
    if (!layer) return;
    // The old window is found by the name given below, so opening base decks repeatedly leaves one
    // hint and not a pile of them.
    if (engine::Node* old = engine::ui::seekWidgetByName(layer, kBaseDeckWindow)) old->removeFromParent();
    VarnWindow* window = VarnWindow::create();
    if (!window) return;
    window->initWindowHint(VarnLocalized::getString(kBaseDeckText).c_str(),
                           VarnLocalized::getString(kBaseDeckTitle).c_str(), engine::Size(kBaseDeckWidth, 0));
    window->setScale(kBaseDeckScale);
    // The scaled width decides the centring: a window 380 wide takes 418 at 1.1, so its x lies 209
    // left of the middle. As a child of the deck panel's layer it moves and folds away with the
    // panel.
    window->setPosition(
        {engine::Director::kDesignWidth / 2 - window->getContentSize().width * kBaseDeckScale / 2,
         kBaseDeckY});
    window->setWindowOpacity(0);
    window->setWindowFadeTo(kBaseDeckFadeSeconds, 255, false);
    window->setName(kBaseDeckWindow);
    layer->addChild(window, kZBaseDeckWindow);
}
