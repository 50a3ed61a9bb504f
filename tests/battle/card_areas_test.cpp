// Areas: the board's record, the face rule, the badges per area and the command-point pools.
#include <gtest/gtest.h>

#include <vector>

#include "Classes/GameScene/VarnCard.h"
#include "Classes/GameScene/VarnGame.h"
#include "Classes/GameScene/VarnSortInfo.h"
#include "Classes/GameScene/VarnStatistics.h"
#include "data/VarnCardData.h"
#include "tests/battle/PresentationTest.h"

namespace varn::test {
namespace {

using CardAreasTest = PresentationTest;

// Starting value of the pools in these tests. It is larger than either card's cost, so no case
// here reaches an empty pool, and a refund shows up as 11.
constexpr int kPool = 10;

// Each case walks a fresh card through its areas, and the cost is charged or refunded by the pair
// of areas left and entered. Moves within the action rows are free: uef_barrage over 4, 6, 8, 6
// pays 2 once, 10 - 2 = 8. A refund needs no earlier payment: an opponent's card going from 5 to 2
// lifts the second pool to 11 and leaves the first at 10.
TEST_F(CardAreasTest, CommandPointsFollowTheMovesBetweenRowsAndTheRest) {
    struct Case {
        const char* name;
        const char* card;
        bool ally;
        std::vector<int> areas;  // from area 0, in order
        int pool1;
        int pool2;
    };
    // uef_rifleman costs 1, uef_barrage (an action card) 2.
    const Case kCases[] = {
        {"placing into the hand changes nothing", "uef_rifleman", true, {4}, 10, 10},
        {"hand to unit row pays", "uef_rifleman", true, {4, 2}, 9, 10},
        {"and back to the hand refunds", "uef_rifleman", true, {4, 2, 4}, 10, 10},
        {"pack to hand refunds", "uef_rifleman", true, {10, 4}, 11, 10},
        {"hand to pack refunds", "uef_rifleman", true, {4, 10}, 11, 10},
        {"action rows 6 and 8 are one", "uef_barrage", true, {4, 6, 8, 6}, 8, 10},
        {"the opponent pays on its rows", "uef_rifleman", false, {5, 3}, 10, 9},
        {"the opponent's action rows 7 and 9 are one", "uef_barrage", false, {5, 7, 9}, 10, 8},
        {"a player's row costs the opponent nothing", "uef_rifleman", false, {5, 2}, 10, 11},
    };
    // The loop doesn't remove the cards of earlier cases, so each new card gets its own tag.
    int tag = VarnGame::kFirstPlayerCardTag;
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        // The moves of the previous case changed the pools, so both start again at 10 before the
        // new card moves.
        statistics()->setCommandPoints1Limit(kPool);
        statistics()->setCommandPoints2Limit(kPool);
        VarnCard* card = addCard(c.card, c.ally, tag++);
        ASSERT_NE(card, nullptr);
        for (int area : c.areas) card->setArea(area);
        EXPECT_EQ(statistics()->getCommandPoints1Limit(), c.pool1);
        EXPECT_EQ(statistics()->getCommandPoints2Limit(), c.pool2);
        EXPECT_EQ(card->getArea(), c.areas.back());
        // The area is held twice, by the card and by the board's record, and the two must agree
        // after a move.
        EXPECT_EQ(statistics()->getSortInfo()->getAreaTag(card), c.areas.back());
    }
}

TEST_F(CardAreasTest, FaceShowsExactlyInTheFaceAreas) {
    struct Case {
        int area;
        bool face;
    };
    // Area 1 is left out because setArea refuses it. The sequence turns the same card both ways,
    // for example 4 up, 5 down, 6 up, so a face left over from the previous area would be noticed.
    const Case kCases[] = {{0, false}, {2, true}, {3, true}, {4, true},  {5, false}, {6, true},
                           {7, true},  {8, true}, {9, true}, {10, true}, {11, false}};
    VarnCard* card = addCard("kht_spitter", false, VarnGame::kFirstOpponentCardTag);
    ASSERT_NE(card, nullptr);
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.area);
        card->setArea(c.area);
        EXPECT_EQ(card->isCardFace(), c.face);
        EXPECT_EQ(card->getImageName(),
                  c.face ? "images/cardface/kht_spitter.png" : "images/cardback/Cardback_UEF.png");
        EXPECT_EQ(card->getChildByTag(VarnCard::kTagFrame)->isVisible(), c.face);
        // Face up, this card is mirrored with a horizontal scale of -1; the scale of a face-down
        // card is not checked.
        if (c.face) {
            EXPECT_FLOAT_EQ(card->getScaleX(), -1);
        }
    }
}

