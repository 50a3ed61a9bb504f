// How a card moves in drag and drop: the drop onto the area under it or the way home, the spread to
// its slot across its area's panel with its badges closing up in a crowded row, and what it finds of
// the running battle's table (the table node and its panels, the settings record's button-touch
// switch, the design coordinates of a touch).
#include <algorithm>
#include <climits>

#include "Classes/GameScene/VarnCard.h"
#include "Classes/GameScene/VarnGameTags.h"
#include "Classes/GameScene/VarnSortInfo.h"
#include "Classes/GameScene/VarnStatistics.h"
#include "data/VarnCardData.h"
#include "data/VarnGameSetting.h"
#include "engine/actions/Actions.h"
#include "engine/director/Director.h"
#include "engine/nodes/Scene.h"
#include "engine/platform/Log.h"
#include "engine/touch/Touch.h"
#include "engine/ui/Helper.h"
#include "engine/ui/Widget.h"

namespace {

// Settles a dropped card and spreads resting cards over their rows. collideWithDesctop starts from
// the way home, lets each panel test that passes replace the target and area, sets the area once
// and starts _runSettleMove. setCorrectPosition instead takes the card's number and count from the
// board, slides it to its slot and refits its badges, with _callbackMove2 finishing the job. Both
// moves set m_cardLockMove, and both entry points return while it is set, so a drop and a layout
// slide do not start on top of each other. All panel bounds come from _getTablePanel, which looks
// the nodes up afresh on each call.
constexpr float kSettleSeconds = 0.1f;
// Hand cards sit this far off their panel's middle, towards the table.
constexpr float kHandOffsetY = 20;

// Player rows use the lower half of a panel shared with the opponent, so this picks both the half
// to test and the edge to drop against.
bool isPlayerRow(int area) {
    return area == VarnCard::kAreaPlayerUnits || area == VarnCard::kAreaPlayerActions1 ||
           area == VarnCard::kAreaPlayerActions2;
}

// Open bounds: a card on a panel's edge lies on neither side of it.
bool inside(const engine::Rect& r, const engine::Point& p) {
    return r.getMinX() < p.x && p.x < r.getMaxX() && r.getMinY() < p.y && p.y < r.getMaxY();
}

// Together with the open bounds of inside, a card exactly on the middle line belongs to neither
// half: in a panel from y = 100 to 300, y = 200 matches no side.
engine::Rect lowerHalf(const engine::Rect& r) {
    return engine::Rect(r.origin.x, r.origin.y, r.size.width, r.size.height / 2);
}

engine::Rect upperHalf(const engine::Rect& r) {
    return engine::Rect(r.origin.x, r.getMidY(), r.size.width, r.size.height / 2);
}

// The action rows tested directly, each in its own panel's half.
constexpr int kDirectActionRows[] = {VarnCard::kAreaPlayerActions1, VarnCard::kAreaOpponentActions1,
                                     VarnCard::kAreaPlayerActions2, VarnCard::kAreaOpponentActions2};

constexpr float kLayoutSeconds = 0.1f;
// Hand cards keep this far from their panel's ends beyond their own width.
constexpr float kHandMargin = 3;
constexpr int kCompactDivisions = 7;
constexpr int kForceFieldRipple = 5;

enum class RowKind { kActions, kUnits, kHands };

// The slot of card k of n: x = L + (j + offset) × (R − L) / D with D = n + dn and j = k + dj.
struct Division {
    RowKind kind;
    int minCount;
    int maxCount;
    int dn;
    float offset;
    int dj;
};
// For each kind the count ranges must join without gap or overlap. With L = 100 and R = 500, a
// single action card stands at 300, two stand at 100 and 500, and four hand cards at 100, 233, 367
// and 500.
constexpr Division kDivisions[] = {
    {RowKind::kActions, 1, 1, 1, 0, 0},       {RowKind::kActions, 2, INT_MAX, -1, 0, -1},
    {RowKind::kUnits, 1, 2, 1, 0, 0},         {RowKind::kUnits, 3, 5, 0, -0.5f, 0},
    {RowKind::kUnits, 6, INT_MAX, -1, 0, -1}, {RowKind::kHands, 1, 2, 1, 0, 0},
    {RowKind::kHands, 3, 3, 0, -0.5f, 0},     {RowKind::kHands, 4, INT_MAX, -1, 0, -1},
};

RowKind rowKind(int area) {
    switch (area) {
        case VarnCard::kAreaPlayerActions1:
        case VarnCard::kAreaOpponentActions1:
        case VarnCard::kAreaPlayerActions2:
        case VarnCard::kAreaOpponentActions2:
            return RowKind::kActions;
        case VarnCard::kAreaPlayerUnits:
        case VarnCard::kAreaOpponentUnits:
            return RowKind::kUnits;
        default:
            return RowKind::kHands;
    }
}

bool isHand(int area) { return area == VarnCard::kAreaPlayerHand || area == VarnCard::kAreaOpponentHand; }

// A badge's place: x = fx·w + kx·(width of the sizing child), y = fy·h + ky·(its own height).
struct Spot {
    float fx, kx;
    int widthTag;
    float fy, ky;
};
struct BadgeSpots {
    int tag;
    Spot normal;
    Spot compact;
};
constexpr float kRateScale = 0.8f;
// Order matters: _layoutBadges expects attack at the front. In the normal layout health is offset
// by the attack badge's width, in the compact one by its own; on a card 100 wide with both badges
// 40 wide it moves from x = 87.76 to 41.28.
const BadgeSpots kBadgeSpots[] = {
    {VarnCard::kTagAttack,
     {0.5f, 0.218f, VarnCard::kTagAttack, 0, 0.35f},
     {0, 0.306f, VarnCard::kTagAttack, 0, 0.35f}},
    {VarnCard::kTagHealth,
     {1, -0.306f, VarnCard::kTagAttack, 0, 0.25f},
     {0.5f, -0.218f, VarnCard::kTagHealth, 0, 0.25f}},
    {VarnCard::kTagAbilityIcon,
     {0, 0.5f, VarnCard::kTagAbilityIcon, 0, 0.38f},
     {0, 0.5f, VarnCard::kTagAbilityIcon, 0.25f, 0}},
    {VarnCard::kTagCommandPoints,
     {1, -kRateScale * 0.38f, VarnCard::kTagCommandPoints, 1, -kRateScale * 0.33f},
     {0.5f, -kRateScale * 0.19f, VarnCard::kTagCommandPoints, 1, -kRateScale * 0.33f}},
};

// Hands are measured by a widget of their layer from the node's position as lower-left corner;
// rows by the node's first child around the node's position.
struct PanelKind {
    int tag;
    const char* widget;  // null for a row
};
// A tag missing here has no measurable panel: _getTablePanel returns an empty result for it even
// if the node exists.
constexpr PanelKind kPanels[] = {
    {varn_game::kTagPanelTop, "Panel_Top"},
    {varn_game::kTagPanelLow, "Panel_Low"},
    {varn_game::kTagPack1, "Panel_PackCards1"},
    {varn_game::kTagPack2, "Panel_PackCards2"},
    {varn_game::kTagRow1, nullptr},
    {varn_game::kTagRow2, nullptr},
    {varn_game::kTagRow3, nullptr},
};

struct RowOfArea {
    int area;
    int panelTag;
};
// Both sides' areas map to the same panel, so the bounds alone do not tell whose row it is;
// callers split them into halves. Hand areas are absent on purpose of lookup: they go through
// _getTablePanel directly.
constexpr RowOfArea kRowsOfAreas[] = {
    {VarnCard::kAreaPlayerUnits, varn_game::kTagRow1},
    {VarnCard::kAreaOpponentUnits, varn_game::kTagRow1},
    {VarnCard::kAreaPlayerActions1, varn_game::kTagRow2},
    {VarnCard::kAreaOpponentActions1, varn_game::kTagRow2},
    {VarnCard::kAreaPlayerActions2, varn_game::kTagRow3},
    {VarnCard::kAreaOpponentActions2, varn_game::kTagRow3},
};

}  // namespace

