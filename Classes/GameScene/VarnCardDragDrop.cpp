// The drop: which area of the table lies under the card, its place there, or the way home.
#include <algorithm>

#include "Classes/GameScene/VarnCard.h"
#include "Classes/GameScene/VarnGameTags.h"
#include "data/VarnCardData.h"
#include "engine/actions/Actions.h"

namespace {

constexpr float kSettleSeconds = 0.1f;
// Hand cards sit this far off their panel's middle, towards the table.
constexpr float kHandOffsetY = 20;

float sign(float value) { return value < 0 ? -1.0f : 1.0f; }

bool isPlayerRow(int area) {
    return area == VarnCard::kAreaPlayerUnits || area == VarnCard::kAreaPlayerActions1 ||
           area == VarnCard::kAreaPlayerActions2;
}

// Open bounds: a card on a panel's edge lies on neither side of it.
bool inside(const engine::Rect& r, const engine::Point& p) {
    return r.getMinX() < p.x && p.x < r.getMaxX() && r.getMinY() < p.y && p.y < r.getMaxY();
}

engine::Rect lowerHalf(const engine::Rect& r) {
    return engine::Rect(r.origin.x, r.origin.y, r.size.width, r.size.height / 2);
}

engine::Rect upperHalf(const engine::Rect& r) {
    return engine::Rect(r.origin.x, r.getMidY(), r.size.width, r.size.height / 2);
}

// The action rows tested directly, each in its own panel's half.
constexpr int kDirectActionRows[] = {VarnCard::kAreaPlayerActions1, VarnCard::kAreaOpponentActions1,
                                     VarnCard::kAreaPlayerActions2, VarnCard::kAreaOpponentActions2};

}  // namespace

engine::Point VarnCard::_getRowDropPoint(int area, const engine::Rect& row) const {
    const engine::Size& size = getContentSize();
    const float left = row.getMinX() + size.width / 2;
    const float right = row.getMaxX() - size.width / 2;
    const float x = std::min(getPositionX() <= left ? left : getPositionX(), right);
    const float y = isPlayerRow(area) ? row.getMinY() + size.height / 2 : row.getMaxY() - size.height / 2;
    return engine::Point(x, y);
}

engine::Point VarnCard::_getHandDropPoint(const engine::Rect& hand, float offsetY) const {
    const float w = getContentSize().width;
    const float left = hand.getMinX() + w;
    const float x = std::min(getPositionX() <= left ? left : getPositionX(), hand.getMaxX() - w);
    return engine::Point(x, hand.getMidY() + offsetY);
}

void VarnCard::collideWithDesctop() {
    if (m_cardLockMove) return;
    const engine::Point position = getPosition();
    // Every test below that passes replaces the way home; the area is settled once, at the end,
    // so that a card that passes two tests is charged its command points once.
    engine::Point target = m_startPosition;
    int area = kAreaNone;
    auto tryRow = [&](int row) {
        const TablePanel panel = _getRowPanel(row);
        if (!panel.found || !_isCanPutCardThisArea(row)) return;
        target = _getRowDropPoint(row, panel.bounds);
        area = row;
    };
    auto tryHand = [&](int hand, int panelTag, float offsetY) {
        const TablePanel panel = _getTablePanel(panelTag);
        if (!panel.found || !inside(panel.bounds, position) || !_isCanPutCardThisArea(hand)) return;
        target = _getHandDropPoint(panel.bounds, offsetY);
        area = hand;
    };
    const bool actionCard = m_cardData->getCardType() == VarnCardData::kActionCardType;
    // The unit rows' panel: its quarters send an action card to one of its side's action rows.
    auto tryUnitRow = [&](const engine::Rect& half, const engine::Rect& units, int unitArea, int side) {
        if (!inside(half, position)) return;
        tryRow(unitArea);
        if (!actionCard) return;
        const float quarter = units.size.width / 4;
        if (position.x < units.getMidX() - quarter) {
            tryRow(kAreaPlayerActions1 + side);
        } else if (position.x > units.getMidX() + quarter) {
            tryRow(kAreaPlayerActions2 + side);
        } else {
            tryRow(getPreferredRegionAction(side));
        }
    };

    tryHand(kAreaPlayerHand, varn_game::kTagPanelLow, -kHandOffsetY);
    const TablePanel units = _getTablePanel(varn_game::kTagRow1);
    if (units.found) {
        tryUnitRow(lowerHalf(units.bounds), units.bounds, kAreaPlayerUnits, 0);
        tryUnitRow(upperHalf(units.bounds), units.bounds, kAreaOpponentUnits, 1);
    }
    tryHand(kAreaOpponentHand, varn_game::kTagPanelTop, kHandOffsetY);
    for (int row : kDirectActionRows) {
        const TablePanel panel = _getRowPanel(row);
        if (!panel.found) continue;
        const engine::Rect half = isPlayerRow(row) ? lowerHalf(panel.bounds) : upperHalf(panel.bounds);
        if (inside(half, position)) tryRow(row);
    }

    if (area != kAreaNone) setArea(area);
    _runSettleMove(target);
}

void VarnCard::_runSettleMove(const engine::Point& target) {
    const engine::Size& size = getContentSize();
    std::vector<engine::FiniteTimeAction*> settle = {
        engine::MoveBy::create(kSettleSeconds, target - getPosition()),
        engine::ScaleTo::create(kSettleSeconds, sign(getScaleX()), 1),
    };
    if (engine::Node* shadow = _child(kTagShadow))
        settle.push_back(engine::TargetedAction::create(
            shadow, engine::MoveTo::create(kSettleSeconds, engine::Vec2(size.width / 2, size.height / 2))));
    runAction(engine::Sequence::create(engine::Spawn::create(settle),
                                       engine::CallFunc::create([this] { _callbackMoveCollide(); })));
    m_cardLockMove = true;
}

void VarnCard::returnCardInPlace() {
    if (getTouchState() != 0) return;
    // The lift would go on pulling the card towards the finger.
    stopActionByTag(kTagLiftAction);
    m_touchCancelled = true;
    _runSettleMove(m_startPosition);
}

void VarnCard::setCardCardTouchEnable(bool enable) {
    if (!enable) returnCardInPlace();
}
