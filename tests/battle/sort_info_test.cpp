/*
 * Drives a VarnSortInfo board directly, with bare engine nodes as cards, and checks the order it
 * keeps. A card is registered, given an area and then a position; its x decides its rank among the
 * cards of the same area, and the neighbour, count and n-th card queries are read against that
 * rank. The larger fixture starts from a board of six cards over three areas and checks moves,
 * removals and calls with unregistered cards. The last tests fill the board to its limit and step
 * the current-card cursor through an area.
 */
#include <gtest/gtest.h>

#include <vector>

#include "Classes/GameScene/VarnSortInfo.h"
#include "engine/base/Ref.h"
#include "engine/nodes/Node.h"
#include "tests/support/EngineTest.h"

namespace varn::test {
namespace {

class SortInfoTest : public EngineTest {
protected:
    // Card nodes stand for cards: the board only compares their addresses.
    engine::Node* card(size_t index) {
        while (cards_.size() <= index) cards_.emplace_back(engine::Node::create());
        // Growing the vector moves the RefPtrs, not the nodes, so pointers handed out earlier stay
        // valid. Asking for index 2 first also creates 0 and 1, and the same index gives the same
        // node for the whole test.
        return cards_[index].get();
    }

    // Registers the card and gives it its area and position, as a card node does when it lands.
    void place(VarnSortInfo& board, size_t index, int area, float x) {
        // Registration has to come first: the board ignores area and position updates for a card
        // it does not know, as UnknownCardIsIgnored checks.
        board.addCardId(card(index));
        board.updateArea(area, card(index));
        board.updateCardPositions(engine::Point(x, 100), card(index));
    }
    void place(size_t index, int area, float x) { place(board_, index, area, x); }

    // The cards of an area from left to right, as indices of card().
    std::vector<size_t> areaOrder(int area) { return areaOrder(board_, area); }
    std::vector<size_t> areaOrder(const VarnSortInfo& board, int area) {
        // Turns the board's node pointers back into card() indices so that a failure prints
        // readable numbers. A null or foreign node adds no entry, so a gap in the area shows up as
        // a list shorter than expected.
        std::vector<size_t> order;
        for (int n = 0; n < board.getCountCardInArea(area); ++n) {
            engine::Node* node = board.getCardIdOnAreaAndTag(area, n);
            for (size_t i = 0; i < cards_.size(); ++i) {
                if (cards_[i].get() == node) order.push_back(i);
            }
        }
        return order;
    }

