/*
 * Draws bytes from randomBytes or, when a positive seed has filled stream_, from a seeded
 * generator, then shapes them into hex text or a positive id. Both shapes go through _bytes, so a
 * seeded run repeats only while the order of calls stays the same.
 */
#include "tools/services/LobbyRandom.h"

#include "tools/services/RandomText.h"

namespace services {

LobbyRandom::LobbyRandom(int seed, const std::string& lobby) {
    if (seed <= 0) return;
    // The lobby's name in the seed: the online and the draft lobby share the tables, not the draws.
    std::vector<uint32_t> words = {static_cast<uint32_t>(seed)};
    for (char c : lobby) words.push_back(static_cast<unsigned char>(c));
    std::seed_seq sequence(words.begin(), words.end());
    stream_.emplace(sequence);
}

std::optional<std::vector<unsigned char>> LobbyRandom::_bytes(size_t count) {
    if (!stream_) return randomBytes(count);
    std::vector<unsigned char> bytes(count);
    // Each byte takes a whole 64-bit draw and keeps its top eight bits.
    for (auto& byte : bytes) byte = static_cast<unsigned char>((*stream_)() >> 56);
    return bytes;
}

std::optional<std::string> LobbyRandom::hex(size_t bytes) {
    auto drawn = _bytes(bytes);
    if (!drawn) return std::nullopt;
    return hexOf(*drawn);
}

std::optional<int64_t> LobbyRandom::positiveId() {
    for (;;) {
        auto drawn = _bytes(sizeof(uint32_t));
        if (!drawn) return std::nullopt;
        // positiveIdOf may turn the four bytes down, and fresh ones are then drawn.
        if (auto id = positiveIdOf(*drawn)) return id;
    }
}

}  // namespace services
