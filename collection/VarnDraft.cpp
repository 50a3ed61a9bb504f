// The draft's scene and screen: the layout and its intro, the nodes the scene adds (drag layer,
// background, container halves, dim layer, force field), paying, the change to the picking view,
// the counters, storing the draft, its completion and the way back to the menu.
#include "collection/VarnDraft.h"

#include <new>

#include "Classes/GameEffects/VarnArt.h"
#include "Classes/GameEffects/VarnForceField.h"
#include "Classes/GameEffects/VarnPrintedText.h"
#include "Classes/GameEffects/VarnSoundPlayer.h"
#include "collection/VarnCardZoom.h"
#include "collection/VarnDraftOffer.h"
#include "data/VarnCardData.h"
#include "data/VarnGameSetting.h"
#include "data/VarnLocalized.h"
#include "data/VarnSoundId.h"
#include "engine/actions/Actions.h"
#include "engine/director/Director.h"
#include "engine/nodes/Scene.h"
#include "engine/platform/Log.h"
#include "engine/render/Create.h"
#include "engine/render/LabelBMFont.h"
#include "engine/render/LabelTTF.h"
#include "engine/ui/Text.h"
#include "engine/ui/TouchGroup.h"
#include "menus/VarnMenu.h"
#include "online/VarnDraftChallenge.h"
#include "online/VarnSendRequestStatistic.h"
#include "store/VarnWorkingDB.h"
#include "ui/VarnBuilderCardSprite.h"
#include "ui/VarnBuilderDeckConteiner.h"
#include "ui/VarnBuilderManaCurve.h"
#include "ui/VarnDeckHalves.h"
#include "ui/VarnScreenControls.h"
#include "ui/VarnScreenLookup.h"

