#include "tools/services/BackupCode.h"

#include "tools/services/RandomText.h"

namespace services {

namespace {

// 32 symbols without I, O, 0 and 1, so that a byte's low five bits pick one without bias.
constexpr char kAlphabet[] = "ABCDEFGHJKLMNPQRSTUVWXYZ23456789";
constexpr size_t kGroups = 3;
constexpr size_t kGroupLength = 4;
constexpr unsigned kSymbolMask = 31;

}  // namespace

std::optional<std::string> makeBackupCode() {
    auto random = randomBytes(kGroups * kGroupLength);
    if (!random) return std::nullopt;
    std::string code = kBackupCodePrefix;
    for (size_t i = 0; i < random->size(); ++i) {
        if (i > 0 && i % kGroupLength == 0) code += '-';
        code += kAlphabet[(*random)[i] & kSymbolMask];
    }
    return code;
}

}  // namespace services
