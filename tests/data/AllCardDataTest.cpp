// The card catalogue: loading from the card list, lookup, the error report and the random draws.
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "CardTestEnvironment.h"
#include "data/VarnLineList.h"
#include "tests/support/TempDir.h"

namespace varn::test {
namespace {

// Each test writes its own small package into dir_ and loads the shared catalogue from it, so the
// expected draws can be worked out from the few cards listed in the test.
class AllCardDataTest : public CardTest {
protected:
    // A package of hand-written cards: (identifier, card-file text).
    void usePackage(const std::vector<std::pair<std::string, std::string>>& cards) {
        // The list keeps the order of the cards given, and each name in it matches a datacard file
        // with .json added.
        std::string list;
        for (const auto& [name, json] : cards) {
            list += name + "\n";
            dir_.write("datacard/" + name + ".json", json);
        }
        dir_.write("datacard/listcard", list);
        // The root has to point at the package before the load, which looks up the list and the
        // card files there. Loading adds to what the catalogue already holds, so a second call in
        // one test would not start afresh.
        engine::FileUtils::getInstance()->setResourcesRoot(dir_.str());
        catalogue()->loadAllData();
    }

    static VarnAllCardData* catalogue() { return VarnAllCardData::sharedAllCardData(); }

    // A card file is an array holding one object. Only the fields the draws look at are written; a
    // maxInDeck of 0 makes a card that can be looked up but is never drawn.
    static std::string card(const char* faction, int rarity, int type, int maxInDeck = 3) {
        return "[{\"Fraction\": \"" + std::string(faction) + "\", \"Rarity\": " + std::to_string(rarity) +
               ", \"CardType\": " + std::to_string(type) + ", \"MaxInDeck\": " + std::to_string(maxInDeck) +
               "}]";
    }

    // Keeps the order of the cards, so a test can tell what the list held before a draw from what
    // the draw added.
    static std::vector<std::string> names(const std::vector<VarnCardData*>& cards) {
        std::vector<std::string> out;
        for (const VarnCardData* c : cards) out.emplace_back(c->getName());
        return out;
    }

