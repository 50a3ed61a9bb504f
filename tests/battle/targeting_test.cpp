// The target rules on real card nodes of the sample catalogue: who may take whom, how a target is
// lit, who may act in place of the active card, and what a question about a missing card answers.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Classes/GameScene/VarnCard.h"
#include "Classes/GameScene/VarnGameLogic.h"
#include "Classes/GameScene/VarnSortInfo.h"
#include "Classes/GameScene/VarnStatistics.h"
#include "data/VarnCardData.h"
#include "engine/base/Array.h"
#include "engine/base/Ref.h"
#include "engine/nodes/Node.h"
#include "engine/nodes/Scene.h"
#include "tests/battle/CardTableTest.h"

namespace varn::test {
namespace {

// The third entry of a CardSpec is one of these areas and decides where the card is placed.
constexpr int kNotPlaced = VarnCard::kAreaNone;
constexpr int kPlayerUnits = VarnCard::kAreaPlayerUnits;
constexpr int kOpponentUnits = VarnCard::kAreaOpponentUnits;
constexpr int kPlayerHand = VarnCard::kAreaPlayerHand;
constexpr int kOpponentHand = VarnCard::kAreaOpponentHand;
constexpr int kPlayerActions1 = VarnCard::kAreaPlayerActions1;
constexpr int kOpponentActions1 = VarnCard::kAreaOpponentActions1;
constexpr int kPlayerActions2 = VarnCard::kAreaPlayerActions2;
constexpr int kOpponentActions2 = VarnCard::kAreaOpponentActions2;
constexpr int kPlayerPack = VarnCard::kAreaPlayerPack;
constexpr int kOpponentPack = VarnCard::kAreaOpponentPack;

// Every target filter on: the widest actor there is.
constexpr const char* kEveryTarget =
    R"("TargetAlly": 1, "TargetEnemy": 1, "TargetAction": 1, "TargetStealth": 1, "TargetFlying": 1)";

// States of a card in play that no card file gives.
void wounded(VarnCard* card) { card->getCardData()->setHealth(card->getCardData()->getHealthStart() - 1); }
// This mark sits on the card node itself, while the other states here are written to the card's
// data.
void dead(VarnCard* card) { card->setCardDead(true); }
// The action phase raised its start health above the catalogue's, or lowered it with the health.
void startRaised(VarnCard* card) {
    // Health stays and the start health moves 2 above it. A card with health 3 becomes 3 of 5 and
    // counts as damaged, although it still has all the health its card file gives.
    card->getCardData()->setHealthStart(card->getCardData()->getHealth() + 2);
}
void startLowered(VarnCard* card) {
    VarnCardData* data = card->getCardData();
    // Health goes down first and the start health is then copied from it. A card of 3 becomes 2 of
    // 2: less than its card file says, yet unharmed.
    data->setHealth(data->getHealth() - 1);
    data->setHealthStart(data->getHealth());
}
// An aura's change has a field of its own, apart from the trait in the card file. The cases that
// use these three helpers show that the rules count it like the trait.
void stealthByAura(VarnCard* card) { card->getCardData()->setWithAuraStealthChange(1); }
void flyingByAura(VarnCard* card) { card->getCardData()->setWithAuraFlyingChange(1); }
void antiAirByAura(VarnCard* card) { card->getCardData()->setWithAuraAntiAirChange(1); }
void madeMove(VarnCard* card) { card->getCardData()->setCardMadeMove(true); }
void worthless(VarnCard* card) { card->getCardData()->setCardWorthless(true); }
void noTarget(VarnCard* card) { card->getCardData()->setCardNotTarget(true); }
// Leaves one attack fewer than the card started with, which is how the rules recognise a multiple
// attack that has begun.
void oneAttackSpent(VarnCard* card) {
    card->getCardData()->setTypeMultiAttack(card->getCardData()->getTypeMultiAttackStart() - 1);
}

// Each row of a case table is a small battle of its own, placed, questioned and cleared again
// before the next, so no row can see the cards of another.
class TargetingTest : public CardTableTest {
protected:
    struct TargetCase {
        const char* name;
        // A CardSpec gives the card's name, side and area, then optionally JSON fields that differ
        // from its card file, and a function that puts the card into a special state.
        CardSpec actor;
        CardSpec target;
        bool expected;
        // More cards of the battle, such as detectors.
        std::vector<CardSpec> others = {};
        // False: the rules are built without an acting card.
        bool builtForActor = true;
    };

