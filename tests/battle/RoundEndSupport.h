// What the round-end tests share: the log lines they wait on, the animations a round end plays, and
// the moves that make a round end at once and read how it ended.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "Classes/GameScene/VarnCard.h"
#include "Classes/GameScene/VarnGame.h"
#include "data/VarnCardData.h"
#include "engine/base/Array.h"

namespace varn::test {

inline constexpr const char* kPhaseAtRest = "VarnGame: placement at rest, the action phase opens";
inline constexpr const char* kGameOver = "VarnGame: game over";
// The steps, with the fatigue of an empty pack and the two seconds a dead card burns.
inline constexpr double kRoundEndSeconds = 6.0;
// Played by the round end beside the fixture's own armatures.
inline constexpr const char* kRoundEndArmatures[] = {"animations/Lighting.ExportJson",
                                                     "animations/SkipTurn.ExportJson"};

enum class Outcome { kGoesOn, kWin, kLose };

inline void killSide(VarnGame* game, int side) {
    for (engine::Ref* object : *game->getArrayCards()) {
        auto* card = static_cast<VarnCard*>(object);
        if (VarnGame::sideOfTag(card->getTag()) == side) card->getCardData()->setHealth(0);
    }
}

// Every card is worth no points and has acted, so the round ends as soon as the action phase opens.
inline void quietCards(VarnGame* game) {
    for (engine::Ref* object : *game->getArrayCards()) {
        auto* card = static_cast<VarnCard*>(object);
        card->getCardData()->setVictoryPoints(0);
        card->getCardData()->setCardMadeMove(true);
    }
}

inline Outcome outcomeOf(const VarnGame* game, const std::vector<std::string>& log) {
    if (!game->isGameOver()) return Outcome::kGoesOn;
    const bool won = std::any_of(log.begin(), log.end(), [](const std::string& line) {
        return line.find("VarnGame: game over, win") != std::string::npos;
    });
    return won ? Outcome::kWin : Outcome::kLose;
}

}  // namespace varn::test
