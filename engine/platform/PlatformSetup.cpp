#include "engine/platform/PlatformSetup.h"

#include <filesystem>

#include "engine/platform/Config.h"
#include "engine/platform/Device.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "engine/platform/WallClock.h"

namespace engine {

bool setUpPlatformFromConfig() {
    const Config& config = Config::shared();
    std::string root = config.getPath("resourcesRoot");
    std::error_code ec;
    if (root.empty() || !std::filesystem::is_directory(root, ec)) {
        log("resources root not found: %s", root.empty() ? "(not configured)" : root.c_str());
        return false;
    }
    auto* files = FileUtils::getInstance();
    files->setResourcesRoot(root);
    std::string writable = config.getPath("writableDir");
    if (!writable.empty()) files->setWritablePath(writable);
    Device::setLanguage(config.getInt("deviceLanguage", 0));
    Device::setDeviceId(config.getString("deviceId", "0"));
    return true;
}

void resetPlatform() {
    FileUtils::destroyInstance();
    Device::reset();
    WallClock::useSystem();
    Random::unfix();
}

}  // namespace engine
