// The tactics phase on the core: what a placement costs and gives back, where a card may go, when
// Begin is taken, and that no card moves outside the phase.
#include "CoreTest.h"

namespace varn::test {
namespace {

using namespace battle;

using CoreTacticsTest = CoreTest;

// No command is applied before these checks, so they hold for what setUp alone leaves behind. The
// initiative loop compares neighbours and lets equal values stand in either order.
TEST_F(CoreTacticsTest, SetUpDealsBothHandsAndOpensTheFirstTacticsPhase) {
    BattleCore core;
    ASSERT_TRUE(core.setUp(sampleSetup(1, 2, 7)));
    EXPECT_EQ(core.state().phase, kPhaseTactics);
    EXPECT_EQ(core.state().round, 1);
    EXPECT_EQ(core.state().countInArea(kAreaHand1), 5);
    EXPECT_EQ(core.state().countInArea(kAreaHand2), 5);
    EXPECT_EQ(core.state().side(1).cardsLeft(), 25);
    EXPECT_EQ(core.state().side(1).commandPointsLimit, 10);
    // The array is in initiative order, highest first.
    for (size_t i = 1; i < core.state().cards.size(); ++i)
        EXPECT_GE(core.state().cards[i - 1].data().getInitiative(),
                  core.state().cards[i].data().getInitiative());
}

TEST_F(CoreTacticsTest, APlacementPaysItsPointsAndTheWayBackGivesThemBack) {
    BattleCore core;
    // Fixed decks are not shuffled, so the sentry gun is the first card of the hand.
    ASSERT_TRUE(core.setUp(fixedSetup({"uef_sentry_gun", "uef_rifleman"}, {"uef_rifleman"})));
    const int sentry = firstInArea(core, kAreaHand1);
    ASSERT_TRUE(core.apply(BattleCommand::place(1, sentry, kAreaUnits1)));
    // The sentry gun costs 2: 10 - 2 = 8 on the way out, and 8 + 2 = 10 on the way back.
    EXPECT_EQ(core.state().side(1).commandPointsLimit, 8);
    ASSERT_TRUE(core.apply(BattleCommand::place(1, sentry, kAreaHand1)));
    EXPECT_EQ(core.state().side(1).commandPointsLimit, 10);
    // The hand is no place for points a card never paid.
    ASSERT_TRUE(core.apply(BattleCommand::place(1, sentry, kAreaHand1)));
    // A refund on every move to the hand would give 12 here; only a card coming off the table
    // gives points back.
    EXPECT_EQ(core.state().side(1).commandPointsLimit, 10);
}

TEST_F(CoreTacticsTest, ThePutRulesRefuseWhatTheTableDoesNotTake) {
    BattleCore core;
    ASSERT_TRUE(core.setUp(fixedSetup({"uef_sentry_gun", "uef_barrage"}, {"uef_rifleman"})));
    const int sentry = firstInArea(core, kAreaHand1);
    // Index 1 is the barrage because the deck is dealt in the order given.
    const int barrage = firstInArea(core, kAreaHand1, 1);
    const int opponent = firstInArea(core, kAreaHand2);
    struct Case {
        const char* name;
        BattleCommand command;
    };
    const Case kCases[] = {
        {"a unit into an action row", BattleCommand::place(1, sentry, kAreaActions1First)},
        {"an action card into the unit row", BattleCommand::place(1, barrage, kAreaUnits1)},
        {"a card into the other side's row", BattleCommand::place(1, sentry, kAreaUnits2)},
        {"the other side's card", BattleCommand::place(1, opponent, kAreaUnits1)},
        {"an area that is no area", BattleCommand::place(1, sentry, 42)},
        {"a card that is not in play", BattleCommand::place(1, 29999, kAreaUnits1)},
    };
    // One digest serves all the cases: a refused command must leave the state as it was, so each
    // case starts from the same battle and the order of the cases does not matter.
    const uint64_t before = core.digest();
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(core.apply(c.command));
        EXPECT_EQ(core.digest(), before);
    }
}

TEST_F(CoreTacticsTest, ACardCostingMoreThanIsLeftStaysInTheHand) {
    BattleSetup setup = fixedSetup({"uef_sentry_gun", "uef_sentry_gun"}, {"uef_rifleman"});
    // Side 1 can pay for one sentry gun but not two: 3 - 2 = 1, and the second one needs 2.
    setup.commandPoints = {3, 10};
    BattleCore core;
    ASSERT_TRUE(core.setUp(setup));
    EXPECT_TRUE(core.apply(BattleCommand::place(1, firstInArea(core, kAreaHand1), kAreaUnits1)));
    // The first gun has left the hand, so the same lookup now names the second one. The refusal
    // must also leave the remaining point unspent.
    EXPECT_FALSE(core.apply(BattleCommand::place(1, firstInArea(core, kAreaHand1), kAreaUnits1)));
    EXPECT_EQ(core.state().side(1).commandPointsLimit, 1);
}

// Both sides hold one sentry gun costing 2. Side 1 has 10 points and an empty table, so its Begin
// is refused until it places; side 2 has 1 point and can place nothing, so its Begin is taken at
// once.
TEST_F(CoreTacticsTest, BeginWaitsForACardThatFitsButNotForOneThatCannot) {
    BattleSetup setup = fixedSetup({"uef_sentry_gun"}, {"uef_sentry_gun"});
    setup.commandPoints = {10, 1};
    BattleCore core;
    ASSERT_TRUE(core.setUp(setup));
    EXPECT_FALSE(core.apply(BattleCommand::pass(1)));
    EXPECT_TRUE(core.apply(BattleCommand::pass(2)));
    // A side that has begun cannot begin again, even though the other side has not begun yet.
    EXPECT_FALSE(core.apply(BattleCommand::pass(2)));
}

// A card put on the table outside the tactics phase would stand there unpaid, and be refunded on
// its way back: the core moves no card then.
TEST_F(CoreTacticsTest, NoCardMovesOutsideTheTacticsPhase) {
    BattleCore core;
    ASSERT_TRUE(core.setUp(fixedSetup({"uef_rifleman", "uef_rifleman"}, {"uef_rifleman"})));
    ASSERT_TRUE(core.apply(BattleCommand::place(1, firstInArea(core, kAreaHand1), kAreaUnits1)));
    ASSERT_TRUE(core.apply(BattleCommand::place(2, firstInArea(core, kAreaHand2), kAreaUnits2)));
    // Side 1 begins with its second rifleman still in hand, which leaves one card to try in each
    // direction: from the hand to the table and from the table to the hand.
    ASSERT_TRUE(core.apply(BattleCommand::pass(1)));
    ASSERT_TRUE(core.apply(BattleCommand::pass(2)));
    ASSERT_EQ(core.state().phase, kPhaseAction);
    // Read after both sides have begun, so the last check sees only what the two refused moves did
    // to the points.
    const int limit = core.state().side(1).commandPointsLimit;
    EXPECT_FALSE(core.apply(BattleCommand::place(1, firstInArea(core, kAreaHand1), kAreaUnits1)));
    EXPECT_FALSE(core.apply(BattleCommand::place(1, firstInArea(core, kAreaUnits1), kAreaHand1)));
    EXPECT_EQ(core.state().side(1).commandPointsLimit, limit);
}

// The first two placements name no slot and line up in order. The third names slot 1, which pushes
// the card standing there to the right: {0, 1} becomes {0, 2, 1} in hand positions.
TEST_F(CoreTacticsTest, APlacementTakesTheSlotItNames) {
    BattleCore core;
    ASSERT_TRUE(
        core.setUp(fixedSetup({"uef_rifleman", "uef_sentry_gun", "assault_trooper"}, {"uef_rifleman"})));
    // The tags are kept from before the first placement, since positions in the hand shift as
    // cards leave it.
    const std::vector<int> hand = core.state().row(kAreaHand1);
    ASSERT_TRUE(core.apply(BattleCommand::place(1, hand[0], kAreaUnits1)));
    ASSERT_TRUE(core.apply(BattleCommand::place(1, hand[1], kAreaUnits1)));
    ASSERT_TRUE(core.apply(BattleCommand::place(1, hand[2], kAreaUnits1, 1)));
    EXPECT_EQ(core.state().row(kAreaUnits1), (std::vector<int>{hand[0], hand[2], hand[1]}));
    // The neighbour lookups must agree with the row: the inserted card stands between the other
    // two.
    EXPECT_EQ(core.state().leftOf(hand[2]), hand[0]);
    EXPECT_EQ(core.state().rightOf(hand[2]), hand[1]);
}

}  // namespace
}  // namespace varn::test
