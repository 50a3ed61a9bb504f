// The card record as it stands before and apart from any card file: defaults, the key table,
// derived queries, presence flags, object lists and attack-unique tags.
#include <set>
#include <string>

#include "CardTestEnvironment.h"
#include "data/VarnCardDataKeys.h"
#include "engine/nodes/Node.h"

namespace varn::test {
namespace {

using CardRecordTest = CardTest;

// Stand-ins for card nodes: the record only keeps their addresses, never calls them.
engine::Node* fakeNode(int n) {
    // Gives distinct, non-null addresses 16 bytes apart: 1 becomes 0x1010 and 2 becomes 0x1020.
    // They must never be dereferenced.
    return reinterpret_cast<engine::Node*>(static_cast<uintptr_t>(0x1000 + n * 16));
}

// Card files name only what differs from these values, so changing a default changes each card
// that leaves the key out.
TEST_F(CardRecordTest, FreshRecordHasTheDefaults) {
    VarnCardData card;
    EXPECT_EQ(card.getInitiative(), 10);
    EXPECT_EQ(card.getInitiativeStandart(), 10);
    EXPECT_EQ(card.getActivatePriority(), 5);
    EXPECT_EQ(card.getCommandPoints(), 5);
    EXPECT_EQ(card.getVictoryPoints(), 4);
    EXPECT_EQ(card.getMaxInDeck(), 11);
    EXPECT_EQ(card.getAttack(), 7);
    EXPECT_EQ(card.getAttackStart(), 7);
    EXPECT_EQ(card.getAttackStandart(), 7);
    EXPECT_EQ(card.getHealth(), 10);
    EXPECT_EQ(card.getHealthStart(), 10);
    EXPECT_EQ(card.getHealthStandart(), 10);
    EXPECT_EQ(card.getMaxOnTable(), 1000);
    EXPECT_TRUE(card.isTypePassNoTarget());
    EXPECT_TRUE(card.isAuraActTable());
    EXPECT_TRUE(card.isGainTable());
    EXPECT_TRUE(card.isInspireTable());
    EXPECT_TRUE(card.isAuraActActive());
    EXPECT_TRUE(card.isTargetUnit());
    EXPECT_FALSE(card.isTargetAction());
    EXPECT_FALSE(card.isTargetAlly());
    EXPECT_TRUE(card.isTargetEnemy());
    EXPECT_TRUE(card.isTargetCybernetic());
    EXPECT_FALSE(card.isTargetFlying());
    EXPECT_FALSE(card.isTargetStealth());
    EXPECT_TRUE(card.isTargetStun());
    EXPECT_EQ(card.getTargetHeal(), 1000);
    EXPECT_EQ(card.getTargetMultiAttack(), 1);
    EXPECT_EQ(card.getTargetPoison(), 1000);
    EXPECT_EQ(card.getTargetDeathStrike(), 1);
    EXPECT_TRUE(card.isTargetDestroy());
    EXPECT_EQ(card.getTargetAntiWounded(), 1000);
    EXPECT_TRUE(card.isTargetAddTargetAttack());
    EXPECT_EQ(card.getTargetAttackUnique(), 1);
    EXPECT_TRUE(card.isTargetDNA());
    EXPECT_EQ(card.getTargetDamageStatus(), 0);
    EXPECT_TRUE(card.isTargetSame());
    // True while no target name is set, meaning that any name is accepted.
    EXPECT_TRUE(card.isTargetName());
    EXPECT_EQ(card.getTargetDuelist(), nullptr);
    EXPECT_FALSE(card.isTypeFlying());
    EXPECT_EQ(card.getTypeMultiAttack(), 0);
    EXPECT_FALSE(card.isTriggerDeath());
    EXPECT_EQ(card.getAuraChangeAttack(), 0);
    // The aura is active by default, but without an aura key there is none to report.
    EXPECT_FALSE(card.isAuraPresent());
    EXPECT_FALSE(card.isGainPresent());
    EXPECT_FALSE(card.isInspirePresent());
    // Unset texts must be empty strings and not null, because the comparison below tells the two
    // apart.
    for (const char* text :
         {card.getName(), card.getCardName(), card.getCardText(), card.getCardBack(), card.getCardFraction(),
          card.getTypeTransformCardName(), card.getTargetName(), card.getChangeDeathCardER(),
          card.getAuraCardName(), card.getGainCardName(), card.getErrorKey()}) {
        EXPECT_STREQ(text, "");
    }
    EXPECT_FALSE(card.isErrorKey());
    EXPECT_TRUE(engine::LogCapture::contains("VarnCardData()"));
}

// Checks that each key appears once and is wired to members of its own kind. A key added to the
// table or removed from it needs the counts below adjusted.
TEST_F(CardRecordTest, KeyTableHasTheFileFormatsKeysOnce) {
    int counts[4] = {};
    std::set<std::string> names;
    for (const VarnCardKey& key : VarnCardData::_keyTable()) {
        SCOPED_TRACE(key.name);
        // The second part of the insert result is false when the name is already in the set.
        EXPECT_TRUE(names.insert(key.name).second) << "duplicate key";
        ++counts[static_cast<int>(key.kind)];
        const bool isText = key.kind == VarnCardKeyKind::Text || key.kind == VarnCardKeyKind::LocalizedText;
        // Just one sort of member pointer may be filled, the one that fits the kind. Both text
        // kinds share the same pointer.
        EXPECT_EQ(key.text != nullptr, isText);
        EXPECT_EQ(key.ints[0] != nullptr, key.kind == VarnCardKeyKind::Integer);
        EXPECT_EQ(key.flags[0] != nullptr, key.kind == VarnCardKeyKind::Flag);
    }
    // The four kinds must add up to this total: 159 + 205 + 6 + 2 = 372.
    EXPECT_EQ(names.size(), 372u);
    EXPECT_EQ(counts[static_cast<int>(VarnCardKeyKind::Integer)], 159);
    EXPECT_EQ(counts[static_cast<int>(VarnCardKeyKind::Flag)], 205);
    EXPECT_EQ(counts[static_cast<int>(VarnCardKeyKind::Text)], 6);
    EXPECT_EQ(counts[static_cast<int>(VarnCardKeyKind::LocalizedText)], 2);
}

TEST_F(CardRecordTest, RarityColours) {
    struct Case {
        int rarity;
        engine::Color3B colour;
    };
    // Rarities 0 to 3 have their own colours. Anything outside, such as 4 or -1, falls back to
    // white, while the number itself is kept as loaded.
    const Case kCases[] = {{0, {231, 177, 99}}, {1, {196, 196, 196}}, {2, {243, 218, 78}},
                           {3, {77, 235, 255}}, {4, {255, 255, 255}}, {-1, {255, 255, 255}}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.rarity);
        auto card = load("[{\"Rarity\": " + std::to_string(c.rarity) + "}]");
        EXPECT_EQ(card->getRarityInt(), c.rarity);
        EXPECT_EQ(card->getRarity(), c.colour);
    }
}

// The sum of the aura changes decides first: above zero the ability is on, below zero it is off,
// and only at zero does the card's own flag count.
TEST_F(CardRecordTest, AuraCountersOverrideTheirFlags) {
    VarnCardData card;
    card.setWithAuraFlyingChange(2);
    EXPECT_TRUE(card.isTypeFlying());
    // 2 - 3 = -1, so the flag set on the next line has no effect yet.
    card.setWithAuraFlyingChange(-3);
    card.setTypeFlying(true);
    EXPECT_FALSE(card.isTypeFlying());
    // Brings the sum to 0 and lets the flag through, first as true and then, once cleared, as
    // false.
    card.setWithAuraFlyingChange(1);
    EXPECT_TRUE(card.isTypeFlying());
    card.setTypeFlying(false);
    EXPECT_FALSE(card.isTypeFlying());

    // The anti-air counter works in the same way on the flag for targeting flying units.
    card.setWithAuraAntiAirChange(1);
    EXPECT_TRUE(card.isTargetFlying());
}

TEST_F(CardRecordTest, DerivedQueries) {
    struct Case {
        const char* json;
        bool canAct;
    };
    // The query is true when the card has some attack or some heal, or when the key itself is set;
    // only the row with all three missing or 0 gives false.
    const Case kCases[] = {
        {"[{\"Attack\": 3, \"TypeHeal\": 0}]", true},
        {"[{\"Attack\": 0, \"TypeHeal\": 2}]", true},
        {"[{\"Attack\": 0, \"TypeHeal\": 0}]", false},
        {"[{\"Attack\": 0, \"TypeHeal\": 0, \"TypeAttackNullDamage\": 1}]", true},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.json);
        EXPECT_EQ(load(c.json)->isTypeAttackNullDamage(), c.canAct);
    }

