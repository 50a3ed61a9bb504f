// The aura rings and the stealth look of the card. The card calls these steps where its area or
// abilities change; the effect overlays give them their bodies.
#include "Classes/GameScene/VarnCard.h"

void VarnCard::_addCardAura() {}

void VarnCard::_setCardAuraVisible(bool) {}

void VarnCard::_updateAnimationStealth() {}

void VarnCard::setCardUpdateStealth() { _updateAnimationStealth(); }