// Keeps the card's x where it was dropped, clamped so that half its table width stays within each
// end, and sets y against the side's own edge. For a row from x = 100 to 700 and y = 100 to 300
// and a size of 80 by 110, a player card dropped at x = 50 lands at (140, 155), an opponent card
// at (140, 245).
engine::Point VarnCard::_getRowDropPoint(int area, const engine::Rect& row) const {
    const engine::Size size = getTableSize();
    const float left = row.getMinX() + size.width / 2;
    const float right = row.getMaxX() - size.width / 2;
    // The right limit is applied last, so it wins when the row is narrower than the card.
    const float x = std::min(getPositionX() <= left ? left : getPositionX(), right);
    const float y = isPlayerRow(area) ? row.getMinY() + size.height / 2 : row.getMaxY() - size.height / 2;
    return engine::Point(x, y);
}

// Clamps like the row version but keeps a whole card width from each end; y depends on the panel
// alone, not on where the card was dropped.
engine::Point VarnCard::_getHandDropPoint(const engine::Rect& hand, float offsetY) const {
    const float w = getTableSize().width;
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
    // kAreaNone means that no test has passed yet.
    int area = kAreaNone;
    // Checks the rules but not the position, so the caller must first have found the card over the
    // right part of the table.
    auto tryRow = [&](int row) {
        const TablePanel panel = _getRowPanel(row);
        if (!panel.found || !_isCanPutCardThisArea(row)) return;
        target = _getRowDropPoint(row, panel.bounds);
        area = row;
    };
    // Unlike tryRow, this tests the position itself, against the whole panel.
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
        // An action card passes through here as well; if the action row tried next is refused or
        // has no panel, the unit row stays the target.
        tryRow(unitArea);
        if (!actionCard) return;
        // For units from x = 0 to 800, an action card left of 200 goes to the first action row,
        // right of 600 to the second, and from 200 to 600 inclusive to the one
        // getPreferredRegionAction picks.
        const float quarter = units.size.width / 4;
        if (position.x < units.getMidX() - quarter) {
            // Adding side relies on each opponent action area being numbered one above the
            // player's.
            tryRow(kAreaPlayerActions1 + side);
        } else if (position.x > units.getMidX() + quarter) {
            tryRow(kAreaPlayerActions2 + side);
        } else {
            tryRow(getPreferredRegionAction(side));
        }
    };

    tryHand(kAreaPlayerHand, varn_game::kTagPanelLow, -kHandOffsetY);
    // Both halves are tried for cards of both sides; _isCanPutCardThisArea refuses the half that
    // is not the card's own, which sends it home unless another test passes.
    const TablePanel units = _getTablePanel(varn_game::kTagRow1);
    if (units.found) {
        tryUnitRow(lowerHalf(units.bounds), units.bounds, kAreaPlayerUnits, 0);
        tryUnitRow(upperHalf(units.bounds), units.bounds, kAreaOpponentUnits, 1);
    }
    tryHand(kAreaOpponentHand, varn_game::kTagPanelTop, kHandOffsetY);
    // These tests run last, so a card lying over an action row's own panel overrides a choice made
    // from the unit rows. Cards of other types are turned down by the rules in tryRow.
    for (int row : kDirectActionRows) {
        const TablePanel panel = _getRowPanel(row);
        if (!panel.found) continue;
        const engine::Rect half = isPlayerRow(row) ? lowerHalf(panel.bounds) : upperHalf(panel.bounds);
        if (inside(half, position)) tryRow(row);
    }

    // Setting the area only now matters to the tests above too: they compare each candidate with
    // m_area, which must still be the area the card came from. A card sent home keeps its area.
    if (area != kAreaNone) setArea(area);
    _runSettleMove(target);
}

