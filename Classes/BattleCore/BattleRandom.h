// The rules' random stream of one battle: shuffles, placement offsets and the computer's draws. It
// is a plain value kept in the battle state, seeded with the battle, so a copy of the state goes on
// exactly as the original would; nothing outside the rules draws from it.
#pragma once

#include <cstdint>

namespace battle {

class BattleRandom {
public:
    BattleRandom() = default;
    explicit BattleRandom(uint64_t seed) : state_(seed) {}

    // The next 31-bit draw, as the game's own source gives them (callers take it modulo a count).
    uint32_t next();
    // A draw in [0, count); 0 for a count below 1.
    int below(int count);
    uint64_t state() const { return state_; }

    bool operator==(const BattleRandom&) const = default;

private:
    uint64_t state_ = 0;
};

}  // namespace battle
