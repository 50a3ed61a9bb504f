// The cycling ability icon, its force-shield count and the periods derived from the initiative.
#include <gtest/gtest.h>

#include <cmath>

#include "Classes/GameScene/VarnCard.h"
#include "Classes/GameScene/VarnGame.h"
#include "Classes/GameScene/VarnSortInfo.h"
#include "Classes/GameScene/VarnStatistics.h"
#include "data/VarnCardData.h"
#include "engine/render/Label.h"
#include "engine/render/Sprite.h"
#include "tests/battle/PresentationTest.h"

namespace varn::test {
namespace {

using CardIconTest = PresentationTest;

// Null when the card has no such child or the child is not a sprite. The tests that rebuild the
// icon call this again afterwards and do not reuse an older pointer.
engine::Sprite* iconOf(VarnCard* card) {
    return dynamic_cast<engine::Sprite*>(card->getChildByTag(VarnCard::kTagAbilityIcon));
}

TEST_F(CardIconTest, CyclesThroughTheAbilitiesWithTheShieldCountOnItsFrame) {
    VarnCard* card = addCard(kShieldCard, true, VarnGame::kFirstPlayerCardTag);
    ASSERT_NE(card, nullptr);
    engine::Sprite* icon = iconOf(card);
    ASSERT_NE(icon, nullptr);
    // The count is a child of the icon, not of the card.
    engine::Node* count = icon->getChildByTag(VarnCard::kTagForceShieldCount);
    ASSERT_NE(count, nullptr);
    EXPECT_EQ(dynamic_cast<engine::Label*>(count)->getString(), "2");

    // Initiative 10: each frame shows 20 / 10 + 1.7 = 3.7 s; sampled in the middle of each.
    struct Case {
        double at;
        const char* frame;
        bool countLit;
    };
    // The first sample is half of 3.7 and the others follow 3.7 apart. Four frames make a cycle of
    // 14.8 s, so 1.85 + 14.8 = 16.65 shows the first frame again. Sampling mid-frame leaves 1.85 s
    // of slack on both sides.
    const Case kCases[] = {
        {1.85, "icon/abil_antiair.png", false},     {5.55, "icon/abil_forceshield.png", true},
        {9.25, "icon/abil_stealth.png", false},     {12.95, "icon/abil_null.png", false},
        {16.65, "icon/abil_antiair.png", false},  // the next cycle
        {20.35, "icon/abil_forceshield.png", true},
    };
    double now = 0;
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.frame);
        // The table holds times since the start, while step() takes the time to advance: from 1.85
        // to 5.55 it is 3.7.
        step(c.at - now);
        now = c.at;
        EXPECT_EQ(icon->getImageName(), c.frame);
        // The count is not removed between its frames; it stays on the icon with opacity 0.
        EXPECT_EQ(count->getOpacity(), c.countLit ? 255 : 0);
    }
}

TEST_F(CardIconTest, NoAbilityShowsTheEmptyIconOnly) {
    VarnCard* card = addCard("uef_rifleman", true, VarnGame::kFirstPlayerCardTag);
    engine::Sprite* icon = iconOf(card);
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->getChildByTag(VarnCard::kTagForceShieldCount), nullptr);
    // With initiative 6 a frame would last 20 / 6 + 1.7, about 5.03 s. The samples at 2.5, 5, 7.5
    // and 10 s thus fall into two successive frames, and both must show the empty icon.
    for (int i = 0; i < 4; ++i) {
        step(2.5);
        EXPECT_EQ(icon->getImageName(), "icon/abil_null.png");
    }
}

