// varn-sim's command line. Parsing knows nothing of the engine, so it is tested on its own.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace varn::sim {

struct SimOptions {
    int games = 0;                   // battles for every ordered pair of decks
    std::vector<std::string> decks;  // ids or names; empty: every deck of the data base
    uint64_t seed = 1;
    int threads = 0;  // 0: every core
    std::string db;   // a player's data base; empty: the packaged one
    std::string csv;
    std::string svg;
    std::string config;     // empty: <bin>/../varn.json
    std::string resources;  // empty: the configured root, else <bin>/../resources
    bool progress = true;   // the progress bar on stderr (runs over a second)
    bool help = false;
};

// Fills the options from the arguments after the program name; returns the fault, if any.
std::optional<std::string> parseSimOptions(const std::vector<std::string>& args, SimOptions& options);

const char* simUsageText();

}  // namespace varn::sim
