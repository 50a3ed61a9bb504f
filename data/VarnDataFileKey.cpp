#include "data/VarnDataFileKey.h"

#include "engine/platform/Config.h"
#include "engine/platform/Log.h"

std::optional<VarnDataFileKey> VarnDataFileKey::fromText(std::string_view text) {
    if (text.size() != kDigits) return std::nullopt;
    VarnDataFileKey key;
    for (size_t i = 0; i < kDigits; ++i) {
        if (text[i] < '0' || text[i] > '9') return std::nullopt;
    }
    for (size_t i = 0; i < kPatternSize; ++i) {
        key.m_pattern[i] = static_cast<unsigned char>(text[i % kDigits] - '0');
    }
    return key;
}

std::optional<VarnDataFileKey> VarnDataFileKey::fromConfig() {
    auto key = fromText(engine::Config::shared().getString(kConfigKey));
    if (!key) engine::log("configuration: \"%s\" must be exactly 20 decimal digits", kConfigKey);
    return key;
}

const VarnDataFileKey* VarnDataFileKey::configured() {
    // Every data file is read through here, so the key is not parsed again for each one; the text is
    // still compared on every call so that a changed configuration takes effect at once.
    static std::string cachedText;
    static std::optional<VarnDataFileKey> cachedKey;
    std::string text = engine::Config::shared().getString(kConfigKey);
    if (!cachedKey || text != cachedText) {
        cachedKey = fromConfig();
        cachedText = cachedKey ? std::move(text) : std::string();
    }
    return cachedKey ? &*cachedKey : nullptr;
}

namespace {

// Everything from a pattern boundary on. Built for AVX2 as well where the CPU has it, since this
// pass should run as wide as the vector unit allows.
__attribute__((target_clones("avx2", "default"))) void applyAligned(unsigned char* data, size_t size,
                                                                    const unsigned char* pattern) {
    constexpr size_t kSize = VarnDataFileKey::kPatternSize;
    for (; size >= kSize; size -= kSize, data += kSize) {
        for (size_t j = 0; j < kSize; ++j) data[j] ^= pattern[j];
    }
    for (size_t j = 0; j < size; ++j) data[j] ^= pattern[j];
}

}  // namespace

void VarnDataFileKey::apply(unsigned char* data, size_t size, size_t offset) const {
    size_t phase = offset % kDigits;
    size_t i = 0;
    // Align the stream to the start of the pattern, then run whole blocks.
    while (i < size && phase != 0) {
        data[i++] ^= m_pattern[phase];
        phase = (phase + 1) % kDigits;
    }
    applyAligned(data + i, size - i, m_pattern.data());
}
