// One side's deck for the battle's set-up: the card names in dealing order (index 0 first), the card
// back, and the faction flags the pack's lamps show. It is built from the player's saved deck, the
// stored draft deck or a mission's list, shuffled with the engine's seedable random source, and reads
// only card records, so the set-up's rules can be checked without a card node. Plain values; the
// battle layer copies the names into its own deck fields.
#pragma once

#include <string>
#include <utility>
#include <vector>

class VarnWorkingDB;

class VarnGameDeck {
public:
    // A saved deck contributes at most this many distinct names.
    static constexpr size_t kMaxDistinctCards = 100;
    // A damaged count cannot make a deck larger than the board could ever hold.
    static constexpr size_t kMaxCopies = 100;
    static constexpr int kFactionCount = 6;
    static constexpr const char* kNoFactions = "000000";
    // The card back of the draft deck and of the tutorial's player, and the spare one a battle
    // falls back on when a side named none.
    static constexpr const char* kDefaultCardBack = "Cardback_UEF";
    static constexpr const char* kSpareCardBack = "Cardback_BAE";

    // The player's saved deck: its cards (each name its count times), its card back and faction
    // flags. An empty or unreadable deck is logged and left empty.
    static VarnGameDeck loadSavedDeck(VarnWorkingDB& store, int deckId);
    // The stored draft deck; no faction is lit and the card back is the default one.
    static VarnGameDeck loadDraftDeck(VarnWorkingDB& store);
    // A mission's list as it stands; the faction flags come from the mission's filter string.
    static VarnGameDeck fromList(std::vector<std::string> names, const std::string& factionFilter);

    // Each name count times (at most kMaxCopies), in list order; names past kMaxDistinctCards and counts
    // below 1 add nothing, and a name the catalogue does not hold is logged and left out, so every name of a
    // deck can become a card in play.
    static std::vector<std::string> expand(const std::vector<std::pair<std::string, int>>& cards);

    // Puts the known cards of front before the deck, in their order; returns how many.
    static int prepend(std::vector<std::string>& deck, const std::vector<std::string>& front);

    // Exchanges position i with a random position, for every i in order; an empty deck stays.
    static void shuffle(std::vector<std::string>& names);
    void shuffle() { shuffle(names); }

    // The side's command points: one less for every faction beyond the first. A deck without any
    // faction (an empty one) keeps the points.
    static int commandPointsFor(int points, int factionCount);
    // Cards to deal: what the hand lacks of its size, no more than the pack holds.
    static int dealCount(int handSize, int cardsInHand, int cardsInPack);

    int factionCount() const;

    std::vector<std::string> names;
    std::string cardBack;
    // kFactionCount characters, '1' for a faction of the deck.
    std::string factionFilter = kNoFactions;
    std::vector<bool> factionFlags = std::vector<bool>(kFactionCount, false);
};
