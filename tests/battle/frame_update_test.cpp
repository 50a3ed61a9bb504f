// The battle's frame update and turn timer on a real battle: the radial clock in the timed game
// types, what runs it down, freezes it and stops it, what its expiry plays for the player, and the
// frame update's handling of dropped cards, aimed releases and zoom requests.
#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "Classes/GameEffects/VarnZoomAnimate.h"
#include "Classes/GameScene/VarnCard.h"
#include "Classes/GameScene/VarnGame.h"
#include "Classes/GameScene/VarnGameTags.h"
#include "Classes/GameScene/VarnStatistics.h"
#include "data/VarnCardData.h"
#include "data/VarnGameSetting.h"
#include "engine/armature/ArmatureDataManager.h"
#include "engine/base/Array.h"
#include "engine/director/Director.h"
#include "engine/render/ProgressTimer.h"
#include "engine/ui/Helper.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Widget.h"
#include "tests/battle/BattleTest.h"

namespace varn::test {
namespace {

using namespace varn_game;

// The battle's log line for the change into the action phase. Tests wait for it, because the cards
// still move for a moment after the opponent's placement.
constexpr const char* kPhaseAtRest = "VarnGame: placement at rest, the action phase opens";
constexpr int kDuel = VarnGameSetting::kGameTypeDuel;
constexpr int kOnline = VarnGameSetting::kGameTypeOnline;
// One tick of the clock is 1 %; a tick may fall either side of a frame boundary.
constexpr float kTickSlack = 1.01f;

// Opens a battle up to a chosen phase and reads its clock and zoom view from the scene.
class FrameUpdateTest : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        // The armature files are loaded by hand before a battle is opened, and the file name is
        // added to the message if one cannot be read.
        for (const char* file : {"animations/Lighting.ExportJson", "animations/SkipTurn.ExportJson"})
            ASSERT_TRUE(engine::ArmatureDataManager::getInstance()->addArmatureFileInfo(file)) << file;
        for (int deck : {1, 2}) saveDeck(deck, {{"uef_rifleman", 3}, {"uef_grenadier", 2}}, "100000");
    }

    // A battle dealt and in its first tactics phase; the game type and the test switch are what the
    // timer sees from then on.
    VarnGame* openTactics(int gameType, bool testSwitch) {
        setting().setAccessTestFunctions(testSwitch);
        // Every battle is dealt as a duel, and the game type is switched only afterwards. All
        // types thus start from the same table and differ in what the timer reads from the
        // setting.
        VarnGame* game = openBattle(kDuel);
        stepPastDeal();
        setting().setGameType(gameType);
        return game;
    }

    // The action phase with one unit of each side on the table; the one of higher initiative acts.
    VarnGame* openAction(int gameType, bool testSwitch, int playerInitiative, int opponentInitiative) {
        VarnGame* game = openTactics(gameType, testSwitch);
        // Stops before the cards are used; the tests check the result for null.
        if (!game) return nullptr;
        player_ = cardsOfSide(1).at(0);
        opponent_ = cardsOfSide(2).at(0);
        EXPECT_TRUE(game->_putCardInArea(player_, 2));
        EXPECT_TRUE(game->_putCardInArea(opponent_, 3));
        // Set before the action phase opens, since the order of acting is decided from these
        // values. With 6 against 5 the player's card acts first, with 5 against 6 the opponent's.
        static_cast<VarnCard*>(player_)->getCardData()->setInitiative(playerInitiative);
        static_cast<VarnCard*>(opponent_)->getCardData()->setInitiative(opponentInitiative);
        // An empty list means that the opponent places nothing more, and its move ends the
        // placement.
        game->_moveOpponentCardsOnTable({});
        EXPECT_TRUE(runUntil([&] { return logContains(kPhaseAtRest); }, 3));
        return game;
    }

