/*
 * Turns card lists from the store, a mission or a caller into a flat vector of names, one entry
 * per copy. The three builders and prepend all pass through expand, so the catalogue check and the
 * limits sit in one place. No builder shuffles: the caller shuffles first and prepends afterwards,
 * since a later shuffle would scatter the cards put in front.
 */
#include "Classes/GameScene/VarnGameDeck.h"

#include <algorithm>
#include <unordered_set>

#include "data/VarnAllCardData.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "store/VarnWorkingDB.h"

namespace {

// Six flags from a filter string; characters past the text's end, and any but '1'..'9', are off.
std::vector<bool> flagsOf(const std::string& filter) {
    std::vector<bool> flags(VarnGameDeck::kFactionCount, false);
    for (size_t i = 0; i < flags.size() && i < filter.size(); ++i)
        flags[i] = filter[i] > '0' && filter[i] <= '9';
    return flags;
}

std::string filterOf(const std::vector<bool>& flags) {
    std::string filter;
    for (int i = 0; i < VarnGameDeck::kFactionCount; ++i)
        filter += i < static_cast<int>(flags.size()) && flags[i] ? '1' : '0';
    return filter;
}

}  // namespace

VarnGameDeck VarnGameDeck::loadSavedDeck(VarnWorkingDB& store, int deckId) {
    VarnGameDeck deck;
    std::vector<bool> flags;
    store.loadFractionInfoInDeck(deckId, flags);
    // The round trip through the string gives exactly kFactionCount flags whatever size the store
    // filled in: {true, false} becomes "100000" and then six flags, and extra entries are cut.
    deck.factionFlags = flagsOf(filterOf(flags));
    deck.factionFilter = filterOf(deck.factionFlags);

    std::vector<std::string> names;
    std::vector<int> counts;
    store.loadDeckCardForBuilder(deckId, names, counts);
    std::vector<std::pair<std::string, int>> cards;
    // Names and counts are parallel lists; pairing stops at the shorter one, so a name without a
    // count is dropped.
    for (size_t i = 0; i < names.size() && i < counts.size(); ++i) cards.emplace_back(names[i], counts[i]);
    deck.names = expand(cards);
    store.loadCardFractionForBuilder(deckId, deck.cardBack);
    if (deck.names.empty()) engine::log("VarnGame: deck %d is empty or cannot be read", deckId);
    return deck;
}

VarnGameDeck VarnGameDeck::loadDraftDeck(VarnWorkingDB& store) {
    VarnGameDeck deck;
    VarnWorkingDB::CardList cards;
    store.loadDeckCardForDraftChallenge(cards);
    deck.names = expand(cards);
    deck.cardBack = kDefaultCardBack;
    if (deck.names.empty()) engine::log("VarnGame: the draft deck is empty or cannot be read");
    return deck;
}

VarnGameDeck VarnGameDeck::fromList(std::vector<std::string> names, const std::string& factionFilter) {
    VarnGameDeck deck;
    std::vector<std::pair<std::string, int>> cards;
    // A name the list repeats becomes several pairs of one copy each, and expand keeps them all.
    // The card back stays empty here for the caller to set.
    for (std::string& name : names) cards.emplace_back(std::move(name), 1);
    deck.names = expand(cards);
    deck.factionFlags = flagsOf(factionFilter);
    deck.factionFilter = filterOf(deck.factionFlags);
    return deck;
}

std::vector<std::string> VarnGameDeck::expand(const std::vector<std::pair<std::string, int>>& cards) {
    std::vector<std::string> names;
    std::unordered_set<std::string> distinct;
    const VarnAllCardData* catalogue = VarnAllCardData::sharedAllCardData();
    for (const auto& [name, count] : cards) {
        if (count < 1) continue;
        if (count > static_cast<int>(kMaxCopies)) {
            engine::log("VarnGame: card %s counts %d copies, %zu kept", name.c_str(), count, kMaxCopies);
        }
        // Checked before the distinct limit, so an unknown name does not use up a place.
        if (!catalogue->getCardData(name)) {
            engine::log("VarnGame: card %s of the deck is not in the catalogue", name.c_str());
            continue;
        }
        if (!distinct.count(name)) {
            // Only a new name is refused once the limit is reached; a further pair of a name
            // already taken still adds its copies.
            if (distinct.size() >= kMaxDistinctCards) continue;
            distinct.insert(name);
        }
        names.insert(names.end(), std::min(static_cast<size_t>(count), kMaxCopies), name);
    }
    return names;
}

int VarnGameDeck::prepend(std::vector<std::string>& deck, const std::vector<std::string>& front) {
    std::vector<std::pair<std::string, int>> cards;
    for (const std::string& name : front) cards.emplace_back(name, 1);
    std::vector<std::string> known = expand(cards);
    // The count returned is that of the names really inserted: three in front with one unknown
    // give 2.
    deck.insert(deck.begin(), known.begin(), known.end());
    return static_cast<int>(known.size());
}

void VarnGameDeck::shuffle(std::vector<std::string>& names) {
    const size_t n = names.size();
    if (n == 0) return;
    for (size_t i = 0; i < n; ++i)
        std::swap(names[i], names[static_cast<size_t>(engine::Random::next()) % n]);
}

int VarnGameDeck::commandPointsFor(int points, int factionCount) {
    // With 10 points, three factions leave 8, while one or none leave 10.
    return points - std::max(0, factionCount - 1);
}

int VarnGameDeck::dealCount(int handSize, int cardsInHand, int cardsInPack) {
    // A hand of 5 out of 7 with 1 card in the pack gets 1; an overfull hand gets 0. The inner max
    // keeps the upper bound from falling below the lower one, which std::clamp requires.
    return std::clamp(handSize - cardsInHand, 0, std::max(0, cardsInPack));
}

int VarnGameDeck::factionCount() const {
    return static_cast<int>(std::count(factionFlags.begin(), factionFlags.end(), true));
}
