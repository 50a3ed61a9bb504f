// The booster scene's screen: the layout and its intro, the pack kinds the player owns and the
// arrows between them, "take" and the way back to the menu.
#include "menus/VarnBoosters.h"

#include <new>

#include "Classes/GameEffects/VarnSoundPlayer.h"
#include "collection/VarnCardZoom.h"
#include "data/VarnGameSetting.h"
#include "data/VarnLocalized.h"
#include "data/VarnSoundId.h"
#include "engine/actions/Actions.h"
#include "engine/nodes/Scene.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "engine/render/Create.h"
#include "engine/ui/Text.h"
#include "menus/VarnBoosterCard.h"
#include "menus/VarnBoosterElement.h"
#include "menus/VarnMenu.h"
#include "store/VarnWorkingDB.h"
#include "ui/VarnScreenControls.h"
#include "ui/VarnScreenLookup.h"

namespace {

constexpr float kIntroMoveSeconds = 0.1f;

constexpr const char* kTitleKey = "OB_openBoosters";
constexpr const char* kBackgroundPicture = "images/background/bckgrndbosters.png";
constexpr int kZBackground = 1;

// The pack holder.
constexpr const char* kHolderName = "ImageViewBooster";
constexpr const char* kPackNameLabel = "LabelBMFontBoosterPack";
const engine::Vec2 kPackPosition{10, 180};
constexpr int kZPack = 1;
// Above kZPack, so the pack sliding out is drawn over the one sliding in.
constexpr int kZPackLeaving = 2;
constexpr float kPackGrowSeconds = 0.3f;
constexpr float kPackShift = 130;
constexpr float kPackMoveSeconds = 0.3f;
constexpr float kPackNameScale = 0.45f;
constexpr float kPackNameWidth = 390;

constexpr float kTakeSeconds = 0.2f;

struct ButtonWiring {
    int nodeTag;
    const char* name;
    engine::ui::SEL_TouchEvent handler;
};

}  // namespace

VarnBoosters::VarnBoosters() { engine::log("VarnBoosters()"); }

VarnBoosters::~VarnBoosters() {
    engine::log("~VarnBoosters()");
    setTouchEnabled(false);
}

engine::Scene* VarnBoosters::scene() {
    engine::Scene* scene = engine::Scene::create();
    if (VarnBoosters* layer = create()) scene->addChild(layer, 0, kLayerTag);
    return scene;
}

VarnBoosters* VarnBoosters::create() {
    return engine::finishCreate(new (std::nothrow) VarnBoosters(),
                                [](VarnBoosters* layer) { return layer->init(); });
}

// The layout comes first because the title, the buttons, the intro and the background all look up
// their nodes under its root. A layout that fails to load makes the whole layer fail; a missing
// title label only leaves the title unset.
bool VarnBoosters::init() {
    if (!Layer::init()) return false;
    // The defaults stand in until _callbackStartAnimation reads the data file after the intro.
    m_odds = VarnBoosterOdds();
    engine::Random::seedFromClock();
    if (!_loadLayout()) {
        engine::log("VarnBoosters: cannot load %s", kLayoutFile);
        return false;
    }
    if (auto* title = dynamic_cast<engine::ui::TextBase*>(_getWidget(kTagUpNode, "LabelBMFontOpenBoosters")))
        title->setText(VarnLocalized::getString(kTitleKey));
    _wireButtons();
    _runIntro();
    _addBackground();
    _addZoom();
    VarnSoundPlayer::playSound(VarnSound::kElementMove);
    return true;
}

void VarnBoosters::onExit() {
    Layer::onExit();
    varn_screen::clearLeavingScreen(this);
}

bool VarnBoosters::_loadLayout() {
    return varn_screen::addScaledLayout(this, kLayoutFile, kTagLayoutRoot) != nullptr;
}

