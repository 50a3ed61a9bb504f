// The deck builder's scene and screen: the layout and its intro, the nodes the builder adds (drag
// layer, background, container halves, dim layer, force field), the five buttons, the faction
// filter and the return from it, the count and card-back displays and the way back to the menu.
#include "collection/VarnBuilder.h"

#include <new>

#include "Classes/GameEffects/VarnArt.h"
#include "Classes/GameEffects/VarnForceField.h"
#include "Classes/GameEffects/VarnSoundPlayer.h"
#include "collection/VarnBuilderFilter.h"
#include "collection/VarnCardZoom.h"
#include "collection/VarnDeckRules.h"
#include "collection/VarnFactionTable.h"
#include "data/VarnGameSetting.h"
#include "data/VarnLocalized.h"
#include "data/VarnSoundId.h"
#include "engine/actions/Actions.h"
#include "engine/director/Director.h"
#include "engine/director/TransitionFade.h"
#include "engine/nodes/Scene.h"
#include "engine/platform/Log.h"
#include "engine/render/Create.h"
#include "engine/ui/Text.h"
#include "engine/ui/TouchGroup.h"
#include "menus/VarnMenu.h"
#include "store/VarnWorkingDB.h"
#include "ui/VarnBuilderCardSprite.h"
#include "ui/VarnBuilderDeckConteiner.h"
#include "ui/VarnBuilderManaCurve.h"
#include "ui/VarnCardArt.h"
#include "ui/VarnDeckHalves.h"
#include "ui/VarnScreenControls.h"
#include "ui/VarnScreenLookup.h"
#include "ui/VarnTextInputKeyboard.h"

namespace {

constexpr float kDesignHeight = engine::Director::kDesignHeight;
constexpr float kTopBarSeconds = 0.1f;
constexpr float kDeckListSeconds = 0.3f;
constexpr float kStartDelay = 0.01f;
constexpr float kFadeSeconds = 0.1f;
constexpr float kReturnScrollSeconds = 1;
constexpr const char* kTitleKey = "MM_deskBuilder";
constexpr const char* kBackgroundPicture = "images/background/bckgrndbuilder.png";

// The background, dim layer, force field, halves and drag layer are handed the layout root as
// parent, so their numbers rank them against each other there; kZLayout ranks the root itself
// within the builder.
constexpr int kZLayout = 0;
constexpr int kZBackground = 1;
constexpr int kZDimLayer = 2;
constexpr int kZForceField = 1;
constexpr int kZHalves = 10;
constexpr int kZDragLayer = 1000;

// The card back on the left panel's pack.
const engine::Vec2 kDeckPackBackAt{-4, 23};
constexpr int kZDeckPackBack = 1;

const engine::Color3B kCountShort{255, 0, 0};
const engine::Color3B kCountFull{255, 255, 255};
constexpr int kOpacityNewOn = 255;
constexpr int kOpacityNewOff = 100;

// A null node, or one that is no text widget, fails the cast and is skipped, so callers can pass
// the result of a lookup unchecked.
void setText(engine::Node* node, const std::string& text) {
    if (auto* label = dynamic_cast<engine::ui::TextBase*>(node)) label->setText(text);
}

}  // namespace

VarnBuilder::VarnBuilder() { engine::log("VarnBuilder()"); }

VarnBuilder::~VarnBuilder() {
    setTouchEnabled(false);
    engine::log("~VarnBuilder()");
}

// If create() fails the scene is still returned, only without a child under kLayerTag, so the
// caller gets an empty screen and not a null pointer.
engine::Scene* VarnBuilder::scene() {
    engine::Scene* scene = engine::Scene::create();
    if (VarnBuilder* layer = create()) scene->addChild(layer, 0, kLayerTag);
    return scene;
}

VarnBuilder* VarnBuilder::create() {
    return engine::finishCreate(new (std::nothrow) VarnBuilder(),
                                [](VarnBuilder* layer) { return layer->init(); });
}

