// What a finished draft run earns. The prize table is game data (the data file of the prize tag):
// rows 0 to 17, each a booster pack, an amount of credits and up to two random cards of a given
// rarity, in the order they are made and shown. The row is the run's wins up to 14; from 15 wins on,
// the lives left add to it, counted as 1 to 3 whatever the store holds, so a run that reached its
// goal always earns the top rows. Plain values; the run's end writes through the data store.
#pragma once

#include <string>
#include <vector>

struct VarnDraftPrize {
    enum class Kind { kBooster, kCredits, kCard };
    Kind kind = Kind::kBooster;
    // The booster's name, or once granted the card's identifier.
    std::string name;
    // Credits: the amount; a card: its rarity.
    int amount = 0;
};

class VarnDraftPrizes {
public:
    static constexpr int kRows = 18;
    static constexpr int kRunWins = 15;
    static constexpr int kMaxLives = 3;

    using Row = std::vector<VarnDraftPrize>;

    // The row a run ending with these wins and lives earns.
    static int rowFor(int wins, int lives);
    // The table from its data file, kRows rows; rows the file lacks or gets wrong are empty (logged).
    static std::vector<Row> load();
    // Ends the run and grants the row's prizes in one step of the data store, a card prize as a
    // random card of its rarity from the catalogue; returns what was granted, in order (a rarity
    // without cards gives nothing), and nothing at all when the store could not end the run.
    static Row endRun(const Row& row);
};
