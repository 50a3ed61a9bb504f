// The lights (green: may act or be played, red, gold), the target lighting, the raised z-order and
// the card's turn state on its record.
#include <string>

#include "Classes/GameScene/VarnCard.h"
#include "Classes/GameScene/VarnStatistics.h"
#include "data/VarnCardData.h"
#include "engine/armature/Armature.h"
#include "engine/platform/Log.h"

namespace {

constexpr const char* kRedLighting = "Red_lighting";
constexpr const char* kYellowLighting = "Yellow_lighting";

struct TargetAnimation {
    const char* movement;
    int type;
};
const TargetAnimation kTargetAnimations[] = {{kRedLighting, 1}, {kYellowLighting, 2}};

}  // namespace

// The green light doubles as the card's active flag, so the arrow has to go first: once the loop
// below hides that light, isCardActive answers false and the arrow would stay.
void VarnCard::setAllLightOff() {
    if (isCardActive()) _removeArrowImage();
    for (int tag :
         {static_cast<int>(kTagGreenLight), static_cast<int>(kTagGoldLight), static_cast<int>(kTagRedLight)})
        _setChildVisible(tag, false);
    // Hiding the lighting is what makes isCardTarget false; stopping its movement makes
    // getCardTargetAnimateType return 0.
    if (auto* lighting = dynamic_cast<engine::Armature*>(_child(kTagTargetLighting))) {
        if (lighting->getAnimation()->isPlaying()) lighting->getAnimation()->stop();
        lighting->setVisible(false);
    }
    // Only a card still at the raised order is lowered, so any other z-order set meanwhile
    // survives.
    if (getLocalZOrder() == kRaisedZOrder) setLocalZOrder(m_restZOrder);
}

void VarnCard::setCardGreenLightEnable() {
    _setChildVisible(kTagGreenLight, true);
    setCardShot(false);
    setLocalZOrder(kRaisedZOrder);
}

bool VarnCard::isCardActive() const {
    const engine::Node* light = _child(kTagGreenLight);
    return light && light->isVisible();
}

// Clearing the lights first also ends a running yellow movement and takes away the card's active
// state; setCardAllyTarget mirrors this with the yellow one.
void VarnCard::setCardEnemyTarget() {
    setAllLightOff();
    if (auto* lighting = dynamic_cast<engine::Armature*>(_child(kTagTargetLighting))) {
        lighting->setVisible(true);
        lighting->getAnimation()->play(kRedLighting);
    }
}

void VarnCard::setCardAllyTarget() {
    setAllLightOff();
    if (auto* lighting = dynamic_cast<engine::Armature*>(_child(kTagTargetLighting))) {
        lighting->setVisible(true);
        lighting->getAnimation()->play(kYellowLighting);
    }
}

bool VarnCard::isCardTarget() const {
    const engine::Node* lighting = _child(kTagTargetLighting);
    return lighting && lighting->isVisible();
}

// Gives 1 for a playing red movement, 2 for a yellow one and 0 for everything else, including a
// lighting that is visible but no longer playing.
int VarnCard::getCardTargetAnimateType() const {
    auto* lighting = dynamic_cast<engine::Armature*>(_child(kTagTargetLighting));
    if (!lighting || !lighting->getAnimation()->isPlaying()) return 0;
    const std::string& movement = lighting->getAnimation()->getCurrentMovementID();
    for (const TargetAnimation& animation : kTargetAnimations)
        if (movement == animation.movement) return animation.type;
    return 0;
}

void VarnCard::setCardRaiseZOrder() {
    setLocalZOrder(kRaisedZOrder);
    _setChildVisible(kTagShadow, true);
}

void VarnCard::setCardUpdateZOrder() { setLocalZOrder(m_restZOrder); }

// Ends (true) or reopens (false) the card's turn. Reopening a card that has moved during the
// action phase is only logged, not refused.
void VarnCard::setCardGlobalDisable(bool disabled) {
    VarnCardData& record = *m_cardData;
    if (!disabled && record.isCardMadeMove() && m_statistics &&
        m_statistics->getGamePhase() == VarnStatistics::kPhaseAction)
        engine::log("bag!!!");
    if (m_cardFace) _setChildVisible(kTagInitiative, !disabled);
    // Runs in both directions, so reopening a card darkens it too, unless its record says it is
    // being activated now.
    if (!record.isCardActivateNow()) setAllLightOff();
    record.setCardMadeMove(disabled);
    record.setTypeAttackUniqueReset();
}

// With 2 extra attacks, the first two calls with true lower the count to 1 and then 0 and leave
// the turn open; the third reaches setCardGlobalDisable.
void VarnCard::setCardDisable(bool disabled) {
    VarnCardData& record = *m_cardData;
    setCardShot(false);
    if (disabled && record.getTypeMultiAttack() > 0) {
        // One more attack this turn: spend it and stay enabled.
        record.setTypeMultiAttack(record.getTypeMultiAttack() - 1);
        engine::log("setCardDisable return");
    } else {
        setCardGlobalDisable(disabled);
    }
    // Recorded even when an extra attack keeps the card enabled, because setCardNoTarget reads it
    // to end the turn of a card that has struck and finds nothing more to hit.
    record.setCardMadeAttack(disabled);
}

// Returns before setCardDisable while extra attacks remain, so this path never spends one.
void VarnCard::setCardDisableWithSpashDamage(bool disabled) {
    if (m_cardData->getTypeMultiAttack() != 0) return;
    setCardDisable(disabled);
}

void VarnCard::setCardNoTarget(bool noTarget) {
    m_cardData->setCardNotTarget(noTarget);
    if (noTarget && m_cardData->isCardMadeAttack()) setCardGlobalDisable(true);
}

void VarnCard::setCardDisableMoveHand() {
    setAllLightOff();
    m_cardData->setCardMadeMove(true);
    m_cardData->setTypeAttackUniqueReset();
    m_cardData->setCardSurvivor(false);
}

// With a wait of 2, initiative 5 drops to 3 and the card is not marked as moved. Initiative 2 is
// not above the wait, so the turn ends instead; a waiting card thus keeps at least 1.
void VarnCard::setCardPassMove() {
    const int wait = m_cardData->getTypeWaitX();
    const int initiative = m_cardData->getInitiative();
    if (wait > 0 && initiative > wait) {
        // The battle orders the round by it at once; the badge catches up at its midpoint.
        m_cardData->setInitiative(initiative - wait);
        setCardInitiative(initiative - wait);
        setAllLightOff();
        m_cardData->setCardPassWaitX(true);
        return;
    }
    setCardGlobalDisable(true);
}

// An unchanged state returns early, which spares the row a needless new layout. Otherwise the card
// reports itself as if just put down, with the forced area as its previous one.
void VarnCard::setCardAuraActive(bool active) {
    if (active == m_cardData->isAuraActActive()) return;
    m_prevArea = kAreaAuraForced;
    m_cardData->setAuraActActive(active);
    _callbackMoveCollide();
}

void VarnCard::setAuraTempPresent(bool present) { _setChildVisible(kTagAuraMark, present); }

void VarnCard::setGainTempPresent(bool present) { _setChildVisible(kTagGainMark, present); }