    // Gives the percentage left on the clock, 100 when full, or -1 when the timer is not in the
    // scene. The -1 is no valid reading, so a missing timer fails a comparison with 100.
    float clock() const {
        engine::Node* panel = findByTags({VarnGame::kLayerTag, kTagLayoutRoot, kTagPanelTime});
        engine::Node* layer = panel && !panel->getChildren().empty() ? panel->getChildren().front() : nullptr;
        auto* timer =
            layer ? dynamic_cast<engine::ProgressTimer*>(layer->getChildByTag(kTagTurnTimer)) : nullptr;
        return timer ? timer->getPercentage() : -1;
    }

    // Looks up a widget by name below the tagged node of the layout, and gives null if that node
    // is absent.
    engine::ui::Widget* widget(int nodeTag, const char* name) const {
        engine::Node* node = findByTags({VarnGame::kLayerTag, kTagLayoutRoot, nodeTag});
        return node ? engine::ui::seekWidgetByName(node, name) : nullptr;
    }

    engine::Node* zoomNode() const { return findByTags({VarnGame::kLayerTag, kTagLayoutRoot, kTagZoom}); }

    engine::Node* player_ = nullptr;
    engine::Node* opponent_ = nullptr;
};

// The timed flag tells whether the clock has to run for this game type and test switch.
struct TimedCase {
    const char* name;
    int gameType;
    bool testSwitch;
    bool timed;
};

const TimedCase kTimedCases[] = {
    {"duel", kDuel, false, false},
    {"campaign", VarnGameSetting::kGameTypeCampaign, false, false},
    {"tutorial", VarnGameSetting::kGameTypeTutorial, false, false},
    {"duel with the test switch", kDuel, true, true},
    {"online challenge", kOnline, false, true},
    {"type 2", VarnGameSetting::kGameTypeUnused, false, true},
    {"online against a bot", VarnGameSetting::kGameTypeOnlineBot, false, true},
    {"draft", VarnGameSetting::kGameTypeDraft, false, true},
    {"draft against a bot", VarnGameSetting::kGameTypeDraftBot, false, true},
};

class TurnTimerTypeTest : public FrameUpdateTest, public ::testing::WithParamInterface<TimedCase> {};

// Covers both halves of the rule: in a timed game the clock falls at the right pace, in the others
// it does not move even after the whole time is up.
TEST_P(TurnTimerTypeTest, AnActionTimerOf31SecondsRunsOnlyInTheTimedGameTypes) {
    const TimedCase& c = GetParam();
    ASSERT_NE(openAction(c.gameType, c.testSwitch, 6, 5), nullptr);
    // Read after the phase has opened, because a running clock may already have lost a tick or
    // more by then.
    const float start = clock();
    step(3.1);
    if (c.timed) {
        // 31 s over 100 ticks: one every 0.31 s.
        EXPECT_NEAR(clock(), start - 10, kTickSlack);
    } else {
        EXPECT_EQ(start, 100);
        // Longer than the 31 seconds of the timer, so a clock that ran unseen would have passed
        // for the player by now.
        step(40);
        EXPECT_EQ(clock(), 100);
        EXPECT_FALSE(static_cast<VarnCard*>(player_)->getCardData()->isCardMadeMove());
    }
}

INSTANTIATE_TEST_SUITE_P(GameTypes, TurnTimerTypeTest, ::testing::ValuesIn(kTimedCases),
                         [](const auto& info) {
                             // GoogleTest accepts only letters, digits and underscores in these
                             // names, so the spaces are dropped: "type 2" becomes "type2". The
                             // cast is needed because isalnum is undefined for negative values.
                             std::string name;
                             for (const char* c = info.param.name; *c; ++c)
                                 if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
                             return name;
                         });