void VarnBoosters::_wireButtons() {
    // The two arrows of a pair share one handler, which tells them apart by the widget's tag. The
    // tags in the layout file must therefore agree with kTagArrowPrevious and kTagArrowNext, and
    // with kTagStripToStart.
    const ButtonWiring kButtons[] = {
        {kTagUpNode, "ButtonCancel", toucheventselector(VarnBoosters::_onTouchMenuButton)},
        {kTagUpNode, "ButtonOpen", toucheventselector(VarnBoosters::_onTouchTakeBoosterButton)},
        {kTagCenterNode, "ImageViewLeftCenter", toucheventselector(VarnBoosters::_onTouchBoosterButton)},
        {kTagCenterNode, "ImageViewRightCenter", toucheventselector(VarnBoosters::_onTouchBoosterButton)},
        {kTagDownNode, "ImageViewLeftDown", toucheventselector(VarnBoosters::_onTouchScroolViewButton)},
        {kTagDownNode, "ImageViewRightDown", toucheventselector(VarnBoosters::_onTouchScroolViewButton)},
    };
    // A widget the layout lacks is passed over, and the others still get their handlers.
    for (const ButtonWiring& button : kButtons) {
        if (engine::ui::Widget* widget = _getWidget(button.nodeTag, button.name)) {
            widget->setTouchEnabled(true);
            widget->addTouchEventListener(this, button.handler);
        }
    }
    if (engine::ui::ScrollView* strip = _strip()) {
        strip->setInertiaScrollEnabled(false);
        strip->addEventListenerScrollView(
            this, static_cast<engine::ui::SEL_ScrollViewEvent>(&VarnBoosters::_scrollEventCardsScrool));
    }
}

void VarnBoosters::_runIntro() {
    // The callback is the last step of the sequence, so the packs are loaded only once the regions
    // have finished moving in.
    runAction(engine::Sequence::create(
        varn_screen::regionsEnter(getChildByTag(kTagLayoutRoot), kTagCenterNode, kTagDownNode, kTagUpNode,
                                  kIntroMoveSeconds),
        engine::CallFunc::create(this, callfunc_selector(VarnBoosters::_callbackStartAnimation)), nullptr));
}

void VarnBoosters::_addBackground() {
    varn_screen::addMovingBackground(getChildByTag(kTagLayoutRoot), kBackgroundPicture, kTagBackgroundNode,
                                     kZBackground);
}

void VarnBoosters::_callbackStartAnimation() {
    // The caller of scene() sets the scene's tag after this layer is built, so the check belongs
    // here and not in init(). Until it passes, neither packs nor odds are loaded.
    if (!varn_screen::isSceneRunningElseRetry(this, kSceneTag,
                                              callfunc_selector(VarnBoosters::_callbackStartAnimation)))
        return;
    _loadBoosters();
    m_odds = VarnBoosterOdds::load();
}

// Fills the holder with one element per kind owned and shows the first with a growing bounce. The
// others stay hidden, as create() delivers them, until _switchBooster brings them in.
void VarnBoosters::_loadBoosters() {
    engine::ui::Widget* holder = _holder();
    if (!holder) return;
    VarnWorkingDB::CardList boosters;
    VarnWorkingDB().loadBoosters(boosters);
    // The tag is the kind's place in the arrow order. It grows only for elements really added, so
    // the tags run from 0 without gaps: if the second of three kinds cannot be created, the other
    // two get 0 and 1. _switchBooster finds packs by these numbers.
    int tag = 0;
    for (const auto& [name, count] : boosters) {
        VarnBoosterElement* element = VarnBoosterElement::create(name, count);
        if (!element) continue;
        element->setPosition(kPackPosition);
        // Only the pack shown takes touches; _switchBooster hands the touch over together with the
        // visibility.
        element->setTouchEnabled(false);
        element->addTouchEventListener(this, toucheventselector(VarnBoosters::_onTouchOpenButton));
        holder->addChild(element, kZPack, tag);
        if (tag == 0) {
            element->setVisible(true);
            element->setTouchEnabled(true);
            element->setScale(0);
            element->runAction(engine::EaseBackOut::create(engine::ScaleTo::create(kPackGrowSeconds, 1)));
            _setBoosterName(element);
        }
        ++tag;
    }
    if (tag == 0) engine::log("VarnBoosters: no booster to open");
}

engine::Node* VarnBoosters::_getLayerByNodeTag(int tag) const {
    return varn_screen::regionLayer(getChildByTag(kTagLayoutRoot), tag);
}

