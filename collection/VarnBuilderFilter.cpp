/*
 * Runs a screen in two stages. init loads the layout, hooks up the buttons and starts a short
 * intro; the end of the intro reads the deck's stored filter and builds the tiles, lamps and
 * choosers. After that the widgets hold most of the state: touches change the tiles and choosers,
 * and the other methods find these again by tag instead of keeping pointers. Nothing is stored
 * until OK, which collects the flags, writes them, trims the deck to match and pops the scene. The
 * deck id must be set before the intro ends.
 */
#include "collection/VarnBuilderFilter.h"

#include <new>

#include "Classes/GameEffects/VarnLampContainer.h"
#include "Classes/GameEffects/VarnSoundPlayer.h"
#include "collection/VarnBuilderFilterBackZoomSprite.h"
#include "collection/VarnBuilderFilterImage.h"
#include "collection/VarnDeckRules.h"
#include "collection/VarnFactionTable.h"
#include "data/VarnAllCardData.h"
#include "data/VarnCardData.h"
#include "data/VarnLocalized.h"
#include "data/VarnSoundId.h"
#include "engine/actions/Actions.h"
#include "engine/director/Director.h"
#include "engine/nodes/Scene.h"
#include "engine/platform/Log.h"
#include "engine/render/Create.h"
#include "engine/ui/Text.h"
#include "store/VarnWorkingDB.h"
#include "ui/VarnScreenControls.h"
#include "ui/VarnScreenLookup.h"
#include "ui/VarnTextFormat.h"

namespace {

constexpr float kIntroSeconds = 0.1f;
constexpr const char* kBackgroundPicture = "images/background/bckgrndbfilter.png";
constexpr int kZBackground = 1;
constexpr const char* kCenterPanel = "Panel_FilterCenter";
constexpr const char* kDefaultBack = "Cardback_UEF";

// The tiles stand in two columns of three either side of the middle.
constexpr float kColumnOffset = 400;
// Height in the panel of the middle of the top row, as the tiles are anchored at their middle;
// lower rows are counted down from it.
constexpr float kFirstRowY = 320;
constexpr float kRowGap = 10;
constexpr int kZTile = 1;
constexpr int kZChooser = 10;
constexpr float kLargeChooserScale = 0.32f;
constexpr float kSmallChooserScale = 0.2f;
// Measured from the middle of the panel, where the large chooser stands: 500 to the right of it
// and 292 below.
const engine::Vec2 kSmallChooserOffset{500, -292};
constexpr int kZLamps = 10;
constexpr float kLampsScale = 1.59f;

// Accepts the result of a lookup as it is: for null or a widget that is no text, the cast gives
// null and nothing happens.
void setText(engine::Node* node, const std::string& text) {
    if (auto* label = dynamic_cast<engine::ui::TextBase*>(node)) label->setText(text);
}

}  // namespace

VarnBuilderFilter::VarnBuilderFilter() { engine::log("VarnBuilderFilter()"); }

VarnBuilderFilter::~VarnBuilderFilter() { engine::log("~VarnBuilderFilter()"); }

engine::Scene* VarnBuilderFilter::scene(int deckId) {
    engine::Scene* scene = engine::Scene::create();
    if (VarnBuilderFilter* layer = create()) {
        // init has already started the intro by now, but the id is first read in the callback at
        // the intro's end, so setting it here is early enough.
        layer->setDeckId(deckId);
        scene->addChild(layer, 0, kLayerTag);
    }
    return scene;
}

VarnBuilderFilter* VarnBuilderFilter::create() {
    return engine::finishCreate(new (std::nothrow) VarnBuilderFilter(),
                                [](VarnBuilderFilter* layer) { return layer->init(); });
}

