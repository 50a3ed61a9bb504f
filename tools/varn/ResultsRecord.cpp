/*
 * Takes a snapshot of the player's credits, rating and last game log row from the store, and puts
 * the difference between two snapshots into one line. The caller reads one before the battle and
 * one after it, then passes both to describeResults.
 */
#include "tools/varn/ResultsRecord.h"

#include <memory>

#include "store/VarnWorkingDB.h"

namespace varn::runner {
namespace {

// The game log comes as one text per column, its rows joined by ':'.
std::string lastRow(const std::string& joined) {
    // "12:7:30" gives "30"; a text without a colon is a single row and is returned whole.
    size_t colon = joined.rfind(':');
    return colon == std::string::npos ? joined : joined.substr(colon + 1);
}

// Gives "credits 100 -> 120" for a changed value and "credits 100" for an equal one.
std::string change(const char* what, int before, int after) {
    std::string line = std::string(what) + " " + std::to_string(before);
    if (after != before) line += " -> " + std::to_string(after);
    return line;
}

}  // namespace

ResultsRecord ResultsRecord::read() {
    ResultsRecord record;
    auto store = std::make_unique<VarnWorkingDB>();
    store->loadPlayerSetting(record.credits, record.raiting);
    std::string ids, gameTimes, isWins, raitings, gameTypes, startCards, endCards, playRounds, deckIds,
        factions;
    record.gameLogRows = store->loadLogGamesPlayed(ids, gameTimes, isWins, raitings, gameTypes, startCards,
                                                   endCards, playRounds, deckIds, factions);
    // With no rows the texts of the record keep their initial values.
    if (record.gameLogRows > 0) {
        record.isWin = lastRow(isWins);
        record.playRounds = lastRow(playRounds);
        record.gameTime = lastRow(gameTimes);
        record.startCards = lastRow(startCards);
        record.endCards = lastRow(endCards);
    }
    return record;
}

std::string describeResults(const ResultsRecord& before, const ResultsRecord& after) {
    std::string line = "results: ";
    // A new row shows only as a higher row count; its details then come from the later snapshot's
    // last row.
    if (after.gameLogRows > before.gameLogRows) {
        line += "game log row written (" + std::string(after.isWin == "1" ? "won" : "lost") + ", " +
                after.playRounds + " rounds, " + after.gameTime + " s, cards " + after.startCards + " -> " +
                after.endCards + ")";
    } else {
        line += "no game log row written";
    }
    return line + "; " + change("credits", before.credits, after.credits) + "; " +
           change("rating", before.raiting, after.raiting);
}

}  // namespace varn::runner
