// Card nodes of the sample catalogue laid on a board of their own, without a battle scene: each on
// a side, in an area, at a place in its row, with extra card-file keys and a state of play, and all
// of them in one card array, as the battle's rules see them.
#pragma once

#include <memory>

#include "Classes/GameScene/VarnCard.h"
#include "Classes/GameScene/VarnGame.h"
#include "Classes/GameScene/VarnStatistics.h"
#include "engine/base/Array.h"
#include "engine/base/Ref.h"
#include "tests/battle/BattleTest.h"

namespace varn::test {

constexpr int kPlayer = 1;
constexpr int kOpponent = 2;

// A card of the sample catalogue on one side, in one area. keys: members added to the node's own
// record as a card file would give them, for values no sample card carries; prepare: a state of
// play; x: its place in the row (ranks and neighbours run by it), 0 for none.
struct CardSpec {
    const char* id;
    int side;
    int area;
    const char* keys = nullptr;
    void (*prepare)(VarnCard*) = nullptr;
    float x = 0;
};

class CardTableTest : public BattleTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // The card node, on the running scene, registered on the board and in the card array.
    VarnCard* place(const CardSpec& placed);
    engine::Array* cards() const { return cards_.get(); }
    VarnStatistics* statistics() const { return statistics_.get(); }
    // Takes the cards of one case off the board and the scene, so the next case starts clean.
    void clearCards();

private:
    std::unique_ptr<VarnStatistics> statistics_;
    engine::RefPtr<engine::Array> cards_;
    int nextPlayerTag_ = VarnGame::kFirstPlayerCardTag;
    int nextOpponentTag_ = VarnGame::kFirstOpponentCardTag;
};

}  // namespace varn::test
