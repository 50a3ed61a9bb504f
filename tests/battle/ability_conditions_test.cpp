// Which cards an ability touches, on real card nodes of the sample catalogue: the entry checks, the
// Or, Mix and And modes over the conditions of each ability, and the conditions only a trigger has.
#include <gtest/gtest.h>

#include <string>

#include "Classes/GameScene/VarnAbilityConditions.h"
#include "Classes/GameScene/VarnCard.h"
#include "data/VarnCardData.h"
#include "tests/battle/CardTableTest.h"

namespace varn::test {
namespace {

constexpr int kPlayerUnits = VarnCard::kAreaPlayerUnits;
constexpr int kOpponentUnits = VarnCard::kAreaOpponentUnits;
constexpr int kPlayerHand = VarnCard::kAreaPlayerHand;
constexpr int kOpponentHand = VarnCard::kAreaOpponentHand;
constexpr int kPlayerActions2 = VarnCard::kAreaPlayerActions2;
constexpr int kPlayerPack = VarnCard::kAreaPlayerPack;

using Ability = enumVarnAbility;

// The helpers from here on fit CardSpec::prepare, so a row of a case table can name one to put its
// candidate in a state the card file cannot express.
void dead(VarnCard* card) { card->setCardDead(true); }
// A positive value is damage about to land and a negative one is healing. The death rows need the
// rifleman to have more than 2 health, so that this hit leaves it alive.
void takingTwo(VarnCard* card) { card->getCardData()->setCardDamageHeal(2); }
// Takes the amount from the card's own health, so the damage equals it exactly whatever the
// catalogue gives: the lowest hit that counts as a death.
void takingAll(VarnCard* card) { card->getCardData()->setCardDamageHeal(card->getCardData()->getHealth()); }
void healing(VarnCard* card) { card->getCardData()->setCardDamageHeal(-1); }
// Clears the current value and leaves the start value from the card file, which lets the trigger
// rows tell which of the two a mode reads.
void attackSpent(VarnCard* card) { card->getCardData()->setTypeMultiAttack(0); }

// The source stands in the player's back row, the candidates (at x 500) in the front rows, so no
// candidate is its neighbour unless it is put beside it in the back row.
constexpr float kSourceX = 300;
// The source's row holds just these two cards, so places 300 and 500 are next to each other. The
// front row candidates share the 500, which shows that the row matters and not the place alone.
constexpr float kBesideX = 500;
// Every owner is the same player's rifleman, and a row varies its ability keys and sometimes its
// area. The text is held by pointer, so it must live until the case has run.
CardSpec source(const char* keys, int area = kPlayerActions2) {
    return {"uef_rifleman", kPlayer, area, keys, nullptr, kSourceX};
}
const CardSpec kAllyRifleman = {"uef_rifleman", kPlayer, kPlayerUnits, nullptr, nullptr, 500};
// Differs from the ally rifleman in side and area alone. When the two get different answers from
// one source, the card's traits cannot be the reason.
const CardSpec kEnemyRifleman = {"uef_rifleman", kOpponent, kOpponentUnits, nullptr, nullptr, 500};
const CardSpec kRiflemanInHand = {"uef_rifleman", kPlayer, kPlayerHand, nullptr, nullptr, 500};
// An action card on the other side and off the table, so it fails unit, ally and table conditions
// at once. Rows that accept it must have the table flag off.
const CardSpec kBarrageInHand = {"uef_barrage", kOpponent, kOpponentHand, nullptr, nullptr, 500};
const CardSpec kBeside = {"uef_rifleman", kPlayer, kPlayerActions2, nullptr, nullptr, kBesideX};

// The player's light organic UEF units, as an And profile of each ability.
constexpr const char* kAuraProfile =
    R"("AuraActLogical": 2, "AuraActUnit": 1, "AuraActAlly": 1, "AuraActLight": 1, "AuraActOrganic": 1,
       "AuraActUEF": 1)";

// Runs tables of one source and one candidate through VarnAbilityConditions. The modes read as
// follows in the rows: 0 is Or, where one set flag that fits is enough; 1 is Mix, where all set
// flags must fit; 2 is And, where unset flags count too and the card must fit the profile exactly.
class AbilityConditionsTest : public CardTableTest {
protected:
    // With self set, the candidate is left as an empty spec with a null id. That works because it
    // is never placed: the owner is passed in both roles.
    struct Case {
        const char* name;
        Ability ability;
        CardSpec source;
        CardSpec candidate;
        bool expected;
        // The source is asked about itself.
        bool self = false;
    };

