// The whole state of one battle as plain values: the rules' random stream, the phase and round,
// both sides (deck, deal position, command points, goals), every card in play in the battle's array
// order (initiative order from the deals, which breaks ties), the board's slot order of each area,
// the acting card and the end. Copyable and comparable through its digest; the rules
// (BattleRules) are functions of it.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "Classes/BattleCore/BattleAreas.h"
#include "Classes/BattleCore/BattleCard.h"
#include "Classes/BattleCore/BattleRandom.h"

namespace battle {

constexpr int kPhaseBetweenRounds = 0;
constexpr int kPhaseTactics = 1;
constexpr int kPhaseAction = 2;

struct SideState {
    std::vector<std::string> deck;  // dealing order
    int deckIndex = 0;
    int nextTag = 0;
    int commandPoints = 10;
    int commandPointsLimit = 0;
    int handSize = 5;
    int victoryGoal = 10;
    // Begin pressed in this tactics phase.
    bool passed = false;
    // Cards of a mission put straight onto the table at the start.
    int startCount = 0;
    int cardsLeft() const { return static_cast<int>(deck.size()) - deckIndex; }
};

struct BattleState {
    BattleRandom random;
    int gameType = 0;
    int phase = kPhaseBetweenRounds;
    int round = 0;
    std::array<SideState, 2> sides;
    std::vector<BattleCard> cards;
    // Tags in slot order, left to right, per area.
    std::array<std::vector<int>, kAreaCount> rows;
    int actor = 0;
    int previousActor = 0;
    bool fatigue = true;
    bool over = false;
    int winner = 0;
    // The digest at the last round's start, to know a round that changed nothing.
    uint64_t roundStartDigest = 0;

    SideState& side(int s) { return sides[static_cast<size_t>(s - 1)]; }
    const SideState& side(int s) const { return sides[static_cast<size_t>(s - 1)]; }

    BattleCard* card(int tag);
    const BattleCard* card(int tag) const;
    // An area that is no area is an empty row.
    const std::vector<int>& row(int area) const;
    int countInArea(int area) const { return static_cast<int>(row(area).size()); }
    // The neighbours in the card's row, 0 for none.
    int leftOf(int tag) const;
    int rightOf(int tag) const;
    // Moves the card into the area's slot (-1: the end); a card leaving an area leaves its row.
    void moveCard(int tag, int area, int slot = -1);
    // Takes the card out of play altogether.
    void removeCard(int tag);
};

}  // namespace battle
