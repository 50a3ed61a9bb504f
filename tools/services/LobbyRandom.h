// Where a lobby draws its game ids and game hashes from: the system's cryptographic source, or, for
// tests that must repeat, a stream of the "lobby.randomSeed" setting (one stream per lobby), so
// that the same requests give the same ids and hashes run after run. Never seeded in play: a
// seeded hash can be foretold.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace services {

class LobbyRandom {
public:
    // Seed 0: the cryptographic source.
    LobbyRandom(int seed, const std::string& lobby);

    // Nothing when the source fails.
    std::optional<std::string> hex(size_t bytes);
    std::optional<int64_t> positiveId();

private:
    std::optional<std::vector<unsigned char>> _bytes(size_t count);

    std::optional<std::mt19937_64> stream_;
};

}  // namespace services