namespace {

constexpr float kDesignHeight = engine::Director::kDesignHeight;
constexpr float kTopSeconds = 0.2f;
constexpr float kCentreSeconds = 0.3f;
// A short pause between the end of the intro and the first call of _callbackStartAnimation.
constexpr float kStartDelay = 0.01f;
constexpr float kOpenAfterPayment = 0.5f;
constexpr float kBlinkSeconds = 0.9f;
// Lets _showPaymentOffer stop an earlier blink without touching other actions on the cost label.
constexpr int kActionTagBlink = 1;
constexpr float kEntryLeaveSeconds = 0.5f;
const engine::Vec2 kCreditsAway{-400, 0};
constexpr float kPopSeconds = 0.1f;
constexpr float kPopScale = 1.2f;

constexpr const char* kTitleKey = "MM_draft";
constexpr const char* kBackgroundPicture = "images/background/bckgrnddraft.png";
constexpr const char* kDeckBack = "Cardback_UEF";
constexpr const char* kNameFont = "fonts/play_48_0.fnt";
constexpr float kNameScale = 0.9f;

// This value orders the layout inside the layer; the values from the background to the drag layer
// order nodes inside the layout's root.
constexpr int kZLayout = 0;
constexpr int kZBackground = 1;
// Equal to the background's order, so the order of adding decides: _addSceneNodes adds the
// background first and the field is drawn over it.
constexpr int kZForceField = 1;
constexpr int kZDimLayer = 2;
constexpr int kZHalves = 2;
constexpr int kZDragLayer = 1000;
constexpr int kZNamePlate = 1;
constexpr int kZDeckTile = 1;

// Where the container halves that frame the open deck go.
constexpr float kHalfLeftX = 90;
// Together with the left value this is symmetrical about x 640, where the deck tile grows: 640 -
// 90 = 1190 - 640 = 550.
constexpr float kHalfRightX = 1190;
// Added to the height a half has when the opening starts, so it is a distance and not a position.
constexpr float kHalfRise = 30;

// The deck tile and the opening of the picking view.
const engine::Vec2 kDeckTileAt{640, 240};
// The tile waits this long and then grows, so _setViewModeDetail follows 0.25 + 0.5 = 0.75 seconds
// after the tile is added.
constexpr float kDeckTileDelay = 0.25f;
constexpr float kDeckTileGrow = 0.5f;
// Length of each of the three steps of the opening, which therefore takes 0.6 seconds.
constexpr float kSwitchSeconds = 0.2f;
constexpr float kDeckPanelY = 315;
constexpr float kCentreAwayY = -335;

// Typed texts on the entry view's panel and the two info panels: anchored at their top left, inset
// from the panel's left edge and dropped from its top, as wide as the panel less the margin.
struct TypedText {
    // Tag of the layout region in which the panel is looked up by name.
    int nodeTag;
    const char* panel;
    const char* key;
    float fontSize;
    float inset;
    float drop;
    float margin;
    // Negates the label's horizontal scale; of the three texts, the left info panel's is the one
    // that asks for it.
    bool mirrored;
};
constexpr TypedText kBeginText{
    VarnDraft::kTagCenterNode, "ImageViewTextPanel", "DS_beginPlay", 28, 25, 40, 50, false};
// The margin of 60 is more than twice the inset of 20, so these texts keep 20 on the inset side
// and 40 on the other, where the entry text has 25 on both.
constexpr TypedText kInfoTexts[] = {
    {VarnDraft::kTagOfferNode, "ImageViewInfoPanelL", "DS_leftPanel", 20, 20, 30, 60, true},
    {VarnDraft::kTagOfferNode, "ImageViewInfoPanelR", "DS_rightPanel", 20, 20, 30, 60, false},
};

// The counters of the detail panel: caption, value label and what a tile adds to it.
struct Counter {
    const char* caption;
    const char* key;
    const char* value;
    bool (*counts)(const VarnBuilderCardSprite&);
};
// The first two rows split the tiles by card type 1 or not, so their values add up to the whole
// deck. The other rows are independent tests, and one tile may count in several: three copies of a
// light unit add 3 to both the unit and the light value.
const Counter kCounters[] = {
    {"LabelBMFontUnit", "CT_unit", "LabelBMFontUnitValue",
     [](const VarnBuilderCardSprite& t) { return t.getCardType() == 1; }},
    {"LabelBMFontAction", "CT_action", "LabelBMFontActionValue",
     [](const VarnBuilderCardSprite& t) { return t.getCardType() != 1; }},
    {"LabelBMFontLight", "CT_light", "LabelBMFontLightValue",
     [](const VarnBuilderCardSprite& t) { return t.isTypeLight(); }},
    {"LabelBMFontHeavy", "CT_heavy", "LabelBMFontHeavyValue",
     [](const VarnBuilderCardSprite& t) { return t.isTypeHeavy(); }},
    {"LabelBMFontOrganic", "CT_organic", "LabelBMFontOrganicValue",
     [](const VarnBuilderCardSprite& t) { return t.isTypeOrganic(); }},
    {"LabelBMFontMechanical", "CT_mechanical", "LabelBMFontMechanicalValue",
     [](const VarnBuilderCardSprite& t) { return t.isTypeMechanical(); }},
    {"LabelBMFontCybernetic", "CT_cybernetic", "LabelBMFontCyberneticValue",
     [](const VarnBuilderCardSprite& t) { return t.isTypeCybernetic(); }},
};

// The cast gives null for a missing node as well as for one that is no text widget, so callers may
// pass a failed lookup straight in.
void setText(engine::Node* node, const std::string& text) {
    if (auto* label = dynamic_cast<engine::ui::TextBase*>(node)) label->setText(text);
}

engine::Node* halfNode(engine::Node* root, int tag) {
    return VarnDeckHalves::half(root, VarnDraft::kTagHalvesNode, tag);
}

// Replaces the panel's typed label and starts the typing effect on it. Positions count from the
// panel's centre: on a panel of 400 by 200 the entry text, with inset 25 and drop 40, goes to (25
// - 200, 100 - 40) = (-175, 60) and is 400 - 50 = 350 wide.
void showTypedText(engine::ui::Widget* panel, const TypedText& text) {
    if (!panel) return;
    const engine::Size size = panel->getContentSize();
    engine::LabelTTF* label = varn_screen::replaceTypedLabel(
        panel, VarnDraft::kTagTypedText, text.fontSize, {size.width - text.margin, 0},
        {text.inset - size.width / 2, size.height / 2 - text.drop});
    if (!label) return;
    label->setString(VarnLocalized::getString(text.key));
    // The present scale is negated rather than set to -1, so a scale the label already has is
    // kept.
    if (text.mirrored) label->setScaleX(-label->getScaleX());
    if (VarnPrintedText* typing = VarnPrintedText::createWithParent(label)) typing->setRunning(true);
}

}  // namespace

VarnDraft::VarnDraft() { engine::log("VarnDraft()"); }

VarnDraft::~VarnDraft() {
    // The zoom view may have registered the layer for whole-screen touches.
    setTouchEnabled(false);
    engine::log("~VarnDraft()");
}

// A layer that could not be created leaves the scene empty; the scene itself is still returned.
engine::Scene* VarnDraft::scene() {
    engine::Scene* scene = engine::Scene::create();
    if (VarnDraft* layer = create()) scene->addChild(layer, 0, kLayerTag);
    return scene;
}