// The layout has to load first: the steps after it find their parent through _root() and use it
// without a check, so a failed load ends init with false before any of them runs. Single widgets
// may be missing from the layout; their listeners are then left out.
bool VarnBuilder::init() {
    if (!Layer::init()) return false;
    m_currentDeckId = 0;
    m_detailMode = false;
    m_baseDeck = false;
    m_filterPushed = false;
    m_pendingChanges = false;
    m_curve = std::make_unique<VarnBuilderManaCurve>();
    if (!_loadLayout()) {
        engine::log("VarnBuilder: cannot load %s", kLayoutFile);
        return false;
    }
    m_zoom = std::make_unique<VarnCardZoom>(this, VarnCardZoom::kBuilderStyle);
    _addDragLayer();
    for (const char* name : {"ButtonCancel", "ButtonNew"})
        if (engine::ui::Widget* button = _getWidget(kTagUpNode, name))
            button->addTouchEventListener(this, toucheventselector(VarnBuilder::_onTouchNewOrDeleteButton));
    for (const char* name : {"ButtonOk", "ButtonTrash", "ButtonCancelDetail"})
        if (engine::ui::Widget* button = _getWidget(kTagToolbarNode, name))
            button->addTouchEventListener(this, toucheventselector(VarnBuilder::_onTouchNewOrDeleteButton));
    // New takes no touch until _updateStatusNewButton has counted the deck tiles, which are not
    // loaded yet at this point.
    if (engine::ui::Widget* add = _getWidget(kTagUpNode, "ButtonNew")) add->setTouchEnabled(false);
    setText(_getWidget(kTagUpNode, "LabelBMFontDeckBuilder"), VarnLocalized::getString(kTitleKey));
    _runIntro();
    varn_screen::addMovingBackground(_root(), kBackgroundPicture, kTagBackgroundNode, kZBackground);
    _addContainerHalves();
    _addDimLayer();
    VarnSoundPlayer::playSound(VarnSound::kElementMove);
    if (VarnForceField* field = VarnForceField::create())
        _root()->addChild(field, kZForceField, kTagForceField);
    return true;
}

// Pushing the filter takes this scene off the screen although it will be returned to. The flag
// from _pushFilter tells that case from a real departure, and only the latter clears the screen
// up.
void VarnBuilder::onExit() {
    Layer::onExit();
    if (!m_filterPushed) varn_screen::clearLeavingScreen(this);
}

bool VarnBuilder::_loadLayout() {
    engine::Node* root = varn_screen::addScaledLayout(this, kLayoutFile, kTagLayoutRoot);
    if (root) root->setLocalZOrder(kZLayout);
    return root != nullptr;
}

void VarnBuilder::_addDragLayer() {
    engine::ui::TouchGroup* drag = engine::ui::TouchGroup::create();
    _root()->addChild(drag, kZDragLayer, kTagDragLayer);
}

