#include "tests/fuzz/FuzzEnvironment.h"

#include <cstdio>
#include <cstdlib>

#include "data/VarnCryptoPath.h"
#include "engine/base/Ref.h"
#include "engine/platform/Config.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/Log.h"
#include "engine/platform/PlatformSetup.h"

namespace varn::fuzz {

FuzzEnvironment& FuzzEnvironment::get() {
    static FuzzEnvironment environment;
    return environment;
}

FuzzEnvironment::FuzzEnvironment() {
    // Millions of inputs each log a few lines; nobody reads them.
    engine::LogSink::setStderrEnabled(false);
    auto& config = engine::Config::shared();
    if (!config.loadFile(VARN_BUILD_DIR "/varn.json")) {
        std::fprintf(stderr, "fuzz: cannot read %s\n", VARN_BUILD_DIR "/varn.json");
        std::abort();
    }
    config.setString("resourcesRoot", VARN_PACKAGE_DIR);
    config.setString("writableDir", writable_.str());
    if (!engine::setUpPlatformFromConfig()) {
        std::fprintf(stderr, "fuzz: cannot set up the platform on %s\n", VARN_PACKAGE_DIR);
        std::abort();
    }
    engine::FileUtils::getInstance()->addSearchPath(input_.str(), true);
    // Targets read the plain files; the deciphering reader has a target of its own.
    VarnCryptoPath::sharedCryptoPath()->setDesableCrypto(true);
}

std::string FuzzEnvironment::write(const std::string& relative, const uint8_t* data, size_t size) const {
    // Written behind the file utilities' back, into one of their search paths.
    engine::FileUtils::getInstance()->purgeCachedEntries();
    return input_.write(relative, std::string(reinterpret_cast<const char*>(data), size));
}

void FuzzEnvironment::endInput() { engine::AutoreleasePool::drain(); }

}  // namespace varn::fuzz
