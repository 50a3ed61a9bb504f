// What a side asks of the rules: put a card into an area (at a slot of its row, or at the row's end),
// fire its acting card at a target, pass (Begin in the tactics phase, Skip in the action phase), or
// concede the battle.
#pragma once

#include <cstdint>

namespace battle {

enum class CommandKind : uint8_t { kPlace, kFire, kPass, kConcede };

struct BattleCommand {
    CommandKind kind = CommandKind::kPass;
    int side = 1;
    int tag = 0;     // place: the card; fire: the acting card
    int area = 0;    // place: the area
    int slot = -1;   // place: the 0-based slot in the row, -1 for its end
    int target = 0;  // fire: the target's tag

    static BattleCommand place(int side, int tag, int area, int slot = -1) {
        return {CommandKind::kPlace, side, tag, area, slot, 0};
    }
    static BattleCommand fire(int side, int tag, int target) {
        return {CommandKind::kFire, side, tag, 0, -1, target};
    }
    static BattleCommand pass(int side) { return {CommandKind::kPass, side, 0, 0, -1, 0}; }
    static BattleCommand concede(int side) { return {CommandKind::kConcede, side, 0, 0, -1, 0}; }
    bool operator==(const BattleCommand&) const = default;
};

}  // namespace battle
