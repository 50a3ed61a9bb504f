/*
 * Opens, fills and closes the enlarged card view by animating nodes of the scene's layout, which
 * are looked up again at each step. Both show() overloads turn their card into a ZoomCard and go
 * through _open(), which adds the picture, starts the growth and the overlay's fade, fills in the
 * values and starts the typewriter. hide() runs the same movement backwards, and
 * _callbackHideZoom() clears up and tells the scene. Two flags guard the course: m_busy during
 * either animation, m_open from the opening until the clean-up, so show() works only when closed
 * and hide() only when fully open.
 */
#include "collection/VarnCardZoom.h"

#include "Classes/GameEffects/VarnArt.h"
#include "Classes/GameEffects/VarnSoundPlayer.h"
#include "Classes/GameEffects/VarnSubtitles.h"
#include "Classes/GameScene/VarnCardHint.h"
#include "data/VarnCardData.h"
#include "data/VarnSoundId.h"
#include "engine/actions/Actions.h"
#include "engine/director/Director.h"
#include "engine/nodes/Layer.h"
#include "engine/platform/Log.h"
#include "engine/render/LabelTTF.h"
#include "engine/ui/Helper.h"
#include "ui/VarnBuilderCardHint.h"
#include "ui/VarnBuilderCardSprite.h"
#include "ui/VarnScreenControls.h"
#include "ui/VarnZoomCardValues.h"

// The closing opacity equals kOverlayOpacity, so the overlay fades from the darkness it already
// has. The other styles start at 130 and get slightly lighter at once when closing begins.
const VarnCardZoomStyle VarnCardZoom::kCollectionStyle{10015, 0.3f, 150, false,
                                                       VarnZoomActionBadges::kUnitScaledOut};
const VarnCardZoomStyle VarnCardZoom::kDraftStyle{10008, 0.1f, 130, true,
                                                  VarnZoomActionBadges::kUnitScaledOut};
const VarnCardZoomStyle VarnCardZoom::kBuilderStyle{10008, 0.1f, 130, true,
                                                    VarnZoomActionBadges::kUnitAndVictoryScaledOut};
const VarnCardZoomStyle VarnCardZoom::kBoosterStyle{10008, 0.1f, 130, false,
                                                    VarnZoomActionBadges::kUnitAndVictoryHidden};

namespace {

constexpr float kDesignWidth = engine::Director::kDesignWidth;
constexpr float kDesignHeight = engine::Director::kDesignHeight;
// The view grows towards the screen's middle; its region then rests half a screen left and down.
const engine::Vec2 kZoomCentre{640, 387};
// Added to the move towards the centre, this brings the region to rest at (640 - 320, 387 - 387) =
// (320, 0), whatever the origin was.
const engine::Vec2 kZoomHomeShift{-320, -387};

constexpr const char* kZoomPanel = "Panel_Zoom";
constexpr const char* kOverlayPicture = "images/whitepoint.png";
constexpr int kZCardHint = 10;
constexpr float kCardHintX = -300;
constexpr int kTouchPriority = -1;

constexpr float kTextSize = 20;
const engine::Size kTextBox{330, 120};
const engine::Vec2 kTextPosition{185, 70};

// A null parent gives null, so a missing layer passes through the nested look-ups without a check
// at each call.
engine::ui::Widget* child(engine::Node* parent, const char* name) {
    return parent ? engine::ui::seekWidgetByName(parent, name) : nullptr;
}

}  // namespace

// The typewriter holds a plain pointer back to this view; that is sound because the view owns it
// and it goes when the view goes.
VarnCardZoom::VarnCardZoom(engine::Layer* scene, const VarnCardZoomStyle& style)
    : m_scene(scene), m_style(style), m_subtitles(std::make_unique<VarnSubtitles>()) {
    m_subtitles->m_textChangedTarget = this;
    // The cast turns a VarnCardZoom method into the callback type of the typewriter, so the target
    // set above must really be a VarnCardZoom.
    m_subtitles->m_onTextChanged = static_cast<VarnSubtitles::SEL_TextChanged>(&VarnCardZoom::_wordAppear);
    m_subtitles->m_interval = kTypeInterval;
}

