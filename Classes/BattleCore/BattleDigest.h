// The fingerprint of a battle state: a 64-bit FNV-1a hash over every value the rules read, in a
// fixed order. Two states with the same digest play on the same way. ofRound leaves out what every
// round changes by itself (round number, phase, points left, Begin, the actor), so two rounds that
// changed nothing else have the same one.
#pragma once

#include <cstdint>

namespace battle {

struct BattleState;

class BattleDigest {
public:
    static uint64_t of(const BattleState& state);
    static uint64_t ofRound(const BattleState& state);
};

}  // namespace battle
