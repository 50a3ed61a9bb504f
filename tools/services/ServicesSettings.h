// The server's configuration file: the port it listens on by default, the limits that keep one
// client from taking the server (request deadline, connections, bodies in memory, field and upload
// sizes), the services' keys under the same names as the game's configuration ("services.postKey",
// "services.backupKey", "services.codesKey"), so that the two files pair up, and the file of
// promotional codes; the lobbies' hosts and limits are LobbySettings.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "tools/services/LobbySettings.h"
#include "tools/services/PromoCodes.h"

namespace services {

struct ServicesSettings {
    static constexpr int kDefaultPort = 8765;
    static constexpr size_t kDefaultMaxUploadBytes = 32u * 1024u * 1024u;
    static constexpr size_t kDefaultMaxBattleRows = 100;
    // A backup of the largest size crosses a slow local network well within this.
    static constexpr int kDefaultRequestSeconds = 30;
    // An idle or slow connection costs the server well under a kilobyte beside its socket, so
    // many slow clients from many addresses do not crowd out the rest.
    static constexpr size_t kDefaultMaxConnections = 20000;
    // Every game client on one machine together uses a handful.
    static constexpr size_t kDefaultMaxConnectionsPerAddress = 64;
    // Two uploads of the largest size at once.
    static constexpr size_t kDefaultMaxBodyBytesInFlight = 2 * kDefaultMaxUploadBytes;
    // As much as a whole form-encoded body may hold.
    static constexpr size_t kDefaultMaxFieldBytes = 8192;
    // Backup codes are for moving to a new device soon after an upload.
    static constexpr int kDefaultCodeSeconds = 7 * 24 * 3600;

    int port = kDefaultPort;
    size_t maxUploadBytes = kDefaultMaxUploadBytes;
    size_t maxBattleRows = kDefaultMaxBattleRows;
    int requestSeconds = kDefaultRequestSeconds;
    size_t maxConnections = kDefaultMaxConnections;
    size_t maxConnectionsPerAddress = kDefaultMaxConnectionsPerAddress;
    size_t maxBodyBytesInFlight = kDefaultMaxBodyBytesInFlight;
    size_t maxFieldBytes = kDefaultMaxFieldBytes;
    int codeSeconds = kDefaultCodeSeconds;
    std::string postKey;
    std::string backupKey;
    // Without it the codes service refuses every request.
    std::string codesKey;
    // "clockFile" (relative to the configuration): the file the services read their time from,
    // for tests (ServicesClock); empty for the system clock.
    std::string clockFile;
    // From the file named by "codesFile" (relative to the configuration), when there is one.
    std::vector<PromoCode> codes;
    LobbySettings lobby;

    // Nothing when the file cannot be read, a limit is out of range or a key is missing; the
    // reason is logged (never a key).
    static std::optional<ServicesSettings> load(const std::string& path);
};

}  // namespace services
