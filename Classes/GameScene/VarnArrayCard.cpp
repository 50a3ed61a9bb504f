/*
 * Fills a slot in one step; setZero also goes through here.
 */
#include "Classes/GameScene/VarnArrayCard.h"

void VarnArrayCard::setArrayCard(const engine::Point& position, int area, engine::Node* card) {
    m_position = position;
    m_areaTag = area;
    m_cardId = card;
}
