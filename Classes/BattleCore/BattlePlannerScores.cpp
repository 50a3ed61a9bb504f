/*
 * Scores one hand card as plain weighted sums: its own values measured from the middles, its kinds
 * against the other side's table, and its heal against its own side's wounded. The settings fill
 * the weights and middles that the sums read, so they have to be stored before scoring; with the
 * weights still zero, each sum is 0. Scoring changes no state, so the sums can be taken in any
 * order.
 */
#include "Classes/BattleCore/BattlePlannerScores.h"

#include <algorithm>
#include <cstdint>

#include "data/VarnCardData.h"

namespace battle {

using namespace varn_intellect;

namespace {

// The kinds a wounded ally may be of, each with the target filter a healer needs for it.
struct HealKind {
    bool (VarnCardData::*isKind)() const;
    bool (VarnCardData::*isTarget)() const;
};
// The pairs must stay matched: the first test is asked of the wounded ally, the second of the
// healer.
constexpr HealKind kHealKinds[] = {
    {&VarnCardData::isTypeOrganic, &VarnCardData::isTargetOrganic},
    {&VarnCardData::isTypeCybernetic, &VarnCardData::isTargetCybernetic},
    {&VarnCardData::isTypeMechanical, &VarnCardData::isTargetMechanical},
};

float flag(bool value) { return value ? 1.0f : 0.0f; }

// Lets the shared setting lookup walk the key names by index; the same index picks the weight, so
// the table and weights_ must keep one order.
std::string_view keyName(size_t i) { return kWeightKeys[i].key; }

}  // namespace

bool BattlePlannerScores::setSetting(std::string_view key, double value) {
    return varn_intellect::setSetting(middles_, weights_, keyName, key, value);
}

float BattlePlannerScores::getSettingValue(std::string_view key) const {
    return varn_intellect::getSetting(middles_, weights_, keyName, key);
}

// Looks at the weights alone, not the middles, and is true for a new object because the array
// starts zeroed.
bool BattlePlannerScores::allWeightsZero() const {
    return std::all_of(weights_.begin(), weights_.end(), [](float weight) { return weight == 0.0f; });
}

float BattlePlannerScores::sumAllParameters(const VarnCardData& record) const {
    // Indexed by the key's middle; the leading 0 leaves a value without a middle as it is. With an
    // attack middle of 3, an attack of 5 counts as 2 and one of 1 as -2.
    const int middles[] = {0, middles_.initiative, middles_.attack, middles_.health};
    float sum = 0;
    for (int i = 0; i < kCardWeightCount; ++i) {
        const WeightKey& key = kWeightKeys[static_cast<size_t>(i)];
        if (key.skipActionCard && record.getCardType() == VarnCardData::kActionCardType) continue;
        const int64_t value = static_cast<int64_t>(key.value(record)) - middles[static_cast<int>(key.middle)];
        sum += weights_[static_cast<size_t>(i)] * static_cast<float>(value);
    }
    return sum;
}

float BattlePlannerScores::sumAllParametersThisOpponentCards(const VarnCardData& record, int side,
                                                             const std::vector<TableCard>& table) const {
    int stealth = 0;
    int detector = 0;
    int flying = 0;
    int antiAir = 0;
    for (const TableCard& other : table) {
        // Sides are 0 and 1 here, so 1 - side is the other one; sides numbered 1 and 2 would not
        // work.
        if (other.side != 1 - side) continue;
        stealth += other.record->isTypeStealth();
        detector += other.record->isTypeDetector();
        flying += other.record->isTypeFlying();
        antiAir += other.record->isTargetFlying();
    }
    // Each term is weight times own flag times count: a detector facing two stealth cards at
    // weight 0.5 gains 1.0.
    return weights_[kWorthDetectorThisStealth] * flag(record.isTypeDetector()) * static_cast<float>(stealth) +
           weights_[kWorthStealthThisDetector] * flag(record.isTypeStealth()) * static_cast<float>(detector) +
           weights_[kWorthAntiAirThisFlying] * flag(record.isTargetFlying()) * static_cast<float>(flying) +
           weights_[kWorthFlyingThisAntiAir] * flag(record.isTypeFlying()) * static_cast<float>(antiAir);
}

float BattlePlannerScores::sumAllParametersThisPlayerCards(const VarnCardData& record, int side,
                                                           const std::vector<TableCard>& table) const {
    if (record.getTypeHeal() == 0) return 0;
    // Kinds the healer can treat add one and the others take one away, so the result can be
    // negative. With heal 3, two treatable wounded and one untreatable give a balance of 1, and 3
    // times the weight.
    int balance = 0;
    for (const TableCard& ally : table) {
        const VarnCardData& wounded = *ally.record;
        if (ally.side != side || wounded.getHealth() == wounded.getHealthStart()) continue;
        // An ally of several kinds counts once per kind.
        for (const HealKind& kind : kHealKinds)
            if ((wounded.*kind.isKind)()) balance += (record.*kind.isTarget)() ? 1 : -1;
    }
    return weights_[kWorthHealThisWounded] * static_cast<float>(record.getTypeHeal()) *
           static_cast<float>(balance);
}

}  // namespace battle
