// The booster scene on its real layout, the package's pack files and odds, the sample catalogue and
// a copy of the packaged data base, stepped in simulated time with taps: the rarity rolls and their
// odds, the pack kinds and switching between them, opening a pack (the pack and its cards stored in
// one step, merged tiles, the strip), packs that cannot open, the zoom view, taking and leaving.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "data/VarnCardData.h"
#include "engine/application/TouchInput.h"
#include "engine/platform/Random.h"
#include "menus/VarnBoosterCard.h"
#include "menus/VarnBoosterElement.h"
#include "menus/VarnBoosterOdds.h"
#include "menus/VarnBoosters.h"
#include "menus/VarnMenu.h"
#include "tests/screens/menus/ShopScreensTest.h"

namespace varn::test {
namespace {

constexpr double kIntroSeconds = 1.0;
// From the touch on a pack until its cards have settled in the strip.
constexpr double kOpenSeconds = 1.5;
constexpr int kNewPlayerCards = 180;

class BoostersTest : public ShopScreensTest {
protected:
    // The fixed generator is global state, so it is released here; otherwise the tests that run
    // after ASeededRunOpensTheSamePack could draw from it.
    void TearDown() override {
        engine::Random::unfix();
        ShopScreensTest::TearDown();
    }

    VarnBoosters* open() { return openScreen<VarnBoosters>(kIntroSeconds); }
    // Returns null when the holder is missing or no pack in it is visible, as after the last pack
    // is used up. Should two packs be visible at once, the later child wins.
    VarnBoosterElement* shownPack() const {
        auto* holder = findByName("ImageViewBooster");
        VarnBoosterElement* shown = nullptr;
        if (!holder) return nullptr;
        for (engine::Node* child : holder->getChildren())
            if (auto* pack = dynamic_cast<VarnBoosterElement*>(child); pack && pack->isVisible())
                shown = pack;
        return shown;
    }
    std::vector<std::string> packKinds() const {
        std::vector<std::string> names;
        if (engine::Node* holder = findByName("ImageViewBooster"))
            for (engine::Node* child : holder->getChildren()) names.push_back(child->getName());
        return names;
    }
    // The strip as (card, count) in strip order.
    std::map<std::string, int> stripCards() const {
        // Copies are summed by card name, so two tiles of one card give the same map as a single
        // tile with a count of 2. A test that cares about merging has to count the strip's
        // children as well.
        std::map<std::string, int> cards;
        for (engine::Node* node : strip()->getChildren())
            if (auto* tile = dynamic_cast<VarnBoosterCard*>(node))
                cards[tile->getName()] += tile->getCardCount();
        return cards;
    }
    int stripCount() const {
        int count = 0;
        for (const auto& [card, copies] : stripCards()) count += copies;
        return count;
    }
    // ASSERT returns from this helper alone, so callers wrap it in ASSERT_NO_FATAL_FAILURE;
    // without that a test would run on with no pack opened.
    void openShownPack() {
        VarnBoosterElement* pack = shownPack();
        ASSERT_NE(pack, nullptr);
        ASSERT_TRUE(tap(pack->getName()));
    }
    // Takes the SQL value list itself, such as ('item_booster12', 2), and replaces all packs the
    // player had. The tests call it before open(), so that the scene finds the new packs when it
    // is built.
    void givePacks(const std::string& values) {
        execSealed(2,
                   "DELETE FROM ShopBoosters; INSERT INTO ShopBoosters (BoosterName, BoosterCount) VALUES " +
                       values);
    }
};

// The default odds of 5, 10 and 15 split the rolls 0 to 99 into bands: 0 to 4 is platinum (3), 5
// to 14 gold (2), 15 to 29 silver (1) and the rest bronze (0). The cases sit on both edges of each
// band.
TEST_F(BoostersTest, RollsFollowTheOddsAndThePackGuarantees) {
    const VarnBoosterOdds odds;
    const struct {
        int roll;
        int rarity;
    } kRolls[] = {{0, 3}, {4, 3}, {5, 2}, {14, 2}, {15, 1}, {29, 1}, {30, 0}, {99, 0}};
    for (const auto& c : kRolls) EXPECT_EQ(odds.rarityOfRoll(c.roll), c.rarity) << c.roll;

    struct Pack {
        const char* name;
        int platinum, gold, silver, cards;
        int atLeast[4];  // platinum, gold, silver, bronze
        // Cards left to chance once the guarantees are met, never below zero. Five cards with one
        // gold leave 4 rolls; guarantees of 2, 2 and 2 in a pack of five leave 0 and the pack
        // grows to six; a guarantee of -3 counts as 0, so both cards are rolled.
        int rolls;
    };
    const Pack kPacks[] = {
        {"five cards, one gold", 0, 1, 0, 5, {0, 1, 0, 0}, 4},
        {"guarantees beyond the count", 2, 2, 2, 5, {2, 2, 2, 0}, 0},
        {"no card count", 1, 0, 0, 0, {1, 0, 0, 0}, 0},
        {"negative guarantees", -3, 0, 0, 2, {0, 0, 0, 0}, 2},
    };
    for (const Pack& p : kPacks) {
        SCOPED_TRACE(p.name);
        engine::Random::seed(5);
        const VarnPackRarities pack = odds.rollPack(p.platinum, p.gold, p.silver, p.cards);
        // A roll can land on a rarity that is also guaranteed, so the single rarities are checked
        // as lower bounds and the total exactly.
        EXPECT_GE(pack.platinum, p.atLeast[0]);
        EXPECT_GE(pack.gold, p.atLeast[1]);
        EXPECT_GE(pack.silver, p.atLeast[2]);
        EXPECT_GE(pack.bronze, p.atLeast[3]);
        const int guaranteed = p.atLeast[0] + p.atLeast[1] + p.atLeast[2];
        EXPECT_EQ(pack.total(), guaranteed + p.rolls);
    }
}

TEST_F(BoostersTest, ManySeededRollsLandNearTheOdds) {
    engine::Random::seed(11);
    constexpr int kRolls = 20000;
    // With no guarantees every card is a roll, so the pack's counts are the counts of 20000 rolls.
    const VarnPackRarities pack = VarnBoosterOdds().rollPack(0, 0, 0, kRolls);
    // 5, 10, 15 and 70 per cent, within a few standard deviations.
    EXPECT_NEAR(pack.platinum, kRolls * 0.05, 200);
    // For gold the mean is 2000 and the standard deviation about 42, the root of 20000 x 0.1 x
    // 0.9, so 260 is some six deviations. The seed makes each run roll the same numbers.
    EXPECT_NEAR(pack.gold, kRolls * 0.10, 260);
    EXPECT_NEAR(pack.silver, kRolls * 0.15, 300);
    EXPECT_NEAR(pack.bronze, kRolls * 0.70, 400);
}

// Each key is read on its own and falls back to its default. A fraction is cut off, so 20.9 gives
// 20; a later gold of 40 replaces the earlier 1; the text "many" is skipped and silver stays 15;
// 1e30 is held to 100 and -4 to 0.
TEST_F(BoostersTest, TheOddsComeFromTheirFileAndDefaultsFillTheGaps) {
    const struct {
        const char* name;
        const char* file;  // nullptr: the package's own
        int platinum, gold, silver;
    } kCases[] = {
        {"the package's file", nullptr, 5, 10, 15},
        {"a key missing", R"([{"ProbabilityPlatinum": 20.9, "ProbabilitySilver": 30}])", 20, 10, 30},
        {"later values win, other kinds skipped", R"([{"ProbabilityGold": 1}, {"ProbabilityGold": 40,
          "ProbabilitySilver": "many"}])",
         5, 40, 15},
        {"out of range", R"([{"ProbabilityPlatinum": 1e30, "ProbabilityGold": -4}])", 100, 0, 15},
        {"not JSON", "odds", 5, 10, 15},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        // A file written by one case is still there for the next, so the case that reads the
        // package's own file has to come first.
        if (c.file) writeDataFile("datashop/probability.json", c.file);
        const VarnBoosterOdds odds = VarnBoosterOdds::load();
        EXPECT_EQ(odds.platinum, c.platinum);
        EXPECT_EQ(odds.gold, c.gold);
        EXPECT_EQ(odds.silver, c.silver);
    }
}