// Moves, rescales and recentres the shadow side by side, then calls _callbackMoveCollide once all
// of them are done.
void VarnCard::_runSettleMove(const engine::Point& target) {
    const engine::Size& size = getContentSize();
    std::vector<engine::FiniteTimeAction*> settle = {
        engine::MoveBy::create(kSettleSeconds, target - getPosition()),
        _scaleFromRest(kSettleSeconds, 1),
    };
    // The shadow's move is wrapped so that it runs as part of the card's own sequence; its target
    // is the card's middle in the card's coordinates.
    if (engine::Node* shadow = _child(kTagShadow))
        settle.push_back(engine::TargetedAction::create(
            shadow, engine::MoveTo::create(kSettleSeconds, engine::Vec2(size.width / 2, size.height / 2))));
    runAction(engine::Sequence::create(engine::Spawn::create(settle),
                                       engine::CallFunc::create([this] { _callbackMoveCollide(); })));
    // Keeps collideWithDesctop and setCorrectPosition from adding a second move to this one.
    m_cardLockMove = true;
}

void VarnCard::returnCardInPlace() {
    // State 0 is what _isAnotherCardHeld counts as held, so a resting card is left alone.
    if (getTouchState() != 0) return;
    // The lift would go on pulling the card towards the finger.
    stopActionByTag(kTagLiftAction);
    m_touchCancelled = true;
    _runSettleMove(m_startPosition);
}