VarnDraft* VarnDraft::create() {
    return engine::finishCreate(new (std::nothrow) VarnDraft(),
                                [](VarnDraft* layer) { return layer->init(); });
}

// The order matters: the credits are read before _runIntro prints them, and the layout is loaded
// before the steps that look up its regions and widgets. Failure to load the layout ends the
// set-up, because the following steps use the root without testing it.
bool VarnDraft::init() {
    if (!Layer::init()) return false;
    // The store hands out both figures together; the draft uses the credits and drops this one.
    int raiting = 0;
    m_credits = 0;
    VarnWorkingDB().loadPlayerSetting(m_credits, raiting);
    m_curve = std::make_unique<VarnBuilderManaCurve>();
    if (!_loadLayout()) {
        engine::log("VarnDraft: cannot load %s", kLayoutFile);
        return false;
    }
    m_zoom = std::make_unique<VarnCardZoom>(this, VarnCardZoom::kDraftStyle);
    _root()->addChild(engine::ui::TouchGroup::create(), kZDragLayer, kTagDragLayer);
    _runIntro();
    _wireButtons();
    _addSceneNodes();
    VarnSoundPlayer::playSound(VarnSound::kElementMove);
    return true;
}

void VarnDraft::onExit() {
    Layer::onExit();
    varn_screen::clearLeavingScreen(this);
}

bool VarnDraft::_loadLayout() {
    engine::Node* root = varn_screen::addScaledLayout(this, kLayoutFile, kTagLayoutRoot);
    if (root) root->setLocalZOrder(kZLayout);
    return root != nullptr;
}

// The top panel comes down and the centre panel rises; the offer panel waits below the screen.
void VarnDraft::_runIntro() {
    // The steps run one after another: 0.2 seconds for the top, 0.3 for the centre, then the pause
    // and the callback. A region the layout lacks just drops its step, so the callback still
    // comes.
    std::vector<engine::FiniteTimeAction*> steps;
    if (engine::Node* up = _region(kTagUpNode)) {
        // The resting place has to be read before the region is moved away, as it is the target of
        // the move back.
        const engine::Vec2 home = up->getPosition();
        up->setPositionY(kDesignHeight);
        steps.push_back(engine::TargetedAction::create(up, engine::MoveTo::create(kTopSeconds, home)));
    }
    if (engine::Node* centre = _region(kTagCenterNode)) {
        const engine::Vec2 home = centre->getPosition();
        engine::ui::Widget* panel = _getWidget(kTagCenterNode, "Panel_DraftCenter");
        // Lowered by the panel's own height, so a panel 300 high starts at y -300; without the
        // panel the whole design height is used.
        centre->setPositionY(-(panel ? panel->getContentSize().height : kDesignHeight));
        steps.push_back(engine::TargetedAction::create(centre, engine::MoveTo::create(kCentreSeconds, home)));
    }
    if (engine::Node* offer = _region(kTagOfferNode)) {
        engine::ui::Widget* panel = _getWidget(kTagOfferNode, "Panel_DraftDown");
        // No step brings this region back here; _setViewModeDetail moves it to (0, 0) when the
        // picking view opens.
        offer->setPositionY(-(panel ? panel->getContentSize().height : kDesignHeight));
    }
    setText(_getWidget(kTagUpNode, "LabelBMFontDraft"), VarnLocalized::getString(kTitleKey));
    if (engine::ui::Widget* plate = _getWidget(kTagDeckNode, "ImageViewName")) {
        if (engine::LabelBMFont* name =
                engine::LabelBMFont::create(VarnLocalized::getString(kTitleKey), kNameFont)) {
            name->setScale(kNameScale);
            name->setPosition(plate->getContentSize().width / 2, plate->getContentSize().height / 2);
            plate->addNode(name, kZNamePlate, kTagTypedText);
        }
    }
    for (const Counter& counter : kCounters)
        setText(_getWidget(kTagDetailNode, counter.caption), VarnLocalized::getString(counter.key));
    // Starts the offer's count at zero picked cards out of the deck's target.
    setText(_getWidget(kTagOfferNode, "LabelBMFontCardCount"), "0/" + std::to_string(kDeckTarget));
    setText(_getWidget(kTagCenterNode, "LabelBMFontCreditsValue"), std::to_string(m_credits));
    steps.push_back(engine::DelayTime::create(kStartDelay));
    steps.push_back(engine::CallFunc::create(this, callfunc_selector(VarnDraft::_callbackStartAnimation)));
    runAction(engine::Sequence::create(steps));
}