    auto named =
        load(R"([{"TargetName": "x", "AuraCardName": "a", "GainCardName": "g", "TypeTransformCard": "t",
                          "ChangeDeathCardER": "d"}])");
    // This query runs opposite to the others here: a set name makes it false.
    EXPECT_FALSE(named->isTargetName());
    EXPECT_TRUE(named->isAuraCardName());
    EXPECT_TRUE(named->isAuraCardCompare("a"));
    EXPECT_FALSE(named->isAuraCardCompare("A"));
    EXPECT_TRUE(named->isGainCardCompare("g"));
    EXPECT_TRUE(named->isTypeTransformCard());
    EXPECT_TRUE(named->isChangeDeathCardER());

    VarnCardData card;
    card.setCardBack("Cardback_UEF");
    EXPECT_STREQ(card.getCardBack(), "Cardback_UEF");
    // Victory points cannot go below 0, so -3 is stored as 0.
    card.setVictoryPoints(-3);
    EXPECT_EQ(card.getVictoryPoints(), 0);
}

TEST_F(CardRecordTest, WeightAndContentTypesExcludeEachOther) {
    auto heavy = load(R"([{"TypeHeavy": 1, "TypeOrganic": 1}])");
    // Switching one weight on clears the other, so heavy gives way to light. The content types
    // behave alike: mechanical removes organic.
    heavy->setTypeLight(true);
    EXPECT_TRUE(heavy->isTypeLight());
    EXPECT_FALSE(heavy->isTypeHeavy());
    heavy->setTypeMechanical(true);
    EXPECT_TRUE(heavy->isTypeMechanical());
    EXPECT_FALSE(heavy->isTypeOrganic());
    // The resets clear both members of a pair and do not go back to the loaded heavy and organic.
    heavy->setTypesWeightReset();
    heavy->setTypesContentReset();
    EXPECT_FALSE(heavy->isTypeLight() || heavy->isTypeMechanical());
}

