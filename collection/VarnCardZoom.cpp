#include "collection/VarnCardZoom.h"

#include <vector>

#include "Classes/GameEffects/VarnArt.h"
#include "Classes/GameEffects/VarnSoundPlayer.h"
#include "Classes/GameEffects/VarnSubtitles.h"
#include "Classes/GameEffects/VarnZoomAnimate.h"
#include "data/VarnLocalized.h"
#include "data/VarnSoundId.h"
#include "engine/actions/Actions.h"
#include "engine/director/Director.h"
#include "engine/nodes/Layer.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "engine/render/LabelTTF.h"
#include "engine/ui/Helper.h"
#include "engine/ui/Text.h"
#include "ui/VarnBuilderCardHint.h"
#include "ui/VarnBuilderCardSprite.h"
#include "ui/VarnScreenControls.h"

const VarnCardZoomStyle VarnCardZoom::kCollectionStyle{10015, 0.3f, 150, false, false};
const VarnCardZoomStyle VarnCardZoom::kDraftStyle{10008, 0.1f, 130, true, false};
const VarnCardZoomStyle VarnCardZoom::kBuilderStyle{10008, 0.1f, 130, true, true};

namespace {

constexpr float kDesignWidth = engine::Director::kDesignWidth;
constexpr float kDesignHeight = engine::Director::kDesignHeight;
// The view grows towards the screen's middle; its region then rests half a screen left and down.
const engine::Vec2 kZoomCentre{640, 387};
const engine::Vec2 kZoomHomeShift{-320, -387};

constexpr const char* kZoomPanel = "Panel_Zoom";
constexpr const char* kOverlayPicture = "images/whitepoint.png";
constexpr const char* kFaceFolder = "images/cardfacezoom/";
constexpr const char* kFrameFolder = "images/cardframezoom/";
constexpr const char* kNamePlateFolder = "images/";
constexpr const char* kZoomSuffix = "_zoom.png";
const engine::Vec2 kPicturePosition{51, 27};
const engine::Vec2 kFramePosition{-1, -1};
const engine::Vec2 kNamePlatePosition{50, 647};
const engine::Vec2 kNamePlateAnchor{0, 0.5f};
constexpr int kDirections = 8;
constexpr int kZPicture = 0;
constexpr int kZFrame = 1;
constexpr int kZNamePlate = 2;
constexpr int kZCardHint = 10;
constexpr float kCardHintX = -300;
constexpr int kTouchPriority = -1;

constexpr float kNameScale = 0.5f;
constexpr float kNameWidth = 360;
constexpr float kTitleScale = 0.35f;
constexpr float kTitleWidth = 330;
constexpr float kTextSize = 20;
const engine::Size kTextBox{330, 120};
const engine::Vec2 kTextPosition{185, 70};
// The type line is built in a buffer of this size; a longer one is cut at a character's start.
constexpr size_t kTitleBytes = 200;

struct UnitType {
    bool (VarnBuilderCardSprite::*has)() const;
    const char* key;
};
constexpr UnitType kUnitTypes[] = {
    {&VarnBuilderCardSprite::isTypeLight, "CT_light"},
    {&VarnBuilderCardSprite::isTypeHeavy, "CT_heavy"},
    {&VarnBuilderCardSprite::isTypeOrganic, "CT_organic"},
    {&VarnBuilderCardSprite::isTypeMechanical, "CT_mechanical"},
    {&VarnBuilderCardSprite::isTypeCybernetic, "CT_cybernetic"},
};

// The badges pop in one after another after a short rest. A badge is the parent of its value.
constexpr float kPopDelay = 0.1f;
enum class Badge { Initiative, NamePlate, TeamScore, Victory, Rarity, Health };
struct PopIn {
    Badge badge;
    float seconds;
    bool unitsOnly;
};
constexpr PopIn kPopIns[] = {
    {Badge::Initiative, 0.12f, false}, {Badge::NamePlate, 0.15f, false}, {Badge::TeamScore, 0.1f, false},
    {Badge::Victory, 0.1f, false},     {Badge::Rarity, 0.1f, false},     {Badge::Health, 0.1f, true},
};

engine::ui::Widget* child(engine::Node* parent, const char* name) {
    return parent ? engine::ui::seekWidgetByName(parent, name) : nullptr;
}

void setText(engine::Node* node, const std::string& text) {
    if (auto* label = dynamic_cast<engine::ui::TextBase*>(node)) label->setText(text);
}

// The text cut to fit the buffer, never inside a character.
std::string fitTitle(std::string title) {
    if (title.size() < kTitleBytes) return title;
    size_t end = kTitleBytes - 1;
    while (end > 0 && (static_cast<unsigned char>(title[end]) & 0xC0) == 0x80) --end;
    title.resize(end);
    return title;
}

}  // namespace

