// The zoom view's values of a face-up card: its numbers, name, type line, rarity and typed-out
// rules text, popping in one after another; an acting destroyer shows the damage it would deal.
#include <cstdio>
#include <string>
#include <vector>

#include "Classes/GameScene/VarnCard.h"
#include "Classes/GameScene/VarnGame.h"
#include "Classes/GameScene/VarnGameTags.h"
#include "data/VarnCardData.h"
#include "engine/actions/Actions.h"
#include "engine/render/LabelTTF.h"
#include "engine/ui/Helper.h"
#include "engine/ui/Text.h"
#include "ui/VarnCardTypeLine.h"
#include "ui/VarnScreenControls.h"

using namespace varn_game;

namespace {

constexpr float kNameScale = 0.5f;
constexpr float kNameWidth = 360;
constexpr float kTitleScale = 0.35f;
constexpr float kTitleWidth = 330;
constexpr int kTagZoomText = 2;
constexpr float kTextSize = 20;
const engine::Size kTextBox{330, 120};
const engine::Vec2 kTextPosition{185, 70};
constexpr float kTypeInterval = 0.03f;
constexpr int kTagZoomPicture = 1;
constexpr int kTagNamePlate = 2;

// The badges' pop-in after a short rest, one after another; null stands for the name plate.
constexpr float kPopDelay = 0.1f;
struct PopIn {
    const char* name;
    float seconds;
    bool unitsOnly;
};
constexpr PopIn kPopIns[] = {
    {"ImageViewInitiative", 0.12f, false},  {nullptr, 0.15f, false},      {"ImageViewTeamScore", 0.1f, false},
    {"ImageViewVictoryScore", 0.1f, false}, {"ImageRarity", 0.1f, false}, {"ValueHealth", 0.1f, true},
};

engine::ui::Widget* child(engine::Node* parent, const char* name) {
    return parent ? engine::ui::seekWidgetByName(parent, name) : nullptr;
}

void setText(engine::Node* node, int value) {
    char text[16];
    std::snprintf(text, sizeof text, "%d", value);
    if (auto* label = dynamic_cast<engine::ui::TextBase*>(node)) label->setText(text);
}

void setText(engine::Node* node, const std::string& text) {
    if (auto* label = dynamic_cast<engine::ui::TextBase*>(node)) label->setText(text);
}

}  // namespace

void VarnGame::_updateZoomCardText(engine::Node* node) {
    auto* card = dynamic_cast<VarnCard*>(node);
    engine::Node* layer = _getLayerByNodeTag(kTagZoom);
    if (!card || !layer) return;
    const VarnCardData* record = card->getCardData();
    const bool unit = record->getCardType() != VarnCardData::kActionCardType;

    engine::ui::Widget* initiative = child(layer, "ImageViewInitiative");
    setText(child(initiative, "Value"), record->getInitiative());
    engine::ui::Widget* name = child(initiative, "ValueName");
    setText(name, record->getCardName());
    varn_screen::setScaleWithin(name, kNameScale, kNameWidth);
    setText(child(child(layer, "ImageViewTeamScore"), "Value"), record->getCommandPoints());
    setText(child(child(layer, "ImageViewVictoryScore"), "Value"), record->getVictoryPoints());

    engine::ui::Widget* textPanel = child(layer, "Panel_Text");
    engine::ui::Widget* title = child(textPanel, "LabelBMFontTitle");
    setText(title, varn_screen::cardTypeLine(*record));
    varn_screen::setScaleWithin(title, kTitleScale, kTitleWidth);
    if (engine::ui::Widget* type = child(layer, "ImageViewTypeUnit")) {
        type->setVisible(unit);
        type->setScale(unit ? 1 : 0);
    }

    if (engine::LabelTTF* text =
            varn_screen::replaceTypedLabel(textPanel, kTagZoomText, kTextSize, kTextBox, kTextPosition)) {
        // The battle's text box stands by its centre.
        text->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    }
    subtitles_.m_textChangedTarget = this;
    subtitles_.m_onTextChanged = static_cast<VarnSubtitles::SEL_TextChanged>(&VarnGame::_wordAppear);
    subtitles_.m_interval = kTypeInterval;
    subtitles_.setDialogueList({{"", record->getCardText(), nullptr}});
    subtitles_.m_running = true;

    setText(child(layer, "ValueMaxInPack"), record->getMaxInDeck());
    setText(child(layer, "ValueAttack"), record->getAttack());
    setText(child(layer, "ValueHealth"), record->getHealth());
    if (engine::ui::Widget* rarity = child(layer, "ImageRarity")) rarity->setColor(record->getRarity());
    _popZoomBadges(unit);

    // A destroyer's hit takes the target's whole health: the zoom shows it as the attack.
    if (VarnCard* acting = _getActiveCardNode()) {
        const VarnCardData* actor = acting->getCardData();
        if (actor->isTypeDestroy() && card->isCardTarget() && actor->getAttack() != record->getHealth())
            acting->setCardAttack(record->getHealth());
    }
}

void VarnGame::_popZoomBadges(bool unit) {
    engine::Node* layer = _getLayerByNodeTag(kTagZoom);
    engine::ui::Widget* panel = child(layer, "Panel_Zoom");
    engine::Node* picture = panel ? panel->getChildByTag(kTagZoomPicture) : nullptr;
    engine::Node* plate = picture ? picture->getChildByTag(kTagNamePlate) : nullptr;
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
    layer->stopActionByTag(kTagZoomPopIn);
    engine::Action* popIn = engine::Sequence::create(steps);
    popIn->setTag(kTagZoomPopIn);
    layer->runAction(popIn);
}