bool VarnBuilderFilter::init() {
    if (!Layer::init()) return false;
    m_defaultChosen = false;
    // Has to come first: the button lookups and the intro all start from the layout root that this
    // adds.
    if (!varn_screen::addScaledLayout(this, kLayoutFile, kTagLayoutRoot)) {
        engine::log("VarnBuilderFilter: cannot load %s", kLayoutFile);
        return false;
    }
    // A button the layout lacks is passed over and does not make init fail.
    if (engine::ui::Widget* ok = _getWidget(kTagUpNode, "ButtonOK"))
        ok->addTouchEventListener(this, toucheventselector(VarnBuilderFilter::onTouchButtonOK));
    for (const char* name : {"ButtonRight", "ButtonLeft"})
        if (engine::ui::Widget* arrow = _getWidget(kTagDownNode, name))
            arrow->addTouchEventListener(this, toucheventselector(VarnBuilderFilter::onTouchButton));
    _runIntro();
    varn_screen::addMovingBackground(getChildByTag(kTagLayoutRoot), kBackgroundPicture, kTagBackgroundNode,
                                     kZBackground);
    VarnSoundPlayer::playSound(VarnSound::kElementMove);
    return true;
}

void VarnBuilderFilter::onExit() {
    Layer::onExit();
    varn_screen::clearLeavingScreen(this);
}

// The top bar comes down, then the centre and the bottom bar come in from the right.
void VarnBuilderFilter::_runIntro() {
    engine::Node* root = getChildByTag(kTagLayoutRoot);
    engine::Node* centre = root->getChildByTag(kTagCenterNode);
    std::vector<engine::FiniteTimeAction*> steps;
    struct Entry {
        int tag;
        bool fromAbove;
    };
    for (const Entry& entry :
         {Entry{kTagUpNode, true}, Entry{kTagCenterNode, false}, Entry{kTagDownNode, false}}) {
        engine::Node* node = root->getChildByTag(entry.tag);
        if (!node) continue;
        // The resting place must be read before the node is moved to the edge; read afterwards,
        // MoveTo would end where it began and the part would stay there.
        const engine::Vec2 home = node->getPosition();
        if (entry.fromAbove)
            node->setPositionY(engine::Director::kDesignHeight);
        else
            node->setPositionX(engine::Director::kDesignWidth);
        // TargetedAction lets a single sequence move several nodes in turn. Three parts at 0.1
        // seconds each take about 0.3 seconds; a part the layout lacks is left out and shortens
        // the intro.
        steps.push_back(engine::TargetedAction::create(node, engine::MoveTo::create(kIntroSeconds, home)));
    }
    // Comes last, so the panel is filled only when it has stopped moving. Without a centre node
    // the layer runs the sequence itself, so the callback is still reached.
    steps.push_back(
        engine::CallFunc::create(this, callfunc_selector(VarnBuilderFilter::_callbackStartAnimation)));
    (centre ? centre : static_cast<engine::Node*>(this))->runAction(engine::Sequence::create(steps));
}

