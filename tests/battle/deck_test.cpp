// Decks as card records: building from counts, shuffling, command points and deal sizes.
#include <gtest/gtest.h>

#include <algorithm>

#include "Classes/GameScene/VarnGameDeck.h"
#include "engine/platform/Random.h"
#include "store/VarnWorkingDB.h"
#include "tests/battle/BattleTest.h"

namespace varn::test {
namespace {

using DeckTest = BattleTest;

// The result keeps the order of the input and repeats each name in place, so two riflemen and one
// sniper give three entries with the riflemen first.
TEST_F(DeckTest, ExpandAddsEachKnownNameItsCountTimes) {
    struct Case {
        const char* name;
        std::vector<std::pair<std::string, int>> cards;
        std::vector<std::string> expected;
    };
    const Case kCases[] = {
        {"counts in order",
         {{"uef_rifleman", 2}, {"uef_sniper", 1}},
         {"uef_rifleman", "uef_rifleman", "uef_sniper"}},
        {"zero and negative counts add nothing", {{"uef_rifleman", 0}, {"uef_sniper", -3}}, {}},
        {"a name missing from the catalogue is left out",
         {{"no_such_card", 2}, {"uef_sniper", 1}},
         {"uef_sniper"}},
        {"empty", {}, {}},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(VarnGameDeck::expand(c.cards), c.expected);
    }
    // Written by the case with the missing name. A card that is dropped must leave a trace in the
    // log.
    EXPECT_TRUE(logContains("card no_such_card of the deck is not in the catalogue"));
}

// A count read from damaged data is cut to kMaxCopies, so two billion copies are never built.
TEST_F(DeckTest, ADamagedCountCannotBlowUpTheDeck) {
    EXPECT_EQ(VarnGameDeck::expand({{"uef_rifleman", 2000000000}}).size(), VarnGameDeck::kMaxCopies);
}

TEST_F(DeckTest, ShuffleIsAPermutationRepeatedBySeed) {
    // Twelve cards grouped by name in the order given here, which is not alphabetical. That is why
    // both lists are sorted before they are compared at the end.
    const std::vector<std::string> sorted =
        VarnGameDeck::expand({{"uef_rifleman", 3}, {"uef_sniper", 3}, {"uef_apc", 3}, {"uef_grenadier", 3}});
    std::vector<std::string> first = sorted;
    engine::Random::seed(7);
    VarnGameDeck::shuffle(first);
    std::vector<std::string> second = sorted;
    // The generator is set back to the same seed, otherwise the second shuffle would go on from
    // where the first one stopped.
    engine::Random::seed(7);
    VarnGameDeck::shuffle(second);
    EXPECT_EQ(first, second);
    // Guards against a shuffle that does nothing, which would pass the other comparisons.
    EXPECT_NE(first, sorted);
    std::sort(first.begin(), first.end());
    std::vector<std::string> expected = sorted;
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(first, expected);

    std::vector<std::string> empty;
    VarnGameDeck::shuffle(empty);
    EXPECT_TRUE(empty.empty());
}

// The first faction is free and each further one costs a point: 10 - (3 - 1) = 8. With no faction
// the full 10 stay, not 11.
TEST_F(DeckTest, CommandPointsLoseOnePerExtraFaction) {
    struct Case {
        int factions;
        int expected;
    };
    const Case kCases[] = {{1, 10}, {2, 9}, {3, 8}, {6, 5}, {0, 10}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.factions);
        EXPECT_EQ(VarnGameDeck::commandPointsFor(10, c.factions), c.expected);
    }
}

// The deal is the gap up to a hand of 5, limited by the pack and not below zero. One card in hand
// leaves a gap of 4, but a pack of 2 gives 2; seven in hand give 0, not -2.
TEST_F(DeckTest, DealFillsTheHandFromWhatThePackHolds) {
    struct Case {
        const char* name;
        int inHand;
        int inPack;
        int expected;
    };
    const Case kCases[] = {
        {"empty hand, full pack", 0, 40, 5},
        {"kept two", 2, 35, 3},
        {"pack shorter than the gap", 1, 2, 2},
        {"empty pack", 0, 0, 0},
        {"full hand", 5, 30, 0},
        {"hand above its size", 7, 30, 0},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(VarnGameDeck::dealCount(5, c.inHand, c.inPack), c.expected);
    }
}

TEST_F(DeckTest, SavedDeckReadsCardsCardBackAndFactions) {
    VarnWorkingDB store;
    const VarnGameDeck deck = VarnGameDeck::loadSavedDeck(store, 1);
    std::vector<std::string> names;
    std::vector<int> counts;
    store.loadDeckCardForBuilder(1, names, counts);
    // The expected size is added up from the stored counts, so the test does not depend on how
    // many cards the saved deck holds.
    int total = 0;
    for (int count : counts) total += count;
    EXPECT_EQ(static_cast<int>(deck.names.size()), total);
    EXPECT_EQ(deck.cardBack, "Cardback_UEF");
    EXPECT_EQ(deck.factionCount(), 1);

    // Deck 1 is overwritten here, so this has to come after the checks of its first content. Two
    // marks of 1 in the string make two factions.
    saveDeck(1, {{"uef_rifleman", 2}, {"bae_assault_bot", 2}}, "110000");
    EXPECT_EQ(VarnGameDeck::loadSavedDeck(store, 1).factionCount(), 2);
}

TEST_F(DeckTest, AMissingDeckIsEmptyAndLogged) {
    VarnWorkingDB store;
    const VarnGameDeck deck = VarnGameDeck::loadSavedDeck(store, 999);
    EXPECT_TRUE(deck.names.empty());
    EXPECT_EQ(deck.factionCount(), 0);
    EXPECT_TRUE(logContains("deck 999 is empty or cannot be read"));
}

TEST_F(DeckTest, StartCardsComeBeforeTheRest) {
    std::vector<std::string> deck = {"uef_sniper", "uef_apc"};
    // Returns how many cards were really put in front: the unknown name is skipped, so 2 of 3. The
    // start cards keep their own order.
    EXPECT_EQ(VarnGameDeck::prepend(deck, {"uef_gunship", "no_such_card", "uef_rifleman"}), 2);
    EXPECT_EQ(deck, (std::vector<std::string>{"uef_gunship", "uef_rifleman", "uef_sniper", "uef_apc"}));
}

}  // namespace
}  // namespace varn::test
