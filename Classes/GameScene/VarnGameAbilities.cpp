// The battle's calls into its ability engines (aura, gain, inspire, trigger): a card that came to a
// new area or moved within one, and the gain's life changes of the tactics phase.
#include "Classes/GameScene/VarnGame.h"

// FIXME: the aura and gain engines re-examine a card that came into a new area.
void VarnGame::_setHandlesCardMadeMoveNewArea(engine::Node*) {}

// FIXME: the aura and gain engines re-examine a card moved within its area.
void VarnGame::_setHandlesCardMadeMoveCurrentArea(engine::Node*) {}

// FIXME: the gain engine drops the life changes it kept for the tactics phase.
void VarnGame::_setRemoveCardsChangeGetLife() {}

// FIXME: the inspire engine inspires every card that matches the source, which has made its move.
void VarnGame::_setInspireCardMadeMove(engine::Node*) {}

// FIXME: the trigger engine runs every reaction to the card: kind kTriggerActingCard for the card
// that hit, kTriggerDamagedCard for the card hit.
void VarnGame::_setChangeCardsAbilityForTrigger(engine::Node*, int) {}

// FIXME: the aura engine undoes a dead aura card's effects when offered that card, and then clears
// the battle state's aura-death marker.
void VarnGame::_setRemoveCardDeadLinkAura(engine::Node*) {}

// FIXME: the gain engine takes the dead card out of every gain.
void VarnGame::_setRemoveCardDeadLinkGain(engine::Node*) {}
