/*
 * Grants and sells shop elements through saveBuyElementInShop, then reads the tables directly to
 * see what was granted, what was paid and whether the seals still match. SetUp gives known
 * starting points: 100 credits, no pack_a boosters and no cards, with the card back and avatar to
 * be granted not yet owned. Calls without a price act as rewards, calls with one as purchases. The
 * last test checks that owned elements disappear from the shop's offers.
 */
#include <string>
#include <vector>

#include "tests/store/RecordsTest.h"

namespace varn::test {
namespace {

class ShopRecordsTest : public RecordsTest {
protected:
    void SetUp() override {
        RecordsTest::SetUp();
        writeSealed(1, "UPDATE PlayerSetting SET Credits = 100, Raiting = 0 where Id = 1");
        writeSealed(2,
                    "DELETE FROM ShopBoosters; INSERT INTO ShopBoosters (BoosterName, BoosterCount) "
                    "VALUES ('pack_a', 0)");
        writeSealed(3, "DELETE FROM ReservCards");
        // Card backs and avatars are written with plain exec, while sets 1 to 3 go through
        // writeSealed. An exec on those sets would count as a hand edit, which is how
        // HandEditedCreditsBuyNothing provokes a reset.
        exec(
            "DELETE FROM ReservBack WHERE BackName = 'Cardback_Gold'; "
            "DELETE FROM PlayerAvatars WHERE AvatarName = 'a_hero'");
    }

