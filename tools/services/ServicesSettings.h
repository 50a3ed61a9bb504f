// The server's configuration file: the port it listens on by default, the upload limit and the
// services' keys under the same names as the game's configuration ("services.postKey",
// "services.backupKey"), so that the two files pair up; the lobbies' hosts and limits are
// LobbySettings.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "tools/services/LobbySettings.h"

namespace services {

struct ServicesSettings {
    static constexpr int kDefaultPort = 8765;
    static constexpr size_t kDefaultMaxUploadBytes = 32u * 1024u * 1024u;
    static constexpr size_t kDefaultMaxBattleRows = 100;

    int port = kDefaultPort;
    size_t maxUploadBytes = kDefaultMaxUploadBytes;
    size_t maxBattleRows = kDefaultMaxBattleRows;
    std::string postKey;
    std::string backupKey;
    LobbySettings lobby;

    // Nothing when the file cannot be read or lacks a key; the reason is logged (never a key).
    static std::optional<ServicesSettings> load(const std::string& path);
};

}  // namespace services
