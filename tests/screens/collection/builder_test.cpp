// The deck builder on its real layout, the sample catalogue and a copy of the packaged data base
// with a collection and decks of each test's own, stepped in simulated time with taps and drags:
// the deck rules on drops and swipes (60 cards, a card's maximum, the surplus flying back), writing
// the deck (also when the player leaves with moves not yet written), the New limit, and base decks
// that nothing changes.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "collection/VarnCardZoom.h"
#include "collection/VarnDeckRules.h"
#include "data/VarnGameSetting.h"
#include "engine/director/TransitionScene.h"
#include "menus/VarnMenu.h"
#include "tests/screens/collection/BuilderTest.h"

namespace varn::test {
namespace {

using Cards = std::vector<std::pair<std::string, int>>;

// Fourteen bronze cards of two command points or more, four copies each: 56 cards.
const char* const kFullCards[] = {"bae_assault_bot", "bae_bulwark",    "bae_mine_layer", "bae_plasma_trooper",
                                  "bae_spider_mech", "bae_turret",     "dna_bloater",    "dna_egg_sac",
                                  "dna_flesh_golem", "dna_gene_flyer", "dna_grafter",    "dna_mutant_hound",
                                  "dna_stalker",     "isd_mind_lash"};
constexpr float kToDeck = 313;  // from the reserve's tiles up into the deck strip
// Long enough for a card's flight to end: the tests look after 0.15 seconds to catch a copy in the
// air, and after this time to find it landed.
constexpr double kFlightSeconds = 0.6;

// With 4 copies the fourteen names give 56 cards, which leaves a test four places below 60 to fill
// with cards of its own.
Cards fullCards(int copies) {
    Cards cards;
    for (const char* name : kFullCards) cards.emplace_back(name, copies);
    return cards;
}

// prepare() turns two card lists into stored rows and openOwnDeck() then opens the builder on
// them, so the counts a test expects can be worked out from those lists.
class BuilderRulesTest : public BuilderTest {
protected:
    // The collection holds the deck's cards and the extra copies; the deck is the player's own.
    void prepare(const Cards& deck, const Cards& extra) {
        // The map adds up a card's copies, while the vector keeps the order in which the cards
        // were first named, which the map loses by sorting on the name.
        std::map<std::string, int> owned;
        std::vector<std::string> order;
        for (const Cards* cards : {&deck, &extra})
            for (const auto& [name, copies] : *cards) {
                // A card in both lists gets one row with the sum: three bae_drone in the deck and
                // one extra become a single row of 4. This check has to come before the next line,
                // where operator[] creates the entry.
                if (!owned.count(name)) order.push_back(name);
                owned[name] += copies;
            }
        // The rows already in the table go first, so the reserve holds nothing but the cards a
        // test names.
        std::string sql = "delete from ReservCards;";
        for (const std::string& name : order)
            sql += "insert into ReservCards (CardName, CardCount) values ('" + name + "', " +
                   std::to_string(owned[name]) + ");";
        execSealed(3, sql);
        m_deck = addDeck("Rules", deck);
    }
    // An ASSERT that fails in here returns from this function only, so callers wrap the call in
    // ASSERT_NO_FATAL_FAILURE to end the test as well. The rows are written before the screen
    // opens on them.
    void openOwnDeck(const Cards& deck, const Cards& extra) {
        prepare(deck, extra);
        ASSERT_NE(openBuilder(), nullptr);
        ASSERT_NO_FATAL_FAILURE(openDeck(m_deck));
    }

