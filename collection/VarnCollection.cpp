// The collection viewer's scene and screen: the layout and its intro, the start callback that reads
// the stored filters and lays out the buttons, the buttons, the zoom view's touches and the way
// back, which stores the filters.
#include "collection/VarnCollection.h"

#include <new>

#include "Classes/GameEffects/VarnArt.h"
#include "Classes/GameEffects/VarnSoundPlayer.h"
#include "collection/VarnCardZoom.h"
#include "collection/VarnCollectionCardSprite.h"
#include "collection/VarnCollectionSprite.h"
#include "collection/VarnFactionTable.h"
#include "data/VarnLocalized.h"
#include "data/VarnSoundId.h"
#include "engine/actions/Actions.h"
#include "engine/director/Director.h"
#include "engine/nodes/Scene.h"
#include "engine/platform/Log.h"
#include "engine/render/Create.h"
#include "engine/ui/Text.h"
#include "menus/VarnMenu.h"
#include "store/VarnWorkingDB.h"
#include "ui/VarnScreenControls.h"
#include "ui/VarnScreenLookup.h"
#include "ui/VarnWindow.h"

namespace {

constexpr float kDesignHeight = engine::Director::kDesignHeight;
constexpr float kIntroSeconds = 0.15f;
constexpr const char* kBackgroundPicture = "images/background/bckgrndcollection.png";
constexpr int kZBackground = 1;
constexpr int kZOverlay = 2;

// Pairs a label widget of the top region with the key of its localized text. _setCaptions walks
// the table, so a new caption needs a row here and a text label of that name in the layout.
struct Caption {
    const char* name;
    const char* key;
};
constexpr Caption kCaptions[] = {
    {"LabelBMFontCollection", "MM_myCollection"},
    {"LabelBMFontCardsTotal", "MC_cardsTotal"},
    {"LabelBMFontCardsShow", "MC_cardsShow"},
    {"LabelBMFontCopiesTotal", "MC_copiesTotal"},
};

// The filter buttons.
constexpr const char* kCostPicture = "teamscore.png";
constexpr const char* kCostPanel = "ImageViewLinePanel";
constexpr const char* kDownPanel = "Panel_CollectionDown";
constexpr float kFactionY = 420;
constexpr float kFactionSpan = 0.8f;
constexpr float kCostMargin = 30;
// Half of kCostScale (0.7 / 2), so the outer edges of the first and last cost button, not their
// centres, lie kCostMargin from the panel's ends. Change the two values together.
constexpr float kCostInset = 0.35f;
constexpr float kCostScale = 0.7f;
constexpr float kButtonPopSeconds = 0.5f;
constexpr int kZButton = 1;
constexpr int kHighestCostLabel = 9;  // the last button reads "9+"

// The hint shown while the tiles are built: it floats, and leaves shrinking into its corner.
constexpr const char* kLoadTextKey = "MC_loadText";
constexpr const char* kLoadTitleKey = "MC_loadTitle";
const engine::Size kLoadHintSize{230, 75};
constexpr float kLoadHintX = 500;
constexpr float kLoadHintY = 310;
constexpr int kZLoadHint = 2;
constexpr float kFloatDown = 30;
constexpr float kFloatDownSeconds = 2;
constexpr float kFloatLeft = 10;
constexpr float kFloatLeftSeconds = 0.5714286f;
constexpr float kHintEnterSeconds = 0.4f;

// The index goes into varn_faction::kCodes unchecked; the callers here pass 0 to kFactionButtons -
// 1.
std::string factionPicture(int index) {
    return std::string("sc_faction") + varn_faction::kCodes[index] + ".png";
}

}  // namespace

VarnCollection::VarnCollection() { engine::log("VarnCollection()"); }

// Defined here because m_zoom is a unique_ptr to a type the header only forward-declares:
// destroying it needs the full VarnCardZoom definition included above.
VarnCollection::~VarnCollection() {
    setTouchEnabled(false);
    engine::log("~VarnCollection()");
}

