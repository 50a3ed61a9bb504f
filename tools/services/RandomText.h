// Values that must not be guessed (game hashes, game ids, backup codes, file names of stored
// copies), all drawn from the system's cryptographic source.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace services {

// Nothing when the source fails.
std::optional<std::vector<unsigned char>> randomBytes(size_t count);
// Lowercase hex of that many random bytes.
std::optional<std::string> randomHex(size_t bytes);
// 1 to 2^31 - 1: an id that fits the game's 32-bit integers.
std::optional<int64_t> randomPositiveId();

// The same of bytes drawn elsewhere: their lowercase hex; the id of four bytes, nothing when they
// make 0 (draw again).
std::string hexOf(const std::vector<unsigned char>& bytes);
std::optional<int64_t> positiveIdOf(const std::vector<unsigned char>& bytes);

}  // namespace services
