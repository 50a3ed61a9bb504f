// The table of data files: for each tag, the path pattern of the plain file and of its enciphered
// twin under the "crypto" trees, and which of the two is in use for this run. One shared instance,
// built on first use and freed by purge().
#pragma once

#include <string>
#include <utility>
#include <vector>

// Tag numbers are stored and passed around as plain integers, so the values are fixed.
enum enumVarnCryptoPathTag : int {
    kCryptoPathListCard = 0,
    kCryptoPathListAvatars = 1,
    kCryptoPathListBoosters = 2,
    kCryptoPathListCardBack = 3,
    kCryptoPathListCampaign = 4,
    kCryptoPathReserved = 5,
    kCryptoPathMissionReward = 6,  // campaign folder, mission number
    kCryptoPathCampaignText = 7,   // campaign folder, text-file name; never enciphered
    kCryptoPathShopElement = 8,    // element name
    kCryptoPathProbability = 9,
    kCryptoPathMissionDir = 10,      // campaign folder, mission number
    kCryptoPathMissionSetting = 11,  // mission directory, difficulty
    kCryptoPathMissionDeck = 12,     // mission directory, deck-file name
    kCryptoPathCardFile = 13,        // card identifier
    kCryptoPathListConditions = 14,
    kCryptoPathDraftPrizes = 15,
    kCryptoPathTagCount = 16,
};

class VarnCryptoPath {
public:
    static VarnCryptoPath* sharedCryptoPath();
    static void purge();

    virtual ~VarnCryptoPath();

    // The pattern in use: plain while the crypto switch is on, else enciphered. An unknown tag (or
    // the reserved one) gives an empty pattern and, for an unknown tag, a log line.
    const char* getCryptoPath(enumVarnCryptoPathTag tag) const;
    void setDesableCrypto(bool disable) { m_desableCrypto = disable; }
    bool isDesableCrypto() const { return m_desableCrypto; }

    // Both patterns of a tag whatever the switch says; for tools and checks of the package.
    static std::string plainPattern(enumVarnCryptoPathTag tag);
    static std::string cryptoPattern(enumVarnCryptoPathTag tag);
    static bool isValidTag(int tag) { return tag >= 0 && tag < kCryptoPathTagCount; }
    // Whether a name from outside (a data base, a data file, a peer) may fill a pattern's "%s": one
    // plain name that cannot climb out of the folder the pattern names.
    static bool isPlainName(const std::string& name);

private:
    VarnCryptoPath();

    std::vector<std::pair<std::string, std::string>> m_paths;  // (plain, enciphered) by tag
    bool m_desableCrypto = false;
};