TEST_F(BoostersTest, SeededOpensHonourTheFactionAndThePlatinumOfThePack) {
    // A UEF pack: five UEF cards, one of them platinum at least.
    VarnBoosterElement* pack = VarnBoosterElement::create("item_boosteruef", 1);
    ASSERT_NE(pack, nullptr);
    ASSERT_EQ(pack->getGuaranteedCardCount(), 5);
    ASSERT_EQ(pack->getFraction(), "UEF");
    // Seeded once, before the loop: the 200 packs differ from each other, yet a failing one comes
    // back at the same index in the next run.
    engine::Random::seed(3);
    const VarnBoosterOdds odds = VarnBoosterOdds::load();
    for (int open = 0; open < 200; ++open) {
        SCOPED_TRACE(open);
        const VarnPackRarities rarities =
            odds.rollPack(pack->getGuaranteedPlatinum(), pack->getGuaranteedGold(),
                          pack->getGuaranteedSilver(), pack->getGuaranteedCardCount());
        std::vector<VarnCardData*> cards;
        VarnAllCardData::sharedAllCardData()->getCardDataUnderTerms(
            cards, pack->getFraction(), rarities.platinum, rarities.gold, rarities.silver, rarities.bronze);
        // A quota beyond the faction's cards of that rarity is cut to them (two UEF platinum cards).
        const size_t drawable =
            static_cast<size_t>(std::min(rarities.platinum, 2) + std::min(rarities.gold, 3) +
                                std::min(rarities.silver, 6) + std::min(rarities.bronze, 9));
        // For example, quotas of 3 platinum, 1 gold and 1 bronze give 2 + 1 + 1 = 4 cards: the
        // missing platinum is not made up from another rarity.
        ASSERT_EQ(cards.size(), drawable);
        ASSERT_LE(cards.size(), 5u);
        int platinum = 0;
        for (const VarnCardData* card : cards) {
            EXPECT_STREQ(card->getCardFraction(), "UEF");
            EXPECT_GT(card->getMaxInDeck(), 0);
            platinum += card->getRarityInt() == 3;
        }
        EXPECT_GE(platinum, 1);
    }
}

