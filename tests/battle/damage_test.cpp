// Attacks and damage on a real battle: what a shot does to the cards it reaches, by kind of attack,
// from a scripted situation of sample cards, and what a hit shows (balls, bursts, number, shake).
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "Classes/GameScene/VarnGameTags.h"
#include "Classes/GameScene/VarnSortInfo.h"
#include "Classes/GameScene/VarnStatistics.h"
#include "engine/base/Array.h"
#include "engine/render/LabelBMFont.h"
#include "engine/render/ParticleSystem.h"
#include "tests/battle/SituationTest.h"

namespace varn::test {
namespace {

using namespace varn_game;

// The shooter "A" is the player's and acts first; everything else waits at initiative 1.
constexpr const char* kFirst = "\"Initiative\": 20";
constexpr const char* kLast = "\"Initiative\": 1";

// One scripted exchange. Cards are known by their labels: "A" is the shooter, target is the label
// it fires at, and healths lists what is compared afterwards. A card left out of healths is not
// checked, such as E in the case of the card that takes no healing.
struct DamageCase {
    const char* name;
    std::vector<SituationCard> cards;
    const char* target;
    std::vector<std::pair<const char*, int>> healths;         // after the exchange
    // Handed to setUp together with the cards, and left null where the cards' own values are
    // enough. The cases that set it wound a card below the health it came with, so that a heal or
    // a wounded bonus has something to work on.
    std::function<void(BattleSituation&)> prepare = nullptr;  // before the phase opens
};

class DamageTest : public SituationTest {};

// The expected healths follow from the sample cards' values. A mercenary has 3 health and a
// rifleman hits for 2, which leaves 1. The grenadier takes 2 from its target and 1 from the
// mercenary on either side, while Far, two places away, keeps its 3. The bloater dies of the
// rifleman's 2 and takes 3 from each neighbour, 5 down to 2. W is wounded to 2 and ends at 4, a
// rifleman's full health.
TEST_F(DamageTest, EachKindOfAttackReachesTheCardsItShould) {
    // The spider mech's cases share one base: it hits for 3 and has a bonus of 2 against the
    // mercenary, so 9 health drops to 4. A cap of 1 on the target leaves 9 - 3 - 1 = 5, a further
    // bonus of 1 leaves 9 - 3 - 2 - 1 = 3, and no bonus leaves 6. The truck takes 6 from a target
    // whose attack is 4, so 2 of it is its own.
    const DamageCase cases[] = {
        {"a normal hit takes the attack off the health",
         {{"A", "uef_rifleman", 1, 2, kFirst}, {"T", "neu_mercenary", 2, 3, kLast}},
         "T",
         {{"T", 1}}},
        {"a healer heals by its heal value, no more than the missing health",
         {{"A", "uef_field_medic", 1, 2, kFirst},
          {"W", "uef_rifleman", 1, 2, kLast},
          {"E", "neu_mercenary", 2, 3, kLast}},
         "W",
         {{"W", 4}, {"E", 3}},
         [](BattleSituation& s) { s.card("W")->getCardData()->setHealth(2); }},
        {"a card that takes no healing keeps its wounds",
         {{"A", "uef_field_medic", 1, 2, kFirst},
          {"W", "uef_rifleman", 1, 2, "\"Initiative\": 1, \"TargetHeal\": 0"},
          {"E", "neu_mercenary", 2, 3, kLast}},
         "W",
         {{"W", 2}},
         [](BattleSituation& s) { s.card("W")->getCardData()->setHealth(2); }},
        {"splash hits the neighbours in the target's area by the splash value",
         {{"A", "uef_grenadier", 1, 2, kFirst},
          {"L", "neu_mercenary", 2, 3, kLast},
          {"T", "neu_mercenary", 2, 3, kLast},
          {"R", "neu_mercenary", 2, 3, kLast},
          {"Far", "neu_mercenary", 2, 3, kLast},
          {"Row", "uef_barrage", 2, 7, kLast}},
         "T",
         {{"T", 1}, {"L", 2}, {"R", 2}, {"Far", 3}, {"Row", 1}}},
        {"an explosive card that dies blasts its neighbours by its explosive value",
         {{"A", "uef_rifleman", 1, 2, kFirst},
          {"L", "neu_mercenary", 2, 3, "\"Initiative\": 1, \"Health\": 5"},
          {"T", "dna_bloater", 2, 3, "\"Initiative\": 1, \"Health\": 2"},
          {"R", "neu_mercenary", 2, 3, "\"Initiative\": 1, \"Health\": 5"}},
         "T",
         {{"T", 0}, {"L", 2}, {"R", 2}}},
        {"an attack on all cards hits every valid target, and the action card dies with it",
         {{"A", "uef_artillery_strike", 1, 6, kFirst},
          {"U", "uef_rifleman", 1, 2, kLast},
          {"X", "neu_mercenary", 2, 3, "\"Initiative\": 1, \"Health\": 5"},
          {"Y", "neu_mercenary", 2, 3, "\"Initiative\": 1, \"Health\": 5"}},
         "X",
         {{"X", 2}, {"Y", 2}, {"U", 4}, {"A", 0}}},
        {"Or: the anti bonus of a trait the target has",
         {{"A", "bae_spider_mech", 1, 2, kFirst},
          {"T", "neu_mercenary", 2, 3, "\"Initiative\": 1, \"Health\": 9"}},
         "T",
         {{"T", 4}}},
        {"Or: no bonus for a trait the target lacks",
         {{"A", "bae_spider_mech", 1, 2, kFirst}, {"T", "uef_apc", 2, 3, kLast}},
         "T",
         {{"T", 5}}},
        {"Or: the target caps the bonus",
         {{"A", "bae_spider_mech", 1, 2, kFirst},
          {"T", "neu_mercenary", 2, 3, "\"Initiative\": 1, \"Health\": 9, \"TargetAntiOrganic\": 1"}},
         "T",
         {{"T", 5}}},
        {"Or: the bonuses of the traits add up",
         {{"A", "bae_spider_mech", 1, 2, "\"Initiative\": 20, \"TypeAntiLight\": 1"},
          {"T", "neu_mercenary", 2, 3, "\"Initiative\": 1, \"Health\": 9"}},
         "T",
         {{"T", 3}}},
        {"And: no bonus unless the target has every trait set against",
         {{"A", "bae_spider_mech", 1, 2, "\"Initiative\": 20, \"LogicalAnd\": 1, \"TypeAntiHeavy\": 1"},
          {"T", "neu_mercenary", 2, 3, "\"Initiative\": 1, \"Health\": 9"}},
         "T",
         {{"T", 6}}},
        {"And: the greatest capped bonus, not the sum",
         {{"A", "bae_spider_mech", 1, 2, "\"Initiative\": 20, \"LogicalAnd\": 1, \"TypeAntiHeavy\": 1"},
          {"T", "kht_carapace", 2, 3, kLast}},
         "T",
         {{"T", 4}}},
        {"the wounded bonus only on a wounded card",
         {{"A", "neu_bounty_hunter", 1, 2, kFirst},
          {"T", "neu_mercenary", 2, 3, "\"Initiative\": 1, \"Health\": 9"},
          {"U", "neu_mercenary", 2, 3, "\"Initiative\": 1, \"Health\": 9"}},
         "T",
         {{"T", 1}, {"U", 9}},
         [](BattleSituation& s) { s.card("T")->getCardData()->setHealth(6); }},
        {"death strike when it makes the hit lethal by the numbers",
         {{"A", "dna_stalker", 1, 2, kFirst},
          {"T", "neu_mercenary", 2, 3, "\"Initiative\": 1, \"Health\": 5"}},
         "T",
         {{"T", 0}}},
        {"no death strike when the hit leaves the card alive",
         {{"A", "dna_stalker", 1, 2, kFirst},
          {"T", "neu_mercenary", 2, 3, "\"Initiative\": 1, \"Health\": 6"}},
         "T",
         {{"T", 3}}},
        {"the target's attack adds to the hit",
         {{"A", "neu_armored_truck", 1, 2, kFirst},
          {"T", "neu_mercenary", 2, 3, "\"Initiative\": 1, \"Health\": 9, \"Attack\": 4"}},
         "T",
         {{"T", 3}}},
        {"a destroyer's hit takes the target's whole health",
         {{"A", "bae_annihilator", 1, 2, kFirst}, {"T", "bae_titan_frame", 2, 3, kLast}},
         "T",
         {{"T", 0}}},
    };
    for (const DamageCase& c : cases) {
        // Names the case in a failure message, as all cases run through the same assertions.
        SCOPED_TRACE(c.name);
        // Asked for once per case, so that each exchange starts from its own cards and not from
        // the healths the previous one left.
        BattleSituation& situation = openSituation();
        ASSERT_TRUE(situation.setUp(c.cards, c.prepare));
        // The healths below mean something only if A fires the shot. Its initiative of 20 against
        // 1 should put it first, and this stops the test early if a change in the turn order gives
        // the first action to another card.
        ASSERT_EQ(situation.actor(), situation.card("A"));
        ASSERT_TRUE(situation.fireAt(c.target));
        // The comparison is exact, also for cards that died: the dead target and the spent action
        // card must read 0 and not a negative number. The label is added to the message because
        // one case can check up to five cards.
        for (const auto& [label, expected] : c.healths) EXPECT_EQ(health(label), expected) << label;
    }
}

// The same rifleman and mercenary meet on every road, so any difference in the result comes from
// the way the shot was given and not from the cards.
TEST_F(DamageTest, EveryRoadIntoAShotEndsInTheSameHit) {
    const struct {
        const char* name;
        int shooterSide;
        bool zoom;
    } roads[] = {
        {"the player's aimed release", 1, false},
        {"the player's tap on the zoomed target", 1, true},
        {"the opponent's shot", 2, false},
    };
    for (const auto& road : roads) {
        SCOPED_TRACE(road.name);
        BattleSituation& situation = openSituation();
        // Turns side 1 into 2 and side 2 into 1.
        const int targetSide = 3 - road.shooterSide;
        // The area follows the side and not the role: cards of side 1 stand in area 2 and cards of
        // side 2 in area 3, whichever of them shoots.
        ASSERT_TRUE(
            situation.setUp({{"A", "uef_rifleman", road.shooterSide, road.shooterSide == 1 ? 2 : 3, kFirst},
                             {"T", "neu_mercenary", targetSide, targetSide == 1 ? 2 : 3, kLast}}));
        ASSERT_EQ(situation.actor(), situation.card("A"));
        // The log keeps growing from road to road, so the shots are counted as a difference from
        // this baseline.
        const size_t shots = logCount("VarnGame: card ");
        ASSERT_TRUE(road.zoom ? situation.fireByZoomAt("T") : situation.fireAt("T"));
        EXPECT_EQ(health("T"), 1);
        // Exactly one line means that the road fired once. A tap or release handled twice would
        // show here even if the health happened to come out right.
        EXPECT_EQ(logCount("VarnGame: card ") - shots, 1u);
        // The shooter must also be marked as having attacked, or the turn order could treat it as
        // still free to act.
        EXPECT_TRUE(record("A").isCardMadeAttack());
    }
}

TEST_F(DamageTest, AHitShowsItsBallBurstAndNumber) {
    BattleSituation& situation = openSituation();
    ASSERT_TRUE(situation.setUp({{"A", "uef_rifleman", 1, 2, kFirst}, {"T", "neu_mercenary", 2, 3, kLast}}));
    engine::Node* root = battle()->getChildByTag(kTagLayoutRoot);
    // This is how an aimed release reaches the battle: the point is stored and the next frame
    // update looks for a marked target under it. The target's own position makes sure that it is
    // hit.
    battle()->getStatistics()->setFireMotionPos(situation.card("T")->getPosition());
    // One frame is enough to launch the ball. More frames could carry it to its target before its
    // properties are read.
    stepFrames(1);
    // The cast gives null both when no ball is there and when the node with that tag is of another
    // type, so the check below covers both.
    auto* ball = dynamic_cast<engine::ParticleSystem*>(root->getChildByTag(kTagFireBall));
    ASSERT_NE(ball, nullptr);
    // Six points of size per point of attack over a base; coloured by the shooter's faction (UEF).
    EXPECT_FLOAT_EQ(ball->getStartSize(), 6 * 2 + 31);
    EXPECT_FLOAT_EQ(ball->getStartColor().r, 0.76f);
    // A fire type of 0 flies the sun.
    EXPECT_EQ(ball->getTextureFile(), "particle/fire.png");
    EXPECT_FLOAT_EQ(ball->getLife(), 0.2f);
    ASSERT_TRUE(runUntil([&] { return root->getChildByTag(kTagHitNumber) != nullptr; }, 2));
    // The number belongs to the impact, so the ball must be gone by the time the number stands on
    // the layout.
    EXPECT_EQ(root->getChildByTag(kTagFireBall), nullptr);
    EXPECT_NE(root->getChildByTag(kTagHitBurst), nullptr);
    auto* number = dynamic_cast<engine::LabelBMFont*>(root->getChildByTag(kTagHitNumber));
    ASSERT_NE(number, nullptr);
    // The rifleman's attack of 2, shown as a loss with its sign.
    EXPECT_EQ(number->getString(), "-2");
    EXPECT_EQ(number->getColor(), (engine::Color3B{255, 0, 0}));
    // The shot counts as resolved only some time after the number appears, and the effect flag is
    // read after that point because it is still expected to be set while the effects play.
    ASSERT_TRUE(runUntil([&] { return battle()->getShotsResolved() > 0; }, 3));
    EXPECT_FALSE(battle()->_isPlayFireOrExplosionEffect());
}

TEST_F(DamageTest, AHealersBallIsGreenAndGrowsFromNothing) {
    BattleSituation& situation = openSituation();
    ASSERT_TRUE(situation.setUp({{"A", "uef_field_medic", 1, 2, kFirst},
                                 {"W", "uef_rifleman", 1, 2, kLast},
                                 {"E", "neu_mercenary", 2, 3, kLast}}));
    // Leaves 1 of the rifleman's 4 health, so the heal has 3 points to restore. This is the 3 that
    // the number shows further down.
    situation.card("W")->getCardData()->setHealth(1);
    engine::Node* root = battle()->getChildByTag(kTagLayoutRoot);
    battle()->getStatistics()->setFireMotionPos(situation.card("W")->getPosition());
    stepFrames(1);
    auto* ball = dynamic_cast<engine::ParticleSystem*>(root->getChildByTag(kTagFireBall));
    ASSERT_NE(ball, nullptr);
    // Unlike the ball of an attack, whose start size comes from the attack value, this one starts
    // at 0 and swells to a fixed end size.
    EXPECT_FLOAT_EQ(ball->getStartSize(), 0);
    EXPECT_FLOAT_EQ(ball->getEndSize(), 150);
    EXPECT_FLOAT_EQ(ball->getStartColor().g, 0.76f);
    ASSERT_TRUE(runUntil([&] { return root->getChildByTag(kTagHitNumber) != nullptr; }, 2));
    auto* number = dynamic_cast<engine::LabelBMFont*>(root->getChildByTag(kTagHitNumber));
    ASSERT_NE(number, nullptr);
    // 4 - 1 = 3 points restored. A heal is written without a sign, and colour and sign together
    // set it apart from a hit.
    EXPECT_EQ(number->getString(), "3");
    EXPECT_EQ(number->getColor(), (engine::Color3B{0, 255, 0}));
}

// The healer is given an attack of 9, more than the tank's 5, so a shake that looked at the attack
// alone would move the screen in the second case and fail it.
TEST_F(DamageTest, TheScreenShakesForAStrongHitButNeverForAHealer) {
    const struct {
        const char* name;
        std::vector<SituationCard> cards;
        const char* target;
        bool shakes;
    } cases[] = {
        {"an attack of 5",
         {{"A", "uef_battle_tank", 1, 2, kFirst}, {"T", "kht_carapace", 2, 3, kLast}},
         "T",
         true},
        {"a healer",
         {{"A", "dna_grafter", 1, 2, "\"Initiative\": 20, \"Attack\": 9"},
          {"W", "uef_rifleman", 1, 2, "\"Initiative\": 1, \"Health\": 9"},
          {"E", "neu_mercenary", 2, 3, kLast}},
         "W",
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        BattleSituation& situation = openSituation();
        ASSERT_TRUE(situation.setUp(c.cards));
        // For the healer this opens a wound of 8 points on a card of 9 health, so that there is
        // something to heal.
        situation.card(c.target)->getCardData()->setHealth(1);
        // Read before the shot, because the shake moves the battle layer itself and the position
        // has to be compared with where it stood at rest.
        const engine::Point home = battle()->getPosition();
        const int resolved = battle()->getShotsResolved();
        battle()->getStatistics()->setFireMotionPos(situation.card(c.target)->getPosition());
        bool moved = false;
        ASSERT_TRUE(runUntil(
            [&] {
                // The position is sampled on every call of the condition and remembered. The shake
                // ends where it began, so a single look after the shot would find no movement.
                moved = moved || !(battle()->getPosition() == home);
                return battle()->getShotsResolved() > resolved;
            },
            5));
        EXPECT_EQ(moved, c.shakes);
        // The layer must come back to the very same point. A remainder left by one shake would add
        // up over a long battle.
        EXPECT_EQ(battle()->getPosition(), home);
    }
}

TEST_F(DamageTest, ABallWhoseTargetLeftPlayLandsOnNothingAndTheTurnGoesOn) {
    BattleSituation& situation = openSituation();
    ASSERT_TRUE(situation.setUp({{"A", "uef_rifleman", 1, 2, kFirst},
                                 {"T", "neu_mercenary", 2, 3, kLast},
                                 {"K", "neu_mercenary", 2, 3, kLast}}));
    // Kept because the pointer is needed for the removal below. The test holds no reference of its
    // own on the card.
    VarnCard* target = situation.card("T");
    battle()->getStatistics()->setFireMotionPos(target->getPosition());
    stepFrames(1);
    // Proves that the ball is in flight, as the removal that follows is only of interest between
    // launch and impact.
    ASSERT_TRUE(battle()->_isPlayFireOrExplosionEffect());
    // The card leaves play as the round end's removal takes a card out, while the ball flies.
    battle()->getStatistics()->getSortInfo()->removeCardId(target);
    target->removeFromParent();
    // The last of the three places the card is taken out of, after the turn order and the scene.
    // From here on the test does not touch target again, since the card may no longer exist.
    battle()->getArrayCards()->removeObject(target);
    // The shot still has to be counted as resolved although it hit nothing, or the battle would
    // wait for it.
    ASSERT_TRUE(runUntil([&] { return battle()->getShotsResolved() > 0; }, 5));
    EXPECT_TRUE(logContains("VarnGame: the ball's target has left the battle, the hit is lost"));
    // The lost hit must not pass over to the other mercenary, which keeps its full 3 health.
    EXPECT_EQ(health("K"), 3);
    EXPECT_NE(situation.actor(), situation.card("A"));
}

// Needs no battle, since the function is called on the class. In the table strengths 0 and 2 give
// no shake, 3, 4 and 9 give a small spread, and 10 and 25 give a spread equal to the strength,
// hence the jump from 4 to 10 between strengths 9 and 10.
TEST(ShakeSpread, GrowsWithTheStrength) {
    const struct {
        int strength;
        int spread;
    } cases[] = {{0, 0}, {2, 0}, {3, 1}, {4, 2}, {9, 4}, {10, 10}, {25, 25}};
    for (const auto& c : cases) EXPECT_EQ(VarnGame::_shakeSpread(c.strength), c.spread) << c.strength;
}

}  // namespace
}  // namespace varn::test
