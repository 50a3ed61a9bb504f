// Which card a finger may take and where a drop may put it: areas by node tag and card type,
// command points, survivors and the same-card limit on the table; and what shows a hand card of the
// player as playable: the green zones over the rows it may go to while it is held, and the play
// arrow over it while it rests in the hand.
#include <algorithm>
#include <iterator>

#include "Classes/GameEffects/VarnZoneAminate.h"
#include "Classes/GameScene/VarnCard.h"
#include "Classes/GameScene/VarnGame.h"
#include "Classes/GameScene/VarnGameTags.h"
#include "Classes/GameScene/VarnOptionalChild.h"
#include "Classes/GameScene/VarnSortInfo.h"
#include "Classes/GameScene/VarnStatistics.h"
#include "data/VarnCardData.h"
#include "engine/base/Array.h"
#include "engine/platform/Random.h"

namespace {

// The areas a drop may reach, with whose cards they take.
struct DropArea {
    int area;
    // Must equal the card's own side, so a card cannot be dropped into an area of the other side.
    bool opponent;
    bool actionCardsOnly;
};
constexpr DropArea kDropAreas[] = {
    {VarnCard::kAreaPlayerUnits, false, false},    {VarnCard::kAreaPlayerHand, false, false},
    {VarnCard::kAreaOpponentUnits, true, false},   {VarnCard::kAreaOpponentHand, true, false},
    {VarnCard::kAreaPlayerActions1, false, true},  {VarnCard::kAreaPlayerActions2, false, true},
    {VarnCard::kAreaOpponentActions1, true, true}, {VarnCard::kAreaOpponentActions2, true, true},
};

// Compared directly with getArea() in _isLimitMaxOnTable, so renumbering the area constants has to
// reach these two lists as well.
constexpr int kPlayerRows[] = {2, 6, 8};
constexpr int kOpponentRows[] = {3, 7, 9};

template <size_t N>
bool contains(const int (&areas)[N], int area) {
    return std::find(std::begin(areas), std::end(areas), area) != std::end(areas);
}

// Side 2 is the opponent; a tag of any other side is treated as the player's.
bool isOpponentTag(int tag) { return VarnGame::sideOfTag(tag) == 2; }

constexpr int kZZone = 1;
constexpr float kZoneHeight = 150;
constexpr engine::Color3B kZoneColor{0, 255, 0};
constexpr float kZoneOpacity = 70;
constexpr int kZoneModes = 3;

// The zones of a card type: the rows' panels, the zone tags on the table node, points and sweep.
struct Zone {
    int panelTag;
    // Zones are found and removed by this tag alone, so it must differ from the tags of the table
    // node's other children.
    int tag;
};
struct ZoneSet {
    bool actionCard;
    Zone zones[2];
    // Loops stop here, which keeps the {0, 0} filler of a set with a single zone from being used.
    int zoneCount;
    int points;
    float seconds;
};
const ZoneSet kZoneSets[] = {
    {true, {{varn_game::kTagRow2, 37}, {varn_game::kTagRow3, 38}}, 2, 10, 0.5f},
    {false, {{varn_game::kTagRow1, 39}, {0, 0}}, 1, 15, 0.6f},
};

constexpr const char* kPlayArrow = "CardArrow";
constexpr int kZPlayArrow = 0;

}  // namespace

// Runs the rules from the area table to the table limit and refuses at the first one broken. It
// changes nothing, so a drop can try several areas in turn, with m_area still naming the area the
// card came from.
bool VarnCard::_isCanPutCardThisArea(int area) const {
    const VarnCardData& record = *m_cardData;
    const bool opponent = isOpponentTag(getTag());
    const auto* drop = std::find_if(std::begin(kDropAreas), std::end(kDropAreas),
                                    [area](const DropArea& d) { return d.area == area; });
    // An area not in kDropAreas is refused outright.
    if (drop == std::end(kDropAreas) || drop->opponent != opponent) return false;
    if (drop->actionCardsOnly && record.getCardType() != VarnCardData::kActionCardType) return false;

    // A card already paid for may move between the rows that count as one for its pool.
    const bool staysInPool = !isChangeArea(m_area, area);
    // The pool is chosen by the card's type, not its tag. A card that is neither ally nor enemy,
    // or one without statistics, skips the cost rule.
    if (m_statistics && (record.isTypeAlly() || record.isTypeEnemy())) {
        const bool ally = record.isTypeAlly();
        const int pool =
            ally ? m_statistics->getCommandPoints1Limit() : m_statistics->getCommandPoints2Limit();
        const int hand = ally ? kAreaPlayerHand : kAreaOpponentHand;
        // A cost of 3 against a pool of 2 bars the way from the hand to a row, but not back to the
        // hand or within the same pool; a cost equal to the pool passes.
        if (record.getCommandPoints() > pool && area != hand && !staysInPool) return false;
    }
    // A survivor may only be dropped back into the area it is in.
    if (record.isCardSurvivor() && area != m_area) return false;
    // The limit holds for entering a row; staying in the same area or going to a hand is exempt.
    if (_isLimitMaxOnTable() && area != m_area && area != kAreaPlayerHand && area != kAreaOpponentHand)
        return false;
    return true;
}

