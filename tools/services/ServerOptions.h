// The command line of varn-services: --port N (0 picks a free port), --data DIR (required: the
// SQLite file and the stored backups), --config FILE (default: varn-services.json beside the
// executable).
#pragma once

#include <optional>
#include <string>

namespace services {

struct ServerOptions {
    std::optional<int> port;
    std::string dataDir;
    std::string configPath;

    // Nothing on a bad command line; the usage is printed.
    static std::optional<ServerOptions> parse(int argc, char** argv);
};

}  // namespace services
