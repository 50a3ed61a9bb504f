// What the results of a battle leave in the player's data base: the credits, the rating and the game
// log. Read before and after a battle, the difference is what the results wrote.
#pragma once

#include <string>

namespace varn::runner {

struct ResultsRecord {
    int credits = 0;
    int raiting = 0;
    int gameLogRows = 0;
    // The newest row of the game log, as stored; empty without one.
    std::string isWin, playRounds, gameTime, startCards, endCards;

    // Reads them through the data store.
    static ResultsRecord read();
};

// One line on what changed between the two readings.
std::string describeResults(const ResultsRecord& before, const ResultsRecord& after);

}  // namespace varn::runner
