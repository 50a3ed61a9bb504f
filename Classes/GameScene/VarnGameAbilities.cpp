// The battle's calls into its ability engines (aura, gain, inspire, trigger): a card that came to a
// new area or moved within one, and the gain's life changes of the tactics phase.
#include "Classes/GameScene/VarnGame.h"

// FIXME: the aura and gain engines re-examine a card that came into a new area.
void VarnGame::_setHandlesCardMadeMoveNewArea(engine::Node*) {}

// FIXME: the aura and gain engines re-examine a card moved within its area.
void VarnGame::_setHandlesCardMadeMoveCurrentArea(engine::Node*) {}

// FIXME: the gain engine drops the life changes it kept for the tactics phase.
void VarnGame::_setRemoveCardsChangeGetLife() {}