// The deck list rises and the top bar comes down; the reserve waits below the screen and the left
// panel stays left of it.
void VarnBuilder::_runIntro() {
    // Each moving part is first put outside the screen and then brought back by a TargetedAction,
    // so that one sequence, run on a single node, can drive several nodes in turn. Parts the
    // layout lacks add no step.
    engine::Node* root = _root();
    engine::Node* topBar = root->getChildByTag(kTagUpNode);
    engine::Node* deckList = root->getChildByTag(kTagDeckListNode);
    engine::Node* deckNode = root->getChildByTag(kTagDeckNode);
    std::vector<engine::FiniteTimeAction*> steps;
    if (deckList) {
        // The resting place is read before the list is moved, because MoveTo needs it as the
        // target.
        const engine::Vec2 home = deckList->getPosition();
        engine::ui::Widget* panel = _getWidget(kTagDeckListNode, "Panel_DeckName");
        // The list is lowered by its panel's height, just enough to hide it; without the panel a
        // full design height does the same.
        deckList->setPositionY(-(panel ? panel->getContentSize().height : kDesignHeight));
        steps.push_back(
            engine::TargetedAction::create(deckList, engine::MoveTo::create(kDeckListSeconds, home)));
    }
    if (topBar) {
        const float y = topBar->getPositionY();
        topBar->setPositionY(kDesignHeight);
        // The bar starts at the design height and moves by the difference to its old y. Were the
        // height 640 and the bar's y 560, it would move by 560 - 640 = -80 and end at 560 again.
        steps.push_back(engine::TargetedAction::create(
            topBar, engine::MoveBy::create(kTopBarSeconds, {0, y - kDesignHeight})));
    }
    for (const char* name : {"ButtonDeckNameRight", "ButtonDeckNameLeft"})
        if (engine::ui::Widget* arrow = _getWidget(kTagDeckListNode, name))
            arrow->addTouchEventListener(this, toucheventselector(VarnBuilder::onTouchScroolViewButton));
    // The reserve gets a position but no step in the sequence, so the intro leaves it hidden.
    if (engine::Node* reserve = root->getChildByTag(kTagReserveNode)) {
        engine::ui::Widget* panel = _getWidget(kTagReserveNode, "Panel_DeckDown");
        reserve->setPositionY(-(panel ? panel->getContentSize().height : kDesignHeight));
    }
    if (engine::Node* left = root->getChildByTag(kTagLeftNode)) {
        engine::ui::Widget* panel = _getWidget(kTagLeftNode, "Panel_DeckLeft");
        left->setPositionX(-(panel ? panel->getContentSize().width : 0));
    }
    for (const char* name : {"ButtonReserveRight", "ButtonReserveLeft"})
        if (engine::ui::Widget* arrow = _getWidget(kTagReserveNode, name))
            arrow->addTouchEventListener(this, toucheventselector(VarnBuilder::onTouchScroolViewButton));
    for (const char* name : {"ButtonDeckRight", "ButtonDeckLeft"})
        if (engine::ui::Widget* arrow = _getWidget(kTagDeckNode, name))
            arrow->addTouchEventListener(this, toucheventselector(VarnBuilder::onTouchScroolViewButton));
    if (engine::ui::Widget* filter = _getWidget(kTagLeftNode, "ImageViewFractionFilter"))
        filter->addTouchEventListener(this, toucheventselector(VarnBuilder::_onTouchPanelFilter));
    if (engine::ui::Widget* filter = _getWidget(kTagReserveNode, "ImageViewPanelFraction"))
        filter->addTouchEventListener(this, toucheventselector(VarnBuilder::_onTouchPanelFilter));
    if (engine::Node* zoom = root->getChildByTag(kTagZoomNode)) zoom->setVisible(false);
    if (engine::ui::Widget* panel = _getWidget(kTagZoomNode, "Panel_Zoom")) panel->setTouchEnabled(false);

    // These two steps are added whatever the layout holds, so the sequence is never empty and the
    // decks get loaded even if nothing moves. With both moves present the callback comes after 0.3
    // + 0.1 + 0.01 = 0.41 seconds, when the parts are in place.
    steps.push_back(engine::DelayTime::create(kStartDelay));
    steps.push_back(engine::CallFunc::create(this, callfunc_selector(VarnBuilder::_callbackStartAnimation)));
    (deckNode ? deckNode : static_cast<engine::Node*>(this))->runAction(engine::Sequence::create(steps));
}

void VarnBuilder::_addContainerHalves() { VarnDeckHalves::add(_root(), kTagHalvesNode, kZHalves); }

void VarnBuilder::_addDimLayer() { VarnCardZoom::addOverlay(_root(), kZDimLayer); }

// Nothing is loaded while the scene check answers false; this method's own selector is passed
// along so that the start can be tried again.
void VarnBuilder::_callbackStartAnimation() {
    if (!varn_screen::isSceneRunningElseRetry(this, kSceneTag,
                                              callfunc_selector(VarnBuilder::_callbackStartAnimation)))
        return;
    _loadDesksWithBack();
}

// Before a keyboard exists under the root this answers false, so the buttons are not blocked by
// its absence.
bool VarnBuilder::_keyboardVisible() const {
    VarnTextInputKeyboard* keys = keyboard();
    return keys && keys->isKeyboadVisible();
}

// The limit counts the tiles in the list as it stands, so that no press adds a deck beyond it.
void VarnBuilder::_updateStatusNewButton(int) {
    VarnGameSetting* setting = varn_screen::findSettingRecord(this);
    engine::ui::Widget* add = _getWidget(kTagUpNode, "ButtonNew");
    if (!setting || !add) return;
    engine::ui::ScrollView* list = deckList();
    const int decks = list ? static_cast<int>(list->getChildrenCount()) : 0;
    const bool may = varn_deck::mayAddDeck(decks, setting->isAccessTestFunctions());
    add->setTouchEnabled(may);
    add->setOpacity(may ? kOpacityNewOn : kOpacityNewOff);
}

