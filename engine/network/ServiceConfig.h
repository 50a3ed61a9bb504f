// Where the developer's services live and the keys they expect, from the game's configuration
// ("services.*"). Hosts fall back to the local services server; keys have no built-in value.
#pragma once

#include <cstddef>
#include <string>

namespace engine {

enum class ServiceHost { kBackup, kStatistics, kLobby, kDraftLobby, kCodes };

class ServiceConfig {
public:
    static constexpr const char* kDefaultHost = "http://127.0.0.1:8765";

    static std::string host(ServiceHost service);
    // The lobby and statistics post key.
    static std::string postKey();
    // The backup service's developer key.
    static std::string backupKey();
    // The codes service's developer key.
    static std::string codesKey();

    // The longest reply body of any request ("services.maxReplyBytes"), and of a backup download
    // ("services.maxBackupBytes"); a missing or non-positive setting takes the default.
    static constexpr size_t kDefaultMaxReplyBytes = 1 << 20;
    static constexpr size_t kDefaultMaxBackupBytes = 8 << 20;
    static size_t maxReplyBytes();
    static size_t maxBackupBytes();
};

}  // namespace engine
