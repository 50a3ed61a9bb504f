#include "tests/support/ServiceSigning.h"

#include <cctype>
#include <cstdio>

#include "data/MD5.h"
#include "data/SHA1.h"

namespace varn::test::signing {

std::string encodeForm(const std::vector<std::pair<std::string, std::string>>& form) {
    std::string body;
    for (const auto& [name, value] : form) {
        if (!body.empty()) body += '&';
        body += name + "=";
        for (unsigned char c : value) {
            if (std::isalnum(c)) {
                body += static_cast<char>(c);
            } else {
                char escaped[4];
                std::snprintf(escaped, sizeof escaped, "%%%02X", c);
                body += escaped;
            }
        }
    }
    return body;
}

std::string sha1(const std::string& text) { return SHA1::getString(text); }

std::string backupPostKey(int languageId, const std::string& developerKeyField, const std::string& userHash) {
    return sha1(std::to_string(kGameId) + std::to_string(kPlatformId) + std::to_string(languageId) +
                developerKeyField + userHash);
}

std::string codePostKey(const std::string& keyDigest, const std::string& code, const std::string& userHash) {
    return sha1(keyDigest + std::to_string(kGameId) + code + userHash);
}

std::string statisticsMd5(const std::string& postKey, int languageId, const std::string& subject) {
    return MD5::getMD5String(postKey + std::to_string(kPlatformId) + std::to_string(kGameId) +
                             std::to_string(languageId) + subject + postKey);
}

}  // namespace varn::test::signing
