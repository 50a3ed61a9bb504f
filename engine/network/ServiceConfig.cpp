/*
 * Looks up service addresses, keys and size limits in the shared configuration. Each call reads
 * the setting again and nothing is cached here. Hosts go through the table kHostKeys, limits
 * through byteLimit().
 */
#include "engine/network/ServiceConfig.h"

#include "engine/platform/Config.h"

namespace engine {

namespace {

struct HostKey {
    ServiceHost service;
    const char* path;
};

// A new ServiceHost value needs a row here; without one host() quietly answers with kDefaultHost.
constexpr HostKey kHostKeys[] = {
    {ServiceHost::kBackup, "services.backupHost"}, {ServiceHost::kStatistics, "services.statisticsHost"},
    {ServiceHost::kLobby, "services.lobbyHost"},   {ServiceHost::kDraftLobby, "services.draftLobbyHost"},
    {ServiceHost::kCodes, "services.codesHost"},
};

size_t byteLimit(const char* path, size_t fallback) {
    const int configured = Config::shared().getInt(path, 0);
    // The sign is tested before the cast, since a negative number turned into size_t would become
    // a huge limit. So 500 is used as it is, while 0, -5 or a missing setting gives the fallback.
    return configured > 0 ? static_cast<size_t>(configured) : fallback;
}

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

size_t ServiceConfig::maxReplyBytes() { return byteLimit("services.maxReplyBytes", kDefaultMaxReplyBytes); }

size_t ServiceConfig::maxBackupBytes() {
    return byteLimit("services.maxBackupBytes", kDefaultMaxBackupBytes);
}

}  // namespace engine