    // Queries the row itself instead of calling loadPlayerSetting, which would reset the credits
    // if the seal did not match and so change what is being checked.
    int credits() { return number("select Credits from PlayerSetting where Id = 1"); }
};

// What one grant of each element type leaves in its table.
struct Grant {
    const char* name;
    int type;
    const char* element;
    const char* fraction;
    const char* state;  // query of the element's row
    const char* once;   // after the first grant
    bool again;         // whether a second grant grants
    const char* twice;  // after the second grant
};

// Boosters and cards stack, so a second grant succeeds and the count goes to 2. Card backs,
// avatars and campaigns are owned once: the second grant returns false, and count(*) shows that no
// second row appeared. A new avatar has Available 0, so it is owned but not put on. An unknown
// faction gets FractionTag 0, the same as UEF.
const Grant kGrants[] = {
    {"booster", 1, "pack_a", "", "select BoosterCount from ShopBoosters where BoosterName = 'pack_a'", "1",
     true, "2"},
    {"card back", 2, "Cardback_Gold", "",
     "select count(*) || ':' || max(Available) from ReservBack where BackName = 'Cardback_Gold'", "1:1",
     false, "1:1"},
    {"avatar", 3, "a_hero", "",
     "select count(*) || ':' || max(Available) from PlayerAvatars where AvatarName = 'a_hero'", "1:0", false,
     "1:0"},
    {"campaign DNA", 4, "campaign_dna", "DNA",
     "select count(*) || ':' || max(FractionTag) || ':' || max(Fraction) || ':' || max(CardBackName) "
     "from Campaigns where CampaignName = 'campaign_dna'",
     "1:5:DNA:Cardback_DNA", false, "1:5:DNA:Cardback_DNA"},
    {"campaign UEF", 4, "campaign_u", "UEF",
     "select count(*) || ':' || max(FractionTag) from Campaigns where CampaignName = 'campaign_u'", "1:0",
     false, "1:0"},
    {"campaign of an unknown faction", 4, "campaign_x", "XYZ",
     "select count(*) || ':' || max(FractionTag) from Campaigns where CampaignName = 'campaign_x'", "1:0",
     false, "1:0"},
    {"card", 6, "c_new", "", "select CardCount from ReservCards where CardName = 'c_new'", "1", true, "2"},
};

TEST_F(ShopRecordsTest, EachTypeGrantsItsElementAndOwnedOnesOnlyOnce) {
    for (const auto& g : kGrants) {
        SCOPED_TRACE(g.name);
        // Only the campaign rows name a faction, giving for example "Cardback_DNA", which must end
        // up in CardBackName; the other rows fall back to "Cardback_UEF".
        const std::string back = std::string("Cardback_") + (g.fraction[0] ? g.fraction : "UEF");
        EXPECT_TRUE(store.saveBuyElementInShop(g.element, g.type, back, g.fraction));
        EXPECT_EQ(value(g.state), g.once);
        EXPECT_EQ(store.saveBuyElementInShop(g.element, g.type, back, g.fraction), g.again);
        EXPECT_EQ(value(g.state), g.twice);
    }
    EXPECT_TRUE(sealMatches(2));
    EXPECT_TRUE(sealMatches(3));
    EXPECT_EQ(credits(), 100);  // rewards cost nothing
    EXPECT_TRUE(reports().empty());
}

TEST_F(ShopRecordsTest, BoughtCampaignComesWithItsMissions) {
    ASSERT_TRUE(store.saveBuyElementInShop("campaign_dna", 4, "Cardback_DNA", "DNA"));
    // The missions are tied to the campaign by its Id, so that is looked up first.
    const int id = number("select Id from Campaigns where CampaignName = 'campaign_dna'");
    EXPECT_EQ(number("select count(*) from Missions where CampaignId = " + std::to_string(id)), 5);
}

TEST_F(ShopRecordsTest, NothingIsGrantedForUnknownOrBadRequests) {
    // A price of -10 must be refused, since subtracting it would raise the credits from 100 to
    // 110. The other cases are free, so a lack of credits cannot be what stops them.
    const struct {
        const char* name;
        std::string element;
        int type;
        int price;
    } kCases[] = {
        {"unknown type", "pack_a", 5, 0},
        {"unknown booster", "pack_zz", 1, 0},
        {"empty name", "", 6, 0},
        {"negative price", "pack_a", 1, -10},
    };
    // Both texts together catch a changed count and an added row. They start as "0" and "0", so
    // "00"; a new row for pack_zz with count 1 would make it "0,10".
    const std::string before = value("select group_concat(BoosterCount) from ShopBoosters") +
                               value("select count(*) from ReservCards");
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(store.saveBuyElementInShop(c.element, c.type, "", "", c.price));
        EXPECT_EQ(value("select group_concat(BoosterCount) from ShopBoosters") +
                      value("select count(*) from ReservCards"),
                  before);
        EXPECT_EQ(credits(), 100);
    }
}

TEST_F(ShopRecordsTest, PurchasePaysAndGrantsTogether) {
    // 100 - 60 leaves 40, so the second purchase at 30 could be paid and is refused only because
    // the campaign is already owned.
    EXPECT_TRUE(store.saveBuyElementInShop("campaign_dna", 4, "Cardback_DNA", "DNA", 60));
    EXPECT_EQ(credits(), 40);
    EXPECT_TRUE(sealMatches(1));

    // Bought twice: the second purchase neither grants nor charges.
    EXPECT_FALSE(store.saveBuyElementInShop("campaign_dna", 4, "Cardback_DNA", "DNA", 30));
    EXPECT_EQ(credits(), 40);
    EXPECT_EQ(number("select count(*) from Campaigns where CampaignName = 'campaign_dna'"), 1);

    // Exactly the credits left can be spent; one more cannot.
    EXPECT_TRUE(store.saveBuyElementInShop("pack_a", 1, "", "", 40));
    EXPECT_EQ(credits(), 0);
    EXPECT_FALSE(store.saveBuyElementInShop("pack_a", 1, "", "", 1));
    EXPECT_EQ(number("select BoosterCount from ShopBoosters where BoosterName = 'pack_a'"), 1);
    EXPECT_TRUE(sealMatches(1));
    EXPECT_TRUE(sealMatches(2));
    EXPECT_TRUE(reports().empty());
}

TEST_F(ShopRecordsTest, HandEditedCreditsBuyNothing) {
    // The edit would easily cover the price of 50, but the reset brings the credits to 0 before
    // anything is paid, so the card is not granted. Only set 1 is reported, and both it and the
    // card set end with matching seals.
    exec("UPDATE PlayerSetting SET Credits = 100000 where Id = 1");
    EXPECT_FALSE(store.saveBuyElementInShop("c_new", 6, "", "", 50));
    EXPECT_EQ(credits(), 0);
    EXPECT_EQ(number("select count(*) from ReservCards"), 0);
    ASSERT_EQ(reports().size(), 1u);
    EXPECT_EQ(reports()[0].first, 1);
    EXPECT_TRUE(sealMatches(1));
    EXPECT_TRUE(sealMatches(3));
}

TEST_F(ShopRecordsTest, OffersLeaveOutWhatThePlayerOwns) {
    // The lists mix line endings on purpose: CRLF here, and no newline after the last line of the
    // boosters. Names must come out without a trailing "\r" and "pack_b" must not be lost.
    writeResource("datashop/listcampaign", "campaign_uef\r\ncampaign_dna\r\n");
    writeResource("datashop/listboosters", "pack_a\npack_b");
    writeResource("datashop/listcardback", "Cardback_UEF\nCardback_Gold\nCardback_Gold\n");
    writeResource("datashop/listavatars", "a_default\na_hero\nnot_owned_anywhere\n");
    exec(
        "DELETE FROM ReservBack; INSERT INTO ReservBack VALUES ('Cardback_UEF', 1), ('Cardback_Locked', 0); "
        "DELETE FROM PlayerAvatars; INSERT INTO PlayerAvatars VALUES ('a_default', 1); "
        "DELETE FROM Campaigns; INSERT INTO Campaigns (CampaignName, Fraction) VALUES ('campaign_uef', "
        "'UEF')");
    ASSERT_TRUE(store.saveBuyElementInShop("Cardback_Gold", 2, "", ""));

    // Names and types are appended side by side, so an index means the same element in both. The
    // entries already there must stay in front.
    std::vector<std::string> names = {"kept"};
    std::vector<int> types = {0};
    // The four lists hold 2 + 2 + 3 + 3 = 10 lines and four owned ones drop out, leaving 6 added;
    // "kept" is not counted. Owning Cardback_Gold once removes one of its two lines, not both.
    EXPECT_EQ(store.loadDeckElementsForShop(names, types), 6);

    // The owned "campaign_uef", "Cardback_UEF", "a_default" and one "Cardback_Gold" are gone.
    const std::vector<std::string> expectedNames = {
        "kept", "campaign_dna", "pack_a", "pack_b", "Cardback_Gold", "a_hero", "not_owned_anywhere"};
    const std::vector<int> expectedTypes = {0, 4, 1, 1, 2, 3, 3};
    EXPECT_EQ(names, expectedNames);
    EXPECT_EQ(types, expectedTypes);
}

}  // namespace
}  // namespace varn::test
