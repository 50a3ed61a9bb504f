/*
 * Holds both path patterns of each data-file tag and hands out the one the switch selects. The
 * shared object copies the constant table into strings when it is built, and getCryptoPath picks
 * from that copy. plainPattern and cryptoPattern read the constant table directly and need no
 * object. After purge the next sharedCryptoPath call builds a new object, whose switch is back at
 * enciphered.
 */
#include "data/VarnCryptoPath.h"

#include <array>
#include <memory>

#include "engine/platform/Log.h"

namespace {

struct PathPatterns {
    const char* plain;
    const char* crypto;
};

// Indexed by tag. Placeholders take the same arguments in the same order in both columns.
constexpr std::array<PathPatterns, kCryptoPathTagCount> kPathTable = {{
    {"datacard/listcard", "cryptodatacard/listcard.cvarn"},
    {"datashop/listavatars", "cryptodatashop/listavatars.cvarn"},
    {"datashop/listboosters", "cryptodatashop/listboosters.cvarn"},
    {"datashop/listcardback", "cryptodatashop/listcardback.cvarn"},
    {"datashop/listcampaign", "cryptodatashop/listcampaign.cvarn"},
    {"", ""},
    {"campaign/%s/mission%d/reward.json", "cryptocampaign/%s/mission%d/reward.cvarn"},
    {"campaign/%s/%s", "cryptocampaign/%s/%s"},
    {"datashop/%s.json", "cryptodatashop/%s.cvarn"},
    {"datashop/probability.json", "cryptodatashop/probability.cvarn"},
    {"campaign/%s/mission%d/", "cryptocampaign/%s/mission%d/"},
    {"%ssetting%d.json", "%ssetting%d.cvarn"},
    {"%s%s.varn", "%s%s.cvarn"},
    {"datacard/%s.json", "cryptodatacard/%s.cvarn"},
    {"datadraft/listconditions", "cryptodatadraft/listconditions.cvarn"},
    {"datadraft/prizes.json", "cryptodatadraft/prizes.cvarn"},
}};

std::unique_ptr<VarnCryptoPath>& sharedSlot() {
    static std::unique_ptr<VarnCryptoPath> instance;
    return instance;
}

}  // namespace

VarnCryptoPath::VarnCryptoPath() {
    m_paths.reserve(kPathTable.size());
    for (const auto& entry : kPathTable) m_paths.emplace_back(entry.plain, entry.crypto);
}

VarnCryptoPath::~VarnCryptoPath() = default;

VarnCryptoPath* VarnCryptoPath::sharedCryptoPath() {
    auto& slot = sharedSlot();
    // Uses new because make_unique cannot reach the private constructor.
    if (!slot) slot.reset(new VarnCryptoPath());
    return slot.get();
}

// Ends the life of the shared object and of the strings behind getCryptoPath's results, so neither
// pointer may be kept across this call.
void VarnCryptoPath::purge() { sharedSlot().reset(); }

bool VarnCryptoPath::isPlainName(const std::string& name) {
    // "deck.1" passes, but "a..b" is refused, since two dots in a row are refused anywhere in the
    // name. The explicit length of 3 keeps the zero byte among the forbidden characters.
    return !name.empty() && name != "." && name.find("..") == std::string::npos &&
           name.find_first_of(std::string_view("/\\\0", 3)) == std::string::npos;
}

const char* VarnCryptoPath::getCryptoPath(enumVarnCryptoPathTag tag) const {
    if (!isValidTag(tag)) {
        engine::log("VarnCryptoPath: unknown data-file tag %d", static_cast<int>(tag));
        return "";
    }
    const auto& entry = m_paths[static_cast<size_t>(tag)];
    return m_desableCrypto ? entry.first.c_str() : entry.second.c_str();
}

std::string VarnCryptoPath::plainPattern(enumVarnCryptoPathTag tag) {
    return isValidTag(tag) ? kPathTable[static_cast<size_t>(tag)].plain : "";
}

std::string VarnCryptoPath::cryptoPattern(enumVarnCryptoPathTag tag) {
    return isValidTag(tag) ? kPathTable[static_cast<size_t>(tag)].crypto : "";
}
