// The scores of one hand card: its own values weighed, its kinds against the other side's table,
// its heal against the wounded allies; and the limit that keeps a card already on the table as
// often as it may be from counting again.
#include <cstdint>

#include "Classes/GameScene/VarnCard.h"
#include "Classes/GameScene/VarnGameIntellect.h"
#include "Classes/GameScene/VarnGameIntellectWeights.h"
#include "data/VarnCardData.h"
#include "engine/base/Array.h"

using namespace varn_intellect;

namespace {

// The side's rows whose cards count against a card's table limit: units and first action row.
constexpr int kFirstUnitRow = VarnCard::kAreaPlayerUnits;
constexpr int kFirstActionRow = VarnCard::kAreaPlayerActions1;

// The kinds a wounded ally may be of, each with the target filter a healer needs for it.
struct HealKind {
    bool (VarnCardData::*isKind)() const;
    bool (VarnCardData::*isTarget)() const;
};
constexpr HealKind kHealKinds[] = {
    {&VarnCardData::isTypeOrganic, &VarnCardData::isTargetOrganic},
    {&VarnCardData::isTypeCybernetic, &VarnCardData::isTargetCybernetic},
    {&VarnCardData::isTypeMechanical, &VarnCardData::isTargetMechanical},
};

float flag(bool value) { return value ? 1.0f : 0.0f; }

}  // namespace

float VarnGameIntellect::_getSumAllParameters(VarnCard* card) const {
    const VarnCardData& record = *card->getCardData();
    const int middles[] = {0, m_middles.initiative, m_middles.attack, m_middles.health};
    float sum = 0;
    for (int i = 0; i < kCardWeightCount; ++i) {
        const WeightKey& key = kWeightKeys[static_cast<size_t>(i)];
        if (key.skipActionCard && record.getCardType() == VarnCardData::kActionCardType) continue;
        const int64_t value = static_cast<int64_t>(key.value(record)) - middles[static_cast<int>(key.middle)];
        sum += m_weights[static_cast<size_t>(i)] * static_cast<float>(value);
    }
    return sum;
}

float VarnGameIntellect::_getSumAllParametersThisOpponentCards(VarnCard* card, int side) const {
    int stealth = 0;
    int detector = 0;
    int flying = 0;
    int antiAir = 0;
    for (const auto& [other, otherSide] : m_runCardsOnTable) {
        if (otherSide != 1 - side) continue;
        const VarnCardData& record = *other->getCardData();
        stealth += record.isTypeStealth();
        detector += record.isTypeDetector();
        flying += record.isTypeFlying();
        antiAir += record.isTargetFlying();
    }
    const VarnCardData& record = *card->getCardData();
    return m_weights[kWorthDetectorThisStealth] * flag(record.isTypeDetector()) *
               static_cast<float>(stealth) +
           m_weights[kWorthStealthThisDetector] * flag(record.isTypeStealth()) *
               static_cast<float>(detector) +
           m_weights[kWorthAntiAirThisFlying] * flag(record.isTargetFlying()) * static_cast<float>(flying) +
           m_weights[kWorthFlyingThisAntiAir] * flag(record.isTypeFlying()) * static_cast<float>(antiAir);
}

float VarnGameIntellect::_getSumAllParametersThisPlayerCards(VarnCard* card, int side) const {
    const VarnCardData& record = *card->getCardData();
    if (record.getTypeHeal() == 0) return 0;
    int balance = 0;
    for (const auto& [ally, allySide] : m_runCardsOnTable) {
        const VarnCardData& wounded = *ally->getCardData();
        if (allySide != side || wounded.getHealth() == wounded.getHealthStart()) continue;
        // An ally of several kinds counts once per kind.
        for (const HealKind& kind : kHealKinds)
            if ((wounded.*kind.isKind)()) balance += (record.*kind.isTarget)() ? 1 : -1;
    }
    return m_weights[kWorthHealThisWounded] * static_cast<float>(record.getTypeHeal()) *
           static_cast<float>(balance);
}

bool VarnGameIntellect::_isLimitMaxOnTable(VarnCard* card, int side, size_t subsetIndex) const {
    const VarnCardData& record = *card->getCardData();
    // Only a limit of the side's own card counts; no limit (or a nonsensical one) lets it count.
    if (record.getMaxOnTable() <= 0 || (record.isTypeAlly() && side != kSidePlayer) ||
        (record.isTypeEnemy() && side != kSideOpponent))
        return false;
    const std::string name = record.getName();
    int same = 0;
    if (m_arrayCards) {
        for (engine::Ref* object : *m_arrayCards) {
            auto* other = dynamic_cast<VarnCard*>(object);
            if (!other || other == card) continue;
            const int area = other->getArea();
            if ((area == side + kFirstUnitRow || area == side + kFirstActionRow) &&
                other->getCardData()->isCardCompare(name))
                ++same;
        }
    }
    for (VarnCard* other : m_combinations[subsetIndex])
        if (other != card && other->getCardData()->isCardCompare(name)) ++same;
    return same >= record.getMaxOnTable();
}