TEST_F(BoostersTest, OpeningStoresThePackAndItsCardsAtOnceAndTakingOnlyClearsTheStrip) {
    ASSERT_NE(open(), nullptr);
    ASSERT_EQ(packKinds(), (std::vector<std::string>{"item_booster5"}));
    EXPECT_EQ(text("LabelBMFontBoosterPack"), "Booster pack");
    ASSERT_NO_FATAL_FAILURE(openShownPack());
    VarnBoosters* scene = dynamic_cast<VarnBoosters*>(findByTags({VarnBoosters::kLayerTag}));
    EXPECT_TRUE(scene->isBusy());
    // At the flash's peak the pack is gone from the data base and its cards are in the collection,
    // before a single card has reached the strip.
    ASSERT_TRUE(runUntil([&] { return boosters("item_booster5") == 0; }, 0.5));
    // The 185 cards are already stored while the strip is still empty, so the animation that
    // follows only shows what has been saved.
    EXPECT_EQ(collectionSize(), kNewPlayerCards + 5);
    EXPECT_EQ(stripCount(), 0);

    step(kOpenSeconds);
    EXPECT_FALSE(scene->isBusy());
    EXPECT_EQ(stripCount(), 5);
    EXPECT_EQ(number("select BoostersOpened from PlayerProfile where Id = 1"), 1);
    // The strip's cards are the new copies of the collection.
    for (const auto& [card, copies] : stripCards()) {
        SCOPED_TRACE(card);
        // At least, not equal: the player may have owned copies of the card before the pack was
        // opened.
        EXPECT_GE(number("select CardCount from ReservCards where CardName = '" + card + "'"), copies);
    }
    // The last pack of the only kind is used up: nothing is left to open.
    EXPECT_TRUE(packKinds().empty());

    // With cards in the strip this button takes them. The collection must stay at 185 afterwards;
    // 190 would mean that taking stored the cards a second time.
    ASSERT_TRUE(tap("ButtonOpen"));
    step(0.5);
    EXPECT_EQ(stripCount(), 0);
    EXPECT_TRUE(logContains("VarnBoosters: 5 cards taken"));
    EXPECT_EQ(collectionSize(), kNewPlayerCards + 5);
    ASSERT_TRUE(tap("ButtonCancel"));
    ASSERT_TRUE(runUntil([&] { return runningScene()->getTag() == VarnMenu::kSceneTag; }, 1.0));
    EXPECT_EQ(collectionSize(), kNewPlayerCards + 5);
}

