// One row of the card file's key table: the key, the kind of value it takes, every copy of the
// field it sets, and the presence operation it drives. The loader and copy walk these rows.
#pragma once

#include <array>
#include <string>

#include "data/VarnCardData.h"

enum class VarnCardKeyKind { Integer, Flag, Text, LocalizedText };

// What a key does besides storing its value.
enum class VarnCardKeyHook { None, AuraPresent, GainPresent, InspirePresent, ClearMultiAttackChange };

struct VarnCardKey {
    const char* name = "";
    VarnCardKeyKind kind = VarnCardKeyKind::Integer;
    VarnCardKeyHook hook = VarnCardKeyHook::None;
    // Copies set by an integer key (current first); unused entries are null.
    std::array<int VarnCardData::*, 3> ints{};
    // Copies set by a flag key (current first).
    std::array<bool VarnCardData::*, 2> flags{};
    std::string VarnCardData::*text = nullptr;
    // For flags that auras can force: the aura-aware reading, which is what a copy takes.
    bool (VarnCardData::*auraAware)() const = nullptr;
};