    // Takes the table by reference to an array, so its length comes from the type and a new row
    // needs no count.
    template <size_t N>
    void expectTargets(const TargetCase (&cases)[N]) {
        for (const TargetCase& c : cases) {
            SCOPED_TRACE(c.name);
            VarnCard* actor = place(c.actor);
            VarnCard* target = place(c.target);
            // The extra cards have to be on the table before the rules are built, because the
            // constructor is where the card array is searched for detectors.
            for (const CardSpec& other : c.others) place(other);
            // A failed ASSERT leaves only this helper, so the remaining rows of the table are
            // skipped.
            ASSERT_TRUE(actor && target);
            // Even without an acting card the question below still names the actor. The rules then
            // lack only what they would have gathered for it when they were built.
            const VarnGameLogic logic(cards(), c.builtForActor ? actor : nullptr);
            EXPECT_EQ(logic.isCardTarget(actor, target), c.expected);
            clearCards();
        }
    }
};

// The plain attacker of the tables: it takes enemy units, but has neither sight of stealth nor
// anti-air, and no ally filter. A row that needs more adds it as a JSON field or a state.
const CardSpec kRifleman = {"uef_rifleman", kPlayer, kPlayerUnits};
const CardSpec kEnemyRifleman = {"uef_rifleman", kOpponent, kOpponentUnits};
const CardSpec kMedic = {"uef_field_medic", kPlayer, kPlayerUnits};
// A healer's target has to be damaged, so the healer rows use this one and not the unharmed
// rifleman.
const CardSpec kWoundedRifleman = {"uef_rifleman", kPlayer, kPlayerUnits, nullptr, wounded};
// The commando is stealthy, which makes it the target that shows whether a detector counts.
const CardSpec kEnemyCommando = {"uef_commando", kOpponent, kOpponentUnits};
const CardSpec kDetector = {"uef_scout_buggy", kPlayer, kPlayerUnits};

// Stealth hides a card from the other side only. It is lifted by an actor that sees stealth, or by
// a living detector of the actor's side on a unit or action row.
TEST_F(TargetingTest, SidesStealthAndDetectors) {
    // The detector rows keep actor and target and change only the detector: on the table it
    // reveals, while in the hand, dead or on the other side it does not. Built without an acting
    // card, the rules count no detector at all, but the actor's own sight of stealth still works.
    const TargetCase kCases[] = {
        {"an enemy unit", kRifleman, kEnemyRifleman, true},
        {"an own unit needs the ally filter", kRifleman, {"uef_sniper", kPlayer, kPlayerUnits}, false},
        {"a healer takes an own wounded unit", kMedic, kWoundedRifleman, true},
        {"a healer refuses an enemy",
         kMedic,
         {"uef_rifleman", kOpponent, kOpponentUnits, nullptr, wounded},
         false},
        {"the opponent's card takes the player's",
         {"uef_rifleman", kOpponent, kOpponentUnits},
         kRifleman,
         true},
        {"a stealthy enemy is hidden", kRifleman, kEnemyCommando, false},
        {"stealth given by an aura hides too",
         kRifleman,
         {"uef_rifleman", kOpponent, kOpponentUnits, nullptr, stealthByAura},
         false},
        {"an actor that sees stealth", {"uef_sniper", kPlayer, kPlayerUnits}, kEnemyCommando, true},
        {"an own detector on the table reveals", kRifleman, kEnemyCommando, true, {kDetector}},
        {"an own detector on an action row reveals",
         kRifleman,
         kEnemyCommando,
         true,
         {{"uef_scout_buggy", kPlayer, kPlayerActions2}}},
        {"the actor is the detector", kDetector, kEnemyCommando, true},
        {"an own detector in the hand does not",
         kRifleman,
         kEnemyCommando,
         false,
         {{"uef_scout_buggy", kPlayer, kPlayerHand}}},
        {"a dead own detector does not",
         kRifleman,
         kEnemyCommando,
         false,
         {{"uef_scout_buggy", kPlayer, kPlayerUnits, nullptr, dead}}},
        {"the other side's detector does not",
         kRifleman,
         kEnemyCommando,
         false,
         {{"uef_scout_buggy", kOpponent, kOpponentUnits}}},
        {"the opponent reveals with its own detector",
         {"uef_rifleman", kOpponent, kOpponentUnits},
         {"uef_commando", kPlayer, kPlayerUnits},
         true,
         {{"isd_seer", kOpponent, kOpponentUnits}}},
        {"built without an acting card no detector counts",
         kRifleman,
         kEnemyCommando,
         false,
         {kDetector},
         false},
        {"built without an acting card stealth sight still counts",
         {"uef_sniper", kPlayer, kPlayerUnits},
         kEnemyCommando,
         true,
         {},
         false},
        {"an own stealthy card for a healer, no detector",
         kMedic,
         {"uef_commando", kPlayer, kPlayerUnits, nullptr, wounded},
         true},
    };
    expectTargets(kCases);
}

TEST_F(TargetingTest, FlyingTraitsAndCardKinds) {
    // The gunship flies, so an enemy needs anti-air to take it. A healer of its own side does not.
    const CardSpec kEnemyGunship = {"uef_gunship", kOpponent, kOpponentUnits};
    const CardSpec kEnemyBarrage = {"uef_barrage", kOpponent, kOpponentActions1};
    // The rifleman with the action filter switched on: it can take the barrage, which the plain
    // rifleman cannot.
    const CardSpec kActionTaker = {"uef_rifleman", kPlayer, kPlayerUnits, R"("TargetAction": 1)"};
    // A filter set to 0 refuses the targets that have the trait and lets the others pass. The
    // trait and flying rules apply to units only, so an action card marked organic or flying gets
    // through them. A card type that is neither unit nor action is held back by neither kind
    // filter.
    const TargetCase kCases[] = {
        {"a flying enemy needs anti-air", kRifleman, kEnemyGunship, false},
        {"anti-air takes it", {"uef_sentry_gun", kPlayer, kPlayerUnits}, kEnemyGunship, true},
        {"anti-air given by an aura takes it",
         {"uef_rifleman", kPlayer, kPlayerUnits, nullptr, antiAirByAura},
         kEnemyGunship,
         true},
        {"flying given by an aura",
         kRifleman,
         {"uef_rifleman", kOpponent, kOpponentUnits, nullptr, flyingByAura},
         false},
        {"an own flying unit needs no anti-air",
         kMedic,
         {"uef_gunship", kPlayer, kPlayerUnits, nullptr, wounded},
         true},
        {"an action card needs the action filter", kRifleman, kEnemyBarrage, false},
        {"the action filter takes it", kActionTaker, kEnemyBarrage, true},
        {"a flying action card is no flying unit",
         kActionTaker,
         {"uef_barrage", kOpponent, kOpponentActions1, R"("TypeFlying": 1)"},
         true},
        {"a unit needs the unit filter",
         {"uef_rifleman", kPlayer, kPlayerUnits, R"("TargetUnit": 0)"},
         kEnemyRifleman,
         false},
        {"another card type passes both kind filters",
         {"uef_rifleman", kPlayer, kPlayerUnits, R"("TargetUnit": 0)"},
         {"uef_rifleman", kOpponent, kOpponentUnits, R"("CardType": 2)"},
         true},
        {"organic refused",
         {"uef_rifleman", kPlayer, kPlayerUnits, R"("TargetOrganic": 0)"},
         {"kht_spitter", kOpponent, kOpponentUnits},
         false},
        {"mechanical refused",
         {"uef_rifleman", kPlayer, kPlayerUnits, R"("TargetMechanical": 0)"},
         {"uef_sentry_gun", kOpponent, kOpponentUnits},
         false},
        {"cybernetic refused",
         {"uef_rifleman", kPlayer, kPlayerUnits, R"("TargetCybernetic": 0)"},
         {"isd_initiate", kOpponent, kOpponentUnits},
         false},
        {"light refused",
         {"uef_rifleman", kPlayer, kPlayerUnits, R"("TargetLight": 0)"},
         kEnemyRifleman,
         false},
        {"heavy refused",
         {"uef_rifleman", kPlayer, kPlayerUnits, R"("TargetHeavy": 0)"},
         {"uef_sentry_gun", kOpponent, kOpponentUnits},
         false},
        {"a trait filter spares units without the trait",
         {"uef_rifleman", kPlayer, kPlayerUnits, R"("TargetOrganic": 0)"},
         {"uef_sentry_gun", kOpponent, kOpponentUnits},
         true},
        {"a trait filter spares action cards",
         {"uef_rifleman", kPlayer, kPlayerUnits, R"("TargetOrganic": 0, "TargetAction": 1)"},
         {"uef_barrage", kOpponent, kOpponentActions1, R"("TypeOrganic": 1)"},
         true},
        {"a healer that refuses organic units",
         {"bae_welder_bot", kPlayer, kPlayerUnits},
         kWoundedRifleman,
         false},
        {"that healer takes a mechanical one",
         {"bae_welder_bot", kPlayer, kPlayerUnits},
         {"uef_sentry_gun", kPlayer, kPlayerUnits, nullptr, wounded},
         true},
    };
    expectTargets(kCases);
}

// Three conditions that depend on the state of the cards: initiative against the raider value,
// dead or alive, and damaged or unharmed.
TEST_F(TargetingTest, RaiderReviveAndDamageStatus) {
    // The rifleman's initiative of 6 is below 7 and is refused; an initiative of 7 is enough.
    const CardSpec kEnemyLeaper = {"kht_leaper", kOpponent, kOpponentUnits};  // raider 7
    const CardSpec kDevour = {"kht_devour", kPlayer, kPlayerActions1};        // damaged targets only
    // A reviver turns the usual rule round: it takes the dead and refuses the living, even a
    // wounded card.
    const CardSpec kReanimate = {"dna_reanimate", kPlayer, kPlayerActions1};
    // The raider value protects against the other side only, so a medic with initiative 1 still
    // heals its own leaper. For damage, health is compared with the start health of the moment.
    // Status 2 asks for unharmed targets, and 3 sets no condition, so a wounded card passes.
    const TargetCase kCases[] = {
        {"initiative below the raider value", kRifleman, kEnemyLeaper, false},
        {"initiative equal to the raider value",
         {"uef_rifleman", kPlayer, kPlayerUnits, R"("Initiative": 7)"},
         kEnemyLeaper,
         true},
        {"an own raider is never refused",
         {"uef_field_medic", kPlayer, kPlayerUnits, R"("Initiative": 1)"},
         {"kht_leaper", kPlayer, kPlayerUnits, nullptr, wounded},
         true},
        {"no raider value never refuses",
         {"uef_rifleman", kPlayer, kPlayerUnits, R"("Initiative": 0)"},
         kEnemyRifleman,
         true},
        {"a reviver takes a dead card",
         kReanimate,
         {"uef_rifleman", kPlayer, kPlayerUnits, nullptr, dead},
         true},
        {"a reviver refuses the living", kReanimate, kWoundedRifleman, false},
        {"an attacker refuses the dead",
         kRifleman,
         {"uef_rifleman", kOpponent, kOpponentUnits, nullptr, dead},
         false},
        {"a healer refuses the dead", kMedic, {"uef_rifleman", kPlayer, kPlayerUnits, nullptr, dead}, false},
        {"damaged wanted, damaged found",
         kDevour,
         {"uef_rifleman", kOpponent, kOpponentUnits, nullptr, wounded},
         true},
        {"damaged wanted, unharmed found", kDevour, kEnemyRifleman, false},
        {"damage counts against the start health, not the catalogue's",
         kDevour,
         {"uef_rifleman", kOpponent, kOpponentUnits, nullptr, startRaised},
         true},
        {"a card whose start health went down with it is unharmed",
         kDevour,
         {"uef_rifleman", kOpponent, kOpponentUnits, nullptr, startLowered},
         false},
        {"unharmed wanted, damaged found",
         {"uef_rifleman", kPlayer, kPlayerUnits, R"("TargetDamageStatus": 2)"},
         {"uef_rifleman", kOpponent, kOpponentUnits, nullptr, wounded},
         false},
        {"unharmed wanted, unharmed found",
         {"uef_rifleman", kPlayer, kPlayerUnits, R"("TargetDamageStatus": 2)"},
         kEnemyRifleman,
         true},
        {"another damage status sets no condition",
         {"uef_rifleman", kPlayer, kPlayerUnits, R"("TargetDamageStatus": 3)"},
         {"uef_rifleman", kOpponent, kOpponentUnits, nullptr, wounded},
         true},
    };
    expectTargets(kCases);
}

// Filters that look at what the target is called and which faction it belongs to, whatever its
// state.
TEST_F(TargetingTest, SameCardNamesAndFactions) {
    const CardSpec kMetamorphosis = {"dna_metamorphosis", kPlayer, kPlayerActions1};  // never its own form
    // Each faction has a filter of its own that looks at the target's faction: with the UEF filter
    // off, the rifleman refuses another rifleman but still takes a BAE bot. Refusing its own
    // copies is a separate rule of the card, and the hound that has it takes a rifleman as usual.
    const TargetCase kCases[] = {
        {"a copy of the same card is a target by default", kRifleman, kEnemyRifleman, true},
        {"a card that refuses its own copies",
         {"dna_mutant_hound", kPlayer, kPlayerUnits},
         {"dna_mutant_hound", kOpponent, kOpponentUnits},
         false},
        {"but takes other cards", {"dna_mutant_hound", kPlayer, kPlayerUnits}, kEnemyRifleman, true},
        {"the named exclusion", kMetamorphosis, {"dna_apex_predator", kPlayer, kPlayerUnits}, false},
        {"other names pass the exclusion", kMetamorphosis, {"dna_larva", kPlayer, kPlayerUnits}, true},
        {"UEF refused", {"uef_rifleman", kPlayer, kPlayerUnits, R"("TargetUEF": 0)"}, kEnemyRifleman, false},
        {"BAE refused",
         {"uef_rifleman", kPlayer, kPlayerUnits, R"("TargetBAE": 0)"},
         {"bae_assault_bot", kOpponent, kOpponentUnits},
         false},
        {"KHT refused",
         {"uef_rifleman", kPlayer, kPlayerUnits, R"("TargetKHT": 0)"},
         {"kht_spitter", kOpponent, kOpponentUnits},
         false},
        {"NEU refused",
         {"uef_rifleman", kPlayer, kPlayerUnits, R"("TargetNEU": 0)"},
         {"neu_mercenary", kOpponent, kOpponentUnits},
         false},
        {"ISD refused",
         {"uef_rifleman", kPlayer, kPlayerUnits, R"("TargetISD": 0)"},
         {"isd_initiate", kOpponent, kOpponentUnits},
         false},
        {"DNA refused",
         {"uef_rifleman", kPlayer, kPlayerUnits, R"("TargetDNA": 0)"},
         {"dna_larva", kOpponent, kOpponentUnits},
         false},
        {"a faction filter spares the other factions",
         {"uef_rifleman", kPlayer, kPlayerUnits, R"("TargetUEF": 0)"},
         {"bae_assault_bot", kOpponent, kOpponentUnits},
         true},
        {"an untargetable card is still a target",
         kRifleman,
         {"uef_rifleman", kOpponent, kOpponentUnits, R"("TypeUntargetable": 1)"},
         true},
    };
    expectTargets(kCases);
}

TEST_F(TargetingTest, OnlyTheRowsOfTheTableHoldTargets) {
    // With every target filter on, a refusal in these rows can only come from the area the target
    // is in.
    const CardSpec kWidest = {"uef_rifleman", kPlayer, kPlayerUnits, kEveryTarget};
    // Unit rows and both action rows hold targets, on either side. Hands, packs and cards without
    // a place do not, whatever the actor's filters allow.
    const TargetCase kCases[] = {
        {"an enemy in its hand", kRifleman, {"uef_rifleman", kOpponent, kOpponentHand}, false},
        {"an own card in the hand for a healer",
         kMedic,
         {"uef_rifleman", kPlayer, kPlayerHand, nullptr, wounded},
         false},
        {"a hand card for an actor with every filter",
         kWidest,
         {"uef_rifleman", kOpponent, kOpponentHand},
         false},
        {"an enemy action on its second row", kWidest, {"uef_barrage", kOpponent, kOpponentActions2}, true},
        {"an own action on the first row", kWidest, {"uef_barrage", kPlayer, kPlayerActions1}, true},
        {"a card in its pack", kWidest, {"uef_rifleman", kOpponent, kOpponentPack}, false},
        {"an own card in the pack", kWidest, {"uef_rifleman", kPlayer, kPlayerPack}, false},
        {"a card not yet placed", kWidest, {"uef_rifleman", kOpponent, kNotPlaced}, false},
    };
    expectTargets(kCases);
}

// All three areas are refused, and the log is what tells them apart. A card in a hand is an
// ordinary sight and passes in silence, while one in a pack or without a place is noted.
TEST_F(TargetingTest, CardsOffTheTableAreNotedButHandsAreNot) {
    struct Case {
        int area;
        bool noted;
    };
    const Case kCases[] = {{kOpponentHand, false}, {kOpponentPack, true}, {kNotPlaced, true}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.area);
        VarnCard* actor = place(kRifleman);
        VarnCard* target = place({"uef_rifleman", kOpponent, c.area});
        ASSERT_TRUE(actor && target);
        const VarnGameLogic logic(cards(), actor);
        EXPECT_FALSE(logic.isCardTarget(actor, target));
        // The message names the target's tag, so it is searched for with the tag of the card
        // placed in this round.
        EXPECT_EQ(
            logContains("VarnGameLogic: card " + std::to_string(target->getTag()) + " is off the table"),
            c.noted);
        clearCards();
    }
}

// The actor gets no special treatment as a target: it is a card of its own side and a copy of
// itself, and the rules for both apply to it.
TEST_F(TargetingTest, TheActorMayBeItsOwnTarget) {
    struct Case {
        const char* name;
        CardSpec actor;
        bool expected;
    };
    // The rifleman fails for want of an ally filter. The hound is given that filter and still
    // fails, because it refuses cards of its own name and it bears that name itself.
    const Case kCases[] = {
        {"a wounded healer heals itself", {"uef_field_medic", kPlayer, kPlayerUnits, nullptr, wounded}, true},
        {"an attacker never takes itself", kRifleman, false},
        {"an ally filter without same-card targets",
         {"dna_mutant_hound", kPlayer, kPlayerUnits, R"("TargetAlly": 1)"},
         false},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        VarnCard* actor = place(c.actor);
        ASSERT_NE(actor, nullptr);
        const VarnGameLogic logic(cards(), actor);
        EXPECT_EQ(logic.isCardTarget(actor, actor), c.expected);
        clearCards();
    }
}

TEST_F(TargetingTest, ADuelAndEarlierHitsNarrowTheChoice) {
    VarnCard* actor = place({"neu_hired_gun", kPlayer, kPlayerUnits});
    VarnCard* first = place(kEnemyRifleman);
    VarnCard* second = place({"kht_spitter", kOpponent, kOpponentUnits});
    ASSERT_TRUE(actor && first && second);
    // One rules object serves the whole test. The duelist and the earlier hit are set after it was
    // built, so both have to be read from the actor's data at each question.
    const VarnGameLogic logic(cards(), actor);
    // Both enemies have to be valid targets at the start, or the refusals below would prove
    // nothing.
    ASSERT_TRUE(logic.isCardTarget(actor, first));
    ASSERT_TRUE(logic.isCardTarget(actor, second));

    // A duelist narrows the choice to that one card, although the other enemy still meets every
    // other rule.
    actor->getCardData()->setTargetDuelist(second);
    EXPECT_FALSE(logic.isCardTarget(actor, first)) << "only the duelist is a target";
    EXPECT_TRUE(logic.isCardTarget(actor, second));
    // The duel has to end before the next rule is tried, since it would refuse the first enemy by
    // itself.
    actor->getCardData()->setTargetDuelist(nullptr);

    // Stores the tag of a card that has been hit, and that card alone drops out of the choice.
    actor->getCardData()->setTypeAttackUniqueAddCardTag(first->getTag());
    EXPECT_FALSE(logic.isCardTarget(actor, first)) << "hit once already";
    EXPECT_TRUE(logic.isCardTarget(actor, second));
}

// The enemy type needs two things at once: a target on the other side and an actor with the enemy
// filter. Everything else gets the ally type, and sides are seen from the actor, so the player's
// card is an enemy to the opponent's.
TEST_F(TargetingTest, TargetTypeLightsEnemiesRedAndTheRestYellow) {
    struct Case {
        const char* name;
        CardSpec actor;
        CardSpec target;
        int expected;
    };
    // The JSON adds the ally filter and leaves the rifleman's enemy filter on, so this actor gets
    // both answers, depending on the target's side.
    const CardSpec kBoth = {"uef_rifleman", kPlayer, kPlayerUnits, R"("TargetAlly": 1)"};
    const Case kCases[] = {
        {"an enemy of an attacker", kRifleman, kEnemyRifleman, VarnGameLogic::kTargetTypeEnemy},
        {"the player's card for the opponent", kEnemyRifleman, kRifleman, VarnGameLogic::kTargetTypeEnemy},
        {"an own card of an actor with both filters", kBoth, kWoundedRifleman,
         VarnGameLogic::kTargetTypeAlly},
        {"an enemy of that actor", kBoth, kEnemyRifleman, VarnGameLogic::kTargetTypeEnemy},
        {"an enemy of an actor without the enemy filter", kMedic, kEnemyRifleman,
         VarnGameLogic::kTargetTypeAlly},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        VarnCard* actor = place(c.actor);
        VarnCard* target = place(c.target);
        ASSERT_TRUE(actor && target);
        const VarnGameLogic logic(cards(), actor);
        // This answers how a card would be lit, not whether it may be taken: the medic gets the
        // ally type for an enemy, although isCardTarget refuses a healer any enemy.
        EXPECT_EQ(logic.getCardTargetType(actor, target), c.expected);
        clearCards();
    }
}

// The other card has to be a living card of the player on a unit or action row, with the same
// initiative as the active one. It must not have moved, be spent or have been found without a
// target, and it must be able to act.
TEST_F(TargetingTest, AnotherCardMayActInPlaceOfTheActiveOne) {
    // Most rows spoil one condition of the other card. The two gunship rows change the active card
    // instead: once it has used one of its attacks, nobody may step in until it is done. Attack 0
    // makes a rifleman unable to act, unless its null-damage flag is set, and a healer counts as
    // able.
    struct Case {
        const char* name;
        CardSpec active;
        CardSpec other;
        bool expected;
    };
    // The rifleman, initiative 6, is active unless a row says otherwise.
    const Case kCases[] = {
        {"an able card of the player, same initiative", kRifleman, kRifleman, true},
        {"on the first action row", kRifleman, {"uef_barrage", kPlayer, kPlayerActions1}, true},
        {"on the second action row", kRifleman, {"uef_barrage", kPlayer, kPlayerActions2}, true},
        {"in the hand", kRifleman, {"uef_rifleman", kPlayer, kPlayerHand}, false},
        {"the opponent's card", kRifleman, kEnemyRifleman, false},
        {"the opponent's cards among themselves", kEnemyRifleman, kEnemyRifleman, false},
        {"it has moved", kRifleman, {"uef_rifleman", kPlayer, kPlayerUnits, nullptr, madeMove}, false},
        {"it is spent", kRifleman, {"uef_rifleman", kPlayer, kPlayerUnits, nullptr, worthless}, false},
        {"it is dead", kRifleman, {"uef_rifleman", kPlayer, kPlayerUnits, nullptr, dead}, false},
        {"it found no target", kRifleman, {"uef_rifleman", kPlayer, kPlayerUnits, nullptr, noTarget}, false},
        {"it can neither hurt nor heal",
         kRifleman,
         {"uef_rifleman", kPlayer, kPlayerUnits, R"("Attack": 0)"},
         false},
        {"its null-damage flag makes it able",
         kRifleman,
         {"uef_rifleman", kPlayer, kPlayerUnits, R"("Attack": 0, "TypeAttackNullDamage": 1)"},
         true},
        {"a healer is able",
         kRifleman,
         {"uef_field_medic", kPlayer, kPlayerUnits, R"("Initiative": 6)"},
         true},
        {"another initiative", kRifleman, {"neu_mercenary", kPlayer, kPlayerUnits}, false},
        {"a multiple attack not begun",
         {"uef_gunship", kPlayer, kPlayerUnits},
         {"uef_sniper", kPlayer, kPlayerUnits},
         true},
        {"a multiple attack begun",
         {"uef_gunship", kPlayer, kPlayerUnits, nullptr, oneAttackSpent},
         {"uef_sniper", kPlayer, kPlayerUnits},
         false},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        VarnCard* active = place(c.active);
        VarnCard* other = place(c.other);
        ASSERT_TRUE(active && other);
        const VarnGameLogic logic(cards(), active);
        EXPECT_EQ(logic.compareAllyCardsOnActivity(active, other), c.expected);
        // Asked in every row, also where the active card meets all the conditions itself, so the
        // refusal has to rest on its being the same card.
        EXPECT_FALSE(logic.compareAllyCardsOnActivity(active, active)) << "never the active card itself";
        clearCards();
    }
}

// A null card gets a fixed answer and a note in the log that names the question asked.
TEST_F(TargetingTest, QuestionsAboutMissingCardsAreRefusedAndNoted) {
    VarnCard* card = place(kRifleman);
    ASSERT_NE(card, nullptr);
    const VarnGameLogic logic(cards(), nullptr);
    EXPECT_FALSE(logic.isCardTarget(nullptr, card));
    EXPECT_FALSE(logic.isCardTarget(card, nullptr));
    EXPECT_TRUE(logContains("VarnGameLogic: isCardTarget without a card"));
    // The type has no value for a missing card, so the answer falls back to the ally type.
    EXPECT_EQ(logic.getCardTargetType(nullptr, card), VarnGameLogic::kTargetTypeAlly);
    EXPECT_TRUE(logContains("VarnGameLogic: getCardTargetType without a card"));
    EXPECT_FALSE(logic.compareAllyCardsOnActivity(card, nullptr));
    EXPECT_TRUE(logContains("VarnGameLogic: compareAllyCardsOnActivity without a card"));
    // The two helpers are called on the class, without a rules object, and answer false whichever
    // of the cards is missing.
    EXPECT_FALSE(VarnGameLogic::_isCardAllies(card, nullptr));
    EXPECT_FALSE(VarnGameLogic::isCardSameType(nullptr, card));
}

// Neither a missing array nor a foreign object in it may stop the rules from working: the first
// leaves them without detectors, the second is stepped over.
TEST_F(TargetingTest, ABrokenCardArrayHidesNoDetectorItHolds) {
    VarnCard* actor = place(kRifleman);
    VarnCard* stealthy = place(kEnemyCommando);
    ASSERT_TRUE(actor && stealthy);
    {
        // The block ends the life of these rules before the array is changed; the second half
        // builds its own.
        const VarnGameLogic logic(nullptr, actor);
        // The note is there before any question is asked, so it comes from the constructor.
        EXPECT_TRUE(logContains("VarnGameLogic: no card array"));
        EXPECT_FALSE(logic.isCardTarget(actor, stealthy)) << "no array, no detector";
    }
    // An object that is no card, before a detector: skipped and noted, the detector still found.
    cards()->insertObject(engine::Node::create(), 0);
    ASSERT_NE(place(kDetector), nullptr);
    // Built only now, with the foreign node and the detector both in the array, because rules
    // built earlier would not know of the detector.
    const VarnGameLogic logic(cards(), actor);
    EXPECT_TRUE(logContains("VarnGameLogic: an object of the card array is no card"));
    // The same question as above now gets the opposite answer, which can only come from the
    // detector behind the foreign node.
    EXPECT_TRUE(logic.isCardTarget(actor, stealthy));
    // The node was inserted at index 0, so that is where it is taken out, and the array holds
    // nothing but cards when the test ends.
    cards()->removeObjectAtIndex(0);
}

}  // namespace
}  // namespace varn::test
