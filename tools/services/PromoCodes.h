// The promotional codes the codes service knows, as its configuration lists them in a file of
// their own: a JSON array of {"code", "reward", and optionally "minGameVersion", "activeFrom",
// "activeUntil" (seconds since 1970; 0 for no bound)}, no two of them the same but for letter case.
// The server copies them into its data base at start; which user hash redeemed which code lives
// only there.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace services {

struct PromoCode {
    // Matched without regard to the letter case of A to Z, as SQLite's NOCASE compares: the
    // keyboard's case is the player's accident, not part of the code.
    std::string code;
    // The reward token the game grants ("credit_50", "item_booster5", "a_default", a card name…).
    std::string reward;
    int64_t minGameVersion = 0;
    int64_t activeFrom = 0;
    int64_t activeUntil = 0;
};

// The codes typed on the game's keyboard are at most this long.
constexpr size_t kMaxPromoCodeLength = 20;

// The code with A to Z in lower case: two codes the same under it are one code.
std::string foldedCase(std::string_view code);

// Nothing when the file cannot be read or an entry is not a code; the reason is logged.
std::optional<std::vector<PromoCode>> readPromoCodes(const std::string& path);

}  // namespace services
