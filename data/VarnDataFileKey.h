// The 20-digit data-file key and the transform it drives: byte i of a data file is combined by
// exclusive-or with the value of key digit (i mod 20). The transform is its own inverse, so one
// operation enciphers and deciphers. The key comes from the configuration ("dataFileKey") and is
// never logged.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

class VarnDataFileKey {
public:
    static constexpr size_t kDigits = 20;
    static constexpr const char* kConfigKey = "dataFileKey";

    // nullopt unless the text is exactly 20 decimal digits.
    static std::optional<VarnDataFileKey> fromText(std::string_view text);
    // The configured key; logs one line (without the value) when it is missing or malformed.
    static std::optional<VarnDataFileKey> fromConfig();
    // The configured key for the data-file reader, parsed once and kept while the configured text
    // stays the same; nullptr (logged as fromConfig does) when it is missing or malformed.
    static const VarnDataFileKey* configured();

    // Applies the transform to bytes that start at file offset `offset`.
    void apply(unsigned char* data, size_t size, size_t offset = 0) const;
    void apply(std::string& bytes) const {
        apply(reinterpret_cast<unsigned char*>(bytes.data()), bytes.size());
    }

    // The digit values repeated over a whole number of key lengths and vector widths, so the hot
    // loop runs over fixed-size blocks that the compiler can vectorise.
    static constexpr size_t kPatternSize = kDigits * 16;

private:
    std::array<unsigned char, kPatternSize> m_pattern{};
};