TEST_F(CardIconTest, InitiativeSetsTheBlinkAndZeroStandsStill) {
    VarnCard* still = addCard(kNoInitiativeCard, true, VarnGame::kFirstPlayerCardTag);
    VarnCard* blinking = addCard("uef_rifleman", true, VarnGame::kFirstPlayerCardTag + 1);
    ASSERT_NE(still, nullptr);
    ASSERT_NE(blinking, nullptr);
    // Initiative 0 gives an infinite period, so a change that waits for its end never comes.
    EXPECT_TRUE(std::isinf(VarnCard::_periodFromInitiative(0, 1.7f)));
    auto label = [](VarnCard* card) {
        return card->getChildByTag(VarnCard::kTagInitiative)->getChildByTag(VarnCard::kTagBadgeLabel);
    };

    // Initiative 6 fades out over 20 / 6 + 0.3 s after a 0.4 s wait.
    step(0.4 + 1.8);
    // The fade has run 1.8 of its 3.63 s, about half, so 200 leaves a wide margin.
    EXPECT_LT(label(blinking)->getOpacity(), 200);
    EXPECT_EQ(label(still)->getOpacity(), 255);

    step(30);
    EXPECT_EQ(label(still)->getOpacity(), 255);
    // More than 32 s have passed and the first icon is still there: the icon stands still along
    // with the label.
    EXPECT_EQ(iconOf(still)->getImageName(), "icon/abil_antiair.png");
}

TEST_F(CardIconTest, CrowdedAreaPlacesTheIconLower) {
    struct Case {
        const char* name;
        int others;
        bool lower;
    };
    // The card under test counts too: 6 others make seven, 7 others make eight, and eight is where
    // the icon moves.
    const Case kCases[] = {{"seven in the row", 6, false}, {"eight in the row", 7, true}};
    int tag = VarnGame::kFirstPlayerCardTag;
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        // The cases use different areas because the cards of the first stay on the layer and would
        // otherwise be counted in the second.
        const int area = c.lower ? VarnCard::kAreaPlayerUnits : VarnCard::kAreaOpponentUnits;
        for (int i = 0; i < c.others; ++i) addCard("uef_rifleman", true, tag++)->setArea(area);
        VarnCard* card = addCard("uef_rifleman", true, tag++);
        card->setArea(area);
        ASSERT_EQ(statistics()->getSortInfo()->getCountCardInCardArea(card), c.others + 1);
        // The place is chosen during the rebuild from the number of cards in the area, so the area
        // must be set on all of them before this call.
        card->reAddAnimationsIcon();
        engine::Sprite* icon = iconOf(card);
        ASSERT_NE(icon, nullptr);
        EXPECT_TRUE(icon->isVisible());
        const float y =
            c.lower ? 0.25f * card->getContentSize().height : 0.38f * icon->getContentSize().height;
        EXPECT_FLOAT_EQ(icon->getPositionY(), y);
        EXPECT_FLOAT_EQ(icon->getPositionX(), 0.5f * icon->getContentSize().width);
        EXPECT_TRUE(card->getChildByTag(VarnCard::kTagAttack)->isVisible());
    }
}

TEST_F(CardIconTest, RebuildFollowsTheRecordAndKeepsActionCardsWithoutAttack) {
    VarnCard* unit = addCard(kShieldCard, true, VarnGame::kFirstPlayerCardTag);
    unit->setArea(2);
    // Changing the record is followed by a rebuild, which must leave out the count when the shield
    // is 0.
    unit->getCardData()->setTypeForceShield(0);
    unit->reAddAnimationsIcon();
    EXPECT_EQ(iconOf(unit)->getChildByTag(VarnCard::kTagForceShieldCount), nullptr);

    VarnCard* action = addCard("uef_barrage", true, VarnGame::kFirstPlayerCardTag + 1);
    action->setArea(6);
    action->reAddAnimationsIcon();
    // The rebuild leaves attack showing on a unit, but it must not bring out attack or health on
    // an action card.
    EXPECT_FALSE(action->getChildByTag(VarnCard::kTagAttack)->isVisible());
    EXPECT_FALSE(action->getChildByTag(VarnCard::kTagHealth)->isVisible());
}

}  // namespace
}  // namespace varn::test