engine::ui::Widget* VarnBoosters::_getWidget(int nodeTag, const char* name) const {
    return varn_screen::regionWidget(getChildByTag(kTagLayoutRoot), nodeTag, name, "VarnBoosters");
}

engine::ui::Widget* VarnBoosters::_holder() const { return _getWidget(kTagCenterNode, kHolderName); }

// During a switch two packs are visible, because the leaving one is hidden only at the end of its
// slide; the later child of the holder is then returned. Null means that the holder is missing or
// no pack is visible.
VarnBoosterElement* VarnBoosters::_visibleBooster() const {
    engine::ui::Widget* holder = _holder();
    VarnBoosterElement* shown = nullptr;
    if (!holder) return nullptr;
    for (engine::Node* child : holder->getChildren()) {
        auto* element = dynamic_cast<VarnBoosterElement*>(child);
        if (element && element->isVisible()) shown = element;
    }
    return shown;
}

void VarnBoosters::_setBoosterName(VarnBoosterElement* element) {
    auto* label = dynamic_cast<engine::ui::TextBase*>(_getWidget(kTagCenterNode, kPackNameLabel));
    if (!label || !element) return;
    label->setText(element->getElementName());
    varn_screen::setScaleWithin(label, kPackNameScale, kPackNameWidth);
    // The name fades in over the same 0.3 seconds as the pack's slide, so both settle together.
    label->setOpacity(0);
    label->runAction(engine::FadeIn::create(kPackMoveSeconds));
}

void VarnBoosters::_onTouchBoosterButton(engine::Ref* sender, engine::ui::TouchEventType event) {
    auto* arrow = dynamic_cast<engine::ui::Widget*>(sender);
    // A second switch during the slide would start from two visible packs, so arrows are ignored
    // until _calbackEndMoveOldBooster has run.
    if (!arrow || m_switching || m_leaving) return;
    // While a pack opens, the pack shown is the one being opened.
    if (varn_screen::pressFeedback(arrow, event) && !isBusy()) _switchBooster(arrow->getTag());
}

// Moves to the neighbouring kind, wrapping at both ends: with three kinds, previous from tag 0
// gives 2 and next from tag 2 gives 0. The arrows call it, and so does _subtractBooster when the
// shown kind has run out.
void VarnBoosters::_switchBooster(int arrowTag) {
    engine::log("tag = %d", arrowTag);
    engine::ui::Widget* holder = _holder();
    if (!holder) return;
    std::vector<VarnBoosterElement*> elements;
    VarnBoosterElement* old = nullptr;
    for (engine::Node* child : holder->getChildren()) {
        auto* element = dynamic_cast<VarnBoosterElement*>(child);
        if (!element) continue;
        elements.push_back(element);
        if (!element->isVisible()) continue;
        element->setTouchEnabled(false);
        old = element;
    }
    // No pack is visible after the shown kind has run out and left the holder. Counting then
    // starts at 0, so "previous" wraps to the last kind remaining.
    int index = old ? old->getTag() : 0;
    // With a single kind there is nothing to switch to. The loop above has turned its touch off,
    // so it must be turned on again or the pack could not be opened.
    if (old && elements.size() == 1) {
        old->setTouchEnabled(true);
        return;
    }
    const int last = static_cast<int>(elements.size()) - 1;
    int direction = 1;
    if (arrowTag == kTagArrowPrevious) {
        index = index - 1 < 0 ? last : index - 1;
        direction = -1;
    } else if (arrowTag == kTagArrowNext) {
        index = index + 1 > last ? 0 : index + 1;
    }
    // With an empty holder last is -1, and "previous" wraps to it; there is no pack to show.
    if (index < 0) return;
    auto* next = dynamic_cast<VarnBoosterElement*>(holder->getChildByTag(index));
    if (!next) return;
    const float shift = static_cast<float>(direction) * kPackShift;
    // A pack that left earlier is still faded out and shifted by 130, and a stopped action leaves
    // its values halfway. Scale, position and opacity are therefore all set afresh before the new
    // slide.
    next->stopAllActions();
    next->setVisible(true);
    next->setTouchEnabled(true);
    next->setScale(1);
    // The pack starts one shift away and the move brings it back to its place. For "previous" the
    // shift is -130: the new pack goes from x 140 to 10 while the old one goes from 10 to -120.
    next->setPosition(kPackPosition - engine::Vec2(shift, 0));
    next->setLocalZOrder(kZPack);
    next->setOpacity(0);
    next->runAction(engine::Spawn::create(engine::MoveBy::create(kPackMoveSeconds, engine::Vec2(shift, 0)),
                                          engine::FadeIn::create(kPackMoveSeconds), nullptr));
    // After a kind has run out there is no old pack to slide away, so m_switching stays false;
    // nothing would reset it.
    if (old && old != next) {
        m_switching = true;
        old->setLocalZOrder(kZPackLeaving);
        old->runAction(engine::Sequence::create(
            engine::Spawn::create(engine::MoveBy::create(kPackMoveSeconds, engine::Vec2(shift, 0)),
                                  engine::FadeOut::create(kPackMoveSeconds), nullptr),
            engine::Hide::create(),
            engine::CallFunc::create(this, callfunc_selector(VarnBoosters::_calbackEndMoveOldBooster)),
            nullptr));
    }
    _setBoosterName(next);
}