void VarnDraft::_wireButtons() {
    // Both arrows share one handler.
    for (const char* name : {"ButtonDeckRight", "ButtonDeckLeft"})
        if (engine::ui::Widget* arrow = _getWidget(kTagDeckNode, name))
            arrow->addTouchEventListener(this, toucheventselector(VarnDraft::_onTouchScroolViewButton));
    const struct {
        int nodeTag;
        const char* name;
    } kButtons[] = {
        {kTagUpNode, "ButtonCancel"}, {kTagDetailNode, "ButtonCancelDetail"}, {kTagCenterNode, "ButtonBuy"}};
    // The buttons are found by name here, but _onTouchMenuButton tells them apart by their tags,
    // so a button's tag in the layout must match the constant its case uses.
    for (const auto& button : kButtons)
        if (engine::ui::Widget* widget = _getWidget(button.nodeTag, button.name))
            widget->addTouchEventListener(this, toucheventselector(VarnDraft::_onTouchMenuButton));
    // Buy stays disabled during the intro; _showPaymentOffer enables it once the stored rows show
    // no run in progress and the credits reach the price.
    if (engine::ui::Widget* buy = _getWidget(kTagCenterNode, "ButtonBuy")) buy->setEnabled(false);
}

void VarnDraft::_addSceneNodes() {
    engine::Node* root = _root();
    if (engine::Node* zoom = root->getChildByTag(kTagZoomNode)) zoom->setVisible(false);
    if (engine::ui::Widget* panel = _getWidget(kTagZoomNode, "Panel_Zoom")) panel->setTouchEnabled(false);
    varn_screen::addMovingBackground(root, kBackgroundPicture, kTagBackgroundNode, kZBackground);

    VarnDeckHalves::add(root, kTagHalvesNode, kZHalves);
    VarnCardZoom::addOverlay(root, kZDimLayer);
    if (VarnForceField* field = VarnForceField::create()) root->addChild(field, kZForceField, kTagForceField);
}

// The check receives this same callback for its retry, so the draft is loaded once the check
// passes and not before.
void VarnDraft::_callbackStartAnimation() {
    if (!varn_screen::isSceneRunningElseRetry(this, kSceneTag,
                                              callfunc_selector(VarnDraft::_callbackStartAnimation)))
        return;
    _loadDraftInfo();
}

// Decides between resuming and paying. The stored rows hold the deck and the open offer in one
// list, which splitStoredRows separates; either part alone is enough to resume, for instance a
// paid run with its first offer and no card picked yet.
void VarnDraft::_loadDraftInfo() {
    showTypedText(_getWidget(kBeginText.nodeTag, kBeginText.panel), kBeginText);
    VarnWorkingDB::CardList rows;
    VarnWorkingDB().loadDeckCardForDraft(rows);
    varn_draft::StoredDraft stored = varn_draft::splitStoredRows(rows);
    m_storedDeck = std::move(stored.deck);
    m_pendingOffer = std::move(stored.offer);
    // Stored rows mean the run is paid for: straight to the picking.
    if (!m_storedDeck.empty() || !m_pendingOffer.empty()) {
        _changeDraftMode();
        return;
    }
    _showPaymentOffer();
    engine::ui::Widget* buy = _getWidget(kTagCenterNode, "ButtonBuy");
    // For a bot the screen presses Buy itself. It goes through the ordinary handler with an ended
    // touch, so the same guards and the same payment path apply as for a player.
    if (m_credits >= kPrice && _isBot() && buy) _onTouchMenuButton(buy, engine::ui::TOUCH_EVENT_ENDED);
}

// Brings the Buy button and the cost label in line with m_credits. It runs on entry and again
// after each refused payment, so it must undo what an earlier call or _pay left behind.
void VarnDraft::_showPaymentOffer() {
    engine::ui::Widget* buy = _getWidget(kTagCenterNode, "ButtonBuy");
    if (buy) {
        buy->setEnabled(m_credits >= kPrice);
        // _pay switches touch off separately from the enabled state, so both are set again here.
        buy->setTouchEnabled(m_credits >= kPrice);
    }
    engine::ui::Widget* cost = _getWidget(kTagCenterNode, "LabelBMFontCost");
    if (!cost) return;
    // A blink stopped halfway leaves the label partly faded, hence the full opacity on the next
    // line. With enough credits the label then stays steady.
    cost->stopActionByTag(kActionTagBlink);
    cost->setOpacity(255);
    if (m_credits >= kPrice) return;
    // One blink lasts 0.9 seconds out and 0.9 in, and repeats until the action is stopped.
    engine::Action* blink = engine::RepeatForever::create(engine::Sequence::create(
        engine::FadeOut::create(kBlinkSeconds), engine::FadeIn::create(kBlinkSeconds), nullptr));
    blink->setTag(kActionTagBlink);
    cost->runAction(blink);
}