// Fills the panel, and expects to run once: a second run would add another set of tiles under the
// same tags, and lookups by tag would no longer be clear.
void VarnBuilderFilter::_callbackStartAnimation() {
    engine::ui::Widget* centre = _getWidget(kTagCenterNode, kCenterPanel);
    if (!centre) return;
    const engine::Size size = centre->getContentSize();
    // The lamps go in before _updateDownText is called below, since that is what switches them to
    // the loaded state.
    if (engine::ui::Widget* container = _getWidget(kTagCenterNode, "ImageViewContainer"))
        if (VarnLampContainer* lamps = VarnLampContainer::create()) {
            lamps->setScale(kLampsScale);
            container->addNode(lamps, kZLamps, kTagLamps);
        }
    m_defaultChosen = true;
    // What the screen opens with wherever the load changes nothing: the first faction on and
    // marked as default, with kDefaultBack. m_defaultChosen agrees with this, so tapping another
    // tile switches that faction without moving the mark.
    std::vector<bool> active(varn_faction::kCount, false);
    std::vector<bool> isDefault(varn_faction::kCount, false);
    active[0] = true;
    isDefault[0] = true;
    std::string back = kDefaultBack;
    VarnWorkingDB().loadFilterForBuilderFilter(m_deckId, active, isDefault, back);
    m_previousBack = back;

    // Stays on the first faction when no tile is marked. If several were marked the last would
    // win, as it does in onTouchButtonOK.
    std::string defaultCode = varn_faction::kCodes[0];
    for (int i = 0; i < varn_faction::kCount; ++i) {
        VarnBuilderFilterImage* tile = VarnBuilderFilterImage::create(i);
        if (!tile) continue;
        const float height = tile->getContentSize().height;
        // Indexes 0 to 2 fill the left column from the top, the others the right one. For index 4
        // the remainder is 1, so a tile 100 high stands 400 right of the middle at 320 - 1 * (100
        // + 10) = 210.
        tile->setPosition({size.width / 2 + (i < 3 ? -kColumnOffset : kColumnOffset),
                           kFirstRowY - static_cast<float>(i % 3) * (height + kRowGap)});
        tile->setFractionActive(active[i]);
        tile->setDefaultFraction(isDefault[i]);
        if (isDefault[i]) defaultCode = varn_faction::kCodes[i];
        tile->setTouchEnabled(true);
        tile->addTouchEventListener(this, toucheventselector(VarnBuilderFilter::onTouchFilter));
        centre->addChild(tile, kZTile, kTagFactionFirst + i);
    }
    _updateDownText();
    _addChoosers(defaultCode, &back);
}

// startBack is the deck's stored back when the screen opens, and null when the player has just
// marked a faction; the choosers then stay on its first owned back. Choosers already in the panel
// must be removed first, or two would share each tag.
void VarnBuilderFilter::_addChoosers(const std::string& factionCode, const std::string* startBack) {
    engine::ui::Widget* centre = _getWidget(kTagCenterNode, kCenterPanel);
    if (!centre) return;
    const engine::Size size = centre->getContentSize();
    const engine::Vec2 middle{size.width / 2, size.height / 2};
    for (int tag : {kTagChooserLarge, kTagChooserSmall}) {
        VarnBuilderFilterBackZoomSprite* chooser =
            VarnBuilderFilterBackZoomSprite::create(factionCode.c_str());
        if (!chooser) continue;
        if (startBack) chooser->setStartCardZoom(*startBack);
        const bool large = tag == kTagChooserLarge;
        chooser->setPosition(large ? middle : middle + kSmallChooserOffset);
        chooser->setScale(large ? kLargeChooserScale : kSmallChooserScale);
        centre->addChild(chooser, kZChooser, tag);
    }
}

// Does nothing for a chooser that is not there, so it can be called whether or not any stand in
// the panel.
void VarnBuilderFilter::_removeChoosers() {
    engine::ui::Widget* centre = _getWidget(kTagCenterNode, kCenterPanel);
    for (int tag : {kTagChooserLarge, kTagChooserSmall})
        if (engine::Node* chooser = centre ? centre->getChildByTag(tag) : nullptr)
            chooser->removeFromParent();
}

// Null until the intro has ended and the tiles are in the panel, so the loops over the factions
// test each result.
VarnBuilderFilterImage* VarnBuilderFilter::factionTile(int index) const {
    engine::ui::Widget* centre = _getWidget(kTagCenterNode, kCenterPanel);
    return centre ? dynamic_cast<VarnBuilderFilterImage*>(centre->getChildByTag(kTagFactionFirst + index))
                  : nullptr;
}

VarnBuilderFilterBackZoomSprite* VarnBuilderFilter::chooser(int tag) const {
    engine::ui::Widget* centre = _getWidget(kTagCenterNode, kCenterPanel);
    return centre ? dynamic_cast<VarnBuilderFilterBackZoomSprite*>(centre->getChildByTag(tag)) : nullptr;
}