engine::Scene* VarnCollection::scene() {
    engine::Scene* scene = engine::Scene::create();
    if (VarnCollection* layer = create()) scene->addChild(layer, 0, kLayerTag);
    return scene;
}

VarnCollection* VarnCollection::create() {
    return engine::finishCreate(new (std::nothrow) VarnCollection(),
                                [](VarnCollection* layer) { return layer->init(); });
}

bool VarnCollection::init() {
    if (!Layer::init()) return false;
    m_allShown = false;
    m_filling = true;
    m_fillIndex = 0;
    m_collection.clear();
    // Must come before the other steps: they find the layout root by its tag, and several use it
    // without a null check. A failed load therefore ends init at once.
    if (!_loadLayout()) {
        engine::log("VarnCollection: cannot load %s", kLayoutFile);
        return false;
    }
    // The touch methods use m_zoom without a check and so rely on init having got this far; only
    // isZoomOpen copes with a null pointer.
    m_zoom = std::make_unique<VarnCardZoom>(this, VarnCardZoom::kCollectionStyle);
    _setCaptions();
    // Both buttons share one handler, which tells them apart by tag. A button the layout lacks is
    // skipped and does not fail the screen.
    for (const char* name : {"ButtonCancel", "ButtonAll"})
        if (engine::ui::Widget* button = _getWidget(kTagUpNode, name))
            button->addTouchEventListener(this, toucheventselector(VarnCollection::_onTouchButton));
    for (const char* name : {"ImageViewCollectionRight", "ImageViewCollectionLeft"})
        if (engine::ui::Widget* arrow = _getWidget(kTagDownNode, name)) {
            arrow->setTouchEnabled(true);
            arrow->addTouchEventListener(this, toucheventselector(VarnCollection::_onTouchScroolButton));
        }
    // The zoom region starts hidden and its panel untouchable, so that it takes no touches while
    // the player works with the strip and the buttons.
    if (engine::Node* zoom = getChildByTag(kTagLayoutRoot)->getChildByTag(kTagZoomNode))
        zoom->setVisible(false);
    if (engine::ui::Widget* panel = _getWidget(kTagZoomNode, "Panel_Zoom")) panel->setTouchEnabled(false);
    _runIntro();
    _addBackground();
    _addOverlay();
    VarnSoundPlayer::playSound(VarnSound::kElementMove);
    return true;
}

void VarnCollection::onExit() {
    Layer::onExit();
    varn_screen::clearLeavingScreen(this);
}

bool VarnCollection::_loadLayout() {
    return varn_screen::addScaledLayout(this, kLayoutFile, kTagLayoutRoot) != nullptr;
}

void VarnCollection::_setCaptions() {
    for (const Caption& caption : kCaptions)
        if (auto* label = dynamic_cast<engine::ui::TextBase*>(_getWidget(kTagUpNode, caption.name)))
            label->setText(VarnLocalized::getString(caption.key));
}

// The bottom panel rises from below the screen, then the top panel comes down, then the start.
void VarnCollection::_runIntro() {
    engine::Node* root = getChildByTag(kTagLayoutRoot);
    std::vector<engine::FiniteTimeAction*> steps;
    struct Entry {
        int tag;
        const char* panel;
        bool fromBelow;
    };
    for (const Entry& entry :
         {Entry{kTagDownNode, kDownPanel, true}, Entry{kTagUpNode, "Panel_CollectionUp", false}}) {
        engine::Node* node = root->getChildByTag(entry.tag);
        if (!node) continue;
        // The layout's own position is the goal of the move, so it has to be read before the node
        // is pushed off the screen. Only y changes, which keeps the move vertical.
        const engine::Vec2 home = node->getPosition();
        engine::ui::Widget* panel = _getWidget(entry.tag, entry.panel);
        // The bottom region starts its panel's height below zero, or a whole design height below
        // when the panel is not found; the top region starts at y = kDesignHeight.
        const float away =
            entry.fromBelow ? -(panel ? panel->getContentSize().height : kDesignHeight) : kDesignHeight;
        node->setPositionY(away);
        // The sequence runs on this layer, and TargetedAction redirects each move to its region.
        // That keeps both moves and the final callback in one order: about 0.3 s of movement, then
        // the start. A missing region drops its step, but the callback still comes.
        steps.push_back(engine::TargetedAction::create(node, engine::MoveTo::create(kIntroSeconds, home)));
    }
    steps.push_back(
        engine::CallFunc::create(this, callfunc_selector(VarnCollection::_callbackStartAnimation)));
    runAction(engine::Sequence::create(steps));
}