void VarnBoosters::_calbackEndMoveOldBooster() { m_switching = false; }

// Works while a pack is opening too: cards still in flight belong to the lower panel, so only
// tiles that have already reached the strip are cleared.
void VarnBoosters::_onTouchTakeBoosterButton(engine::Ref* sender, engine::ui::TouchEventType event) {
    auto* button = dynamic_cast<engine::Node*>(sender);
    if (m_leaving) return;
    if (event == engine::ui::TOUCH_EVENT_BEGAN) VarnSoundPlayer::playSound(VarnSound::kButton);
    if (event == engine::ui::TOUCH_EVENT_ENDED && button && !isZoomed()) _addCardToRezerv(kTakeSeconds);
}

void VarnBoosters::_onTouchMenuButton(engine::Ref*, engine::ui::TouchEventType event) {
    if (m_leaving) return;
    if (event == engine::ui::TOUCH_EVENT_BEGAN) VarnSoundPlayer::playSound(VarnSound::kButton);
    // Leaving waits until the opening and the zoom have ended, because their callbacks work on
    // this layer's nodes.
    if (event != engine::ui::TOUCH_EVENT_ENDED || isZoomed() || isBusy()) return;
    // A duration of 0 removes the tiles at once, since the scene is about to be replaced and a
    // shrinking animation would be lost.
    _addCardToRezerv(0);
    _returnMenuScene();
}

// The cards became the player's when their pack was opened; taking only clears the strip.
void VarnBoosters::_addCardToRezerv(float duration) {
    engine::ui::ScrollView* strip = _strip();
    if (!strip) return;
    // A copy of the list, because removeFromParent in the loop changes the strip's own children.
    const std::vector<engine::Node*> tiles = strip->getChildren();
    int taken = 0;
    for (engine::Node* node : tiles) {
        auto* tile = dynamic_cast<VarnBoosterCard*>(node);
        // An empty name marks a tile that is already shrinking. Skipping it keeps a second press
        // from counting its cards again or starting a second removal.
        if (!tile || tile->getName().empty()) continue;
        taken += tile->getCardCount();
        // A tile on its way out takes no more copies of its card.
        tile->setName("");
        // A tile on its way out must not open the zoom, which would work on a node about to be
        // removed.
        tile->setTouchEnabled(false);
        if (duration <= 0) {
            tile->removeFromParent();
            continue;
        }
        tile->runAction(engine::Sequence::create(engine::ScaleTo::create(duration, 0),
                                                 engine::RemoveSelf::create(), nullptr));
    }
    if (taken > 0) engine::log("VarnBoosters: %d cards taken", taken);
}

void VarnBoosters::_returnMenuScene() { _leaveTo(VarnMenu::scene()); }

bool VarnBoosters::_leaveTo(engine::Scene* next) { return varn_screen::leaveTo(this, next, m_leaving); }
