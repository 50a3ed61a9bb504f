// The status armatures and the aiming arrow of the card. The card calls these steps where its own
// state changes; the card animations give them their bodies.
#include "Classes/GameScene/VarnCard.h"

// In the order the card refreshes them after every rebuild of its ability icon.
void VarnCard::_updateStatusAnimations() {
    _updateAnimationForceShield();
    _updateAnimationPoisoned();
    _updateAnimationBloodthirst();
    _updateAnimationInvincible();
    _updateChangeCommanderAnim();
    _updateAnimationStealth();
    _updateAnimationFlying();
}

void VarnCard::_updateAnimationForceShield() {}

void VarnCard::_updateAnimationPoisoned() {}

void VarnCard::_updateAnimationBloodthirst() {}

void VarnCard::_updateAnimationInvincible() {}

void VarnCard::_updateChangeCommanderAnim() {}

void VarnCard::_updateAnimationFlying() {}

void VarnCard::_removeArrowImage() {}
