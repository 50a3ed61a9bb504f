#include "ui/VarnZoomCardValues.h"

#include <vector>

#include "data/VarnCardData.h"
#include "data/VarnLocalized.h"
#include "engine/actions/Actions.h"
#include "engine/ui/Helper.h"
#include "engine/ui/Text.h"
#include "ui/VarnScreenControls.h"

namespace varn_zoom {

namespace {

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