// Buttons are told apart by their layout tag and not by name, so the tags in the layout must match
// the constants. The sound comes with the press and the action with the release; both are ignored
// while the keyboard is up or the screen is being left.
void VarnBuilder::_onTouchNewOrDeleteButton(engine::Ref* sender, engine::ui::TouchEventType event) {
    auto* button = dynamic_cast<engine::ui::Widget*>(sender);
    if (!button || m_leaving) return;
    engine::log("_onTouchNewOrDeleteButton");
    engine::log("Tag = %d", button->getTag());
    if (_keyboardVisible()) return;
    if (event == engine::ui::TOUCH_EVENT_BEGAN) VarnSoundPlayer::playSound(VarnSound::kButton);
    if (event != engine::ui::TOUCH_EVENT_ENDED) return;
    switch (button->getTag()) {
        case kTagNew:
            _newDeck();
            break;
        case kTagTrash:
            _trashDeck();
            break;
        case kTagCancel:
            _returnMenuScene();
            break;
        case kTagOk:
            _okDetail();
            break;
        case kTagCancelDetail:
            _cancelDetail();
            break;
        default:
            break;
    }
}

void VarnBuilder::_newDeck() {
    VarnGameSetting* setting = varn_screen::findSettingRecord(this);
    engine::ui::ScrollView* list = deckList();
    if (!list) return;
    const int decks = static_cast<int>(list->getChildrenCount());
    // The limit is tested again here because the button's state dates from the last
    // _updateStatusNewButton; a refusal brings the button up to date.
    if (!varn_deck::mayAddDeck(decks, setting && setting->isAccessTestFunctions())) {
        engine::log("VarnBuilder: %d decks, no new one", decks);
        _updateStatusNewButton(0);
        return;
    }
    // The deck being left is written while m_currentDeckId still names it. After the id changes
    // below, the same call would concern the new deck.
    _saveCardsToBDInDeck();
    list->setInertiaScrollEnabled(false);
    const int id = VarnWorkingDB().addDeckNameForBuilder();
    // An id of 0 means the store added nothing. Returning before the members change keeps the
    // former deck current.
    if (id == 0) {
        engine::log("VarnBuilder: the new deck was not stored");
        return;
    }
    m_currentDeckId = id;
    m_baseDeck = false;
    VarnBuilderDeckConteiner* tile = _addDeckTile("New Deck", "Cardback_UEF", 0, false, id, decks + 1);
    _setPlaceDecks(list, 0.1f);
    _setSizeScrollPane(list, 0.1f, 7);
    list->scrollToPercentHorizontal(101, 0.5f, true);
    _updateStatusNewButton(0);
    // The cards are laid out anew once the id, the base flag and the tile belong to the new deck,
    // since the count, filter panel and detail view that follow all work from the current deck.
    _addAllCardsToDeckAndReserv();
    if (VarnTextInputKeyboard* keys = keyboard()) keys->setTextKeyboard("New Deck", kNameLength);
    _changeCardNameCount(0);
    _updateFilterPanel();
    _setViewModeDetail(true, tile);
    // A new deck goes straight on to the choice of factions. This comes last, as _pushFilter uses
    // the new id and saves the deck again.
    _pushFilter();
}

// Deletes the current deck and makes the one the store names its successor. A tile carries its
// deck's id as its tag, so a tile that does not match the current id, or one of a base deck, is
// refused before anything is touched.
void VarnBuilder::_trashDeck() {
    VarnBuilderDeckConteiner* tile = _currentTile();
    if (!tile || tile->getTag() != m_currentDeckId || tile->isBase()) {
        engine::log("VarnBuilder: deck %d is not one to delete", m_currentDeckId);
        return;
    }
    engine::ui::ScrollView* list = deckList();
    list->setInertiaScrollEnabled(false);
    // The tile may be freed by its removal, so it is not used after this line; the successor is
    // looked up afresh.
    tile->removeFromParent();
    m_currentDeckId = VarnWorkingDB().deleteDeckNameForBuilder(m_currentDeckId);
    // The unsaved moves belonged to the deleted deck. Left set, the flag would make
    // _returnMenuScene save on the way out on their account.
    m_pendingChanges = false;
    // There may be no successor tile; then the base flag is false and the keyboard gets an empty
    // name.
    VarnBuilderDeckConteiner* next = _tileOfDeck(m_currentDeckId);
    m_baseDeck = next && next->isBase();
    _updateStatusNewButton(0);
    _addAllCardsToDeckAndReserv();
    _setPlaceDecks(list, 0.1f);
    _setSizeScrollPane(list, 0.1f, 7);
    list->scrollToPercentHorizontal(-1, 0.5f, true);
    _changeCardNameCount(0);
    _updateFilterPanel();
    _setViewModeDetail(false);
    if (VarnTextInputKeyboard* keys = keyboard())
        keys->setTextKeyboard(next ? next->getName() : "", kNameLength);
    if (next) next->setDeckId(m_currentDeckId);
}

