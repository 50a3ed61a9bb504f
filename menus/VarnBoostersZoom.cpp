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

namespace {

constexpr float kDesignWidth = engine::Director::kDesignWidth;
constexpr float kDesignHeight = engine::Director::kDesignHeight;
const engine::Vec2 kZoomCentre{640, 387};
const engine::Vec2 kZoomHomeShift{-320, -387};

constexpr const char* kZoomPanel = "Panel_Zoom";
constexpr const char* kZoomFaceFolder = "images/cardfacezoom/";
constexpr const char* kZoomFaceSuffix = "_zoom.png";
constexpr const char* kZoomFrameFolder = "images/cardframezoom/";
constexpr const char* kNamePlateFolder = "images/";
const engine::Vec2 kZoomImagePosition{51, 27};
const engine::Vec2 kZoomFramePosition{-1, -1};
const engine::Vec2 kNamePlatePosition{50, 647};
const engine::Vec2 kNamePlateAnchor{0, 0.5f};
constexpr int kZoomDirections = 8;
constexpr int kZZoomImage = 0;

constexpr int kZCardHint = 10;
constexpr float kCardHintX = -300;

constexpr float kZoomInSeconds = 0.3f;
constexpr float kZoomOutSeconds = 0.1f;
constexpr uint8_t kDimmerShown = 150;
constexpr uint8_t kDimmerClosing = 130;
constexpr int kZoomTouchPriority = -1;

// The zoom texts.
constexpr float kNameScale = 0.5f;
constexpr float kNameWidth = 360;
constexpr float kTitleScale = 0.35f;
constexpr float kTitleWidth = 330;
constexpr float kTextSize = 20;
const engine::Size kTextBox{330, 120};
const engine::Vec2 kTextPosition{185, 70};
constexpr float kTypeInterval = 0.03f;

struct UnitType {
    bool (VarnCardData::*has)() const;
    const char* key;
};
constexpr UnitType kUnitTypes[] = {
    {&VarnCardData::isTypeLight, "CT_light"},           {&VarnCardData::isTypeHeavy, "CT_heavy"},
    {&VarnCardData::isTypeOrganic, "CT_organic"},       {&VarnCardData::isTypeMechanical, "CT_mechanical"},
    {&VarnCardData::isTypeCybernetic, "CT_cybernetic"},
};

// The badges' pop-in, after a short rest, one after another.
constexpr float kPopDelay = 0.1f;
struct PopIn {
    const char* name;
    float seconds;
    bool unitsOnly;
};
constexpr PopIn kPopIns[] = {
    {"ImageViewInitiative", 0.12f, false}, {nullptr, 0.15f, false},  // the name plate
    {"ImageViewTeamScore", 0.1f, false},   {"ImageViewVictoryScore", 0.1f, false},
    {"ImageRarity", 0.1f, false},          {"ImageViewHealth", 0.1f, true},
};

engine::ui::Widget* child(engine::Node* parent, const char* name) {
    return parent ? engine::ui::seekWidgetByName(parent, name) : nullptr;
}

void setText(engine::Node* node, const std::string& text) {
    if (auto* label = dynamic_cast<engine::ui::TextBase*>(node)) label->setText(text);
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

    if (engine::Node* old = panel->getChildByTag(kTagZoomImage)) old->removeFromParent();
    const std::string face = kZoomFaceFolder + card->getName() + kZoomFaceSuffix;
    if (VarnZoomAnimate* image =
            VarnZoomAnimate::create(face.c_str(), engine::Random::next() % kZoomDirections)) {
        image->setPosition(kZoomImagePosition);
        image->setTouchEnabled(true);
        image->addTouchEventListener(this, toucheventselector(VarnBoosters::_onTouchZoom));
        const std::string faction = record->getCardFraction();
        engine::Sprite* frame =
            VarnArt::createSprite(kZoomFrameFolder + std::string("Cardframe_") + faction + kZoomFaceSuffix);
        frame->setAnchorPoint(engine::Vec2::ZERO);
        frame->setPosition(kZoomFramePosition);
        image->addNode(frame, 0, kTagZoomFrame);
        engine::Sprite* plate =
            VarnArt::createSprite(kNamePlateFolder + std::string("bgname_") + faction + ".png");
        plate->setAnchorPoint(kNamePlateAnchor);
        plate->setPosition(kNamePlatePosition);
        image->addNode(plate, 0, kTagZoomNamePlate);
        panel->addChild(image, kZZoomImage, kTagZoomImage);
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

    engine::ui::Widget* initiative = child(layer, "ImageViewInitiative");
    setText(child(initiative, "Value"), std::to_string(record->getInitiative()));
    engine::ui::Widget* name = child(initiative, "ValueName");
    setText(name, record->getCardName());
    varn_screen::setScaleWithin(name, kNameScale, kNameWidth);
    setText(child(child(layer, "ImageViewTeamScore"), "Value"), std::to_string(record->getCommandPoints()));
    engine::ui::Widget* victory = child(layer, "ImageViewVictoryScore");
    setText(child(victory, "Value"), std::to_string(record->getVictoryPoints()));
    if (victory) victory->setVisible(unit);
    if (engine::ui::Widget* types = child(layer, "ImageViewTypeUnit")) types->setVisible(unit);

    engine::ui::Widget* textPanel = child(layer, "Panel_Text");
    std::string title = VarnLocalized::getString(unit ? "CT_unit" : "CT_action");
    for (const UnitType& type : kUnitTypes)
        if ((record->*type.has)()) title += " - " + VarnLocalized::getString(type.key);
    engine::ui::Widget* titleLabel = child(textPanel, "LabelBMFontTitle");
    setText(titleLabel, title);
    varn_screen::setScaleWithin(titleLabel, kTitleScale, kTitleWidth);
    varn_screen::replaceTypedLabel(textPanel, kTagZoomCardText, kTextSize, kTextBox, kTextPosition);
    m_subtitles->m_textChangedTarget = this;
    m_subtitles->m_onTextChanged = static_cast<VarnSubtitles::SEL_TextChanged>(&VarnBoosters::_wordAppear);
    m_subtitles->m_interval = kTypeInterval;
    m_subtitles->setDialogueList({{"", record->getCardText(), nullptr}});
    m_subtitles->m_running = true;

    setText(child(layer, "ValueMaxInPack"), std::to_string(record->getMaxInDeck()));
    setText(child(layer, "ValueAttack"), std::to_string(record->getAttack()));
    setText(child(layer, "ValueHealth"), std::to_string(record->getHealth()));
    if (engine::ui::Widget* rarity = child(layer, "ImageRarity")) rarity->setColor(record->getRarity());
    _popZoomBadges(unit);
}

void VarnBoosters::_popZoomBadges(bool unit) {
    engine::Node* layer = _getLayerByNodeTag(kTagZoomNode);
    engine::ui::Widget* panel = _getWidget(kTagZoomNode, kZoomPanel);
    engine::Node* image = panel ? panel->getChildByTag(kTagZoomImage) : nullptr;
    engine::Node* plate = image ? image->getChildByTag(kTagZoomNamePlate) : nullptr;
    std::vector<engine::FiniteTimeAction*> steps{engine::DelayTime::create(kPopDelay)};
    for (const PopIn& pop : kPopIns) {
        if (pop.unitsOnly && !unit) continue;
        engine::Node* badge = pop.name ? child(layer, pop.name) : plate;
        if (!badge) continue;
        badge->stopAllActions();
        if (pop.name)
            badge->setScale(0);
        else
            badge->setScaleX(0);
        steps.push_back(engine::TargetedAction::create(badge, engine::ScaleTo::create(pop.seconds, 1)));
    }
    if (layer) layer->runAction(engine::Sequence::create(steps));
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