void VarnCollection::_addBackground() {
    varn_screen::addMovingBackground(getChildByTag(kTagLayoutRoot), kBackgroundPicture, kTagBackgroundNode,
                                     kZBackground);
}

void VarnCollection::_addOverlay() { VarnCardZoom::addOverlay(getChildByTag(kTagLayoutRoot), kZOverlay); }

// Second stage of the start, run at the end of the intro. m_filling stays true from init until the
// last tile is built and the filters are applied, so the buttons made here appear at once but do
// not react yet.
void VarnCollection::_callbackStartAnimation() {
    if (!varn_screen::isSceneRunningElseRetry(this, kSceneTag,
                                              callfunc_selector(VarnCollection::_callbackStartAnimation)))
        return;
    // Before the stored rows are read: UEF on, every other button off.
    m_storedFactions.assign(kFilterRows, false);
    m_storedFactions[0] = true;
    // Both lists have kFilterRows entries, enough for the nine cost buttons; the six faction
    // buttons use only the first six.
    m_storedCosts.assign(kFilterRows, false);
    VarnWorkingDB().loadFilterForCollection(m_storedFactions, m_storedCosts);
    // The buttons take their state from the lists just loaded, so they come after the load. They
    // must also exist before the fill ends, because _setCardEnableFilter reads the filters from
    // the buttons and not from the lists.
    _addFactionButtons();
    _addCostButtons();
    _readCollection();
    _addLoadingHint();
    if (engine::ui::ScrollView* strip = _strip()) {
        strip->setInertiaScrollEnabled(false);
        // Tiles are tagged with their index from 0 and the strip's width is measured on the child
        // tagged 0, so nothing else may be left in the strip.
        strip->removeAllChildren();
    }
    m_fillIndex = 0;
    // Spreads the tile building over frames; the step unschedules itself when it finds nothing
    // left to build.
    schedule(schedule_selector(VarnCollection::_addAllCardsToDeckStep));
}

// Puts the six faction buttons in the bottom panel but spaces them by the cost panel's width and
// x, so both panels are needed and the method does nothing without either.
void VarnCollection::_addFactionButtons() {
    engine::ui::Widget* line = _getWidget(kTagUpNode, kCostPanel);
    engine::ui::Widget* down = _getWidget(kTagDownNode, kDownPanel);
    if (!line || !down) return;
    const float width = line->getContentSize().width;
    const float x = line->getPositionX();
    // The row is centred on x. With a panel 1000 wide and a picture 80 wide, span is 800 - 80 =
    // 720 and step 120, so the centres run from x - 300 to x + 300.
    const float span = kFactionSpan * width - VarnArt::pictureSize(factionPicture(0)).width;
    const float step = span / kFactionButtons;
    for (int i = 0; i < kFactionButtons; ++i) {
        VarnCollectionSprite* button = VarnCollectionSprite::create(factionPicture(i).c_str());
        if (!button) continue;
        // The name is the filter key: _onTouchCard and _setCardEnableFilter compare it with a
        // tile's getCardFraction(), so it has to remain the bare faction code.
        button->setName(varn_faction::kCodes[i]);
        button->setPosition({x - span / 2 + step / 2 + static_cast<float>(i) * step, kFactionY});
        button->setAnchorPoint(engine::Vec2::ANCHOR_MIDDLE);
        button->setTouchSpriteStatus(m_storedFactions[i]);
        button->setTouchEnabled(true);
        button->addTouchEventListener(this, toucheventselector(VarnCollection::_onTouchCard));
        button->setSpriteTextVisible(false);
        // Starts at nothing and pops in. The cost buttons do the same but end at kCostScale
        // instead of 1.
        button->setScale(0);
        button->runAction(engine::EaseBackOut::create(engine::ScaleTo::create(kButtonPopSeconds, 1)));
        down->addChild(button, kZButton, kTagFactionFirst + i);
    }
}

