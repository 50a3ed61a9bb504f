// The places where the tactics phase hands over to the players' panels, the ability
// engines, the stealth looks, the computer opponent, the online link and the tutorial (the action
// phase opens in VarnGameAction.cpp). Each is one named step; the code of those parts fills it, and
// until then it does the least that keeps the battle going.
#include "Classes/GameScene/VarnGame.h"
#include "Classes/GameScene/VarnGameIntellect.h"
#include "engine/base/Array.h"
#include "engine/platform/Log.h"

void VarnGame::_updateParameterPlayers() {}

// The aura and gain engines re-examine a card that came into a new area.
void VarnGame::_setHandlesCardMadeMoveNewArea(engine::Node*) {}

void VarnGame::_updateVisualStealthEffect() {}

// The computer opponent chooses which of side 2's hand cards it plays.
std::vector<engine::Node*> VarnGame::_getOpponentPlacement() {
    std::vector<engine::Node*> cards;
    if (!intellect_ || !arrayCards_) {
        engine::log("VarnGame: no computer opponent to place side 2's cards");
        return cards;
    }
    intellect_->moveCardsOpponentOnTable();
    for (engine::Ref* object : *arrayCards_) {
        auto* card = static_cast<engine::Node*>(object);
        if (intellect_->isCardNeedMoveTable(card)) cards.push_back(card);
    }
    return cards;
}

// Online: the player's placement goes to the server.
void VarnGame::_setActiveSetCardsPosition() {}

void VarnGame::_setActiveApiSetCardStep(int, int) {}