VarnCardZoom::VarnCardZoom(engine::Layer* scene, const VarnCardZoomStyle& style)
    : m_scene(scene), m_style(style), m_subtitles(std::make_unique<VarnSubtitles>()) {
    m_subtitles->m_textChangedTarget = this;
    m_subtitles->m_onTextChanged = static_cast<VarnSubtitles::SEL_TextChanged>(&VarnCardZoom::_wordAppear);
    m_subtitles->m_interval = kTypeInterval;
}

VarnCardZoom::~VarnCardZoom() = default;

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

engine::Node* VarnCardZoom::_regionLayer() const {
    engine::Node* region = _region();
    return region && !region->getChildren().empty() ? region->getChildren().front() : nullptr;
}

engine::ui::Widget* VarnCardZoom::_widget(const char* name) const { return child(_regionLayer(), name); }

void VarnCardZoom::addOverlay(engine::Node* root, int z) {
    if (!root) return;
    engine::Sprite* overlay = VarnArt::createSprite(kOverlayPicture);
    overlay->setColor(engine::Color3B::BLACK);
    overlay->setScaleX(kDesignWidth);
    overlay->setScaleY(kDesignHeight);
    overlay->setAnchorPoint(engine::Vec2::ZERO);
    overlay->setVisible(false);
    root->addChild(overlay, z, kTagOverlay);
}

bool VarnCardZoom::claimTouch() {
    if (m_touchLock) return false;
    m_touchLock = true;
    return true;
}

void VarnCardZoom::_setSceneTouches(bool on) {
    if (!m_scene) return;
    if (on) {
        m_scene->setTouchPriority(kTouchPriority);
        m_scene->setSwallowsTouches(true);
    }
    m_scene->setTouchEnabled(on);
}

bool VarnCardZoom::show(VarnBuilderCardSprite* tile, const engine::Vec2& origin) {
    if (m_busy || m_open || !tile) return false;
    engine::Node* region = _region();
    engine::ui::Widget* panel = _widget(kZoomPanel);
    if (!region || !panel) {
        engine::log("VarnCardZoom: no zoom panel in node %d", m_style.panelNodeTag);
        return false;
    }
    VarnSoundPlayer::playSound(VarnSound::kCardZoom);
    region->setVisible(true);
    _addPicture(tile);
    panel->setTouchEnabled(true);

    m_origin = origin;
    region->stopAllActions();
    region->setPosition(m_origin);
    region->setScale(0);
    region->runAction(
        engine::Sequence::create(engine::EaseBackOut::create(engine::Spawn::create(
                                     engine::ScaleTo::create(kOpenSeconds, 1),
                                     engine::MoveBy::create(kOpenSeconds, kZoomCentre - m_origin),
                                     engine::MoveBy::create(kOpenSeconds, kZoomHomeShift), nullptr)),
                                 engine::CallFunc::create([this] { _callbackShowZoom(); }), nullptr));

    _updateZoomCardText(tile);
    _addHint(tile);
    if (engine::Node* overlay = _root()->getChildByTag(kTagOverlay)) {
        overlay->stopAllActions();
        overlay->setVisible(true);
        overlay->setOpacity(0);
        overlay->runAction(engine::FadeTo::create(kOpenSeconds, kOverlayOpacity));
    }
    _setSceneTouches(true);
    m_tile = tile;
    m_busy = true;
    m_open = true;
    return true;
}

void VarnCardZoom::_addPicture(VarnBuilderCardSprite* tile) {
    engine::ui::Widget* panel = _widget(kZoomPanel);
    if (engine::Node* old = panel->getChildByTag(kTagPicture)) old->removeFromParent();
    const std::string face = kFaceFolder + tile->getName() + kZoomSuffix;
    VarnZoomAnimate* picture = VarnZoomAnimate::create(face.c_str(), engine::Random::next() % kDirections);
    if (!picture) return;
    picture->setPosition(kPicturePosition);
    const std::string faction = tile->getCardFraction();
    engine::Sprite* frame = VarnArt::createSprite(kFrameFolder + ("Cardframe_" + faction) + kZoomSuffix);
    frame->setAnchorPoint(engine::Vec2::ZERO);
    frame->setPosition(kFramePosition);
    picture->addNode(frame, kZFrame, kTagFrame);
    engine::Sprite* plate = VarnArt::createSprite(kNamePlateFolder + ("bgname_" + faction) + ".png");
    plate->setAnchorPoint(kNamePlateAnchor);
    plate->setPosition(kNamePlatePosition);
    picture->addNode(plate, kZNamePlate, kTagNamePlate);
    panel->addChild(picture, kZPicture, kTagPicture);
}

void VarnCardZoom::_addHint(VarnBuilderCardSprite* tile) {
    engine::Node* layer = _regionLayer();
    if (!layer) return;
    if (engine::Node* old = layer->getChildByTag(kTagCardHint)) old->removeFromParent();
    if (VarnBuilderCardHint* hint = VarnBuilderCardHint::create()) {
        hint->setCardHint(tile);
        hint->setPositionX(kCardHintX);
        layer->addChild(hint, kZCardHint, kTagCardHint);
    }
}

