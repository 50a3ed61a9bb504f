// The battle table laid out full: every row of both sides holds as many cards as a side's ten command
// points of one-point cards fill (ten units, five action cards a row) and both hands their five;
// after the row layout every card must have a place where it is the card drawn on top, and a finger
// put there must take that card and no other. Rows of a side must not reach into the other side's.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "Classes/GameScene/VarnCard.h"
#include "Classes/GameScene/VarnGame.h"
#include "engine/base/Array.h"
#include "engine/director/Director.h"
#include "engine/touch/EventDispatcher.h"
#include "tests/battle/SituationTest.h"

namespace varn::test {
namespace {

struct Row {
    int side;
    int area;
    const char* card;
    int count;
};
// One-point cards of the sample set: a unit and an action card.
constexpr Row kFullRows[] = {
    {1, VarnCard::kAreaPlayerUnits, "uef_rifleman", 10},
    {2, VarnCard::kAreaOpponentUnits, "uef_rifleman", 10},
    {1, VarnCard::kAreaPlayerActions1, "kht_frenzy", 5},
    {1, VarnCard::kAreaPlayerActions2, "kht_frenzy", 5},
    {2, VarnCard::kAreaOpponentActions1, "kht_frenzy", 5},
    {2, VarnCard::kAreaOpponentActions2, "kht_frenzy", 5},
    {1, VarnCard::kAreaPlayerHand, "uef_rifleman", 5},
    {2, VarnCard::kAreaOpponentHand, "uef_rifleman", 5},
};
constexpr float kProbeStep = 2;

class TableLayoutTest : public SituationTest {
protected:
    std::vector<VarnCard*> cardsInPlay() const {
        std::vector<VarnCard*> cards;
        for (engine::Ref* object : *battle()->getArrayCards())
            if (auto* card = dynamic_cast<VarnCard*>(object)) cards.push_back(card);
        return cards;
    }
    static bool drawnAbove(const VarnCard* a, const VarnCard* b) {
        if (a->getLocalZOrder() != b->getLocalZOrder()) return a->getLocalZOrder() > b->getLocalZOrder();
        return a->getOrderOfArrival() > b->getOrderOfArrival();
    }
    // A point of the card's rectangle where no other card is drawn over it, probed along its middle.
    std::optional<engine::Point> ownPoint(const VarnCard* card, const std::vector<VarnCard*>& all) const {
        engine::Rect box = card->rect();
        box.origin += card->getPosition();
        for (float x = box.getMinX() + 1; x < box.getMaxX(); x += kProbeStep) {
            const engine::Point point(x, box.getMidY());
            bool covered = false;
            for (const VarnCard* other : all)
                covered = covered ||
                          (other != card && drawnAbove(other, card) && other->isTouchEndThisCardPos(point));
            if (!covered) return point;
        }
        return std::nullopt;
    }
    static engine::EventDispatcher* touches() {
        return engine::Director::getInstance()->getEventDispatcher();
    }
};

TEST_F(TableLayoutTest, EveryCardOfAFullTableIsOnTopSomewhereAndTakesTheTouchThere) {
    BattleSituation& situation = openSituation();
    std::vector<std::string> labels;
    labels.reserve(64);
    std::vector<SituationCard> cards = {
        {"A", "uef_rifleman", 1, VarnCard::kAreaPlayerUnits, "\"Initiative\": 20"}};
    for (const Row& row : kFullRows) {
        for (int i = (row.area == VarnCard::kAreaPlayerUnits ? 1 : 0); i < row.count; ++i) {
            labels.push_back(std::to_string(row.area) + "/" + std::to_string(i));
            cards.push_back({labels.back().c_str(), row.card, row.side, row.area, "\"Initiative\": 1"});
        }
    }
    ASSERT_TRUE(situation.setUp(cards));
    ASSERT_EQ(situation.actor(), situation.card("A"));
    // The row layout, as every round end runs it.
    for (VarnCard* card : cardsInPlay()) card->setCorrectPosition();
    ASSERT_TRUE(runUntil(
        [&] {
            for (VarnCard* card : cardsInPlay())
                if (card->isCardLockMove()) return false;
            return true;
        },
        1));

    const std::vector<VarnCard*> all = cardsInPlay();
    ASSERT_EQ(all.size(), cards.size());
    for (VarnCard* card : all) {
        SCOPED_TRACE("card " + std::to_string(card->getTag()) + " in area " +
                     std::to_string(card->getArea()));
        const std::optional<engine::Point> point = ownPoint(card, all);
        ASSERT_TRUE(point.has_value()) << "covered all over";
        touches()->dispatchTouchBegan(*point);
        for (const VarnCard* other : all)
            EXPECT_EQ(other->getTouchState() == 0, other == card) << "held: " << other->getTag();
        touches()->dispatchTouchCancelled(*point);
        step(0.2);
    }

    // Each side's rows keep to their half of the table.
    for (const VarnCard* card : all) {
        if (!VarnCard::isTableRow(card->getArea())) continue;
        engine::Rect box = card->rect();
        box.origin += card->getPosition();
        if (VarnGame::sideOfTag(card->getTag()) == 1) {
            EXPECT_LE(box.getMaxY(), 384) << card->getTag();
        } else {
            EXPECT_GE(box.getMinY(), 384) << card->getTag();
        }
    }
}

}  // namespace
}  // namespace varn::test
