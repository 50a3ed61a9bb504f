#include "ui/VarnZoomCardValues.h"

#include <vector>

#include "Classes/GameEffects/VarnArt.h"
#include "Classes/GameEffects/VarnZoomAnimate.h"
#include "data/VarnCardData.h"
#include "data/VarnLocalized.h"
#include "engine/actions/Actions.h"
#include "engine/platform/Random.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Helper.h"
#include "engine/ui/Text.h"
#include "ui/VarnScreenControls.h"

namespace varn_zoom {

namespace {

constexpr const char* kFaceFolder = "images/cardfacezoom/";
constexpr const char* kFaceSuffix = "_zoom.png";
constexpr const char* kFrameFolder = "images/cardframezoom/Cardframe_";
constexpr const char* kNamePlateFolder = "images/bgname_";
constexpr int kDirections = 8;
const engine::Vec2 kPicturePosition{51, 27};
const engine::Vec2 kFramePosition{-1, -1};
const engine::Vec2 kNamePlatePosition{50, 647};
const engine::Vec2 kNamePlateAnchor{0, 0.5f};
constexpr int kTagFrame = 1;
constexpr int kTagNamePlate = 2;
constexpr int kZPicturePart = 1;

constexpr float kNameScale = 0.5f;
constexpr float kNameWidth = 360;
constexpr float kTitleScale = 0.35f;
constexpr float kTitleWidth = 330;

struct UnitType {
    bool (VarnCardData::*has)() const;
    const char* key;
};
constexpr UnitType kUnitTypes[] = {
    {&VarnCardData::isTypeLight, "CT_light"},           {&VarnCardData::isTypeHeavy, "CT_heavy"},
    {&VarnCardData::isTypeOrganic, "CT_organic"},       {&VarnCardData::isTypeMechanical, "CT_mechanical"},
    {&VarnCardData::isTypeCybernetic, "CT_cybernetic"},
};

constexpr float kPopDelay = 0.1f;
struct PopIn {
    const char* name;  // null: the name plate
    float seconds;
    bool unitsOnly;
};
constexpr PopIn kPopIns[] = {
    {"ImageViewInitiative", 0.12f, false},  {nullptr, 0.15f, false},      {"ImageViewTeamScore", 0.1f, false},
    {"ImageViewVictoryScore", 0.1f, false}, {"ImageRarity", 0.1f, false}, {"ImageViewHealth", 0.1f, true},
};

engine::ui::Widget* child(engine::Node* parent, const char* name) {
    return parent ? engine::ui::seekWidgetByName(parent, name) : nullptr;
}

void setText(engine::Node* node, const std::string& text) {
    if (auto* label = dynamic_cast<engine::ui::TextBase*>(node)) label->setText(text);
}

}  // namespace

VarnZoomAnimate* addZoomPicture(engine::ui::Widget* panel, const std::string& cardId,
                                const std::string& faction, int tag) {
    if (!panel) return nullptr;
    if (engine::Node* old = panel->getChildByTag(tag)) old->removeFromParent();
    const std::string face = kFaceFolder + cardId + kFaceSuffix;
    VarnZoomAnimate* picture = VarnZoomAnimate::create(face.c_str(), engine::Random::next() % kDirections);
    if (!picture) return nullptr;
    picture->setPosition(kPicturePosition);
    engine::Sprite* frame = VarnArt::createSprite(kFrameFolder + faction + kFaceSuffix);
    frame->setAnchorPoint(engine::Vec2::ZERO);
    frame->setPosition(kFramePosition);
    picture->addNode(frame, kZPicturePart, kTagFrame);
    engine::Sprite* plate = VarnArt::createSprite(kNamePlateFolder + faction + ".png");
    plate->setAnchorPoint(kNamePlateAnchor);
    plate->setPosition(kNamePlatePosition);
    picture->addNode(plate, kZPicturePart, kTagNamePlate);
    panel->addChild(picture, 0, tag);
    return picture;
}

std::string cardTypeLine(const VarnCardData& card) {
    const bool unit = card.getCardType() != VarnCardData::kActionCardType;
    std::string line = VarnLocalized::getString(unit ? "CT_unit" : "CT_action");
    for (const UnitType& type : kUnitTypes)
        if ((card.*type.has)()) line += " - " + VarnLocalized::getString(type.key);
    return line;
}

void fillZoomValues(engine::Node* layer, const VarnCardData& card) {
    if (!layer) return;
    engine::ui::Widget* initiative = child(layer, "ImageViewInitiative");
    setText(child(initiative, "Value"), std::to_string(card.getInitiative()));
    engine::ui::Widget* name = child(initiative, "ValueName");
    setText(name, card.getCardName());
    varn_screen::setScaleWithin(name, kNameScale, kNameWidth);
    setText(child(child(layer, "ImageViewTeamScore"), "Value"), std::to_string(card.getCommandPoints()));
    setText(child(child(layer, "ImageViewVictoryScore"), "Value"), std::to_string(card.getVictoryPoints()));
    engine::ui::Widget* title = child(child(layer, "Panel_Text"), "LabelBMFontTitle");
    setText(title, cardTypeLine(card));
    varn_screen::setScaleWithin(title, kTitleScale, kTitleWidth);
    setText(child(layer, "ValueMaxInPack"), std::to_string(card.getMaxInDeck()));
    setText(child(layer, "ValueAttack"), std::to_string(card.getAttack()));
    setText(child(layer, "ValueHealth"), std::to_string(card.getHealth()));
    if (engine::ui::Widget* rarity = child(layer, "ImageRarity")) rarity->setColor(card.getRarity());
}

engine::FiniteTimeAction* badgesPopIn(engine::Node* layer, engine::Node* namePlate, bool unit) {
    std::vector<engine::FiniteTimeAction*> steps{engine::DelayTime::create(kPopDelay)};
    for (const PopIn& pop : kPopIns) {
        if (pop.unitsOnly && !unit) continue;
        engine::Node* badge = pop.name ? child(layer, pop.name) : namePlate;
        if (!badge) continue;
        badge->stopAllActions();
        if (pop.name)
            badge->setScale(0);
        else
            badge->setScaleX(0);
        steps.push_back(engine::TargetedAction::create(badge, engine::ScaleTo::create(pop.seconds, 1)));
    }
    return engine::Sequence::create(steps);
}

}  // namespace varn_zoom
