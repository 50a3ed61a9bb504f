// The global rarity odds of the booster packs, from their data file, and the rarities of one pack's
// cards: what the pack guarantees, plus one roll of the odds for each further card. Rolls come from
// the engine's seedable random source, so a run with a fixed seed opens the same packs.
#pragma once

struct VarnPackRarities {
    int platinum = 0;
    int gold = 0;
    int silver = 0;
    int bronze = 0;

    int total() const { return platinum + gold + silver + bronze; }
};

struct VarnBoosterOdds {
    static constexpr int kRollRange = 100;

    // Percentages; bronze takes the rest.
    int platinum = 5;
    int gold = 10;
    int silver = 15;

    // The odds file's values (numbers truncated to integers); a missing file or key keeps the default.
    static VarnBoosterOdds load();

    // The rarity (0 bronze to 3 platinum) that a roll in [0, 100) gives.
    int rarityOfRoll(int roll) const;

    // The guarantees, then one roll for every card of the count beyond them (none when the
    // guarantees already make up the count).
    VarnPackRarities rollPack(int guaranteedPlatinum, int guaranteedGold, int guaranteedSilver,
                              int cardCount) const;
};
