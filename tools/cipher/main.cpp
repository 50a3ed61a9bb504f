// varn-cipher: enciphers or deciphers data files with the configured data-file key (the transform
// is its own inverse).
//   varn-cipher [--config FILE] INPUT OUTPUT      one file
//   varn-cipher --package DIR [--config FILE]     every plain data file of an app package
// The configuration defaults to $VARN_CONFIG or "varn.json". The key itself is never printed.
#include <cstdio>
#include <string>
#include <vector>

#include "data/VarnCryptoPackage.h"
#include "data/VarnDataFileKey.h"
#include "engine/platform/Config.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/Log.h"

namespace {

constexpr int kExitOk = 0;
constexpr int kExitFailure = 1;
// Kept apart from kExitFailure so that a caller can tell a wrong command line from a run that
// failed.
constexpr int kExitUsage = 2;

struct Options {
    std::string config = engine::Config::pathFromEnvironment("varn.json");
    // Empty means single-file mode; parse and main both choose the mode by this.
    std::string package;
    std::vector<std::string> files;
};

int usage() {
    std::fprintf(stderr,
                 "usage: varn-cipher [--config FILE] INPUT OUTPUT\n"
                 "       varn-cipher --package DIR [--config FILE]\n");
    return kExitUsage;
}

// Options and file names may come in any order, and a repeated option keeps its last value.
bool parse(int argc, char** argv, Options& options) {
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // An option in last place has no value to take, so it falls through to the dash test below
        // and is refused.
        if ((arg == "--config" || arg == "--package") && i + 1 < argc) {
            (arg == "--config" ? options.config : options.package) = argv[++i];
        } else if (!arg.empty() && arg.front() == '-') {
            return false;
        } else {
            options.files.push_back(arg);
        }
    }
    // Exactly two files without a package, or none with one; main relies on this when it indexes
    // files.
    return options.package.empty() ? options.files.size() == 2 : options.files.empty();
}

// The whole input is read and transformed in memory before the output is written, so both paths
// may name the same file.
int runFile(const std::string& input, const std::string& output, const VarnDataFileKey& key) {
    auto* files = engine::FileUtils::getInstance();
    auto bytes = files->readFile(input);
    if (!bytes) {
        engine::log("varn-cipher: cannot read %s", input.c_str());
        return kExitFailure;
    }
    key.apply(*bytes);
    if (!files->writeStringToFile(*bytes, output)) return kExitFailure;
    return kExitOk;
}

int runPackage(const std::string& dir, const VarnDataFileKey& key) {
    if (!engine::FileUtils::getInstance()->isDirectoryExist(dir)) {
        engine::log("varn-cipher: %s is not a directory", dir.c_str());
        return kExitFailure;
    }
    VarnCryptoPackage::Result result;
    bool ok = VarnCryptoPackage::build(dir, key, &result);
    // The counts are logged whether or not the build succeeded; the exit code follows build's
    // return value alone.
    engine::log("varn-cipher: %d written, %d unchanged, %d removed, %d skipped, %d failed", result.written,
                result.unchanged, result.removed, result.skipped, result.failed);
    return ok ? kExitOk : kExitFailure;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    if (!parse(argc, argv, options)) return usage();
    // The configuration has to be loaded before fromConfig is asked for the key. Failing at either
    // step ends the run before any data file is read or written.
    if (!engine::Config::shared().loadFile(options.config)) return kExitFailure;
    auto key = VarnDataFileKey::fromConfig();
    if (!key) return kExitFailure;
    return options.package.empty() ? runFile(options.files[0], options.files[1], *key)
                                   : runPackage(options.package, *key);
}
