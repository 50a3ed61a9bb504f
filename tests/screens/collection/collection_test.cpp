// The collection viewer on its real layout, the sample catalogue (with one card of ten command
// points) and a copy of the packaged data base, stepped frame by frame: the strip built seven tiles a
// frame with input held back, the stored filters applied, the filter buttons and the all button, the
// filters kept in CollectionFilter across visits, and the shared card zoom view.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "collection/VarnCardZoom.h"
#include "collection/VarnCollection.h"
#include "collection/VarnCollectionCardSprite.h"
#include "collection/VarnCollectionSprite.h"
#include "data/VarnAllCardData.h"
#include "engine/render/LabelTTF.h"
#include "menus/VarnMenu.h"
#include "tests/screens/menus/ShopScreensTest.h"
#include "tests/support/GameAssets.h"

namespace varn::test {
namespace {

// Ten points lie above the last command-point button, CP9+, so this card shows that the button
// covers higher costs and not just 9.
const TestCard kTestCards[] = {
    {"test_titan", R"([{"Fraction": "UEF", "CardType": 1, "CommandPoints": 10, "MaxInDeck": 1,
        "TypeHeavy": 1, "TypeMechanical": 1}])"},
};

constexpr double kIntroSeconds = 0.5;
// Time for the tiles to come to rest after the strip is filled or a filter changes; the tests read
// visibility and counts after it.
constexpr double kSettleSeconds = 0.6;

class CollectionTest : public ShopScreensTest {
protected:
    // The order matters: the card's files are written first, then the catalogue already in memory
    // is dropped, and the new one is loaded with the test card in it.
    void SetUp() override {
        ShopScreensTest::SetUp();
        addTestCards(writableDir(), kTestCards);
        VarnAllCardData::purge();
        loadCatalogue(kTestCards);
    }

    // The collection as these rows, in this order.
    void setCollection(const std::vector<std::pair<std::string, int>>& cards) {
        std::string sql = "delete from ReservCards;";
        for (const auto& [name, copies] : cards)
            sql += "insert into ReservCards (CardName, CardCount) values ('" + name + "', " +
                   std::to_string(copies) + ");";
        execSealed(3, sql);
    }
    VarnCollection* open() { return openScreen<VarnCollection>(0); }
    // Opens the screen and runs until its strip is complete and the tiles have settled.
    VarnCollection* openFilled() {
        // If the screen does not open, the condition stays false until the 3 seconds are over and
        // the expectation fails without a null pointer being used. Null is then returned, so
        // callers check the result.
        VarnCollection* screen = open();
        EXPECT_TRUE(runUntil([&] { return screen && !screen->isFilling(); }, 3.0));
        step(kSettleSeconds);
        return screen;
    }
    engine::ui::ScrollView* cardStrip() const {
        return dynamic_cast<engine::ui::ScrollView*>(findByName("ScrollViewColectionCard"));
    }
    // Tiles are named after their cards. The result is null when the strip or the card's tile does
    // not exist; a tile hidden by a filter is still found.
    VarnCollectionCardSprite* tile(const std::string& name) const {
        engine::ui::ScrollView* strip = cardStrip();
        return strip ? dynamic_cast<VarnCollectionCardSprite*>(strip->getChildByName(name)) : nullptr;
    }
    VarnCollectionSprite* button(const std::string& name) const {
        return dynamic_cast<VarnCollectionSprite*>(findByName(name));
    }
    // Filtered tiles remain children of the strip and are merely invisible, so the number of
    // children would not tell how many are shown. Each visible one adds 1.
    int shownTiles() const {
        int shown = 0;
        for (engine::Node* node : cardStrip()->getChildren()) shown += node->isVisible();
        return shown;
    }
    engine::Node* zoomRegion() const { return findByTags({0, 0, VarnCollection::kTagZoomNode}); }
    engine::Node* overlay() const { return findByTags({0, 0, VarnCardZoom::kTagOverlay}); }
};