TEST_F(CardRecordTest, FixedAttackRefusesSetAttack) {
    // The fixed flag stands before the attack in the file and 4 still gets in: it blocks the
    // setter, not the loading.
    auto card = load(R"([{"TypeFixedAttack": 1, "Attack": 4}])");
    card->setAttack(9);
    EXPECT_EQ(card->getAttack(), 4);
}

TEST_F(CardRecordTest, PresenceFlags) {
    VarnCardData card;
    // Calls add up: 5 sets blue and -1 adds red without clearing blue. Only a 0 takes all the
    // flags away.
    card.setAuraPresent(5);
    card.setAuraPresent(-1);
    EXPECT_TRUE(card.isAuraPresentCopy() && card.isAuraPresentBlue() && card.isAuraPresentRed());
    EXPECT_TRUE(card.isAuraPresent());
    // Switching the aura off hides it from the combined query, while the stored presence flag
    // stays set.
    card.setAuraActActive(false);
    EXPECT_FALSE(card.isAuraPresent());
    EXPECT_TRUE(card.isAuraPresentCopy());
    card.setAuraPresent(0);
    EXPECT_FALSE(card.isAuraPresentCopy() || card.isAuraPresentBlue() || card.isAuraPresentRed());

    card.setGainPresent(1);
    // Unlike for an aura, a 0 does not clear the gain flag. The inspire flag below likewise
    // ignores a 0 and turns on for -2.
    card.setGainPresent(0);
    EXPECT_TRUE(card.isGainPresent());
    card.setInspirePresent(0);
    EXPECT_FALSE(card.isInspirePresent());
    card.setInspirePresent(-2);
    EXPECT_TRUE(card.isInspirePresent());
}

