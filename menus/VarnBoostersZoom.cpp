// The booster scene's zoom view: a touched card of the strip grows from the touch point into a big
// picture with its values, its typed-out text and its card hint over a dimmed screen; any touch
// closes it again.
#include <string>

#include "Classes/GameEffects/VarnArt.h"
#include "Classes/GameEffects/VarnSoundPlayer.h"
#include "Classes/GameEffects/VarnSubtitles.h"
#include "Classes/GameEffects/VarnZoomAnimate.h"
#include "Classes/GameScene/VarnCardHint.h"
#include "data/VarnCardData.h"
#include "data/VarnLocalized.h"
#include "data/VarnSoundId.h"
#include "engine/actions/Actions.h"
#include "engine/director/Director.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "engine/render/LabelTTF.h"
#include "engine/ui/Helper.h"
#include "engine/ui/Text.h"
#include "menus/VarnBoosterCard.h"
#include "menus/VarnBoosters.h"
#include "ui/VarnScreenControls.h"
#include "ui/VarnZoomCardValues.h"

namespace {

constexpr float kDesignWidth = engine::Director::kDesignWidth;
constexpr float kDesignHeight = engine::Director::kDesignHeight;
const engine::Vec2 kZoomCentre{640, 387};
const engine::Vec2 kZoomHomeShift{-320, -387};

constexpr const char* kZoomPanel = "Panel_Zoom";

constexpr int kZCardHint = 10;
constexpr float kCardHintX = -300;

constexpr float kZoomInSeconds = 0.3f;
constexpr float kZoomOutSeconds = 0.1f;
constexpr uint8_t kDimmerShown = 150;
constexpr uint8_t kDimmerClosing = 130;
constexpr int kZoomTouchPriority = -1;

// The zoom's typed card text.
constexpr float kTextSize = 20;
const engine::Size kTextBox{330, 120};
const engine::Vec2 kTextPosition{185, 70};
constexpr float kTypeInterval = 0.03f;

engine::ui::Widget* child(engine::Node* parent, const char* name) {
    return parent ? engine::ui::seekWidgetByName(parent, name) : nullptr;
}

engine::Vec2 toDesign(const engine::Vec2& world) {
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    return {world.x * kDesignWidth / visible.width, world.y * kDesignHeight / visible.height};
}

}  // namespace

void VarnBoosters::_setStripTouch(bool enabled) {
    if (engine::ui::ScrollView* strip = _strip())
        for (engine::Node* node : strip->getChildren())
            if (auto* tile = dynamic_cast<VarnBoosterCard*>(node); tile && !tile->getName().empty())
                tile->setTouchEnabled(enabled);
}

void VarnBoosters::_onTouchCard(engine::Ref* sender, engine::ui::TouchEventType event) {
    auto* card = dynamic_cast<VarnBoosterCard*>(sender);
    if (!card || m_busy || m_leaving) return;
    if (varn_screen::pressFeedback(card, event) && !m_zoomed) _showZoom(card);
}

void VarnBoosters::_showZoom(VarnBoosterCard* card) {
    engine::Node* zoom = getChildByTag(kTagLayoutRoot)->getChildByTag(kTagZoomNode);
    engine::ui::Widget* panel = _getWidget(kTagZoomNode, kZoomPanel);
    VarnCardData* record = card ? card->getCardData() : nullptr;
    if (!zoom || !panel || !record) return;
    VarnSoundPlayer::playSound(VarnSound::kCardZoom);
    _setStripTouch(false);

    if (VarnZoomAnimate* image =
            varn_zoom::addZoomPicture(panel, card->getName(), record->getCardFraction(), kTagZoomImage)) {
        image->setTouchEnabled(true);
        image->addTouchEventListener(this, toucheventselector(VarnBoosters::_onTouchZoom));
    }
    panel->setEnabled(true);

    m_zoomStart = toDesign(card->getTouchEndPos());
    zoom->stopAllActions();
    zoom->setPosition(m_zoomStart);
    zoom->setScale(0);
    zoom->runAction(
        engine::Sequence::create(engine::EaseBackOut::create(engine::Spawn::create(
                                     engine::ScaleTo::create(kZoomInSeconds, 1),
                                     engine::MoveBy::create(kZoomInSeconds, kZoomCentre - m_zoomStart),
                                     engine::MoveBy::create(kZoomInSeconds, kZoomHomeShift), nullptr)),
                                 engine::CallFunc::create([this] { m_busy = false; }), nullptr));

    _updateZoomCardText(card);
    if (engine::Node* layer = _getLayerByNodeTag(kTagZoomNode)) {
        if (engine::Node* old = layer->getChildByTag(kTagCardHint)) old->removeFromParent();
        if (VarnCardHint* hint = VarnCardHint::create()) {
            hint->setCardHint(record);
            hint->setPositionX(kCardHintX);
            layer->addChild(hint, kZCardHint, kTagCardHint);
        }
    }
    if (engine::Node* dimmer = getChildByTag(kTagLayoutRoot)->getChildByTag(kTagDimmer)) {
        dimmer->stopAllActions();
        dimmer->setVisible(true);
        dimmer->setOpacity(0);
        dimmer->runAction(engine::FadeTo::create(kZoomInSeconds, kDimmerShown));
    }
    setTouchPriority(kZoomTouchPriority);
    setSwallowsTouches(true);
    setTouchEnabled(true);
    m_busy = true;
    m_zoomed = true;
}

