// Backup codes handed out after an upload: "ORVK-" and three groups of four letters and digits
// from a cryptographic source, since a code gives access to a player's progress.
#pragma once

#include <optional>
#include <string>

namespace services {

constexpr const char* kBackupCodePrefix = "ORVK-";

// Nothing when the random source fails.
std::optional<std::string> makeBackupCode();

}  // namespace services
