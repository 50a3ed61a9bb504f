// The decks a batch plays: every deck of a data base (the packaged one, or a player's), or the ones
// named, each checked before a battle starts. The data base is read through the game's own store
// from a copy in a private directory, so a player's file is never changed, locked or upgraded.
#pragma once

#include <optional>
#include <string>
#include <vector>

class VarnAllCardData;

namespace varn::sim {

// A deck a battle needs at least this many cards of.
inline constexpr int kDeckCards = 30;

struct SimDeck {
    int id = 0;
    std::string name;
    std::vector<std::string> cards;  // every card its count times, in the data base's order
    int factionCount = 1;
};

class SimDecks {
public:
    // Reads the decks of dbFile (empty: the package's "Varn0.db3"), keeps the ones named (by id or
    // name, in the order given; all when none) and checks each against the catalogue. The fault,
    // if any, as one line.
    std::optional<std::string> load(const std::string& dbFile, const std::vector<std::string>& wanted,
                                    const VarnAllCardData& catalogue);
    const std::vector<SimDeck>& decks() const { return decks_; }

private:
    std::optional<std::string> _readAll(const std::string& path, std::vector<SimDeck>& all) const;
    static std::optional<std::string> _choose(const std::vector<SimDeck>& all,
                                              const std::vector<std::string>& wanted,
                                              std::vector<SimDeck>& chosen);
    static std::optional<std::string> _check(const SimDeck& deck, const VarnAllCardData& catalogue);

    std::vector<SimDeck> decks_;
};

}  // namespace varn::sim
