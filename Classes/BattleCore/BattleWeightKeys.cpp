/*
 * Turns the numbers of a weight file into settings and ties each planner key to the card value it
 * weighs. Middles::set and Middles::get pair three key names with three integer fields, and
 * toWeight makes a float of any other number. The setSetting template tries Middles::set first and
 * then searches the weight names, so a middle's name wins over an equal weight name. In
 * kWeightKeys the first 42 rows read the card alone, while the last five have no reader and must
 * keep the order of TableWeight. A table with a row too few would still compile and end in a null
 * key.
 */
#include "Classes/BattleCore/BattleWeightKeys.h"

#include <algorithm>
#include <cfloat>
#include <climits>
#include <cmath>

#include "data/VarnCardData.h"

namespace varn_intellect {
namespace {

// Keys are compared whole and with regard to case, so a key in other capitals matches none of
// these. Both set and get use the same constants, so a middle is read back under the key it was
// stored by.
constexpr std::string_view kMiddleInitiative = "MiddleInitiative";
constexpr std::string_view kMiddleAttack = "MiddleAttack";
constexpr std::string_view kMiddleHealth = "MiddleHealth";

// A number past what the field holds is pinned to its limit rather than converted out of range.
int toMiddle(double value) {
    // The fraction is dropped and the result clamped while it is still a double: 4.9 becomes 4,
    // -4.9 becomes -4 and 3e10 becomes 2147483647. Converting a double beyond the int range would
    // be undefined behaviour.
    return static_cast<int>(
        std::clamp(std::trunc(value), static_cast<double>(INT_MIN), static_cast<double>(INT_MAX)));
}

}  // namespace

// Changes only the field the key names, so the others keep their default or the value an earlier
// key gave them. When a key comes twice, the later value stays.
bool Middles::set(std::string_view key, double value) {
    // The key is resolved to a field pointer first, so the conversion and the store are written
    // once for all three. A further middle needs a branch here and one in get.
    int* field = key == kMiddleInitiative ? &initiative
                 : key == kMiddleAttack   ? &attack
                 : key == kMiddleHealth   ? &health
                                          : nullptr;
    // False is no error here: it tells setSetting to go on and look for the key among the weight
    // names.
    if (!field) return false;
    *field = toMiddle(value);
    return true;
}

// The optional keeps a middle whose value is 0 apart from a key that names no middle. For a stored
// 0 getSetting returns 0 at once, and only an empty result sends it on to the weights.
std::optional<int> Middles::get(std::string_view key) const {
    if (key == kMiddleInitiative) return initiative;
    if (key == kMiddleAttack) return attack;
    if (key == kMiddleHealth) return health;
    return std::nullopt;
}

// Unlike toMiddle this keeps the fraction: 0.75 stays 0.75, where a middle would become 0. A
// number too large for a float, such as 1e300, becomes FLT_MAX.
float toWeight(double value) {
    // The limits are compared as doubles, before the cast, because casting a double that lies
    // beyond the float range is undefined.
    return static_cast<float>(std::clamp(value, -static_cast<double>(FLT_MAX), static_cast<double>(FLT_MAX)));
}

// clang-format off
const std::array<WeightKey, kPlannerWeightCount> kWeightKeys = {{
    {"WorthInitiative", [](const VarnCardData& c) { return c.getInitiative(); }, Middle::kInitiative, false},
    {"WorthCommandPoints", [](const VarnCardData& c) { return c.getCommandPoints(); }, Middle::kNone, false},
    {"WorthVictoryPoints", [](const VarnCardData& c) { return c.getVictoryPoints(); }, Middle::kNone, false},
    {"WorthAttack", [](const VarnCardData& c) { return c.getAttack(); }, Middle::kAttack, false},
    {"WorthHealth", [](const VarnCardData& c) { return c.getHealth(); }, Middle::kHealth, true},
    {"WorthUnit", [](const VarnCardData& c) { return int{c.getCardType() == VarnCardData::kUnitCardType}; }, Middle::kNone, false},
    {"WorthAction", [](const VarnCardData& c) { return int{c.getCardType() == VarnCardData::kActionCardType}; }, Middle::kNone, false},
    {"WorthLight", [](const VarnCardData& c) { return int{c.isTypeLight()}; }, Middle::kNone, false},
    {"WorthHeavy", [](const VarnCardData& c) { return int{c.isTypeHeavy()}; }, Middle::kNone, false},
    {"WorthOrganic", [](const VarnCardData& c) { return int{c.isTypeOrganic()}; }, Middle::kNone, false},
    {"WorthMechanical", [](const VarnCardData& c) { return int{c.isTypeMechanical()}; }, Middle::kNone, false},
    {"WorthCybernetic", [](const VarnCardData& c) { return int{c.isTypeCybernetic()}; }, Middle::kNone, false},
    {"WorthFlying", [](const VarnCardData& c) { return int{c.isTypeFlying()}; }, Middle::kNone, false},
    {"WorthAntiAir", [](const VarnCardData& c) { return int{c.isTargetFlying()}; }, Middle::kNone, false},
    {"WorthStealth", [](const VarnCardData& c) { return int{c.isTypeStealth()}; }, Middle::kNone, false},
    {"WorthDetector", [](const VarnCardData& c) { return int{c.isTypeDetector()}; }, Middle::kNone, false},
    {"WorthUntargetable", [](const VarnCardData& c) { return int{c.isTypeUntargetable()}; }, Middle::kNone, false},
    {"WorthInvincible", [](const VarnCardData& c) { return int{c.isTypeInvincible()}; }, Middle::kNone, false},
    {"WorthBloodthirst", [](const VarnCardData& c) { return int{c.isTypeBloodthirst()}; }, Middle::kNone, false},
    {"WorthCounterAttack", [](const VarnCardData& c) { return int{c.isTypeCounterAttack()}; }, Middle::kNone, false},
    {"WorthResistance", [](const VarnCardData& c) { return int{c.isTypeResistance()}; }, Middle::kNone, false},
    {"WorthPreserve", [](const VarnCardData& c) { return int{c.isTypePreserve()}; }, Middle::kNone, false},
    {"WorthStun", [](const VarnCardData& c) { return int{c.isTypeStun()}; }, Middle::kNone, false},
    {"WorthHeal", [](const VarnCardData& c) { return c.getTypeHeal(); }, Middle::kNone, false},
    {"WorthMultiAttack", [](const VarnCardData& c) { return c.getTypeMultiAttack(); }, Middle::kNone, false},
    {"WorthRegeneration", [](const VarnCardData& c) { return c.getTypeRegeneration(); }, Middle::kNone, false},
    {"WorthSplashDamage", [](const VarnCardData& c) { return c.getTypeSplashDamage(); }, Middle::kNone, false},
    {"WorthForceShield", [](const VarnCardData& c) { return c.getTypeForceShield(); }, Middle::kNone, false},
    {"WorthPoison", [](const VarnCardData& c) { return c.getTypePoison(); }, Middle::kNone, false},
    {"WorthWaitX", [](const VarnCardData& c) { return c.getTypeWaitX(); }, Middle::kNone, false},
    {"WorthDeathStrike", [](const VarnCardData& c) { return c.getTypeDeathStrike(); }, Middle::kNone, false},
    {"WorthDestroy", [](const VarnCardData& c) { return int{c.isTypeDestroy()}; }, Middle::kNone, false},
    {"WorthAntiLight", [](const VarnCardData& c) { return c.getTypeAntiLight(); }, Middle::kNone, false},
    {"WorthAntiHeavy", [](const VarnCardData& c) { return c.getTypeAntiHeavy(); }, Middle::kNone, false},
    {"WorthAntiOrganic", [](const VarnCardData& c) { return c.getTypeAntiOrganic(); }, Middle::kNone, false},
    {"WorthAntiMechanical", [](const VarnCardData& c) { return c.getTypeAntiMechanical(); }, Middle::kNone, false},
    {"WorthAntiCybernetic", [](const VarnCardData& c) { return c.getTypeAntiCybernetic(); }, Middle::kNone, false},
    {"WorthAntiWounded", [](const VarnCardData& c) { return c.getTypeAntiWounded(); }, Middle::kNone, false},
    {"WorthAddTargetAttack", [](const VarnCardData& c) { return int{c.isTypeAddTargetAttack()}; }, Middle::kNone, false},
    {"WorthAuraPresent", [](const VarnCardData& c) { return int{c.isAuraPresent()}; }, Middle::kNone, false},
    {"WorthGainPresent", [](const VarnCardData& c) { return int{c.isGainPresent()}; }, Middle::kNone, false},
    {"WorthAttackOther", [](const VarnCardData& c) { return int{c.isTypeAttackOther()}; }, Middle::kNone, false},
    {"WorthDetectorThisStealth", nullptr, Middle::kNone, false},
    {"WorthStealthThisDetector", nullptr, Middle::kNone, false},
    {"WorthAntiAirThisFlying", nullptr, Middle::kNone, false},
    {"WorthFlyingThisAntiAir", nullptr, Middle::kNone, false},
    {"WorthHealThisWounded", nullptr, Middle::kNone, false},
}};
// clang-format on

}  // namespace varn_intellect
