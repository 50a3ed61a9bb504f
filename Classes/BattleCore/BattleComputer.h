// The computer on the battle core: it reads the state and returns the commands it would give for a
// side. In the tactics phase the placement planner weighs every set of hand cards the side's
// command points pay for and places the best; in the action phase the target chooser weighs every
// target of the acting card (and of any card of its side that could act in its place) and fires,
// or passes. It never changes the state itself; the draws it needs (where in a row a card goes)
// come from the rules' stream through the core, so a battle replays exactly.
#pragma once

#include <string>
#include <vector>

#include "Classes/BattleCore/BattleCommand.h"
#include "Classes/BattleCore/BattleFireScores.h"
#include "Classes/BattleCore/BattlePlannerScores.h"

namespace battle {

class BattleCore;

class BattleComputer {
public:
    // The search is exhaustive: a hand is planned over at most this many cards.
    static constexpr int kMaxPlannedCards = BattlePlannerScores::kMaxPlanned;

    static constexpr const char* kPlannerFile = "dataintellect/movedesk.json";
    static constexpr const char* kFireFile = "dataintellect/cardfire.json";

    // Reads both weight files; a missing or broken one is logged and leaves its weights at 0.
    bool loadWeights(const std::string& plannerFile = kPlannerFile, const std::string& fireFile = kFireFile);
    BattlePlannerScores& plannerScores() { return planner_; }
    BattleFireScores& fireScores() { return fire_; }

    // The hand cards (by tag) the planner would put on the side's table, in the battle's array order.
    std::vector<int> planPlacement(const BattleCore& core, int side) const;
    // The acting card and target the chooser would fire with; {0, 0} for a pass.
    std::pair<int, int> chooseShot(const BattleCore& core) const;

    // Plays the side's part until it waits for the other side: its placements and Begin in the
    // tactics phase, its shots and passes while its cards act. Returns how many commands it gave.
    int play(BattleCore& core, int side) const;

private:
    struct Worth {
        int worth;
        int targetCount;
        int actor;
        int target;
    };
    Worth _worthOf(const BattleCore& core, int actorTag) const;
    bool _placeSide(BattleCore& core, int side) const;

    BattlePlannerScores planner_;
    BattleFireScores fire_;
};

}  // namespace battle
