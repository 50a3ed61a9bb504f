/*
 * Holds the board as a fixed array whose first m_countCard slots are in use and sorted by x. Each
 * reported move or removal sorts again, and the neighbour and n-th card queries rely on that
 * order, as they count slots of one area from the left. The current card is kept apart from the
 * slots; adding a card sets it, and the short update overloads and the area cursor work on it.
 */
#include "Classes/GameScene/VarnSortInfo.h"

#include <utility>

#include "engine/platform/Log.h"

VarnSortInfo::VarnSortInfo() = default;

VarnSortInfo::~VarnSortInfo() { engine::log("~VarnSortInfo()"); }

// Searches only the slots in use, so leftovers behind them never match.
int VarnSortInfo::_findSlot(const engine::Node* card) const {
    if (!card) return -1;
    for (int i = 0; i < m_countCard; ++i) {
        if (m_slots[i].getCardId() == card) return i;
    }
    return -1;
}

void VarnSortInfo::_sortSlots() {
    // Comparing the last slot in use with the free slot after it never exchanges, so the walk stops
    // before it; that also keeps a full board inside the array.
    const int passes = m_countCard > 1 ? m_countCard - 1 : 1;
    // Each pass carries the largest remaining x to the right, so n cards need at most n - 1
    // passes.
    for (int pass = 0; pass < passes; ++pass) {
        for (int j = 0; j + 1 < m_countCard; ++j) {
            const float left = m_slots[j].getPosition().x;
            const float right = m_slots[j + 1].getPosition().x;
            // With 300 before 100 the two change places; with 300 before 0 they stay, which keeps
            // a newly added card at the end until it reports a position.
            if (left > right && right != 0) std::swap(m_slots[j], m_slots[j + 1]);
        }
    }
}

int VarnSortInfo::addCardId(engine::Node* card) {
    if (!card) {
        engine::log("VarnSortInfo: no card to add");
        return m_countCard;
    }
    if (m_countCard >= kMaxCards) {
        engine::log("VarnSortInfo: board full, card not added");
        return m_countCard;
    }
    m_slots[m_countCard].setArrayCard(engine::Point(), 0, card);
    m_currentCardId = card;
    return ++m_countCard;
}

void VarnSortInfo::updateArea(int area, engine::Node* card) {
    const int slot = _findSlot(card);
    if (slot >= 0) m_slots[slot].setAreaTag(area);
}

void VarnSortInfo::updateCardPositions(const engine::Point& position, engine::Node* card) {
    const int slot = _findSlot(card);
    if (slot < 0) return;
    m_slots[slot].setPosition(position);
    // Sorting may move the card to another slot, so the index found above is no longer valid after
    // this.
    _sortSlots();
}

void VarnSortInfo::removeCardId(engine::Node* card) {
    const int slot = _findSlot(card);
    if (slot < 0) {
        engine::log("VarnSortInfo: card to remove not on the board");
        return;
    }
    const int last = m_countCard - 1;
    m_slots[slot].setZero();
    // The cleared slot goes to the end and the former last card takes its place, which can break
    // the order, so a sort follows. The count drops only afterwards: the cleared slot must still
    // be last then, which holds as long as its x is 0.
    if (slot != last) std::swap(m_slots[slot], m_slots[last]);
    _sortSlots();
    --m_countCard;
    // The cursor must not keep a card that may be gone.
    if (m_currentCardId == card) m_currentCardId = nullptr;
    engine::log("Delete!!!");
}

int VarnSortInfo::getAreaTag(engine::Node* card) const {
    const int slot = _findSlot(card);
    return slot < 0 ? 0 : m_slots[slot].getAreaTag();
}

int VarnSortInfo::getCardTagInCardArea(engine::Node* card) const {
    const int slot = _findSlot(card);
    if (slot < 0) return 0;
    const int area = m_slots[slot].getAreaTag();
    int rank = 0;
    // The card's own slot is counted too, which makes the rank 1-based: with areas 2, 3, 2, 2 the
    // card in slot 3 has rank 3.
    for (int i = 0; i <= slot; ++i) {
        if (m_slots[i].getAreaTag() == area) ++rank;
    }
    return rank;
}

engine::Node* VarnSortInfo::getCardIdOnAreaAndTag(int area, int n) const {
    if (n < 0) return nullptr;
    int rank = 0;
    for (int i = 0; i < m_countCard; ++i) {
        if (m_slots[i].getAreaTag() != area) continue;
        if (rank == n) return m_slots[i].getCardId();
        ++rank;
    }
    return nullptr;
}

engine::Node* VarnSortInfo::getCardLeftAtCardInArea(engine::Node* card) const {
    const int rank = getCardTagInCardArea(card);
    if (rank <= 1) return nullptr;
    // The rank is 1-based and the lookup 0-based, so rank 3 asks for n = 1, the second card.
    return getCardIdOnAreaAndTag(getAreaTag(card), rank - 2);
}

engine::Node* VarnSortInfo::getCardRightAtCardInArea(engine::Node* card) const {
    const int rank = getCardTagInCardArea(card);
    if (rank == 0) return nullptr;
    // The 1-based rank is already the 0-based index of the next card; after the last card the
    // lookup finds none and returns null.
    return getCardIdOnAreaAndTag(getAreaTag(card), rank);
}

int VarnSortInfo::getCountCardInArea(int area) const {
    int count = 0;
    for (int i = 0; i < m_countCard; ++i) {
        if (m_slots[i].getAreaTag() == area) ++count;
    }
    return count;
}

int VarnSortInfo::getCountCardInCardArea(engine::Node* card) const {
    const int slot = _findSlot(card);
    return slot < 0 ? 0 : getCountCardInArea(m_slots[slot].getAreaTag());
}

engine::Node* VarnSortInfo::getNextCardIdInArea(int area) {
    engine::Node* cards[kMaxCursorCards];
    int count = 0;
    for (int i = 0; i < m_countCard && count < kMaxCursorCards; ++i) {
        if (m_slots[i].getAreaTag() == area) cards[count++] = m_slots[i].getCardId();
    }
    for (int i = 0; i < count; ++i) {
        if (cards[i] != m_currentCardId) continue;
        // The remainder wraps the end: with three cards, index 2 leads to 3 % 3 = 0. An empty area
        // never gets here, so count is not 0.
        m_currentCardId = cards[(i + 1) % count];
        break;
    }
    return m_currentCardId;
}
