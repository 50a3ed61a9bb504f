// The places where the action phase hands over to the hand panels, the card's no-target notice, the
// gain engine, the online link and the round end. Each is one named step; the
// code of those parts fills it, and until then it does the least that keeps the battle going.
#include "Classes/GameScene/VarnCard.h"
#include "Classes/GameScene/VarnGame.h"
#include "engine/platform/Log.h"

// The hands slide out of view while the cards act, and back in when the round ends.
void VarnGame::_setHideHands(bool) {}

// The card's notice that it found no target, with the attempt's number, 1 for the first.
void VarnGame::_showNoTargetInfo(engine::Node* node, int attempt) {
    engine::log("VarnGame: no target, attempt %d", attempt);
    if (auto* card = dynamic_cast<VarnCard*>(node)) card->showNoTargetInfo(attempt);
}

// The gain engine drops the life changes it kept for the tactics phase.
void VarnGame::_setRemoveCardsChangeGetLife() {}

// Online: one side waits for the server's step, the other sends its first actor.
void VarnGame::_startOnlineActionPhase() {}

// No card can act any more: the round-end steps (VarnGameRoundEnd.cpp) run from step 0.
void VarnGame::_startRoundEnd() {
    engine::log("VarnGame: no card can act, the round ends");
    _scheduleRoundEndSteps(0);
}
