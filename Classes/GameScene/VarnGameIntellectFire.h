// The computer's choice in the action phase: what a card played by the computer acts on, and
// whether another card of its side with the same initiative would make the better move first, in
// which case that card takes the turn. Every valid target gets a score from a table of weights read
// once from a data file; the target with the greatest score that is not 0 wins. It only chooses;
// the battle fires the shot.
//
// The battle scene owns one chooser per battle. The card array, the battle state and the mission
// rules are the scene's; the chooser keeps links to them and owns nothing of them.
//
// The scores themselves are the battle core's (BattleFireScores); this class holds the lifecycle,
// the weight file, the worth of an actor, the alternative actors and the choice, in
// VarnGameIntellectFire.cpp
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "Classes/BattleCore/BattleFireScores.h"
#include "Classes/BattleCore/BattleWeightFile.h"

namespace engine {
class Array;
class Node;
}  // namespace engine

class VarnCard;
class VarnCampaignSetting;
class VarnStatistics;

class VarnGameIntellectFire {
public:
    static constexpr const char* kSettingFile = "dataintellect/cardfire.json";
    // The worth of an actor for which nothing was chosen.
    static constexpr int kNoWorth = -999999;
    // Worth of one point of missing health when actors of one initiative are compared.
    static constexpr float kWoundFactor = 10.0f;

    using Weight = battle::BattleFireScores::Weight;
    static constexpr int kWeightCount = battle::BattleFireScores::kWeightCount;

    // The weighing of one acting card: its best target, if any, and how many it could choose from.
    struct Worth {
        int worth = kNoWorth;
        int targetCount = 0;
        VarnCard* actor = nullptr;
        VarnCard* target = nullptr;
    };

    // Links the scene's card array and battle state and reads the weights from the file. The game
    // type decides whether the computer fires at all (not in battles against a remote player).
    VarnGameIntellectFire(engine::Array* cards, VarnStatistics* statistics, int gameType,
                          const std::string& settingFile = kSettingFile);
    virtual ~VarnGameIntellectFire();
    VarnGameIntellectFire(const VarnGameIntellectFire&) = delete;
    VarnGameIntellectFire& operator=(const VarnGameIntellectFire&) = delete;

    // The mission's save and destroy lists weigh in; none until set.
    void setCampaignSetting(VarnCampaignSetting* rules) { m_scores.setCampaignSetting(rules); }
    // Whether the computer acts for the card: an opponent card, outside the battles against a
    // remote player.
    bool isNeedFire(engine::Node* card) const;
    // The chosen target of the acting card, or null. When another card of the same side and
    // initiative makes the better move, it becomes the acting card in the caller's reference, lit
    // as the actor with its targets marked, and its target is returned.
    engine::Node* getCardTargetForFire(engine::Node*& acting);
    // The valid targets the acting card of the last choice had, counted before any hand-over.
    int getTargetCount() const { return m_targetCount; }

    // Read by tests.
    // The value stored for a key of the weight file (a middle as its integer); 0 for another key.
    float getSettingValue(std::string_view key) const;
    Worth _getCardTargetWorthForFire(VarnCard* actor) const;
    float _getSumAllParameters(const VarnCard* actor, const VarnCard* target) const;
    float _getSumAllAdjacentParameters(const VarnCard* actor, const VarnCard* neighbour) const;
    bool _compareCardsOnActivity(const VarnCard* actor, const VarnCard* other) const;

private:
    void _loadIntellectSetting(const std::string& path);
    // The card as the scores read it, with its row's neighbours.
    battle::BattleFireScores::FireCard _fireCard(const VarnCard* card) const;
    // The card hands the turn over to the alternative and lights it as the actor.
    void _handOverTurn(VarnCard* from, VarnCard* to) const;

    VarnStatistics* m_statistics;
    engine::Array* m_arrayCards;
    battle::BattleFireScores m_scores;
    int m_targetCount = 0;
    float m_woundFactor = kWoundFactor;
    int m_gameType;
};