TEST_F(CardRecordTest, ObjectListsFollowThePresenceFlags) {
    VarnCardData card;
    // While the presence flags are off, additions are dropped rather than kept for later.
    card.setAddAuraActCardArray(fakeNode(1));
    card.setAddAuraActPlayerCPHArray(3);
    card.setAddGainCardArray(fakeNode(1));
    EXPECT_EQ(card.getAuraActCardArrayCount(), 0);
    EXPECT_EQ(card.getAuraActCardArray(0), nullptr);
    EXPECT_FALSE(card.isAuraActPlayerCPHArray(3));
    EXPECT_EQ(card.getGainCardArrayCount(), 0);

    card.setAuraPresent(1);
    card.setGainPresent(1);
    // Duplicates are allowed, so adding 1, 2 and 1 makes three entries.
    card.setAddAuraActCardArray(fakeNode(1));
    card.setAddAuraActCardArray(fakeNode(2));
    card.setAddAuraActCardArray(fakeNode(1));
    card.setAddAuraActPlayerCPHArray(3);
    card.setAddGainCardArray(fakeNode(2));
    EXPECT_EQ(card.getAuraActCardArrayCount(), 3);
    // Removes the first match only: 1, 2, 1 becomes 2, 1.
    card.setRemoveAuraActCardArray(fakeNode(1));
    EXPECT_EQ(card.getAuraActCardArrayCount(), 2);
    EXPECT_EQ(card.getAuraActCardArray(0), fakeNode(2));
    EXPECT_EQ(card.getAuraActCardArray(1), fakeNode(1));
    // An index past the end or below 0 gives null instead of failing.
    EXPECT_EQ(card.getAuraActCardArray(2), nullptr);
    EXPECT_EQ(card.getAuraActCardArray(-1), nullptr);
    EXPECT_TRUE(card.isAuraActCardArray(fakeNode(1)));
    EXPECT_TRUE(card.isAuraActPlayerCPHArray(3));
    card.setRemoveAuraActPlayerCPHArray(3);
    EXPECT_FALSE(card.isAuraActPlayerCPHArray(3));
    EXPECT_TRUE(card.isGainCardArray(fakeNode(2)));

    // The indexed read ignores the flag; the count does not.
    card.setAuraPresent(0);
    EXPECT_EQ(card.getAuraActCardArrayCount(), 0);
    EXPECT_EQ(card.getAuraActCardArray(0), fakeNode(2));

    // Empties the aura and gain lists in one call; even the indexed read, which does not look at
    // the flag, finds nothing afterwards.
    card.clearAuraActGainCardArray();
    EXPECT_EQ(card.getAuraActCardArray(0), nullptr);
    EXPECT_EQ(card.getGainCardArray(0), nullptr);
}

// TypeAttackUnique sets how many recent tags are remembered. With 2, adding 5, 6 and 7 pushes the
// 5 out.
TEST_F(CardRecordTest, AttackUniqueTagsKeepTheLastOnes) {
    auto card = load(R"([{"TypeAttackUnique": 2}])");
    for (int tag : {5, 6, 7}) card->setTypeAttackUniqueAddCardTag(tag);
    EXPECT_FALSE(card->isTypeAttackUniqueCardTagPresent(5));
    EXPECT_TRUE(card->isTypeAttackUniqueCardTagPresent(6));
    EXPECT_TRUE(card->isTypeAttackUniqueCardTagPresent(7));
    // Overwrites the remembered tags with 0 instead of removing them, which is why 0 is then
    // reported as present.
    card->setTypeAttackUniqueReset();
    EXPECT_FALSE(card->isTypeAttackUniqueCardTagPresent(7));
    EXPECT_TRUE(card->isTypeAttackUniqueCardTagPresent(0));
    // The window keeps its length after the reset.
    card->setTypeAttackUniqueAddCardTag(8);
    // Adding 8 to 0, 0 pushes out one zero and leaves 0, 8.
    EXPECT_TRUE(card->isTypeAttackUniqueCardTagPresent(0));
    EXPECT_TRUE(card->isTypeAttackUniqueCardTagPresent(8));

    // Without the key, or with a negative length, nothing is remembered, so the tag just added is
    // not found.
    for (const char* json : {"[{}]", R"([{"TypeAttackUnique": -2}])"}) {
        SCOPED_TRACE(json);
        auto plain = load(json);
        plain->setTypeAttackUniqueAddCardTag(5);
        EXPECT_FALSE(plain->isTypeAttackUniqueCardTagPresent(5));
    }
}

}  // namespace
}  // namespace varn::test