    // Id of the deck that prepare() added last, 0 before that. A test that loops over cases gets a
    // new value on each pass.
    int m_deck = 0;
};

TEST_F(BuilderRulesTest, ADeckOfFiftyNineTakesOneCardAndSendsTheNextBack) {
    Cards deck = fullCards(4);
    // 56 cards and three snipers make 59, so the first drop brings the deck to 60 and the second
    // would bring it to 61, one too many.
    deck.emplace_back("uef_sniper", 3);
    ASSERT_NO_FATAL_FAILURE(openOwnDeck(deck, {{"uef_rifleman", 2}, {"bae_drone", 2}}));
    const int id = m_deck;
    ASSERT_EQ(deckCount(), 59);

    dragTile(reserveCard("uef_rifleman"), kToDeck);
    step(kFlightSeconds);
    ASSERT_NE(deckCard("uef_rifleman"), nullptr);
    EXPECT_EQ(deckCard("uef_rifleman")->getCardCount(), 1);
    EXPECT_EQ(reserveCard("uef_rifleman")->getCardCount(), 1);
    EXPECT_EQ(deckTile(id)->getCardCount(), 60);

    dragTile(reserveCard("bae_drone"), kToDeck);
    // No time has passed since the drop, yet the reserve has already given the copy up; it counts
    // it again once the flight back has ended.
    EXPECT_EQ(reserveCard("bae_drone")->getCardCount(), 1);
    step(0.15);
    EXPECT_EQ(copiesInFlight(), 1);
    EXPECT_EQ(deckCard("bae_drone"), nullptr);
    // A copy on its way back is not counted in the deck, so the tile stays at 60 during the flight
    // too.
    EXPECT_EQ(deckTile(id)->getCardCount(), 60);
    step(kFlightSeconds);
    EXPECT_EQ(reserveCard("bae_drone")->getCardCount(), 2);
    EXPECT_EQ(deckCount(), 60);
    EXPECT_EQ(text("Value"), "60");

    ASSERT_TRUE(tap("ButtonOk"));
    step(kSwitchSeconds);
    // The sum comes from the table and not from the screen, which shows that the refused bae_drone
    // was not written either.
    EXPECT_EQ(number("select sum(CardCount) from PlayerCards where PlayerDeckId = " + std::to_string(id)),
              60);
    // Written in the strip's order: the cheapest card first.
    EXPECT_EQ(storedDeck(id).rfind("uef_rifleman:1 ", 0), 0u) << storedDeck(id);
}

TEST_F(BuilderRulesTest, ACopyBeyondTheCardsMaximumFliesBack) {
    struct Case {
        const char* card;
        int inDeck;
        int owned;
    };
    // The rifleman stands at its maximum of 4 with two copies left in the reserve, the annihilator
    // at its maximum of 1 with one left. With the two snipers the decks hold 6 and 3 cards, far
    // below 60, so the card's own limit alone sends the copy back.
    const Case kCases[] = {{"uef_rifleman", 4, 6}, {"bae_annihilator", 1, 2}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.card);
        // Each case starts from a new data base, or the deck added by the case before would still
        // be in it.
        ASSERT_NO_FATAL_FAILURE(freshDataBase());
        ASSERT_NO_FATAL_FAILURE(
            openOwnDeck({{c.card, c.inDeck}, {"uef_sniper", 2}}, {{c.card, c.owned - c.inDeck}}));
        dragTile(reserveCard(c.card), kToDeck);
        step(0.15);
        EXPECT_EQ(copiesInFlight(), 1);
        EXPECT_EQ(deckCard(c.card)->getCardCount(), c.inDeck);
        step(kFlightSeconds);
        EXPECT_EQ(copiesInFlight(), 0);
        EXPECT_EQ(deckCard(c.card)->getCardCount(), c.inDeck);
        EXPECT_EQ(reserveCard(c.card)->getCardCount(), c.owned - c.inDeck);
        EXPECT_EQ(deckCount(), c.inDeck + 2);
    }
}

TEST_F(BuilderRulesTest, ASwipeDownSendsEveryCopyToTheReserve) {
    ASSERT_NO_FATAL_FAILURE(openOwnDeck({{"bae_drone", 3}, {"uef_sniper", 2}}, {{"bae_drone", 1}}));
    const int id = m_deck;
    // Read before the swipe and converted to design coordinates, so that it can be compared with
    // the zoom's origin further down.
    const engine::Vec2 reserveTile = VarnCardZoom::designPoint(reserveCard("bae_drone")->getWorldPosition());
    swipeOnZoom(deckCard("bae_drone"), -200);
    EXPECT_TRUE(logContains("swipe down"));
    EXPECT_EQ(deckCard("bae_drone"), nullptr);
    // The counts change at once, before any step: the one copy in the reserve and the three from
    // the deck make 4, and the deck keeps its two snipers.
    EXPECT_EQ(reserveCard("bae_drone")->getCardCount(), 4);
    EXPECT_EQ(deckTile(id)->getCardCount(), 2);
    // The view shrinks towards the reserve tile the copies went to.
    EXPECT_NEAR(builder()->getZoom()->origin().y, reserveTile.y, 0.5);
    step(0.5);
    EXPECT_FALSE(builder()->getZoom()->isOpen());
    // The swipe has changed the builder's own state; the deck still waits to be written.
    EXPECT_TRUE(builder()->hasPendingChanges());
}

TEST_F(BuilderRulesTest, ASwipeUpAddsCopiesUpToBothLimits) {
    struct Case {
        const char* name;
        Cards deck;
        int owned;     // of uef_rifleman, one of them in the deck
        int expected;  // copies of uef_rifleman in the deck afterwards
        int deckTotal;
    };
    // 56 cards, one rifleman and one sniper make 58. The four riflemen in the reserve would make 5
    // of the card and 62 in all, so the surplus is the larger of 5 - 4 and 62 - 60. Two fly back,
    // which leaves 3 riflemen and 60 cards.
    Cards nearlyFull = fullCards(4);
    nearlyFull.emplace_back("uef_rifleman", 1);
    nearlyFull.emplace_back("uef_sniper", 1);
    const Case kCases[] = {
        {"the card's maximum", {{"uef_rifleman", 1}, {"uef_sniper", 2}}, 7, 4, 6},
        // Four more copies pass both the maximum (by one) and 60 (by two): the larger surplus goes.
        {"sixty cards", nearlyFull, 5, 3, 60},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        ASSERT_NO_FATAL_FAILURE(freshDataBase());
        // One of the owned copies is already in the deck, so the others are the extra ones. With 7
        // owned the reserve starts at 6 and ends at 3, once the deck has its 4.
        ASSERT_NO_FATAL_FAILURE(openOwnDeck(c.deck, {{"uef_rifleman", c.owned - 1}}));
        swipeOnZoom(reserveCard("uef_rifleman"), 200);
        EXPECT_TRUE(logContains("swipe up"));
        step(kFlightSeconds);
        EXPECT_EQ(deckCard("uef_rifleman")->getCardCount(), c.expected);
        EXPECT_EQ(deckCount(), c.deckTotal);
        EXPECT_LE(deckCount(), varn_deck::kMaxDeckCards);
        EXPECT_EQ(reserveCard("uef_rifleman")->getCardCount(), c.owned - c.expected);
        EXPECT_EQ(text("Value"), std::to_string(c.deckTotal));
    }
}

TEST_F(BuilderRulesTest, ShortSwipesOnlyCloseTheZoom) {
    ASSERT_NO_FATAL_FAILURE(openOwnDeck({{"bae_drone", 3}}, {{"bae_drone", 1}}));
    // The first drag goes down by only 90; the second goes down by 200, as far as the swipes that
    // count, but also 80 to the side. Neither moves a card.
    for (engine::Vec2 by : {engine::Vec2(0, -90), engine::Vec2(80, -200)}) {
        // The pass before has closed the zoom, so it is opened again, with time to finish opening
        // before the drag starts.
        tap(centreOf(deckCard("bae_drone")));
        step(0.4);
        ASSERT_TRUE(builder()->getZoom()->isOpen());
        drag({640, 384}, engine::Vec2(640, 384) + by);
        step(0.3);
        EXPECT_FALSE(builder()->getZoom()->isOpen());
        EXPECT_EQ(deckCard("bae_drone")->getCardCount(), 3);
    }
    EXPECT_FALSE(builder()->hasPendingChanges());
}

TEST_F(BuilderRulesTest, LeavingWritesTheMovesNotYetWritten) {
    ASSERT_NO_FATAL_FAILURE(openOwnDeck({{"uef_sniper", 2}}, {{"bae_drone", 2}}));
    const int id = m_deck;
    dragTile(reserveCard("bae_drone"), kToDeck);
    step(kFlightSeconds);
    ASSERT_TRUE(tap("ButtonCancelDetail"));
    step(kSwitchSeconds);
    // Going back to the list of decks writes nothing: the table still has the deck without the
    // drone, and the move waits in the builder.
    EXPECT_EQ(storedDeck(id), "uef_sniper:2");
    ASSERT_TRUE(tap("ButtonCancel"));
    // The menu's tag on the running scene shows that the builder is gone; only then is the table
    // read for the move written on leaving.
    ASSERT_TRUE(runUntil([&] { return runningScene()->getTag() == VarnMenu::kSceneTag; }, 1.0));
    EXPECT_EQ(storedDeck(id), "bae_drone:1 uef_sniper:2");
}

TEST_F(BuilderRulesTest, NewStopsAtThirtyDecksUnlessTheTestSwitchIsOn) {
    // Together with the decks of the packaged data base these have to come to one less than
    // kMaxDecks, so that a single new deck reaches the limit. If the packaged decks change in
    // number, 23 has to change too.
    for (int i = 0; i < 23; ++i) addDeck("Own " + std::to_string(i), {});
    VarnBuilder* screen = openBuilder();
    ASSERT_NE(screen, nullptr);
    auto* add = dynamic_cast<engine::ui::Widget*>(findByName("ButtonNew"));
    ASSERT_TRUE(add->isTouchEnabled());
    ASSERT_TRUE(tap("ButtonNew"));
    ASSERT_NE(waitForFilter(), nullptr);
    // ButtonOK confirms the filter that New has opened, while ButtonOk below belongs to the
    // builder; the names differ only in the case of one letter.
    ASSERT_TRUE(tap("ButtonOK"));
    step(kSwitchSeconds);
    ASSERT_TRUE(tap("ButtonOk"));
    step(kSwitchSeconds);
    EXPECT_EQ(number("select count(*) from PlayerDecks"), varn_deck::kMaxDecks);
    // At the limit the button takes no touches and is dimmed to an opacity of 100 out of 255.
    EXPECT_FALSE(add->isTouchEnabled());
    EXPECT_EQ(add->getOpacity(), 100);
    // A press that reaches the button anyway adds nothing.
    screen->_onTouchNewOrDeleteButton(add, engine::ui::TOUCH_EVENT_ENDED);
    step(kSwitchSeconds);
    EXPECT_EQ(number("select count(*) from PlayerDecks"), varn_deck::kMaxDecks);
    EXPECT_FALSE(screen->isFilterPushed());

    setting().setAccessTestFunctions(true);
    // The status is worked out again by a direct call, so the switch shows its effect without
    // another visit to the screen.
    screen->_updateStatusNewButton(0);
    EXPECT_TRUE(add->isTouchEnabled());
    EXPECT_EQ(add->getOpacity(), 255);
}

TEST_F(BuilderRulesTest, ABaseDeckStaysAsItIsWhateverTheTouches) {
    // Taken before the builder opens, as the measure for the comparison after ButtonOk.
    const std::string before = storedDeck(1);
    ASSERT_NE(openBuilder(), nullptr);
    openDeck(1);
    EXPECT_TRUE(builder()->isBaseDeck());
    EXPECT_NE(findByName(VarnBuilder::kBaseDeckWindow), nullptr);
    EXPECT_FALSE(dynamic_cast<engine::ui::Widget*>(findByName("ButtonTrash"))->isEnabled());
    // The reserve lies below the lower edge of the screen, so a base deck offers no cards to drag
    // in.
    EXPECT_LT(findByTags({0, 0, VarnBuilder::kTagReserveNode})->getPositionY(), 0);

    VarnBuilderCardSprite* rifleman = deckCard("uef_rifleman");
    ASSERT_NE(rifleman, nullptr);
    // The negated distance drags the tile down, out of the strip towards where the reserve would
    // be.
    dragTile(rifleman, -kToDeck);
    step(kFlightSeconds);
    EXPECT_EQ(deckCard("uef_rifleman")->getCardCount(), 2);
    swipeOnZoom(deckCard("uef_rifleman"), -200);
    step(kFlightSeconds);
    ASSERT_NE(deckCard("uef_rifleman"), nullptr);
    EXPECT_FALSE(builder()->hasPendingChanges());
    // The handler is called directly, so the refusal is checked in the handler itself and not just
    // in whether the panel can be touched.
    builder()->_onTouchPanelFilter(findByName("ImageViewPanelFraction"), engine::ui::TOUCH_EVENT_ENDED);
    step(0.5);
    EXPECT_FALSE(builder()->isFilterPushed());
    ASSERT_TRUE(tap("ButtonOk"));
    step(kSwitchSeconds);
    EXPECT_EQ(storedDeck(1), before);
    EXPECT_EQ(value("select DeckName from PlayerDecks where Id = 1"), "UEF Base Deck");
    EXPECT_EQ(number("select count(*) from PlayerFilter where PlayerDeckId = 1 and FractionFilter = 1"), 1);
}

}  // namespace
}  // namespace varn::test
