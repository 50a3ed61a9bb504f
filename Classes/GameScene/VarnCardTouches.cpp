// The card as its own touch handler: lift, drag or aim, tap or drop. The drop, the rules, the row
// layout and the zones are the VarnCardDrag files'.
#include "Classes/GameEffects/VarnSoundPlayer.h"
#include "Classes/GameScene/VarnCard.h"
#include "Classes/GameScene/VarnSortInfo.h"
#include "Classes/GameScene/VarnStatistics.h"
#include "data/VarnCardData.h"
#include "data/VarnSoundId.h"
#include "engine/actions/Actions.h"
#include "engine/director/Director.h"
#include "engine/platform/Log.h"
#include "engine/touch/EventDispatcher.h"
#include "engine/touch/EventListenerTouch.h"
#include "engine/touch/Touch.h"

namespace {

// Every card sees every touch and claims only those that start on it.
constexpr int kTouchPriority = 1;
// Held is 0 and free is 1, so a zeroed touch state would read as held.
constexpr int kTouchFree = 1;
constexpr int kTouchHeld = 0;

// The lift; its end frees the card for dragging.
constexpr float kLiftSeconds = 0.1f;
constexpr float kLiftScale = 1.4f;
constexpr float kShadowLift = 35;

constexpr const char* kUnexpectedState = "VarnCard - Unexpected state!";

}  // namespace

// Does nothing if a listener exists, so a card never handles one touch twice. The callbacks hold a
// bare this: _unregisterTouch has to run before the card is destroyed.
void VarnCard::_registerTouch() {
    if (m_touchListener) return;
    engine::EventListenerTouchOneByOne* listener = engine::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(false);
    listener->onTouchBegan = [this](engine::Touch* touch, engine::Event* event) {
        return onTouchBegan(touch, event);
    };
    listener->onTouchMoved = [this](engine::Touch* touch, engine::Event* event) {
        onTouchMoved(touch, event);
    };
    listener->onTouchEnded = [this](engine::Touch* touch, engine::Event* event) {
        onTouchEnded(touch, event);
    };
    listener->onTouchCancelled = [this](engine::Touch* touch, engine::Event* event) {
        onTouchCancelled(touch, event);
    };
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithFixedPriority(listener,
                                                                                             kTouchPriority);
    m_touchListener = listener;
}

void VarnCard::_unregisterTouch() {
    if (m_touchState == kTouchHeld) {
        // The finger's end will never reach the card: the hold ends here, while the card still
        // has its parent (the arrow) and its scene (the zones).
        stopActionByTag(kTagLiftAction);
        // The lift is stopped before these resets, since its closing callback would otherwise
        // light the drop areas again after _endHold has switched them off.
        m_cardLockMove = false;
        m_touchCancelled = false;
        m_touchState = kTouchFree;
        _endHold();
    }
    if (!m_touchListener) return;
    engine::Director::getInstance()->getEventDispatcher()->removeEventListener(m_touchListener.get());
    m_touchListener.reset();
}

// True for the player's side outside the action phase: the card then follows the finger. In the
// action phase it stays put and an active card aims its arrow instead.
bool VarnCard::_isCarriedByFinger() const {
    return m_statistics && m_statistics->getGamePhase() != VarnStatistics::kPhaseAction &&
           !m_cardData->isTypeEnemy();
}

bool VarnCard::onTouchBegan(engine::Touch* touch, engine::Event*) {
    if (!_isTouchAllowedByBattle()) return false;
    // Reached by each card the battle lets through, even one that is not under the finger, so a
    // touch on empty table also clears the zoomed card.
    m_statistics->setTouch(true);
    m_statistics->setZoomCardId(nullptr);
    const engine::Point point = _getTouchPoint(touch);
    if (m_statistics->getLockTouchCard() || m_cardLockMove || m_touchState != kTouchFree ||
        !isTouchEndThisCardPos(point))
        return false;
    if (_isAnotherCardHeld() || isCoveredAt(point)) return false;

    if (isCardActive() && m_cardData->isTypeAlly() && !_getArrowPanel()) _addArrowImage();
    VarnSoundPlayer::playSound(VarnSound::kCardTake);
    m_touchState = kTouchHeld;
    m_startPosition = getPosition();

    // The lift brings the card's position to the finger: from (100, 50) with the finger at (110,
    // 60) it moves by (10, 10).
    if (_isCarriedByFinger()) {
        const engine::Size& size = getContentSize();
        std::vector<engine::FiniteTimeAction*> lift = {
            engine::MoveBy::create(kLiftSeconds, point - getPosition()),
            _scaleFromRest(kLiftSeconds, kLiftScale),
        };
        if (engine::Node* shadow = _child(kTagShadow))
            lift.push_back(engine::TargetedAction::create(
                shadow, engine::MoveTo::create(kLiftSeconds, engine::Vec2(size.width / 2 + kShadowLift,
                                                                          size.height / 2 - kShadowLift))));
        engine::Action* action = runAction(engine::Sequence::create(
            engine::Spawn::create(lift), engine::CallFunc::create([this] { _callbackMoveTouchBegan(); })));
        // The tag lets a release or _unregisterTouch stop the lift before its callback runs.
        action->setTag(kTagLiftAction);
        setCardRaiseZOrder();
        if (m_cardData->isCardSurvivor()) _setChildVisible(kTagRedLight, true);
    }

    engine::log("touch");
    m_touchCancelled = false;
    m_prevArea = m_area;
    // The lock also tells a tap from a drop. The end of the lift clears it after 0.1 s; a card
    // that is not carried has no lift, so it stays locked until the release and counts as tapped.
    m_cardLockMove = true;
    return true;
}

