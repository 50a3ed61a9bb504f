// The shop on its real layout, the package's list and item files and a copy of the packaged data
// base, stepped in simulated time with taps: which offers show, the buy button against the credits,
// buying (price and item in one step, refused for an item the data base cannot grant), the strip,
// and the surplus-card sale with its worth and its one-shot panel.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "engine/application/TouchInput.h"
#include "menus/VarnMenu.h"
#include "menus/VarnShop.h"
#include "menus/VarnShopElement.h"
#include "menus/VarnSurplusCards.h"
#include "tests/screens/menus/ShopScreensTest.h"

namespace varn::test {
namespace {

constexpr double kIntroSeconds = 1.5;
// The surplus panel waits a second, then slides in.
constexpr double kPanelInSeconds = 1.5;

class ShopTest : public ShopScreensTest {
protected:
    VarnShop* open() { return openScreen<VarnShop>(kIntroSeconds); }

    std::vector<std::string> offers() const {
        std::vector<std::string> names;
        for (engine::Node* tile : strip()->getChildren()) names.push_back(tile->getName());
        return names;
    }
    VarnShopElement* tile(const std::string& name) const {
        return dynamic_cast<VarnShopElement*>(strip()->getChildByName(name));
    }
    engine::ui::Widget* widget(const std::string& name) const {
        return dynamic_cast<engine::ui::Widget*>(findByName(name));
    }
    bool buyShown() const {
        return widget("ButtonBuy")->isVisible() && widget("ButtonBuy")->isTouchEnabled();
    }
    void select(const std::string& name) {
        ASSERT_TRUE(tap(name));
        step(0.1);
    }
    float panelX() const { return widget("Panel_ShopLeft")->getPositionX(); }
    // The collection replaced by these rows, sealed.
    void setCollection(const std::string& values) {
        execSealed(3,
                   "DELETE FROM ReservCards; INSERT INTO ReservCards (CardName, CardCount) VALUES " + values);
    }
};

TEST_F(ShopTest, OwnedBacksAvatarsAndCampaignsAreNeverOfferedBoostersAlways) {
    // The new player owns every faction's card back, the default avatar and the UEF campaign, and
    // has a booster of his own.
    ASSERT_NE(open(), nullptr);
    const std::vector<std::string> expected = {
        "campaign_bae",      "campaign_kht",  "campaign_neu",   "campaign_isd",   "campaign_dna",
        "item_boosteruef",   "item_booster5", "item_booster12", "item_booster25", "Cardback_UEFElite",
        "Cardback_KHTElite", "a_pilot",       "a_engineer",     "a_scientist"};
    EXPECT_EQ(offers(), expected);
    for (size_t k = 0; k < expected.size(); ++k) {
        SCOPED_TRACE(expected[k]);
        EXPECT_FLOAT_EQ(tile(expected[k])->getPositionX(), 105 + 180.0f * static_cast<float>(k));
        EXPECT_EQ(tile(expected[k])->getTag(), static_cast<int>(k));
    }
    // Fourteen tiles scroll.
    EXPECT_FLOAT_EQ(strip()->getInnerContainerSize().width, 180 * 14 + 30);
    EXPECT_EQ(text("LabelBMFontCreditsValue"), "500");
}

TEST_F(ShopTest, OffersWithoutADataFileOrWithANegativePriceAreHidden) {
    writeDataFile("datashop/listboosters", "item_booster5\nitem_nofile\nitem_free\nitem_booster12\n");
    writeDataFile("datashop/listcampaign", "");
    writeDataFile("datashop/listcardback", "");
    writeDataFile("datashop/listavatars", "");
    writeDataFile("datashop/item_free.json", R"([{"ElementName": "Free", "ElementPrice": -1}])");
    ASSERT_NE(open(), nullptr);
    EXPECT_EQ(offers(), (std::vector<std::string>{"item_booster5", "item_booster12"}));
    EXPECT_FLOAT_EQ(tile("item_booster12")->getPositionX(), 105 + 180);
    EXPECT_TRUE(logContains("VarnShop: item_nofile has no data file and is not offered"));
    // Two tiles do not scroll.
    EXPECT_EQ(strip()->getInnerContainerSize().width, strip()->getContentSize().width);
}

TEST_F(ShopTest, TheBuyButtonShowsWhenTheCreditsCoverThePrice) {
    const struct {
        int credits;
        bool shown;
    } kCases[] = {{50, true}, {49, false}};
    // The boosters at the start of the strip.
    writeDataFile("datashop/listcampaign", "");
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.credits);
        setCredits(c.credits);
        ASSERT_NE(open(), nullptr);
        ASSERT_NO_FATAL_FAILURE(select("item_booster5"));  // 50 credits
        EXPECT_TRUE(tile("item_booster5")->isElementActive());
        EXPECT_EQ(buyShown(), c.shown);
        EXPECT_EQ(widget("ButtonBuy")->getOpacity(), 255);
        EXPECT_EQ(text("LabelBMFontPrice"), "50");
        EXPECT_EQ(text("LabelBMFontBoosterPack"), "Booster pack");
        EXPECT_NE(findByTags({VarnShop::kLayerTag}), nullptr);
        // Deselected, the button is back at rest and the centre panel empty.
        ASSERT_NO_FATAL_FAILURE(select("item_booster5"));
        EXPECT_TRUE(buyShown());
        EXPECT_EQ(widget("ButtonBuy")->getOpacity(), 130);
        EXPECT_EQ(text("LabelBMFontPrice"), "");
        EXPECT_TRUE(widget("ImageViewCardBuy")->getChildren().empty());
    }
}

