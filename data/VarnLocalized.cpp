/*
 * Keeps one text table in a function-local slot. Each lookup goes through load() first, so the
 * slot is filled by the time it is read.
 */
#include "data/VarnLocalized.h"

#include <memory>

#include "engine/platform/Device.h"
#include "engine/platform/Log.h"

namespace {

constexpr const char* kFilePrefix = "languagedata/Localized_";

std::unique_ptr<VarnLocalized>& sharedSlot() {
    static std::unique_ptr<VarnLocalized> instance;
    return instance;
}

}  // namespace

VarnLocalized::VarnLocalized() { engine::log("VarnLocalized()"); }

VarnLocalized::~VarnLocalized() { engine::log("~VarnLocalized()"); }

void VarnLocalized::load() {
    auto& slot = sharedSlot();
    // The slot stays filled even after a failed read, so neither a failure nor a changed device
    // language leads to another read before purge().
    if (slot) return;
    slot.reset(new VarnLocalized());
    slot->m_table.loadFile(std::string(kFilePrefix) +
                           VarnTextTable::languageSuffix(engine::Device::getLanguage()));
}

std::string VarnLocalized::getString(const std::string& key) {
    load();
    return sharedSlot()->m_table.getString(key);
}

void VarnLocalized::purge() { sharedSlot().reset(); }
