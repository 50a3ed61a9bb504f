// How the game signs its requests to the services, written out from the protocol so that tests and
// benchmarks can send requests the server must accept (or, changed by one character, reject).
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace varn::test::signing {

constexpr int kGameId = 17;
constexpr int kPlatformId = 2;
constexpr int kGameVersion = 370;

// A form body as the game's client sends it: name=value pairs joined by '&', every byte of a value
// other than a letter or digit percent-encoded.
std::string encodeForm(const std::vector<std::pair<std::string, std::string>>& form);

std::string sha1(const std::string& text);
// postkey of existsfile, downloadfile and uploadfile: SHA-1 of "%d%d%d%s%s" with the game id, the
// platform id, the language, the developerkey field as sent and the user hash.
std::string backupPostKey(int languageId, const std::string& developerKeyField, const std::string& userHash);
// postkey of changebackup and getrewards: SHA-1 of "%s%d%s%s" with the key digest, the game id, the
// code and the user hash.
std::string codePostKey(const std::string& keyDigest, const std::string& code, const std::string& userHash);
// md5 of the statistics requests: post key, platform id, game id, language, subject, post key.
std::string statisticsMd5(const std::string& postKey, int languageId, const std::string& subject);

}  // namespace varn::test::signing