TEST_F(CardAreasTest, BadgesPerAreaAndCardKind) {
    struct Case {
        const char* name;
        const char* card;
        bool worthless;
        int area;
        bool initiative, commandPoints, attack, health;
    };
    // The cost badge shows only in the hand and the pack, not on the rows. Action cards have no
    // attack or health, and a worthless unit loses its attack badge but keeps its health.
    const Case kCases[] = {
        {"unit in the hand", "uef_rifleman", false, 4, true, true, true, true},
        {"unit on its row", "uef_rifleman", false, 2, true, false, true, true},
        {"unit in the opponent's row", "uef_rifleman", false, 3, true, false, true, true},
        {"unit in the pack", "uef_rifleman", false, 10, true, true, true, true},
        {"unit face down", "uef_rifleman", false, 11, false, false, false, false},
        {"action card in the hand", "uef_barrage", false, 4, true, true, false, false},
        {"action card on its row", "uef_barrage", false, 8, true, false, false, false},
        {"worthless unit", "uef_rifleman", true, 2, true, false, false, true},
    };
    int tag = VarnGame::kFirstPlayerCardTag;
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        VarnCard* card = addCard(c.card, true, tag++);
        ASSERT_NE(card, nullptr);
        // Set before the move, so that the flag is already there when the card enters the area
        // whose badges are checked.
        card->getCardData()->setCardWorthless(c.worthless);
        card->setArea(c.area);
        EXPECT_EQ(card->getChildByTag(VarnCard::kTagInitiative)->isVisible(), c.initiative);
        EXPECT_EQ(card->getChildByTag(VarnCard::kTagCommandPoints)->isVisible(), c.commandPoints);
        EXPECT_EQ(card->getChildByTag(VarnCard::kTagAttack)->isVisible(), c.attack);
        EXPECT_EQ(card->getChildByTag(VarnCard::kTagHealth)->isVisible(), c.health);
        // The ability icon has no column of its own: it is expected wherever health or initiative
        // shows, so also on the action card in area 8, but not face down in area 11.
        EXPECT_EQ(card->getChildByTag(VarnCard::kTagAbilityIcon)->isVisible(), c.health || c.initiative);
    }
}

TEST_F(CardAreasTest, AnAreaOutsideTheTableIsRefused) {
    statistics()->setCommandPoints1Limit(kPool);
    VarnCard* card = addCard("uef_rifleman", true, VarnGame::kFirstPlayerCardTag);
    ASSERT_NE(card, nullptr);
    // A valid area first, so that a refused one can be told from a reset: the card must stay at 4,
    // face up, with its pool untouched.
    card->setArea(4);
    // Both sides of the range are tried, and 1, a gap inside it.
    for (int area : {-1, 1, 12, 99}) {
        SCOPED_TRACE(area);
        card->setArea(area);
        EXPECT_EQ(card->getArea(), 4);
        EXPECT_EQ(statistics()->getSortInfo()->getAreaTag(card), 4);
        EXPECT_EQ(statistics()->getCommandPoints1Limit(), kPool);
        EXPECT_TRUE(card->isCardFace());
    }
    EXPECT_TRUE(logContains("VarnCard: no area 12 for uef_rifleman"));
}

TEST_F(CardAreasTest, UnlinkedCardStillTakesItsAreaAndLogs) {
    // Created directly instead of through addCard, so the card has no battle state and its side
    // must be set by hand. The move from 4 to 2 would normally cost 1 point; here it only logs,
    // yet the area and the face still change.
    VarnCard* card = VarnCard::create("uef_rifleman", "Cardback_UEF");
    ASSERT_NE(card, nullptr);
    card->getCardData()->setTypeAllyStart(true);
    card->setArea(4);
    card->setArea(2);
    EXPECT_EQ(card->getArea(), 2);
    EXPECT_TRUE(card->isCardFace());
    EXPECT_TRUE(logContains("VarnCard: uef_rifleman has no battle state for area 2"));
}

TEST_F(CardAreasTest, PrevAreaTellsANewArea) {
    VarnCard* card = addCard("uef_rifleman", true, VarnGame::kFirstPlayerCardTag);
    card->setArea(4);
    // The previous area is set explicitly and the next setArea does not replace it with the new
    // one: 4 against 4 is no new area, 2 against 4 is.
    card->setPrevArea(4);
    EXPECT_FALSE(card->isCardNewArea());
    card->setArea(2);
    EXPECT_TRUE(card->isCardNewArea());
}

}  // namespace
}  // namespace varn::test
