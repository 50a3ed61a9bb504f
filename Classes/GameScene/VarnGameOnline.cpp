// The battle's side of an online game: the link that brings side 2's deck and steps, the placement
// and steps sent to the server, and the game-over word.
#include "Classes/GameScene/VarnGame.h"

// FIXME: the online link takes side 1's deck and brings side 2's, then deals.
void VarnGame::_startOnlineLink() {}

// FIXME: one side waits for the server's step, the other sends its first actor.
void VarnGame::_startOnlineActionPhase() {}

// FIXME: the player's placement goes to the server.
void VarnGame::_setActiveSetCardsPosition() {}

// FIXME: the player's step (actor's tag and target's tag, -1 for a pass) goes to the server.
void VarnGame::_setActiveApiSetCardStep(int, int) {}

// FIXME: the game-over word ("win", "lose", "concede") goes to the opponent.
void VarnGame::_setActiveApiGameOver(const char*) {}
