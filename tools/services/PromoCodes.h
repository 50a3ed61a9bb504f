// The promotional codes the codes service knows, as its configuration lists them in a file of
// their own: a JSON array of {"code", "reward", and optionally "minGameVersion", "activeFrom",
// "activeUntil" (seconds since 1970; 0 for no bound)}. The server copies them into its data base
// at start; which user hash redeemed which code lives only there.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace services {

struct PromoCode {
    // As the player types it, case and all.
    std::string code;
    // The reward token the game grants ("credit_50", "item_booster5", "a_default", a card name…).
    std::string reward;
    int64_t minGameVersion = 0;
    int64_t activeFrom = 0;
    int64_t activeUntil = 0;
};

// The codes typed on the game's keyboard are at most this long.
constexpr size_t kMaxPromoCodeLength = 20;

// Nothing when the file cannot be read or an entry is not a code; the reason is logged.
std::optional<std::vector<PromoCode>> readPromoCodes(const std::string& path);

}  // namespace services
