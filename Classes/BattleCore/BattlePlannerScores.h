// The placement planner's weights and the scores of one hand card: its own values weighed, its
// kinds against the other side's table, its heal against the wounded allies. The battle core's
// planner and the scene's planner both score through it. Sides as the planner numbers them: 0 the
// player, 1 the opponent.
#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "Classes/BattleCore/BattleWeightKeys.h"

class VarnCardData;

namespace battle {

class BattlePlannerScores {
public:
    // A card on a side's first two rows, as the planner lists them.
    struct TableCard {
        const VarnCardData* record;
        int side;
    };

    // Every non-empty subset of n hand positions (n at most kMaxPlanned) in lexicographic order:
    // visit(positions, k) with the subset's k positions, 1-based and ascending.
    static constexpr int kMaxPlanned = 9;
    template <typename Visit>
    static void forEachSubset(int n, Visit visit) {
        if (n <= 0) return;
        // positions[0] is a fixed 0; positions[1..k] is the current subset.
        std::array<int, kMaxPlanned + 1> positions{};
        int k = 0;
        for (;;) {
            if (positions[static_cast<size_t>(k)] < n) {
                positions[static_cast<size_t>(k) + 1] = positions[static_cast<size_t>(k)] + 1;
                ++k;
            } else {
                --k;
                if (k == 0) break;
                ++positions[static_cast<size_t>(k)];
            }
            visit(positions.data() + 1, k);
        }
    }

    // Stores a key of the weight file; false for a key that names nothing.
    bool setSetting(std::string_view key, double value);
    // The value stored for a key (a middle as its integer); 0 for another key.
    float getSettingValue(std::string_view key) const;
    bool allWeightsZero() const;

    float sumAllParameters(const VarnCardData& card) const;
    float sumAllParametersThisOpponentCards(const VarnCardData& card, int side,
                                            const std::vector<TableCard>& table) const;
    float sumAllParametersThisPlayerCards(const VarnCardData& card, int side,
                                          const std::vector<TableCard>& table) const;
    float total(const VarnCardData& card, int side, const std::vector<TableCard>& table) const {
        return sumAllParameters(card) + sumAllParametersThisOpponentCards(card, side, table) +
               sumAllParametersThisPlayerCards(card, side, table);
    }

private:
    varn_intellect::Middles middles_;
    std::array<float, varn_intellect::kPlannerWeightCount> weights_{};
};

}  // namespace battle
