// The row layout: a card spreads to its slot across its area's panel, and its badges close up when
// the row is crowded.
#include <climits>

#include "Classes/GameScene/VarnCard.h"
#include "Classes/GameScene/VarnGameTags.h"
#include "Classes/GameScene/VarnSortInfo.h"
#include "Classes/GameScene/VarnStatistics.h"
#include "engine/actions/Actions.h"
#include "engine/platform/Log.h"

namespace {

// Places a card along its row and refits its badges to the room it gets. setCorrectPosition asks
// the board for the row's card count and the card's number in it, picks a formula from kDivisions,
// slides the card sideways and has _layoutBadges choose between two badge layouts. The slide holds
// m_cardLockMove until _callbackMove2 clears it; layout calls made meanwhile return at once and
// are not queued. _callbackMove2 also reports the settled position to the board and applies the z
// order worked out before the slide.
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
// The ranges of one kind must neither overlap nor leave a gap: the last match wins, and a count
// without a match leaves the card where it is. With L = 0 and R = 600, two unit cards stand at 200
// and 400, three at 100, 300 and 500, and six run from end to end in steps of 120.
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
        // An area that is neither a row nor a hand lands here too, but isHand refuses it and
        // _getRowPanel has no panel for it, so such a card does not slide.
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
// The attack badge must stay first, because _layoutBadges compares the front of its list with it.
// On a card 100 wide with an attack badge 40 wide, attack goes from x = 58.72 to 12.24 when
// compact.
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

}  // namespace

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
    // j grows with the card's number, so each card rests above its left neighbour where they
    // overlap.
    m_restZOrder = j + kRestZOrder;

    const float w = getContentSize().width;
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
    if (span) {
        const float x = left + (static_cast<float>(j) + division->offset) * (right - left) /
                                   static_cast<float>(divisions);
        // The offset is purely horizontal, so the card keeps the height at which it was dropped or
        // dealt.
        runAction(engine::Sequence::create(
            engine::MoveBy::create(kLayoutSeconds, engine::Vec2(x - getPositionX(), 0)),
            engine::CallFunc::create([this] { _callbackMove2(); })));
        m_cardLockMove = true;
    }
    // Hands count one division more, so a hand turns compact at 7 cards (6 + 1) and the other rows
    // at 8 (8 - 1).
    const int badgeDivisions = isHand(m_area) ? divisions + 1 : divisions;
    _layoutBadges(badgeDivisions >= kCompactDivisions);
}

void VarnCard::_layoutBadges(bool compact) {
    const engine::Size& card = getContentSize();
    engine::Node* attack = _child(kTagAttack);
    if (!attack) return;
    // Targets are gathered before anything moves, so the attack badge can be checked first and the
    // whole set skipped.
    std::vector<std::pair<engine::Node*, engine::Point>> moves;
    for (const BadgeSpots& badge : kBadgeSpots) {
        engine::Node* child = _child(badge.tag);
        const engine::Node* sizing = _child(compact ? badge.compact.widthTag : badge.normal.widthTag);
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

void VarnCard::_callbackMove2() {
    m_cardLockMove = false;
    if (m_statistics) m_statistics->getSortInfo()->updateCardPositions(getPosition(), this);
    // An active card keeps its present z order; the others drop to the one setCorrectPosition
    // stored.
    if (!isCardActive()) setLocalZOrder(m_restZOrder);
    _updateGreenCardArrow();
    if (m_visibleForceField) showForceField(kForceFieldRipple);
    m_visibleForceField = false;
}