    // Aura, gain and inspire through their whole test; a trigger through its mode alone, as it
    // makes its own checks.
    template <size_t N>
    void expectMatches(const Case (&cases)[N]) {
        // Each row gets a table of its own. The trace adds the row's name to a failure, since the
        // line reported is the same for all of them.
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            VarnCard* owner = place(c.source);
            VarnCard* candidate = c.self ? owner : place(c.candidate);
            ASSERT_TRUE(owner && candidate);
            // The two calls take the cards in opposite order: isConditionsMet wants the owner
            // first, isCardsLogical the candidate first. Both are VarnCard pointers, so the
            // compiler would not notice a swap, and rows would then test the rifleman's keys
            // against the wrong card.
            const bool matches = c.ability == Ability::Trigger
                                     ? VarnAbilityConditions::isConditionsMet(c.ability, owner, candidate)
                                     : VarnAbilityConditions::isCardsLogical(c.ability, candidate, owner);
            // An expectation and not an assertion, so one wrong row does not hide the rows after
            // it.
            EXPECT_EQ(matches, c.expected);
            // Cards left behind would stand in the rows of the next case and could come between a
            // source and its neighbour.
            clearCards();
        }
    }
};

TEST_F(AbilityConditionsTest, EntryChecksAndEmptyModes) {
    // The table flag is switched off by hand because it is on when the key is left out. With only
    // the mode given, Or accepts the enemy rifleman simply for lying on the table, as the second
    // row shows.
    constexpr const char* kOrNothing = R"("AuraActLogical": 0, "AuraActTable": 0)";
    // Mix with no flag set has nothing to fail, so it accepts any card that gets past the entry
    // checks. The aura rows below that use it and expect false therefore prove an entry check: the
    // source itself, a dead card, a card in a pack, or a source in a hand.
    constexpr const char* kMixNothing = R"("AuraActLogical": 1, "AuraActTable": 0)";
    // The hand rule is tried once for aura, gain and inspire, each with its own keys. Triggers
    // have no row here because expectMatches sends them past these checks.
    const Case kCases[] = {
        {"Or with nothing set matches nothing", Ability::Aura, source(kOrNothing), kEnemyRifleman, false},
        {"Or with the table flag takes the other side's table", Ability::Aura,
         source(R"("AuraActLogical": 0)"), kEnemyRifleman, true},
        {"Or with the table flag leaves the hands", Ability::Aura, source(R"("AuraActLogical": 0)"),
         kRiflemanInHand, false},
        {"Mix with nothing set takes a hand card of the other side", Ability::Aura, source(kMixNothing),
         kBarrageInHand, true},
        {"Mix with nothing set takes an enemy on the table", Ability::Aura, source(kMixNothing),
         kEnemyRifleman, true},
        {"Mix with the table flag leaves the hands", Ability::Aura, source(R"("AuraActLogical": 1)"),
         kRiflemanInHand, false},
        {"never the source itself", Ability::Aura, source(kMixNothing), {}, false, true},
        {"never a dead card",
         Ability::Aura,
         source(kMixNothing),
         {"uef_rifleman", kOpponent, kOpponentUnits, nullptr, dead},
         false},
        {"never a card in a pack",
         Ability::Aura,
         source(kMixNothing),
         {"uef_rifleman", kPlayer, kPlayerPack},
         false},
        {"a source in a hand never acts", Ability::Aura, source(kMixNothing, kPlayerHand), kEnemyRifleman,
         false},
        {"a gain in a hand never acts", Ability::Gain,
         source(R"("GainLogical": 1, "GainTable": 0)", kPlayerHand), kEnemyRifleman, false},
        {"an inspire in a hand never acts", Ability::Inspire,
         source(R"("InspireLogical": 1, "InspireTable": 0)", kPlayerHand), kEnemyRifleman, false},
    };
    expectMatches(kCases);
}