TEST_F(FrameUpdateTest, ATacticsTimerTicksEvery046SecondsAndTheClosedLidHoldsItFull) {
    ASSERT_NE(openTactics(kDuel, true), nullptr);
    // The clock runs once the phase's announcement has opened the lid.
    ASSERT_TRUE(runUntil([&] { return clock() < 100; }, 5));
    const float start = clock();
    // Ten ticks of 0.46 seconds. The full clock therefore lasts 46 seconds.
    step(4.6);
    EXPECT_NEAR(clock(), start - 10, kTickSlack);

    engine::ui::Widget* lid = widget(kTagPanelTime, "ImageViewLid");
    ASSERT_NE(lid, nullptr);
    lid->setVisible(true);
    step(1);
    // Closing the lid does not merely pause the clock, it fills it up again.
    EXPECT_EQ(clock(), 100);
    // More than the 46 seconds of a full clock, so an expiry hidden behind the lid would show in
    // the log checked below.
    step(60);
    EXPECT_EQ(clock(), 100);
    EXPECT_FALSE(logContains("On bot play"));
    lid->setVisible(false);
    step(4.6);
    // Counted from 100 and not from the value before the lid closed: once opened, the clock starts
    // afresh.
    EXPECT_NEAR(clock(), 90, kTickSlack);
}

struct TacticsExpiryCase {
    const char* name;
    bool cardOnTable;
    const char* expected;
};

class TacticsExpiryTest : public FrameUpdateTest, public ::testing::WithParamInterface<TacticsExpiryCase> {};

// What the expiry does depends on the table. Without a card of the player the computer plays for
// them and the phase is still tactics; with one, the placement is taken as finished and the action
// phase opens.
TEST_P(TacticsExpiryTest, TheTacticsTimerPlaysForThePlayerWhenItRunsOut) {
    const TacticsExpiryCase& c = GetParam();
    VarnGame* game = openTactics(kDuel, true);
    ASSERT_NE(game, nullptr);
    if (c.cardOnTable) {
        ASSERT_TRUE(game->_putCardInArea(cardsOfSide(1).at(0), 2));
    }
    // Six seconds short of the 46, to show that nothing is played early. The wait below then
    // covers the moment of expiry.
    step(40);
    EXPECT_FALSE(logContains(c.expected));
    EXPECT_TRUE(runUntil([&] { return logContains(c.expected); }, 10));
    EXPECT_EQ(game->getStatistics()->getGamePhase(),
              c.cardOnTable ? VarnStatistics::kPhaseAction : VarnStatistics::kPhaseTactics);
    // The clock must be full again right after the expiry, or the next phase would open with no
    // time left.
    EXPECT_EQ(clock(), 100);
}