// Defined here and not in the header, where VarnSubtitles is only declared: unique_ptr needs the
// complete type to delete it.
VarnCardZoom::~VarnCardZoom() = default;

// Scales each axis by itself. On a visible size of 1920 x 1152 the point (960, 576) becomes (640,
// 384). Without a usable size the point is returned unchanged, which avoids a division by zero.
engine::Vec2 VarnCardZoom::designPoint(const engine::Vec2& world) {
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    if (visible.width <= 0 || visible.height <= 0) return world;
    return {world.x * kDesignWidth / visible.width, world.y * kDesignHeight / visible.height};
}

engine::Node* VarnCardZoom::_root() const {
    return m_scene ? m_scene->getChildByTag(kTagLayoutRoot) : nullptr;
}

engine::Node* VarnCardZoom::_region() const {
    engine::Node* root = _root();
    return root ? root->getChildByTag(m_style.panelNodeTag) : nullptr;
}

// The first child holds the widgets, so anything added to the region in front of it would break
// all look-ups by name.
engine::Node* VarnCardZoom::_regionLayer() const {
    engine::Node* region = _region();
    return region && !region->getChildren().empty() ? region->getChildren().front() : nullptr;
}

engine::ui::Widget* VarnCardZoom::_widget(const char* name) const { return child(_regionLayer(), name); }

void VarnCardZoom::addOverlay(engine::Node* root, int z) {
    if (!root) return;
    engine::Sprite* overlay = VarnArt::createSprite(kOverlayPicture);
    overlay->setColor(engine::Color3B::BLACK);
    // The scale is the design size itself, counting on a picture one unit wide and high; the zero
    // anchor makes it spread from the lower left corner.
    overlay->setScaleX(kDesignWidth);
    overlay->setScaleY(kDesignHeight);
    overlay->setAnchorPoint(engine::Vec2::ZERO);
    overlay->setVisible(false);
    root->addChild(overlay, z, kTagOverlay);
}

// A successful claim must be paired with releaseTouch() when the touch ends or is cancelled, or
// each later touch is refused.
bool VarnCardZoom::claimTouch() {
    if (m_touchLock) return false;
    m_touchLock = true;
    return true;
}

// Priority and swallowing are set before touches are switched on, so the layer does not start
// listening without them. Switching off leaves both as they are.
void VarnCardZoom::_setSceneTouches(bool on) {
    if (!m_scene) return;
    if (on) {
        m_scene->setTouchPriority(kTouchPriority);
        m_scene->setSwallowsTouches(true);
    }
    m_scene->setTouchEnabled(on);
}

bool VarnCardZoom::show(VarnBuilderCardSprite* tile, const engine::Vec2& origin) {
    if (!tile || !_open(varn_zoom::zoomCardOf(*tile), origin)) return false;
    if (VarnBuilderCardHint* hint = VarnBuilderCardHint::create()) {
        hint->setCardHint(tile);
        _addHint(hint);
    }
    // Stored only after _open() has accepted, so a refused call leaves the tile already shown in
    // place.
    m_tile = tile;
    return true;
}

// Sets no tile: zoomedTile() stays null while a record is shown.
bool VarnCardZoom::show(VarnCardData* record, const engine::Vec2& origin) {
    if (!record || !_open(varn_zoom::zoomCardOf(*record), origin)) return false;
    if (VarnCardHint* hint = VarnCardHint::create()) {
        hint->setCardHint(record);
        _addHint(hint);
    }
    return true;
}

