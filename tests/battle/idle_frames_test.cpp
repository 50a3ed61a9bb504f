// A duel played with its idle frames skipped (as the runner plays it) ends exactly as one stepped
// frame by frame: the same log, frame count and scene tree.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "Classes/GameScene/VarnCard.h"
#include "Classes/GameScene/VarnGame.h"
#include "data/VarnCardData.h"
#include "data/VarnGameSetting.h"
#include "engine/application/DisplayLink.h"
#include "engine/director/Director.h"
#include "engine/nodes/Scene.h"
#include "tests/battle/BattleTest.h"
#include "tests/support/TreeState.h"

namespace varn::test {
namespace {

class IdleFramesTest : public BattleTest {
protected:
    struct Outcome {
        std::vector<std::string> log;
        std::string tree;
        unsigned frames = 0;
        long skipped = 0;
    };

    // Frames for the simulated seconds, the idle ones skipped when asked.
    long advance(double seconds, bool skipping) {
        long skipped = 0;
        for (long left = engine::DisplayLink::ticksFor(seconds); left > 0;) {
            long idle = skipping ? engine::DisplayLink::skipIdle(left) : 0;
            if (idle == 0) {
                engine::DisplayLink::tick();
                idle = 1;
            } else {
                skipped += idle;
            }
            left -= idle;
        }
        return skipped;
    }

    // The deal, a wait, the player's rifleman onto the table, Begin, the computer's placement and
    // the action phase as far as it goes.
    Outcome play(bool skipping) {
        Outcome outcome;
        VarnGame* game = openBattle(VarnGameSetting::kGameTypeDuel);
        if (!game) return outcome;
        outcome.skipped += advance(8, skipping);
        for (engine::Node* node : cardsOfSide(1)) {
            auto* card = dynamic_cast<VarnCard*>(node);
            if (card && card->getCardData()->getCardType() == 1 && game->_putCardInArea(card, 2)) break;
        }
        outcome.skipped += advance(2, skipping);
        EXPECT_TRUE(tap("ButtonBegin"));
        outcome.skipped += advance(30, skipping);
        outcome.log = logLines();
        outcome.tree = treeState(runningScene());
        outcome.frames = engine::Director::getInstance()->getTotalFrames();
        return outcome;
    }
};

TEST_F(IdleFramesTest, ADuelWithItsIdleFramesSkippedEndsAsOneSteppedFrameByFrame) {
    Outcome stepped = play(false);
    // A fresh device for the second run, in the same writable directory.
    TearDown();
    for (const auto& entry : std::filesystem::directory_iterator(writableDir().path()))
        std::filesystem::remove_all(entry.path());
    SetUp();
    Outcome skipped = play(true);

    EXPECT_EQ(stepped.skipped, 0);
    // Most of a duel waiting on the player and the computer is idle.
    EXPECT_GT(skipped.skipped, static_cast<long>(stepped.frames / 2));
    EXPECT_EQ(skipped.frames, stepped.frames);
    EXPECT_EQ(skipped.log, stepped.log);
    EXPECT_EQ(skipped.tree, stepped.tree);
    EXPECT_NE(stepped.tree.find("shown"), std::string::npos);
}

}  // namespace
}  // namespace varn::test
