#include "engine/network/ServiceConfig.h"

#include "engine/platform/Config.h"

namespace engine {

namespace {

struct HostKey {
    ServiceHost service;
    const char* path;
};

constexpr HostKey kHostKeys[] = {
    {ServiceHost::kBackup, "services.backupHost"}, {ServiceHost::kStatistics, "services.statisticsHost"},
    {ServiceHost::kLobby, "services.lobbyHost"},   {ServiceHost::kDraftLobby, "services.draftLobbyHost"},
    {ServiceHost::kCodes, "services.codesHost"},
};

}  // namespace

std::string ServiceConfig::host(ServiceHost service) {
    for (const auto& entry : kHostKeys) {
        if (entry.service == service) return Config::shared().getString(entry.path, kDefaultHost);
    }
    return kDefaultHost;
}

std::string ServiceConfig::postKey() { return Config::shared().getString("services.postKey"); }

std::string ServiceConfig::backupKey() { return Config::shared().getString("services.backupKey"); }

std::string ServiceConfig::codesKey() { return Config::shared().getString("services.codesKey"); }

}  // namespace engine
