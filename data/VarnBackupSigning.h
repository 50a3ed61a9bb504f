// How the game signs its requests to the backup service: the game and platform it names, and the
// postkey that binds them to the language, the developer key's digest and the user hash. The key
// itself never travels; callers send and sign its SHA-1 digest.
#pragma once

#include <string>

namespace VarnBackupSigning {

inline constexpr int kGameId = 17;
inline constexpr int kPlatformId = 2;
inline constexpr const char* kServicePath = "/backup/api.php";

// The SHA-1 hex digest of "%d%d%d%s%s": game id, platform id, language, key digest, user hash.
std::string postKey(int language, const std::string& developerKeyDigest, const std::string& userHash);

}  // namespace VarnBackupSigning
