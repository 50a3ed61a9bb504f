/*
 * Reads the command line as strict pairs of option and value, and stops at the first bad one with
 * a message and the usage on stderr. A port that was not given stays unset for the caller to see,
 * while a missing config path is filled in.
 */
#include "tools/services/ServerOptions.h"

#include <cstdio>
#include <filesystem>
#include <string_view>
#include <system_error>

#include "tools/services/ServiceForm.h"

namespace services {

namespace {

constexpr const char* kDefaultConfigName = "varn-services.json";
constexpr int kMaxPort = 65535;

// Linux's /proc link gives the executable's real place, whatever the current directory is. If it
// cannot be read, the bare name is returned, which is relative to that directory.
std::string besideExecutable(const char* name) {
    std::error_code error;
    auto self = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) return name;
    return (self.parent_path() / name).string();
}

std::optional<ServerOptions> usage(const char* message) {
    std::fprintf(stderr, "varn-services: %s\nusage: varn-services --port N --data DIR [--config FILE]\n",
                 message);
    return std::nullopt;
}

}  // namespace

std::optional<ServerOptions> ServerOptions::parse(int argc, char** argv) {
    ServerOptions options;
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        if (i + 1 >= argc) return usage("missing value");
        std::string value = argv[++i];
        if (arg == "--port") {
            // The length check comes before std::stoi, which throws on a number too large for int;
            // five characters make at most 99999.
            if (!isInteger(value) || value.size() > 5 || std::stoi(value) < 0 ||
                std::stoi(value) > kMaxPort) {
                return usage("bad port");
            }
            options.port = std::stoi(value);
        } else if (arg == "--data") {
            options.dataDir = value;
        } else if (arg == "--config") {
            options.configPath = value;
        } else {
            return usage("unknown option");
        }
    }
    if (options.dataDir.empty()) return usage("--data is required");
    if (options.configPath.empty()) options.configPath = besideExecutable(kDefaultConfigName);
    return options;
}

}  // namespace services
