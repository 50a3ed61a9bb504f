// The tactics phase: its opening at the end of the deal, the rules of putting a card on the table,
// Begin, and the computer's moves onto its table.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <map>
#include <vector>

#include "Classes/GameScene/VarnCard.h"
#include "Classes/GameScene/VarnGame.h"
#include "Classes/GameScene/VarnGameTags.h"
#include "Classes/GameScene/VarnSortInfo.h"
#include "Classes/GameScene/VarnStatistics.h"
#include "data/VarnCardData.h"
#include "data/VarnGameSetting.h"
#include "engine/application/TouchInput.h"
#include "engine/base/Array.h"
#include "engine/ui/Helper.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"
#include "tests/battle/BattleTest.h"

namespace varn::test {
namespace {

using namespace varn_game;

// Logged when a placement has come to rest. The tests wait for it as the end of the computer's
// move, and count it to see that Begin worked once or not at all.
constexpr const char* kPhaseAtRest = "VarnGame: placement at rest, the action phase opens";

class TacticsTest : public BattleTest {
protected:
    // Both sides hold the same five known cards: units costing 1, 3 and 5 and an action card
    // costing 1, all of them dealt.
    VarnGame* openTactics() {
        // The counts add up to five cards, the two tanks included, which is exactly one hand. The
        // deal therefore cannot leave a card behind in the pack, and lookups by name do not depend
        // on the shuffle.
        for (int deck : {1, 2})
            saveDeck(deck,
                     {{"uef_rifleman", 1}, {"uef_sniper", 1}, {"uef_battle_tank", 2}, {"bae_overclock", 1}},
                     "100000");
        VarnGame* game = openBattle(VarnGameSetting::kGameTypeDuel);
        stepPastDeal();
        return game;
    }

    // Finds a card by the name in its data and returns the first match, so of the two tanks it is
    // always one and the same while the order stands. Returns nullptr when the side has no such
    // card.
    VarnCard* card(int side, const char* name) const {
        for (engine::Node* node : cardsOfSide(side)) {
            auto* c = dynamic_cast<VarnCard*>(node);
            if (c && std::strcmp(c->getCardData()->getName(), name) == 0) return c;
        }
        return nullptr;
    }

    // Searches only below the time panel of the battle layer, and gives nullptr when the panel or
    // the widget is not there.
    engine::ui::Widget* timeWidget(const char* name) const {
        engine::Node* panel = findByTags({VarnGame::kLayerTag, kTagLayoutRoot, kTagPanelTime});
        return panel ? engine::ui::seekWidgetByName(panel, name) : nullptr;
    }