TEST_F(BoostersTest, ASeededRunOpensTheSamePack) {
    std::map<std::string, int> first;
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        // The first run uses up the only pack, so the second needs a new data base. The generator
        // is fixed before the scene opens, so that numbers drawn while it is built match in both
        // runs too.
        ASSERT_NO_FATAL_FAILURE(freshDataBase());
        engine::Random::fix(42);
        ASSERT_NE(open(), nullptr);
        ASSERT_NO_FATAL_FAILURE(openShownPack());
        step(kOpenSeconds);
        // Stops the test on an empty strip; two empty strips would compare as equal below.
        ASSERT_EQ(stripCount(), 5);
        if (run == 0)
            first = stripCards();
        else
            EXPECT_EQ(stripCards(), first);
    }
}

TEST_F(BoostersTest, CopiesOfOneCardShareATileAcrossPacks) {
    // A faction of one silver card and packs of one silver card: every pack gives that card.
    const TestCard kCards[] = {
        {"tst_only", R"([{"Fraction": "TST", "CardType": 0, "Rarity": 1, "MaxInDeck": 2}])"}};
    addTestCards(writableDir(), kCards);
    // The catalogue is shared, so it is dropped and loaded again once the card file exists; a
    // catalogue from before would not know the TST card.
    VarnAllCardData::purge();
    loadCatalogue(kCards);
    writeDataFile("datashop/item_booster12.json",
                  R"([{"ElementName": "Test pack", "Fraction": "TST", "GuaranteedCardCount": 1,
                       "GuaranteedSilver": 1}])");
    givePacks("('item_booster12', 2)");
    ASSERT_NE(open(), nullptr);
    for (int opened = 1; opened <= 2; ++opened) {
        SCOPED_TRACE(opened);
        ASSERT_NO_FATAL_FAILURE(openShownPack());
        step(kOpenSeconds);
        // The child count is what proves the merge, since stripCards adds up equal names whether
        // they share a tile or not.
        EXPECT_EQ(strip()->getChildren().size(), 1u);
        EXPECT_EQ(stripCards(), (std::map<std::string, int>{{"tst_only", opened}}));
        EXPECT_EQ(number("select CardCount from ReservCards where CardName = 'tst_only'"), opened);
        EXPECT_EQ(boosters("item_booster12"), 2 - opened);
    }
    EXPECT_TRUE(packKinds().empty());
}