// The cards are saved before the tile is looked up, so they are stored even when no tile is found.
// The name is written only if it changed.
void VarnBuilder::_okDetail() {
    _setViewModeDetail(false);
    _saveCardsToBDInDeck();
    VarnBuilderDeckConteiner* tile = _currentTile();
    if (!tile) return;
    tile->setDeckId(m_currentDeckId);
    VarnTextInputKeyboard* keys = keyboard();
    // Without a keyboard the tile's own name stands in, which makes the comparison below equal and
    // skips the rename. Base decks keep their names whatever was typed.
    const std::string name = keys ? keys->getKeyboardLabel() : tile->getName();
    if (name == tile->getName() || tile->isBase()) return;
    tile->setDeckName(name.c_str());
    VarnWorkingDB().updateDeckNamesForBuilder(tile->getTag(), name);
}

// Puts the stored name back over what was typed, taking it from the tile, which _okDetail alone
// updates after a rename.
void VarnBuilder::_cancelDetail() {
    _setViewModeDetail(false);
    VarnBuilderDeckConteiner* tile = _currentTile();
    if (!tile) return;
    if (VarnTextInputKeyboard* keys = keyboard()) keys->setTextKeyboard(tile->getName(), kNameLength);
    tile->setDeckId(m_currentDeckId);
}

void VarnBuilder::_onTouchPanelFilter(engine::Ref* sender, engine::ui::TouchEventType event) {
    auto* widget = dynamic_cast<engine::ui::Widget*>(sender);
    if (!widget || m_leaving || _keyboardVisible()) return;
    if (!varn_screen::pressFeedback(widget, event)) return;
    // Id 0 stands for no deck, and a base deck's factions are fixed, so neither opens the filter.
    if (m_currentDeckId == 0 || m_baseDeck) {
        engine::log("VarnBuilder: deck %d keeps its factions", m_currentDeckId);
        return;
    }
    _pushFilter();
}

void VarnBuilder::_pushFilter() {
    engine::Scene* filter = VarnBuilderFilter::scene(m_currentDeckId);
    engine::Director::getInstance()->pushScene(engine::TransitionFade::create(kFadeSeconds, filter));
    // The flag is read twice: onExit uses it to keep the screen's state, and
    // onEnterTransitionDidFinish to know that it must refresh after the filter, where it is
    // cleared again.
    m_filterPushed = true;
    _saveCardsToBDInDeck();
}

void VarnBuilder::onEnterTransitionDidFinish() {
    Layer::onEnterTransitionDidFinish();
    // The first entry ends here, since the intro loads the decks; the rest is for the return from
    // the filter.
    if (!m_filterPushed) return;
    m_filterPushed = false;
    // The cards are laid out before they are counted, because _updateCardNameCount also saves the
    // deck as it then stands.
    _addAllCardsToDeckAndReserv();
    _updateCardNameCount();
    _updateFilterPanel();
    VarnBuilderDeckConteiner* tile = _currentTile();
    engine::ui::ScrollView* list = deckList();
    if (!tile || !list) return;
    // Turns the tile's position into a percentage of the scrollable distance, leaving one tile's
    // width before it. With an inner width of 1500, a view of 1000 and a tile 100 wide at x 350,
    // that is (350 - 100) / 500 * 100 = 50. If the content fits the view the range is not
    // positive, and the view's width is the divisor instead, which avoids dividing by zero.
    const float range = list->getInnerContainerSize().width - list->getContentSize().width;
    const float extent = range > 0 ? range : list->getContentSize().width;
    const float width = tile->getContentSize().width;
    list->scrollToPercentHorizontal((tile->getPositionX() - width) / extent * 100, kReturnScrollSeconds,
                                    true);
    std::string back;
    // The card back is read from the store again, as the tile still shows the one from before the
    // filter.
    VarnWorkingDB().loadCardFractionForBuilder(m_currentDeckId, back);
    tile->replaceCardBack(back.c_str());
    tile->setDeckId(m_currentDeckId);
}