// Only switching off does anything: a held card is sent home. No flag is stored, so passing true
// has no effect.
void VarnCard::setCardCardTouchEnable(bool enable) {
    if (!enable) returnCardInPlace();
}

void VarnCard::setCorrectPosition() {
    if (m_cardLockMove || !m_statistics) return;
    const VarnSortInfo* board = m_statistics->getSortInfo();
    const int n = board->getCountCardInCardArea(this);
    const int k = board->getCardTagInCardArea(this);
    if (n < 1 || k < 1) {
        engine::log("VarnCard: %d is not on the board to lay out", getTag());
        return;
    }
    const RowKind kind = rowKind(m_area);
    const Division* division = nullptr;
    for (const Division& d : kDivisions)
        if (d.kind == kind && n >= d.minCount && n <= d.maxCount) division = &d;
    if (!division) return;
    const int divisions = n + division->dn;
    const int j = k + division->dj;
    // Stored now but applied in _callbackMove2, so the card keeps its current z order during the
    // slide.
    m_restZOrder = j + kRestZOrder;

    // The slot limits use the table size, whereas _layoutBadges works with the content size, in
    // whose coordinates the badges are placed.
    const float w = getTableSize().width;
    bool span = false;
    float left = 0;
    float right = 0;
    if (isHand(m_area)) {
        const TablePanel hand =
            _getTablePanel(m_area == kAreaPlayerHand ? varn_game::kTagPanelLow : varn_game::kTagPanelTop);
        span = hand.found;
        left = hand.bounds.getMinX() + w + kHandMargin;
        right = hand.bounds.getMaxX() - w - kHandMargin;
    } else if (const TablePanel row = _getRowPanel(m_area); row.found) {
        span = true;
        left = row.bounds.getMinX() + w / 2;
        right = row.bounds.getMaxX() - w / 2;
    }
    // Without a panel the card stays put and unlocked, and _callbackMove2 is not called; the
    // badges are still laid out below.
    if (span) {
        const float x = left + (static_cast<float>(j) + division->offset) * (right - left) /
                                   static_cast<float>(divisions);
        runAction(engine::Sequence::create(
            engine::MoveBy::create(kLayoutSeconds, engine::Vec2(x - getPositionX(), 0)),
            engine::CallFunc::create([this] { _callbackMove2(); })));
        m_cardLockMove = true;
    }
    // With 6 cards a hand gives 5 + 1 = 6 and stays normal, with 7 it gives 7 and turns compact; a
    // unit row of 7 gives 6 and needs an eighth card.
    const int badgeDivisions = isHand(m_area) ? divisions + 1 : divisions;
    _layoutBadges(badgeDivisions >= kCompactDivisions);
}

