/*
 * Keeps one campaign's texts in a single slot that the static methods share. loadFile() builds the
 * object, forms a file name from the device language and hands the path to the text table, which
 * getString() then asks. purge() empties the slot, and only then does loadFile() read again.
 */
#include "data/VarnCamLocalized.h"

#include <cstdio>
#include <memory>
#include <vector>

#include "data/VarnCryptoPath.h"
#include "engine/platform/Device.h"
#include "engine/platform/Log.h"

namespace {

constexpr const char* kFilePrefix = "Campaign_";

std::unique_ptr<VarnCamLocalized>& sharedSlot() {
    static std::unique_ptr<VarnCamLocalized> instance;
    return instance;
}

std::string campaignTextPath(const std::string& folder, const std::string& fileName) {
    const char* pattern = VarnCryptoPath::sharedCryptoPath()->getCryptoPath(kCryptoPathCampaignText);
    // The first call only measures and the second writes, with one byte more for the terminating
    // zero: 30 characters need a buffer of 31.
    int length = std::snprintf(nullptr, 0, pattern, folder.c_str(), fileName.c_str());
    if (length < 0) return {};
    std::vector<char> path(static_cast<size_t>(length) + 1);
    std::snprintf(path.data(), path.size(), pattern, folder.c_str(), fileName.c_str());
    return std::string(path.data(), static_cast<size_t>(length));
}

}  // namespace

VarnCamLocalized::VarnCamLocalized() { engine::log("VarnCamLocalized()"); }

VarnCamLocalized::~VarnCamLocalized() { engine::log("~VarnCamLocalized()"); }

void VarnCamLocalized::loadFile(const std::string& folder) {
    auto& slot = sharedSlot();
    if (slot) return;
    // The slot is filled before the name check, so after a refused folder getString() asks an
    // unfilled table, and further loads return early until purge().
    slot.reset(new VarnCamLocalized());
    if (!VarnCryptoPath::isPlainName(folder)) {
        engine::log("campaign folder name \"%s\" refused", folder.c_str());
        return;
    }
    const std::string fileName =
        std::string(kFilePrefix) + VarnTextTable::languageSuffix(engine::Device::getLanguage());
    slot->m_table.loadFile(campaignTextPath(folder, fileName));
}

std::string VarnCamLocalized::getString(const std::string& key) {
    auto& slot = sharedSlot();
    if (!slot) return kNotFilePath;
    return slot->m_table.getString(key);
}

void VarnCamLocalized::purge() { sharedSlot().reset(); }