// Counts the other cards of the same name in the rows of this card's side. The card itself is left
// out: with a maximum of 2, one other copy still allows it and two do not.
bool VarnCard::_isLimitMaxOnTable() const {
    const int most = m_cardData->getMaxOnTable();
    // A maximum of 0 means there is no limit.
    if (most == 0 || !m_statistics || !m_statistics->getArrayCards()) return false;
    const bool opponent = isOpponentTag(getTag());
    int count = 0;
    for (engine::Ref* object : *m_statistics->getArrayCards()) {
        const auto* other = dynamic_cast<const VarnCard*>(object);
        if (!other || other == this || !other->getCardData()->isCardCompare(m_cardData->getName())) continue;
        const int area = other->getArea();
        if (opponent ? contains(kOpponentRows, area) : contains(kPlayerRows, area)) ++count;
    }
    return count >= most;
}

int VarnCard::getPreferredRegionAction(int side) const {
    const int first = kAreaPlayerActions1 + side;
    const int second = kAreaPlayerActions2 + side;
    if (!m_statistics) return second;
    const VarnSortInfo* board = m_statistics->getSortInfo();
    // The emptier row wins and a tie goes to the second: 1 against 2 cards gives the first row, 2
    // against 2 the second.
    return board->getCountCardInArea(first) < board->getCountCardInArea(second) ? first : second;
}

bool VarnCard::_isAnotherCardHeld() const {
    if (!m_statistics || !m_statistics->getArrayCards()) return false;
    for (engine::Ref* object : *m_statistics->getArrayCards()) {
        const auto* other = dynamic_cast<const VarnCard*>(object);
        if (other && other != this && other->getTouchState() == 0) return true;
    }
    return false;
}

// True when a visible sibling drawn above this card also contains the point, so that the touch
// belongs to that one.
bool VarnCard::isCoveredAt(const engine::Point& point) const {
    if (!m_statistics || !m_statistics->getArrayCards() || !getParent()) return false;
    for (engine::Ref* object : *m_statistics->getArrayCards()) {
        const auto* other = dynamic_cast<const VarnCard*>(object);
        // Z orders can be compared only between children of the same parent, so cards elsewhere
        // are skipped.
        if (!other || other == this || other->getParent() != getParent() || !other->isVisible()) continue;
        // With equal z orders, the card that arrived later is on top.
        const bool above = other->getLocalZOrder() != getLocalZOrder()
                               ? other->getLocalZOrder() > getLocalZOrder()
                               : other->getOrderOfArrival() > getOrderOfArrival();
        if (above && other->isTouchEndThisCardPos(point)) return true;
    }
    return false;
}

void VarnCard::setHighlightArea(bool on) {
    if (m_cardData->isTypeEnemy()) return;
    engine::Node* table = _getTableNode();
    if (!table) return;
    if (!on) {
        // Clears the zones of both sets without looking at the card's type or area, since the card
        // may have left the hand since they were lit.
        for (const ZoneSet& set : kZoneSets)
            for (int i = 0; i < set.zoneCount; ++i) varn_game::removeOptionalChild(table, set.zones[i].tag);
        return;
    }
    // Zones are lit only for a hand card the pool can pay for, the same cost test a drop into a
    // row makes.
    if (m_area != kAreaPlayerHand || !m_statistics ||
        m_cardData->getCommandPoints() > m_statistics->getCommandPoints1Limit())
        return;
    const bool actionCard = m_cardData->getCardType() == VarnCardData::kActionCardType;
    const float h = getTableSize().height;
    // Drawn once, so both zones of an action card share one mode from 0 to 2.
    const int mode = engine::PresentationRandom::next() % kZoneModes;
    for (const ZoneSet& set : kZoneSets) {
        if (set.actionCard != actionCard) continue;
        for (int i = 0; i < set.zoneCount; ++i) {
            const Zone& zone = set.zones[i];
            const TablePanel panel = _getTablePanel(zone.panelTag);
            // A zone already lit is kept, so calling this again does not stack a second one under
            // the same tag.
            if (!panel.found || table->getChildByTag(zone.tag)) continue;
            VarnZoneAminate* light = VarnZoneAminate::create();
            light->getAllocatedArea2(engine::Vec2(panel.bounds.getMinX(), panel.bounds.getMinY() + h / 2),
                                     engine::Size(panel.bounds.size.width, kZoneHeight), set.points,
                                     kZoneColor, set.seconds, kZoneOpacity, mode);
            table->addChild(light, kZZone, zone.tag);
        }
    }
}

// Works out afresh whether the card is playable and passes the answer on either way, so it must be
// called again after a change of area, pool, phase or table; _callbackMove2 does so after each
// slide.
void VarnCard::_updateGreenCardArrow() {
    if (!m_cardData->isTypeAlly() || !m_statistics) return;
    const bool playable = m_area == kAreaPlayerHand &&
                          m_cardData->getCommandPoints() <= m_statistics->getCommandPoints1Limit() &&
                          m_statistics->getGamePhase() != VarnStatistics::kPhaseAction &&
                          !_isLimitMaxOnTable();
    _setStatusArmature(kTagPlayArrow, kPlayArrow, kZPlayArrow, playable);
}