void VarnDraft::_refusePayment(const char* why) {
    int raiting = 0;
    // Overwrites the figure in memory with the stored one, so the label, the button and the next
    // comparison in _isCreditFigureIntact start from the store.
    VarnWorkingDB().loadPlayerSetting(m_credits, raiting);
    engine::log("VarnDraft: the payment was refused (%s); %d credits are stored", why, m_credits);
    setText(_getWidget(kTagCenterNode, "LabelBMFontCreditsValue"), std::to_string(m_credits));
    // Gives Buy its touch back if the stored credits still cover the price.
    _showPaymentOffer();
}

void VarnDraft::_onTouchMenuButton(engine::Ref* sender, engine::ui::TouchEventType event) {
    auto* button = dynamic_cast<engine::ui::Widget*>(sender);
    // Once the run is handed on or left, no button acts any more.
    if (!button || m_leaving || m_completing) return;
    if (event == engine::ui::TOUCH_EVENT_BEGAN) {
        VarnSoundPlayer::playSound(VarnSound::kButton);
        engine::log("Touch menu");
    }
    // The press gives the sound; the action waits for the release, so a touch that is cancelled
    // does nothing more.
    if (event != engine::ui::TOUCH_EVENT_ENDED) return;
    engine::log("TAG - %d", button->getTag());
    switch (button->getTag()) {
        case kTagCancel:
            // Leaves without writing the strips to the store.
            _returnMenuScene();
            return;
        case kTagCancelDetail:
            engine::log("Save DECK");
            // Has to come before leaving, because the rows are read from the tiles on this screen.
            _saveCardsToBDInDeck();
            _returnMenuScene();
            return;
        case kTagBuy:
            _pay();
            return;
        default:
            return;
    }
}

// Compares the credits in memory with a fresh read from the store. On a difference both figures
// are reported, memory first: 500 in memory and 200 stored are sent as "500:200".
bool VarnDraft::_isCreditFigureIntact() {
    int stored = 0;
    int raiting = 0;
    VarnWorkingDB().loadPlayerSetting(stored, raiting);
    if (stored == m_credits) return true;
    engine::log("VarnDraft: credits changed in memory");
    VarnSendRequestStatistic::sharedSendRequestStatistic()->sendRequestBreak(
        kBreakIdDraftCredits, std::to_string(m_credits) + ":" + std::to_string(stored));
    return false;
}

// The price and the first offer are stored in one step, so a run paid for always has its first
// offer to resume; nothing is paid for a run that has no offer to give.
void VarnDraft::_pay() {
    engine::ui::Widget* buy = _getWidget(kTagCenterNode, "ButtonBuy");
    // A payment already stored or a picking view already open ends the call, so one run is not
    // charged twice by a second press.
    if (m_paying || m_pickingView || !buy) return;
    // Touch goes off before the checks and the store access; both refusals pass through
    // _refusePayment, which decides anew whether Buy may be pressed.
    buy->setTouchEnabled(false);
    if (!_isCreditFigureIntact()) {
        _refusePayment("the credits shown were not the stored ones");
        return;
    }
    // Loaded before the offer is drawn from the conditions.
    _loadListConditions();
    std::vector<VarnCardData*> offer = _nextOffer();
    // Cuts a longer offer to the offer size; a shorter one is kept as it is.
    if (offer.size() > static_cast<size_t>(varn_draft::kOfferSize)) offer.resize(varn_draft::kOfferSize);
    VarnWorkingDB::CardList rows;
    std::vector<std::string> names;
    for (const VarnCardData* card : offer) {
        // The stored row carries the offer form of the name, which sets it apart from a deck row
        // on resuming. The list of names beside it keeps the plain form for m_pendingOffer.
        rows.emplace_back(varn_draft::offerRowName(card->getName()), 1);
        names.push_back(card->getName());
    }
    if (rows.empty()) {
        engine::log("VarnDraft: the condition list gives no offer; the draft is not paid for");
        return;
    }
    if (!VarnWorkingDB().payForDraft(kPrice, rows)) {
        _refusePayment("the payment was not stored");
        return;
    }
    // The state in memory changes after the store has accepted the payment, so a failed write
    // leaves the offer and the credits untouched.
    m_paying = true;
    m_pendingOffer = std::move(names);
    // Keeps the figure in memory equal to the stored one after the price is taken.
    m_credits -= kPrice;
    if (engine::ui::Widget* credits = _getWidget(kTagCenterNode, "LabelBMFontCreditsValue")) {
        // The present scale is remembered so that the last step returns to it after growing to 1.2
        // times.
        const float scale = credits->getScale();
        const int shown = m_credits;
        // The text changes between fading out and fading in, while it cannot be seen. The four
        // timed steps of 0.1 seconds take 0.4 in all and so end before the picking view opens at
        // 0.5.
        credits->runAction(engine::Sequence::create(
            engine::EaseBackOut::create(engine::ScaleTo::create(kPopSeconds, scale * kPopScale)),
            engine::FadeOut::create(kPopSeconds),
            engine::CallFunc::create([credits, shown] { setText(credits, std::to_string(shown)); }),
            engine::FadeIn::create(kPopSeconds),
            engine::EaseBackOut::create(engine::ScaleTo::create(kPopSeconds, scale)), nullptr));
    }
    runAction(engine::Sequence::create(
        engine::DelayTime::create(kOpenAfterPayment),
        engine::CallFunc::create(this, callfunc_selector(VarnDraft::_changeDraftMode)), nullptr));
}

