// The main job's account read from the battle's log lines: rounds, sides, the outcome.
#include "tools/varn/Account.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/nodes/Layer.h"
#include "engine/nodes/Scene.h"

namespace varn::runner {
namespace {

// The lines told for the logged ones; each round end finds one dead unit of side 2 more.
std::vector<std::string> tell(const std::vector<std::string>& lines, bool leaveEarly = false) {
    std::vector<std::string> told;
    int rounds = 0;
    Account account([&](const std::string& line) { told.push_back(line); },
                    [&] {
                        return std::array<int, 2>{0, ++rounds};
                    });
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
         {"VarnGame: cards in the hand", "card tag = 20001",
          "VarnGame: card 20001 placed from area 4 into area 2, round 1, uef_rifleman",
          "VarnGame: card 30004 placed from area 5 into area 3, round 1, uef_sniper",
          "VarnGame: card 30002 placed from area 5 into area 7, round 1, bae_overclock",
          "VarnGame: card 20001 fires at card 30004, round 1, uef_rifleman in area 2 at uef_sniper in area 3",
          "VarnGame: card 30002 fires at card 20001, round 1, bae_overclock in area 7 at uef_rifleman in "
          "area 2",
          "VarnGame: card 20001 fires at card 30002, round 1, uef_rifleman in area 2 at bae_overclock in "
          "area 7",
          "VarnGame: no card can act, the round ends",
          "VarnGame: card 30004 fires at card 20001, round 2, uef_sniper in area 3 at uef_rifleman in area 2",
          "VarnGame: no card can act, the round ends", "victory player1", "VarnGame: game over, win"},
         false,
         {"round 1: side 1 placed 1, shot 2, lost 0; side 2 placed 2, shot 1, lost 1",
          "round 2: side 1 placed 0, shot 0, lost 0; side 2 placed 0, shot 1, lost 2",
          "game over after 2 rounds: side 1 (the player) wins"}},
        {"a loss in the first round, before its end",
         {"VarnGame: card 20003 placed from area 4 into area 6, round 1, uef_barrage",
          "VarnGame: game over, lose"},
         false,
         {"round 1: side 1 placed 1, shot 0, lost 0; side 2 placed 0, shot 0, lost 0",
          "game over after 1 round: side 2 (the opponent) wins"}},
        {"a battle left with a round open",
         {"VarnGame: card 30001 placed from area 5 into area 3, round 1, uef_rifleman"},
         true,
         {"round 1: side 1 placed 0, shot 0, lost 0; side 2 placed 1, shot 0, lost 0"}},
        {"nothing happened", {"VarnGame: cards in the hand"}, true, {}},
        {"lines that only look alike",
         {"VarnGame: card 20001 placed from area 4 into area 2, round 1, ",
          "VarnGame: card 20001 placed from area 4 into area 2",
          "xVarnGame: card 20001 fires at card 30001, round 1, a",
          "VarnGame: card 12 fires at card 30001, round 1, a", "VarnGame: card 20001 fires at card",
          "VarnGame: game over, winning"},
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
    account.logged("VarnGame: card 20001 placed from area 4 into area 2, round 1, uef_rifleman");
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