TEST_F(AbilityConditionsTest, OrAndMixOverKindsAndSides) {
    // No card is both a unit and an action card, so two flags that exclude each other make Mix
    // refuse everything. The same pair in Or accepts either kind.
    constexpr const char* kMixKinds =
        R"("AuraActLogical": 1, "AuraActTable": 0, "AuraActUnit": 1, "AuraActAction": 1)";
    // The table flag must be off here as well. Left on, Or would take the rifleman for being on
    // the table, and the row would pass without the unit flag being read.
    constexpr const char* kOrKinds =
        R"("AuraActLogical": 0, "AuraActTable": 0, "AuraActUnit": 1, "AuraActAction": 1)";
    // Sides are judged from the source, which is the player's: a player card is the ally, an
    // opponent card the enemy.
    constexpr const char* kMixSides =
        R"("AuraActLogical": 1, "AuraActTable": 0, "AuraActAlly": 1, "AuraActEnemy": 1)";
    constexpr const char* kOrSides =
        R"("AuraActLogical": 0, "AuraActTable": 0, "AuraActAlly": 1, "AuraActEnemy": 1)";
    // Leaves the table flag on, so a card must be organic and on the table. The enemy rifleman is
    // both, and its side is not asked; the APC is on the table but fails the trait.
    constexpr const char* kMixOrganic = R"("AuraActLogical": 1, "AuraActOrganic": 1)";
    // In the adjacent rows both candidates stand at 500, and only the one in the source's own row
    // is taken. In the last row Or finds no inspire flag set, since the one given belongs to the
    // aura, and so matches nothing.
    const Case kCases[] = {
        {"Mix with unit and action refuses a unit", Ability::Aura, source(kMixKinds), kAllyRifleman, false},
        {"Mix with unit and action refuses an action card", Ability::Aura, source(kMixKinds), kBarrageInHand,
         false},
        {"Or with unit and action takes a unit", Ability::Aura, source(kOrKinds), kAllyRifleman, true},
        {"Or with unit and action takes an action card", Ability::Aura, source(kOrKinds), kBarrageInHand,
         true},
        {"Mix with ally and enemy refuses an enemy", Ability::Aura, source(kMixSides), kEnemyRifleman, false},
        {"Mix with ally and enemy refuses an ally", Ability::Aura, source(kMixSides), kAllyRifleman, false},
        {"Or with ally and enemy takes an enemy", Ability::Aura, source(kOrSides), kEnemyRifleman, true},
        {"Or with ally and enemy takes an ally in a hand", Ability::Aura, source(kOrSides), kRiflemanInHand,
         true},
        {"Mix with a trait takes a card of it", Ability::Aura, source(kMixOrganic), kEnemyRifleman, true},
        {"Mix with a trait refuses one without it",
         Ability::Aura,
         source(kMixOrganic),
         {"uef_apc", kPlayer, kPlayerUnits, nullptr, nullptr, 500},
         false},
        {"Mix adjacent takes a neighbour", Ability::Aura,
         source(R"("AuraActLogical": 1, "AuraActAdjacent": 1)"), kBeside, true},
        {"Mix adjacent refuses a card of another row", Ability::Aura,
         source(R"("AuraActLogical": 1, "AuraActAdjacent": 1)"), kAllyRifleman, false},
        {"a gain reads its own flags: a faction",
         Ability::Gain,
         source(R"("GainLogical": 1, "GainNEU": 1)"),
         {"neu_mercenary", kOpponent, kOpponentUnits, nullptr, nullptr, 500},
         true},
        {"a gain's faction refuses another faction", Ability::Gain,
         source(R"("GainLogical": 1, "GainNEU": 1)"), kEnemyRifleman, false},
        {"a gain in Or takes a flying card in a hand",
         Ability::Gain,
         source(R"("GainLogical": 0, "GainTable": 0, "GainFlying": 1)"),
         {"uef_gunship", kOpponent, kOpponentHand},
         true},
        {"an inspire in Or takes an action card", Ability::Inspire,
         source(R"("InspireLogical": 0, "InspireTable": 0, "InspireAction": 1)"), kBarrageInHand, true},
        {"the aura's flags are not the inspire's", Ability::Inspire,
         source(R"("InspireLogical": 0, "InspireTable": 0, "AuraActAction": 1)"), kBarrageInHand, false},
    };
    expectMatches(kCases);
}