void VarnBuilder::_updateFilterPanel() {
    // The flags start as false, so with no current deck every lamp goes dark.
    std::vector<bool> flags(varn_faction::kCount, false);
    if (m_currentDeckId != 0) VarnWorkingDB().loadFilterForBuilder(m_currentDeckId, flags);
    engine::ui::Widget* panel = _getWidget(kTagReserveNode, "ImageViewPanelFraction");
    if (!panel) return;
    // Lamps are tagged from 1 and flags indexed from 0, so the lamp with tag 3 shows flags[2]. The
    // size test covers a vector that comes back from the store shorter than kCount.
    for (int k = 1; k <= varn_faction::kCount; ++k)
        if (engine::Node* lamp = panel->getChildByTag(k))
            lamp->setColor(k - 1 < static_cast<int>(flags.size()) && flags[k - 1] ? engine::Color3B::WHITE
                                                                                  : engine::Color3B::BLACK);
}

void VarnBuilder::_changeDeckPackButton() {
    std::string back;
    VarnWorkingDB().loadCardFractionForBuilder(m_currentDeckId, back);
    engine::ui::Widget* pack = _getWidget(kTagLeftNode, "ImageViewDeckPack");
    if (!pack) return;
    // The old picture goes first, because the new one takes the same tag and a lookup by tag must
    // find just one.
    if (engine::Node* old = pack->getChildByTag(kTagDeckPackBack)) old->removeFromParent();
    auto* picture = engine::ui::ImageView::create();
    VarnArt::loadImage(picture, VarnCardArt::backPicture(back));
    picture->setPosition(kDeckPackBackAt);
    pack->addChild(picture, kZDeckPackBack, kTagDeckPackBack);
}

void VarnBuilder::_showCount(int count) {
    // Red means the deck is still short of kFullDeck; from exactly that number on the count is
    // white.
    const engine::Color3B colour = count < VarnBuilderDeckConteiner::kFullDeck ? kCountShort : kCountFull;
    if (engine::ui::Widget* value = _getWidget(kTagLeftNode, "Value")) {
        setText(value, std::to_string(count));
        value->setColor(colour);
    }
    VarnDeckHalves::showCount(_root(), kTagHalvesNode, count);
}

// Adjusts the tile's own running count without recounting or saving: a tile at 24 with a delta of
// 1 goes to 25, and a delta of 0 only shows the number again. Without a tile the count starts from
// 0 and is shown but kept nowhere.
void VarnBuilder::_changeCardNameCount(int delta) {
    VarnBuilderDeckConteiner* tile = _currentTile();
    const int count = (tile ? tile->getCardCount() : 0) + delta;
    if (tile) tile->setCardCount(count);
    _showCount(count);
}

// Replaces the running count by a fresh total of the deck and stores the cards, for when more than
// a single known step has changed.
void VarnBuilder::_updateCardNameCount() {
    const int count = _deckTotal();
    if (VarnBuilderDeckConteiner* tile = _currentTile()) tile->setCardCount(count);
    _showCount(count);
    _saveCardsToBDInDeck();
}

// What the player moved but the builder has not written yet goes with him.
void VarnBuilder::_returnMenuScene() {
    if (m_pendingChanges) _saveCardsToBDInDeck();
    // m_leaving is handed over with the new scene; while it is set, the touch handlers above do
    // nothing.
    varn_screen::leaveTo(this, VarnMenu::scene(), m_leaving);
}

// Null until _loadLayout has succeeded, as the layout root is found by its tag.
engine::Node* VarnBuilder::_root() const { return getChildByTag(kTagLayoutRoot); }

engine::Node* VarnBuilder::_getLayerByNodeTag(int tag) const {
    return varn_screen::regionLayer(_root(), tag);
}

// Callers test the result before use, because a layout may lack the named widget.
engine::ui::Widget* VarnBuilder::_getWidget(int nodeTag, const char* name) const {
    return varn_screen::regionWidget(_root(), nodeTag, name, "VarnBuilder");
}

// Looked up on each call and not kept, so the answer is null as long as no keyboard hangs under
// the root with this tag.
VarnTextInputKeyboard* VarnBuilder::keyboard() const {
    engine::Node* root = _root();
    return root ? dynamic_cast<VarnTextInputKeyboard*>(root->getChildByTag(kTagKeyboard)) : nullptr;
}