void VarnCollection::_addCostButtons() {
    engine::ui::Widget* line = _getWidget(kTagUpNode, kCostPanel);
    if (!line) return;
    const engine::Size size = line->getContentSize();
    const float t = VarnArt::pictureSize(kCostPicture).width;
    // Nine buttons leave eight gaps. With a panel 700 wide and a picture 100 wide, step is (700 -
    // 60 - 70) / 8 = 71.25; the first centre is at 30 + 35 = 65 and the last at 635, equally far
    // from the other end.
    const float step = (size.width - 2 * kCostMargin - 2 * kCostInset * t) / (kCostButtons - 1);
    for (int i = 0; i < kCostButtons; ++i) {
        VarnCollectionSprite* button = VarnCollectionSprite::create(kCostPicture);
        if (!button) continue;
        const int value = i + 1;
        button->setName(value < kHighestCostLabel ? "CP" + std::to_string(value) : "CP9+");
        button->setPosition({kCostMargin + kCostInset * t + static_cast<float>(i) * step, size.height / 2});
        button->setAnchorPoint(engine::Vec2::ANCHOR_MIDDLE);
        button->setTouchSpriteStatus(m_storedCosts[i]);
        button->setTouchEnabled(true);
        button->addTouchEventListener(this, toucheventselector(VarnCollection::_onTouchComandPoint));
        button->setSpriteText(value < kHighestCostLabel ? std::to_string(value)
                                                        : std::to_string(kHighestCostLabel) + "+");
        button->setScale(0);
        button->runAction(
            engine::EaseBackOut::create(engine::ScaleTo::create(kButtonPopSeconds, kCostScale)));
        // The tag carries the button's index: _costButton finds the button by it, and
        // _onTouchComandPoint subtracts kTagCostFirst to get the index back.
        line->addChild(button, kZButton, kTagCostFirst + i);
    }
}

void VarnCollection::_addLoadingHint() {
    engine::Node* layer = _getLayerByNodeTag(kTagDownNode);
    VarnWindow* hint = VarnWindow::create();
    if (!layer || !hint) return;
    hint->initWindowHint(VarnLocalized::getString(kLoadTextKey).c_str(),
                         VarnLocalized::getString(kLoadTitleKey).c_str(), kLoadHintSize);
    const engine::Size size = hint->getContentSize();
    // Placed half its width right of kLoadHintX because the entry move below takes that half back:
    // a hint 230 wide starts at 615 and, floating aside, settles at 500.
    hint->setPosition({size.width / 2 + kLoadHintX, kLoadHintY});
    // The two floats and the entry run at the same time, which works because they are relative
    // moves that add up. Each float goes out and back by the same amount, so the hint does not
    // drift however long the fill takes.
    hint->runAction(engine::RepeatForever::create(
        engine::Sequence::create(engine::MoveBy::create(kFloatDownSeconds, {0, -kFloatDown}),
                                 engine::MoveBy::create(kFloatDownSeconds, {0, kFloatDown}), nullptr)));
    hint->runAction(engine::RepeatForever::create(
        engine::Sequence::create(engine::MoveBy::create(kFloatLeftSeconds, {-kFloatLeft, 0}),
                                 engine::MoveBy::create(kFloatLeftSeconds, {kFloatLeft, 0}), nullptr)));
    hint->setScale(0);
    hint->runAction(engine::Spawn::create(engine::ScaleTo::create(kHintEnterSeconds, 1),
                                          engine::MoveBy::create(kHintEnterSeconds, {-size.width / 2, 0}),
                                          nullptr));
    layer->addChild(hint, kZLoadHint, kTagLoadingHint);
}

