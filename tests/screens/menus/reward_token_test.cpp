// Reward tokens: what each form decodes to, the row it shows, and what granting it writes.
#include <algorithm>
#include <string>
#include <vector>

#include "data/VarnLocalized.h"
#include "engine/platform/Device.h"
#include "menus/VarnRewardToken.h"
#include "store/VarnWorkingDB.h"
#include "tests/screens/menus/MenusTest.h"

namespace varn::test {
namespace {

using Kind = VarnRewardToken::Kind;

// Feeds token strings from tables to VarnRewardToken and compares its getters, its display row and
// its grants with literal expectations. For grants, one SQL query per case shows the stored state
// before, after the first and after the second grant. Order matters there: a collection edited by
// hand is sealed again before the grant, and the starting state is checked first. The last test
// reads a grant back through the store's own lists.
class RewardTokenTest : public MenusTest {};

// The prefix alone settles the kind: "a_" is an avatar with nothing after it, and a string that
// matches no prefix, such as "uef_rifleman", falls through to a card.
TEST_F(RewardTokenTest, TokenDecodesByItsFirstMatchingPrefix) {
    // shopKind 0 stands for a token without a row. Tokens other than campaigns report the UEF card
    // back and fraction, even "Cardback_ISD".
    struct Case {
        const char* token;
        Kind kind;
        int shopKind;
        const char* image;
        const char* title;
        const char* text;
        const char* cardBack;
        const char* fraction;
        int credits;
    };
    // What a row shows as text when its key is missing from the string table; picture and title
    // are still filled in.
    const char* kNone = "notFound";
    // Credit amounts are read as a leading signed integer: "credit_12abc" gives 12, while
    // "credit_+-5" has no digit after its first sign and gives 0. An amount that does not fit an
    // int also gives 0, so 2147483648 is dropped and -2147483648, the lowest int, is kept. The
    // latter is written as a subtraction because the literal 2147483648 does not fit an int by
    // itself.
    const Case kCases[] = {
        {"a_default", Kind::kAvatar, 3, "vs_iconAvatar.png", "New avatar", "Default avatar", "Cardback_UEF",
         "UEF", 0},
        {"a_", Kind::kAvatar, 3, "vs_iconAvatar.png", "New avatar", kNone, "Cardback_UEF", "UEF", 0},
        {"Cardback_ISD", Kind::kCardBack, 2, "vs_iconCard.png", "New card back", "ISD card back",
         "Cardback_UEF", "UEF", 0},
        {"item_booster5", Kind::kBooster, 1, "vs_iconBooster.png", "New booster pack",
         "Booster pack of 5 cards", "Cardback_UEF", "UEF", 0},
        {"CampaignKHT", Kind::kCampaign, 4, "vs_iconCard.png", "New campaign", "KHT campaign", "Cardback_KHT",
         "KHT", 0},
        {"CampaignDNA_part2", Kind::kCampaign, 4, "vs_iconCard.png", "New campaign", "DNA campaign",
         "Cardback_DNA", "DNA", 0},
        {"uef_rifleman", Kind::kCard, 6, "vs_iconCard.png", "New card", "Rifleman", "Cardback_UEF", "UEF", 0},
        // Prefixes are case-sensitive: this is a card of that name, not a card back.
        {"cardback_UEF", Kind::kCard, 6, "vs_iconCard.png", "New card", kNone, "Cardback_UEF", "UEF", 0},
        {"credit_120", Kind::kCredits, 0, "", "", "", "Cardback_UEF", "UEF", 120},
        {"credit_+15", Kind::kCredits, 0, "", "", "", "Cardback_UEF", "UEF", 15},
        {"credit_-5", Kind::kCredits, 0, "", "", "", "Cardback_UEF", "UEF", -5},
        {"credit_12abc", Kind::kCredits, 0, "", "", "", "Cardback_UEF", "UEF", 12},
        {"credit_", Kind::kCredits, 0, "", "", "", "Cardback_UEF", "UEF", 0},
        {"credit_+-5", Kind::kCredits, 0, "", "", "", "Cardback_UEF", "UEF", 0},
        {"credit_2147483648", Kind::kCredits, 0, "", "", "", "Cardback_UEF", "UEF", 0},
        {"credit_99999999999999999999", Kind::kCredits, 0, "", "", "", "Cardback_UEF", "UEF", 0},
        {"credit_-2147483648", Kind::kCredits, 0, "", "", "", "Cardback_UEF", "UEF", -2147483647 - 1},
        {"", Kind::kNone, 0, "", "", "", "Cardback_UEF", "UEF", 0},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(std::string("token \"") + c.token + "\"");
        const VarnRewardToken token(c.token);
        EXPECT_EQ(token.getKind(), c.kind);
        EXPECT_EQ(token.getShopKind(), c.shopKind);
        EXPECT_EQ(token.getCardBack(), c.cardBack);
        EXPECT_EQ(token.getFraction(), c.fraction);
        EXPECT_EQ(token.getCredits(), c.credits);
        EXPECT_EQ(token.hasRow(), c.shopKind != 0);
        // Called for credits and the empty token too, which must answer with empty strings.
        const VarnRewardToken::Row row = token.getRow();
        EXPECT_EQ(row.image, c.image);
        EXPECT_EQ(row.title, c.title);
        EXPECT_EQ(row.text, c.text);
        if (token.hasRow()) {
            EXPECT_TRUE(row.colour == engine::Color3B(255, 255, 255));
        }
    }
    // The keys the rows look up, where the table lacks them.
    EXPECT_TRUE(logContains("String not found for key: SEN_"));
    EXPECT_TRUE(logContains("String not found for key: CFN_cardback_UEF"));
    EXPECT_TRUE(logContains("reward token without an amount: credit_"));
    EXPECT_TRUE(logContains("reward token amount out of range: credit_2147483648"));
}

TEST_F(RewardTokenTest, RowsShowInTheDevicesLanguage) {
    engine::Device::setLanguage(static_cast<int>(engine::LanguageType::RUSSIAN));
    // Purged after the language is set, so that getRow() cannot answer from text loaded earlier in
    // another language.
    VarnLocalized::purge();
    const VarnRewardToken::Row row = VarnRewardToken("Cardback_NEU").getRow();
    EXPECT_EQ(row.title, "Новая рубашка карт");
    EXPECT_EQ(row.text, "Рубашка карт NEU");
}

TEST_F(RewardTokenTest, GrantingWritesTheRewardOnce) {
    // The second grant tells the kinds apart: card backs, avatars and campaigns are owned or not,
    // so it returns false and changes nothing, while boosters and cards count up and it returns
    // true again.
    struct Case {
        const char* token;
        const char* prepare;  // SQL run first, or nullptr
        // max() over no rows is NULL, which ifnull turns into an empty string: a missing row reads
        // "0:", a row with a count of 1 reads "1:1".
        const char* query;    // what the grant changes
        const char* before;
        bool firstGrant;
        const char* afterFirst;
        bool secondGrant;
        const char* afterSecond;
    };
    // A booster is granted only into a row that exists: item_booster12 goes from 0 to 1 to 2,
    // whereas item_booster99 has no row, so its grant returns false and adds none. CampaignKHT is
    // stored under the name campaign_kht.
    const Case kCases[] = {
        {"Cardback_ISD", "DELETE FROM ReservBack WHERE BackName = 'Cardback_ISD'",
         "select count(*)||':'||ifnull(max(Available), '') from ReservBack where BackName = 'Cardback_ISD'",
         "0:", true, "1:1", false, "1:1"},
        {"a_newface", nullptr, "select count(*) from PlayerAvatars where AvatarName = 'a_newface'", "0", true,
         "1", false, "1"},
        {"CampaignKHT", nullptr,
         "select count(*)||':'||ifnull(max(CardBackName), '')||':'||ifnull(max(Fraction), "
         "'')||':'||ifnull(max(FractionTag), '') from Campaigns "
         "where CampaignName = 'campaign_kht'",
         "0:::", true, "1:Cardback_KHT:KHT:2", false, "1:Cardback_KHT:KHT:2"},
        {"item_booster12", nullptr,
         "select BoosterCount from ShopBoosters where BoosterName = 'item_booster12'", "0", true, "1", true,
         "2"},
        {"item_booster99", nullptr, "select count(*) from ShopBoosters where BoosterName = 'item_booster99'",
         "0", false, "0", false, "0"},
        {"uef_rifleman", "DELETE FROM ReservCards WHERE CardName = 'uef_rifleman'",
         "select count(*)||':'||ifnull(max(CardCount), '') from ReservCards where CardName = 'uef_rifleman'",
         "0:", true, "1:1", true, "1:2"},
        {"cardback_UEF", nullptr,
         "select count(*)||':'||ifnull(max(CardCount), '') from ReservCards where CardName = 'cardback_UEF'",
         "0:", true, "1:1", true, "1:2"},
        // Credits are the caller's to add: the token itself writes nothing.
        {"credit_50", nullptr, "select Credits from PlayerSetting where Id = 1", "500", false, "500", false,
         "500"},
        {"", nullptr, "select count(*) from ReservCards where CardName = ''", "0", false, "0", false, "0"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(std::string("token \"") + c.token + "\"");
        if (c.prepare) {
            exec(c.prepare);
            // The collection is sealed; a hand edit is sealed again as the game would have written it.
            ASSERT_TRUE(VarnWorkingDB()._updateCryptoParamTag(3));
        }
        // Checked before granting, so that a row already in the data base cannot pass for one the
        // grant wrote.
        EXPECT_EQ(value(c.query), c.before);
        const VarnRewardToken token(c.token);
        EXPECT_EQ(token.grant(), c.firstGrant);
        EXPECT_EQ(value(c.query), c.afterFirst);
        EXPECT_EQ(token.grant(), c.secondGrant);
        EXPECT_EQ(value(c.query), c.afterSecond);
    }
    // The sealed sets the grants touched still match their seals.
    EXPECT_TRUE(VarnWorkingDB()._isCryptoParamTag(2));
    // The last sealing by hand comes before the uef_rifleman grants, so the card grants after it
    // must have kept this seal up to date themselves.
    EXPECT_TRUE(VarnWorkingDB()._isCryptoParamTag(3));
}

// A campaign granted by its token ("Campaign" + code) is the campaign the list names: the shop no
// longer offers it and the campaign list shows it owned.
TEST_F(RewardTokenTest, AGrantedCampaignIsTheOneTheListsName) {
    ASSERT_TRUE(VarnRewardToken("CampaignKHT").grant());
    VarnWorkingDB store;
    std::vector<std::string> names;
    std::vector<int> types;
    store.loadDeckElementsForShop(names, types);
    EXPECT_EQ(std::count(names.begin(), names.end(), "campaign_kht"), 0);
    // campaign_bae was not granted and must still be offered, which rules out an empty list as the
    // reason campaign_kht is gone.
    EXPECT_EQ(std::count(names.begin(), names.end(), "campaign_bae"), 1);
    std::vector<std::string> campaigns, fractions;
    std::vector<bool> owned;
    std::vector<int> ids;
    store.loadCampaignNames(campaigns, fractions, owned, ids);
    const auto at = std::find(campaigns.begin(), campaigns.end(), "campaign_kht");
    // The position of a name is also the index of its owned flag. An absent name has to stop the
    // test here, since the index would lie past the last campaign.
    ASSERT_NE(at, campaigns.end());
    EXPECT_TRUE(owned[static_cast<size_t>(at - campaigns.begin())]);
    // The token's own spelling must not become a second row beside campaign_kht.
    EXPECT_EQ(number("select count(*) from Campaigns where CampaignName = 'CampaignKHT'"), 0);
}

}  // namespace
}  // namespace varn::test
