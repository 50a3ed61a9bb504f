/*
 * Builds the digests that requests are checked against and compares them with what a client sent.
 * Each signature is a plain concatenation hashed once, so the order of the parts is part of the
 * protocol.
 */
#include "tools/services/Signatures.h"

#include "data/MD5.h"
#include "data/SHA1.h"

namespace services {

std::string sha1Hex(const std::string& text) { return SHA1::getString(text); }

std::string statisticsDigest(const std::string& text) { return MD5::getMD5String(text); }

bool sameSecret(std::string_view a, std::string_view b) {
    // Unequal lengths set a bit that the loop can only add to: "abc" against "abcd" matches in all
    // three compared bytes and still ends at 1.
    unsigned char difference = a.size() == b.size() ? 0 : 1;
    size_t length = a.size() < b.size() ? a.size() : b.size();
    for (size_t i = 0; i < length; ++i) {
        difference |= static_cast<unsigned char>(a[i] ^ b[i]);
    }
    return difference == 0;
}

bool isBackupDeveloperKey(const std::string& field, const std::string& configuredKey) {
    // Without this an empty field would equal an empty configured key.
    if (configuredKey.empty()) return false;
    return sameSecret(field, sha1Hex(configuredKey)) || sameSecret(field, configuredKey);
}

std::string backupPostKey(const std::string& gameId, const std::string& platformId,
                          const std::string& languageId, const std::string& developerKey,
                          const std::string& userHash) {
    return sha1Hex(gameId + platformId + languageId + developerKey + userHash);
}

std::string codePostKey(const std::string& keyDigest, const std::string& gameId, const std::string& code,
                        const std::string& userHash) {
    return sha1Hex(keyDigest + gameId + code + userHash);
}

std::string statisticsSignature(const std::string& postKey, const std::string& platformId,
                                const std::string& gameId, const std::string& languageId,
                                const std::string& subject) {
    // The platform id comes before the game id here, the reverse of backupPostKey.
    return statisticsDigest(postKey + platformId + gameId + languageId + subject + postKey);
}

}  // namespace services
