// The battle's bookkeeper for what outlives it: the unfinished-battle mark, and (with the battle
// scene) card counts, game time, rating and credits. The start scene uses a temporary instance once
// per launch to settle a battle the player left unfinished.
#pragma once

#include <cstdint>

namespace engine {
class Array;
}

class VarnAchiveManager {
public:
    // Game types of the unfinished-battle mark that carry a penalty at the next launch.
    static constexpr int kGameTypeOnline = 1;
    static constexpr int kGameTypeDraft = 11;
    static constexpr int kNoGameLost = -1;

    VarnAchiveManager();
    virtual ~VarnAchiveManager();

    // An online game against a player left unfinished costs its rating at stake; a draft game costs
    // one life. The mark is then cleared; any other mark stays as it is.
    void checkGameLostType();

private:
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
};
