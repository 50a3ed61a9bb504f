/*
 * Copies what a zoom shows from a card record or a collection tile into one plain ZoomCard, then
 * writes it into widgets looked up by name under the zoom's layer. One template reads both
 * sources, so a value added to the zoom is read there and written in fillZoomValues. The big
 * picture and the badges' pop-in are built separately, and the caller hands the name plate to the
 * pop-in itself. Nothing is remembered between calls: an earlier picture is found again by its
 * tag, and a missing widget is skipped.
 */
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
#include "ui/VarnBuilderCardSprite.h"
#include "ui/VarnScreenControls.h"

namespace varn_zoom {

namespace {

constexpr const char* kFaceFolder = "images/cardfacezoom/";
constexpr const char* kFaceSuffix = "_zoom.png";
constexpr const char* kFrameFolder = "images/cardframezoom/Cardframe_";
constexpr const char* kNamePlateFolder = "images/bgname_";
constexpr int kDirections = 8;
const engine::Vec2 kPicturePosition{51, 27};
// Frame and name plate are placed in the picture's coordinates, not the panel's, because they are
// attached to the picture and move with it.
const engine::Vec2 kFramePosition{-1, -1};
const engine::Vec2 kNamePlatePosition{50, 647};
const engine::Vec2 kNamePlateAnchor{0, 0.5f};
constexpr int kTagFrame = 1;
constexpr int kTagNamePlate = 2;
constexpr int kZFrame = 1;
constexpr int kZNamePlate = 2;

constexpr float kNameScale = 0.5f;
constexpr float kNameWidth = 360;
constexpr float kTitleScale = 0.35f;
constexpr float kTitleWidth = 330;

// The type line is built in a buffer of this size.
constexpr size_t kTypeLineBytes = 200;

// A record and a tile name their unit types alike.
template <class Card>
struct UnitType {
    // A pointer to member lets the same table serve both card classes; each must offer all five
    // tests under the same names.
    bool (Card::*has)() const;
    const char* key;
};
// The order here is the order of the traits in the type line.
template <class Card>
constexpr UnitType<Card> kUnitTypes[] = {
    {&Card::isTypeLight, "CT_light"},           {&Card::isTypeHeavy, "CT_heavy"},
    {&Card::isTypeOrganic, "CT_organic"},       {&Card::isTypeMechanical, "CT_mechanical"},
    {&Card::isTypeCybernetic, "CT_cybernetic"},
};

constexpr float kPopDelay = 0.1f;
struct PopIn {
    const char* name;  // null: the name plate
    float seconds;
    bool unitsOnly;
};
// badgesPopIn compares these names by address, not by content, so the table below must use the
// constants themselves and not a repeated literal.
constexpr const char* kVictoryBadge = "ImageViewVictoryScore";
constexpr const char* kRarityGem = "ImageRarity";
constexpr const char* kRarityFrame = "ImageViewRarity";
// Badges pop in this order, one at a time. For a unit with every badge present the whole run takes
// 0.1 + 0.67 = 0.77 seconds, and 0.67 without the health.
constexpr PopIn kPopIns[] = {
    {"ImageViewInitiative", 0.12f, false}, {nullptr, 0.15f, false},   {"ImageViewTeamScore", 0.1f, false},
    {kVictoryBadge, 0.1f, false},          {kRarityGem, 0.1f, false}, {"ImageViewHealth", 0.1f, true},
};

// Null in gives null out, so lookups can be nested without a check at each level.
engine::ui::Widget* child(engine::Node* parent, const char* name) {
    return parent ? engine::ui::seekWidgetByName(parent, name) : nullptr;
}

void setText(engine::Node* node, const std::string& text) {
    // The cast gives null for a missing node or one that is not a text, and nothing is written.
    if (auto* label = dynamic_cast<engine::ui::TextBase*>(node)) label->setText(text);
}

// The line cut to fit the buffer, never inside a character.
std::string fitTypeLine(std::string line) {
    // One byte of the 200 is kept for a terminator, so 199 bytes still pass whole.
    if (line.size() < kTypeLineBytes) return line;
    // Looks at the first byte to be dropped and steps back while it is a UTF-8 continuation byte.
    // With a two-byte character at 198 and 199, end moves to 198 and the whole character goes.
    size_t end = kTypeLineBytes - 1;
    while (end > 0 && (static_cast<unsigned char>(line[end]) & 0xC0) == 0x80) --end;
    line.resize(end);
    return line;
}

template <class Card>
std::string typeLineOf(const Card& card, bool unit) {
    std::string line = VarnLocalized::getString(unit ? "CT_unit" : "CT_action");
    // A light, mechanical unit gives the strings of CT_unit, CT_light and CT_mechanical joined by
    // " - ".
    for (const UnitType<Card>& type : kUnitTypes<Card>)
        if ((card.*type.has)()) line += " - " + VarnLocalized::getString(type.key);
    return fitTypeLine(line);
}

// A record and a tile answer alike but for these.
int victoryPointsOf(const VarnCardData& card) { return card.getVictoryPoints(); }
// The tile spells this getter differently, so overloads hide the difference from the template.
int victoryPointsOf(const VarnBuilderCardSprite& tile) { return tile.getViktoryPoints(); }
engine::Color3B rarityColourOf(const VarnCardData& card) { return card.getRarity(); }
engine::Color3B rarityColourOf(const VarnBuilderCardSprite& tile) { return tile.getRarityColor(); }

template <class Card>
ZoomCard zoomCardFrom(const Card& source) {
    ZoomCard card;
    card.id = source.getName();
    card.faction = source.getCardFraction();
    card.name = source.getCardName();
    card.text = source.getCardText();
    // Every card type other than the action type counts as a unit. This must be set before the
    // type line, which depends on it.
    card.unit = source.getCardType() != VarnCardData::kActionCardType;
    card.typeLine = typeLineOf(source, card.unit);
    card.initiative = source.getInitiative();
    card.commandPoints = source.getCommandPoints();
    card.victoryPoints = victoryPointsOf(source);
    card.maxInDeck = source.getMaxInDeck();
    card.attack = source.getAttack();
    card.health = source.getHealth();
    card.rarity = rarityColourOf(source);
    return card;
}

}  // namespace

ZoomCard zoomCardOf(const VarnCardData& card) { return zoomCardFrom(card); }

ZoomCard zoomCardOf(const VarnBuilderCardSprite& tile) { return zoomCardFrom(tile); }

VarnZoomAnimate* addZoomPicture(engine::ui::Widget* panel, const std::string& cardId,
                                const std::string& faction, int tag) {
    if (!panel) return nullptr;
    // Removed before the new one is made, so if creation fails the panel is left with no picture
    // under this tag.
    if (engine::Node* old = panel->getChildByTag(tag)) old->removeFromParent();
    const std::string face = kFaceFolder + cardId + kFaceSuffix;
    // The remainder keeps the direction below 8.
    VarnZoomAnimate* picture = VarnZoomAnimate::create(face.c_str(), engine::PresentationRandom::next() % kDirections);
    if (!picture) return nullptr;
    picture->setPosition(kPicturePosition);
    engine::Sprite* frame = VarnArt::createSprite(kFrameFolder + faction + kFaceSuffix);
    frame->setAnchorPoint(engine::Vec2::ZERO);
    frame->setPosition(kFramePosition);
    picture->addNode(frame, kZFrame, kTagFrame);
    engine::Sprite* plate = VarnArt::createSprite(kNamePlateFolder + faction + ".png");
    plate->setAnchorPoint(kNamePlateAnchor);
    plate->setPosition(kNamePlatePosition);
    picture->addNode(plate, kZNamePlate, kTagNamePlate);
    panel->addChild(picture, 0, tag);
    return picture;
}

std::string cardTypeLine(const VarnCardData& card) {
    // The same test as in zoomCardFrom; keep the two alike, or the line here and the one in the
    // zoom would differ.
    return typeLineOf(card, card.getCardType() != VarnCardData::kActionCardType);
}

void fillZoomValues(engine::Node* layer, const ZoomCard& card) {
    if (!layer) return;
    engine::ui::Widget* initiative = child(layer, "ImageViewInitiative");
    // Several badges have a child called "Value", so it is searched inside its badge and not from
    // the layer.
    setText(child(initiative, "Value"), std::to_string(card.initiative));
    engine::ui::Widget* name = child(initiative, "ValueName");
    setText(name, card.name);
    // Fitted after the text is set, because the width depends on the text; the type line below
    // follows the same order.
    varn_screen::setScaleWithin(name, kNameScale, kNameWidth);
    setText(child(child(layer, "ImageViewTeamScore"), "Value"), std::to_string(card.commandPoints));
    setText(child(child(layer, kVictoryBadge), "Value"), std::to_string(card.victoryPoints));
    engine::ui::Widget* title = child(child(layer, "Panel_Text"), "LabelBMFontTitle");
    setText(title, card.typeLine);
    varn_screen::setScaleWithin(title, kTitleScale, kTitleWidth);
    setText(child(layer, "ValueMaxInPack"), std::to_string(card.maxInDeck));
    setText(child(layer, "ValueAttack"), std::to_string(card.attack));
    setText(child(layer, "ValueHealth"), std::to_string(card.health));
    if (engine::ui::Widget* rarity = child(layer, kRarityGem)) rarity->setColor(card.rarity);
}

void fillZoomValues(engine::Node* layer, const VarnCardData& card) {
    fillZoomValues(layer, zoomCardOf(card));
}

engine::FiniteTimeAction* badgesPopIn(engine::Node* layer, engine::Node* namePlate, bool unit,
                                      bool victoryPops) {
    // The rest comes first, so the sequence has a step even when no badge is found.
    std::vector<engine::FiniteTimeAction*> steps{engine::DelayTime::create(kPopDelay)};
    for (const PopIn& pop : kPopIns) {
        // A badge skipped here or below keeps its present scale and takes no time in the sequence.
        if (pop.unitsOnly && !unit) continue;
        if (pop.name == kVictoryBadge && !victoryPops) continue;
        engine::Node* badge = pop.name ? child(layer, pop.name) : namePlate;
        // The gem's frame pops where the layout has one.
        if (pop.name == kRarityGem)
            if (engine::Node* frame = child(layer, kRarityFrame)) badge = frame;
        if (!badge) continue;
        // Ends actions run on the badge itself, which could otherwise go on changing its scale.
        badge->stopAllActions();
        // The scale drops now, not when the action starts, so the badges stay hidden until the
        // caller runs it. The name plate loses only its width and so widens from nothing.
        if (pop.name)
            badge->setScale(0);
        else
            badge->setScaleX(0);
        // The sequence runs on the layer while each step scales its own badge, ending at scale 1
        // on both axes whatever scale it had before.
        steps.push_back(engine::TargetedAction::create(badge, engine::ScaleTo::create(pop.seconds, 1)));
    }
    return engine::Sequence::create(steps);
}

}  // namespace varn_zoom
