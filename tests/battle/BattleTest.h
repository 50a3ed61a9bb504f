// The battle's fixture: the engine harness with the sheets and armatures the battle draws from, the
// sample card catalogue (plain data files) and the packaged data base as the player's, so battles
// read the sample decks and campaigns. openBattle runs the battle scene with a settings record of
// the given game type, the way the opening scenes do.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "data/VarnGameSetting.h"
#include "tests/support/EngineTest.h"

class VarnGame;

namespace varn::test {

class BattleTest : public EngineTest {
protected:
    static constexpr std::time_t kWallClock = 1700000000;

    void SetUp() override;
    void TearDown() override;

    // The settings record the battle will be handed; set its fields before openBattle.
    VarnGameSetting& setting() { return *setting_; }
    // Runs the battle scene (as the opener does: user data and a fade) and steps one frame; a scene
    // still fading in first finishes its fade.
    VarnGame* openBattle(int gameType);
    VarnGame* battle() const;
    // Steps until the first deal (and a campaign's start cards) have come to rest.
    void stepPastDeal();

    // Replaces the cards of a saved deck and its faction filter (six '0' or '1') in the data base.
    static void saveDeck(int deckId, const std::vector<std::pair<std::string, int>>& cards,
                         const std::string& factions = "100000");
    // The card nodes of a side (1 or 2) in play, in array order.
    std::vector<engine::Node*> cardsOfSide(int side) const;
    // The text of the "Value" label of a pack node.
    std::string packCountText(int packTag) const;

private:
    std::unique_ptr<VarnGameSetting> setting_;
};

}  // namespace varn::test
