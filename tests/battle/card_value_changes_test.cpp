// Animated badge changes: the value reaches the record at the midpoint, the count of running
// animations returns to 0, values are held within their bounds and coloured against the printed one.
#include <gtest/gtest.h>

#include <string>

#include "Classes/GameScene/VarnCard.h"
#include "Classes/GameScene/VarnGame.h"
#include "data/VarnCardData.h"
#include "engine/render/Label.h"
#include "tests/battle/PresentationTest.h"

namespace varn::test {
namespace {

using CardValueChangesTest = PresentationTest;

// Returns nullptr when the badge is missing and also when its child is not a label.
engine::Label* badgeLabel(VarnCard* card, int tag) {
    engine::Node* badge = card->getChildByTag(tag);
    return badge ? dynamic_cast<engine::Label*>(badge->getChildByTag(VarnCard::kTagBadgeLabel)) : nullptr;
}

bool sameColor(const engine::Color3B& a, const engine::Color3B& b) {
    return a.r == b.r && a.g == b.g && a.b == b.b;
}

// One change takes about 0.4 s: 0.2 s growing and fading, then the new value is stored and shown,
// then 0.2 s back to rest. The samples at 0.15, 0.25 and 0.45 s fall before the midpoint, after it
// and after the end.
TEST_F(CardValueChangesTest, TheRecordTakesTheValueAtTheMidpointAndTheCountReturnsToZero) {
    VarnCard* card = addCard("uef_rifleman", true, VarnGame::kFirstPlayerCardTag);
    ASSERT_NE(card, nullptr);
    VarnCardData* record = card->getCardData();
    const int before = record->getInitiative();
    card->setCardInitiative(before + 3);
    EXPECT_EQ(card->getCardChanges(), 1);
    EXPECT_EQ(record->getInitiative(), before);  // grow and fade first: 0.2 s

    step(0.15);
    EXPECT_EQ(record->getInitiative(), before);
    // At 0.15 s the badge is close to its largest, although the record still holds the old value.
    EXPECT_GT(card->getChildByTag(VarnCard::kTagInitiative)->getScale(), 1.5f);
    step(0.1);
    EXPECT_EQ(record->getInitiative(), before + 3);
    EXPECT_EQ(badgeLabel(card, VarnCard::kTagInitiative)->getString(), std::to_string(before + 3));
    // The value has been stored, but the second half is still running, so the change still counts
    // as one in progress.
    EXPECT_EQ(card->getCardChanges(), 1);
    step(0.2);
    EXPECT_EQ(card->getCardChanges(), 0);
    EXPECT_FLOAT_EQ(card->getChildByTag(VarnCard::kTagInitiative)->getScale(), 1.0f);

    // Overlapping changes each count, and the last stored wins.
    card->setCardCommandPoints(4);
    // Starts while the first change is still growing. Neither cancels the other: both are counted,
    // and both have to finish before the count is 0 again.
    card->setCardCommandPoints(6);
    EXPECT_EQ(card->getCardChanges(), 2);
    step(0.5);
    EXPECT_EQ(card->getCardChanges(), 0);
    EXPECT_EQ(record->getCommandPoints(), 6);
    // This badge rests at 0.8, unlike the initiative badge at 1.0. Two overlapping animations must
    // still end at that size and not at one picked up in mid-growth.
    EXPECT_FLOAT_EQ(card->getChildByTag(VarnCard::kTagCommandPoints)->getScale(), 0.8f);
}

// The colour is judged on the value after it has been held in bounds. An attack of -7, for
// instance, is stored as 0, which lies below the printed attack and is therefore red.
TEST_F(CardValueChangesTest, ValuesAreHeldInBoundsAndColouredAgainstThePrintedOne) {
    enum Badge { kInitiative, kCommandPoints, kAttack };
    struct Case {
        const char* name;
        Badge badge;
        int offset;  // from the printed value, unless absolute
        bool absolute;
        int stored;  // expected, relative to the printed value unless absolute
        engine::Color3B color;
    };
    const engine::Color3B green{0, 255, 0}, red{255, 0, 0}, white{255, 255, 255}, blue{39, 197, 250};
    // The unchanged value differs by badge: light blue for the initiative, white for the attack.
    // Command points are white at both bounds, 0 and 10.
    const Case kCases[] = {
        {"initiative above 100 shows 100", kInitiative, 150, true, 100, green},
        {"initiative above the printed one is green", kInitiative, 2, false, 2, green},
        {"initiative below it is red", kInitiative, -1, false, -1, red},
        {"the printed initiative is light blue", kInitiative, 0, false, 0, blue},
        {"command points below 0 show 0", kCommandPoints, -3, true, 0, white},
        {"command points above 10 show 10", kCommandPoints, 25, true, 10, white},
        {"attack above the printed one is green", kAttack, 3, false, 3, green},
        {"attack below 0 shows 0", kAttack, -7, true, 0, red},
        {"the printed attack is white", kAttack, 0, false, 0, white},
    };
    int tag = VarnGame::kFirstPlayerCardTag;
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        VarnCard* card = addCard("uef_rifleman", true, tag++);
        ASSERT_NE(card, nullptr);
        VarnCardData* record = card->getCardData();
        // Read before the change. For the command points this is the current value of a fresh
        // card, which would no longer serve once the setter had run.
        const int printed = c.badge == kInitiative ? record->getInitiativeStandart()
                            : c.badge == kAttack   ? record->getAttackStandart()
                                                   : record->getCommandPoints();
        // With a printed initiative of 6, an offset of 2 asks for 8 and expects 8; the absolute
        // case asks for 150 and expects 100 whatever is printed.
        const int value = c.absolute ? c.offset : printed + c.offset;
        const int expected = c.absolute ? c.stored : printed + c.stored;
        const int badgeTag = c.badge == kInitiative ? VarnCard::kTagInitiative
                             : c.badge == kAttack   ? VarnCard::kTagAttack
                                                    : VarnCard::kTagCommandPoints;
        if (c.badge == kInitiative) card->setCardInitiative(value);
        if (c.badge == kCommandPoints) card->setCardCommandPoints(value);
        if (c.badge == kAttack) card->setCardAttack(value);
        // Longer than the 0.4 s of one change, so the value is stored and the badge is at rest
        // when it is read.
        step(0.5);
        const int stored = c.badge == kInitiative ? record->getInitiative()
                           : c.badge == kAttack   ? record->getAttack()
                                                  : record->getCommandPoints();
        EXPECT_EQ(stored, expected);
        engine::Label* label = badgeLabel(card, badgeTag);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->getString(), std::to_string(expected));
        EXPECT_TRUE(sameColor(label->getColor(), c.color))
            << int(label->getColor().r) << "," << int(label->getColor().g) << "," << int(label->getColor().b);
    }
}