TEST_F(CollectionTest, FifteenCardsAreBuiltSevenAFrameWhileInputWaits) {
    std::vector<std::pair<std::string, int>> cards;
    int copies = 0;
    for (const char* name :
         {"uef_rifleman", "uef_grenadier", "uef_field_medic", "uef_sentry_gun", "uef_scout_buggy",
          "bae_drone", "bae_welder_bot", "bae_assault_bot", "bae_mine_layer", "bae_turret", "kht_broodling",
          "kht_spitter", "kht_burrower", "kht_carapace", "kht_wing_stalker"}) {
        // The size before the insertion runs from 0 to 14, so the copies go 1, 2, 3 and start
        // over: five rounds of 6 make 30 copies.
        cards.emplace_back(name, 1 + static_cast<int>(cards.size()) % 3);
        copies += cards.back().second;
    }
    setCollection(cards);
    VarnCollection* screen = open();
    ASSERT_NE(screen, nullptr);
    // Stops at the first frame that has tiles, so the loop below starts with exactly seven of
    // them.
    ASSERT_TRUE(runUntil([&] { return cardStrip() && !cardStrip()->getChildren().empty(); }, 2.0));

    // Three frames build the tiles and the next applies the filters; until then the all button does
    // nothing.
    const std::vector<size_t> expected = {7, 14, 15};
    // Each pass checks the count, taps and then runs one frame. The third pass finds the last
    // single tile, 15 - 14, and its step is the frame that applies the filters and ends the
    // filling.
    for (size_t frame = 0; frame < expected.size(); ++frame) {
        SCOPED_TRACE(frame);
        EXPECT_EQ(cardStrip()->getChildrenCount(), expected[frame]);
        EXPECT_TRUE(screen->isFilling());
        ASSERT_TRUE(tap("ButtonAll"));
        stepFrames(1);
    }
    EXPECT_FALSE(screen->isFilling());
    EXPECT_EQ(screen->getCollection().size(), 15u);
    // The three taps during the filling left no trace: had one of them counted, the filters would
    // not all be on here.
    EXPECT_TRUE(screen->isAllShown());
    // The total counts different cards and the copies are summed apart from it, so 15 stands next
    // to 30.
    EXPECT_EQ(text("LabelBMFontTotalValue"), "15");
    EXPECT_EQ(text("LabelBMFontCopiesValue"), std::to_string(copies));
    EXPECT_EQ(text("LabelBMFontShowValue"), "15");
    EXPECT_TRUE(logContains("VarnCollection: 15 of 15 cards shown"));

    // Now the all button answers: everything off and hidden, then everything on again.
    ASSERT_TRUE(tap("ButtonAll"));
    step(kSettleSeconds);
    EXPECT_EQ(shownTiles(), 0);
    EXPECT_FALSE(button("UEF")->getTouchSpriteStatus());
    EXPECT_FALSE(button("CP9+")->getTouchSpriteStatus());
    ASSERT_TRUE(tap("ButtonAll"));
    step(kSettleSeconds);
    EXPECT_EQ(shownTiles(), 15);
    EXPECT_TRUE(button("DNA")->getTouchSpriteStatus());
}

TEST_F(CollectionTest, TheNinePlusButtonHidesAndShowsATenPointCard) {
    setCollection({{"uef_rifleman", 2}, {"test_titan", 1}, {"uef_sniper", 2}});
    // Row 9 holds the switch of the CP9+ button. It is turned off before the screen opens, so the
    // filter has to come from the table and not from a tap.
    exec("update CollectionFilter set TeamScore = 0 where Id = 9");
    VarnCollection* screen = openFilled();
    ASSERT_NE(screen, nullptr);
    // The tile has been built although it is filtered out; that is why the label shows 2 of the
    // three cards.
    ASSERT_NE(tile("test_titan"), nullptr);
    EXPECT_FALSE(tile("test_titan")->isVisible());
    EXPECT_EQ(text("LabelBMFontShowValue"), "2");
    EXPECT_FALSE(screen->isAllShown());

    ASSERT_TRUE(tap("CP9+"));
    step(kSettleSeconds);
    EXPECT_TRUE(tile("test_titan")->isVisible());
    EXPECT_EQ(text("LabelBMFontShowValue"), "3");
    // The dearest card stands last, in the upper row of the second column.
    ASSERT_EQ(screen->getSortedTiles().size(), 3u);
    EXPECT_EQ(screen->getSortedTiles().back(), tile("test_titan"));

    ASSERT_TRUE(tap("CP9+"));
    step(kSettleSeconds);
    EXPECT_FALSE(tile("test_titan")->isVisible());
    // A tile hidden by its faction stays hidden whatever its command-point button does.
    ASSERT_TRUE(tap("UEF"));
    ASSERT_TRUE(tap("CP9+"));
    step(kSettleSeconds);
    EXPECT_FALSE(tile("test_titan")->isVisible());
    EXPECT_EQ(shownTiles(), 0);
}

