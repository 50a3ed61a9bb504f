#include "tools/services/ServicesSettings.h"

#include "engine/platform/Config.h"
#include "engine/platform/Log.h"

namespace services {

std::optional<ServicesSettings> ServicesSettings::load(const std::string& path) {
    engine::Config& config = engine::Config::shared();
    if (!config.loadFile(path)) return std::nullopt;
    ServicesSettings settings;
    settings.port = config.getInt("port", kDefaultPort);
    int maxUpload = config.getInt("maxUploadBytes", static_cast<int>(kDefaultMaxUploadBytes));
    int maxRows = config.getInt("maxBattleRows", static_cast<int>(kDefaultMaxBattleRows));
    settings.postKey = config.getString("services.postKey");
    settings.backupKey = config.getString("services.backupKey");
    if (maxUpload <= 0 || maxRows <= 0 || settings.port < 0 || settings.port > 65535) {
        engine::log("services: %s: port, maxUploadBytes or maxBattleRows out of range", path.c_str());
        return std::nullopt;
    }
    settings.maxUploadBytes = static_cast<size_t>(maxUpload);
    settings.maxBattleRows = static_cast<size_t>(maxRows);
    auto lobby = LobbySettings::read(config, path);
    if (!lobby) return std::nullopt;
    settings.lobby = *lobby;
    const char* missing = settings.postKey.empty()     ? "services.postKey"
                          : settings.backupKey.empty() ? "services.backupKey"
                                                       : nullptr;
    if (missing) {
        engine::log("services: %s has no %s", path.c_str(), missing);
        return std::nullopt;
    }
    return settings;
}

}  // namespace services
