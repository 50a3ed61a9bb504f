/*
 * Turns the odds data file into percentages and the percentages into the rarity counts of one
 * pack. Loading starts from the defaults and overwrites them key by key; a pack starts from its
 * guarantees and fills the remaining cards with rolls.
 */
#include "menus/VarnBoosterOdds.h"

#include <algorithm>
#include <cmath>

#include "engine/network/JsonReader.h"
#include "engine/platform/Random.h"
#include "menus/VarnObjectFile.h"

namespace {

struct OddsKey {
    const char* key;
    int VarnBoosterOdds::*field;
};
constexpr OddsKey kOddsKeys[] = {
    {"ProbabilityPlatinum", &VarnBoosterOdds::platinum},
    {"ProbabilityGold", &VarnBoosterOdds::gold},
    {"ProbabilitySilver", &VarnBoosterOdds::silver},
};

enum Rarity { kBronze = 0, kSilver = 1, kGold = 2, kPlatinum = 3 };

}  // namespace

VarnBoosterOdds VarnBoosterOdds::load() {
    VarnBoosterOdds odds;
    VarnObjectFile::readMembers(kCryptoPathProbability, [&odds](const engine::JsonMember& member) {
        // A value of another type is skipped, so that key keeps its default.
        if (!member.isNumber()) return;
        // A percentage beyond 0-100 means nothing; clamping keeps the sums of the rolls in range.
        const int percent = static_cast<int>(std::clamp(std::trunc(member.number), 0.0, 100.0));
        for (const auto& key : kOddsKeys)
            if (member.name == key.key) odds.*key.field = percent;
    });
    return odds;
}

// The thresholds add up from platinum down: with 5, 10 and 15, rolls 0-4 give platinum, 5-14 gold,
// 15-29 silver and 30-99 bronze.
int VarnBoosterOdds::rarityOfRoll(int roll) const {
    if (roll < platinum) return kPlatinum;
    if (roll < platinum + gold) return kGold;
    if (roll < platinum + gold + silver) return kSilver;
    return kBronze;
}

VarnPackRarities VarnBoosterOdds::rollPack(int guaranteedPlatinum, int guaranteedGold, int guaranteedSilver,
                                           int cardCount) const {
    VarnPackRarities pack{std::max(0, guaranteedPlatinum), std::max(0, guaranteedGold),
                          std::max(0, guaranteedSilver), 0};
    int rolls = std::max(0, cardCount - (pack.platinum + pack.gold + pack.silver));
    // Indexed by Rarity, so the order must follow the enum's values.
    int* byRarity[] = {&pack.bronze, &pack.silver, &pack.gold, &pack.platinum};
    while (rolls-- > 0) ++*byRarity[rarityOfRoll(engine::Random::next() % kRollRange)];
    return pack;
}
