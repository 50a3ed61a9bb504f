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

void VarnDataFileKey::apply(unsigned char* data, size_t size, size_t offset) const {
    size_t phase = offset % kDigits;
    size_t i = 0;
    // Align the stream to the start of the pattern, then run whole blocks.
    while (i < size && phase != 0) {
        data[i++] ^= m_pattern[phase];
        phase = (phase + 1) % kDigits;
    }
    for (; i + kPatternSize <= size; i += kPatternSize) {
        unsigned char* block = data + i;
        for (size_t j = 0; j < kPatternSize; ++j) block[j] ^= m_pattern[j];
    }
    for (size_t j = 0; i < size; ++i, ++j) data[i] ^= m_pattern[j];
}