    // The lid is an image over the button: open means that the image is hidden.
    bool lidOpen() const { return !timeWidget("ImageViewLid")->isVisible(); }
};

TEST_F(TacticsTest, TheEndOfTheDealOpensTheFirstTacticsPhase) {
    VarnGame* game = openTactics();
    ASSERT_NE(game, nullptr);
    VarnStatistics* state = game->getStatistics();
    EXPECT_EQ(state->getGamePhase(), VarnStatistics::kPhaseTactics);
    EXPECT_EQ(game->getRoundNumber(), 1);
    EXPECT_EQ(state->getCommandPoints1Limit(), 10);
    EXPECT_EQ(state->getCommandPoints2Limit(), 10);
    // Areas 4 and 5 are the hands of side 1 and side 2. All ten cards have to be there, as nothing
    // has been put on the table yet.
    for (int side : {1, 2})
        for (engine::Node* node : cardsOfSide(side))
            EXPECT_EQ(static_cast<VarnCard*>(node)->getArea(), side == 1 ? 4 : 5);
    EXPECT_EQ(state->getSortInfo()->getCountCardInArea(4), 5);

    EXPECT_TRUE(timeWidget("ButtonBegin")->isVisible());
    EXPECT_FALSE(timeWidget("ButtonSkip")->isVisible());
    auto* round = dynamic_cast<engine::ui::TextBase*>(timeWidget("RoundValue"));
    ASSERT_NE(round, nullptr);
    EXPECT_EQ(round->getString(), "1");
    // The lid opens when the phase has been announced, and only then is Begin usable.
    ASSERT_TRUE(runUntil([&] { return lidOpen(); }, 5));
    EXPECT_TRUE(timeWidget("ButtonBegin")->isTouchEnabled());
    EXPECT_FALSE(timeWidget("ButtonSkip")->isTouchEnabled());
}

// Each refused case differs from an allowed one in a single condition, so the refusal can be
// traced to it. The tank costs 5, for example: with 5 points left it goes down and leaves 0, with
// 4 left it is refused.
TEST_F(TacticsTest, ACardGoesOnlyWhereItsSideTypeAndPointsAllow) {
    VarnGame* game = openTactics();
    ASSERT_NE(game, nullptr);
    VarnStatistics* state = game->getStatistics();
    struct Case {
        const char* name;
        int side;
        const char* card;
        int area;
        int pointsLeft;
        bool survivor;
        int phase;
        bool allowed;
    };
    const int tactics = VarnStatistics::kPhaseTactics;
    const Case kCases[] = {
        {"a unit onto its unit row", 1, "uef_rifleman", 2, 10, false, tactics, true},
        {"an action card onto its action row", 1, "bae_overclock", 8, 10, false, tactics, true},
        {"the last points spent", 1, "uef_battle_tank", 2, 5, false, tactics, true},
        {"side 2 onto its own row", 2, "uef_sniper", 3, 10, false, tactics, true},
        {"an action card onto a unit row", 1, "bae_overclock", 2, 10, false, tactics, false},
        {"a unit onto an action row", 1, "uef_rifleman", 6, 10, false, tactics, false},
        {"onto the other side's row", 1, "uef_rifleman", 3, 10, false, tactics, false},
        {"a card of the other side", 2, "uef_rifleman", 2, 10, false, tactics, false},
        {"into the other side's hand", 1, "uef_rifleman", 5, 10, false, tactics, false},
        {"into a pack", 1, "uef_rifleman", 10, 10, false, tactics, false},
        {"beyond the points left", 1, "uef_battle_tank", 2, 4, false, tactics, false},
        {"a card fixed on the table", 1, "uef_rifleman", 2, 10, true, tactics, false},
        {"outside the tactics phase", 1, "uef_rifleman", 2, 10, false, VarnStatistics::kPhaseAction, false},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        VarnCard* put = card(c.side, c.card);
        ASSERT_NE(put, nullptr);
        const int hand = c.side == 1 ? 4 : 5;
        // Reads the points afresh at each call, because the put and the return to the hand both
        // change them.
        auto left = [&] {
            return c.side == 1 ? state->getCommandPoints1Limit() : state->getCommandPoints2Limit();
        };
        c.side == 1 ? state->setCommandPoints1Limit(c.pointsLeft)
                    : state->setCommandPoints2Limit(c.pointsLeft);
        // The cases share the cards of one battle, so every condition is set anew here, whatever
        // the case before has left.
        put->getCardData()->setCardSurvivor(c.survivor);
        state->setGamePhase(c.phase);
        // Cleared before the put: a refused put must leave the 0, and an allowed one writes its
        // area here.
        state->setCardPutArea(0);

        EXPECT_EQ(game->_putCardInArea(put, c.area), c.allowed);
        if (c.allowed) {
            EXPECT_EQ(state->getSortInfo()->getAreaTag(put), c.area);
            // A sniper put down with 10 points costs 3 and leaves 7; the return to the hand below
            // brings back the 10.
            EXPECT_EQ(left(), c.pointsLeft - put->getCardData()->getCommandPoints());
            EXPECT_EQ(state->getCardPutTag(), put->getTag());
            EXPECT_EQ(state->getCardPutArea(), c.area);
            EXPECT_TRUE(put->isCardNewArea());
            // Taken back into the hand, the card gives its points back.
            EXPECT_TRUE(game->_putCardInArea(put, hand));
            EXPECT_EQ(left(), c.pointsLeft);
        } else {
            // A refusal may leave no trace: the card stays in the hand, the points stay whole and
            // no put is reported.
            EXPECT_EQ(put->getArea(), hand);
            EXPECT_EQ(left(), c.pointsLeft);
            EXPECT_EQ(state->getCardPutArea(), 0);
        }
        // The survivor mark and the phase would make later puts of the same card fail, so both are
        // reset.
        put->getCardData()->setCardSurvivor(false);
        state->setGamePhase(tactics);
    }
}

TEST_F(TacticsTest, AFullRowTakesNoMoreCards) {
    VarnGame* game = openTactics();
    ASSERT_NE(game, nullptr);
    VarnSortInfo* board = game->getStatistics()->getSortInfo();
    std::vector<engine::Node*> standing;
    // The row is filled with bare nodes known only to the sort info, so the limit is met without
    // enough real cards or points.
    for (int i = 0; i < VarnSortInfo::kMaxCursorCards; ++i) {
        engine::Node* node = engine::Node::create();
        // Nodes from create() are released by the engine unless someone holds them. This reference
        // keeps them alive while the board lists them, and it is given back below.
        node->retain();
        board->addCardId(node);
        board->updateArea(2, node);
        standing.push_back(node);
    }
    VarnCard* rifleman = card(1, "uef_rifleman");
    EXPECT_FALSE(game->_putCardInArea(rifleman, 2));
    EXPECT_TRUE(logContains("VarnGame: area 2 is full"));
    // The points are untouched, so the room in the row has to be settled before the card is paid
    // for.
    EXPECT_EQ(game->getStatistics()->getCommandPoints1Limit(), 10);
    for (engine::Node* node : standing) {
        // Taken off the board before the release, which may free the node; otherwise the board
        // would list a dead pointer.
        board->removeCardId(node);
        node->release();
    }
    // The same card now goes onto the same row, which shows that the full row was the only
    // obstacle.
    EXPECT_TRUE(game->_putCardInArea(rifleman, 2));
}

TEST_F(TacticsTest, BeginWithoutACardOnTheTableDoesNothing) {
    VarnGame* game = openTactics();
    ASSERT_NE(game, nullptr);
    ASSERT_TRUE(runUntil([&] { return lidOpen(); }, 5));
    ASSERT_TRUE(tap("ButtonBegin"));
    step(1);
    // Proves that the tap reached the button, so the unchanged phase below is an answer and not a
    // missed touch.
    EXPECT_TRUE(logContains("onTouchBeginButton"));
    EXPECT_EQ(game->getStatistics()->getGamePhase(), VarnStatistics::kPhaseTactics);
    EXPECT_TRUE(lidOpen());
    EXPECT_FALSE(logContains(kPhaseAtRest));
}

TEST_F(TacticsTest, BeginEndsThePlacementOnce) {
    VarnGame* game = openTactics();
    ASSERT_NE(game, nullptr);
    ASSERT_TRUE(runUntil([&] { return lidOpen(); }, 5));
    ASSERT_TRUE(game->_putCardInArea(card(1, "uef_rifleman"), 2));
    // A double tap: the second lands where the button was, which no longer takes touches.
    const engine::Vec2 begin = engine::TouchInput::worldCentre(timeWidget("ButtonBegin"));
    ASSERT_TRUE(tap("ButtonBegin"));
    // Taps by position, because the button no longer reacts. The result is not checked, since the
    // tap is expected to hit nothing.
    tap(begin);
    step(1);
    EXPECT_FALSE(lidOpen());
    EXPECT_FALSE(timeWidget("ButtonBegin")->isTouchEnabled());
    // Exactly one entry: a second tap that counted would end the placement twice.
    EXPECT_EQ(logCount(kPhaseAtRest), 1u);
}

TEST_F(TacticsTest, TheComputerMovesWhatFitsOntoItsRows) {
    VarnGame* game = openTactics();
    ASSERT_NE(game, nullptr);
    VarnStatistics* state = game->getStatistics();
    // With 3 points the rifleman and the overclock, costing 1 each, fit and leave 1. The tank
    // costs 5 and has to stay in the hand.
    state->setCommandPoints2Limit(3);
    VarnCard* unit = card(2, "uef_rifleman");
    VarnCard* action = card(2, "bae_overclock");
    VarnCard* tank = card(2, "uef_battle_tank");
    const engine::Point unitPoint = game->_getPositionCardInToArea(unit, 3);

    game->_moveOpponentCardsOnTable({unit, action, tank});
    EXPECT_TRUE(game->isIntellectMoving());
    // The points are gone as soon as the move is ordered, while the cards are still on their way.
    EXPECT_EQ(state->getCommandPoints2Limit(), 1);
    // Where each card lands, seen at its put report: the next frame's update lays its row out.
    std::map<int, float> landedX;
    ASSERT_TRUE(runUntil(
        [&] {
            // The condition runs again and again while frames pass, and notes the position of the
            // card the latest put report names.
            for (VarnCard* moved : {unit, action})
                if (state->getCardPutArea() != 0 && state->getCardPutTag() == moved->getTag())
                    landedX[moved->getTag()] = moved->getPositionX();
            return logContains(kPhaseAtRest);
        },
        3));
    EXPECT_FALSE(game->isIntellectMoving());

    EXPECT_EQ(unit->getArea(), 3);
    EXPECT_TRUE(action->getArea() == 7 || action->getArea() == 9);
    EXPECT_EQ(tank->getArea(), 5);
    // One of 11 places 50 points apart around the row's point, less the array index the move
    // staggers by.
    const engine::Array* cards = game->getArrayCards();
    ASSERT_EQ(landedX.count(unit->getTag()), 1u);
    ASSERT_EQ(landedX.count(action->getTag()), 1u);
    // Adding the index back undoes the stagger. A card of index 4 that took the place 100 to the
    // right lands at +96, and 96 + 4 gives 100, a multiple of 50 within 250.
    const float offset =
        landedX[unit->getTag()] - unitPoint.x + static_cast<float>(cards->indexOfObject(unit));
    EXPECT_LE(std::fabs(offset), 250.0f);
    EXPECT_NEAR(std::fmod(std::fabs(offset), 50.0f), 0.0f, 0.01f);
    const engine::Point actionPoint = game->_getPositionCardInToArea(action, action->getArea());
    // The action card is not scattered: it lands on the point of its row, less its index.
    EXPECT_NEAR(landedX[action->getTag()], actionPoint.x - static_cast<float>(cards->indexOfObject(action)),
                0.01);
}

TEST_F(TacticsTest, ACardTakenOutOfPlayOnTheWayDoesNotStopThePlacement) {
    VarnGame* game = openTactics();
    ASSERT_NE(game, nullptr);
    VarnCard* first = card(2, "uef_rifleman");
    VarnCard* second = card(2, "uef_sniper");
    game->_moveOpponentCardsOnTable({first, second});
    // Two frames let the move begin, so the card is taken away on its way and not before it has
    // started.
    stepFrames(2);
    // The array and the parent may hold the last references to the card, and it is still used
    // after both have let go of it.
    first->retain();
    const int tag = first->getTag();
    game->getStatistics()->getSortInfo()->removeCardId(first);
    game->getArrayCards()->removeObject(first);
    first->removeFromParent();

    // The placement has to end although one of its two cards never arrives.
    ASSERT_TRUE(runUntil([&] { return logContains(kPhaseAtRest); }, 3));
    EXPECT_EQ(second->getArea(), 3);
    EXPECT_NE(game->getStatistics()->getCardPutTag(), tag);
    // The row and the side are right for this card, yet a card that is out of play cannot be put
    // down.
    EXPECT_FALSE(game->_putCardInArea(first, 3));
    first->release();
}

}  // namespace
}  // namespace varn::test
