/*
 * Draws bytes from OpenSSL's generator and shapes them into hex text or a positive id. The shaping
 * functions take their bytes as an argument and draw nothing themselves, and a failed draw reaches
 * the caller as nullopt.
 */
#include "tools/services/RandomText.h"

#include <openssl/rand.h>

namespace services {

namespace {

constexpr uint32_t kPositive31Bits = 0x7fffffffu;

}  // namespace

std::optional<std::vector<unsigned char>> randomBytes(size_t count) {
    std::vector<unsigned char> bytes(count);
    if (count > 0 && RAND_bytes(bytes.data(), static_cast<int>(count)) != 1) return std::nullopt;
    return bytes;
}

std::string hexOf(const std::vector<unsigned char>& bytes) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string text;
    for (unsigned char byte : bytes) {
        text += kHex[byte >> 4];
        text += kHex[byte & 0x0f];
    }
    return text;
}

std::optional<int64_t> positiveIdOf(const std::vector<unsigned char>& bytes) {
    uint32_t value = 0;
    // The first byte ends up highest: 80 00 00 05 folds to 0x80000005, and the mask then clears
    // the top bit and leaves 5.
    for (unsigned char byte : bytes) value = (value << 8) | byte;
    value &= kPositive31Bits;
    if (value == 0) return std::nullopt;
    return static_cast<int64_t>(value);
}

std::optional<std::string> randomHex(size_t count) {
    auto bytes = randomBytes(count);
    if (!bytes) return std::nullopt;
    return hexOf(*bytes);
}

std::optional<int64_t> randomPositiveId() {
    // Only a draw that makes 0 repeats the loop; a failing source returns at once.
    for (;;) {
        auto bytes = randomBytes(sizeof(uint32_t));
        if (!bytes) return std::nullopt;
        if (auto id = positiveIdOf(*bytes)) return id;
    }
}

}  // namespace services