VarnLampContainer* VarnBuilderFilter::_lamps() const {
    engine::ui::Widget* container = _getWidget(kTagCenterNode, "ImageViewContainer");
    return container ? dynamic_cast<VarnLampContainer*>(container->getChildByTag(kTagLamps)) : nullptr;
}

// Counts afresh from the tiles each time and keeps no running total, so lamps and texts follow the
// flags. It has to be called after any change to an active flag.
void VarnBuilderFilter::_updateDownText() {
    int active = 0;
    VarnLampContainer* lamps = _lamps();
    for (int i = 0; i < varn_faction::kCount; ++i) {
        VarnBuilderFilterImage* tile = factionTile(i);
        const bool on = tile && tile->isFractionActive();
        if (lamps) lamps->setLampStatus(on, i);
        active += on;
    }
    std::string points;
    std::string penalty;
    // Three factions on give 11 - 3 = 8 points and a penalty of 3 - 1 = 2; a single one gives 10
    // and 0. With none on both texts are emptied, as the penalty would come out as -1.
    if (active > 0) {
        points = VarnTextFormat::format(VarnLocalized::getString("BF_commandPoint"),
                                        {kBaseCommandPoints - active});
        penalty = VarnTextFormat::format(VarnLocalized::getString("BF_penalty"), {active - 1});
    }
    setText(_getWidget(kTagDownNode, "LabelBMFontCP"), points);
    setText(_getWidget(kTagDownNode, "LabelBMFontPenalty"), penalty);
}

void VarnBuilderFilter::_setDisableAllFractions() {
    for (int i = 0; i < varn_faction::kCount; ++i)
        if (VarnBuilderFilterImage* tile = factionTile(i)) {
            tile->setFractionActive(false);
            tile->setDefaultFraction(false);
        }
}

void VarnBuilderFilter::onTouchFilter(engine::Ref* sender, engine::ui::TouchEventType event) {
    auto* tile = dynamic_cast<VarnBuilderFilterImage*>(sender);
    if (!tile || m_leaving) return;
    switch (event) {
        case engine::ui::TOUCH_EVENT_BEGAN:
            VarnSoundPlayer::playSound(VarnSound::kButton);
            tile->setTouchFractionImage();
            return;
        // The press changed only the look, so the tile's flag still tells which look to return to.
        case engine::ui::TOUCH_EVENT_CANCELED:
            tile->restoreLook();
            return;
        case engine::ui::TOUCH_EVENT_ENDED:
            break;
        default:
            return;
    }
    // Flipped in all three cases: the marked tile is then cleared with the rest, a tile tapped
    // while no default is chosen also takes the mark, and otherwise only this flag changes.
    tile->setFractionActive(!tile->isFractionActive());
    if (tile->isDefaultFraction()) {
        // Tapping the default faction starts the choice afresh.
        _setDisableAllFractions();
        m_defaultChosen = false;
        _removeChoosers();
    } else if (!m_defaultChosen) {
        // No default chosen means that all tiles were cleared before, so the flip above has just
        // switched this one on: the new default faction is also an active one.
        tile->setDefaultFraction(true);
        m_defaultChosen = true;
        _removeChoosers();
        // The tile's name is the faction code the choosers are built from. Marking the same
        // faction again also starts at its first back, not at the stored one.
        _addChoosers(tile->getName(), nullptr);
    }
    _updateDownText();
}

void VarnBuilderFilter::onTouchButton(engine::Ref* sender, engine::ui::TouchEventType event) {
    auto* arrow = dynamic_cast<engine::ui::Widget*>(sender);
    if (!arrow || m_leaving || !varn_screen::pressFeedback(arrow, event)) return;
    bool marked = false;
    for (int i = 0; i < varn_faction::kCount; ++i)
        if (VarnBuilderFilterImage* tile = factionTile(i)) marked = marked || tile->isDefaultFraction();
    if (!marked) return;
    // Both choosers are built from the same faction and start back and get each step together, so
    // they stay on the same back. That is why OK needs to ask only the large one.
    for (int tag : {kTagChooserLarge, kTagChooserSmall})
        if (VarnBuilderFilterBackZoomSprite* back = chooser(tag)) {
            if (arrow->getTag() == kTagArrowPrevious) back->setPreviousCardZoom();
            if (arrow->getTag() == kTagArrowNext) back->setNextCardZoom();
        }
}

