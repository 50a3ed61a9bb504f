// The draft's card picking on its real layout and texts, the sample catalogue and condition list,
// and a copy of the packaged data base, stepped frame by frame: paying (the first offer stored with
// the payment, so a run paid for always resumes), resuming a stored draft, dragging and dropping
// offered tiles, a cancelled drag, the swipe in the zoom view, leaving with the draft stored, the
// completion that hands the deck and its lives to the draft lobby, and the computer's own run.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "collection/VarnCardZoom.h"
#include "collection/VarnDraft.h"
#include "data/VarnGameSetting.h"
#include "engine/application/TouchInput.h"
#include "engine/director/Director.h"
#include "engine/touch/EventDispatcher.h"
#include "menus/VarnMenu.h"
#include "online/VarnDraftChallenge.h"
#include "tests/screens/menus/ShopScreensTest.h"
#include "ui/VarnBuilderCardSprite.h"

namespace varn::test {
namespace {

using Rows = std::vector<std::pair<std::string, int>>;

// From the fade's end: the intro, the deck tile and the picking view, the tiles grown and sorted.
constexpr double kOpenSeconds = 3.0;
// A drop lands, the offer burns and the next one grows in.
constexpr double kPickSeconds = 1.5;

class DraftTest : public ShopScreensTest {
protected:
    void SetUp() override {
        ShopScreensTest::SetUp();
        setting().setGameType(VarnGameSetting::kGameTypeDraft);
    }

    void setDraftRows(const Rows& rows) {
        std::string sql = "delete from DraftCards;";
        for (const auto& [name, count] : rows)
            sql += "insert into DraftCards (CardName, CardCount) values ('" + name + "', " +
                   std::to_string(count) + ");";
        execSealed(4, sql);
    }
    std::string draftRows() const {
        return value("select ifnull(group_concat(CardName || ':' || CardCount, ','), '') from DraftCards");
    }
    VarnDraft* open() { return openScreen<VarnDraft>(kOpenSeconds); }
    VarnDraft* draft() const {
        return runningScene() ? dynamic_cast<VarnDraft*>(runningScene()->getChildByTag(0)) : nullptr;
    }