void VarnDraft::_changeDraftMode() {
    // Entered from a finished payment and from a resumed run; the flag makes a second call do
    // nothing.
    if (m_pickingView) return;
    m_pickingView = true;
    // A resumed run has not been through _pay, so the conditions have to be loaded on this path
    // too.
    _loadListConditions();
    if (engine::ui::Widget* credits = _getWidget(kTagCenterNode, "ImageViewCredits"))
        credits->runAction(
            engine::EaseBackIn::create(engine::MoveBy::create(kEntryLeaveSeconds, kCreditsAway)));
    // The typed label is a child of the text panel and gets its own fade in the loop below.
    engine::ui::Widget* textPanel = _getWidget(kTagCenterNode, "ImageViewTextPanel");
    engine::Node* typed = textPanel ? textPanel->getChildByTag(kTagTypedText) : nullptr;
    for (engine::Node* node : {static_cast<engine::Node*>(textPanel), typed,
                               static_cast<engine::Node*>(_getWidget(kTagCenterNode, "LabelBMFontCost")),
                               static_cast<engine::Node*>(_getWidget(kTagCenterNode, "ButtonBuy"))})
        if (node) {
            // Ends the endless blink of the cost label first; left running, its fade in would
            // bring the label back.
            node->stopAllActions();
            node->runAction(engine::FadeOut::create(kEntryLeaveSeconds));
        }
    // Fading changes the look and not the touch handling, so the invisible button must be switched
    // off as well.
    if (engine::ui::Widget* buy = _getWidget(kTagCenterNode, "ButtonBuy")) buy->setTouchEnabled(false);

    engine::Node* centre = varn_screen::regionLayer(_root(), kTagCenterNode);
    // The tile shows the number of copies already picked, which is 0 for a run just paid for.
    VarnBuilderDeckConteiner* tile = VarnBuilderDeckConteiner::create(
        VarnLocalized::getString(kTitleKey).c_str(), kDeckBack, varn_draft::copiesOf(m_storedDeck), false);
    // Without the tile or its parent the growing animation is skipped, and the picking view opens
    // directly.
    if (!centre || !tile) {
        _setViewModeDetail();
        return;
    }
    tile->setAnchorPoint(engine::Vec2::ANCHOR_MIDDLE);
    tile->setPosition(kDeckTileAt);
    tile->setScale(0);
    centre->addChild(tile, kZDeckTile, kTagDeckTile);
    tile->runAction(engine::Sequence::create(
        engine::DelayTime::create(kDeckTileDelay),
        engine::EaseBackOut::create(engine::ScaleTo::create(kDeckTileGrow, 1)),
        engine::CallFunc::create(this, callfunc_selector(VarnDraft::_setViewModeDetail)), nullptr));
}