void VarnBuilderFilter::onTouchButtonOK(engine::Ref*, engine::ui::TouchEventType event) {
    if (m_leaving) return;
    if (event == engine::ui::TOUCH_EVENT_BEGAN) VarnSoundPlayer::playSound(VarnSound::kButton);
    if (event != engine::ui::TOUCH_EVENT_ENDED) return;
    std::vector<bool> flags(varn_faction::kCount, false);
    int defaultIndex = -1;
    for (int i = 0; i < varn_faction::kCount; ++i)
        if (VarnBuilderFilterImage* tile = factionTile(i)) {
            flags[i] = tile->isFractionActive();
            if (tile->isDefaultFraction()) defaultIndex = i;
        }
    // Without a default faction the screen stays open. This also covers a touch during the intro,
    // when there are no tiles yet and the index is still -1.
    if (defaultIndex < 0) return;
    // A default faction without an owned back keeps the deck's back.
    VarnBuilderFilterBackZoomSprite* large = chooser(kTagChooserLarge);
    std::string back = large ? large->getCurrentCardZoomName() : std::string();
    if (back.empty()) back = m_previousBack;
    // 0 is the id of a layer that was never given one; the screen then closes without writing.
    if (m_deckId > 0) {
        VarnWorkingDB store;
        store.saveFilterForBuilderFilter(m_deckId, flags);
        store.saveDefaultFilterForBuilderFilter(m_deckId, defaultIndex, back);
        _sendBackCardsOfFactionsOff(flags);
    } else {
        engine::log("VarnBuilderFilter: no deck to write");
    }
    // Makes the touch handlers ignore whatever still arrives, so a second release on OK cannot pop
    // the scene underneath as well.
    m_leaving = true;
    engine::Director::getInstance()->popScene();
}

// The deck keeps only the cards of the factions left on; the others go back to the reserve, which is
// the collection less the deck.
void VarnBuilderFilter::_sendBackCardsOfFactionsOff(const std::vector<bool>& flags) {
    VarnWorkingDB store;
    std::vector<std::string> names;
    std::vector<int> counts;
    const int rows = store.loadDeckCardForBuilder(m_deckId, names, counts);
    VarnWorkingDB::CardList kept;
    VarnAllCardData* catalogue = VarnAllCardData::sharedAllCardData();
    for (int i = 0; i < rows; ++i) {
        const VarnCardData* card = catalogue->getCardData(names[i]);
        // A name the catalogue does not know is dropped just like a card of a faction that is off.
        if (card && varn_deck::isOfActiveFaction(card->getCardFraction(), flags))
            kept.emplace_back(names[i], counts[i]);
    }
    // Nothing was dropped, so the stored deck already fits and is not written again; an empty deck
    // leaves here too, with 0 == 0. Rows are kinds of card, not copies: 9 kept out of 12 logs 3,
    // whatever their counts.
    if (static_cast<int>(kept.size()) == rows) return;
    engine::log("VarnBuilderFilter: %d kinds of card go back to the reserve",
                rows - static_cast<int>(kept.size()));
    store.saveDeckCardForBuilder(m_deckId, kept);
}

// Looks a widget up by region and name below the layout root. The result can be null, and the
// callers here allow for that.
engine::ui::Widget* VarnBuilderFilter::_getWidget(int nodeTag, const char* name) const {
    return varn_screen::regionWidget(getChildByTag(kTagLayoutRoot), nodeTag, name, "VarnBuilderFilter");
}
