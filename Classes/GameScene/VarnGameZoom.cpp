// The zoom view's opening and closing: it slides in from the zoomed card's side of the screen with
// the card hint window beside it over a dimmed table, and shrinks away again; the other controls
// stay locked while it changes. A touch on the zoomed card fires at it when it is a target.
#include "Classes/GameEffects/VarnSoundPlayer.h"
#include "Classes/GameScene/VarnCard.h"
#include "Classes/GameScene/VarnCardHint.h"
#include "Classes/GameScene/VarnGame.h"
#include "Classes/GameScene/VarnGameTags.h"
#include "Classes/GameScene/VarnOptionalChild.h"
#include "Classes/GameScene/VarnSortInfo.h"
#include "Classes/GameScene/VarnStatistics.h"
#include "data/VarnGameSetting.h"
#include "data/VarnSoundId.h"
#include "engine/actions/Actions.h"
#include "engine/director/Director.h"
#include "engine/platform/Log.h"
#include "engine/render/LabelTTF.h"
#include "engine/ui/Helper.h"

using namespace varn_game;

namespace {

constexpr float kZoomChangeSeconds = 0.1f;
constexpr int kTagZoomPicture = 1;
constexpr int kTagZoomText = 2;
constexpr int kTagCardHint = 60;
constexpr int kZCardHint = -1;

// Zoomed cards of these areas become their row's current card.
bool isActionRow(int area) { return area >= 6 && area <= 9; }

}  // namespace

engine::FiniteTimeAction* VarnGame::getShowZoom(bool show) {
    isZoomChanging_ = true;
    _lockTouchWithZoom(true);
    engine::FiniteTimeAction* action = show ? static_cast<engine::FiniteTimeAction*>(engine::MoveBy::create(
                                                  kZoomChangeSeconds, engine::Vec2(0, 0)))
                                            : engine::ScaleTo::create(kZoomChangeSeconds, 0);
    engine::Node* zoom = _getRoot()->getChildByTag(kTagZoom);
    auto* card = dynamic_cast<VarnCard*>(_getZoomCard());
    engine::ui::Widget* panel = _getWidget(kTagZoom, "Panel_Zoom");
    if (card && zoom && panel) {
        zoom->setVisible(true);
        if (isActionRow(card->getArea())) statistics_->getSortInfo()->setCurrentCardId(card);
        const float width = panel->getContentSize().width;
        const bool player = sideOfTag(card->getTag()) == 1;
        zoom->setPositionX(player ? -width : engine::Director::kDesignWidth);
        const engine::Vec2 slide(player ? width : -width, 0);
        action = engine::MoveBy::create(kZoomChangeSeconds, slide);
        if (card->isCardFace()) {
            if (engine::Node* layer = _getLayerByNodeTag(kTagZoom)) {
                removeOptionalChild(layer, kTagCardHint);
                if (VarnCardHint* hint = VarnCardHint::create()) {
                    hint->setCardHint(card);
                    layer->addChild(hint, kZCardHint, kTagCardHint);
                    hint->runAction(engine::MoveBy::create(kZoomChangeSeconds, slide));
                }
            }
        }
    }
    if (engine::Node* dim = _getRoot()->getChildByTag(kTagBlackout)) {
        dim->stopAllActions();
        dim->setVisible(true);
        dim->setOpacity(show ? 0 : kDimmedOpacity);
        dim->runAction(engine::FadeTo::create(kZoomChangeSeconds, show ? kDimmedOpacity : 0));
    }
    if (show) VarnSoundPlayer::playSound(VarnSound::kCardZoom);
    return action;
}

void VarnGame::_callbackShowZoom() { isZoomChanging_ = false; }

void VarnGame::_callbackHideZoom(engine::Node* zoom) {
    engine::log("_callbackHideZoom");
    if (zoom) {
        zoom->setVisible(false);
        zoom->setScale(1);
    }
    isZoomChanging_ = false;
    _lockTouchWithZoom(false);
    if (engine::ui::Widget* panel = _getWidget(kTagZoom, "Panel_Zoom"))
        removeOptionalChild(panel, kTagZoomPicture);
    if (engine::Node* layer = _getLayerByNodeTag(kTagZoom)) removeOptionalChild(layer, kTagCardHint);
    if (engine::Node* dim = _getRoot()->getChildByTag(kTagBlackout)) dim->setVisible(false);
}

void VarnGame::_stopZoomText() { subtitles_.m_running = false; }

engine::LabelTTF* VarnGame::getZoomTextLabel() const {
    engine::ui::Widget* text = _getWidget(kTagZoom, "Panel_Text");
    return text ? dynamic_cast<engine::LabelTTF*>(text->getChildByTag(kTagZoomText)) : nullptr;
}

void VarnGame::_wordAppear(const std::string&, const std::string& text, void*) {
    if (engine::LabelTTF* label = getZoomTextLabel()) label->setString(text);
}

// A touch on the zoomed card: when it is a lit target, the view closes and the acting card fires at
// it, by the same shot as an aimed release. The demo calls it without a widget.
void VarnGame::_onTouchZoom(engine::Ref* sender, engine::ui::TouchEventType event) {
    if (sender && !_gameSetting()->isButtonTouchEnable()) return;
    if (event == engine::ui::TOUCH_EVENT_BEGAN) {
        engine::log("Touch zoom");
        return;
    }
    if (event != engine::ui::TOUCH_EVENT_ENDED || isZoomChanging_) return;
    engine::log("Touch zoom TOUCH_EVENT_ENDED");
    auto* zoomed = dynamic_cast<VarnCard*>(_getZoomCard());
    if (!zoomed || !zoomed->isCardTarget()) return;
    statistics_->setZoomCardId(nullptr);
    VarnCard* acting = _getActiveCardNode();
    const bool mayFire =
        acting && (sideOfTag(acting->getTag()) == 1 || _gameType() == VarnGameSetting::kGameTypeUnused);
    if (mayFire && !_isPlayFireOrExplosionEffect()) _playFireEffect(acting, zoomed, false);
    engine::log("Fight!!!");
}

// While the zoom view changes the cards, the menu and Begin and Skip take no touch. Unlocking gives
// back what the battle allows at that moment: cards only while the buttons are usable, Begin and Skip
// only while the lid is open, Skip only while it is the player's to press.
void VarnGame::_lockTouchWithZoom(bool lock) {
    statistics_->setLockTouchCard(lock || !_isButtonTouchEnable());
    if (engine::ui::Widget* menu = _getWidget(kTagPanelMenu, "ImageViewMenu")) menu->setTouchEnabled(!lock);
    if (lock) {
        for (const char* name : {"ButtonBegin", "ButtonSkip"})
            if (engine::ui::Widget* button = _getWidget(kTagPanelTime, name)) button->setTouchEnabled(false);
        return;
    }
    _setOpenLidButtonStart(_isOpenLidButtonStart());
}

void VarnGame::_showSwitchCardButton(bool show) {
    for (const char* name : {"ImageViewPreviousCard", "ImageViewNextCard"})
        if (engine::ui::Widget* button = _getWidget(kTagSwitchCard, name)) button->setEnabled(show);
}
