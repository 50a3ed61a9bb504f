// The battle's bookkeeper for what outlives it: the player's cards at the start and the end, the game
// time, the rating and credits a battle earns, the mark of a battle in progress (so that one left
// unfinished is penalised at the next launch), and at game over the reward rows and the writes to
// the data store. The battle scene owns one per battle and calls it at fixed moments; the start
// scene uses a temporary one once per launch. It reads the settings record from the running scene's
// user data and never owns the battle's card array.
//
// Split by role: VarnAchiveManager.cpp (battle-time recording, card counts, the launch penalty),
// VarnAchiveManagerRewards.cpp (rating, credits, game time and the results at game over).
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/base/Types.h"

namespace engine {
class Array;
class Ref;
}  // namespace engine

class VarnCardData;
class VarnGameSetting;
class VarnRewardToken;
struct VarnBattleResults;

class VarnAchiveManager {
public:
    // Game types of the unfinished-battle mark that carry a penalty at the next launch.
    static constexpr int kGameTypeOnline = 1;
    static constexpr int kGameTypeDraft = 11;
    static constexpr int kNoGameLost = -1;
    // Rating points a whole game is worth, and the rating gap that makes one side ten times likelier.
    static constexpr float kRaitingFactor = 50.0f;
    static constexpr float kRaitingScale = 1000.0f;

    // Card nodes belong to the battle layer above; it registers how to reach a node's own record.
    // Until then (and for a node the reader does not know) a card node is no card of the player's.
    using CardRecordReader = std::function<const VarnCardData*(engine::Ref*)>;
    static void setCardRecordReader(CardRecordReader reader);

    VarnAchiveManager();
    virtual ~VarnAchiveManager();

    // The battle's array of all card nodes; not owned, and it must outlive this object.
    void setArrayCards(engine::Array* cards) { arrayCards_ = cards; }
    // The cards left in the player's pack after a deal; before round 1 they are also the start count.
    void setCardsPackCount(int count);
    // Round 1 records the start time, the start cards and the mark of a battle in progress.
    void setRoundTag(int round);
    // Counts one shot of the actor by its kind (heal, else splash, else ordinary).
    void setActiveCardFire(engine::Ref* actor, engine::Ref* target, engine::Ref* neighbour,
                           engine::Ref* other);
    // Stores the outcome and works out the rating and credits it earns, the game time and end cards.
    void setPlayerWin(bool win);
    // Writes every result of the battle (a won mission's mark, the reward, a draft run's win or life,
    // credits and rating, the game log and the clearing of the mark of a battle in progress) in one
    // transaction, and fills four parallel lists with the rows of what was written. The results are
    // written once: a second call is logged and gives and writes nothing.
    void getListReward(std::vector<std::string>& images, std::vector<std::string>& titles,
                       std::vector<std::string>& texts, std::vector<engine::Color3B>& colours);
    bool isResultsWritten() const { return resultsWritten_; }

    // An online game against a player left unfinished costs its rating at stake; a draft game costs
    // one life. The mark is then cleared; any other mark stays as it is.
    void checkGameLostType();

    // The shots counted so far, by kind.
    int getOrdinaryShots() const { return ordinaryShots_; }
    int getSplashShots() const { return splashShots_; }
    int getHealShots() const { return healShots_; }

private:
    int _calculateCards() const;
    void _calculateStartCards();
    void _calculateEndCards();
    float _calculateExpectedResult() const;
    void _calculateDiffRaiting(bool win);
    void _calculateDiffCredits(bool win);
    void _calculateGameTime();
    void _recordStartGameTime();
    void _saveGameType();
    VarnBattleResults _battleResults(const VarnGameSetting& setting, const VarnRewardToken& reward) const;
    static const char* _getSignForInt(int value);

    // The running scene's settings record; nullptr (logged) when there is none.
    static VarnGameSetting* _gameSetting();

    int32_t creditsChange_ = 0;
    int32_t raitingChange_ = 0;
    int64_t startTime_ = 0;
    int32_t gameTime_ = 0;
    int32_t startCards_ = 0;
    int32_t endCards_ = 0;
    int32_t roundTag_ = 0;
    bool playerWin_ = false;
    engine::Array* arrayCards_ = nullptr;
    int32_t ordinaryShots_ = 0;
    int32_t splashShots_ = 0;
    int32_t healShots_ = 0;
    bool resultsWritten_ = false;
};
