// The draft's rule book on the sample catalogue and on small catalogues of a test's own: the
// condition lines and what each asks for, the rows a stored draft is read back from, the lines it
// has used, and fresh offers, including from a catalogue that cannot fill a line.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "collection/VarnDraftOffer.h"
#include "data/VarnAllCardData.h"
#include "data/VarnCardData.h"
#include "tests/screens/menus/ShopScreensTest.h"
#include "tests/support/GameAssets.h"

namespace varn::test {
namespace {

using varn_draft::Condition;

TEST(DraftConditionTest, TheFirstThreeDigitsOfALineAskForRaritiesAndACardType) {
    struct Case {
        const char* line;
        bool valid;
        Condition condition;
    };
    const Case kCases[] = {
        {"000", true, {0, 0, 0}},
        {"121", true, {1, 2, 1}},
        // The highest below the lowest counts as the lowest: only platinum.
        {"310", true, {3, 3, 0}},
        {"31x", false, {}},
        // Digits 4 to 9 in the first two places count as 3; a type above 1 asks for every type.
        {"492", true, {3, 3, 2}},
        {"049", true, {0, 3, 9}},
        {"122\r", true, {1, 2, 2}},
        {"1224 and more", true, {1, 2, 2}},
        {"12", false, {}},
        {"", false, {}},
        {"a12", false, {}},
        {"1 2", false, {}},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.line);
        const auto condition = varn_draft::parseCondition(c.line);
        ASSERT_EQ(condition.has_value(), c.valid);
        if (!c.valid) continue;
        EXPECT_EQ(condition->lowest, c.condition.lowest);
        EXPECT_EQ(condition->highest, c.condition.highest);
        EXPECT_EQ(condition->cardType, c.condition.cardType);
    }
}

TEST(DraftConditionTest, LinesEndAtEveryLineFeedAndAnUnfinishedLastLineDoesNotCount) {
    EXPECT_EQ(varn_draft::splitConditionLines("001\n012\r\n112"), (std::vector<std::string>{"001", "012\r"}));
    EXPECT_EQ(varn_draft::splitConditionLines("001\n\n002\n"), (std::vector<std::string>{"001", "", "002"}));
    EXPECT_TRUE(varn_draft::splitConditionLines("").empty());
}

TEST(DraftConditionTest, AStoredDraftIsItsDeckAndItsOfferAndUsesALinePerCopyAndPerWholeOffer) {
    const varn_draft::StoredDraft stored = varn_draft::splitStoredRows({{"a", 5},
                                                                        {"_tempdraft_c", 1},
                                                                        {"b", 7},
                                                                        {"_tempdraft_a", 1},
                                                                        {"_tempdraft_d", 1},
                                                                        {"_tempdraft_e", 1}});
    EXPECT_EQ(stored.deck, (varn_draft::CardRows{{"a", 5}, {"b", 7}}));
    EXPECT_EQ(stored.offer, (std::vector<std::string>{"c", "a", "d", "e"}));
    EXPECT_EQ(varn_draft::copiesOf(stored.deck), 12);
    EXPECT_EQ(varn_draft::usedLines(12, 4), 13);
    // An offer stored short (a card of it could not be offered) has not used its line.
    EXPECT_EQ(varn_draft::usedLines(12, 3), 12);
    EXPECT_EQ(varn_draft::pickCounter(12, 30), "13/30");
    EXPECT_EQ(varn_draft::pickCounter(30, 30), "30/30");
    EXPECT_EQ(varn_draft::offerRowName("uef_rifleman"), "_tempdraft_uef_rifleman");
}

class DraftOfferTest : public ShopScreensTest {
protected:
    // A catalogue of only these sample cards.
    void useCatalogue(const std::vector<std::string>& cards) {
        std::string list;
        for (const std::string& card : cards) list += card + "\n";
        writeDataFile("datacard/listcard", list);
        VarnAllCardData::purge();
        loadCatalogue();
    }
    static VarnAllCardData& catalogue() { return *VarnAllCardData::sharedAllCardData(); }
};

TEST_F(DraftOfferTest, AFreshOfferHoldsDistinctDrawableCardsOfTheLinesRaritiesAndType) {
    struct Case {
        const char* line;
        size_t atLeast;
    };
    // "23" asks for four of each of two rarities at once, so that offer holds eight cards.
    const Case kCases[] = {{"000", 4}, {"001", 4}, {"121", 4}, {"232", 8}, {"330", 4}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.line);
        const Condition condition = *varn_draft::parseCondition(c.line);
        for (int draw = 0; draw < 20; ++draw) {
            const std::vector<VarnCardData*> offer = varn_draft::drawOffer(catalogue(), condition);
            ASSERT_GE(offer.size(), c.atLeast);
            EXPECT_EQ(std::set<VarnCardData*>(offer.begin(), offer.end()).size(), offer.size());
            for (const VarnCardData* card : offer) {
                EXPECT_NE(card->getMaxInDeck(), 0) << card->getName();
                if (condition.cardType <= 1) {
                    EXPECT_EQ(card->getCardType(), condition.cardType) << card->getName();
                }
            }
            // The sample set has no platinum action cards: "330" is filled one rarity lower.
            const int top = std::string(c.line) == "330" ? 2 : condition.highest;
            const int bottom = std::string(c.line) == "330" ? 2 : condition.lowest;
            for (const VarnCardData* card : offer) {
                EXPECT_LE(card->getRarityInt(), top) << card->getName();
                EXPECT_GE(card->getRarityInt(), bottom) << card->getName();
            }
        }
    }
}

TEST_F(DraftOfferTest, ACatalogueThatCannotFillALineOffersWhatItHas) {
    // Two platinum units, a bronze unit that never goes into a deck and a bronze action card.
    useCatalogue({"uef_general_hale", "uef_dreadnought", "dna_mutant", "uef_barrage"});
    struct Case {
        const char* line;
        size_t cards;
    };
    // A gold action card is sought as silver, then as bronze; a silver unit finds none at all.
    const Case kCases[] = {{"331", 2}, {"031", 2}, {"002", 1}, {"220", 1}, {"111", 0}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.line);
        const std::vector<VarnCardData*> offer =
            varn_draft::drawOffer(catalogue(), *varn_draft::parseCondition(c.line));
        EXPECT_EQ(offer.size(), c.cards);
    }
}

TEST_F(DraftOfferTest, TheShuffleKeepsTheOfferAndAStoredOfferComesBackInItsOrder) {
    std::vector<VarnCardData*> offer = varn_draft::drawOffer(catalogue(), {0, 1, 2});
    std::vector<VarnCardData*> shuffled = offer;
    varn_draft::shuffleOffer(shuffled);
    EXPECT_TRUE(std::is_permutation(offer.begin(), offer.end(), shuffled.begin(), shuffled.end()));

    const std::vector<VarnCardData*> stored =
        varn_draft::storedOffer(catalogue(), {"uef_sniper", "no_such_card", "bae_drone", "uef_rifleman"});
    ASSERT_EQ(stored.size(), 3u);
    EXPECT_STREQ(stored[0]->getName(), "uef_sniper");
    EXPECT_STREQ(stored[1]->getName(), "bae_drone");
    EXPECT_STREQ(stored[2]->getName(), "uef_rifleman");
}

}  // namespace
}  // namespace varn::test
