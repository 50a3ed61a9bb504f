// One slot of the board: a card in play, the area it lies in and its resting position on screen.
// A free slot is zero: position (0, 0), area 0, no card.
#pragma once

#include "engine/base/Types.h"

namespace engine {
class Node;
}

class VarnArrayCard {
public:
    VarnArrayCard() = default;
    virtual ~VarnArrayCard() {}

    void setZero() { setArrayCard(engine::Point(), 0, nullptr); }
    void setPosition(const engine::Point& position) { m_position = position; }
    void setAreaTag(int area) { m_areaTag = area; }
    // The card is not owned.
    void setCardId(engine::Node* card) { m_cardId = card; }
    void setArrayCard(const engine::Point& position, int area, engine::Node* card);

    engine::Point getPosition() const { return m_position; }
    int getAreaTag() const { return m_areaTag; }
    engine::Node* getCardId() const { return m_cardId; }

private:
    engine::Point m_position;
    int m_areaTag = 0;
    engine::Node* m_cardId = nullptr;
};