// And also refuses a card for having something the profile leaves out. Adding a condition to this
// mode can therefore turn matches into refusals for profiles that never mention it.
TEST_F(AbilityConditionsTest, AndMatchesTheWholeProfile) {
    // Most rows change one thing against a profile that fits the ally rifleman. The sniper passes
    // the bare profile in the second row, so its refusal under a card name comes from the name
    // alone. The neighbour is refused by the aura for an adjacency that was not asked for, and
    // taken by the gain that sets that flag.
    const Case kCases[] = {
        {"the profile takes a plain light organic UEF unit of its side", Ability::Aura, source(kAuraProfile),
         kAllyRifleman, true},
        {"abilities no condition tests do not matter",
         Ability::Aura,
         source(kAuraProfile),
         {"uef_sniper", kPlayer, kPlayerUnits, nullptr, nullptr, 500},
         true},
        {"an ability the profile lacks refuses",
         Ability::Aura,
         source(kAuraProfile),
         {"uef_grenadier", kPlayer, kPlayerUnits, nullptr, nullptr, 500},
         false},
        {"neither unit nor action matches nothing", Ability::Aura,
         source(
             R"("AuraActLogical": 2, "AuraActAlly": 1, "AuraActLight": 1, "AuraActOrganic": 1, "AuraActUEF": 1)"),
         kAllyRifleman, false},
        {"both unit and action match nothing", Ability::Aura,
         source(
             R"("AuraActLogical": 2, "AuraActUnit": 1, "AuraActAction": 1, "AuraActAlly": 1, "AuraActLight": 1,
                   "AuraActOrganic": 1, "AuraActUEF": 1)"),
         kAllyRifleman, false},
        {"no faction flag matches no faction", Ability::Aura,
         source(
             R"("AuraActLogical": 2, "AuraActUnit": 1, "AuraActAlly": 1, "AuraActLight": 1, "AuraActOrganic": 1)"),
         kAllyRifleman, false},
        {"another faction's flag refuses", Ability::Aura,
         source(
             R"("AuraActLogical": 2, "AuraActUnit": 1, "AuraActAlly": 1, "AuraActLight": 1, "AuraActOrganic": 1,
                   "AuraActNEU": 1)"),
         kAllyRifleman, false},
        {"the other side refuses", Ability::Aura, source(kAuraProfile), kEnemyRifleman, false},
        {"a neighbour refuses without the adjacent flag", Ability::Aura, source(kAuraProfile), kBeside,
         false},
        {"a card in a hand refuses with the table flag", Ability::Aura, source(kAuraProfile), kRiflemanInHand,
         false},
        {"a card name takes cards of that name", Ability::Aura,
         source(
             R"("AuraActLogical": 2, "AuraActUnit": 1, "AuraActAlly": 1, "AuraActLight": 1, "AuraActOrganic": 1,
                   "AuraActUEF": 1, "AuraCardName": "uef_rifleman")"),
         kAllyRifleman, true},
        {"a card name refuses a card of another name",
         Ability::Aura,
         source(
             R"("AuraActLogical": 2, "AuraActUnit": 1, "AuraActAlly": 1, "AuraActLight": 1, "AuraActOrganic": 1,
                   "AuraActUEF": 1, "AuraCardName": "uef_rifleman")"),
         {"uef_sniper", kPlayer, kPlayerUnits, nullptr, nullptr, 500},
         false},
        {"an inspire's profile", Ability::Inspire,
         source(R"("InspireLogical": 2, "InspireUnit": 1, "InspireAlly": 1, "InspireLight": 1,
                   "InspireOrganic": 1, "InspireUEF": 1)"),
         kAllyRifleman, true},
        {"a gain's profile with its adjacent flag takes a neighbour", Ability::Gain,
         source(R"("GainLogical": 2, "GainUnit": 1, "GainAlly": 1, "GainLight": 1, "GainOrganic": 1,
                   "GainUEF": 1, "GainAdjacent": 1)"),
         kBeside, true},
    };
    expectMatches(kCases);
}