INSTANTIATE_TEST_SUITE_P(
    Table, TacticsExpiryTest,
    ::testing::Values(TacticsExpiryCase{"EmptyTableComputerPlaysForThePlayer", false, "On bot play"},
                      TacticsExpiryCase{"CardOnTableBeginIsPressed", true, kPhaseAtRest}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FrameUpdateTest, TheActionTimerPassesForThePlayersActorWhenItRunsOut) {
    VarnGame* game = openAction(kOnline, false, 6, 5);
    ASSERT_NE(game, nullptr);
    ASSERT_EQ(game->getCardActive(), player_);
    // Just under the 31 seconds, so the player's card must still be the active one.
    step(28);
    EXPECT_EQ(game->getCardActive(), player_);
    EXPECT_TRUE(runUntil([&] { return game->getCardActive() == opponent_; }, 10));
    // An expired turn counts as a move made. Otherwise the card could come up again in the same
    // round.
    EXPECT_TRUE(static_cast<VarnCard*>(player_)->getCardData()->isCardMadeMove());
}

TEST_F(FrameUpdateTest, TheClockStaysFullWhileTheOpponentsCardActs) {
    VarnGame* game = openAction(kDuel, true, 5, 6);
    ASSERT_NE(game, nullptr);
    ASSERT_EQ(game->getCardActive(), opponent_);
    // Until the computer's shot has played out, frame after frame.
    bool full = true;
    EXPECT_TRUE(runUntil(
        [&] {
            // The turn is checked before the clock, because the clock may run as soon as the
            // opponent's card is no longer active.
            if (game->getCardActive() != opponent_) return true;
            // Gathers every sample into one flag, so a single frame with a falling clock fails the
            // test even if the clock is full again later.
            full = full && clock() == 100;
            return false;
        },
        40));
    EXPECT_TRUE(full);
}

TEST_F(FrameUpdateTest, ATimerStopsWhenThePhaseItTimedIsOver) {
    VarnGame* game = openAction(kOnline, false, 6, 5);
    ASSERT_NE(game, nullptr);
    // About three ticks, so that the clock is really running when the phase is taken away.
    step(1);
    ASSERT_LT(clock(), 100);
    // The round end takes the battle out of the action phase.
    game->getStatistics()->setGamePhase(VarnStatistics::kPhaseBetweenRounds);
    step(1);
    EXPECT_TRUE(logContains("VarnGame: the turn timer outlived its phase"));
    EXPECT_EQ(clock(), 100);
    // Longer than the timer: it has to stay stopped and must not pass for the player after the
    // phase is gone.
    step(40);
    EXPECT_EQ(clock(), 100);
    EXPECT_FALSE(static_cast<VarnCard*>(player_)->getCardData()->isCardMadeMove());
}

TEST_F(FrameUpdateTest, AHugeFrameCostsOneTickNotTheTurn) {
    VarnGame* game = openAction(kOnline, false, 6, 5);
    ASSERT_NE(game, nullptr);
    step(1);
    const float before = clock();
    // A single frame that claims 120 seconds, almost four times the length of the timer, as after
    // a long pause of the program.
    engine::Director::getInstance()->mainLoop(120.0f);
    // Exactly one tick and no tolerance, since just one frame has run between the two readings.
    EXPECT_EQ(clock(), before - 1);
    EXPECT_EQ(game->getCardActive(), player_);
    EXPECT_FALSE(static_cast<VarnCard*>(player_)->getCardData()->isCardMadeMove());
}

TEST_F(FrameUpdateTest, ADroppedCardIsSettledOnTheNextFrame) {
    VarnGame* game = openTactics(kDuel, false);
    ASSERT_NE(game, nullptr);
    engine::Node* card = cardsOfSide(1).at(0);
    const std::string tagLine = "card tag = " + std::to_string(card->getTag());
    // A card dropped back into its own area is only re-laid out.
    game->getStatistics()->setCardPutTag(card->getTag());
    // The hand is the area the card already lies in, so the request asks for no real move.
    game->getStatistics()->setCardPutArea(VarnCard::kAreaPlayerHand);
    stepFrames(1);
    EXPECT_TRUE(logContains("put card in 4 area"));
    EXPECT_FALSE(logContains(tagLine));
    // Back to 0, which stands for no request. A value left here would settle the same drop again
    // on the next frame.
    EXPECT_EQ(game->getStatistics()->getCardPutArea(), 0);

    // Now a real move, from the hand to the table, which also logs the tag of the card.
    ASSERT_TRUE(game->_putCardInArea(card, 2));
    EXPECT_TRUE(runUntil([&] { return logContains("put card in 2 area"); }, 2));
    EXPECT_TRUE(logContains(tagLine));
    EXPECT_EQ(game->getStatistics()->getCardPutArea(), 0);
}

struct ReleaseCase {
    const char* name;
    bool onTargetX;
    bool onTargetY;
    bool fires;
};

// A coordinate of exactly 0 means that there is no release, so a point with either one at 0 is
// ignored. The firing case stands last because its shot changes the battle the other cases rely
// on.
TEST_F(FrameUpdateTest, AnAimedReleaseFiresAtTheMarkedTargetUnderIt) {
    VarnGame* game = openAction(kDuel, false, 6, 5);
    ASSERT_NE(game, nullptr);
    ASSERT_TRUE(static_cast<VarnCard*>(opponent_)->isCardTarget());
    const engine::Point target = opponent_->getPosition();
    const std::string fired = "VarnGame: card " + std::to_string(player_->getTag()) + " fires at card " +
                              std::to_string(opponent_->getTag());
    const ReleaseCase cases[] = {
        {"no release", false, false, false},
        {"x exactly 0", false, true, false},
        {"y exactly 0", true, false, false},
        {"over the target", true, true, true},
    };
    for (const ReleaseCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The line with this text comes from the search for a card under the finger. Counting it
        // shows that an ignored release does not even start that search.
        const size_t bounds = logCount("getMinX = ");
        const size_t shots = logCount(fired);
        game->getStatistics()->setFireMotionPos(
            engine::Point(c.onTargetX ? target.x : 0, c.onTargetY ? target.y : 0));
        stepFrames(1);
        EXPECT_EQ(logCount("getMinX = ") > bounds, c.fires);
        EXPECT_EQ(logCount(fired) - shots, c.fires ? 1u : 0u);
        if (c.fires) {
            // The point is cleared once it is used, or the following frame would take it as
            // another release.
            EXPECT_EQ(game->getStatistics()->getFireMotionPos().x, 0);
            EXPECT_EQ(game->getStatistics()->getFireMotionPos().y, 0);
        }
    }
}

TEST_F(FrameUpdateTest, AZoomRequestOpensTheZoomViewAndClearingItClosesIt) {
    VarnGame* game = openTactics(kDuel, false);
    ASSERT_NE(game, nullptr);
    engine::ui::Widget* panel = widget(kTagZoom, "Panel_Zoom");
    ASSERT_NE(panel, nullptr);
    const struct {
        const char* name;
        engine::Node* card;
        bool face;
    } cases[] = {
        {"the player's card, face up", cardsOfSide(1).at(0), true},
        {"the opponent's hand card, face down", cardsOfSide(2).at(0), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(static_cast<VarnCard*>(c.card)->isCardFace(), c.face);
        // The zoom is asked for by storing the card; the next frame update opens the view, which
        // is why one frame follows.
        game->getStatistics()->setZoomCardId(c.card);
        stepFrames(1);
        EXPECT_TRUE(zoomNode()->isVisible());
        engine::Node* picture = panel->getChildByTag(1);
        ASSERT_NE(picture, nullptr);
        // The type of the picture shows which way the card was drawn: a face-up card gets
        // VarnZoomAnimate, a face-down one a plain image.
        EXPECT_EQ(dynamic_cast<VarnZoomAnimate*>(picture) != nullptr, c.face);
        EXPECT_EQ(dynamic_cast<engine::ui::ImageView*>(picture) != nullptr, !c.face);
        for (engine::Node* child : panel->getChildren()) {
            if (child->getTag() == kTagTargetZoom) continue;
            // For a face-down card everything but the picture is hidden, so the view does not give
            // away the values of the opponent's card.
            EXPECT_EQ(child->isVisible(), c.face || child == picture) << child->getTag();
        }

        game->getStatistics()->setZoomCardId(nullptr);
        // Clearing the request closes the view over some frames, not at once, so the test waits
        // for it.
        EXPECT_TRUE(runUntil([&] { return !zoomNode()->isVisible(); }, 1));
        EXPECT_EQ(panel->getChildByTag(1), nullptr);
        // The scale must be back at 1, as the next zoom uses the same node.
        EXPECT_EQ(zoomNode()->getScale(), 1);
    }
}

TEST_F(FrameUpdateTest, AZoomRequestForACardThatLeftPlayIsDropped) {
    VarnGame* game = openTactics(kDuel, false);
    ASSERT_NE(game, nullptr);
    engine::Node* card = cardsOfSide(1).at(0);
    // The test's own reference keeps the card alive once the array and the scene have let go of
    // it, so the stored pointer stays valid. The release at the end is its counterpart.
    card->retain();
    game->getArrayCards()->removeObject(card);
    card->removeFromParent();
    game->getStatistics()->setZoomCardId(card);
    step(0.5);
    EXPECT_TRUE(logContains("VarnGame: the zoomed card has left play"));
    // The request itself is cleared as well, so the frames that follow do not look for the card
    // again.
    EXPECT_EQ(game->getStatistics()->getZoomCardId(), nullptr);
    EXPECT_FALSE(zoomNode()->isVisible());
    card->release();
}

}  // namespace
}  // namespace varn::test
