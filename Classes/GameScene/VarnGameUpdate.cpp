// The battle's frame update: every frame it consumes what the card nodes and the ability engines
// left in the battle state (deaths of special cards, an aimed release, a dropped card, a zoom
// request) and moves the action phase on once an action has played out.
#include "Classes/GameScene/VarnCard.h"
#include "Classes/GameScene/VarnGame.h"
#include "Classes/GameScene/VarnGameTags.h"
#include "Classes/GameScene/VarnStatistics.h"
#include "data/VarnCardData.h"
#include "engine/base/Array.h"
#include "engine/platform/Log.h"

using namespace varn_game;

void VarnGame::updateGame(float) {
    _checkCardDeadWithAura();
    _checkCardDeadGain();
    _checkCardDeadDetector();
    _checkCardDeadExplosive();
    _updateFireMotion();
    _updateCardPut();
    _updateZoom();
    _updateAfterAction();
    if (!_getZoomPanel()) engine::log("mega error !!!!");
}

engine::ui::Widget* VarnGame::_getZoomPanel() const {
    engine::Node* layer = _getLayerByNodeTag(kTagZoom);
    if (!layer) return nullptr;
    // Held while it stays where it was found; sought again (by name) once it is not.
    for (const engine::Node* at = zoomPanel_.get(); at; at = at->getParent())
        if (at == layer) return zoomPanel_.get();
    zoomPanel_ = widgets_.seek(layer, "Panel_Zoom");
    return zoomPanel_.get();
}

// The waits for the cards to come to rest do nothing while one moves. The frame update: every step
// of it looked at before the frame, no special card's death to settle, no aimed release, no dropped
// card, no zoom to open or close (a zoomed card in play stays shown), no action to follow up once its
// shot has landed, and the zoom panel there (its absence is logged every frame). A step that gains
// work must be answered for here.
bool VarnGame::isIdleCall(engine::SEL_SCHEDULE selector) const {
    if (selector == schedule_selector(VarnGame::_updateCheckPlaceCards) ||
        selector == schedule_selector(VarnGame::_updateReplacePhaseActive))
        return _isAnyCardMove();
    if (selector != schedule_selector(VarnGame::updateGame) || !statistics_) return false;
    const VarnStatistics& state = *statistics_;
    if (state.getAppearCardDeadWithAura() || state.getAppearCardDeadForGain() ||
        state.getAppearCardDeadDetector() || state.getAppearCardDeadExplosive())
        return false;
    const engine::Point release = state.getFireMotionPos();
    if ((release.x != 0 && release.y != 0) || state.getCardPutArea() != 0) return false;
    if (isEmotionTouch_ || (isCardAffected_ && !_isPlayFireOrExplosionEffect())) return false;
    engine::Node* zoom = _getRoot() ? _getRoot()->getChildByTag(kTagZoom) : nullptr;
    if (!zoom || !_getZoomPanel()) return false;
    engine::Node* zoomed = state.getZoomCardId();
    if (!zoomed) return !zoom->isVisible();
    return zoom->isVisible() && _isCardInPlay(zoomed) && dynamic_cast<VarnCard*>(zoomed);
}

void VarnGame::_updateFireMotion() {
    const engine::Point release = statistics_->getFireMotionPos();
    // A point on either axis is no release: the card node leaves (0, 0) when nothing was aimed.
    if (release.x == 0 || release.y == 0) return;
    statistics_->setFireMotionPos(engine::Point(0, 0));
    if (!arrayCards_) return;
    for (engine::Ref* object : *arrayCards_) {
        auto* card = dynamic_cast<VarnCard*>(object);
        if (!card || !card->isCardTarget()) continue;
        engine::Rect box = card->rect();
        box.origin += card->getPosition();
        engine::log("getMinX = %f, getMaxX = %f, getMinY = %f, getMaxY = %f, PosX = %f, PosY = %f",
                    box.getMinX(), box.getMaxX(), box.getMinY(), box.getMaxY(), release.x, release.y);
        if (!card->isTouchEndThisCardPos(release) || card->isCoveredAt(release)) continue;
        engine::Node* actor = _getCardActive();
        if (actor && !_isPlayFireOrExplosionEffect()) _playFireEffect(actor, card, false);
        return;
    }
}

void VarnGame::_updateCardPut() {
    const int area = statistics_->getCardPutArea();
    if (area == 0) return;
    statistics_->setCardPutArea(0);
    engine::log("put card in %d area", area);
    if (!arrayCards_) return;
    VarnCard* put = nullptr;
    for (engine::Ref* object : *arrayCards_) {
        auto* card = dynamic_cast<VarnCard*>(object);
        if (!card) continue;
        card->setCorrectPosition();
        if (card->getTag() == statistics_->getCardPutTag()) put = card;
    }
    if (put && put->isCardNewArea()) {
        engine::log("card tag = %d", put->getTag());
        // The computer's puts are logged when it decides them; this is the player's own hand.
        if (put->getTag() < kFirstOpponentCardTag && !isDemoBusy_)
            _logPlacement(put, put->getPrevArea(), area);
        _setHandlesCardMadeMoveNewArea(put);
        _updateParameterPlayers(put);
    } else if (put) {
        _setHandlesCardMadeMoveCurrentArea(put);
    }
    _updateVisualStealthEffect();
}

void VarnGame::_updateAfterAction() {
    if (!isCardAffected_ || _isPlayFireOrExplosionEffect()) return;
    engine::log("isCardAffected_ = false");
    if (_isAnyCardMove()) return;
    if (statistics_->getLockTouchCard()) statistics_->setLockTouchCard(false);
    isCardAffected_ = false;
    ++shotsResolved_;
    auto* former = dynamic_cast<VarnCard*>(_getCardActive());
    if (former) former->setCardDisable(true);
    _setNextCardMove();
    // A card that is to act again at once (a multiple attack) gets back its turn.
    if (former && _isCardInPlay(former) && former->getCardData()->isCardActivateNow()) {
        former->setCardDisable(false);
        former->getCardData()->setCardActivateNow(false);
    }
}
