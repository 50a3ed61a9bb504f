// The board: where every card in play lies (area and resting position), kept in order from left to
// right so that the rules can ask for a card's neighbours, an area's size and an area's n-th card.
// Cards are card nodes, not owned; a card registers itself and reports its moves, the battle removes
// the cards that leave play.
#pragma once

#include "Classes/GameScene/VarnArrayCard.h"
#include "engine/base/Types.h"

namespace engine {
class Node;
}

class VarnSortInfo {
public:
    // A battle never has more cards in play.
    static constexpr int kMaxCards = 150;
    // The cursor of getNextCardIdInArea cycles through this many cards of an area at most.
    static constexpr int kMaxCursorCards = 25;

    VarnSortInfo();
    virtual ~VarnSortInfo();

    // Appends the card unplaced (area 0, no position yet) and makes it current; returns the new
    // count. A null card or a full board is refused with a log and the count unchanged.
    int addCardId(engine::Node* card);
    // Cards without a slot are ignored by the updates and the removal.
    void updateArea(int area, engine::Node* card);
    void updateArea(int area) { updateArea(area, m_currentCardId); }
    void updateCardPositions(const engine::Point& position, engine::Node* card);
    void updateCardPositions(const engine::Point& position) {
        updateCardPositions(position, m_currentCardId);
    }
    void removeCardId(engine::Node* card);

    // 0 when the card has no slot.
    int getAreaTag(engine::Node* card) const;
    // 1-based rank among the cards of its area, left to right; 0 when the card has no slot.
    int getCardTagInCardArea(engine::Node* card) const;
    // The card of 0-based rank n in the area, or null.
    engine::Node* getCardIdOnAreaAndTag(int area, int n) const;
    // Neighbours within the card's own area; null at either end of it or for a card without a slot.
    engine::Node* getCardLeftAtCardInArea(engine::Node* card) const;
    engine::Node* getCardRightAtCardInArea(engine::Node* card) const;
    int getCountCard() const { return m_countCard; }
    int getCountCardInArea(int area) const;
    // 0 for a card without a slot.
    int getCountCardInCardArea(engine::Node* card) const;

    void setCurrentCardId(engine::Node* card) { m_currentCardId = card; }
    engine::Node* getCurrentCardId() const { return m_currentCardId; }
    // Moves the current card on to the next card of the area, from the last back to the first; the
    // current card stays when it is not one of the area's.
    engine::Node* getNextCardIdInArea(int area);

private:
    // Slot index of the card among the slots in use, or -1.
    int _findSlot(const engine::Node* card) const;
    // Bubble sort by x; a slot whose x is exactly 0 (not yet positioned) is never passed to the left.
    void _sortSlots();

    VarnArrayCard m_slots[kMaxCards];
    engine::Node* m_currentCardId = nullptr;
    int m_countCard = 0;
};