// Opens the picking view out of the deck tile: the halves part from its edges and the deck panel
// widens from its centre while the entry panel goes. The nodes the motion needs are gathered and
// tested first, so it is not started with one of them absent.
void VarnDraft::_setViewModeDetail() {
    engine::Node* root = _root();
    engine::Node* top = root->getChildByTag(kTagUpNode);
    engine::Node* detail = root->getChildByTag(kTagDetailNode);
    engine::Node* centre = root->getChildByTag(kTagCenterNode);
    engine::Node* deck = root->getChildByTag(kTagDeckNode);
    engine::Node* offer = root->getChildByTag(kTagOfferNode);
    engine::Node* left = halfNode(root, kTagHalfLeft);
    engine::Node* right = halfNode(root, kTagHalfRight);
    engine::Node* count = right ? right->getChildByTag(kTagHalfCount) : nullptr;
    if (!top || !detail || !centre || !deck || !offer || !left || !right) {
        engine::log("VarnDraft: the layout lacks a panel of the picking view");
        // Without the animation the strips are still filled and counted, so the draft can go on
        // with the panels there are.
        _callbackViewModeDetail();
        return;
    }
    engine::Node* centreLayer = varn_screen::regionLayer(root, kTagCenterNode);
    auto* tile =
        centreLayer ? dynamic_cast<engine::ui::Widget*>(centreLayer->getChildByTag(kTagDeckTile)) : nullptr;
    // The tile's world position includes the root's scale, while the nodes moved below use the
    // root's own units. World x 960 at scale 1.5 gives 640. A scale of 0 is replaced by 1 to avoid
    // dividing by zero.
    const float rootScale = root->getScaleX() != 0 ? root->getScaleX() : 1;
    const float t = tile ? tile->getWorldPosition().x / rootScale : engine::Director::kDesignWidth / 2;
    const float tw = tile ? tile->getContentSize().width : 0;
    // Comes while m_storedDeck still holds the cards; the strips have no tiles yet to count.
    _setCountColour(varn_draft::copiesOf(m_storedDeck));
    VarnSoundPlayer::playSound(VarnSound::kElementMove);
    // Read before the deck panel is moved to the tile, because the panel slides back to this x.
    const float homeX = deck->getPositionX();
    deck->setPosition({t, kDeckPanelY});
    deck->setScaleX(0);
    // The halves start at the tile's edges: a tile 200 wide at 640 puts them at 540 and 740. With
    // no tile both start at the middle.
    left->setPositionX(t - tw / 2);
    right->setPositionX(t + tw / 2);
    // Runs on the offer region itself, beside the sequence below, so it rises during that
    // sequence's first step.
    offer->runAction(engine::MoveTo::create(kSwitchSeconds, {0, 0}));
    // The top and the detail panel change places, so both positions are taken before either moves.
    const engine::Vec2 topAt = top->getPosition();
    const engine::Vec2 detailAt = detail->getPosition();
    // These run at the same time. The entry panel is put away at once by a Place, while the
    // halves, the deck panel and its scale take the full step. The targets are worked out now,
    // when the list is built.
    std::vector<engine::FiniteTimeAction*> together{
        engine::TargetedAction::create(left, engine::FadeIn::create(kSwitchSeconds)),
        engine::TargetedAction::create(right, engine::FadeIn::create(kSwitchSeconds)),
        engine::TargetedAction::create(centre, engine::Place::create({centre->getPositionX(), kCentreAwayY})),
        engine::TargetedAction::create(
            left, engine::MoveTo::create(kSwitchSeconds, {kHalfLeftX, left->getPositionY() + kHalfRise})),
        engine::TargetedAction::create(
            right, engine::MoveTo::create(kSwitchSeconds, {kHalfRightX, right->getPositionY() + kHalfRise})),
        engine::TargetedAction::create(deck, engine::ScaleTo::create(kSwitchSeconds, 1)),
        engine::TargetedAction::create(deck, engine::MoveTo::create(kSwitchSeconds, {homeX, kDeckPanelY})),
    };
    // The count is a node of its own inside the right half and needs its own fade; it may be
    // absent, unlike the halves.
    if (count)
        together.push_back(engine::TargetedAction::create(count, engine::FadeIn::create(kSwitchSeconds)));
    // The top panel first leaves for the detail panel's place, then the parts open together, then
    // the detail panel takes the top's old place. The cards are added after that, when the panels
    // are at rest.
    runAction(engine::Sequence::create(
        engine::TargetedAction::create(top, engine::MoveTo::create(kSwitchSeconds, detailAt)),
        engine::Spawn::create(together),
        engine::TargetedAction::create(detail, engine::MoveTo::create(kSwitchSeconds, topAt)),
        engine::CallFunc::create(this, callfunc_selector(VarnDraft::_callbackViewModeDetail)), nullptr));
}

void VarnDraft::_callbackViewModeDetail() {
    for (const TypedText& text : kInfoTexts) showTypedText(_getWidget(text.nodeTag, text.panel), text);
    // The tiles must exist before the next call, which counts them.
    _addAllCardsToDeckAndReserv();
    _updateDeckCardCount();
}