void VarnCardZoom::_callbackShowZoom() {
    m_busy = false;
    engine::log("_callbackShowZoom");
}

void VarnCardZoom::_updateZoomCardText(VarnBuilderCardSprite* tile) {
    engine::Node* layer = _regionLayer();
    if (!layer || !tile) return;
    const bool unit = tile->getCardType() != 0;

    engine::ui::Widget* initiative = child(layer, "ImageViewInitiative");
    setText(child(initiative, "Value"), std::to_string(tile->getInitiative()));
    engine::ui::Widget* name = child(initiative, "ValueName");
    setText(name, tile->getCardName());
    varn_screen::setScaleWithin(name, kNameScale, kNameWidth);
    setText(child(child(layer, "ImageViewTeamScore"), "Value"), std::to_string(tile->getCommandPoints()));
    engine::ui::Widget* victory = child(layer, "ImageViewVictoryScore");
    setText(child(victory, "Value"), std::to_string(tile->getViktoryPoints()));
    if (victory && m_style.victoryForUnitsOnly) victory->setScale(unit ? 1.0f : 0.0f);
    if (engine::ui::Widget* badge = child(layer, "ImageViewTypeUnit")) badge->setScale(unit ? 1.0f : 0.0f);

    std::string title = VarnLocalized::getString(unit ? "CT_unit" : "CT_action");
    for (const UnitType& type : kUnitTypes)
        if ((tile->*type.has)()) title += " - " + VarnLocalized::getString(type.key);
    engine::ui::Widget* textPanel = child(layer, "Panel_Text");
    engine::ui::Widget* titleLabel = child(textPanel, "LabelBMFontTitle");
    setText(titleLabel, fitTitle(title));
    varn_screen::setScaleWithin(titleLabel, kTitleScale, kTitleWidth);

    m_cardText = varn_screen::replaceTypedLabel(textPanel, kTagCardText, kTextSize, kTextBox, kTextPosition);
    m_subtitles->setDialogueList({{"", tile->getCardText(), nullptr}});
    m_subtitles->m_running = true;

    setText(child(layer, "ValueMaxInPack"), std::to_string(tile->getMaxInDeck()));
    setText(child(layer, "ValueAttack"), std::to_string(tile->getAttack()));
    setText(child(layer, "ValueHealth"), std::to_string(tile->getHealth()));
    if (engine::ui::Widget* rarity = child(layer, "ImageRarity")) rarity->setColor(tile->getRarityColor());
    _popBadges(unit);
}

void VarnCardZoom::_popBadges(bool unit) {
    engine::Node* layer = _regionLayer();
    engine::ui::Widget* panel = _widget(kZoomPanel);
    engine::Node* picture = panel ? panel->getChildByTag(kTagPicture) : nullptr;
    auto parentOf = [layer](const char* name) -> engine::Node* {
        engine::Node* widget = child(layer, name);
        return widget && widget->getParent() != layer ? widget->getParent() : widget;
    };
    std::vector<engine::FiniteTimeAction*> steps{engine::DelayTime::create(kPopDelay)};
    for (const PopIn& pop : kPopIns) {
        if (pop.unitsOnly && !unit) continue;
        engine::Node* badge = nullptr;
        switch (pop.badge) {
            case Badge::Initiative:
                badge = child(layer, "ImageViewInitiative");
                break;
            case Badge::NamePlate:
                badge = picture ? picture->getChildByTag(kTagNamePlate) : nullptr;
                break;
            case Badge::TeamScore:
                badge = child(layer, "ImageViewTeamScore");
                break;
            case Badge::Victory:
                badge = child(layer, "ImageViewVictoryScore");
                break;
            case Badge::Rarity:
                badge = parentOf("ImageRarity");
                break;
            case Badge::Health:
                badge = parentOf("ValueHealth");
                break;
        }
        if (!badge) continue;
        // A victory badge an action card hides stays hidden.
        if (pop.badge == Badge::Victory && m_style.victoryForUnitsOnly && !unit) continue;
        badge->stopAllActions();
        if (pop.badge == Badge::NamePlate)
            badge->setScaleX(0);
        else
            badge->setScale(0);
        steps.push_back(engine::TargetedAction::create(badge, engine::ScaleTo::create(pop.seconds, 1)));
    }
    if (layer) layer->runAction(engine::Sequence::create(steps));
}

void VarnCardZoom::_wordAppear(const std::string&, const std::string& text, void*) {
    if (m_cardText) m_cardText->setString(text);
}

bool VarnCardZoom::hide() {
    if (m_busy || !m_open) return false;
    engine::Node* region = _region();
    if (!region) return false;
    m_busy = true;
    const float seconds = m_style.closeSeconds;
    region->stopAllActions();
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
    m_subtitles->m_running = false;
    m_tile.reset();
    if (m_style.releaseTouchesAtCloseStart) _setSceneTouches(false);
    return true;
}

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
    if (!m_style.releaseTouchesAtCloseStart) _setSceneTouches(false);
    m_busy = false;
    m_open = false;
}
