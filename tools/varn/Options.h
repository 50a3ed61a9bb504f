// The runner's command line. Parsing knows nothing of the engine, so it is tested on its own.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace varn::runner {

struct Options {
    std::string resources;  // empty: the configured root, else <bin>/../resources
    std::string writable;   // empty: the configured directory, else <bin>/../writable
    std::string config;     // empty: <bin>/../varn.json ($VARN_CONFIG wins over both)
    std::string script;
    std::string log;
    std::string screenshots;        // a directory for a picture at every scene change and on demand
    std::optional<double> seconds;  // simulated seconds to run at least
    std::optional<uint32_t> seed;
    std::optional<int> language;
    bool realtime = false;
    bool verbose = false;     // the log on stderr too
    bool everyFrame = false;  // step idle frames too instead of skipping them
    bool window = false;      // a real window, paced in real time
    bool help = false;
};

// Fills the options from the arguments after the program name; returns the fault, if any.
std::optional<std::string> parseOptions(const std::vector<std::string>& args, Options& options);

// One screen of help.
const char* usageText();

}  // namespace varn::runner
