// What shows a hand card of the player as playable: the green zones over the rows it may go to
// while it is held, and the play arrow over it while it rests in the hand.
#include "Classes/GameEffects/VarnZoneAminate.h"
#include "Classes/GameScene/VarnCard.h"
#include "Classes/GameScene/VarnGameTags.h"
#include "Classes/GameScene/VarnStatistics.h"
#include "data/VarnCardData.h"
#include "engine/platform/Random.h"

namespace {

constexpr int kZZone = 1;
constexpr float kZoneHeight = 150;
constexpr engine::Color3B kZoneColor{0, 255, 0};
constexpr float kZoneOpacity = 70;
constexpr int kZoneModes = 3;

// The zones of a card type: the rows' panels, the zone tags on the table node, points and sweep.
struct Zone {
    int panelTag;
    int tag;
};
struct ZoneSet {
    bool actionCard;
    Zone zones[2];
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

void VarnCard::setHighlightArea(bool on) {
    if (m_cardData->isTypeEnemy()) return;
    engine::Node* table = _getTableNode();
    if (!table) return;
    if (!on) {
        for (const ZoneSet& set : kZoneSets)
            for (int i = 0; i < set.zoneCount; ++i) table->removeChildByTag(set.zones[i].tag);
        return;
    }
    if (m_area != kAreaPlayerHand || !m_statistics ||
        m_cardData->getCommandPoints() > m_statistics->getCommandPoints1Limit())
        return;
    const bool actionCard = m_cardData->getCardType() == VarnCardData::kActionCardType;
    const float h = getContentSize().height;
    const int mode = engine::Random::next() % kZoneModes;
    for (const ZoneSet& set : kZoneSets) {
        if (set.actionCard != actionCard) continue;
        for (int i = 0; i < set.zoneCount; ++i) {
            const Zone& zone = set.zones[i];
            const TablePanel panel = _getTablePanel(zone.panelTag);
            if (!panel.found || table->getChildByTag(zone.tag)) continue;
            VarnZoneAminate* light = VarnZoneAminate::create();
            light->getAllocatedArea2(engine::Vec2(panel.bounds.getMinX(), panel.bounds.getMinY() + h / 2),
                                     engine::Size(panel.bounds.size.width, kZoneHeight), set.points,
                                     kZoneColor, set.seconds, kZoneOpacity, mode);
            table->addChild(light, kZZone, zone.tag);
        }
    }
}

void VarnCard::_updateGreenCardArrow() {
    if (!m_cardData->isTypeAlly() || !m_statistics) return;
    const bool playable = m_area == kAreaPlayerHand &&
                          m_cardData->getCommandPoints() <= m_statistics->getCommandPoints1Limit() &&
                          m_statistics->getGamePhase() != VarnStatistics::kPhaseAction &&
                          !_isLimitMaxOnTable();
    _setStatusArmature(kTagPlayArrow, kPlayArrow, kZPlayArrow, playable);
}
