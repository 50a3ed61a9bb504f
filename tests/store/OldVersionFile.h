// Builds "Varn.db3" as an older game left it, from SQL in the test's temporary directory: the base
// tables of the package's schema, the objects that the upgrade steps of the versions before it had
// added, a player's data (decks, collection, credits, draft figures, a game-log row) and the stored
// version; the sets that version had a chain for are sealed. No old binary file is kept anywhere.
#pragma once

#include <string>

namespace varn::test {

// The player's data in every old file, as the checks after an upgrade expect to find it again.
struct OldPlayerData {
    static constexpr int kCredits = 1234;
    static constexpr int kRaiting = 56;
    static constexpr int kDeckId = 7;
    static constexpr const char* kDeckName = "Old 'deck'";
    static constexpr int kDeckCards = 31;
    static constexpr int kCollectionRows = 3;
    static constexpr int kDraftWins = 4;
    static constexpr int kGameLostTag = 5;
};

bool buildOldVersionFile(const std::string& path, int version);

}  // namespace varn::test