TEST_F(AbilityConditionsTest, TriggerConditions) {
    // Fits the enemy rifleman while it takes nothing. The damage key is left out, and in And that
    // means no damage may be pending, so the same card taking 2 is refused.
    constexpr const char* kEnemyProfile =
        R"("TriggerLogical": 2, "TriggerUnit": 1, "TriggerEnemy": 1, "TriggerLight": 1, "TriggerOrganic": 1,
           "TriggerUEF": 1)";
    // The profile is a list of members without braces, so another is added after a comma. The
    // string has to be a named local: the case table keeps its c_str() pointer until expectMatches
    // is done.
    const std::string withDamage = std::string(kEnemyProfile) + R"(, "TriggerDamageHeal": 1)";
    // Lists the traits of the gunship that And compares, multiple attack among them, so that the
    // spent gunship can differ from the profile in that value alone.
    constexpr const char* kGunshipProfile =
        R"("TriggerLogical": 2, "TriggerUnit": 1, "TriggerEnemy": 1, "TriggerLight": 1, "TriggerMechanical": 1,
           "TriggerFlying": 1, "TriggerMultiAttack": 1, "TriggerUEF": 1)";
    const CardSpec kGunship = {"uef_gunship", kOpponent, kOpponentUnits};
    // Has a current multiple attack of 0 with its start value untouched. And still accepts it by
    // the start value, while Mix reads the 0 and refuses it.
    const CardSpec kSpentGunship = {"uef_gunship", kOpponent, kOpponentUnits, nullptr, attackSpent};
    const CardSpec kEnemyTakingTwo = {"uef_rifleman", kOpponent, kOpponentUnits, nullptr, takingTwo};
    // The sign of TriggerDamageHeal picks the event: 1 fits pending damage such as 2, and -1 fits
    // healing such as -1. A death needs damage that reaches the health, so a hit equal to it
    // counts and a hit of 2 does not. Under And the dying card fits the damage key and is still
    // refused, because its death is not in the profile.
    const Case kCases[] = {
        {"Self alone in Or: the owner's own event",
         Ability::Trigger,
         source(R"("TriggerLogical": 0, "TriggerSelf": 1)"),
         {},
         true,
         true},
        {"Self alone in Or: not another card's", Ability::Trigger,
         source(R"("TriggerLogical": 0, "TriggerSelf": 1)"), kAllyRifleman, false},
        {"Self in And: not another card's", Ability::Trigger,
         source(R"("TriggerLogical": 2, "TriggerSelf": 1)"), kAllyRifleman, false},
        {"damage in Or: a card taking damage", Ability::Trigger,
         source(R"("TriggerLogical": 0, "TriggerDamageHeal": 1)"), kEnemyTakingTwo, true},
        {"damage in Or: not a card taking nothing", Ability::Trigger,
         source(R"("TriggerLogical": 0, "TriggerDamageHeal": 1)"), kEnemyRifleman, false},
        {"damage in Or: not a card being healed",
         Ability::Trigger,
         source(R"("TriggerLogical": 0, "TriggerDamageHeal": 1)"),
         {"uef_rifleman", kOpponent, kOpponentUnits, nullptr, healing},
         false},
        {"healing in Mix: a card being healed",
         Ability::Trigger,
         source(R"("TriggerLogical": 1, "TriggerDamageHeal": -1)"),
         {"uef_rifleman", kOpponent, kOpponentUnits, nullptr, healing},
         true},
        {"And with damage: a profile card taking damage", Ability::Trigger, source(withDamage.c_str()),
         kEnemyTakingTwo, true},
        {"And with damage: not one taking nothing", Ability::Trigger, source(withDamage.c_str()),
         kEnemyRifleman, false},
        {"And without damage: not one taking damage", Ability::Trigger, source(kEnemyProfile),
         kEnemyTakingTwo, false},
        {"And without damage: one taking nothing", Ability::Trigger, source(kEnemyProfile), kEnemyRifleman,
         true},
        {"death: damage that reaches the health",
         Ability::Trigger,
         source(R"("TriggerLogical": 1, "TriggerDeath": 1)"),
         {"uef_rifleman", kOpponent, kOpponentUnits, nullptr, takingAll},
         true},
        {"death: damage that leaves some health", Ability::Trigger,
         source(R"("TriggerLogical": 1, "TriggerDeath": 1)"), kEnemyTakingTwo, false},
        {"And without death refuses a dying card",
         Ability::Trigger,
         source(withDamage.c_str()),
         {"uef_rifleman", kOpponent, kOpponentUnits, nullptr, takingAll},
         false},
        {"And compares the multiple attack by its start value", Ability::Trigger, source(kGunshipProfile),
         kSpentGunship, true},
        {"Mix compares the multiple attack by its value", Ability::Trigger,
         source(R"("TriggerLogical": 1, "TriggerMultiAttack": 1)"), kSpentGunship, false},
        {"Mix takes a multiple attack not yet spent", Ability::Trigger,
         source(R"("TriggerLogical": 1, "TriggerMultiAttack": 1)"), kGunship, true},
        {"a trigger's own conditions: resistance",
         Ability::Trigger,
         source(R"("TriggerLogical": 0, "TriggerResistance": 1)"),
         {"uef_apc", kPlayer, kPlayerUnits},
         true},
    };
    // The first row passes the owner as its own candidate and expects a match. This holds for
    // triggers because they go through isConditionsMet; the aura row with the same setup goes
    // through isCardsLogical and is refused.
    expectMatches(kCases);
}

}  // namespace
}  // namespace varn::test
