// The places where the frame update and the turn timer hand over to the death checks, the shot, the
// ability engines, the zoom view, the emote panel and the bot and demo modes. Each is one named
// step; the code of those parts fills it, and until then it does the least that keeps the battle
// going.
#include "Classes/GameScene/VarnGame.h"
#include "Classes/GameScene/VarnGameTags.h"
#include "engine/actions/Actions.h"
#include "engine/platform/Log.h"
#include "engine/ui/Helper.h"

using namespace varn_game;

namespace {

constexpr float kZoomChangeSeconds = 0.1f;
constexpr int kTagZoomPicture = 1;

}  // namespace

// Deaths of a card with an aura, of a card feeding a gain, of a detector and of an explosive card.
void VarnGame::_checkCardDeadWithAura() {}

void VarnGame::_checkCardDeadForGain() {}

void VarnGame::_checkCardDeadDetector() {}

void VarnGame::_checkCardDeadExplosive() {}

// Whether a shot's fire or explosion effect is still on its way.
bool VarnGame::_isPlayFireEffect() const { return false; }

// The actor's shot at its target.
void VarnGame::_playFireEffect(engine::Node* actor, engine::Node* target, bool) { _logShot(actor, target); }

// The aura and gain engines re-examine a card moved within its area.
void VarnGame::_setHandlesCardMadeMoveCurrentArea(engine::Node*) {}

// The zoom view's slide in or out, run on the zoom layer before its callback.
engine::FiniteTimeAction* VarnGame::getShowZoom(bool show) {
    isZoomChanging_ = true;
    _lockTouchWithZoom(true);
    if (!show) return engine::ScaleTo::create(kZoomChangeSeconds, 0);
    if (engine::Node* zoom = _getRoot()->getChildByTag(kTagZoom)) zoom->setVisible(true);
    return engine::MoveBy::create(kZoomChangeSeconds, engine::Vec2(0, 0));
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
    engine::Node* layer = _getLayerByNodeTag(kTagZoom);
    engine::ui::Widget* panel = layer ? engine::ui::seekWidgetByName(layer, "Panel_Zoom") : nullptr;
    if (engine::Node* picture = panel ? panel->getChildByTag(kTagZoomPicture) : nullptr)
        picture->removeFromParent();
}

// The zoom view's values and typed card text.
void VarnGame::_updateZoomCardText(engine::Node*) {}

void VarnGame::_stopZoomText() {}

// A touch on the zoomed card: closes the view, or confirms it as the actor's target.
void VarnGame::_onTouchZoom(engine::Ref*, engine::ui::TouchEventType) {}

// The emote panel of online games.
bool VarnGame::_isEmotionPanelShown() const { return false; }

void VarnGame::_hideEmotionPanel() {}

// The controls locked while the zoom view changes, and while the computer plays for the player.
void VarnGame::_lockTouchWithZoom(bool) {}