// The first two packs are refused for having no card count. The second guarantees two gold cards,
// and rollPack would deal guarantees even with a count of zero, so that refusal is the scene's
// own. The third has a count of five, but the draw for its faction comes back empty. Each pack
// must remain in the data base.
TEST_F(BoostersTest, APackThatCannotGiveCardsStaysClosedAndTheSceneGoesOn) {
    const struct {
        const char* name;
        const char* file;  // nullptr: none at all
        const char* logged;
    } kCases[] = {
        {"no data file", nullptr, "has no cards; it stays closed"},
        {"no card count", R"([{"ElementName": "Odd pack", "GuaranteedGold": 2}])",
         "has no cards; it stays closed"},
        {"a faction without cards", R"([{"Fraction": "XYZ", "GuaranteedCardCount": 5}])",
         "the pack gave no card; it stays closed"},
    };
    // Gives each case its own pack name, so a data file written for one case cannot serve another,
    // and the first case really has no file.
    int kind = 0;
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        const std::string name = "pack_odd" + std::to_string(kind++);
        if (c.file) writeDataFile("datashop/" + name + ".json", c.file);
        ASSERT_NO_FATAL_FAILURE(freshDataBase());
        givePacks("('" + name + "', 1)");
        VarnBoosters* scene = open();
        ASSERT_NE(scene, nullptr);
        // A test pack has no picture to touch: its handler gets the touch the picture would.
        VarnBoosterElement* pack = shownPack();
        ASSERT_NE(pack, nullptr);
        scene->_onTouchOpenButton(pack, engine::ui::TOUCH_EVENT_BEGAN);
        scene->_onTouchOpenButton(pack, engine::ui::TOUCH_EVENT_ENDED);
        step(kOpenSeconds);
        EXPECT_TRUE(logContains(c.logged));
        EXPECT_FALSE(scene->isBusy());
        EXPECT_EQ(boosters(name), 1);
        EXPECT_EQ(collectionSize(), kNewPlayerCards);
        EXPECT_EQ(stripCount(), 0);
        // Not stuck: the way back works.
        ASSERT_TRUE(tap("ButtonCancel"));
        ASSERT_TRUE(runUntil([&] { return runningScene()->getTag() == VarnMenu::kSceneTag; }, 1.0));
    }
}

TEST_F(BoostersTest, ArrowsSwitchKindsAndAUsedUpKindGivesWayToTheLast) {
    givePacks("('item_booster5', 1), ('item_booster12', 2), ('item_boosteruef', 1)");
    ASSERT_NE(open(), nullptr);
    ASSERT_EQ(packKinds(), (std::vector<std::string>{"item_booster5", "item_booster12", "item_boosteruef"}));
    EXPECT_EQ(shownPack()->getName(), "item_booster5");
    // The arrows go round in a circle: left from the first kind shows the last, and right from the
    // last shows the first again.
    ASSERT_TRUE(tap("ImageViewLeftCenter"));
    step(0.5);
    EXPECT_EQ(shownPack()->getName(), "item_boosteruef");
    EXPECT_EQ(text("LabelBMFontBoosterPack"), "UEF booster pack");
    ASSERT_TRUE(tap("ImageViewRightCenter"));
    step(0.5);
    EXPECT_EQ(shownPack()->getName(), "item_booster5");

    // Its last pack opened, the first kind leaves and the last kind shows.
    ASSERT_NO_FATAL_FAILURE(openShownPack());
    step(kOpenSeconds);
    EXPECT_EQ(packKinds(), (std::vector<std::string>{"item_booster12", "item_boosteruef"}));
    EXPECT_EQ(shownPack()->getName(), "item_boosteruef");
    ASSERT_NO_FATAL_FAILURE(openShownPack());
    step(kOpenSeconds);
    EXPECT_EQ(packKinds(), (std::vector<std::string>{"item_booster12"}));
    // One kind left: the arrows leave it shown.
    ASSERT_TRUE(tap("ImageViewRightCenter"));
    step(0.5);
    EXPECT_EQ(shownPack()->getName(), "item_booster12");
    EXPECT_TRUE(shownPack()->isTouchEnabled());
    EXPECT_EQ(stripCount(), 10);
}