TEST_F(ShopTest, BuyingPaysAndRecordsInOneStep) {
    VarnShop* shop = open();
    ASSERT_NE(shop, nullptr);
    ASSERT_NO_FATAL_FAILURE(select("item_boosteruef"));
    step(2);  // the description is typed out
    ASSERT_TRUE(tap("ButtonBuy"));
    // Both at once, in the tap's own frame.
    EXPECT_EQ(boosters("item_boosteruef"), 1);
    EXPECT_EQ(credits(), 350);
    EXPECT_EQ(shop->getCredits(), 350);
    step(0.5);
    EXPECT_EQ(text("LabelBMFontCreditsValue"), "350");
    // A booster stays on offer and selected; its picture slides back in.
    ASSERT_NE(tile("item_boosteruef"), nullptr);
    EXPECT_TRUE(tile("item_boosteruef")->isElementActive());
    ASSERT_EQ(widget("ImageViewCardBuy")->getChildren().size(), 1u);
    EXPECT_FLOAT_EQ(widget("ImageViewCardBuy")->getChildren().front()->getPositionX(), 0);

    // A campaign leaves the strip, and the tiles after it close up.
    ASSERT_NO_FATAL_FAILURE(select("campaign_bae"));
    ASSERT_TRUE(tap("ButtonBuy"));
    step(0.5);
    EXPECT_EQ(number("select count(*) from Campaigns where CampaignName = 'campaign_bae'"), 1);
    EXPECT_EQ(credits(), 150);
    EXPECT_EQ(tile("campaign_bae"), nullptr);
    EXPECT_FLOAT_EQ(tile("campaign_kht")->getPositionX(), 105);
    EXPECT_FLOAT_EQ(tile("a_scientist")->getPositionX(), 105 + 180 * 12);
    EXPECT_TRUE(buyShown());
    EXPECT_EQ(text("LabelBMFontBoosterPack"), "");

    // Nothing selected: buy does nothing.
    ASSERT_TRUE(tap("ButtonBuy"));
    step(0.1);
    EXPECT_EQ(credits(), 150);
}

TEST_F(ShopTest, ABoosterWithoutItsRowInTheDataBaseIsNotSold) {
    execSealed(2, "DELETE FROM ShopBoosters WHERE BoosterName = 'item_booster12'");
    writeDataFile("datashop/listcampaign", "");
    VarnShop* shop = open();
    ASSERT_NE(shop, nullptr);
    ASSERT_NO_FATAL_FAILURE(select("item_booster12"));
    ASSERT_TRUE(tap("ButtonBuy"));
    step(0.5);
    EXPECT_TRUE(logContains("VarnShop: item_booster12 was not bought"));
    EXPECT_EQ(credits(), 500);
    EXPECT_EQ(shop->getCredits(), 500);
    EXPECT_EQ(text("LabelBMFontCreditsValue"), "500");
    EXPECT_EQ(number("select count(*) from ShopBoosters where BoosterName = 'item_booster12'"), 0);
}

