// Changes of a card in play: bounds, resets, aura shadows, multi-attack with Worthless, sides,
// poison, force shield, and copies that never touch their source.
#include <functional>
#include <string>
#include <vector>

#include "CardTestEnvironment.h"
#include "tests/support/TempDir.h"

namespace varn::test {
namespace {

using CardChangesTest = CardTest;

// Each row loads a fresh card from its JSON, applies one group of changes and checks the result.
// Most statistics have a current value and a start value to which a reset returns, and some also
// have a standard value that start changes leave alone.
TEST_F(CardChangesTest, BoundedChanges) {
    struct Case {
        const char* name;
        const char* json;
        // Takes the card as mutable, while the check below takes it as const. Reset calls alter
        // the card, which is why the checks that use them cast the const away.
        std::function<void(VarnCardData&)> change;
        std::function<void(const VarnCardData&)> expect;
    };
    const Case kCases[] = {
        {"initiative capped at 100", R"([{"Initiative": 98}])",
         [](VarnCardData& c) { c.setInitiativeStartChange(5); },
         [](const VarnCardData& c) {
             // 98 + 5 = 103 is held at 100, and the standard value stays 98. The reset reports
             // false because the start value moved along with the current one.
             EXPECT_EQ(c.getInitiative(), 100);
             EXPECT_EQ(c.getInitiativeStandart(), 98);
             EXPECT_FALSE(const_cast<VarnCardData&>(c).isSetResetInitiative());
         }},
        {"initiative floored at 0", R"([{"Initiative": 3}])",
         [](VarnCardData& c) { c.setInitiativeStartChange(-7); },
         [](const VarnCardData& c) { EXPECT_EQ(c.getInitiative(), 0); }},
        {"attack start change", R"([{"Attack": 4}])", [](VarnCardData& c) { c.setAttackStartChange(3); },
         [](const VarnCardData& c) {
             // A start change moves the current and start values from 4 to 7; only the standard
             // value still shows what was loaded.
             EXPECT_EQ(c.getAttack(), 7);
             EXPECT_EQ(c.getAttackStart(), 7);
             EXPECT_EQ(c.getAttackStandart(), 4);
         }},
        {"fixed attack refuses changes", R"([{"Attack": 4, "TypeFixedAttack": 1}])",
         [](VarnCardData& c) {
             // A fixed attack ignores start changes and aura changes alike, so the attack is 4
             // after each of these calls.
             c.setAttackStartChange(4);
             c.setWithAuraAttackChange(4);
             c.setWithAuraAttackChange(-4);
         },
         [](const VarnCardData& c) {
             EXPECT_EQ(c.getAttack(), 4);
             EXPECT_EQ(c.getAttackStart(), 4);
         }},
        {"command points floored, no cap", R"([{"CommandPoints": 2}])",
         [](VarnCardData& c) { c.setCommandPointsChange(-5); },
         [](const VarnCardData& c) { EXPECT_EQ(c.getCommandPoints(), 0); }},
        {"command points far up", R"([{"CommandPoints": 2}])",
         [](VarnCardData& c) { c.setCommandPointsChange(300); },
         [](const VarnCardData& c) { EXPECT_EQ(c.getCommandPoints(), 302); }},
        {"changes saturate", R"([{"CommandPoints": 2147483000}])",
         [](VarnCardData& c) { c.setCommandPointsChange(2147483000); },
         [](const VarnCardData& c) { EXPECT_EQ(c.getCommandPoints(), 2147483647); }},
        {"heal floored", R"([{"TypeHeal": 3}])", [](VarnCardData& c) { c.setTypeHealChange(-4); },
         [](const VarnCardData& c) { EXPECT_EQ(c.getTypeHeal(), 0); }},
        {"regeneration start change of 0 does nothing", R"([{"TypeRegeneration": 3}])",
         [](VarnCardData& c) {
             // Current is now 5 and start 3. Had the change of 0 been carried out, it could have
             // pulled the current value away from 5.
             c.setTypeRegeneration(5);
             c.setTypeRegenerationStartChange(0);
         },
         [](const VarnCardData& c) { EXPECT_EQ(c.getTypeRegeneration(), 5); }},
        {"regeneration start change floored", R"([{"TypeRegeneration": 5}])",
         [](VarnCardData& c) {
             // Current 3 and start 5 both drop to the floor of 0. The reset then finds no
             // difference, which shows that the start value was floored too.
             c.setTypeRegeneration(3);
             c.setTypeRegenerationStartChange(-10);
         },
         [](const VarnCardData& c) {
             EXPECT_EQ(c.getTypeRegeneration(), 0);
             EXPECT_FALSE(const_cast<VarnCardData&>(c).isSetResetRegeneration());
         }},
        {"death strike change is current only", R"([{"TypeDeathStrike": 2}])",
         [](VarnCardData& c) { c.setTypeDeathStrikeChange(3); },
         [](const VarnCardData& c) {
             // 2 + 3 = 5 touches the current value alone, so a later reset could still go back to
             // 2.
             EXPECT_EQ(c.getTypeDeathStrike(), 5);
             EXPECT_EQ(c.getTypeDeathStrikeStart(), 2);
         }},
        {"invincible by sign", "[]",
         [](VarnCardData& c) {
             // The sign decides: a positive change sets the flag, a negative one clears it, and 0
             // leaves it as it is.
             c.setTypeInvincibleChange(1);
             c.setTypeInvincibleChange(0);
         },
         [](const VarnCardData& c) { EXPECT_TRUE(c.isTypeInvincible()); }},
        {"invincible cleared", R"([{"TypeInvincible": 1}])",
         [](VarnCardData& c) { c.setTypeInvincibleChange(-2); },
         [](const VarnCardData& c) { EXPECT_FALSE(c.isTypeInvincible()); }},
        {"flying start change survives the reset", "[]",
         [](VarnCardData& c) {
             // The start copy is set as well, so the reset on the next line has nothing to undo
             // and flying stays.
             c.setTypeFlyingStartChange(1);
             EXPECT_FALSE(c.isSetResetFlying());
         },
         [](const VarnCardData& c) { EXPECT_TRUE(c.isTypeFlying()); }},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        auto card = load(c.json);
        c.change(*card);
        c.expect(*card);
    }
}

// Each reset copies the start value back and returns true only if something differed, so a second
// reset in a row returns false.
TEST_F(CardChangesTest, ResetsRestoreTheStartCopy) {
    auto card = load(R"([{"Attack": 5, "TypeFlying": 0, "TargetFlying": 1, "TypeExplosive": 2}])");
    EXPECT_FALSE(card->isSetResetAttack());
    card->setAttack(9);
    EXPECT_TRUE(card->isSetResetAttack());
    EXPECT_EQ(card->getAttack(), 5);

    card->setTypeFlying(true);
    EXPECT_TRUE(card->isSetResetFlying());
    EXPECT_FALSE(card->isTypeFlying());
    EXPECT_FALSE(card->isSetResetFlying());

    card->setTargetFlying(false);
    // The anti-air reset governs the flag that lets the card target flying units, loaded here as
    // true.
    EXPECT_TRUE(card->isSetResetAntiAir());
    EXPECT_TRUE(card->isTargetFlying());

    // Raises the current value from 2 to 6 and leaves the start at 2, to which the reset returns.
    card->setTypeExplosiveChange(4);
    EXPECT_TRUE(card->isSetResetExplosive());
    EXPECT_EQ(card->getTypeExplosive(), 2);

    card->setTypeAllyStart(true);
    card->setTypeEnemyStart(false);
    // The side already equals its start copy here, so there is nothing to restore. The change to
    // the enemy side below creates the difference that the next reset undoes.
    EXPECT_FALSE(card->isSetResetCommander());
    card->setTypeCommanderChange(true, -1);
    EXPECT_TRUE(card->isSetResetCommander());
    EXPECT_TRUE(card->isTypeAlly());
    EXPECT_FALSE(card->isTypeEnemy());
}

TEST_F(CardChangesTest, AuraShadowGivesBackWhatTheBoundCutOff) {
    auto card = load(R"([{"Initiative": 2}])");
    // 2 - 5 = -3 shows as 0, but the shadow keeps the -3. Adding 5 then gives 2 again; starting
    // from the visible 0 would give 5.
    card->setWithAuraInitiativeChange(-5);
    EXPECT_EQ(card->getInitiative(), 0);
    card->setWithAuraInitiativeChange(5);
    EXPECT_EQ(card->getInitiative(), 2);

    // A second card shows the shadow through renewal, which restores the statistic from it.
    auto source = load(R"([{"Initiative": 8, "Attack": 1}])");
    auto boosted = load(R"([{"Initiative": 8, "Attack": 1}])");
    boosted->setWithAuraAttackChange(3);
    EXPECT_EQ(boosted->getAttack(), 4);
    boosted->setAttack(0);
    // Renewal takes 4 from the shadow, the source's 1 plus the aura's 3, and so overrides the 0
    // just set. It refreshes the start value as well, while the standard value stays at 1.
    boosted->reloadCardData(source.get());
    EXPECT_EQ(boosted->getAttack(), 4);
    EXPECT_EQ(boosted->getAttackStart(), 4);
    EXPECT_EQ(boosted->getAttackStandart(), 1);
    EXPECT_EQ(boosted->getInitiative(), 8);
}

// Worthless acts as one step below zero on the multi-attack scale. Going down from 0 sets it
// instead of a negative number, and the first step up clears it again before any attack is gained.
TEST_F(CardChangesTest, MultiAttackWorthlessStep) {
    VarnCardData card;
    card.setTypeMultiAttackStartChange(-1);
    EXPECT_TRUE(card.isCardWorthless());
    EXPECT_EQ(card.getTypeMultiAttackStart(), 0);
    EXPECT_EQ(card.getTypeMultiAttack(), 0);
    // This step is spent on clearing Worthless, so the count stays 0; only the next one brings it
    // to 1.
    card.setTypeMultiAttackStartChange(1);
    EXPECT_FALSE(card.isCardWorthless());
    EXPECT_EQ(card.getTypeMultiAttack(), 0);
    card.setTypeMultiAttackStartChange(1);
    EXPECT_EQ(card.getTypeMultiAttackStart(), 1);
    EXPECT_EQ(card.getTypeMultiAttack(), 1);

    auto one = load(R"([{"TypeMultiAttack": 1}])");
    // 1 - 3 falls below zero, so the card turns worthless with both counts at 0, however far below
    // the sum lies.
    one->setTypeMultiAttackChange(-3);
    EXPECT_TRUE(one->isCardWorthless());
    EXPECT_EQ(one->getTypeMultiAttackStart(), 0);
    EXPECT_EQ(one->getTypeMultiAttack(), 0);
    one->setTypeMultiAttackChange(-1);  // already worthless through a change: nothing more
    // A single reset takes back the whole change: Worthless goes and the start count of 1 returns.
    // The second call below finds nothing left to do.
    EXPECT_TRUE(one->isSetResetMultiAttack());
    EXPECT_FALSE(one->isCardWorthless());
    EXPECT_EQ(one->getTypeMultiAttackStart(), 1);
    EXPECT_EQ(one->getTypeMultiAttack(), 1);
    EXPECT_FALSE(one->isSetResetMultiAttack());

    // Uses up the attack for this turn. Marking the card as moved leaves it at 0; clearing the
    // mark refills it from the start count of 1 and logs the reset.
    one->setTypeMultiAttack(0);
    one->setCardMadeMove(true);
    EXPECT_EQ(one->getTypeMultiAttack(), 0);
    one->setCardMadeMove(false);
    EXPECT_EQ(one->getTypeMultiAttack(), 1);
    EXPECT_TRUE(engine::LogCapture::contains("setResetTypeMultiAttack() = 1"));
}

TEST_F(CardChangesTest, SidePoisonAndShield) {
    VarnCardData card;
    // The first argument switches a side on or off, and the sign of the second picks it: positive
    // for ally, negative for enemy. Switching one on clears the other, and a second argument of 0
    // changes nothing.
    card.setTypeCommanderChange(true, 1);
    EXPECT_TRUE(card.isTypeAlly());
    EXPECT_FALSE(card.isTypeEnemy());
    card.setTypeCommanderChange(true, -1);
    EXPECT_FALSE(card.isTypeAlly());
    EXPECT_TRUE(card.isTypeEnemy());
    card.setTypeCommanderChange(false, 0);
    EXPECT_TRUE(card.isTypeEnemy());
    // Takes ally out of the start copy, so the ally side gained on the next line is lost again at
    // the reset.
    card.setTypeCommanderStartChange(false, 1);
    card.setTypeCommanderChange(true, 1);
    EXPECT_TRUE(card.isSetResetCommander());
    EXPECT_FALSE(card.isTypeAlly());

    auto poisoned = load(R"([{"TargetPoison": 3}])");
    // TargetPoison limits how much poison the card can take, so 5 is held at 3, and adding 0
    // changes nothing.
    poisoned->setAddPoisoned(5);
    poisoned->setAddPoisoned(0);
    EXPECT_EQ(poisoned->getPoisoned(), 3);
    poisoned->setResetPoisoned();
    EXPECT_EQ(poisoned->getPoisoned(), 0);

    std::vector<int> sounds;
    VarnCardData::setSoundPlayer([&sounds](int id) { sounds.push_back(id); });
    card.setTypeForceShield(0);
    card.setTypeForceShield(4);
    EXPECT_EQ(card.getTypeForceShield(), 4);
    card.setTypeForceShield(-2);
    EXPECT_EQ(card.getTypeForceShield(), 0);
    // Three shield calls give two sounds, both with id 11. The negative value was stored as 0.
    EXPECT_EQ(sounds, (std::vector<int>{11, 11}));
}

// The copy starts from the source's present values as if they had been loaded. Worthless comes
// along, while the card back, the side, the poison and the aura's list of cards stay behind.
TEST_F(CardChangesTest, CopyTakesTheLoadedDataOnly) {
    auto source = load(R"([{"Attack": 5, "Fraction": "BAE", "AuraChangeAttack": -1, "TypeMultiAttack": 2,
                            "TypeStealth": 0, "TypeTransformCard": "bae_u_x"}])");
    source->setAttackStartChange(4);
    source->setWithAuraStealthChange(1);
    source->setCardBack("Cardback_BAE");
    source->setTypeAllyStart(true);
    source->setAddPoisoned(2);
    source->setCardWorthless(true);

