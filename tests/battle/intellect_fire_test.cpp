// The computer's choice of target: each term of a target's score under weights that name only that
// term, the neighbours a splash reaches, the worth of an actor over its valid targets, the hand-over
// to another card of the same initiative, when the computer fires at all, and the weight file.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "Classes/GameScene/VarnCard.h"
#include "Classes/GameScene/VarnGameIntellectFire.h"
#include "data/VarnCardData.h"
#include "data/VarnGameSetting.h"
#include "engine/platform/FileUtils.h"
#include "tests/battle/CardTableTest.h"
#include "tests/support/GameAssets.h"

namespace varn::test {
namespace {

// Checks how the computer picks a target and an actor, by placing cards on a test board and giving
// the chooser a small weight file for each test. The score table runs one actor and one target at
// a time through _getSumAllParameters. Later tests go through _getCardTargetWorthForFire and
// getCardTargetForFire, which compare valid targets and may pass the turn to another card. Worths
// are kept as whole numbers, and several expected results depend on that truncation. The two table
// tests clear the board after each row, since a leftover card could become a neighbour, a target
// or a rival actor for the next one.
constexpr int kPlayerUnits = VarnCard::kAreaPlayerUnits;
constexpr int kOpponentUnits = VarnCard::kAreaOpponentUnits;
constexpr int kOpponentHand = VarnCard::kAreaOpponentHand;

// Lowers the current health and leaves the starting health alone, so the gap between them is the
// wound. A rifleman ends at 3 of 4, which is why the row on destroying a wounded card expects 3.
void woundedBy1(VarnCard* card) { card->getCardData()->setHealth(card->getCardData()->getHealthStart() - 1); }
// Leaves a rifleman at 2 of 4. The heal row gives its actor a heal of 3, but 2 points are missing,
// so the row expects 2.
void woundedBy2(VarnCard* card) { card->getCardData()->setHealth(card->getCardData()->getHealthStart() - 2); }
// Used in both tables: as the state that earns WorthStunMadeMove, and as a reason for a card not
// to be offered the turn.
void madeMove(VarnCard* card) { card->getCardData()->setCardMadeMove(true); }
void dead(VarnCard* card) { card->setCardDead(true); }

// A rifleman: initiative 6, attack 2, health 4, light and organic.
constexpr const char* kUnit = "uef_rifleman";

// The target lights, which a hand-over shows.
constexpr const char* kArmatures[] = {"animations/Lighting.ExportJson"};

class IntellectFireTest : public CardTableTest {
protected:
    void SetUp() override {
        CardTableTest::SetUp();
        // A fatal failure inside loadAssets returns from that helper alone. The wrapper makes it
        // end SetUp as well.
        ASSERT_NO_FATAL_FAILURE(loadAssets({}, kArmatures));
    }