TEST_F(CollectionTest, FiltersAreStoredOnLeavingAndComeBackOnTheNextVisit) {
    ASSERT_NE(openFilled(), nullptr);
    ASSERT_TRUE(tap("BAE"));
    ASSERT_TRUE(tap("CP3"));
    step(kSettleSeconds);
    ASSERT_TRUE(tap("ButtonCancel"));
    ASSERT_TRUE(runUntil([&] { return runningScene()->getTag() == VarnMenu::kSceneTag; }, 1.0));
    // One digit per row: the 0 in second place is BAE, just turned off, and in the next query the
    // 0 in third place is CP3. The inner select sets the order, because group_concat promises none
    // by itself.
    EXPECT_EQ(
        value("select group_concat(Fraction, '') from (select Fraction from CollectionFilter order by Id)"),
        "101111000");
    EXPECT_EQ(
        value("select group_concat(TeamScore, '') from (select TeamScore from CollectionFilter order by Id)"),
        "110111111");

    // A new screen with no taps on it, so the button states checked below can only come from what
    // the first visit stored.
    VarnCollection* again = openFilled();
    ASSERT_NE(again, nullptr);
    EXPECT_FALSE(button("BAE")->getTouchSpriteStatus());
    EXPECT_TRUE(button("UEF")->getTouchSpriteStatus());
    EXPECT_FALSE(button("CP3")->getTouchSpriteStatus());
    EXPECT_TRUE(button("CP2")->getTouchSpriteStatus());
    for (engine::Node* node : cardStrip()->getChildren()) {
        auto* card = dynamic_cast<VarnCollectionCardSprite*>(node);
        ASSERT_NE(card, nullptr);
        SCOPED_TRACE(card->getName());
        // Either filter is enough to hide a card: one of BAE is hidden at whatever cost, and one
        // of three points whatever its faction.
        const bool filtered = std::string(card->getCardFraction()) == "BAE" || card->getCommandPoints() == 3;
        EXPECT_EQ(card->isVisible(), !filtered);
    }
}

TEST_F(CollectionTest, ZoomShowsTheCardAndTheNextTouchClosesIt) {
    struct Case {
        const char* card;
        const char* title;
        // Expected scale of the unit badge: 1 for a unit, 0 for an action card, whose badge is
        // shrunk to nothing.
        float unitBadge;
    };
    const Case kCases[] = {
        {"bae_drone", "Unit - Light - Mechanical", 1},
        {"bae_overclock", "Action", 0},
    };
    setCollection({{"bae_drone", 2}, {"bae_overclock", 1}});
    VarnCollection* screen = openFilled();
    ASSERT_NE(screen, nullptr);
    // Both cards are opened on the same screen, so the second pass also shows that the zoom can be
    // opened again after it has closed.
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.card);
        ASSERT_TRUE(tap(c.card));
        EXPECT_TRUE(screen->isZoomOpen());
        EXPECT_TRUE(overlay()->isVisible());
        EXPECT_EQ(text("LabelBMFontTitle"), c.title);
        EXPECT_FLOAT_EQ(findByName("ImageViewTypeUnit")->getScale(), c.unitBadge);
        // A touch while the view still grows closes nothing.
        tap(engine::Vec2(100, 700));
        // Just past the end of the opening, when the view has reached its place at x = 320 and its
        // full scale. The same tap as before now closes it.
        step(VarnCardZoom::kOpenSeconds + 0.05);
        EXPECT_TRUE(screen->isZoomOpen());
        EXPECT_NEAR(zoomRegion()->getPositionX(), 320, 0.5);
        EXPECT_NEAR(zoomRegion()->getScale(), 1, 0.01);

        tap(engine::Vec2(100, 700));
        step(0.35);
        EXPECT_FALSE(screen->isZoomOpen());
        EXPECT_FALSE(overlay()->isVisible());
        // With the zoom gone the screen's own touch handling has to be off as well, not just the
        // overlay hidden.
        EXPECT_FALSE(screen->isTouchEnabled());
        EXPECT_TRUE(logContains("_callbackHideZoom"));
    }
}

TEST_F(CollectionTest, TheZoomTypesTheCardTextOutAndFitsItsName) {
    setCollection({{"bae_drone", 2}});
    ASSERT_NE(openFilled(), nullptr);
    ASSERT_TRUE(tap("bae_drone"));
    // Early enough to catch the text half typed: some of the nine characters of "Anti-air." are
    // there, but not all. One second later it is complete.
    step(0.1);
    auto* label =
        dynamic_cast<engine::LabelTTF*>(findByName("Panel_Text")->getChildByTag(VarnCardZoom::kTagCardText));
    ASSERT_NE(label, nullptr);
    const std::string partly = label->getString();
    EXPECT_FALSE(partly.empty());
    EXPECT_LT(partly.size(), std::string("Anti-air.").size());
    step(1.0);
    EXPECT_EQ(label->getString(), "Anti-air.");
    EXPECT_EQ(text("ValueName"), "Drone");
    // The content size does not include the scale, so the width on screen is the product of both.
    // It has to stay within 360, with half a point for rounding.
    EXPECT_LE(findByName("ValueName")->getContentSize().width * findByName("ValueName")->getScale(), 360.5f);
}

}  // namespace
}  // namespace varn::test