    VarnCardData copy;
    copy.copy(source.get());
    EXPECT_EQ(copy.getAttack(), 9);
    EXPECT_EQ(copy.getAttackStart(), 9);
    // The source's standard value is still 5, but the copy takes the raised 9 for all three
    // values.
    EXPECT_EQ(copy.getAttackStandart(), 9);
    EXPECT_STREQ(copy.getCardFraction(), "BAE");
    EXPECT_STREQ(copy.getTypeTransformCardName(), "bae_u_x");
    // The file says 0 and the source is stealthy only through its aura counter. In the copy
    // stealth is part of the start state, so the reset leaves it in place.
    EXPECT_TRUE(copy.isTypeStealth());
    EXPECT_FALSE(copy.isSetResetStealth());
    EXPECT_TRUE(copy.isAuraPresentCopy());
    EXPECT_TRUE(copy.isAuraPresentRed());
    EXPECT_TRUE(copy.isCardWorthless());
    EXPECT_EQ(copy.getTypeMultiAttackStart(), 2);
    EXPECT_STREQ(copy.getCardBack(), "");
    EXPECT_FALSE(copy.isTypeAlly());
    EXPECT_EQ(copy.getPoisoned(), 0);
    EXPECT_EQ(copy.getAuraActCardArrayCount(), 0);
}

