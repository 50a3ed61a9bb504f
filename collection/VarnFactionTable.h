// The six factions in the game's order: the tag of a faction is its index here, its code names the
// faction pictures and card backs ("Cardback_UEF") and the filter buttons.
#pragma once

#include <array>
#include <string_view>

namespace varn_faction {

inline constexpr int kCount = 6;
inline constexpr std::array<const char*, kCount> kCodes = {"UEF", "BAE", "KHT", "NEU", "ISD", "DNA"};

// The index of a code, or -1.
inline int indexOf(std::string_view code) {
    for (int i = 0; i < kCount; ++i)
        if (code == kCodes[i]) return i;
    return -1;
}

}  // namespace varn_faction
