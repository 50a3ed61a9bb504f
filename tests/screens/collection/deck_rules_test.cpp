// The deck rules as numbers: the order of the builder's strips, the copies a drop sends back and the
// number of decks that still allows a new one, and which factions' cards a deck takes.
#include <gtest/gtest.h>

#include <vector>

#include "collection/VarnDeckRules.h"

namespace varn::test {
namespace {

using varn_deck::SortKey;

// Each pair is compared in both directions. For equal keys both answers have to be false, as a
// sort needs from its comparison; in the third case the smaller maximum, 3 before 4, goes first.
TEST(DeckRulesTest, CardsAreOrderedKeyByKey) {
    struct Case {
        const char* name;
        SortKey left;
        SortKey right;
        bool leftFirst;
        bool rightFirst;
    };
    const Case kCases[] = {
        {"command points first", {1, 9, 4, 1, 20}, {2, 0, 0, 0, 1}, true, false},
        {"then initiative", {3, 2, 4, 1, 20}, {3, 5, 0, 0, 1}, true, false},
        {"then the maximum of copies", {3, 2, 4, 1, 5}, {3, 2, 3, 1, 5}, false, true},
        {"then the card type", {3, 2, 4, 0, 20}, {3, 2, 4, 1, 1}, true, false},
        {"then the length of the id", {3, 2, 4, 1, 10}, {3, 2, 4, 1, 12}, true, false},
        {"equal cards keep their order", {3, 2, 4, 1, 10}, {3, 2, 4, 1, 10}, false, false},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(varn_deck::ordersBefore(c.left, c.right), c.leftFirst);
        EXPECT_EQ(varn_deck::ordersBefore(c.right, c.left), c.rightFirst);
    }
}

// The total already includes the dropped copies, so 60 gives no surplus and 61 gives 1. When both
// limits are passed the larger excess counts, not the sum: 5 of 4 with 62 cards gives 2, and 7 of
// 4 with 61 cards gives 3.
TEST(DeckRulesTest, TheSurplusIsWhatPassesEitherLimit) {
    struct Case {
        const char* name;
        int count;
        int maximum;
        int total;
        int surplus;
    };
    const Case kCases[] = {
        {"within both", 2, 4, 40, 0},
        {"the 60th card", 1, 4, 60, 0},
        {"the 61st card", 1, 4, 61, 1},
        {"beyond the maximum", 5, 4, 30, 1},
        {"beyond both, 60 further", 5, 4, 62, 2},
        {"beyond both, the maximum further", 7, 4, 61, 3},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(varn_deck::surplusOfDrop(c.count, c.maximum, c.total), c.surplus);
    }
}

// The number passed in is that of the decks before the new one, so one below the limit still
// allows it and the limit itself does not. The test switch lifts the limit even beyond it.
TEST(DeckRulesTest, NewDecksStopAtTheLimitUnlessTesting) {
    EXPECT_TRUE(varn_deck::mayAddDeck(varn_deck::kMaxDecks - 1, false));
    EXPECT_FALSE(varn_deck::mayAddDeck(varn_deck::kMaxDecks, false));
    EXPECT_TRUE(varn_deck::mayAddDeck(varn_deck::kMaxDecks + 5, true));
}

TEST(DeckRulesTest, ADeckTakesTheCardsOfItsFactionsOnlyAndNoSwitchRestrictsNothing) {
    struct Case {
        const char* name;
        const char* faction;
        std::vector<bool> active;
        bool may;
    };
    // The switches stand by position, with UEF first, KHT third and DNA sixth. A list with no
    // switch on, or an empty one, lets each faction in; but once a switch is on, a position past
    // the end of a short list counts as off, so {true} refuses DNA.
    const Case kCases[] = {
        {"UEF card, UEF only", "UEF", {true, false, false, false, false, false}, true},
        {"DNA card, UEF only", "DNA", {true, false, false, false, false, false}, false},
        {"KHT card, KHT and DNA", "KHT", {false, false, true, false, false, true}, true},
        {"no switch on", "ISD", {false, false, false, false, false, false}, true},
        {"no switches stored", "BAE", {}, true},
        {"a code of no faction", "XYZ", {true, true, true, true, true, true}, false},
        {"fewer switches stored than factions", "DNA", {true}, false},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(varn_deck::isOfActiveFaction(c.faction, c.active), c.may);
    }
}

}  // namespace
}  // namespace varn::test