void VarnDraft::_addAllCardsToDeckAndReserv() {
    engine::ui::ScrollView* deck = deckStrip();
    engine::ui::ScrollView* offer = offerStrip();
    for (engine::ui::ScrollView* strip : {deck, offer})
        if (strip) {
            strip->setInertiaScrollEnabled(false);
            // Starts from empty strips, so filling them again does not double the tiles.
            strip->removeAllChildren();
        }
    int i = 0;
    for (const auto& [name, count] : m_storedDeck) _addTile(deck, name, count, i++, true);
    // From here on the tiles in the deck strip are the record of the deck; counting and saving
    // both read them.
    m_storedDeck.clear();
    _refreshCurve();
    _addNewCardToRezerv();
    _setSizeScrollPane(deck);
    _setSizeScrollPane(offer);
    _sortCard(deck);
    _sortCard(offer);
}

// Adds up copies and not tiles: tiles of 1, 2 and 3 copies make 6.
int VarnDraft::_getDeckCardCount() const {
    int total = 0;
    for (VarnBuilderCardSprite* tile : tilesOf(deckStrip())) total += tile->getCardCount();
    return total;
}

void VarnDraft::_setCountColour(int total) { VarnDeckHalves::showCount(_root(), kTagHalvesNode, total); }

void VarnDraft::_updateDeckCardCount() {
    // The tiles are collected once and gone through for each counter; each value is worked out
    // anew, so no running total has to be kept in step with the moves.
    const std::vector<VarnBuilderCardSprite*> tiles = tilesOf(deckStrip());
    for (const Counter& counter : kCounters) {
        int copies = 0;
        for (const VarnBuilderCardSprite* tile : tiles)
            if (counter.counts(*tile)) copies += tile->getCardCount();
        setText(_getWidget(kTagDetailNode, counter.value), std::to_string(copies));
    }
    _setCountColour(_getDeckCardCount());
    _refreshCurve();
}

void VarnDraft::_refreshCurve() {
    if (m_curve) m_curve->updateAllColumnManaCurve(kTagDeckNode, kTagDetailNode);
}

// Writes the deck and the open offer as one list. Deck rows keep the plain name and offer rows the
// form from offerRowName, which is how splitStoredRows can part them in _loadDraftInfo.
void VarnDraft::_saveCardsToBDInDeck() {
    VarnWorkingDB::CardList rows;
    for (VarnBuilderCardSprite* tile : sortedTilesOf(deckStrip()))
        rows.emplace_back(tile->getName(), tile->getCardCount());
    for (VarnBuilderCardSprite* tile : sortedTilesOf(offerStrip()))
        rows.emplace_back(varn_draft::offerRowName(tile->getName()), tile->getCardCount());
    VarnWorkingDB().saveDeckCardForDraft(rows);
}

// The deck and the run's three lives are stored in one step: a complete deck never waits in the
// store without the lives its lobby needs.
void VarnDraft::_openDraftChallengeScene() {
    if (m_leaving) return;
    // Takes the deck strip alone; a finished deck has no offer to resume.
    VarnWorkingDB::CardList rows;
    for (VarnBuilderCardSprite* tile : sortedTilesOf(deckStrip()))
        rows.emplace_back(tile->getName(), tile->getCardCount());
    // When the store refuses, the challenge is not opened, since it would start without its deck
    // and lives.
    if (!VarnWorkingDB().completeDraftDeck(rows, kLivesOfRun)) {
        engine::log("VarnDraft: the finished deck was not stored; back to the menu");
        _returnMenuScene();
        return;
    }
    engine::Scene* next = VarnDraftChallenge::scene();
    next->setTag(VarnDraftChallenge::kSceneTag);
    varn_screen::leaveTo(this, next, m_leaving);
}

void VarnDraft::_returnMenuScene() { varn_screen::leaveTo(this, VarnMenu::scene(), m_leaving); }

bool VarnDraft::_isBot() const {
    VarnGameSetting* setting = _gameSetting();
    // Without a settings record the answer is no, so the screen waits for a player's press.
    return setting && setting->getGameType() == VarnGameSetting::kGameTypeDraftBot;
}

VarnGameSetting* VarnDraft::_gameSetting() const {
    // Looked up on each call and not kept, so the result must be tested for null each time.
    VarnGameSetting* setting = varn_screen::findSettingRecord(this);
    if (!setting) engine::log("VarnDraft: no settings record");
    return setting;
}

engine::Node* VarnDraft::_root() const { return getChildByTag(kTagLayoutRoot); }

engine::Node* VarnDraft::_region(int nodeTag) const {
    engine::Node* root = _root();
    // Null when the root or the region is absent; _runIntro then leaves out that region's part.
    return root ? root->getChildByTag(nodeTag) : nullptr;
}

engine::ui::Widget* VarnDraft::_getWidget(int nodeTag, const char* name) const {
    // The region tag narrows the search, so callers pass the tag and the name together and test
    // the result before using it.
    return varn_screen::regionWidget(_root(), nodeTag, name, "VarnDraft");
}
