// The computer's placement planner: at the start of a tactics phase it weighs every set of a side's
// hand cards that the side's command points pay for and keeps the set with the greatest total, so
// that the tactics phase can move exactly those cards. It only chooses; rows and positions are the
// tactics phase's. The weights come from a data file read once at construction.
//
// The battle scene owns one planner per battle. The card array, the battle state and every card the
// planner lists are the scene's; the planner keeps links to them and owns only its lists.
//
// One class, defined across files by role: VarnGameIntellect.cpp (lifecycle, the table list and the
// choice handed over), VarnGameIntellectSetting.cpp (the weight keys and the weight file),
// VarnGameIntellectPlan.cpp (subsets of the hand and the best of them), VarnGameIntellectScores.cpp
// (the scores of one card and the table limit), Classes/BattleCore/BattleWeightKeys.cpp (the key table).
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Classes/BattleCore/BattlePlannerScores.h"
#include "Classes/BattleCore/BattleWeightFile.h"

namespace engine {
class Array;
class Node;
}  // namespace engine

class VarnCard;
class VarnStatistics;

class VarnGameIntellect {
public:
    static constexpr const char* kSettingFile = "dataintellect/movedesk.json";
    // Sides as the planner numbers them: hand area side + 4, command points at side + 1.
    static constexpr int kSidePlayer = 0;
    static constexpr int kSideOpponent = 1;
    // The search is exhaustive: a hand is planned over at most this many cards (2^9 - 1 = 511
    // subsets); the cards further right in a bigger hand stay in it this round.
    static constexpr int kMaxPlannedCards = battle::BattlePlannerScores::kMaxPlanned;
    static constexpr int kWeightCount = varn_intellect::kPlannerWeightCount;
    static constexpr int kNoCombination = -1;

    // Links the scene's card array and battle state and reads the weights from the file.
    VarnGameIntellect(engine::Array* cards, VarnStatistics* statistics,
                      const std::string& settingFile = kSettingFile);
    virtual ~VarnGameIntellect();
    VarnGameIntellect(const VarnGameIntellect&) = delete;
    VarnGameIntellect& operator=(const VarnGameIntellect&) = delete;

    // The cards on both sides' first two rows, as the round end leaves them.
    void updateListCardsOnTable();
    // Plans side 1 (the opponent) or side 0 (the player's side when the computer plays it).
    void moveCardsOpponentOnTable();
    void moveCardsPlayerOnTable();
    // Whether the card belongs to the set the last run chose.
    bool isCardNeedMoveTable(engine::Node* card) const;

    // Read by tests.
    // The value stored for a key of the weight file (a middle as its integer); 0 for another key.
    float getSettingValue(std::string_view key) const;
    size_t getCountCombinations() const { return m_combinations.size(); }
    int getBestCombination() const { return m_bestCombination; }
    size_t getCountCardsOnTable() const { return m_cardsOnTable.size(); }

private:
    void _loadIntellectSetting(const std::string& path);
    void _setSettingValue(std::string_view key, double value);

    void _planSide(int side);
    void _setGenerateCombinations(int side);
    void _setGenerateCardCombinations(const int* positions, const std::vector<VarnCard*>& cards, int count,
                                      int side);
    bool _isLimitMaxOnTable(VarnCard* card, int side, size_t subsetIndex) const;
    float _getSumAllParameters(VarnCard* card) const;
    float _getSumAllParametersThisOpponentCards(VarnCard* card, int side) const;
    float _getSumAllParametersThisPlayerCards(VarnCard* card, int side) const;
    void _findBestCombinationTag(int side);
    // The table-list entries whose card is still in play; a card taken out since the last refresh
    // is not read.
    std::vector<std::pair<VarnCard*, int>> _getCardsOnTableInPlay() const;
    std::vector<battle::BattlePlannerScores::TableCard> _runTable() const;

    VarnStatistics* m_statistics;
    engine::Array* m_arrayCards;
    std::vector<std::vector<VarnCard*>> m_combinations;
    std::vector<std::pair<VarnCard*, int>> m_cardsOnTable;
    int m_bestCombination = kNoCombination;
    // The weights and the middles a card value is weighed against.
    battle::BattlePlannerScores m_scores;
    // The table list as the current run reads it.
    std::vector<std::pair<VarnCard*, int>> m_runCardsOnTable;
};