TEST_F(CardValueChangesTest, AFixedAttackDoesNotChange) {
    VarnCard* card = addCard(kFixedAttackCard, true, VarnGame::kFirstPlayerCardTag);
    ASSERT_NE(card, nullptr);
    ASSERT_TRUE(card->getCardData()->isTypeFixedAttack());
    const int attack = card->getCardData()->getAttack();
    card->setCardAttack(attack + 5);
    // The change is turned down before any animation starts. The wait below shows that nothing is
    // stored later either.
    EXPECT_EQ(card->getCardChanges(), 0);
    step(0.5);
    EXPECT_EQ(card->getCardData()->getAttack(), attack);
}

TEST_F(CardValueChangesTest, ACardOffTheStageStoresAtOnceAndARemovedOneStopsCounting) {
    VarnCard* loose = VarnCard::create("uef_rifleman", "Cardback_UEF");
    ASSERT_NE(loose, nullptr);
    // A card that is not in the scene has no running animations to reach a midpoint, so the value
    // goes into the record at once and nothing is counted.
    loose->setCardInitiative(9);
    EXPECT_EQ(loose->getCardData()->getInitiative(), 9);
    EXPECT_EQ(loose->getCardChanges(), 0);

    VarnCard* card = addCard("uef_rifleman", true, VarnGame::kFirstPlayerCardTag);
    ASSERT_NE(card, nullptr);
    // Removing the card gives up its parent's reference; this one keeps it alive for the checks
    // that follow.
    card->retain();
    card->setCardAttack(5);
    card->setCardDamage(2);
    // The attack and the damage run as separate animations, and each adds one to the count.
    EXPECT_EQ(card->getCardChanges(), 2);
    card->removeFromParent();
    // The battle would wait for ever on a count whose animations are gone.
    EXPECT_EQ(card->getCardChanges(), 0);
    EXPECT_TRUE(card->isCardAffectedEnd());
    // Runs past the time at which both animations would have ended: nothing left over may change
    // the count after it was set to 0.
    step(0.5);
    EXPECT_EQ(card->getCardChanges(), 0);
    card->release();
}

TEST_F(CardValueChangesTest, ResetsReShowTheRestoredValues) {
    VarnCard* card = addCard("uef_rifleman", true, VarnGame::kFirstPlayerCardTag);
    ASSERT_NE(card, nullptr);
    VarnCardData* record = card->getCardData();
    const int start = record->getAttackStart();
    // Written straight into the record, which starts no animation, so the badge is brought up to
    // date only by the reset that follows.
    record->setAttack(start + 4);
    card->setResetCardAttack();
    step(0.5);
    // The reset goes back to the starting attack through the usual animated change, hence the wait
    // before the record is read.
    EXPECT_EQ(record->getAttack(), start);
    EXPECT_EQ(badgeLabel(card, VarnCard::kTagAttack)->getString(), std::to_string(start));

    // Nothing to restore: no animation.
    card->setResetCardAttack();
    card->setResetCardAbility();
    // Checked without a step: a needless animation would already be counted here, since the count
    // goes up as soon as a change begins.
    EXPECT_EQ(card->getCardChanges(), 0);

    record->setTypeFlying(true);
    card->reAddAnimationsIcon();
    ASSERT_NE(card->getChildByTag(VarnCard::kTagFlying), nullptr);
    // Clears the flag in the record and removes the matching armature in the same call, with
    // neither a step nor a refresh by the caller.
    card->setResetCardAbility();
    EXPECT_FALSE(record->isTypeFlying());
    EXPECT_EQ(card->getChildByTag(VarnCard::kTagFlying), nullptr);
}

}  // namespace
}  // namespace varn::test
