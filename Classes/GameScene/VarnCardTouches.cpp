// The card as its own touch handler, and the put report that ends a drop: the battle reads the
// area and the tag of the card just put and re-evaluates it.
#include "Classes/GameScene/VarnCard.h"
#include "Classes/GameScene/VarnSortInfo.h"
#include "Classes/GameScene/VarnStatistics.h"
#include "data/VarnCardData.h"
#include "engine/director/Director.h"
#include "engine/platform/Log.h"
#include "engine/touch/EventDispatcher.h"
#include "engine/touch/EventListenerTouch.h"

namespace {

// Every card sees every touch and claims only those that start on it.
constexpr int kTouchPriority = 1;

}  // namespace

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
    if (!m_touchListener) return;
    engine::Director::getInstance()->getEventDispatcher()->removeEventListener(m_touchListener.get());
    m_touchListener.reset();
}

// Lifting, dragging, aiming and dropping come with the drag-and-drop handlers; until then a card
// claims no touch.
bool VarnCard::onTouchBegan(engine::Touch*, engine::Event*) { return false; }

void VarnCard::onTouchMoved(engine::Touch*, engine::Event*) {}

void VarnCard::onTouchEnded(engine::Touch*, engine::Event*) {}

void VarnCard::onTouchCancelled(engine::Touch*, engine::Event*) {}

void VarnCard::_updatePlayArrow() {}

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
