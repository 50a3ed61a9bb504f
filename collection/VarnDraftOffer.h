// The draft's rule book for its offers, apart from the scene that shows them: the lines of the
// condition list (each the lowest and highest rarity and the card type of one pick), how much of
// the list a stored draft has used, the rows that keep an offer on the table between visits, and a
// fresh offer drawn from the card catalogue for one line. Plain functions; the offers point into the
// catalogue and own nothing.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class VarnAllCardData;
class VarnCardData;

namespace varn_draft {

// Cards on the table at each pick.
inline constexpr int kOfferSize = 4;
// Rarities 0 (bronze) to 3 (platinum).
inline constexpr int kTopRarity = 3;
// Card types a line may ask for alone; a larger digit asks for every type.
inline constexpr int kAnyCardType = 2;
// An offered card's row in the draft cards is this prefix and the card's name.
inline constexpr std::string_view kOfferRowPrefix = "_tempdraft_";

struct Condition {
    int lowest = 0;
    int highest = 0;
    int cardType = kAnyCardType;
};

// The lines of the list file: cut at every '\n' (a '\r' before it stays in the line); a last line
// without its '\n' does not count.
std::vector<std::string> splitConditionLines(std::string_view text);

// The pick a line asks for, from its first three bytes: lowest rarity, highest rarity (never below
// the lowest), card type; rarities above 3 count as 3. Nothing for a line shorter than three bytes
// or with anything but a digit among them.
std::optional<Condition> parseCondition(std::string_view line);

// The lines a stored draft has used: one per copy in its deck and one for a whole stored offer.
int usedLines(int deckCopies, int pendingOffers);

// "n/total": the number of the next pick (the deck's copies plus one, at most the total).
std::string pickCounter(int deckCopies, int total);

using CardRows = std::vector<std::pair<std::string, int>>;
int copiesOf(const CardRows& rows);

// The rows of the draft cards, split into the deck (name, copies) and the names of the offer on the
// table, both in stored order.
struct StoredDraft {
    CardRows deck;
    std::vector<std::string> offer;
};
StoredDraft splitStoredRows(const CardRows& rows);
std::string offerRowName(const std::string& card);

// A fresh offer for the line: four cards of each rarity from the lowest to the highest, of the
// line's card type, distinct, none with a maximum per deck of 0; a rarity the catalogue leaves short
// is sought one rarity lower on the next pass. The passes end once the offer holds four cards or no
// rarity has a quota left, so a catalogue that cannot fill the line gives what it has. Shuffled.
std::vector<VarnCardData*> drawOffer(const VarnAllCardData& catalogue, const Condition& condition);

// Fisher-Yates over the engine's seedable source: every order equally likely.
void shuffleOffer(std::vector<VarnCardData*>& offer);

// The stored offer's records, in stored order; names the catalogue does not know are left out.
std::vector<VarnCardData*> storedOffer(const VarnAllCardData& catalogue,
                                       const std::vector<std::string>& names);

}  // namespace varn_draft