TEST_F(ShopTest, CreditsThatDifferFromTheDataBaseBuyNothingAndAreReported) {
    writeDataFile("datashop/listcampaign", "");
    VarnShop* shop = open();
    ASSERT_NE(shop, nullptr);
    // The stored credits changed behind the shop's back: the shop's figure is no longer the stored one.
    setCredits(2000);
    ASSERT_NO_FATAL_FAILURE(select("item_booster5"));
    ASSERT_TRUE(tap("ButtonBuy"));
    step(0.5);
    EXPECT_TRUE(logContains("VarnShop: credits changed in memory"));
    EXPECT_EQ(logCount("breakid=62"), 1u);
    EXPECT_EQ(credits(), 2000);
    EXPECT_EQ(boosters("item_booster5"), 1);
    // From then on the shop goes by the stored figure: the next purchase is no tampering.
    EXPECT_EQ(shop->getCredits(), 2000);
    EXPECT_EQ(text("LabelBMFontCreditsValue"), "2000");
    ASSERT_TRUE(tap("ButtonBuy"));
    step(0.5);
    EXPECT_EQ(logCount("breakid=62"), 1u);
    EXPECT_EQ(boosters("item_booster5"), 2);
    EXPECT_EQ(credits(), shop->getCredits());
}

// Credits whose seal is broken are reset by the data base: the refused purchase shows the reset
// figure, and the purchases after it are not taken for a figure changed in memory.
TEST_F(ShopTest, AfterAPurchaseRefusedForABrokenSealTheShopGoesByTheStoredCredits) {
    writeDataFile("datashop/listcampaign", "");
    const int packs = boosters("item_booster5");
    VarnShop* shop = open();
    ASSERT_NE(shop, nullptr);
    exec("UPDATE PlayerSetting SET Credits = 900 where Id = 1");
    ASSERT_NO_FATAL_FAILURE(select("item_booster5"));
    ASSERT_TRUE(tap("ButtonBuy"));
    step(0.5);
    EXPECT_EQ(boosters("item_booster5"), packs);
    EXPECT_EQ(shop->getCredits(), credits());
    EXPECT_EQ(text("LabelBMFontCreditsValue"), std::to_string(credits()));
    EXPECT_FALSE(buyShown());
    // A later purchase is judged by what is stored, not taken for tampering.
    shop->_onTouchBuyButton(nullptr, engine::ui::TOUCH_EVENT_ENDED);
    EXPECT_EQ(boosters("item_booster5"), packs);
    EXPECT_FALSE(logContains("VarnShop: credits changed in memory"));
    EXPECT_EQ(logCount("breakid=62"), 0u);
}

// A price changed in memory becomes one no player can pay, beyond what credits hold: the purchase
// is refused as such, not paid with the price converted to credits.
TEST_F(ShopTest, APriceBeyondTheCreditsRangeIsRefusedAndNothingIsPaid) {
    writeDataFile("datashop/listcampaign", "");
    const int packs = boosters("item_booster5");
    VarnShop* shop = open();
    ASSERT_NE(shop, nullptr);
    ASSERT_NO_FATAL_FAILURE(select("item_booster5"));
    ASSERT_TRUE(buyShown());
    tile("item_booster5")->setElementPrice(VarnShopElement::kUnpayablePrice);
    ASSERT_TRUE(tap("ButtonBuy"));
    step(0.5);
    EXPECT_TRUE(logContains("VarnShop: item_booster5 was not bought: its price cannot be paid"));
    EXPECT_FALSE(logContains("negative price"));
    EXPECT_EQ(credits(), 500);
    EXPECT_EQ(shop->getCredits(), 500);
    EXPECT_EQ(boosters("item_booster5"), packs);
    EXPECT_FALSE(buyShown());
}

