#include "Classes/BattleCore/BattleRandom.h"

namespace battle {

// splitmix64: one add and three mixes a draw, and any seed (0 too) gives a full-period stream.
uint32_t BattleRandom::next() {
    uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    z ^= z >> 31;
    return static_cast<uint32_t>(z >> 33);
}

int BattleRandom::below(int count) {
    return count < 1 ? 0 : static_cast<int>(next() % static_cast<uint32_t>(count));
}

}  // namespace battle