void VarnCard::_layoutBadges(bool compact) {
    const engine::Size& card = getContentSize();
    engine::Node* attack = _child(kTagAttack);
    if (!attack) return;
    std::vector<std::pair<engine::Node*, engine::Point>> moves;
    for (const BadgeSpots& badge : kBadgeSpots) {
        engine::Node* child = _child(badge.tag);
        const engine::Node* sizing = _child(compact ? badge.compact.widthTag : badge.normal.widthTag);
        // A badge the card lacks, or one whose sizing child is absent, is left out and the rest
        // are still placed.
        if (!child || !sizing) continue;
        const Spot& spot = compact ? badge.compact : badge.normal;
        moves.emplace_back(child,
                           engine::Point(spot.fx * card.width + spot.kx * sizing->getContentSize().width,
                                         spot.fy * card.height + spot.ky * child->getContentSize().height));
    }
    // The attack badge tells whether the layout changes at all.
    if (moves.empty() || moves.front().first != attack || attack->getPositionX() == moves.front().second.x)
        return;
    for (const auto& [child, target] : moves)
        child->runAction(engine::MoveTo::create(kLayoutSeconds, target));
}

// Unlocks first, then hands the board the position the card has actually reached, which is why
// this has to follow the slide.
void VarnCard::_callbackMove2() {
    m_cardLockMove = false;
    if (m_statistics) m_statistics->getSortInfo()->updateCardPositions(getPosition(), this);
    if (!isCardActive()) setLocalZOrder(m_restZOrder);
    _updateGreenCardArrow();
    // The flag is a one-time request: it is cleared below whether or not the force field was
    // shown, so the next slide does not repeat it.
    if (m_visibleForceField) showForceField(kForceFieldRipple);
    m_visibleForceField = false;
}

// Walks from the running scene through its child with tag 0 to the layout root and gives null as
// soon as a step is missing, so callers must check the result.
engine::Node* VarnCard::_getTableNode() const {
    engine::Node* scene = engine::Director::getInstance()->getRunningScene();
    engine::Node* battle = scene ? scene->getChildByTag(0) : nullptr;
    return battle ? battle->getChildByTag(varn_game::kTagLayoutRoot) : nullptr;
}

// Returns bounds in the table node's coordinates. Callers compare them with the card's
// getPosition() without converting, so both must share one coordinate space. The result is empty
// when the node, its first child, the table entry or the named widget is missing; test found
// before using the bounds.
VarnCard::TablePanel VarnCard::_getTablePanel(int tag) const {
    engine::Node* table = _getTableNode();
    engine::Node* node = table ? table->getChildByTag(tag) : nullptr;
    if (!node || node->getChildren().empty()) return {};
    engine::Node* layer = node->getChildren().front();
    for (const PanelKind& kind : kPanels) {
        if (kind.tag != tag) continue;
        const engine::Point position = node->getPosition();
        if (!kind.widget) {
            // A row's node marks its centre: at (400, 300) with a child of 800 by 200, the bounds
            // run from (0, 200) to (800, 400).
            const engine::Size size = layer->getContentSize();
            return {true, engine::Rect(position.x - size.width / 2, position.y - size.height / 2, size.width,
                                       size.height)};
        }
        const engine::ui::Widget* widget = engine::ui::seekWidgetByName(layer, kind.widget);
        if (!widget) return {};
        return {true, engine::Rect(position, widget->getSize())};
    }
    return {};
}

VarnCard::TablePanel VarnCard::_getRowPanel(int area) const {
    for (const RowOfArea& row : kRowsOfAreas)
        if (row.area == area) return _getTablePanel(row.panelTag);
    return {};
}

// Without statistics touches are refused, while a missing settings record lets them through; an
// open concede window blocks them in either case.
bool VarnCard::_isTouchAllowedByBattle() const {
    if (!m_statistics) return false;
    // A scene without a settings record plays as a default one, which allows touches.
    const engine::Scene* scene = getScene();
    const VarnGameSetting* setting = VarnGameSetting::ofScene(scene);
    if (setting && !setting->isButtonTouchEnable()) return false;
    return !m_statistics->isVisibleConcedeWindow();
}

// Scales each axis by its own ratio, so a touch halfway across the visible width lands halfway
// across the design width whatever the screen's proportions.
engine::Point VarnCard::_getTouchPoint(const engine::Touch* touch) {
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    const engine::Point location = touch->getLocation();
    // An empty visible size would mean dividing by zero, so the location is passed on unscaled.
    if (visible.width <= 0 || visible.height <= 0) return location;
    return engine::Point(location.x * engine::Director::kDesignWidth / visible.width,
                         location.y * engine::Director::kDesignHeight / visible.height);
}