    VarnSortInfo board_;

private:
    // Holding the references keeps every node alive until the fixture goes, so a later card cannot
    // be allocated at the address of an earlier one and be mistaken for it.
    std::vector<engine::RefPtr<engine::Node>> cards_;
};

TEST_F(SortInfoTest, RanksRunLeftToRight) {
    struct Case {
        const char* name;
        std::vector<engine::Point> positions;  // given to cards 0, 1, 2... in that order
        // Card indices from left to right: x values 500, 300, 700 for cards 0, 1, 2 give {1, 0,
        // 2}.
        std::vector<size_t> order;
    };
    const Case kCases[] = {
        {"out of order", {{500, 100}, {300, 100}, {700, 100}}, {1, 0, 2}},
        {"equal x keeps the earlier card left", {{300, 100}, {300, 50}, {100, 100}}, {2, 0, 1}},
        {"y never matters", {{400, 700}, {200, 10}, {300, 400}}, {1, 2, 0}},
        {"left of the screen", {{-50, 100}, {200, 100}, {-100, 100}}, {2, 0, 1}},
        {"descending", {{900, 100}, {600, 100}, {300, 100}, {100, 100}}, {3, 2, 1, 0}},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        VarnSortInfo fresh;
        for (size_t i = 0; i < c.positions.size(); ++i) {
            fresh.addCardId(card(i));
            // Without a card argument the update applies to the current card, which is the one
            // just added.
            fresh.updateArea(2);
        }
        // Positions come in a second pass, so each card is sorted while later ones are already in
        // the area but still have no position.
        for (size_t i = 0; i < c.positions.size(); ++i) fresh.updateCardPositions(c.positions[i], card(i));
        for (size_t rank = 0; rank < c.order.size(); ++rank) {
            EXPECT_EQ(fresh.getCardIdOnAreaAndTag(2, static_cast<int>(rank)), card(c.order[rank])) << rank;
            // Ranks count from 1 while getCardIdOnAreaAndTag counts from 0, hence the + 1. Rank 0
            // is what a card not on the board gets.
            EXPECT_EQ(fresh.getCardTagInCardArea(card(c.order[rank])), static_cast<int>(rank) + 1);
        }
    }
}

TEST_F(SortInfoTest, ThreeCardsGiveRanksAndNeighbours) {
    for (size_t i = 0; i < 3; ++i) {
        board_.addCardId(card(i));
        board_.updateArea(2);
    }
    board_.updateCardPositions({500, 100}, card(0));
    board_.updateCardPositions({300, 100}, card(1));
    board_.updateCardPositions({700, 100}, card(2));
    EXPECT_EQ(board_.getCardTagInCardArea(card(0)), 2);
    EXPECT_EQ(board_.getCardTagInCardArea(card(1)), 1);
    EXPECT_EQ(board_.getCardTagInCardArea(card(2)), 3);
    // At x 300, 500 and 700 the row reads 1, 0, 2, so card 0 stands between the other two although
    // it was added first.
    EXPECT_EQ(board_.getCardLeftAtCardInArea(card(0)), card(1));
    EXPECT_EQ(board_.getCardRightAtCardInArea(card(0)), card(2));
}

TEST_F(SortInfoTest, UnpositionedCardStaysAtTheEnd) {
    place(0, 2, 500);
    place(2, 2, 300);
    board_.addCardId(card(1));
    board_.updateArea(2);
    // An x of 0 counts as not positioned yet, not as a place left of 300, so card 1 comes last.
    EXPECT_EQ(areaOrder(2), (std::vector<size_t>{2, 0, 1}));
    // Card 1 (x still 0) is not passed by card 0 although 800 > 0.
    board_.updateCardPositions({800, 100}, card(0));
    EXPECT_EQ(areaOrder(2), (std::vector<size_t>{2, 0, 1}));
    EXPECT_EQ(board_.getCardRightAtCardInArea(card(0)), card(1));

    board_.updateCardPositions({100, 100}, card(1));
    // With a real x of 100 card 1 takes part in the sorting and passes both 300 and 800.
    EXPECT_EQ(areaOrder(2), (std::vector<size_t>{1, 2, 0}));
}

// Area 2: cards 0, 1, 2 at x 100, 300, 500; area 3: cards 3, 4 at 200, 600; hand 4: card 5 at 50.
class SortInfoBoardTest : public SortInfoTest {
protected:
    void SetUp() override {
        SortInfoTest::SetUp();
        fill(board_);
    }
    // Takes the board as a parameter so that a test can lay out the same cards on a fresh board.
    // Areas are interleaved both in the order of adding and by x: card 3 at 200 lies between cards
    // 0 and 1 of area 2, so a neighbour lookup that forgot the area would return it.
    void fill(VarnSortInfo& board) {
        place(board, 0, 2, 100);
        place(board, 3, 3, 200);
        place(board, 1, 2, 300);
        place(board, 4, 3, 600);
        place(board, 2, 2, 500);
        place(board, 5, 4, 50);
    }
};

TEST_F(SortInfoBoardTest, NeighboursStayInTheirArea) {
    struct Case {
        size_t card;
        int area;
        int rank;
        int countInArea;
        int left;  // card index, -1 none
        int right;
    };
    // Card 1, for example, is second of the three cards in area 2, between 0 and 2; card 5 is
    // alone in its area and has no neighbour on either side.
    const Case kCases[] = {
        {0, 2, 1, 3, -1, 1}, {1, 2, 2, 3, 0, 2},  {2, 2, 3, 3, 1, -1},
        {3, 3, 1, 2, -1, 4}, {4, 3, 2, 2, 3, -1}, {5, 4, 1, 1, -1, -1},
    };
    auto expected = [this](int index) { return index < 0 ? nullptr : card(static_cast<size_t>(index)); };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.card);
        EXPECT_EQ(board_.getAreaTag(card(c.card)), c.area);
        EXPECT_EQ(board_.getCardTagInCardArea(card(c.card)), c.rank);
        EXPECT_EQ(board_.getCountCardInCardArea(card(c.card)), c.countInArea);
        EXPECT_EQ(board_.getCardLeftAtCardInArea(card(c.card)), expected(c.left));
        EXPECT_EQ(board_.getCardRightAtCardInArea(card(c.card)), expected(c.right));
    }
}

