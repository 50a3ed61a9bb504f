// How hard a hit lands: the bonus damage an attacker adds against its target (death strike, the
// target's attack added, the traits it is set against), read from the two records as they are.
#pragma once

#include "data/VarnCardData.h"

namespace battle {

class BattleDamageRules {
public:
    static int getAdditionalDamage(const VarnCardData& active, const VarnCardData& target);
    // Any trait the target has: each capped bonus adds.
    static int getAdditionalDamageLogicalOr(const VarnCardData& active, const VarnCardData& target);
    // Every trait the attacker is set against must be the target's; then the greatest capped bonus.
    static int getAdditionalDamageLogicalAnd(const VarnCardData& active, const VarnCardData& target);
};

}  // namespace battle