    TempDir dir_;
};

TEST_F(AllCardDataTest, LineListRules) {
    struct Case {
        const char* name;
        std::string text;
        std::vector<std::string> lines;
    };
    // In the fourth case the line holding only a carriage return is empty once that is dropped, so
    // it is skipped like the others.
    const Case kCases[] = {
        {"line feeds", "a\nb\n", {"a", "b"}},
        {"last line without line feed", "a\nb", {"a", "b"}},
        {"carriage returns dropped", "a\r\nb\r\n", {"a", "b"}},
        {"empty lines skipped", "\n\na\n\r\n\nb\n\n", {"a", "b"}},
        {"duplicates stay", "a\na\n", {"a", "a"}},
        {"nothing", "", {}},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(VarnLineList::split(c.text), c.lines);
    }
}

TEST_F(AllCardDataTest, LookupGivesTheLastRecordOfAName) {
    usePackage({{"x", card("UEF", 0, 1)}, {"y", card("UEF", 1, 1)}});
    // A second list naming x again: the records of the first load stay.
    dir_.write("datacard/listcard", "x");
    // The second x differs in faction, which shows which of the two records the lookup returns.
    dir_.write("datacard/x.json", card("BAE", 2, 0));
    catalogue()->loadAllData();
    ASSERT_NE(catalogue()->getCardData("x"), nullptr);
    EXPECT_STREQ(catalogue()->getCardData("x")->getCardFraction(), "BAE");
    EXPECT_NE(catalogue()->getCardData("y"), nullptr);
    // Names are matched with their case, so X does not find x.
    EXPECT_EQ(catalogue()->getCardData("X"), nullptr);
    EXPECT_EQ(catalogue()->getCardData(""), nullptr);

    // Purging destroys the shared catalogue, as the destructor's log line shows; the next lookup
    // asks for the shared one again and finds it without the old cards.
    VarnAllCardData::purge();
    EXPECT_EQ(catalogue()->getCardData("x"), nullptr);
    EXPECT_TRUE(engine::LogCapture::contains("~VarnAllCardData()"));
}

TEST_F(AllCardDataTest, ErrorReport) {
    std::string text = "before\r\n";
    // With no cards loaded the report replaces the text instead of adding to it.
    catalogue()->getErrorCard(text);
    EXPECT_EQ(text, "empty cards data\r\n");

    // The file of b breaks off in the middle of a value, while a and c are well formed and must
    // stay out of the report.
    usePackage({{"a", card("UEF", 0, 1)}, {"b", "[{\"Attack\": "}, {"c", card("UEF", 0, 1)}});
    dir_.write("datacard/listcard", "d\n");  // listed, but no file
    catalogue()->loadAllData();
    // The report covers both loads, b from the first and d from the second, and is added after the
    // text already there.
    text = "before\r\n";
    catalogue()->getErrorCard(text);
    EXPECT_EQ(text, "before\r\nb.json - bad format file\r\nd.json - bad format file\r\n");
    ASSERT_NE(catalogue()->getCardData("b"), nullptr);
    // A file that cannot be parsed still leaves a record under its name; the 7 does not come from
    // the file, which gives no attack value.
    EXPECT_EQ(catalogue()->getCardData("b")->getAttack(), 7);
}

TEST_F(AllCardDataTest, ReportWithoutBadCardsLeavesTheText) {
    usePackage({{"a", card("UEF", 0, 1)}});
    std::string text = "kept";
    catalogue()->getErrorCard(text);
    EXPECT_EQ(text, "kept");
}

// No list file is written here, so p can only come from the source. The card file itself is still
// read from the resources root.
TEST_F(AllCardDataTest, CardListSourceReplacesTheListFile) {
    dir_.write("datacard/p.json", card("NEU", 0, 1));
    engine::FileUtils::getInstance()->setResourcesRoot(dir_.str());
    VarnAllCardData::setCardListSource([] { return std::vector<std::string>{"p"}; });
    catalogue()->loadAllData();
    EXPECT_NE(catalogue()->getCardData("p"), nullptr);
}

TEST_F(AllCardDataTest, BoosterDrawQuotasAreCutToWhatCanBeDrawn) {
    usePackage({{"plat", card("KHT", 3, 1)},
                {"silver", card("KHT", 1, 1)},
                {"bronze", card("KHT", 0, 0)},
                {"never", card("KHT", 2, 1, 0)},
                {"other", card("ISD", 3, 1)},
                {"odd", card("KHT", 7, 1)}});
    std::vector<VarnCardData*> result;
    // The four quotas run from rarity 3 down to rarity 0. KHT has one card of rarity 3, so the
    // quota of 2 is cut to 1.
    catalogue()->getCardDataUnderTerms(result, "KHT", 2, 0, 0, 0);
    EXPECT_EQ(names(result), (std::vector<std::string>{"plat"}));

    // MaxInDeck 0 is never drawn, and its rarity's quota cannot wait for it forever.
    result.clear();
    catalogue()->getCardDataUnderTerms(result, "KHT", 0, 3, 0, 0);
    EXPECT_TRUE(result.empty());
    EXPECT_TRUE(engine::LogCapture::contains("end"));

    // Quotas are cut to the count of their rarity; what is drawn comes after what the list held.
    result.assign(1, catalogue()->getCardData("other"));
    // Rarity 1 asks for 3 but has only silver, and rarity 0 asks for 1 and gets bronze, so two
    // cards join the one already held.
    catalogue()->getCardDataUnderTerms(result, "KHT", 0, 0, 3, 1);
    std::vector<std::string> got = names(result);
    // The size must be certain before got[0] and begin() + 1 are used. Only the drawn part is
    // sorted, as its order is random while the held card must stay in front.
    ASSERT_EQ(got.size(), 3u);
    EXPECT_EQ(got[0], "other");
    std::sort(got.begin() + 1, got.end());
    EXPECT_EQ(got, (std::vector<std::string>{"other", "bronze", "silver"}));

    result.clear();
    catalogue()->getCardDataUnderTerms(result, "", 5, 0, 0, 0);
    // Rarity 3 has two cards over all factions, plat and other, so 5 is cut to 2. A booster may
    // repeat a card, so the count and rarity are checked and not the names.
    EXPECT_EQ(result.size(), 2u);
    for (const VarnCardData* c : result) EXPECT_EQ(c->getRarityInt(), 3);

    // The log still holds the line from the earlier draws, so it is cleared before checking that a
    // draw with all quotas at 0 writes none.
    engine::LogCapture::clear();
    catalogue()->getCardDataUnderTerms(result, "KHT", 0, 0, 0, 0);
    EXPECT_FALSE(engine::LogCapture::contains("end"));
    catalogue()->getCardDataUnderTerms(result, "DNA", 1, 1, 1, 1);
    // These are the two cards of the draw before; a faction without cards adds nothing.
    EXPECT_EQ(result.size(), 2u);
}

TEST_F(AllCardDataTest, BoosterDrawMayRepeatACard) {
    usePackage({{"s1", card("UEF", 1, 1)}, {"s2", card("UEF", 1, 0)}});
    bool repeated = false;
    // With two cards drawn evenly, half of the boosters would hold a pair, so fifty in a row
    // without one is practically impossible. The loop stops at the first pair.
    for (int booster = 0; booster < 50 && !repeated; ++booster) {
        std::vector<VarnCardData*> result;
        catalogue()->getCardDataUnderTerms(result, "UEF", 0, 0, 2, 0);
        ASSERT_EQ(result.size(), 2u);
        // The same pointer twice means the same catalogue record, not just an equal card.
        repeated = result[0] == result[1];
    }
    EXPECT_TRUE(repeated);
}

TEST_F(AllCardDataTest, DraftDrawNeverRepeats) {
    usePackage({{"u1", card("BAE", 0, 1)},
                {"u2", card("BAE", 0, 1)},
                {"u3", card("BAE", 0, 1)},
                {"a1", card("BAE", 0, 0)},
                {"a2", card("BAE", 0, 0)},
                {"z", card("BAE", 0, 1, 0)}});
    // u1 is in the list from the start and counts as taken, so the quota of 10 can add only u2 and
    // u3; z is never drawn.
    std::vector<VarnCardData*> result{catalogue()->getCardData("u1")};
    catalogue()->getCardDataUnderTermsType(result, "BAE", 0, 0, 0, 10, 1);
    std::vector<std::string> got = names(result);
    std::sort(got.begin() + 1, got.end());
    EXPECT_EQ(got, (std::vector<std::string>{"u1", "u2", "u3"}));

    result.clear();
    // The last argument picks the card type: 0 leaves only a1 and a2.
    catalogue()->getCardDataUnderTermsType(result, "BAE", 0, 0, 0, 10, 0);
    got = names(result);
    std::sort(got.begin(), got.end());
    EXPECT_EQ(got, (std::vector<std::string>{"a1", "a2"}));

    result.clear();
    // No card has type 2; as an argument it lets both types in, giving 3 + 2 = 5 cards.
    catalogue()->getCardDataUnderTermsType(result, "", 0, 0, 0, 10, 2);
    EXPECT_EQ(result.size(), 5u);
    // A set of pointers drops repeats, so five entries prove five different cards.
    EXPECT_EQ(std::set<VarnCardData*>(result.begin(), result.end()).size(), 5u);
}

TEST_F(AllCardDataTest, SingleDraw) {
    usePackage({{"gold", card("DNA", 2, 1)}, {"never", card("DNA", 3, 1, 0)}});
    // The only card of rarity 3 has MaxInDeck 0, so there is nothing to draw and the result is
    // null.
    EXPECT_EQ(catalogue()->getCardDataByParamTag(3), nullptr);
    // The draw is random, so it is repeated; gold is the only card of rarity 2 and must come each
    // time.
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(catalogue()->getCardDataByParamTag(2), catalogue()->getCardData("gold"));
    EXPECT_EQ(catalogue()->getCardDataByParamTag(-1), nullptr);
}

}  // namespace
}  // namespace varn::test
