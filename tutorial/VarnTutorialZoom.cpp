// The tutorial's enlarged view of the demonstration card: its big picture, its values and the typed
// card text slide in over a dimmed table, and the next window opens beside it.
#include <string>

#include "Classes/GameEffects/VarnSubtitles.h"
#include "Classes/GameEffects/VarnZoomAnimate.h"
#include "Classes/GameScene/VarnCard.h"
#include "Classes/GameScene/VarnGameTags.h"
#include "data/VarnCardData.h"
#include "engine/actions/Actions.h"
#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureAnimation.h"
#include "engine/director/Director.h"
#include "engine/render/LabelTTF.h"
#include "engine/ui/Helper.h"
#include "tutorial/VarnTutorial.h"
#include "ui/VarnScreenControls.h"
#include "ui/VarnZoomCardValues.h"

using namespace varn_game;

namespace {

constexpr const char* kZoomPanel = "Panel_Zoom";
// addZoomPicture() is given this tag, and _updateZoomCardText() later finds the picture by it to
// reach the name plate.
constexpr int kTagZoomPicture = 1;
constexpr int kTagZoomNamePlate = 2;
constexpr int kTagTargetArmature = 3;
constexpr float kSlideSeconds = 0.1f;
constexpr uint8_t kDimmerShown = 150;

// _elementAfterStep() looks the label up by the same number from its own constant, so the two
// change together.
constexpr int kTagCardText = 2;
constexpr float kTextSize = 20;
const engine::Size kTextBox{330, 120};
const engine::Vec2 kTextPosition{185, 70};
constexpr float kTypeInterval = 0.03f;

engine::ui::Widget* child(engine::Node* parent, const char* name) {
    return parent ? engine::ui::seekWidgetByName(parent, name) : nullptr;
}

}  // namespace

// Fills the view, slides it in and then lets _callbackShowZoom() open the next window. The picture
// is added before _updateZoomCardText(), which looks for it. If the zoom, its panel or the card is
// missing, nothing is shown and no window follows.
void VarnTutorial::_callbackTouchCardZoom() {
    engine::Node* zoom = _getRoot()->getChildByTag(kTagZoom);
    engine::ui::Widget* panel = _getWidget(kTagZoom, kZoomPanel);
    VarnCard* card = m_demoCard.get();
    if (!zoom || !panel || !card) return;
    zoom->setVisible(true);
    varn_zoom::addZoomPicture(panel, card->getCardData()->getName(), card->getCardData()->getCardFraction(),
                              kTagZoomPicture);
    // Counts from 1, with 0 for no lighting: type 3 plays animation index 2.
    const int lighting = card->getCardTargetAnimateType();
    if (auto* target = dynamic_cast<engine::Armature*>(panel->getChildByTag(kTagTargetArmature));
        target && lighting != 0) {
        target->getAnimation()->playWithIndex(lighting - 1);
        target->setVisible(true);
    }
    _updateZoomCardText(card);
    engine::FiniteTimeAction* slide = getShowZoom(true);
    engine::FiniteTimeAction* next =
        engine::CallFunc::create(this, callfunc_selector(VarnTutorial::_callbackShowZoom));
    // Without a slide the callback runs alone, so the window still opens.
    zoom->runAction(slide ? engine::Sequence::create(slide, next, nullptr) : next);
}

// Besides returning an action, this moves the zoom to its start and sets the dimmer going at once,
// so the caller should run the action on the zoom straight away.
engine::FiniteTimeAction* VarnTutorial::getShowZoom(bool show) {
    engine::Node* zoom = _getRoot()->getChildByTag(kTagZoom);
    engine::ui::Widget* panel = _getWidget(kTagZoom, kZoomPanel);
    if (!zoom || !panel) return nullptr;
    const float width = panel->getContentSize().width;
    const bool player = !m_demoCard || m_demoCard->getCardData()->isTypeAlly();
    // For the player's card a panel 400 wide starts at x = -400 and moves by 400 to 0; for the
    // opponent's it starts at the right edge of the design width and moves 400 left. A missing
    // card counts as the player's.
    zoom->setPositionX(player ? -width : engine::Director::kDesignWidth);
    engine::FiniteTimeAction* move =
        engine::MoveBy::create(kSlideSeconds, engine::Vec2(player ? width : -width, 0));
    engine::Node* dimmer = _getRoot()->getChildByTag(kTagDimmer);
    if (dimmer) {
        dimmer->setVisible(true);
        dimmer->setOpacity(show ? 0 : kDimmerShown);
        dimmer->runAction(engine::FadeTo::create(kSlideSeconds, show ? kDimmerShown : 0));
    }
    return show ? move : engine::ScaleTo::create(kSlideSeconds, 0);
}

// Reached after the demonstration step, so the window it opens is number 4, the first one placed
// beside the zoom.
void VarnTutorial::_callbackShowZoom() { _getWindow(); }

void VarnTutorial::_updateZoomCardText(VarnCard* card) {
    engine::Node* layer = _getLayerByNodeTag(kTagZoom);
    const VarnCardData* record = card ? card->getCardData() : nullptr;
    if (!layer || !record) return;
    // Every card type except the action card counts as a unit.
    const bool unit = record->getCardType() != VarnCardData::kActionCardType;
    varn_zoom::fillZoomValues(layer, *record);
    // Action cards get these two badges scaled to nothing; they stay in the tree, so lookups by
    // name still find them.
    for (const char* name : {"ImageViewVictoryScore", "ImageViewTypeUnit"})
        if (engine::ui::Widget* badge = child(layer, name)) badge->setScale(unit ? 1.0f : 0.0f);

    // The label has to be in place before the subtitles are switched on below, because
    // _wordAppear() writes into it.
    m_cardTextLabel = varn_screen::replaceTypedLabel(child(layer, "Panel_Text"), kTagCardText, kTextSize,
                                                     kTextBox, kTextPosition);
    m_subtitles->m_textChangedTarget = this;
    // The cast turns a VarnTutorial method into the subtitles' general callback type. It holds
    // only while the target set above is this VarnTutorial, so both lines change together.
    m_subtitles->m_onTextChanged = static_cast<VarnSubtitles::SEL_TextChanged>(&VarnTutorial::_wordAppear);
    m_subtitles->m_interval = kTypeInterval;
    m_subtitles->setDialogueList({{"", record->getCardText(), nullptr}});
    // Switched on last, once target, callback, interval and text are all set.
    m_subtitles->m_running = true;

    engine::ui::Widget* panel = child(layer, kZoomPanel);
    engine::Node* picture = panel ? panel->getChildByTag(kTagZoomPicture) : nullptr;
    engine::Node* plate = picture ? picture->getChildByTag(kTagZoomNamePlate) : nullptr;
    layer->runAction(varn_zoom::badgesPopIn(layer, plate, unit));
}

// Replaces the label's whole string on each call instead of adding to it.
void VarnTutorial::_wordAppear(const std::string&, const std::string& text, void*) {
    if (m_cardTextLabel) m_cardTextLabel->setString(text);
}
