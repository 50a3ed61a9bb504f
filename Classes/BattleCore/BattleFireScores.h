// The computer's weights for the action phase and the score of one target for one acting card (and
// of a neighbour a splash would reach), read from the cards' own records. The battle core's target
// chooser and the scene's both score through it.
#pragma once

#include <array>
#include <string_view>

#include "Classes/BattleCore/BattleWeightKeys.h"

class VarnCampaignSetting;
class VarnCardData;

namespace battle {

class BattleFireScores {
public:
    // The weight keys in their storage order.
    enum Weight {
        kWorthDamage,
        kWorthHeal,
        kWorthKill,
        kWorthInitiative,
        kWorthActive,
        kWorthWithAura,
        kWorthForceShield,
        kWorthInvincible,
        kWorthChangeForceShield,
        kWorthAttackChangeForceShield,
        kWorthAttackWounded,
        kWorthAttackAttacker,
        kWorthStealthGive,
        kWorthStunMadeMove,
        kWorthAttackSelf,
        kWorthChangeFixedAttack,
        kWorthAttackDeckSaveOnTable,
        kWorthDiffAttackHealth,
        kWorthChangeAttack,
        kWorthChangeHealth,
        kWorthChangeBloodthirst,
        kWorthChangeCounterAttack,
        kWorthChangeFlying,
        kWorthAttackTarget,
        kWorthHealthTarget,
        kWeightCount,
    };

    // A card as the score reads it: its record, its identity (only compared), and the records of
    // its row's neighbours (null for none).
    struct FireCard {
        const VarnCardData* record = nullptr;
        const void* identity = nullptr;
        const VarnCardData* left = nullptr;
        const VarnCardData* right = nullptr;
    };

    bool setSetting(std::string_view key, double value);
    float getSettingValue(std::string_view key) const;
    // The mission's save and destroy lists weigh in; none until set.
    void setCampaignSetting(const VarnCampaignSetting* rules) { campaignSetting_ = rules; }
    const varn_intellect::Middles& middles() const { return middles_; }

    float getSumAllParameters(const FireCard& actor, const FireCard& target) const;
    float getSumAllAdjacentParameters(const VarnCardData& actor, const VarnCardData* neighbour) const;

private:
    float _weight(Weight weight) const { return weights_[static_cast<size_t>(weight)]; }
    // The bonus of a target named on the mission's list: the save list for an opponent's actor,
    // the destroy list for a player's.
    float _getSaveDestroyBonus(const VarnCardData& actor, const VarnCardData& target) const;
    // The terms the target score and the neighbour score weigh alike.
    float _getForceShieldTerm(const VarnCardData& actor, const VarnCardData& target, int hit) const;
    float _getChangeForceShieldTerm(const VarnCardData& target) const;
    float _getSameSideTerms(const VarnCardData& actor, const VarnCardData& target, float score) const;
    float _getGivenAbilityTerms(const VarnCardData& actor, const VarnCardData& target) const;
    float _getCommanderTerm(const VarnCardData& target) const;

    const VarnCampaignSetting* campaignSetting_ = nullptr;
    varn_intellect::Middles middles_;
    std::array<float, kWeightCount> weights_{};
};

}  // namespace battle
