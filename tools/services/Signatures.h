// How the game signs its requests to each service. Every check a service makes goes through
// these functions; keys come from the server's configuration and never appear in a log line.
#pragma once

#include <string>
#include <string_view>

namespace services {

// SHA-1 in lowercase hex.
std::string sha1Hex(const std::string& text);
// The statistics requests' own MD5 variant, lowercase hex.
std::string statisticsDigest(const std::string& text);
// Comparison whose time does not depend on where the texts differ.
bool sameSecret(std::string_view a, std::string_view b);

// The developer key field of a backup request: the digest of the configured key. The key itself
// is accepted too, since the start-up requests have sent it that way.
bool isBackupDeveloperKey(const std::string& field, const std::string& configuredKey);
// postkey of existsfile, downloadfile and uploadfile: SHA-1 of game id, platform id, language,
// developer key field and user hash, written one after the other.
std::string backupPostKey(const std::string& gameId, const std::string& platformId,
                          const std::string& languageId, const std::string& developerKey,
                          const std::string& userHash);
// postkey of the code requests (changebackup): SHA-1 of key digest, game id, code and user hash.
std::string codePostKey(const std::string& keyDigest, const std::string& gameId, const std::string& code,
                        const std::string& userHash);
// md5 of the statistics requests: post key, platform id, game id, language, subject, post key.
std::string statisticsSignature(const std::string& postKey, const std::string& platformId,
                                const std::string& gameId, const std::string& languageId,
                                const std::string& subject);

}  // namespace services