TEST_F(ShopTest, SurplusIsWorthAFifthOfTheBronzeAndMoreForEachHigherRarity) {
    const VarnAllCardData& catalogue = *VarnAllCardData::sharedAllCardData();
    // Maximum per deck: bronze 4, silver 3, gold 2, platinum 1, dna_mutant 0.
    const struct {
        const char* name;
        VarnWorkingDB::CardList collection;
        std::array<int, 4> perRarity;
        int value;
        VarnWorkingDB::CardList cutBack;
    } kCases[] = {
        {"four bronze over", {{"uef_rifleman", 8}}, {4, 0, 0, 0}, 0, {{"uef_rifleman", 4}}},
        {"five bronze over",
         {{"uef_rifleman", 6}, {"uef_sniper", 7}},
         {5, 0, 0, 0},
         1,
         {{"uef_rifleman", 4}, {"uef_sniper", 4}}},
        {"one of each rarity over",
         {{"uef_rifleman", 5}, {"uef_gunship", 4}, {"uef_siege_walker", 3}, {"uef_dreadnought", 2}},
         {1, 1, 1, 1},
         12,
         {{"uef_rifleman", 4}, {"uef_gunship", 3}, {"uef_siege_walker", 2}, {"uef_dreadnought", 1}}},
        {"a card no deck takes", {{"dna_mutant", 3}}, {3, 0, 0, 0}, 0, {{"dna_mutant", 0}}},
        {"at the maximum, or unknown", {{"uef_sniper", 4}, {"no_such_card", 50}}, {0, 0, 0, 0}, 0, {}},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        const VarnSurplusCards surplus = VarnSurplusCards::count(c.collection, catalogue);
        EXPECT_EQ(surplus.perRarity, c.perRarity);
        EXPECT_EQ(surplus.saleValue(), c.value);
        EXPECT_EQ(surplus.cutBack, c.cutBack);
    }
}

TEST_F(ShopTest, WorthlessSurplusShowsNoPanel) {
    setCollection("('uef_rifleman', 8), ('uef_sniper', 2)");
    VarnShop* shop = open();
    ASSERT_NE(shop, nullptr);
    const float hidden = panelX();
    step(kPanelInSeconds);
    EXPECT_EQ(shop->getSaleValue(), 0);
    EXPECT_FLOAT_EQ(panelX(), hidden);
}

TEST_F(ShopTest, TheSurplusSellsOnceAtTheValueOfferedAndCutsTheCurrentCollection) {
    // Five bronze and a card no deck takes over their maximum: worth one credit.
    setCollection("('uef_rifleman', 6), ('uef_sniper', 7), ('dna_mutant', 2), ('uef_apc', 2)");
    VarnShop* shop = open();
    ASSERT_NE(shop, nullptr);
    const float hidden = panelX();
    step(kPanelInSeconds);
    EXPECT_NEAR(panelX(), hidden + widget("Panel_ShopLeft")->getContentSize().width, 0.01);
    EXPECT_EQ(text("LabelBMFontCost"), "1");
    EXPECT_EQ(text("LabelBMFontBronze"), "7");
    EXPECT_EQ(text("LabelBMFontSilver"), "0");

    // A copy found in a pack meanwhile is cut back too; the price stays the one offered.
    execSealed(3, "UPDATE ReservCards SET CardCount = 9 where CardName = 'uef_apc'");
    ASSERT_TRUE(tap("ButtonSell"));
    step(0.5);
    EXPECT_EQ(credits(), 501);
    EXPECT_EQ(shop->getCredits(), 501);
    EXPECT_EQ(value("select group_concat(CardName || ':' || CardCount, ',') from ReservCards"),
              "uef_rifleman:4,uef_sniper:4,dna_mutant:0,uef_apc:4");
    EXPECT_FALSE(widget("ButtonSell")->isTouchEnabled());
    step(0.5);
    EXPECT_EQ(text("LabelBMFontCost"), "0");
    EXPECT_EQ(text("LabelBMFontCreditsValue"), "501");
    // The panel leaves after four seconds, and the button sells no more.
    step(4);
    EXPECT_NEAR(panelX(), hidden, 0.01);
    EXPECT_FALSE(tap("ButtonSell"));
    tap(engine::TouchInput::worldCentre(widget("ButtonSell")));
    step(0.5);
    EXPECT_EQ(credits(), 501);
}

TEST_F(ShopTest, CancelGoesBackToTheMenu) {
    ASSERT_NE(open(), nullptr);
    ASSERT_TRUE(tap("ButtonCancel"));
    ASSERT_TRUE(runUntil(
        [&] {
            return !dynamic_cast<engine::TransitionScene*>(runningScene()) &&
                   runningScene()->getTag() == VarnMenu::kSceneTag;
        },
        1.0));
    EXPECT_EQ(runningScene()->getUserData(), &setting());
}

}  // namespace
}  // namespace varn::test
