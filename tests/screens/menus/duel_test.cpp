// The duel set-up on its real layout, the real sprite sheets and a copy of the packaged data base
// (six base decks), stepped in simulated time with taps through the harness: the intro and the deck
// list, the packs and the deck panel, the strip, Play into the battle and Cancel back to the menu,
// and the set-up's failure paths (no deck, short decks, missing widgets, repeated taps).
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Classes/GameEffects/VarnLampContainer.h"
#include "Classes/GameEffects/VarnSoundPlayer.h"
#include "Classes/GameScene/VarnGame.h"
#include "data/VarnAllCardData.h"
#include "data/VarnCryptoPath.h"
#include "data/VarnGameSetting.h"
#include "data/VarnLocalized.h"
#include "engine/director/Director.h"
#include "engine/director/TransitionFade.h"
#include "engine/director/TransitionScene.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/nodes/Scene.h"
#include "engine/render/LabelBMFont.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/ui/Helper.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "menus/VarnDuel.h"
#include "menus/VarnMenu.h"
#include "tests/screens/menus/MenusTest.h"
#include "ui/VarnBuilderDeckConteiner.h"

namespace varn::test {
namespace {

constexpr const char* kSheets[] = {"graphics/DeckContainer0.plist", "graphics/CardBack0.plist",
                                   "scene/duel/DuelCenter0.plist"};
constexpr int kBaseDecks = 6;
// The upper limit for waiting until the strip is filled, not a fixed delay: runUntil goes on as
// soon as its condition holds.
constexpr double kOpenSeconds = 2.0;
// A little more than one slide of the deck panel, so the panel is at rest after this step.
constexpr double kPanelSeconds = 0.3;
// The deck names also serve as the names of their tiles, so the tests tap a tile by its deck name.
// These two are the decks with the ids 1 and 3.
constexpr const char* kFirstDeck = "UEF Base Deck";
constexpr const char* kThirdDeck = "KHT Base Deck";

// Opens the duel set-up through a real scene change, and several tests do so more than once in one
// body. The helpers look nodes up again at each call, so they follow the scene that is running
// now.
class DuelTest : public MenusTest {
protected:
    void SetUp() override {
        MenusTest::SetUp();
        for (const char* sheet : kSheets)
            ASSERT_TRUE(engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(sheet)) << sheet;
        // Sounds are switched on because the tests count the press sounds to see that a tap was
        // taken.
        VarnSoundPlayer::setPlaySound(true);
        VarnSoundPlayer::setPlayMusic(true);
        setting().setUserName("Tester");
        setting().setGameType(VarnGameSetting::kGameTypeDuel);
    }
    void TearDown() override {
        // The director goes first, so its scenes are released before the sound player and the card
        // data they use. The other singletons are purged so that what one test loads or switches
        // does not reach the next.
        engine::Director::destroyInstance();
        VarnSoundPlayer::purge();
        VarnAllCardData::purge();
        VarnCryptoPath::purge();
        MenusTest::TearDown();
    }

    // Fades to the set-up as the menu does; the scene bears the duel's tag unless told otherwise.
    engine::Scene* openDuel(int sceneTag = VarnDuel::kSceneTag) {
        engine::Scene* scene = VarnDuel::scene();
        scene->setTag(sceneTag);
        // The tag and the setting record are put on the scene before the change starts, because
        // the set-up works with both. The scene is returned so that a test can change its tag
        // later.
        scene->setUserData(&setting());
        engine::Director::getInstance()->replaceScene(engine::TransitionFade::create(0.1f, scene));
        return scene;
    }
    // Opens the set-up and runs it until its strip is filled and the tiles have grown.
    void openDuelAndWait() {
        openDuel();
        ASSERT_TRUE(
            runUntil([&] { return duel() && strip() && !strip()->getChildren().empty(); }, kOpenSeconds));
        // The first wait ends when tiles exist, but they are still growing then. The extra time
        // lets them reach full size before anything is tapped or measured.
        step(0.6);
    }