// Collects the state from the live buttons, so it has to run while they still exist. A button that
// was never made is passed on as off, as are the faction rows beyond the sixth.
void VarnCollection::_saveFilters() {
    std::vector<bool> factions(kFilterRows, false);
    std::vector<bool> costs(kFilterRows, false);
    for (int i = 0; i < kFactionButtons; ++i)
        if (VarnCollectionSprite* button = _factionButton(i)) factions[i] = button->getTouchSpriteStatus();
    for (int i = 0; i < kCostButtons; ++i)
        if (VarnCollectionSprite* button = _costButton(i)) costs[i] = button->getTouchSpriteStatus();
    VarnWorkingDB().saveFilterForCollection(factions, costs);
}

bool VarnCollection::isZoomOpen() const { return m_zoom && m_zoom->isOpen(); }

// Gate for the widget handlers, called on every touch event and not just on release. It also has
// an effect: an open zoom view is closed even if the handler then does nothing more.
bool VarnCollection::_acceptsInput() {
    if (m_filling || m_leaving) return false;
    if (isZoomOpen()) _hideZoom();
    return true;
}

void VarnCollection::_onTouchButton(engine::Ref* sender, engine::ui::TouchEventType event) {
    auto* button = dynamic_cast<engine::ui::Widget*>(sender);
    if (!button || !_acceptsInput()) return;
    if (event == engine::ui::TOUCH_EVENT_BEGAN) VarnSoundPlayer::playSound(VarnSound::kButton);
    if (event != engine::ui::TOUCH_EVENT_ENDED) return;
    if (button->getTag() == kTagAll) {
        // Flips between everything on and everything off. m_allShown is recomputed from the tiles
        // after each filter change, so with even one tile hidden the next press shows all.
        m_allShown = !m_allShown;
        for (int i = 0; i < kFactionButtons; ++i)
            if (VarnCollectionSprite* faction = _factionButton(i)) faction->setTouchSpriteStatus(m_allShown);
        for (int i = 0; i < kCostButtons; ++i)
            if (VarnCollectionSprite* cost = _costButton(i)) cost->setTouchSpriteStatus(m_allShown);
        for (VarnCollectionCardSprite* tile : _tiles()) {
            // Both flags get the same value, yet a tile animates at most once. Hiding a shown tile
            // happens at the first call, and the second changes nothing visible; a tile with both
            // flags off reappears only at the second.
            _setTileFlag(tile, true, m_allShown);
            _setTileFlag(tile, false, m_allShown);
        }
        // The order matters here and in the two filter handlers: flags first, then the count and
        // inner size taken from them, then the sort, which restarts the column moves that a flag
        // change may have stopped.
        _setSizeScrollPane();
        _sortCard();
    } else if (button->getTag() == kTagCancel) {
        // Saved on this way out only, and before the screen is left, while the buttons can still
        // be read.
        _saveFilters();
        varn_screen::leaveTo(this, VarnMenu::scene(), m_leaving);
    }
}

void VarnCollection::_onTouchScroolButton(engine::Ref* sender, engine::ui::TouchEventType event) {
    auto* arrow = dynamic_cast<engine::ui::Widget*>(sender);
    if (!arrow || !_acceptsInput()) return;
    // The step is taken only when pressFeedback answers true for this event. Any arrow not tagged
    // kTagScrollToStart scrolls the other way.
    if (varn_screen::pressFeedback(arrow, event))
        if (engine::ui::ScrollView* strip = _strip())
            varn_screen::scrollStripStep(strip, arrow->getTag() == kTagScrollToStart);
}

