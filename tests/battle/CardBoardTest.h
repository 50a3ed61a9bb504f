// Cards of the sample catalogue put on a board of their own, without a battle scene: each on a
// side, in an area, with record members a card file would give and a state of play. For the rules
// that read the card array and the board (targets, the computer's choice of target).
#pragma once

#include <memory>

#include "Classes/GameScene/VarnGame.h"
#include "Classes/GameScene/VarnStatistics.h"
#include "engine/base/Array.h"
#include "engine/base/Ref.h"
#include "tests/battle/BattleTest.h"

class VarnCard;

namespace varn::test {

constexpr int kPlayer = 1;
constexpr int kOpponent = 2;

// A card of the sample catalogue on one side, in one area. keys: members added to the node's own
// record as a card file would give them, for values no sample card carries; prepare: a state of play.
struct CardSpec {
    const char* id;
    int side;
    int area;
    const char* keys = nullptr;
    void (*prepare)(VarnCard*) = nullptr;
};

class CardBoardTest : public BattleTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // The card node, on the running scene, registered on the board and in the card array; cards of
    // one area stand left to right in the order they are placed.
    VarnCard* place(const CardSpec& placed);
    engine::Array* cards() const { return cards_.get(); }
    VarnStatistics* statistics() const { return statistics_.get(); }
    // Takes every card off the board and the scene, so the next case starts clean.
    void clearCards();

private:
    std::unique_ptr<VarnStatistics> statistics_;
    engine::RefPtr<engine::Array> cards_;
    int nextPlayerTag_ = VarnGame::kFirstPlayerCardTag;
    int nextOpponentTag_ = VarnGame::kFirstOpponentCardTag;
    float nextX_ = 100;
};

}  // namespace varn::test