bool VarnCardZoom::_open(const varn_zoom::ZoomCard& card, const engine::Vec2& origin) {
    if (m_busy || m_open) return false;
    engine::Node* region = _region();
    engine::ui::Widget* panel = _widget(kZoomPanel);
    if (!region || !panel) {
        engine::log("VarnCardZoom: no zoom panel in node %d", m_style.panelNodeTag);
        return false;
    }
    // All refusals lie above this line, so a refused call makes no sound and changes no node.
    VarnSoundPlayer::playSound(VarnSound::kCardZoom);
    region->setVisible(true);
    // Must come before _updateZoomCardText(), whose badge animation looks for the name plate
    // inside this picture.
    _addPicture(card);
    panel->setTouchEnabled(true);

    m_origin = origin;
    region->stopAllActions();
    region->setPosition(m_origin);
    region->setScale(0);
    // The two moves run side by side and add up. From origin (200, 100) they are (440, 287) and
    // (-320, -387), together (120, -100), which ends at (320, 0).
    region->runAction(
        engine::Sequence::create(engine::EaseBackOut::create(engine::Spawn::create(
                                     engine::ScaleTo::create(kOpenSeconds, 1),
                                     engine::MoveBy::create(kOpenSeconds, kZoomCentre - m_origin),
                                     engine::MoveBy::create(kOpenSeconds, kZoomHomeShift), nullptr)),
                                 engine::CallFunc::create([this] { _callbackShowZoom(); }), nullptr));

    _updateZoomCardText(card);
    // The root needs no check here: the region was found through it.
    if (engine::Node* overlay = _root()->getChildByTag(kTagOverlay)) {
        overlay->stopAllActions();
        overlay->setVisible(true);
        overlay->setOpacity(0);
        overlay->runAction(engine::FadeTo::create(kOpenSeconds, kOverlayOpacity));
    }
    _setSceneTouches(true);
    // Until _callbackShowZoom() clears this, hide() is refused, so a touch ending within the
    // opening's 0.3 s does not close the view.
    m_busy = true;
    m_open = true;
    return true;
}

// m_open lasts through the closing animation, so the picture can still be had while the view
// shrinks.
engine::ui::Widget* VarnCardZoom::picture() const {
    engine::ui::Widget* panel = m_open ? _widget(kZoomPanel) : nullptr;
    return panel ? dynamic_cast<engine::ui::Widget*>(panel->getChildByTag(kTagPicture)) : nullptr;
}

void VarnCardZoom::_addPicture(const varn_zoom::ZoomCard& card) {
    varn_zoom::addZoomPicture(_widget(kZoomPanel), card.id, card.faction, kTagPicture);
}

void VarnCardZoom::_addHint(engine::Node* hint) {
    engine::Node* layer = _regionLayer();
    if (!layer) return;
    // Removing the old hint first keeps it to one under this tag, which is all the clean-up
    // removes.
    if (engine::Node* old = layer->getChildByTag(kTagCardHint)) old->removeFromParent();
    hint->setPositionX(kCardHintX);
    layer->addChild(hint, kZCardHint, kTagCardHint);
}

void VarnCardZoom::_callbackShowZoom() {
    m_busy = false;
    engine::log("_callbackShowZoom");
}

void VarnCardZoom::_updateZoomCardText(const varn_zoom::ZoomCard& card) {
    engine::Node* layer = _regionLayer();
    if (!layer) return;
    varn_zoom::fillZoomValues(layer, card);
    // Under kUnitScaledOut the victory badge is left alone, so action cards show it too.
    if (m_style.actionBadges != VarnZoomActionBadges::kUnitScaledOut)
        _showForUnitsOnly(child(layer, "ImageViewVictoryScore"), card.unit);
    _showForUnitsOnly(child(layer, "ImageViewTypeUnit"), card.unit);

    // The label has to exist before the typewriter runs, since _wordAppear() writes through this
    // pointer.
    m_cardText = varn_screen::replaceTypedLabel(child(layer, "Panel_Text"), kTagCardText, kTextSize, kTextBox,
                                                kTextPosition);
    m_subtitles->setDialogueList({{"", card.text, nullptr}});
    m_subtitles->m_running = true;
    _popBadges(card.unit);
}

