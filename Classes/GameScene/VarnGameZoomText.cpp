// The zoom view's values of a face-up card: its numbers, name, type line, rarity and typed-out
// rules text, popping in one after another; an acting destroyer shows the damage it would deal.

#include "Classes/GameScene/VarnCard.h"
#include "Classes/GameScene/VarnGame.h"
#include "Classes/GameScene/VarnGameTags.h"
#include "data/VarnCardData.h"
#include "engine/actions/Action.h"
#include "engine/render/LabelTTF.h"
#include "engine/ui/Helper.h"
#include "ui/VarnScreenControls.h"
#include "ui/VarnZoomCardValues.h"

using namespace varn_game;

namespace {

constexpr int kTagZoomText = 2;
constexpr float kTextSize = 20;
const engine::Size kTextBox{330, 120};
const engine::Vec2 kTextPosition{185, 70};
constexpr float kTypeInterval = 0.03f;
constexpr int kTagZoomPicture = 1;
constexpr int kTagNamePlate = 2;

engine::ui::Widget* child(engine::Node* parent, const char* name) {
    return parent ? engine::ui::seekWidgetByName(parent, name) : nullptr;
}

}  // namespace

void VarnGame::_updateZoomCardText(engine::Node* node) {
    auto* card = dynamic_cast<VarnCard*>(node);
    engine::Node* layer = _getLayerByNodeTag(kTagZoom);
    if (!card || !layer) return;
    const VarnCardData* record = card->getCardData();
    const bool unit = record->getCardType() != VarnCardData::kActionCardType;

    varn_zoom::fillZoomValues(layer, *record);
    if (engine::ui::Widget* type = child(layer, "ImageViewTypeUnit")) {
        type->setVisible(unit);
        type->setScale(unit ? 1 : 0);
    }

    if (engine::LabelTTF* text = varn_screen::replaceTypedLabel(child(layer, "Panel_Text"), kTagZoomText,
                                                                kTextSize, kTextBox, kTextPosition)) {
        // The battle's text box stands by its centre.
        text->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    }
    subtitles_.m_textChangedTarget = this;
    subtitles_.m_onTextChanged = static_cast<VarnSubtitles::SEL_TextChanged>(&VarnGame::_wordAppear);
    subtitles_.m_interval = kTypeInterval;
    subtitles_.setDialogueList({{"", record->getCardText(), nullptr}});
    subtitles_.m_running = true;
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
    if (!layer) return;
    engine::ui::Widget* panel = child(layer, "Panel_Zoom");
    engine::Node* picture = panel ? panel->getChildByTag(kTagZoomPicture) : nullptr;
    layer->stopActionByTag(kTagZoomPopIn);
    engine::Action* popIn =
        varn_zoom::badgesPopIn(layer, picture ? picture->getChildByTag(kTagNamePlate) : nullptr, unit);
    popIn->setTag(kTagZoomPopIn);
    layer->runAction(popIn);
}