TEST_F(BoostersTest, AZoomedCardShowsItsValuesAndAnyTouchClosesIt) {
    // A pack of one UEF platinum card: one of two.
    writeDataFile("datashop/item_booster12.json",
                  R"([{"Fraction": "UEF", "GuaranteedCardCount": 1, "GuaranteedPlatinum": 1}])");
    givePacks("('item_booster12', 1)");
    // The draw is not seeded. The pack yields one of the two UEF platinum cards, so the table
    // holds the expected labels for both and the test looks up the one that came.
    const struct {
        const char* card;
        const char* attack;
        const char* health;
        const char* title;
    } kCards[] = {{"uef_general_hale", "4", "8", "Unit - Light - Organic"},
                  {"uef_dreadnought", "7", "16", "Unit - Heavy - Mechanical"}};
    VarnBoosters* scene = open();
    ASSERT_NE(scene, nullptr);
    ASSERT_NO_FATAL_FAILURE(openShownPack());
    step(kOpenSeconds);
    ASSERT_EQ(stripCards().size(), 1u);
    const std::string drawn = stripCards().begin()->first;
    const auto* expected = std::find_if(std::begin(kCards), std::end(kCards),
                                        [&](const auto& card) { return drawn == card.card; });
    ASSERT_NE(expected, std::end(kCards)) << drawn;
    ASSERT_TRUE(tap(drawn));
    EXPECT_TRUE(scene->isZoomed());
    step(1.0);
    EXPECT_FALSE(scene->isBusy());
    EXPECT_EQ(text("ValueAttack"), expected->attack);
    EXPECT_EQ(text("ValueHealth"), expected->health);
    EXPECT_EQ(text("ValueMaxInPack"), "1");
    EXPECT_EQ(text("LabelBMFontTitle"), expected->title);
    EXPECT_NE(findByTags({VarnBoosters::kLayerTag, VarnBoosters::kTagLayoutRoot, VarnBoosters::kTagDimmer}),
              nullptr);
    EXPECT_FALSE(dynamic_cast<engine::ui::Widget*>(findByName(drawn))->isTouchEnabled());
    // Taking is refused while the zoom is open: a finger on the Open button touches the zoom's
    // whole-screen lock instead.
    EXPECT_FALSE(tap("ButtonOpen"));
    // Tapping by name has just failed because the button is covered, so this touch goes to the
    // button's position on the screen and reaches whatever lies on top.
    tap(engine::TouchInput::worldCentre(findByName("ButtonOpen")));
    step(0.5);
    EXPECT_EQ(stripCount(), 1);
    // That touch also closed the zoom.
    EXPECT_FALSE(scene->isZoomed());
    EXPECT_TRUE(logContains("_callbackHideZoom"));
    EXPECT_TRUE(dynamic_cast<engine::ui::Widget*>(findByName(drawn))->isTouchEnabled());
}

TEST_F(BoostersTest, SevenTilesMakeTheStripScrollableAndSixDoNot) {
    VarnBoosters* scene = open();
    ASSERT_NE(scene, nullptr);
    VarnCardData* card = VarnAllCardData::sharedAllCardData()->getCardData("uef_rifleman");
    ASSERT_NE(card, nullptr);
    for (int tiles = 1; tiles <= 7; ++tiles) {
        // Tiles are added straight to the strip, because opening packs would merge copies of one
        // card into a single tile and never reach seven.
        strip()->addChild(VarnBoosterCard::create(card));
        scene->_setSizeScrollPane(strip(), VarnBoosters::kStripVisibleTiles, VarnBoosters::kStripSpacing);
        // The expected inner width is one gap of a fifth of a tile, then a tile and a gap for each
        // card. At a tile width of 100, seven tiles need 20 + 7 x 120 = 860; up to six, the inner
        // width equals the strip's own and nothing scrolls.
        const float width = strip()->getChildren().front()->getContentSize().width;
        if (tiles <= 6)
            EXPECT_EQ(strip()->getInnerContainerSize().width, strip()->getContentSize().width) << tiles;
        else
            EXPECT_FLOAT_EQ(strip()->getInnerContainerSize().width, width * 0.2f + width * 1.2f * 7);
    }
}

}  // namespace
}  // namespace varn::test
