/*
 * Takes in commands for the battle: apply makes the checks common to all of them, then hands each
 * to the method for its kind, whose result it returns.
 */
#include "Classes/BattleCore/BattleCore.h"

#include "Classes/BattleCore/BattleDigest.h"
#include "engine/platform/Log.h"

namespace battle {

bool BattleCore::apply(const BattleCommand& command) {
    if (state_.over) {
        engine::log("BattleCore: the battle is over, no more commands");
        return false;
    }
    // Must come before the switch, as otherSide turns every number but 1 into side 1.
    if (command.side != 1 && command.side != 2) {
        engine::log("BattleCore: no side %d", command.side);
        return false;
    }
    switch (command.kind) {
        case CommandKind::kPlace:
            return _place(command);
        case CommandKind::kFire:
            // A break leads to the shared log line and refusal at the end.
            if (state_.phase != kPhaseAction) break;
            return _fire(command);
        case CommandKind::kPass:
            if (state_.phase == kPhaseTactics) return _passTactics(command.side);
            if (state_.phase == kPhaseAction) return _passAction(command.side);
            break;
        case CommandKind::kConcede:
            // Conceding works in every phase until the battle is over.
            _gameOver(otherSide(command.side), 1);
            return true;
    }
    engine::log("BattleCore: command %d of side %d is not for phase %d", static_cast<int>(command.kind),
                command.side, state_.phase);
    return false;
}

uint64_t BattleCore::digest() const { return BattleDigest::of(state_); }

}  // namespace battle