void VarnBoosters::_updateZoomCardText(VarnBoosterCard* card) {
    engine::Node* layer = _getLayerByNodeTag(kTagZoomNode);
    const VarnCardData* record = card->getCardData();
    if (!layer || !record) return;
    const bool unit = record->getCardType() != VarnCardData::kActionCardType;
    varn_zoom::fillZoomValues(layer, *record);
    if (engine::ui::Widget* victory = child(layer, "ImageViewVictoryScore")) victory->setVisible(unit);
    if (engine::ui::Widget* types = child(layer, "ImageViewTypeUnit")) types->setVisible(unit);

    varn_screen::replaceTypedLabel(child(layer, "Panel_Text"), kTagZoomCardText, kTextSize, kTextBox,
                                   kTextPosition);
    m_subtitles->m_textChangedTarget = this;
    m_subtitles->m_onTextChanged = static_cast<VarnSubtitles::SEL_TextChanged>(&VarnBoosters::_wordAppear);
    m_subtitles->m_interval = kTypeInterval;
    m_subtitles->setDialogueList({{"", record->getCardText(), nullptr}});
    m_subtitles->m_running = true;
    _popZoomBadges(unit);
}

void VarnBoosters::_popZoomBadges(bool unit) {
    engine::Node* layer = _getLayerByNodeTag(kTagZoomNode);
    engine::ui::Widget* panel = _getWidget(kTagZoomNode, kZoomPanel);
    engine::Node* image = panel ? panel->getChildByTag(kTagZoomImage) : nullptr;
    engine::Node* plate = image ? image->getChildByTag(kTagZoomNamePlate) : nullptr;
    if (layer) layer->runAction(varn_zoom::badgesPopIn(layer, plate, unit));
}

void VarnBoosters::_wordAppear(const std::string&, const std::string& text, void*) {
    engine::Node* textPanel = child(_getLayerByNodeTag(kTagZoomNode), "Panel_Text");
    if (auto* label =
            textPanel ? dynamic_cast<engine::LabelTTF*>(textPanel->getChildByTag(kTagZoomCardText)) : nullptr)
        label->setString(text);
}

void VarnBoosters::_onTouchZoom(engine::Ref* sender, engine::ui::TouchEventType event) {
    auto* image = dynamic_cast<engine::ui::Widget*>(sender);
    if (!image) return;
    if (event == engine::ui::TOUCH_EVENT_BEGAN) VarnSoundPlayer::playSound(VarnSound::kButton);
    if (event != engine::ui::TOUCH_EVENT_ENDED || !m_zoomed || m_busy) return;
    image->setTouchEnabled(false);
    _hideZoom();
}

bool VarnBoosters::onTouchBegan(engine::Touch*, engine::Event*) { return m_zoomed; }

void VarnBoosters::onTouchEnded(engine::Touch*, engine::Event*) {
    if (m_zoomed && !m_busy) _hideZoom();
}

void VarnBoosters::_hideZoom() {
    engine::Node* zoom = getChildByTag(kTagLayoutRoot)->getChildByTag(kTagZoomNode);
    if (!zoom) return;
    zoom->stopAllActions();
    zoom->runAction(engine::Sequence::create(
        engine::EaseBackIn::create(engine::Spawn::create(
            engine::ScaleTo::create(kZoomOutSeconds, 0),
            engine::MoveBy::create(kZoomOutSeconds, -kZoomHomeShift),
            engine::MoveBy::create(kZoomOutSeconds, m_zoomStart - kZoomCentre), nullptr)),
        engine::CallFunc::create(this, callfunc_selector(VarnBoosters::_callbackHideZoom)), nullptr));
    if (engine::Node* dimmer = getChildByTag(kTagLayoutRoot)->getChildByTag(kTagDimmer)) {
        dimmer->stopAllActions();
        dimmer->setOpacity(kDimmerClosing);
        dimmer->runAction(engine::FadeTo::create(kZoomOutSeconds, 0));
    }
    m_subtitles->m_running = false;
    m_busy = true;
}

void VarnBoosters::_callbackHideZoom() {
    m_busy = false;
    m_zoomed = false;
    engine::log("_callbackHideZoom");
    if (engine::ui::Widget* panel = _getWidget(kTagZoomNode, kZoomPanel)) {
        if (engine::Node* image = panel->getChildByTag(kTagZoomImage)) image->removeFromParent();
        panel->setEnabled(false);
    }
    if (engine::Node* layer = _getLayerByNodeTag(kTagZoomNode))
        if (engine::Node* hint = layer->getChildByTag(kTagCardHint)) hint->removeFromParent();
    if (engine::Node* dimmer = getChildByTag(kTagLayoutRoot)->getChildByTag(kTagDimmer))
        dimmer->setVisible(false);
    _setStripTouch(true);
    setTouchEnabled(false);
}