void VarnCard::_callbackMoveTouchBegan() {
    m_cardLockMove = false;
    setHighlightArea(true);
}

// A cancelled hold ignores the finger, so the card is not dragged away from where the battle sent
// it. Aiming and dragging are separate: the arrow follows for an active card, the position only
// for a carried one.
void VarnCard::onTouchMoved(engine::Touch* touch, engine::Event*) {
    if (m_touchCancelled) return;
    const engine::Point point = _getTouchPoint(touch);
    if (isCardActive() && _child(kTagArrowPoint)) _setArrowTarget(point);
    if (!_isCarriedByFinger()) return;
    if (m_touchState != kTouchHeld) engine::log(kUnexpectedState);
    setPosition(point);
}

void VarnCard::onTouchEnded(engine::Touch* touch, engine::Event*) {
    if (m_touchState != kTouchHeld) engine::log(kUnexpectedState);
    // Freed before the early return below, so the card can be taken again even after a cancelled
    // hold.
    m_touchState = kTouchFree;
    if (m_touchCancelled || !m_statistics) {
        // The battle has sent the card home already; the release neither taps nor drops it.
        _endHold();
        return;
    }
    const engine::Point point = _getTouchPoint(touch);
    if (isCardActive()) {
        _removeArrowImage();
        // Only an active ally let go outside its own bounds passes on a firing point; letting go
        // on itself gives no shot position.
        if (!isTouchEndThisCardPos(point) && m_cardData->isTypeAlly()) m_statistics->setFireMotionPos(point);
    }
    // Still locked means a tap: a carried card let go after 0.05 s is zoomed if the finger is
    // still on it, while one let go after 0.3 s is dropped with the put sound. Both go on to
    // collideWithDesctop.
    if (m_cardLockMove) {
        engine::log("click");
        stopActionByTag(kTagLiftAction);
        if (isTouchEndThisCardPos(point)) m_statistics->setZoomCardId(this);
        m_cardLockMove = false;
    } else {
        VarnSoundPlayer::playSound(VarnSound::kCardPut);
    }
    // Set before the drop is worked out in collideWithDesctop, and only in the tactics phase.
    if (m_statistics->getGamePhase() == VarnStatistics::kPhaseTactics) m_visibleForceField = true;
    collideWithDesctop();
    _endHold();
}

void VarnCard::onTouchCancelled(engine::Touch*, engine::Event*) {
    if (m_touchState != kTouchHeld) return;
    // No release point: the card goes home, unless the battle sent it there already.
    if (!m_touchCancelled) {
        _removeArrowImage();
        if (_isCarriedByFinger()) {
            returnCardInPlace();
        } else {
            // A card that is not carried has no flight home, so only its lock needs clearing.
            m_cardLockMove = false;
        }
    }
    m_touchState = kTouchFree;
    _endHold();
}

// The common end of a hold for release, cancel and unregistering, so whatever a touch switches on
// has to be switched off here.
void VarnCard::_endHold() {
    _removeArrowImage();
    _setChildVisible(kTagRedLight, false);
    setHighlightArea(false);
}

// The end of a put, also reached through setCardAuraActive without any touch. Area and tag are
// stored before updateCardPositions, so the battle state already describes this card when the
// positions are updated; then the card is unlocked and laid flat at its resting order.
void VarnCard::_callbackMoveCollide() {
    if (!m_statistics) {
        engine::log("VarnCard: %s has no battle state to report its put", m_cardData->getName());
        return;
    }
    m_statistics->setCardPutArea(m_area);
    m_statistics->setCardPutTag(getTag());
    m_statistics->getSortInfo()->updateCardPositions(getPosition(), this);
    m_cardLockMove = false;
    _setChildVisible(kTagShadow, false);
    setLocalZOrder(m_restZOrder);
}
