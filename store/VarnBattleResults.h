// Everything a finished battle leaves in the player's data base, as plain values: the game-log row,
// the credits and rating it earns, a won campaign mission, the reward element it grants and a draft
// run's win or lost life. VarnWorkingDB::saveBattleResults writes it all, with the clearing of the
// mark of a battle in progress, in one transaction, and tells in Written what it wrote.
#pragma once

#include <string>

struct VarnBattleResults {
    // The game-log row.
    bool isWin = false;
    int gameTime = 0;
    int gameType = 0;
    int startCards = 0;
    int endCards = 0;
    int playRounds = 0;
    int playerDeckId = 0;

    // Added to the credits and the rating (sealed set 1); both 0 touch nothing.
    int credits = 0;
    int raiting = 0;

    // A won campaign mission, marked at its difficulty.
    bool missionWon = false;
    int campaignId = 0;
    int missionTag = 0;
    int difficult = 0;

    // A reward element as the shop records it; type 0 grants nothing.
    int rewardType = 0;
    std::string rewardName;
    std::string rewardCardBack;
    std::string rewardFraction;

    // Added to the draft run's wins and lives (sealed set 5) when draft is set.
    bool draft = false;
    int draftWins = 0;
    int draftLives = 0;

    // What a committed write holds: a part whose sealed set was broken (and reset) adds nothing,
    // and a reward already owned changes nothing.
    struct Written {
        bool reward = false;
        bool creditsAndRaiting = false;
        bool draft = false;
        bool missionMarked = false;
    };
};