    VarnDuel* duel() const { return dynamic_cast<VarnDuel*>(findByTags({VarnDuel::kLayerTag})); }
    engine::ui::Widget* widget(const std::string& name) const {
        return dynamic_cast<engine::ui::Widget*>(findByName(name));
    }
    engine::ui::ScrollView* strip() const {
        return dynamic_cast<engine::ui::ScrollView*>(findByName("ScrollViewDeckName"));
    }
    engine::ui::Widget* pack(int side) const {
        return widget(side == VarnDuel::kSidePlayer ? "ImageViewDeckPackLeft" : "ImageViewDeckPackRight");
    }
    std::string text(const std::string& name) const {
        auto* label = dynamic_cast<engine::ui::TextBase*>(findByName(name));
        // A missing label gives its own name in the text, so a failed comparison tells which
        // widget was not found.
        return label ? label->getString() : "<no " + name + ">";
    }
    engine::ui::TextBase* packCount(int side) const {
        // The pack must exist, as it is used without a check. The result is null when no count has
        // been put on it.
        return dynamic_cast<engine::ui::TextBase*>(pack(side)->getChildByTag(VarnDuel::kTagPackCount));
    }
    std::string packLamps(int side) const {
        std::string flags;
        auto* lamps = dynamic_cast<VarnLampContainer*>(pack(side)->getChildByTag(VarnDuel::kTagPackLamps));
        // The lamps are written as one character per faction, so a pack and a tile can be compared
        // as plain texts. A pack without lamps gives an empty text.
        if (lamps) lamps->recordFractionFilter(flags);
        return flags;
    }
    std::string tileLamps(int deckId) const {
        std::string flags;
        // Each tile bears its deck's id as its tag, which is why an id finds the tile here and why
        // the tags read in order give the ids on offer.
        auto* tile = dynamic_cast<VarnBuilderDeckConteiner*>(strip()->getChildByTag(deckId));
        if (tile && tile->getLampContainer()) tile->getLampContainer()->recordFractionFilter(flags);
        return flags;
    }
    std::vector<int> offeredIds() const {
        std::vector<int> ids;
        for (engine::Node* tile : strip()->getChildren()) ids.push_back(tile->getTag());
        return ids;
    }
    // Taps a pack and lets the deck panel slide out.
    void choose(int side) {
        ASSERT_TRUE(tap(side == VarnDuel::kSidePlayer ? "ImageViewDeckPackLeft" : "ImageViewDeckPackRight"));
        step(kPanelSeconds);
        // Asked after the slide, because the caller taps a tile next and the tiles must be in
        // reach by then.
        ASSERT_TRUE(duel()->isPanelShown());
    }
    bool runUntilLeft(int tag) {
        return runUntil(
            [&] {
                // During a fade the running scene is the transition itself, so both conditions are
                // needed to know that the new scene has fully taken over.
                return !dynamic_cast<engine::TransitionScene*>(runningScene()) &&
                       runningScene()->getTag() == tag;
            },
            1.0);
    }
    void addDeck(int id, const std::string& name, int cards) {
        exec("insert into PlayerDecks (Id, DeckName, Base) values (" + std::to_string(id) + ", '" + name +
             "', 0)");
        exec("insert into PlayerDefaultFration (PlayerDeckId, DefaultFractionTag, CardBackName) values (" +
             std::to_string(id) + ", 4, 'Cardback_ISD')");
        // The whole deck is one row with a count: 29 cards are a single entry with CardCount 29.
        // The name is also what tap() looks for later.
        exec("insert into PlayerCards (PlayerDeckId, CardName, CardCount) values (" + std::to_string(id) +
             ", 'uef_sniper', " + std::to_string(cards) + ")");
    }
};

TEST_F(DuelTest, TheIntroBringsTheRegionsHomeAndTheFirstDeckGoesToBothSides) {
    // A second, untouched copy of the layout supplies the home positions, because the screen moves
    // its own regions away as soon as the intro begins.
    engine::Node* layout = engine::LayoutLoader::loadSceneFile(VarnDuel::kLayoutFile);
    ASSERT_NE(layout, nullptr);
    const engine::Vec2 centerHome = layout->getChildByTag(VarnDuel::kTagCenterNode)->getPosition();
    const engine::Vec2 upHome = layout->getChildByTag(VarnDuel::kTagUpNode)->getPosition();
    // No deck has these ids, so they cannot be mistaken for the default choice, deck 1, and it
    // shows if the set-up overwrites the record too early.
    setting().setPlayerDeckId(42);
    setting().setOpponentDeckId(43);

    openDuel();
    // The fade of 0.1 s is over but the intro is not: the centre is still away from home and no
    // deck has been chosen.
    step(0.15);
    ASSERT_NE(duel(), nullptr);
    EXPECT_EQ(setting().getOpponentName(), "AI");
    EXPECT_EQ(setting().getOpponentAvatarName(), "a_default");
    EXPECT_EQ(text("LabelBMFontPlayer"), "Tester");
    EXPECT_EQ(text("LabelBMFontOpponent"), "AI");
    EXPECT_EQ(text("LabelBMFontDuel"), VarnLocalized::getString("MM_duel"));
    engine::Node* root = duel()->getChildByTag(VarnDuel::kTagLayoutRoot);
    EXPECT_NE(root->getChildByTag(VarnDuel::kTagCenterNode)->getPosition(), centerHome);
    EXPECT_NE(root->getChildByTag(VarnDuel::kTagBackgroundNode), nullptr);
    EXPECT_EQ(duel()->getPlayerDeckId(), 0);

    ASSERT_TRUE(runUntil([&] { return !strip()->getChildren().empty(); }, kOpenSeconds));
    step(0.6);
    EXPECT_EQ(root->getChildByTag(VarnDuel::kTagCenterNode)->getPosition(), centerHome);
    EXPECT_EQ(root->getChildByTag(VarnDuel::kTagUpNode)->getPosition(), upHome);
    EXPECT_EQ(offeredIds(), (std::vector<int>{1, 2, 3, 4, 5, 6}));
    EXPECT_FLOAT_EQ(strip()->getChildren().back()->getScale(), 1.0f);
    EXPECT_EQ(duel()->getPlayerDeckId(), 1);
    EXPECT_EQ(duel()->getOpponentDeckId(), 1);
    for (int side : {VarnDuel::kSidePlayer, VarnDuel::kSideOpponent}) {
        SCOPED_TRACE(side);
        ASSERT_NE(packCount(side), nullptr);
        EXPECT_EQ(packCount(side)->getString(),
                  std::to_string(
                      dynamic_cast<VarnBuilderDeckConteiner*>(strip()->getChildByTag(1))->getCardCount()));
        EXPECT_EQ(packCount(side)->getColor(), (engine::Color3B{255, 255, 255}));
        EXPECT_EQ(packLamps(side), tileLamps(1));
        EXPECT_TRUE(pack(side)->getChildByTag(VarnDuel::kTagPackLock)->isVisible());
        EXPECT_NE(pack(side)->getChildByTag(VarnDuel::kTagPackCardBack), nullptr);
    }
    // A deck of the first faction alone lights the first of the six lamps.
    EXPECT_EQ(packLamps(VarnDuel::kSidePlayer), "100000");
    EXPECT_EQ(text("LabelBMFontNameLeft"), kFirstDeck);
    EXPECT_EQ(text("LabelBMFontNameRight"), kFirstDeck);
    engine::Node* centerLayer = root->getChildByTag(VarnDuel::kTagCenterNode)->getChildren().front();
    EXPECT_NE(centerLayer->getChildByTag(VarnDuel::kTagFireFirst), nullptr);
    EXPECT_NE(centerLayer->getChildByTag(VarnDuel::kTagFireSecond), nullptr);
    // The record keeps its ids until Play.
    EXPECT_EQ(setting().getPlayerDeckId(), 42);
    EXPECT_FALSE(logContains("is missing"));
}

TEST_F(DuelTest, TheStartCallbackWaitsUntilTheSceneBearsTheDuelsTag) {
    // With tag 0 the start callback does not accept the scene. It logs and asks again later, so
    // the strip is empty even after a full second and fills within 0.2 s once the tag is right.
    engine::Scene* scene = openDuel(0);
    step(1.0);
    EXPECT_TRUE(logContains("scene not load!!!"));
    EXPECT_TRUE(strip()->getChildren().empty());
    scene->setTag(VarnDuel::kSceneTag);
    step(0.2);
    EXPECT_EQ(strip()->getChildren().size(), static_cast<size_t>(kBaseDecks));
}

TEST_F(DuelTest, ShortDecksStayOutUnlessTestFunctionsAreOnAndTheStripFitsItsTiles) {
    // The widths fit 1.1 tile widths per deck plus 0.1: six decks give 6.7 and seven give 7.8.
    // With five decks the inner width is the strip's own width.
    struct Case {
        const char* name;
        int cards;
        bool testFunctions;
        std::vector<int> removed;
        bool offered;
        float widthInTiles;  // 0: the strip's own width
    };
    const Case kCases[] = {
        {"29 cards, switch off", 29, false, {}, false, 6.7f},
        {"29 cards, switch on", 29, true, {}, true, 7.8f},
        {"30 cards, switch off", 30, false, {}, true, 7.8f},
        {"five decks", 29, false, {2}, false, 0},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        // The cases share one data base, so the extra deck of the case before is taken out first,
        // its dependent rows before the deck itself. Removed base decks are not put back, so the
        // case that removes one stands last.
        exec("delete from PlayerCards where PlayerDeckId = 9");
        exec("delete from PlayerDefaultFration where PlayerDeckId = 9");
        exec("delete from PlayerDecks where Id = 9");
        addDeck(9, "Short", c.cards);
        for (int id : c.removed) exec("delete from PlayerDecks where Id = " + std::to_string(id));
        // The switch is set before the set-up opens, because it decides which decks become tiles.
        setting().setAccessTestFunctions(c.testFunctions);
        openDuelAndWait();
        const std::vector<int> ids = offeredIds();
        EXPECT_EQ(std::find(ids.begin(), ids.end(), 9) != ids.end(), c.offered);
        const float tileWidth = strip()->getChildren().front()->getContentSize().width;
        const float expected =
            c.widthInTiles > 0 ? c.widthInTiles * tileWidth : strip()->getContentSize().width;
        EXPECT_NEAR(strip()->getInnerContainerSize().width, expected, 0.01);
        // Holds for the short deck that is offered only thanks to the switch.
        if (c.offered && c.cards < VarnBuilderDeckConteiner::kFullDeck) {
            // Chosen for the computer, the short deck shows its count in red on the right pack only.
            choose(VarnDuel::kSideOpponent);
            // The seventh tile stands past the strip's window until the strip is scrolled.
            strip()->jumpToRight();
            ASSERT_TRUE(tap("Short"));
            step(kPanelSeconds);
            EXPECT_EQ(packCount(VarnDuel::kSideOpponent)->getString(), "29");
            EXPECT_EQ(packCount(VarnDuel::kSideOpponent)->getColor(), (engine::Color3B{255, 0, 0}));
            EXPECT_EQ(packCount(VarnDuel::kSidePlayer)->getColor(), (engine::Color3B{255, 255, 255}));
        }
    }
}

TEST_F(DuelTest, ChoosingForOneSideChangesOnlyThatSidesPackNameAndDeck) {
    struct Case {
        int side;
        const char* title;
        const char* changedName;
        const char* keptName;
    };
    for (const Case& c :
         {Case{VarnDuel::kSideOpponent, "AI", "LabelBMFontNameRight", "LabelBMFontNameLeft"},
          Case{VarnDuel::kSidePlayer, "Tester", "LabelBMFontNameLeft", "LabelBMFontNameRight"}}) {
        SCOPED_TRACE(c.title);
        // Each case opens a fresh set-up, which puts the first deck on both sides again, so the
        // choice made for one side does not carry over to the next case.
        openDuelAndWait();
        const int other = c.side == VarnDuel::kSidePlayer ? VarnDuel::kSideOpponent : VarnDuel::kSidePlayer;
        // Sounds of earlier openings are still counted, so the test compares with the number
        // before the tap and not with a fixed value.
        const size_t presses = pressSounds();
        choose(c.side);
        EXPECT_EQ(pressSounds(), presses + 1);
        EXPECT_TRUE(logContains("Touch Tag = " + std::to_string(c.side)));
        EXPECT_EQ(duel()->getSide(), c.side);
        engine::Node* layer =
            findByTags({VarnDuel::kLayerTag, VarnDuel::kTagLayoutRoot, VarnDuel::kTagDeckPanelNode})
                ->getChildren()
                .front();
        auto* title = dynamic_cast<engine::LabelBMFont*>(
            layer->getChildByTag(VarnDuel::kTagPanelTitle)->getChildByTag(VarnDuel::kTagPanelTitleLabel));
        ASSERT_NE(title, nullptr);
        EXPECT_EQ(title->getString(), c.title);

        ASSERT_TRUE(tap(kThirdDeck));
        // The panel counts as hidden from the moment the deck is chosen, while the slide itself is
        // still running. Only after the step is it no longer moving.
        EXPECT_FALSE(duel()->isPanelShown());
        step(kPanelSeconds);
        EXPECT_FALSE(duel()->isPanelMoving());
        const int chosen =
            c.side == VarnDuel::kSidePlayer ? duel()->getPlayerDeckId() : duel()->getOpponentDeckId();
        const int kept =
            c.side == VarnDuel::kSidePlayer ? duel()->getOpponentDeckId() : duel()->getPlayerDeckId();
        EXPECT_EQ(chosen, 3);
        EXPECT_EQ(kept, 1);
        EXPECT_EQ(text(c.changedName), kThirdDeck);
        EXPECT_EQ(text(c.keptName), kFirstDeck);
        EXPECT_EQ(packLamps(c.side), tileLamps(3));
        EXPECT_EQ(packLamps(other), tileLamps(1));
        // Decks 1 and 3 must have different lamps, otherwise the two comparisons above could pass
        // with the sides swapped.
        EXPECT_NE(packLamps(c.side), packLamps(other));
    }
}

TEST_F(DuelTest, TheDeckPanelSlidesOnceAtATimeAndATouchOnTheCenterClosesIt) {
    openDuelAndWait();
    engine::Node* root = duel()->getChildByTag(VarnDuel::kTagLayoutRoot);
    engine::Node* panel = root->getChildByTag(VarnDuel::kTagDeckPanelNode);
    const float panelHome = panel->getPositionY();
    duel()->_showOrHideDeckPanel(true);
    // A second request during the slide is no slide.
    duel()->_showOrHideDeckPanel(false);
    step(kPanelSeconds);
    EXPECT_TRUE(duel()->isPanelShown());
    EXPECT_FLOAT_EQ(panel->getPositionY(), panelHome + VarnDuel::kPanelShift);

    // The center region is out of sight now; its touch handler closes the panel all the same.
    duel()->_onTouchCenterNode(widget("Panel_DuelCenter"), engine::ui::TOUCH_EVENT_ENDED);
    step(kPanelSeconds);
    EXPECT_FALSE(duel()->isPanelShown());
    EXPECT_FLOAT_EQ(panel->getPositionY(), panelHome);
    // With the panel in, the centre takes the touch and nothing moves.
    ASSERT_TRUE(tap("ImageViewVS"));
    step(kPanelSeconds);
    EXPECT_FLOAT_EQ(panel->getPositionY(), panelHome);
}

TEST_F(DuelTest, TheStripArrowsStepAQuarterAndFadeTheTilesAtTheEdges) {
    openDuelAndWait();
    choose(VarnDuel::kSidePlayer);
    EXPECT_NEAR(strip()->getPercentHorizontal(), 0, 0.5);
    // The left button raises the percentage and the right one lowers it, a quarter of the strip
    // each time.
    ASSERT_TRUE(tap("ButtonDeckNameLeft"));
    step(0.25);
    EXPECT_NEAR(strip()->getPercentHorizontal(), 25, 0.5);
    // One step was made before, so four more would lead to 125 percent. The strip has to stop at
    // 100.
    for (int i = 0; i < 4; ++i) {
        ASSERT_TRUE(tap("ButtonDeckNameLeft"));
        step(0.25);
    }
    EXPECT_NEAR(strip()->getPercentHorizontal(), 100, 0.5);
    auto* first = dynamic_cast<VarnBuilderDeckConteiner*>(strip()->getChildByTag(1));
    auto* last = dynamic_cast<VarnBuilderDeckConteiner*>(strip()->getChildByTag(6));
    // At the far end the first tile has left the window and is faded, while the last one is the
    // clearer of the two.
    EXPECT_LT(first->getOpacity(), 255);
    EXPECT_GT(last->getOpacity(), first->getOpacity());
    ASSERT_TRUE(tap("ButtonDeckNameRight"));
    step(0.25);
    EXPECT_NEAR(strip()->getPercentHorizontal(), 75, 0.5);
    // The first tile is out of sight now; the player takes the last. The right pack's tile is the
    // first: its pack scrolls the strip back to the start.
    ASSERT_TRUE(tap(last->getName()));
    step(kPanelSeconds);
    choose(VarnDuel::kSideOpponent);
    step(0.6);
    EXPECT_NEAR(strip()->getPercentHorizontal(), 0, 0.5);
}

TEST_F(DuelTest, PlayOpensOneBattleWithTheChosenDecksAndStampsThePlayersDeck) {
    // The battle needs the card data. The switch is set before the load so that it already applies
    // to it.
    VarnCryptoPath::sharedCryptoPath()->setDesableCrypto(true);
    VarnAllCardData::sharedAllCardData()->loadAllData();
    openDuelAndWait();
    choose(VarnDuel::kSideOpponent);
    ASSERT_TRUE(tap(kThirdDeck));
    step(kPanelSeconds);
    // All decks get the same old time, and only after the choice is made, so a changed time can
    // come from Play alone.
    exec("update PlayerDecks set UpdateTime = '2000-01-01 00:00:00'");
    // The place of the button is kept, because the third tap comes a frame later, when the scene
    // change is already under way.
    const engine::Vec2 play = widget("ButtonJoin")->getWorldPosition();
    tap(play);
    tap(play);
    stepFrames(1);
    tap(play);
    ASSERT_TRUE(runUntil([&] { return !dynamic_cast<engine::TransitionScene*>(runningScene()); }, 1.0));
    EXPECT_NE(dynamic_cast<VarnGame*>(runningScene()->getChildByTag(VarnGame::kLayerTag)), nullptr);
    EXPECT_EQ(runningScene()->getUserData(), &setting());
    EXPECT_EQ(logCount("VarnGame()"), 1u);
    EXPECT_TRUE(logContains("~VarnDuel()"));
    EXPECT_EQ(setting().getGameType(), VarnGameSetting::kGameTypeDuel);
    // Here the chosen ids do reach the record: deck 1, the default for the player, and deck 3 for
    // the computer. The stamp goes to the player's deck only, so deck 3 keeps the old time.
    EXPECT_EQ(setting().getPlayerDeckId(), 1);
    EXPECT_EQ(setting().getOpponentDeckId(), 3);
    EXPECT_EQ(setting().getOpponentName(), "AI");
    EXPECT_NE(value("select UpdateTime from PlayerDecks where Id = 1"), "2000-01-01 00:00:00");
    EXPECT_EQ(value("select UpdateTime from PlayerDecks where Id = 3"), "2000-01-01 00:00:00");
}

TEST_F(DuelTest, CancelReturnsToTheMenuOnceAndLeavesTheRecordsDecks) {
    setting().setPlayerDeckId(7);
    setting().setOpponentDeckId(8);
    openDuelAndWait();
    choose(VarnDuel::kSideOpponent);
    // A choice other than the default is made first, so the unchanged ids 7 and 8 at the end show
    // that Cancel drops it.
    ASSERT_TRUE(tap(kThirdDeck));
    step(kPanelSeconds);
    const size_t presses = pressSounds();
    ASSERT_TRUE(tap("ButtonCancel"));
    EXPECT_EQ(pressSounds(), presses + 1);
    // Both taps still hit their buttons, but the first Cancel has settled the way out. A second
    // menu or a battle would show in the log counts below.
    ASSERT_TRUE(tap("ButtonCancel"));
    ASSERT_TRUE(tap("ButtonJoin"));
    ASSERT_TRUE(runUntilLeft(VarnMenu::kSceneTag));
    EXPECT_EQ(runningScene()->getUserData(), &setting());
    EXPECT_EQ(logCount("VarnMenu()"), 1u);
    EXPECT_FALSE(logContains("VarnGame()"));
    EXPECT_EQ(setting().getPlayerDeckId(), 7);
    EXPECT_EQ(setting().getOpponentDeckId(), 8);
}

TEST_F(DuelTest, WithoutAnyDeckPlayStaysOnTheSetUp) {
    exec("delete from PlayerDecks");
    setting().setPlayerDeckId(7);
    openDuel();
    // Waits for the log line, because the strip stays empty here and openDuelAndWait would run
    // into its time limit.
    ASSERT_TRUE(runUntil([&] { return logContains("VarnDuel: no deck to offer"); }, kOpenSeconds));
    EXPECT_EQ(duel()->getPlayerDeckId(), 0);
    EXPECT_EQ(duel()->getOpponentDeckId(), 0);
    // The tap itself succeeds, and it is the set-up that refuses to start: without a deck it logs,
    // stays open and leaves id 7 in the record.
    ASSERT_TRUE(tap("ButtonJoin"));
    step(0.3);
    EXPECT_TRUE(logContains("VarnDuel: no deck to play; the set-up stays"));
    EXPECT_FALSE(logContains("VarnGame()"));
    EXPECT_NE(duel(), nullptr);
    EXPECT_EQ(setting().getPlayerDeckId(), 7);
    // A pack still opens the empty panel (which moves Play out of sight).
    choose(VarnDuel::kSidePlayer);
    // Cancel still leads back.
    ASSERT_TRUE(tap("ButtonCancel"));
    ASSERT_TRUE(runUntilLeft(VarnMenu::kSceneTag));
}

TEST_F(DuelTest, AMissingWidgetIsLoggedAndTheRestOfTheScreenWorks) {
    struct Case {
        const char* widget;
        int node;
    };
    for (const Case& c : {Case{"ImageViewVS", VarnDuel::kTagCenterNode},
                          Case{"LabelBMFontNameRight", VarnDuel::kTagCenterNode}}) {
        SCOPED_TRACE(c.widget);
        openDuel();
        step(0.15);
        ASSERT_NE(duel(), nullptr);
        // The widget is taken out after the layout has been loaded but before the start callback
        // fills the strip. openDuelAndWait would be too late for that, so the opening is done by
        // hand here.
        widget(c.widget)->removeFromParent();
        ASSERT_TRUE(runUntil([&] { return !strip()->getChildren().empty(); }, kOpenSeconds));
        step(0.6);
        EXPECT_TRUE(logContains(std::string("VarnDuel: widget ") + c.widget + " of node " +
                                std::to_string(c.node) + " is missing"));
        EXPECT_EQ(text("LabelBMFontNameLeft"), kFirstDeck);
        choose(VarnDuel::kSideOpponent);
        ASSERT_TRUE(tap(kThirdDeck));
        step(kPanelSeconds);
        // The choice counts even in the case where the label for the opponent's deck name is the
        // one missing.
        EXPECT_EQ(duel()->getOpponentDeckId(), 3);
    }
}

}  // namespace
}  // namespace varn::test
