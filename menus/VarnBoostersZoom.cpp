// The booster scene's zoom view: a touched card of the strip opens the shared card zoom on its
// record, growing from the touch point; any touch, or a release on the zoomed picture, closes it.
// The strip's tiles take no touch while it is open.
#include "Classes/GameEffects/VarnSoundPlayer.h"
#include "collection/VarnCardZoom.h"
#include "data/VarnSoundId.h"
#include "menus/VarnBoosterCard.h"
#include "menus/VarnBoosters.h"
#include "ui/VarnScreenControls.h"

namespace {

constexpr int kZDimmer = 2;

}  // namespace

// Either the scene's own flag or the zoom's makes the scene busy. The pointer test lets this and
// isZoomed be asked before _addZoom has created m_zoom.
bool VarnBoosters::isBusy() const { return m_busy || (m_zoom && m_zoom->isBusy()); }

bool VarnBoosters::isZoomed() const { return m_zoom && m_zoom->isOpen(); }

// The layout root must already be in place, since the result of its lookup is dereferenced at
// once.
void VarnBoosters::_addZoom() {
    if (engine::Node* zoom = getChildByTag(kTagLayoutRoot)->getChildByTag(kTagZoomNode)) zoom->setScale(0);
    if (engine::ui::Widget* panel = _getWidget(kTagZoomNode, "Panel_Zoom")) panel->setTouchEnabled(false);
    VarnCardZoom::addOverlay(getChildByTag(kTagLayoutRoot), kZDimmer);
    m_zoom = std::make_unique<VarnCardZoom>(this, VarnCardZoom::kBoosterStyle);
    // Touch returns through the closed callback and not from _hideZoom, so the tiles stay inert
    // until the zoom reports that it has closed.
    m_zoom->setOnClosed([this] { _setStripTouch(true); });
}

// Tiles with an empty name are passed over for both values, so their touch state stays as it was.
void VarnBoosters::_setStripTouch(bool enabled) {
    if (engine::ui::ScrollView* strip = _strip())
        for (engine::Node* node : strip->getChildren())
            if (auto* tile = dynamic_cast<VarnBoosterCard*>(node); tile && !tile->getName().empty())
                tile->setTouchEnabled(enabled);
}

void VarnBoosters::_onTouchCard(engine::Ref* sender, engine::ui::TouchEventType event) {
    auto* card = dynamic_cast<VarnBoosterCard*>(sender);
    if (!card || isBusy() || m_leaving) return;
    if (varn_screen::pressFeedback(card, event) && !isZoomed()) _showZoom(card);
}

void VarnBoosters::_showZoom(VarnBoosterCard* card) {
    if (!card || !m_zoom->show(card->getCardData(), VarnCardZoom::designPoint(card->getTouchEndPos())))
        return;
    // Reached only when show accepted the card; after a refusal the strip keeps its touch.
    _setStripTouch(false);
    if (engine::ui::Widget* picture = m_zoom->picture()) {
        picture->setTouchEnabled(true);
        picture->addTouchEventListener(this, toucheventselector(VarnBoosters::_onTouchZoom));
    }
}

void VarnBoosters::_onTouchZoom(engine::Ref* sender, engine::ui::TouchEventType event) {
    auto* picture = dynamic_cast<engine::ui::Widget*>(sender);
    if (!picture) return;
    if (event == engine::ui::TOUCH_EVENT_BEGAN) VarnSoundPlayer::playSound(VarnSound::kButton);
    if (event != engine::ui::TOUCH_EVENT_ENDED || !isZoomed() || isBusy()) return;
    // Switched off before hiding, so a second release on the picture cannot ask for another close.
    picture->setTouchEnabled(false);
    _hideZoom();
}

// Claims a touch only while the zoom is open. onTouchEnded asks again, so a release while the zoom
// is still busy closes nothing.
bool VarnBoosters::onTouchBegan(engine::Touch*, engine::Event*) { return isZoomed(); }

void VarnBoosters::onTouchEnded(engine::Touch*, engine::Event*) {
    if (isZoomed() && !isBusy()) _hideZoom();
}

void VarnBoosters::_hideZoom() { m_zoom->hide(); }