void VarnCollection::_onTouchCard(engine::Ref* sender, engine::ui::TouchEventType event) {
    auto* button = dynamic_cast<VarnCollectionSprite*>(sender);
    if (!button || !_acceptsInput() || !varn_screen::pressFeedback(button, event)) return;
    button->changeTouchSpriteStatus();
    const bool on = button->getTouchSpriteStatus();
    // Only the faction flag of matching tiles changes. A tile whose cost button is off stays
    // hidden when its faction is switched on, because a tile needs both flags to be shown.
    for (VarnCollectionCardSprite* tile : _tiles())
        if (button->getName() == tile->getCardFraction()) _setTileFlag(tile, false, on);
    _setSizeScrollPane();
    _sortCard();
}

void VarnCollection::_onTouchComandPoint(engine::Ref* sender, engine::ui::TouchEventType event) {
    auto* button = dynamic_cast<VarnCollectionSprite*>(sender);
    if (!button || !_acceptsInput() || !varn_screen::pressFeedback(button, event)) return;
    button->changeTouchSpriteStatus();
    const bool on = button->getTouchSpriteStatus();
    const int index = button->getTag() - kTagCostFirst;
    // Costs are compared through _costButtonOf, so the last button covers every cost from 9 up: a
    // tile of cost 12 maps to index 8, tag 158.
    for (VarnCollectionCardSprite* tile : _tiles())
        if (_costButtonOf(tile->getCommandPoints()) == index) _setTileFlag(tile, true, on);
    _setSizeScrollPane();
    _sortCard();
}

void VarnCollection::_scrollEventCard(engine::Ref* sender, engine::ui::TouchEventType event) {
    auto* tile = dynamic_cast<VarnCollectionCardSprite*>(sender);
    if (!tile || !_acceptsInput()) return;
    if (event == engine::ui::TOUCH_EVENT_BEGAN || event == engine::ui::TOUCH_EVENT_CANCELED)
        engine::log("TOUCH_EVENT_BEGAN");
    if (event == engine::ui::TOUCH_EVENT_ENDED) engine::log("TOUCH_EVENT_ENDED");
    // _acceptsInput has already closed any zoom view that was open, so tapping another tile
    // replaces the enlarged card.
    if (varn_screen::pressFeedback(tile, event)) _showZoom(tile);
}

void VarnCollection::_showZoom(VarnCollectionCardSprite* tile) {
    if (tile) m_zoom->show(tile, VarnCardZoom::designPoint(tile->getWorldPosition()));
}

void VarnCollection::_hideZoom() { m_zoom->hide(); }

bool VarnCollection::onTouchBegan(engine::Touch*, engine::Event*) { return m_zoom->claimTouch(); }

// Closes the view before giving up the touch. A cancelled touch is only released, so it leaves the
// zoom view open.
void VarnCollection::onTouchEnded(engine::Touch*, engine::Event*) {
    _hideZoom();
    m_zoom->releaseTouch();
}

void VarnCollection::onTouchCancelled(engine::Touch*, engine::Event*) { m_zoom->releaseTouch(); }

engine::Node* VarnCollection::_getLayerByNodeTag(int tag) const {
    return varn_screen::regionLayer(getChildByTag(kTagLayoutRoot), tag);
}

// Looks the widget up afresh on each call, as the screen keeps no widget pointers. Callers must be
// ready for null and skip what they cannot find.
engine::ui::Widget* VarnCollection::_getWidget(int nodeTag, const char* name) const {
    return varn_screen::regionWidget(getChildByTag(kTagLayoutRoot), nodeTag, name, "VarnCollection");
}
