// The main job's account read from the battle's log lines: rounds, sides, the outcome.
#include "tools/varn/Account.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/nodes/Layer.h"
#include "engine/nodes/Scene.h"

namespace varn::runner {
namespace {

std::vector<std::string> tell(const std::vector<std::string>& lines, bool leaveEarly = false) {
    std::vector<std::string> told;
    Account account([&](const std::string& line) { told.push_back(line); });
    for (const auto& line : lines) account.logged(line);
    if (leaveEarly) account.closeRound();
    return told;
}

TEST(Account, TellsEachRoundAndTheOutcome) {
    struct Case {
        const char* name;
        std::vector<std::string> logged;
        bool leaveEarly;
        std::vector<std::string> told;
    };
    const Case kCases[] = {
        {"two rounds and a win",
         {"VarnGame: cards in the hand", "put card in 2 area", "card tag = 20001", "card tag = 30004",
          "card tag = 30002", "VarnGame: card 20001 fires at card 30004",
          "VarnGame: card 30002 fires at card 20001", "VarnGame: card 20001 fires at card 30002",
          "VarnGame: no card can act, the round ends", "VarnGame: card 30004 fires at card 20001",
          "VarnGame: no card can act, the round ends", "victory player1", "VarnGame: game over, win"},
         false,
         {"round 1: side 1 placed 1, shot 2, lost 0; side 2 placed 2, shot 1, lost 0",
          "round 2: side 1 placed 0, shot 0, lost 0; side 2 placed 0, shot 1, lost 0",
          "game over after 2 rounds: side 1 (the player) wins"}},
        {"a loss in the first round, before its end",
         {"card tag = 20003", "VarnGame: game over, lose"},
         false,
         {"round 1: side 1 placed 1, shot 0, lost 0; side 2 placed 0, shot 0, lost 0",
          "game over after 1 round: side 2 (the opponent) wins"}},
        {"a battle left with a round open",
         {"card tag = 30001"},
         true,
         {"round 1: side 1 placed 0, shot 0, lost 0; side 2 placed 1, shot 0, lost 0"}},
        {"nothing happened", {"VarnGame: cards in the hand"}, true, {}},
        {"lines that only look alike",
         {"card tag = ", "card tag = 20001 again", "xcard tag = 20001", "card tag = 12",
          "VarnGame: card 20001 fires at card", "VarnGame: game over, winning"},
         true,
         {}},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(tell(c.logged, c.leaveEarly), c.told);
    }
}

TEST(Account, ASceneEnteredIsOneLineAndStartsAfresh) {
    std::vector<std::string> told;
    Account account([&](const std::string& line) { told.push_back(line); });
    account.logged("card tag = 20001");
    account.logged("VarnGame: game over, win");
    ASSERT_TRUE(account.battleOver());

    engine::RefPtr<engine::Scene> scene(engine::Scene::create());
    scene->setTag(7);
    scene->addChild(engine::Layer::create());
    account.sceneEntered(*scene);
    EXPECT_FALSE(account.battleOver());
    EXPECT_EQ(told.back(), "scene 7: engine::Layer");
    EXPECT_EQ(account.roundsEnded(), 0);
    engine::AutoreleasePool::drain();
}

}  // namespace
}  // namespace varn::runner