TEST_F(SortInfoBoardTest, CountsAndNthCardPerArea) {
    EXPECT_EQ(board_.getCountCard(), 6);
    struct Case {
        int area;
        int count;
    };
    // The counts add up to the six cards. Area 0 is where a registered card waits before it is
    // placed, and here it is empty.
    const Case kCounts[] = {{0, 0}, {2, 3}, {3, 2}, {4, 1}, {5, 0}, {6, 0}, {11, 0}};
    for (const Case& c : kCounts) {
        SCOPED_TRACE(c.area);
        EXPECT_EQ(board_.getCountCardInArea(c.area), c.count);
    }

    struct Nth {
        int area;
        int n;
        int card;  // -1: none
    };
    // The position n is zero-based, so {2, 2} is the last card of area 2 and {2, 3} is one past
    // it. Negative and far too large values must give null as well.
    const Nth kNth[] = {
        {2, 0, 0}, {2, 2, 2}, {3, 1, 4}, {2, 3, -1}, {2, -1, -1}, {3, 2, -1}, {7, 0, -1}, {2, 1000, -1},
    };
    for (const Nth& c : kNth) {
        SCOPED_TRACE(testing::Message() << c.area << "/" << c.n);
        engine::Node* expected = c.card < 0 ? nullptr : card(static_cast<size_t>(c.card));
        EXPECT_EQ(board_.getCardIdOnAreaAndTag(c.area, c.n), expected);
    }
}

TEST_F(SortInfoBoardTest, CardMovedBetweenAreas) {
    // The middle card of row 2 goes back to the hand, at the hand's right end.
    board_.updateArea(4, card(1));
    board_.updateCardPositions({700, 50}, card(1));
    EXPECT_EQ(board_.getCountCardInArea(2), 2);
    EXPECT_EQ(board_.getCountCardInArea(4), 2);
    // Cards 0 and 2 become direct neighbours once card 1 has left the row.
    EXPECT_EQ(board_.getCardRightAtCardInArea(card(0)), card(2));
    EXPECT_EQ(board_.getCardLeftAtCardInArea(card(2)), card(0));
    // Within the hand, x 700 puts card 1 to the right of card 5 at 50.
    EXPECT_EQ(areaOrder(4), (std::vector<size_t>{5, 1}));
    EXPECT_EQ(board_.getCardTagInCardArea(card(1)), 2);
    EXPECT_EQ(board_.getCountCardInCardArea(card(1)), 2);
}

TEST_F(SortInfoBoardTest, RemovalClosesTheGap) {
    struct Case {
        size_t removed;
        std::vector<size_t> row;
    };
    // Card 5 lies in the hand, so removing it must leave row 2 whole.
    const Case kCases[] = {{0, {1, 2}}, {1, {0, 2}}, {2, {0, 1}}, {5, {0, 1, 2}}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.removed);
        // Each case needs its own full board, because the removal and the added card 9 change it.
        VarnSortInfo board;
        fill(board);
        board.removeCardId(card(c.removed));
        EXPECT_EQ(board.getCountCard(), 5);
        EXPECT_EQ(board.getAreaTag(card(c.removed)), 0);
        EXPECT_EQ(board.getCardTagInCardArea(card(c.removed)), 0);
        EXPECT_EQ(areaOrder(board, 2), c.row);
        EXPECT_EQ(areaOrder(board, 3), (std::vector<size_t>{3, 4}));
        // The freed slot is clean again: a new card starts unplaced, last in order.
        board.addCardId(card(9));
        EXPECT_EQ(board.getAreaTag(card(9)), 0);
        EXPECT_EQ(board.getCountCardInArea(0), 1);
        board.updateArea(2);
        EXPECT_EQ(areaOrder(board, 2).back(), 9u);
    }
    // One line is logged per successful removal, and the four cases remove one card each.
    EXPECT_EQ(logCount("Delete!!!"), 4u);
}

TEST_F(SortInfoBoardTest, UnknownCardIsIgnored) {
    // An unplaced card in area 0, so that an unknown card (area 0 by default) could find company.
    board_.addCardId(card(6));
    engine::Node* stranger = card(7);
    board_.removeCardId(stranger);
    board_.updateArea(2, stranger);
    board_.updateCardPositions({250, 100}, stranger);
    board_.removeCardId(nullptr);

    EXPECT_FALSE(logContains("Delete!!!"));
    EXPECT_EQ(board_.getCountCard(), 7);
    // The stranger's x of 250 would have put it between cards 0 and 1 had the update been
    // accepted.
    EXPECT_EQ(areaOrder(2), (std::vector<size_t>{0, 1, 2}));
    EXPECT_EQ(board_.getAreaTag(stranger), 0);
    EXPECT_EQ(board_.getCardTagInCardArea(stranger), 0);
    EXPECT_EQ(board_.getCountCardInCardArea(stranger), 0);
    EXPECT_EQ(board_.getCardLeftAtCardInArea(stranger), nullptr);
    EXPECT_EQ(board_.getCardRightAtCardInArea(stranger), nullptr);

    // Removing a card twice takes it off once.
    board_.removeCardId(card(1));
    board_.removeCardId(card(1));
    // Seven cards less one: the second call finds nothing to remove.
    EXPECT_EQ(board_.getCountCard(), 6);
    EXPECT_EQ(areaOrder(2), (std::vector<size_t>{0, 2}));
}

