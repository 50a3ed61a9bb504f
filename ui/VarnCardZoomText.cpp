/*
 * Fills a zoom layout with a card's values and animates its badges. Widgets are looked up by name
 * at each call and nothing is cached, so the same functions serve any layer that uses those names.
 * The lookup and text helpers let null pass through, which is why the filling code needs hardly
 * any checks of its own. Filling and pop-in are separate calls that share no state but the layer.
 */
#include "ui/VarnCardZoomText.h"

#include <cstdio>
#include <vector>

#include "data/VarnCardData.h"
#include "data/VarnLocalized.h"
#include "engine/actions/Actions.h"
#include "engine/ui/Helper.h"
#include "engine/ui/Text.h"
#include "ui/VarnScreenControls.h"

namespace {

constexpr float kNameScale = 0.5f;
constexpr float kNameWidth = 360;
constexpr float kTitleScale = 0.35f;
constexpr float kTitleWidth = 330;
constexpr float kPopDelay = 0.1f;

struct Trait {
    bool (VarnCardData::*has)() const;
    const char* key;
};
constexpr Trait kTraits[] = {
    {&VarnCardData::isTypeLight, "CT_light"},           {&VarnCardData::isTypeHeavy, "CT_heavy"},
    {&VarnCardData::isTypeOrganic, "CT_organic"},       {&VarnCardData::isTypeMechanical, "CT_mechanical"},
    {&VarnCardData::isTypeCybernetic, "CT_cybernetic"},
};

// Accepting a null parent lets lookups be nested: if the outer widget is missing, the inner search
// gives null too.
engine::ui::Widget* child(engine::Node* parent, const char* name) {
    return parent ? engine::ui::seekWidgetByName(parent, name) : nullptr;
}

// A null node, or one that is not a text widget, fails the cast and nothing is written.
void setText(engine::Node* node, const std::string& text) {
    if (auto* label = dynamic_cast<engine::ui::TextBase*>(node)) label->setText(text);
}

void setNumber(engine::Node* node, int value) {
    // Room for any 32-bit int: at most 11 characters with the sign, plus the terminator.
    char text[16];
    std::snprintf(text, sizeof text, "%d", value);
    setText(node, text);
}

}  // namespace

namespace varn_screen {

std::string cardTypeLine(const VarnCardData& record) {
    std::string line = VarnLocalized::getString(
        record.getCardType() != VarnCardData::kActionCardType ? "CT_unit" : "CT_action");
    for (const Trait& trait : kTraits)
        if ((record.*trait.has)()) line += " - " + std::string(VarnLocalized::getString(trait.key));
    return line;
}

void fillCardZoomValues(engine::Node* layer, const VarnCardData& record) {
    engine::ui::Widget* initiative = child(layer, "ImageViewInitiative");
    // Several badges hold a widget called "Value", so the search starts at the badge and not at
    // the layer.
    setNumber(child(initiative, "Value"), record.getInitiative());
    engine::ui::Widget* name = child(initiative, "ValueName");
    setText(name, record.getCardName());
    // Must follow setText, because the fit is measured on the width of the text now in the label.
    setScaleWithin(name, kNameScale, kNameWidth);
    setNumber(child(child(layer, "ImageViewTeamScore"), "Value"), record.getCommandPoints());
    setNumber(child(child(layer, "ImageViewVictoryScore"), "Value"), record.getVictoryPoints());
    engine::ui::Widget* title = child(child(layer, "Panel_Text"), "LabelBMFontTitle");
    setText(title, cardTypeLine(record));
    setScaleWithin(title, kTitleScale, kTitleWidth);
    setNumber(child(layer, "ValueMaxInPack"), record.getMaxInDeck());
    setNumber(child(layer, "ValueAttack"), record.getAttack());
    setNumber(child(layer, "ValueHealth"), record.getHealth());
    if (engine::ui::Widget* rarity = child(layer, "ImageRarity")) rarity->setColor(record.getRarity());
}

void popInZoomBadges(engine::Node* layer, engine::Node* namePlate, bool unit, const char* healthBadge,
                     int tag) {
    if (!layer) return;
    struct Badge {
        engine::Node* node;
        float seconds;
    };
    // The order of the rows is the order of appearance. For a card that is not a unit the last
    // node is null and the loop drops it.
    const Badge badges[] = {
        {child(layer, "ImageViewInitiative"), 0.12f}, {namePlate, 0.15f},
        {child(layer, "ImageViewTeamScore"), 0.1f},   {child(layer, "ImageViewVictoryScore"), 0.1f},
        {child(layer, "ImageRarity"), 0.1f},          {unit ? child(layer, healthBadge) : nullptr, 0.1f},
    };
    std::vector<engine::FiniteTimeAction*> steps{engine::DelayTime::create(kPopDelay)};
    for (const Badge& badge : badges) {
        if (!badge.node) continue;
        // An action still running on the badge could go on changing the scale that is set to 0
        // below.
        badge.node->stopAllActions();
        if (badge.node == namePlate)
            badge.node->setScaleX(0);
        else
            badge.node->setScale(0);
        // The layer runs the sequence, but each step scales its own badge. With all six badges the
        // whole takes 0.1 + 0.12 + 0.15 + 4 × 0.1 = 0.77 s.
        steps.push_back(
            engine::TargetedAction::create(badge.node, engine::ScaleTo::create(badge.seconds, 1)));
    }
    layer->stopActionByTag(tag);
    engine::Action* popIn = engine::Sequence::create(steps);
    popIn->setTag(tag);
    layer->runAction(popIn);
}

}  // namespace varn_screen