    std::vector<VarnBuilderCardSprite*> offer() const { return VarnDraft::tilesOf(draft()->offerStrip()); }
    std::vector<VarnBuilderCardSprite*> deck() const { return VarnDraft::tilesOf(draft()->deckStrip()); }
    // The offered cards by their tags, the order in which they were put on the table.
    std::vector<std::string> offerByTag() const {
        std::vector<std::string> names(offer().size());
        for (VarnBuilderCardSprite* tile : offer())
            if (tile->getTag() >= 0 && tile->getTag() < static_cast<int>(names.size()))
                names[static_cast<size_t>(tile->getTag())] = tile->getName();
        return names;
    }
    VarnBuilderCardSprite* offered(const std::string& name) const {
        for (VarnBuilderCardSprite* tile : offer())
            if (tile->getName() == name) return tile;
        return nullptr;
    }
    engine::Vec2 deckPoint() const { return engine::TouchInput::worldCentre(draft()->deckStrip()); }
    void dragToDeck(VarnBuilderCardSprite* tile) {
        ASSERT_NE(tile, nullptr);
        drag(tile->getWorldPosition(), deckPoint());
        step(kPickSeconds);
    }
    engine::Node* dragLayer() const { return findByTags({0, 0, VarnDraft::kTagDragLayer}); }
    static engine::EventDispatcher* touches() {
        return engine::Director::getInstance()->getEventDispatcher();
    }
};

TEST_F(DraftTest, TheEntryViewTakesThePriceOnlyFromEnoughCreditsAndStoresTheFirstOfferWithIt) {
    struct Case {
        int credits;
        bool payable;
    };
    for (const Case& c : {Case{199, false}, Case{200, true}}) {
        SCOPED_TRACE(c.credits);
        setCredits(c.credits);
        setDraftRows({});
        VarnDraft* screen = open();
        ASSERT_NE(screen, nullptr);
        auto* buy = dynamic_cast<engine::ui::Widget*>(findByName("ButtonBuy"));
        ASSERT_NE(buy, nullptr);
        EXPECT_EQ(buy->isEnabled(), c.payable);
        (void)tap("ButtonBuy");
        stepFrames(1);
        EXPECT_EQ(credits(), c.payable ? 0 : c.credits);
        if (!c.payable) {
            EXPECT_EQ(draftRows(), "");
            EXPECT_FALSE(screen->isPickingView());
            continue;
        }
        EXPECT_EQ(
            number("select count(*) from DraftCards where CardName like '\\_tempdraft\\_%' escape '\\'"), 4);
        EXPECT_EQ(text("LabelBMFontCreditsValue"), "200");
        step(kOpenSeconds);
        EXPECT_TRUE(screen->isPickingView());
        EXPECT_EQ(text("LabelBMFontCreditsValue"), "0");
        EXPECT_EQ(offer().size(), 4u);
        EXPECT_EQ(text("LabelBMFontCardCount"), "1/30");
        EXPECT_EQ(screen->getConditionLines().size(), 29u);
    }
}

// A credit figure that no longer matches the stored one refuses the payment, shows the stored figure
// and leaves Buy as that figure allows: usable again from the price on, off below it.
TEST_F(DraftTest, ARefusedPaymentShowsTheStoredCreditsAndBuyFollowsThem) {
    struct Case {
        int stored;
        bool payable;
    };
    for (const Case& c : {Case{300, true}, Case{150, false}}) {
        SCOPED_TRACE(c.stored);
        setCredits(500);
        setDraftRows({});
        VarnDraft* screen = open();
        ASSERT_NE(screen, nullptr);
        setCredits(c.stored);
        ASSERT_TRUE(tap("ButtonBuy"));
        stepFrames(1);
        EXPECT_EQ(credits(), c.stored);
        EXPECT_EQ(text("LabelBMFontCreditsValue"), std::to_string(c.stored));
        auto* buy = dynamic_cast<engine::ui::Widget*>(findByName("ButtonBuy"));
        ASSERT_NE(buy, nullptr);
        EXPECT_EQ(buy->isEnabled(), c.payable);
        EXPECT_EQ(buy->isTouchEnabled(), c.payable);
        if (!c.payable) continue;
        ASSERT_TRUE(tap("ButtonBuy"));
        stepFrames(1);
        EXPECT_EQ(credits(), c.stored - VarnDraft::kPrice);
        step(kOpenSeconds);
        EXPECT_TRUE(screen->isPickingView());
    }
}

// The app ends between paying and the first pick: the next visit resumes the run paid for.
TEST_F(DraftTest, ARunEndedRightAfterItsPaymentResumesWithItsOfferAndIsNotPaidAgain) {
    setCredits(500);
    ASSERT_NE(open(), nullptr);
    ASSERT_TRUE(tap("ButtonBuy"));
    stepFrames(1);
    const std::string stored = draftRows();
    ASSERT_NE(stored, "");
    engine::Director::destroyInstance();

    VarnDraft* screen = open();
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(screen->isPickingView());
    EXPECT_EQ(credits(), 300);
    std::string shown;
    for (const std::string& name : offerByTag())
        shown += (shown.empty() ? "" : ",") + std::string("_tempdraft_") + name + ":1";
    EXPECT_EQ(shown, stored);
    EXPECT_EQ(text("LabelBMFontCardCount"), "1/30");
}

TEST_F(DraftTest, AStoredDeckAndOfferComeBackWithTheirLinesUsed) {
    const std::vector<std::string> pending = {"uef_sniper", "bae_drone", "kht_spitter", "uef_grenadier"};
    Rows rows = {{"uef_rifleman", 2}, {"dna_larva", 6}, {"bae_turret", 4}};
    for (const std::string& name : pending) rows.emplace_back("_tempdraft_" + name, 1);
    setDraftRows(rows);
    VarnDraft* screen = open();
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(screen->isPickingView());
    // Twelve copies and a whole offer: thirteen of the thirty lines are used.
    EXPECT_EQ(screen->getTotalLines(), 30);
    EXPECT_EQ(screen->getConditionLines().size(), 17u);
    EXPECT_EQ(text("LabelBMFontCardCount"), "13/30");
    EXPECT_EQ(offerByTag(), pending);
    ASSERT_EQ(deck().size(), 3u);
    EXPECT_EQ(text("LabelBMFontUnitValue"), "12");
}

TEST_F(DraftTest, APickOfACardInTheDeckRaisesItsCountAndTheOfferBurnsForTheNext) {
    setDraftRows({{"bae_drone", 1},
                  {"_tempdraft_bae_drone", 1},
                  {"_tempdraft_uef_sniper", 1},
                  {"_tempdraft_kht_spitter", 1},
                  {"_tempdraft_uef_grenadier", 1}});
    VarnDraft* screen = open();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(text("LabelBMFontCardCount"), "2/30");
    dragToDeck(offered("bae_drone"));
    ASSERT_EQ(deck().size(), 1u);
    EXPECT_EQ(deck().front()->getName(), "bae_drone");
    EXPECT_EQ(deck().front()->getCardCount(), 2);
    EXPECT_EQ(text("LabelBMFontCardCount"), "3/30");
    // The next line's offer, none of the burnt cards left over.
    EXPECT_EQ(offer().size(), 4u);
    EXPECT_EQ(screen->getConditionLines().size(), 27u);

    dragToDeck(offer().front());
    int copies = 0;
    for (VarnBuilderCardSprite* tile : deck()) copies += tile->getCardCount();
    EXPECT_EQ(copies, 3);
    EXPECT_EQ(screen->getConditionLines().size(), 26u);
}

// However a drag ends off the deck, the card goes back to the offer: no offered card is lost.
TEST_F(DraftTest, ADragCancelledOrDroppedOffTheDeckFliesBackToTheOffer) {
    setDraftRows({{"_tempdraft_bae_drone", 1},
                  {"_tempdraft_uef_sniper", 1},
                  {"_tempdraft_kht_spitter", 1},
                  {"_tempdraft_uef_grenadier", 1}});
    struct Case {
        const char* name;
        bool cancel;
        engine::Vec2 end;
    };
    const Case kCases[] = {
        {"cancelled over the deck", true, {640, 420}},
        {"dropped above the deck", false, {640, 700}},
        {"dropped back on the offer", false, {900, 100}},
    };
    ASSERT_NE(open(), nullptr);
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(offer().size(), 4u);
        VarnBuilderCardSprite* tile = offer().front();
        const std::string name = tile->getName();
        const engine::Vec2 start = tile->getWorldPosition();
        touches()->dispatchTouchBegan(start);
        touches()->dispatchTouchMoved(start + engine::Vec2(0, 40));
        touches()->dispatchTouchMoved(c.end);
        ASSERT_NE(dragLayer()->getChildByTag(VarnDraft::kTagDragged), nullptr);
        if (c.cancel)
            touches()->dispatchTouchCancelled(c.end);
        else
            touches()->dispatchTouchEnded(c.end);
        step(kPickSeconds);
        EXPECT_EQ(dragLayer()->getChildByTag(VarnDraft::kTagDragged), nullptr);
        EXPECT_EQ(offer().size(), 4u);
        EXPECT_NE(offered(name), nullptr);
        EXPECT_TRUE(deck().empty());
    }
}

TEST_F(DraftTest, ASwipeUpOverTheZoomedCardPicksItAndAnyOtherTouchOnlyClosesTheView) {
    setDraftRows({{"_tempdraft_bae_drone", 1},
                  {"_tempdraft_uef_sniper", 1},
                  {"_tempdraft_kht_spitter", 1},
                  {"_tempdraft_uef_grenadier", 1}});
    VarnDraft* screen = open();
    ASSERT_NE(screen, nullptr);
    struct Case {
        const char* name;
        engine::Vec2 from, to;
        bool picks;
    };
    const Case kCases[] = {
        {"a tap", {640, 300}, {640, 300}, false},
        {"too far to the side", {600, 200}, {700, 400}, false},
        {"straight up", {640, 200}, {660, 400}, true},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        VarnBuilderCardSprite* tile = offered("uef_sniper");
        ASSERT_NE(tile, nullptr);
        tap(tile->getWorldPosition());
        step(0.5);
        ASSERT_TRUE(screen->getZoom()->isOpen());
        drag(c.from, c.to);
        step(kPickSeconds);
        EXPECT_FALSE(screen->getZoom()->isOpen());
        EXPECT_EQ(deck().size(), c.picks ? 1u : 0u);
        if (c.picks && !deck().empty()) {
            EXPECT_EQ(deck().front()->getName(), "uef_sniper");
        }
    }
}

TEST_F(DraftTest, LeavingWithSaveStoresTheDeckAndTheOfferForTheNextVisit) {
    setDraftRows({{"_tempdraft_bae_drone", 1},
                  {"_tempdraft_uef_sniper", 1},
                  {"_tempdraft_kht_spitter", 1},
                  {"_tempdraft_uef_grenadier", 1}});
    ASSERT_NE(open(), nullptr);
    dragToDeck(offered("uef_sniper"));
    std::vector<std::string> next;
    for (VarnBuilderCardSprite* tile : VarnDraft::sortedTilesOf(draft()->offerStrip()))
        next.push_back(tile->getName());
    ASSERT_EQ(next.size(), 4u);
    ASSERT_TRUE(tap("ButtonCancelDetail"));
    ASSERT_TRUE(runUntil(
        [&] { return runningScene() && dynamic_cast<VarnMenu*>(runningScene()->getChildByTag(0)); }, 1));
    std::string expected = "uef_sniper:1";
    for (const std::string& name : next) expected += ",_tempdraft_" + name + ":1";
    EXPECT_EQ(draftRows(), expected);

    ASSERT_NE(open(), nullptr);
    EXPECT_EQ(offerByTag(), next);
    ASSERT_EQ(deck().size(), 1u);
    EXPECT_EQ(text("LabelBMFontCardCount"), "2/30");

    // Back from the resumed picking view (its only way back saves) leaves the store as it was.
    ASSERT_TRUE(tap("ButtonCancelDetail"));
    ASSERT_TRUE(runUntil(
        [&] { return runningScene() && dynamic_cast<VarnMenu*>(runningScene()->getChildByTag(0)); }, 1));
    EXPECT_EQ(draftRows(), expected);
}

TEST_F(DraftTest, TheLastPickStoresTheDeckCreditsThreeLivesAndOpensTheDraftLobby) {
    writeDataFile("datadraft/listconditions", "001\n001\n");
    setCredits(200);
    ASSERT_NE(open(), nullptr);
    ASSERT_TRUE(tap("ButtonBuy"));
    step(kOpenSeconds);
    dragToDeck(offer().front());
    dragToDeck(offer().front());
    ASSERT_TRUE(runUntil(
        [&] { return runningScene() && runningScene()->getTag() == VarnDraftChallenge::kSceneTag; }, 2.0));
    EXPECT_EQ(number("select sum(CardCount) from DraftCards"), 2);
    EXPECT_EQ(number("select count(*) from DraftCards where CardName like '%tempdraft%'"), 0);
    EXPECT_EQ(draftLives(), 3);
    EXPECT_EQ(VarnGameSetting::ofScene(runningScene()), &setting());
}

// A deck the list has used up comes back to the picking on every visit while it holds fewer than 30
// cards: the run keeps the lives it has, and lives left from another run do not carry into it.
TEST_F(DraftTest, AFinishedDeckGivesItsRunThreeLivesOnceWhateverTheVisits) {
    writeDataFile("datadraft/listconditions", "001\n001\n");
    struct Case {
        const char* name;
        int livesBefore;
        int livesAfter;
    };
    const Case kCases[] = {
        {"a new run", 0, 3},
        {"a run under way", 2, 2},
        {"lives left from another run", 5, 3},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        execSealed(5, "UPDATE DraftSetting SET Wins = 0, Lives = " + std::to_string(c.livesBefore) +
                          " where Id = 1");
        setDraftRows({{"bae_drone", 2}});
        // Only as far as the fade: the visit hands over to the lobby by itself.
        ASSERT_NE(openScreen<VarnDraft>(0), nullptr);
        ASSERT_TRUE(runUntil(
            [&] { return runningScene() && runningScene()->getTag() == VarnDraftChallenge::kSceneTag; },
            3.0));
        EXPECT_EQ(draftLives(), c.livesAfter);
        EXPECT_EQ(draftRows(), "bae_drone:2");
    }
}

// In the draft against the computer a run pays for itself and picks every card without a touch.
TEST_F(DraftTest, TheComputersRunPaysPicksThirtyCardsAndReachesTheLobby) {
    setting().setDraftplayerBotState(1);
    setCredits(500);
    openScreen<VarnDraft>(0.1);
    ASSERT_TRUE(runUntil(
        [&] { return runningScene() && runningScene()->getTag() == VarnDraftChallenge::kSceneTag; }, 200));
    EXPECT_EQ(credits(), 300);
    EXPECT_EQ(number("select sum(CardCount) from DraftCards"), 30);
    EXPECT_EQ(number("select count(*) from DraftCards where CardName like '%tempdraft%'"), 0);
    EXPECT_EQ(draftLives(), 3);
    EXPECT_EQ(logCount("TAG - 55"), 1u);
}

}  // namespace
}  // namespace varn::test