TEST_F(CardChangesTest, ChangesToACloneNeverTouchTheCatalogue) {
    TempDir dir;
    // The list names the card and the file beside it carries the data. Both must exist, and the
    // root must point at them, before the catalogue loads.
    dir.write("datacard/listcard", "neu_u_probe\n");
    dir.write("datacard/neu_u_probe.json", R"([{"Attack": 3, "Initiative": 6, "Health": 4}])");
    engine::FileUtils::getInstance()->setResourcesRoot(dir.str());
    VarnAllCardData::sharedAllCardData()->loadAllData();
    VarnCardData* record = VarnAllCardData::sharedAllCardData()->getCardData("neu_u_probe");
    // Stops the test here if the lookup fails, since the pointer is used on the next line.
    ASSERT_NE(record, nullptr);

    // The clone belongs to this test, whereas the record pointer stays the catalogue's. Every
    // change below goes to the clone.
    std::unique_ptr<VarnCardData> inPlay = record->clone();
    inPlay->setAttackStartChange(5);
    inPlay->setWithAuraInitiativeChange(-10);
    inPlay->setHealth(1);
    inPlay->setTypeFlying(true);
    EXPECT_EQ(inPlay->getAttack(), 8);
    // The clone's attack went from 3 to 8; the catalogue must still show the loaded 3, or later
    // clones would start from altered values.
    EXPECT_EQ(record->getAttack(), 3);
    EXPECT_EQ(record->getInitiative(), 6);
    EXPECT_EQ(record->getHealth(), 4);
    EXPECT_FALSE(record->isTypeFlying());
    EXPECT_STREQ(inPlay->getName(), "neu_u_probe");
}

}  // namespace
}  // namespace varn::test