    // A chooser on this board with weights from a file of the given text.
    VarnGameIntellectFire chooser(const std::string& weights, int gameType = VarnGameSetting::kGameTypeDuel) {
        // The same file name serves each call and is overwritten. That works because the weights
        // are read while the chooser is constructed, so a chooser built earlier keeps its own
        // values.
        const std::string path = (writableDir().path() / "cardfire.json").string();
        // EXPECT and not ASSERT, because a fatal assertion can't be used in a function that
        // returns a value.
        EXPECT_TRUE(engine::FileUtils::getInstance()->writeStringToFile(weights, path));
        return VarnGameIntellectFire(cards(), statistics(), gameType, path);
    }
};

// ----- the target score, one term at a time -----

struct ScoreCase {
    const char* name;
    // A JSON array holding one object. The expected scores count on weights that are not named
    // here adding nothing, so naming a second weight in a row changes what the row isolates.
    const char* weights;
    CardSpec actor;
    CardSpec target;
    // An expected value of exactly 0 also demands a logged error, and any other value demands that
    // none is logged.
    float expected;
    // The target's neighbours in its area, left and right of it.
    std::vector<CardSpec> left = {};
    // Placed after the target, as left is placed before it. The order of placement in the shared
    // area is what makes these cards neighbours.
    std::vector<CardSpec> right = {};
    // The target is the actor itself.
    bool self = false;
};

// These three specs are copied into the table below and must stay above it, since objects at
// namespace scope in one file are initialised in the order of their definitions. kEnemy serves as
// the default actor.
const CardSpec kEnemy = {kUnit, kOpponent, kOpponentUnits};
// The default victim: with no overrides, an attack of 2 meets a health of 4, so it is damaged by 2
// and not killed.
const CardSpec kTarget = {kUnit, kPlayer, kPlayerUnits};
// Holds the same values as kEnemy. The separate name marks a second card on the actor's side.
const CardSpec kAlly = {kUnit, kOpponent, kOpponentUnits};

// Rows override just the fields their term reads. In the kill row, attack 5 against health 3 gives
// 3 for damage plus 10 for the kill, 13 in all. In the row on attack close to health, attack 2 and
// health 4 differ by 2, so the weight of 10 is divided by (2 + 1) * 10, about 0.33. In the splash
// row, the target gives 2, the left neighbour min(3, 5) / 3 = 1 and the right one min(3, 2) / 3,
// about 3.67 together.
const ScoreCase kScoreCases[] = {
    {"damage is the attack up to the target's health, and a kill counts",
     R"([{"WorthDamage": 1, "WorthKill": 10}])",
     {kUnit, kOpponent, kOpponentUnits, R"("Attack": 5)"},
     {kUnit, kPlayer, kPlayerUnits, R"("Health": 3)"},
     13},
    {"multiple attacks and the bonus against heavy units add to the damage",
     R"([{"WorthDamage": 1}])",
     {kUnit, kOpponent, kOpponentUnits, R"("Attack": 2, "TypeMultiAttack": 1, "TypeAntiHeavy": 1)"},
     {kUnit, kPlayer, kPlayerUnits, R"("Health": 10, "TypeHeavy": 1)"},
     5},
    {"a heal counts only the missing health",
     R"([{"WorthHeal": 1}])",
     {kUnit, kOpponent, kOpponentUnits, R"("TypeHeal": 3)"},
     {kUnit, kOpponent, kOpponentUnits, nullptr, woundedBy2},
     2},
    {"initiative counts against the middle and once more on its own",
     R"([{"WorthInitiative": 1, "MiddleInitiative": 5}])", kEnemy, kTarget, (6 - 5) + 6},
    {"a target still to act", R"([{"WorthActive": 2}])", kEnemy, kTarget, 2},
    {"an attack of 1 on a force shield is a penalty",
     R"([{"WorthForceShield": 1}])",
     {kUnit, kOpponent, kOpponentUnits, R"("Attack": 1)"},
     {kUnit, kPlayer, kPlayerUnits, R"("TypeForceShield": 1)"},
     -10},
    {"an attack of 2 on a force shield counts once",
     R"([{"WorthForceShield": 1}])",
     kEnemy,
     {kUnit, kPlayer, kPlayerUnits, R"("TypeForceShield": 1)"},
     1},
    {"a stronger attack on a force shield counts per point",
     R"([{"WorthForceShield": 1}])",
     {kUnit, kOpponent, kOpponentUnits, R"("Attack": 4)"},
     {kUnit, kPlayer, kPlayerUnits, R"("TypeForceShield": 1)"},
     4},
    {"changing shields is worth less the more shield the target has",
     R"([{"WorthChangeForceShield": 6}])",
     {kUnit, kOpponent, kOpponentUnits, R"("ChangeForceShieldForever": 1)"},
     {kUnit, kPlayer, kPlayerUnits, R"("TypeForceShield": 3)"},
     2},
    {"changing shields of a target without one",
     R"([{"WorthChangeForceShield": 6}])",
     {kUnit, kOpponent, kOpponentUnits, R"("ChangeForceShieldForever": 1)"},
     kTarget,
     60},
    {"a target's own shield loss counts a tenth",
     R"([{"WorthAttackChangeForceShield": 1}])",
     kEnemy,
     {kUnit, kPlayer, kPlayerUnits, R"("ChangeForceShieldForever": -5)"},
     -0.5f},
    {"giving stealth to a card in stealth is worth the opposite",
     R"([{"WorthStealthGive": 1}])",
     {kUnit, kOpponent, kOpponentUnits, R"("ChangeStealth": 1)"},
     {kUnit, kPlayer, kPlayerUnits, R"("TypeStealth": 1)"},
     -10},
    {"giving stealth to a card without it",
     R"([{"WorthStealthGive": 1}])",
     {kUnit, kOpponent, kOpponentUnits, R"("ChangeStealth": 1)"},
     kTarget,
     10},
    {"a wounded target that hits back",
     R"([{"WorthAttackWounded": 1, "WorthAttackAttacker": 2}])",
     kEnemy,
     {kUnit, kPlayer, kPlayerUnits, nullptr, woundedBy1},
     3},
    {"stunning a card that has acted",
     R"([{"WorthStunMadeMove": 4}])",
     {kUnit, kOpponent, kOpponentUnits, R"("TypeStun": 1)"},
     {kUnit, kPlayer, kPlayerUnits, nullptr, madeMove},
     4},
    {"acting on itself", R"([{"WorthAttackSelf": 3}])", kEnemy, kEnemy, 3, {}, {}, true},
    {"destroying a wounded card weighs its health",
     R"([{"WorthHealthTarget": 1}])",
     {kUnit, kOpponent, kOpponentUnits, R"("TypeDestroy": 1)"},
     {kUnit, kPlayer, kPlayerUnits, nullptr, woundedBy1},
     3},
    {"changing the attack of a fixed attack",
     R"([{"WorthChangeFixedAttack": 5}])",
     {kUnit, kOpponent, kOpponentUnits, R"("ChangeAttack": 1)"},
     {kUnit, kPlayer, kPlayerUnits, R"("TypeFixedAttack": 1)"},
     5},
    {"an attack close to the target's health", R"([{"WorthDiffAttackHealth": 10}])", kEnemy, kTarget,
     10.0f / ((2 + 1) * 10)},
    {"a splash without attack is worth nothing",
     R"([{"WorthActive": 1}])",
     {kUnit, kOpponent, kOpponentUnits, R"("Attack": 0, "TypeSplashDamage": 1)"},
     kTarget,
     0},
    {"a splash adds a third of each living neighbour's worth",
     R"([{"WorthDamage": 1}])",
     {kUnit, kOpponent, kOpponentUnits, R"("TypeSplashDamage": 3)"},
     kTarget,
     2 + 3.0f / 3 + 2.0f / 3,
     {{kUnit, kPlayer, kPlayerUnits, R"("Health": 5)"}},
     {{kUnit, kPlayer, kPlayerUnits, R"("Health": 2)"}}},
    {"a dead or invincible neighbour adds nothing",
     R"([{"WorthDamage": 1}])",
     {kUnit, kOpponent, kOpponentUnits, R"("TypeSplashDamage": 3)"},
     kTarget,
     2,
     {{kUnit, kPlayer, kPlayerUnits, R"("TypeInvincible": 1)"}},
     {{kUnit, kPlayer, kPlayerUnits, nullptr, dead}}},
    {"raises given to an ally count per point",
     R"([{"WorthChangeHealth": 1, "WorthChangeAttack": 2}])",
     {kUnit, kOpponent, kOpponentUnits, R"("ChangeHealthER": 2, "ChangeAttackForever": 1)"},
     kAlly,
     4},
    {"renewing an ally that misses too little is worth nothing",
     R"([{"WorthDamage": 1, "WorthHealthTarget": 1, "MiddleHealth": 8}])",
     {kUnit, kOpponent, kOpponentUnits, R"("TypeRenewal": 1)"},
     {kUnit, kOpponent, kOpponentUnits, nullptr, woundedBy1},
     0},
    {"a health raise weighs the ally's health per point of its attack, or of the middle",
     R"([{"WorthHealthTarget": 1, "MiddleAttack": 4}])",
     {kUnit, kOpponent, kOpponentUnits, R"("ChangeHealth": 1)"},
     {kUnit, kOpponent, kOpponentUnits, R"("Attack": 0, "Health": 8)"},
     2},
    {"with a middle attack of 0 that term is 0",
     R"([{"WorthHealthTarget": 1, "MiddleAttack": 0}])",
     {kUnit, kOpponent, kOpponentUnits, R"("ChangeHealth": 1)"},
     {kUnit, kOpponent, kOpponentUnits, R"("Attack": 0, "Health": 8)"},
     0},
    {"bloodthirst given to a card that has it is worth the opposite, per point of each change",
     R"([{"WorthChangeBloodthirst": 1}])",
     {kUnit, kOpponent, kOpponentUnits, R"("ChangeBloodthirst": 1, "ChangeBloodthirstForever": 2)"},
     {kUnit, kPlayer, kPlayerUnits, R"("TypeBloodthirst": 1)"},
     -3},
    {"taking command of a balanced card",
     R"([{"WorthAttackTarget": 1, "WorthHealthTarget": 1}])",
     {kUnit, kOpponent, kOpponentUnits, R"("ChangeCommander": 1)"},
     {kUnit, kPlayer, kPlayerUnits, R"("Attack": 2, "Health": 4)"},
     // h 4, a 2: m 3, e = |2 - 2| = 0 taken as 1, so (81 + 81)^(1/4).
     std::pow(162.0f, 0.25f)},
    {"taking command of a card at 0 health divides by nothing",
     R"([{"WorthAttackTarget": 1, "WorthHealthTarget": 1}])",
     {kUnit, kOpponent, kOpponentUnits, R"("ChangeCommander": 1)"},
     {kUnit, kPlayer, kPlayerUnits, nullptr, dead},
     0},
    {"taking multiple attacks without an attack of its own is worth nothing",
     R"([{"WorthActive": 1}])",
     {kUnit, kOpponent, kOpponentUnits, R"("Attack": 0, "ChangeMultiAttack": -1)"},
     {kUnit, kPlayer, kPlayerUnits, R"("TypeMultiAttack": 1)"},
     0},
};

TEST_F(IntellectFireTest, EachTermOfTheTargetScore) {
    for (const ScoreCase& c : kScoreCases) {
        SCOPED_TRACE(c.name);
        // The actor goes down first, so in rows whose target is on the same side it already stands
        // in the target's area. The splash rows aim at the player's area, where the actor is no
        // neighbour.
        VarnCard* actor = place(c.actor);
        for (const CardSpec& spec : c.left) place(spec);
        // With self set, no second card is placed and the row's target spec goes unused.
        VarnCard* target = c.self ? actor : place(c.target);
        for (const CardSpec& spec : c.right) place(spec);
        // Stops the whole test, not just this row, before a null card is used.
        ASSERT_TRUE(actor && target);
        // The log grows across the rows, so the count before scoring is the baseline. It is taken
        // before the chooser is built, which means an error logged while reading the weights would
        // count too.
        const size_t errors = logCount("error");
        const float score = chooser(c.weights)._getSumAllParameters(actor, target);
        // Matters for rows that could divide by zero, such as a card at 0 health or a middle
        // attack of 0. An infinite or undefined score is reported here by its own check.
        EXPECT_TRUE(std::isfinite(score));
        EXPECT_NEAR(score, c.expected, 1e-4);
        // A score of exactly 0 is logged.
        EXPECT_EQ(logCount("error") > errors, c.expected == 0);
        clearCards();
    }
}

// ----- the worth of an actor over its valid targets -----

TEST_F(IntellectFireTest, AnActorWithoutValidTargetsHasNoWorth) {
    VarnCard* actor = place(kEnemy);
    // The only other card is on the actor's side, and neither it nor the actor itself may count as
    // a target for a plain attack.
    place(kAlly);
    // The damage weight is set on purpose: a wrongly accepted ally would score 2, so the missing
    // target can't be explained by a score of zero.
    VarnGameIntellectFire fire = chooser(R"([{"WorthDamage": 1}])");
    const VarnGameIntellectFire::Worth worth = fire._getCardTargetWorthForFire(actor);
    EXPECT_EQ(worth.worth, VarnGameIntellectFire::kNoWorth);
    EXPECT_EQ(worth.targetCount, 0);
    EXPECT_EQ(worth.target, nullptr);
    // getCardTargetForFire takes this pointer by reference and may replace it. A VarnCard*
    // variable would not bind to that parameter, hence the separate engine::Node*.
    engine::Node* acting = actor;
    EXPECT_EQ(fire.getCardTargetForFire(acting), nullptr);
    EXPECT_EQ(fire.getTargetCount(), 0);
}

TEST_F(IntellectFireTest, TargetsThatAllScoreZeroAreNoneChosen) {
    VarnCard* actor = place(kEnemy);
    place(kTarget);
    place(kTarget);
    VarnGameIntellectFire fire = chooser("[]");
    engine::Node* acting = actor;
    EXPECT_EQ(fire.getCardTargetForFire(acting), nullptr);
    // Both cards were valid and counted, though none was chosen. This count is what separates the
    // case from having no valid target, where it is 0.
    EXPECT_EQ(fire.getTargetCount(), 2);
    EXPECT_EQ(acting, actor);
    EXPECT_TRUE(logContains("error"));
}

TEST_F(IntellectFireTest, TheWorthIsKeptWholeSoALaterScoreBetweenWins) {
    // The attack exceeds both healths, so the damage equals each target's health: 57 and 52, times
    // 0.1.
    VarnCard* actor = place({kUnit, kOpponent, kOpponentUnits, R"("Attack": 100)"});
    place({kUnit, kPlayer, kPlayerUnits, R"("Health": 57)"});
    VarnCard* second = place({kUnit, kPlayer, kPlayerUnits, R"("Health": 52)"});
    // 5.7, kept as 5, then 5.2.
    const VarnGameIntellectFire::Worth worth =
        chooser(R"([{"WorthDamage": 0.1}])")._getCardTargetWorthForFire(actor);
    // The first target would win if 5.7 were kept as it is. Because it is stored as 5, the later
    // 5.2 is greater and replaces it.
    EXPECT_EQ(worth.target, second);
    // Both scores truncate to 5, so this value alone would not tell which target won; the check on
    // the target does.
    EXPECT_EQ(worth.worth, 5);
    EXPECT_EQ(worth.targetCount, 2);
}

// ----- another card of the same initiative takes the turn -----

struct HandOverCase {
    const char* name;
    CardSpec actor;
    // Placed after the actor in this order, which also decides between equal alternatives.
    std::vector<CardSpec> others;
    // Index into others of the card that acts in the end; -1: the actor keeps the turn.
    int expected;
};

// Worth against a target of health 10: the attack, plus less than 0.1 for the closeness of the hit.
constexpr const char* kHandOverWeights = R"([{"WorthDamage": 1, "WorthDiffAttackHealth": 1}])";

// A worth is compared after truncation. An actor with attack 0 scores 1 / ((10 + 1) * 10), about
// 0.009: not zero, so it has a target, but kept as 0 and beaten by an alternative worth 1. In the
// last row the player's second card is in stealth. If it were a valid target, its health of 4
// would give 1.025 against the stored 1 and it would be returned in place of the expected target.
const HandOverCase kHandOverCases[] = {
    {"alternatives worth 1, 2 and 5: the 5 takes the turn",
     {kUnit, kOpponent, kOpponentUnits, R"("Attack": 1)"},
     {{kUnit, kOpponent, kOpponentUnits, R"("Attack": 1)"},
      {kUnit, kOpponent, kOpponentUnits, R"("Attack": 2)"},
      {kUnit, kOpponent, kOpponentUnits, R"("Attack": 5)"}},
     2},
    {"equal alternatives: the first in the array",
     {kUnit, kOpponent, kOpponentUnits, R"("Attack": 1)"},
     {{kUnit, kOpponent, kOpponentUnits, R"("Attack": 3)"},
      {kUnit, kOpponent, kOpponentUnits, R"("Attack": 3)"}},
     0},
    {"a better actor keeps the turn",
     {kUnit, kOpponent, kOpponentUnits, R"("Attack": 5)"},
     {{kUnit, kOpponent, kOpponentUnits, R"("Attack": 3)"}},
     -1},
    {"a wounded alternative weighs its wounds",
     {kUnit, kOpponent, kOpponentUnits, R"("Attack": 3)"},
     {{kUnit, kOpponent, kOpponentUnits, R"("Attack": 1)", woundedBy1}},
     0},
    {"and so does a wounded actor",
     {kUnit, kOpponent, kOpponentUnits, R"("Attack": 3)", woundedBy1},
     {{kUnit, kOpponent, kOpponentUnits, R"("Attack": 1)", woundedBy1}},
     -1},
    {"an actor whose worth truncates to 0 gives way, whatever its wounds",
     {kUnit, kOpponent, kOpponentUnits, R"("Attack": 0)", woundedBy1},
     {{kUnit, kOpponent, kOpponentUnits, R"("Attack": 1)"}},
     0},
    {"no alternative of another initiative, in the hand, that has acted, that cannot act or of the other "
     "side",
     {kUnit, kOpponent, kOpponentUnits, R"("Attack": 1)"},
     {{kUnit, kOpponent, kOpponentUnits, R"("Attack": 5, "Initiative": 7)"},
      {kUnit, kOpponent, kOpponentHand, R"("Attack": 5)"},
      {kUnit, kOpponent, kOpponentUnits, R"("Attack": 5)", madeMove},
      {kUnit, kOpponent, kOpponentUnits, R"("Attack": 0)"},
      {kUnit, kPlayer, kPlayerUnits, R"("Attack": 5, "TypeStealth": 1)"}},
     -1},
};

TEST_F(IntellectFireTest, AnotherCardOfTheSameInitiativeTakesTheTurnWhenItIsWorthMore) {
    for (const HandOverCase& c : kHandOverCases) {
        SCOPED_TRACE(c.name);
        // Health 10 is above every attack in the table, so no damage is cut down to the target's
        // health and no hit kills.
        VarnCard* target = place({kUnit, kPlayer, kPlayerUnits, R"("Health": 10, "Attack": 0)"});
        VarnCard* actor = place(c.actor);
        std::vector<VarnCard*> others;
        for (const CardSpec& spec : c.others) others.push_back(place(spec));
        VarnGameIntellectFire fire = chooser(kHandOverWeights);
        engine::Node* acting = actor;
        // The returned target belongs to whichever card ends up acting. It is the same in each row
        // because only one player card can be aimed at.
        EXPECT_EQ(fire.getCardTargetForFire(acting), target);
        // The test on the sign comes first, so -1 is never converted to an index.
        VarnCard* expected = c.expected < 0 ? actor : others[static_cast<size_t>(c.expected)];
        EXPECT_EQ(acting, expected);
        if (c.expected >= 0) {
            // The new actor is lit and its target marked.
            EXPECT_TRUE(expected->isCardActive());
            EXPECT_TRUE(target->isCardTarget());
        }
        clearCards();
    }
}

// ----- when the computer fires -----

TEST_F(IntellectFireTest, TheComputerFiresForTheOpponentOutsideTheBattlesAgainstARemotePlayer) {
    VarnCard* opponent = place(kEnemy);
    VarnCard* player = place(kTarget);
    struct Case {
        int gameType;
        bool fires;
    };
    // The two types without computer fire are the online and draft battles; their bot counterparts
    // do fire.
    const Case kCases[] = {
        {VarnGameSetting::kGameTypeDuel, true},     {VarnGameSetting::kGameTypeOnline, false},
        {VarnGameSetting::kGameTypeDemo, true},     {VarnGameSetting::kGameTypeTutorial, true},
        {VarnGameSetting::kGameTypeCampaign, true}, {VarnGameSetting::kGameTypeOnlineBot, true},
        {VarnGameSetting::kGameTypeDraft, false},   {VarnGameSetting::kGameTypeDraftBot, true},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.gameType);
        // Empty weights are enough, as the expected answers depend on the game type and the card's
        // side, not on any score.
        VarnGameIntellectFire fire = chooser("[]", c.gameType);
        EXPECT_EQ(fire.isNeedFire(opponent), c.fires);
        // A player's card is refused in all eight types listed, the demo included.
        EXPECT_FALSE(fire.isNeedFire(player));
    }
}

// ----- the weight file -----

TEST_F(IntellectFireTest, ThePackagedWeightsAreReadAndAMissingFileKeepsTheDefaults) {
    // Without a path argument the chooser falls back on the packaged weight file.
    const VarnGameIntellectFire packaged(cards(), statistics(), VarnGameSetting::kGameTypeDuel);
    EXPECT_TRUE(logContains("VarnGameIntellectFire()"));
    // Asks just for a positive weight, so the packaged value can be tuned without touching this
    // test.
    EXPECT_GT(packaged.getSettingValue("WorthDamage"), 0);
    // Differs from the default of 50 checked below, which shows that the value came from the file.
    EXPECT_EQ(packaged.getSettingValue("MiddleInitiative"), 6);
    // Must be checked before the second chooser is built, because that one writes this very
    // message to the same log.
    EXPECT_FALSE(logContains("the computer chooses no target"));

    const VarnGameIntellectFire missing(cards(), statistics(), VarnGameSetting::kGameTypeDuel,
                                        (writableDir().path() / "none.json").string());
    EXPECT_TRUE(logContains("no weight file"));
    EXPECT_TRUE(logContains("the computer chooses no target"));
    // With no file the worth weight is 0, which fits the logged message: targets that all score
    // zero are never chosen.
    EXPECT_EQ(missing.getSettingValue("WorthDamage"), 0);
    // The middles keep defaults other than 0, unlike the weight above.
    EXPECT_EQ(missing.getSettingValue("MiddleInitiative"), 50);
    EXPECT_EQ(missing.getSettingValue("MiddleAttack"), 4);
    EXPECT_EQ(missing.getSettingValue("MiddleHealth"), 8);
}

}  // namespace
}  // namespace varn::test
