// The action phase on the core: shots and what they change at once, deaths told once, blasts,
// fatigue, concession, and the end of a battle that cannot progress.
#include "CoreTest.h"

namespace varn::test {
namespace {

using namespace battle;

using CoreActionsTest = CoreTest;

// In the action phase, side 1 fires at each target in turn as its cards act; side 2 passes.
void fireInTurn(BattleCore& core, const std::vector<int>& targets) {
    size_t next = 0;
    while (!core.state().over && core.state().phase == kPhaseAction && next < targets.size()) {
        const int side = core.sideToAct();
        if (side == 2) {
            ASSERT_TRUE(core.apply(BattleCommand::pass(2)));
            continue;
        }
        ASSERT_EQ(side, 1);
        ASSERT_TRUE(core.apply(BattleCommand::fire(1, core.state().actor, targets[next++])));
    }
}

int healthOf(const BattleCore& core, int tag) {
    const BattleCard* card = core.state().card(tag);
    return card ? card->data().getHealth() : -1;
}

// The gunslinger fires again only when its target is dead; a target left at 1 point lives, even
// while the hit would still be counting down on the screen.
TEST_F(CoreActionsTest, TheGunslingerFiresAgainOnlyWhenItsTargetIsDead) {
    struct Case {
        const char* name;
        const char* target;
        int healthLeft;
        bool firesAgain;
    };
    const Case kCases[] = {
        {"a target that survives at 1", "uef_rifleman", 1, false},
        {"a target that dies", "assault_trooper", 0, true},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        BattleCore core;
        ASSERT_TRUE(core.setUp(fixedSetup({"neu_gunslinger"}, {c.target, c.target})));
        placeAllAndBegin(core);
        ASSERT_EQ(core.state().phase, kPhaseAction);
        const int gunslinger = firstInArea(core, kAreaUnits1);
        const int target = firstInArea(core, kAreaUnits2);
        ASSERT_EQ(core.state().actor, gunslinger);
        ASSERT_TRUE(core.apply(BattleCommand::fire(1, gunslinger, target)));
        EXPECT_EQ(healthOf(core, target), c.healthLeft);
        EXPECT_EQ(core.state().actor == gunslinger && !core.state().card(gunslinger)->data().isCardMadeMove(),
                  c.firesAgain);
    }
}

// Two explosive cards side by side: the second dies of the first one's blast, and its own blast
// passes over the first, already dead; each is told to die once.
TEST_F(CoreActionsTest, AnExplosiveCardDiesOnceAndBlastsOnce) {
    BattleCore core;
    ASSERT_TRUE(
        core.setUp(fixedSetup({"uef_sentry_gun", "uef_sentry_gun", "uef_sentry_gun", "uef_sentry_gun"},
                              {"dna_bloater", "dna_bloater"})));
    placeAllAndBegin(core);
    const int first = firstInArea(core, kAreaUnits2);
    const int second = firstInArea(core, kAreaUnits2, 1);
    fireInTurn(core, {second, first, first});
    EXPECT_EQ(healthOf(core, first), -1);  // removed at the round end
    EXPECT_EQ(countEvents(core, EventKind::kDied, first), 1);
    EXPECT_EQ(countEvents(core, EventKind::kDied, second), 1);
    int blastsAtTheDead = 0;
    for (const BattleEvent& e : core.events())
        if (e.kind == EventKind::kShot && e.value == 1 && e.tag == second && e.other == first)
            ++blastsAtTheDead;
    EXPECT_EQ(blastsAtTheDead, 0);
}

TEST_F(CoreActionsTest, AForceShieldTakesAWholeHit) {
    BattleCore core;
    // Side 2's pack keeps cards, so no fatigue wears the trooper down at the round end.
    ASSERT_TRUE(
        core.setUp(fixedSetup({"uef_sentry_gun"}, std::vector<std::string>(7, "uef_shield_trooper"))));
    placeAllAndBegin(core);
    const int trooper = firstInArea(core, kAreaUnits2);
    const VarnCardData& record = core.state().card(trooper)->data();
    const int shield = record.getTypeForceShield();
    ASSERT_GT(shield, 0);
    const int health = record.getHealth();
    fireInTurn(core, {trooper});
    EXPECT_EQ(core.state().card(trooper)->data().getHealth(), health);
    EXPECT_EQ(core.state().card(trooper)->data().getTypeForceShield(), shield - 1);
}

TEST_F(CoreActionsTest, AnEmptyPackTiresTheSidesUnitsAtTheRoundEnd) {
    BattleCore core;
    ASSERT_TRUE(
        core.setUp(fixedSetup({"uef_sentry_gun"}, {"uef_sentry_gun", "uef_sentry_gun", "uef_sentry_gun",
                                                   "uef_sentry_gun", "uef_sentry_gun", "uef_sentry_gun"})));
    placeAllAndBegin(core);
    const int sentry = firstInArea(core, kAreaUnits1);
    while (core.state().round == 1 && !core.state().over)
        ASSERT_TRUE(core.apply(BattleCommand::pass(core.sideToAct())));
    ASSERT_EQ(countEvents(core, EventKind::kFatigue), 1);
    // A quarter of 5, rounded half up; side 2's pack still holds a card.
    const VarnCardData& record = core.state().card(sentry)->data();
    EXPECT_EQ(record.getHealthStandart() - record.getHealth(), 1);
}

TEST_F(CoreActionsTest, AConcessionEndsTheBattleForTheOtherSide) {
    BattleCore core;
    ASSERT_TRUE(core.setUp(sampleSetup(3, 4, 1)));
    ASSERT_TRUE(core.apply(BattleCommand::concede(1)));
    EXPECT_TRUE(core.state().over);
    EXPECT_EQ(core.state().winner, 2);
    EXPECT_FALSE(core.apply(BattleCommand::pass(2)));
}

// A battle in which nothing can change any more ends at the round that changed nothing: the side
// with more victory points on the table wins, side 1 on equal points. (With fatigue an empty pack
// wears the table down, which is progress of its own.)
TEST_F(CoreActionsTest, ABattleThatCannotProgressEnds) {
    struct Case {
        const char* name;
        std::array<int, 2> commandPoints;
        int placingSide;
        int winner;
        int rounds;
    };
    const Case kCases[] = {
        {"no side can place a card", {0, 0}, 0, 1, 1},
        {"side 2 stands alone, nobody can shoot", {0, 10}, 2, 2, 2},
        {"side 1 stands alone, nobody can shoot", {10, 0}, 1, 1, 2},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        BattleSetup setup = fixedSetup({"uef_sentry_gun"}, {"uef_sentry_gun"});
        setup.commandPoints = c.commandPoints;
        // Fatigue would move the battle on: the developer switch leaves it out.
        setup.fatigue = false;
        BattleCore core;
        ASSERT_TRUE(core.setUp(setup));
        for (int turns = 0; turns < 100 && !core.state().over; ++turns) {
            if (core.state().phase == kPhaseTactics) {
                for (int side = 1; side <= 2; ++side) {
                    if (side == c.placingSide && core.state().countInArea(kHandOfSide[side]) > 0)
                        core.apply(BattleCommand::place(side, firstInArea(core, kHandOfSide[side]),
                                                        kUnitRowOfSide[side]));
                    core.apply(BattleCommand::pass(side));
                }
            } else {
                ASSERT_TRUE(core.apply(BattleCommand::pass(core.sideToAct())));
            }
        }
        ASSERT_TRUE(core.state().over);
        EXPECT_EQ(core.state().winner, c.winner);
        EXPECT_EQ(core.state().round, c.rounds);
        EXPECT_EQ(core.events().back(), (BattleEvent{EventKind::kGameOver, 0, 2, c.winner}));
    }
}

}  // namespace
}  // namespace varn::test