TEST_F(SortInfoTest, FullBoardRefusesMore) {
    const int kMax = VarnSortInfo::kMaxCards;
    for (int i = 0; i < kMax; ++i) {
        // addCardId returns the number of cards after the call, so the first one gives 1.
        ASSERT_EQ(board_.addCardId(card(static_cast<size_t>(i))), i + 1);
        // Even indices go to area 2 and odd ones to area 3, which the expectations on the sorted
        // board below rely on.
        board_.updateArea(i % 2 ? 3 : 2);
    }
    // A refused card leaves the count as it was, and the current card remains the last one
    // accepted.
    EXPECT_EQ(board_.addCardId(card(kMax)), kMax);
    EXPECT_EQ(board_.addCardId(nullptr), kMax);
    EXPECT_EQ(board_.getCountCard(), kMax);
    EXPECT_EQ(board_.getCurrentCardId(), card(kMax - 1));
    EXPECT_EQ(board_.getAreaTag(card(kMax)), 0);

    // Positions right to left: the full board still sorts within its slots.
    for (int i = 0; i < kMax; ++i) {
        board_.updateCardPositions({static_cast<float>(10 * (kMax - i)), 100}, card(static_cast<size_t>(i)));
    }
    // Card 0 has the largest x and card kMax - 1 the smallest, 10. The leftmost card of area 2 is
    // therefore the highest even index and the rightmost of area 3 is card 1. Both lines depend on
    // kMaxCards being even.
    EXPECT_EQ(board_.getCardIdOnAreaAndTag(2, 0), card(kMax - 2));
    EXPECT_EQ(board_.getCardIdOnAreaAndTag(3, kMax / 2 - 1), card(1));
    board_.removeCardId(card(0));
    // The removal brought the count to kMax - 1, so the card refused before now fits and the count
    // is back at kMax.
    EXPECT_EQ(board_.addCardId(card(kMax)), kMax);
}

TEST_F(SortInfoTest, CurrentCardFollowsAdditionsAndTheCursor) {
    board_.addCardId(card(0));
    EXPECT_EQ(board_.getCurrentCardId(), card(0));
    board_.updateArea(5);
    // No card is named here either, so area and position go to card 0, the current one.
    board_.updateCardPositions({300, 700});
    place(1, 5, 100);
    place(2, 5, 500);
    place(3, 2, 400);
    EXPECT_EQ(areaOrder(5), (std::vector<size_t>{1, 0, 2}));

    // Adding cards moved the cursor to card 3, so it is set back to a card of area 5 before
    // cycling.
    board_.setCurrentCardId(card(1));
    struct Case {
        int area;
        size_t next;
    };
    // Through area 5 left to right and round again; the current card stays when it is not the area's.
    const Case kCases[] = {{5, 0}, {5, 2}, {5, 1}, {2, 1}, {8, 1}, {5, 0}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.area);
        EXPECT_EQ(board_.getNextCardIdInArea(c.area), card(c.next));
        EXPECT_EQ(board_.getCurrentCardId(), card(c.next));
    }

    // A removed card is not kept as the current one.
    board_.removeCardId(card(0));
    EXPECT_EQ(board_.getCurrentCardId(), nullptr);
    // Cards 1 and 2 are still in area 5, but without a current card there is nothing to step from.
    EXPECT_EQ(board_.getNextCardIdInArea(5), nullptr);
}

TEST_F(SortInfoTest, CursorCyclesThroughTheFirstCardsOfACrowdedArea) {
    const int kCards = VarnSortInfo::kMaxCursorCards + 5;
    // The x values start at 10, not 0, so that card 0 counts as positioned and is the leftmost.
    for (int i = 0; i < kCards; ++i) place(static_cast<size_t>(i), 4, static_cast<float>(10 + 10 * i));
    const size_t last = VarnSortInfo::kMaxCursorCards - 1;
    board_.setCurrentCardId(card(last));
    // The cycle wraps after the first kMaxCursorCards cards of the area, although five more lie to
    // the right.
    EXPECT_EQ(board_.getNextCardIdInArea(4), card(0));
    board_.setCurrentCardId(card(last + 1));
    // A current card beyond that limit is not found among the cycled ones, so it stays current, as
    // with a card of another area.
    EXPECT_EQ(board_.getNextCardIdInArea(4), card(last + 1));
}

}  // namespace
}  // namespace varn::test
