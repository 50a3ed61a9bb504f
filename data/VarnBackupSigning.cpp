/*
 * Hashes the fields joined without separators, so their order is part of the key: language 3
 * starts the text with "1723".
 */
#include "data/VarnBackupSigning.h"

#include "data/SHA1.h"

namespace VarnBackupSigning {

std::string postKey(int language, const std::string& developerKeyDigest, const std::string& userHash) {
    return SHA1::getString(std::to_string(kGameId) + std::to_string(kPlatformId) + std::to_string(language) +
                           developerKeyDigest + userHash);
}

}  // namespace VarnBackupSigning