// Sets the badge for units as well as for action cards, so a unit shown after an action card gets
// back what was hidden or scaled to 0.
void VarnCardZoom::_showForUnitsOnly(engine::Node* badge, bool unit) const {
    if (!badge) return;
    if (m_style.actionBadges == VarnZoomActionBadges::kUnitAndVictoryHidden)
        badge->setVisible(unit);
    else
        badge->setScale(unit ? 1.0f : 0.0f);
}

void VarnCardZoom::_popBadges(bool unit) {
    engine::Node* layer = _regionLayer();
    if (!layer) return;
    engine::ui::Widget* panel = _widget(kZoomPanel);
    engine::Node* picture = panel ? panel->getChildByTag(kTagPicture) : nullptr;
    // A victory badge an action card scaled out stays out.
    const bool victoryPops = unit || m_style.actionBadges != VarnZoomActionBadges::kUnitAndVictoryScaledOut;
    layer->runAction(varn_zoom::badgesPopIn(layer, picture ? picture->getChildByTag(kTagNamePlate) : nullptr,
                                            unit, victoryPops));
}

// Each call replaces the whole label, so the text passed in has to be everything visible so far,
// not just the new part.
void VarnCardZoom::_wordAppear(const std::string&, const std::string& text, void*) {
    if (m_cardText) m_cardText->setString(text);
}

// Also false while already closing, so repeated calls start one animation. The caller must read
// zoomedTile() before this, as the tile is let go here.
bool VarnCardZoom::hide() {
    if (m_busy || !m_open) return false;
    engine::Node* region = _region();
    if (!region) return false;
    m_busy = true;
    const float seconds = m_style.closeSeconds;
    region->stopAllActions();
    // The opening's moves with their signs turned. From rest at (320, 0) to an origin of (640, 90)
    // they are (0, -297) and (320, 387), which ends exactly at (640, 90), even if setOrigin()
    // changed the origin after opening.
    region->runAction(engine::Sequence::create(
        engine::EaseBackIn::create(engine::Spawn::create(
            engine::ScaleTo::create(seconds, 0), engine::MoveBy::create(seconds, m_origin - kZoomCentre),
            engine::MoveBy::create(seconds, -kZoomHomeShift), nullptr)),
        engine::CallFunc::create([this] { _callbackHideZoom(); }), nullptr));
    if (engine::Node* overlay = _root()->getChildByTag(kTagOverlay)) {
        overlay->stopAllActions();
        overlay->setOpacity(m_style.overlayClosingOpacity);
        overlay->runAction(engine::FadeTo::create(seconds, 0));
    }
    // Stops the typing, so a long text does not go on appearing while the view shrinks.
    m_subtitles->m_running = false;
    m_tile.reset();
    if (m_style.releaseTouchesAtCloseStart) _setSceneTouches(false);
    return true;
}

// Runs when the region has shrunk to scale 0, so the picture and the hint disappear unseen. Both
// are made anew at the next opening.
void VarnCardZoom::_callbackHideZoom() {
    engine::log("_callbackHideZoom");
    if (engine::ui::Widget* panel = _widget(kZoomPanel)) {
        if (engine::Node* picture = panel->getChildByTag(kTagPicture)) picture->removeFromParent();
        panel->setTouchEnabled(false);
    }
    if (engine::Node* layer = _regionLayer())
        if (engine::Node* hint = layer->getChildByTag(kTagCardHint)) hint->removeFromParent();
    if (engine::Node* root = _root())
        if (engine::Node* overlay = root->getChildByTag(kTagOverlay)) overlay->setVisible(false);
    // The counterpart of the check in hide(): each style switches the scene's touches off at one
    // of the two places.
    if (!m_style.releaseTouchesAtCloseStart) _setSceneTouches(false);
    m_busy = false;
    m_open = false;
    // Comes last, with both flags cleared, so the handler can open the view again at once.
    if (m_onClosed) m_onClosed();
}
