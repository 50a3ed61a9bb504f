// The lobby services' part of the server configuration: where the online and the draft lobby
// live (the game's "services.lobbyHost" and "services.draftLobbyHost", whose path part, if any,
// goes before the lobby's path) and the limits that keep the lobbies small and fresh.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

namespace engine {
class Config;
}  // namespace engine

namespace services {

struct LobbySettings {
    // The host polls its game every 5 s; a minute of silence means the host is gone.
    static constexpr int kDefaultGameSeconds = 60;
    // The main menu reports its player every 30 s.
    static constexpr int kDefaultOnlineSeconds = 60;
    static constexpr int kDefaultMaxListedGames = 50;
    // A player's machine, a household behind one address: a few games each.
    static constexpr int kDefaultMaxGamesPerAddress = 3;
    // A player name is at most 15 characters of up to 4 bytes each.
    static constexpr int kDefaultMaxTextBytes = 64;
    static constexpr int kDefaultOldestVersion = 370;
    // Both sides have sent their game over: a little while for their last replies.
    static constexpr int kDefaultFinishedSeconds = 10;

    // The path before the lobby's own, "" or "/draft"; from the hosts' URLs.
    std::string onlinePrefix;
    std::string draftPrefix;
    // A game nobody has touched for this long is dropped (0: at once), its battle too.
    int gameSeconds = kDefaultGameSeconds;
    // A battle both sides have ended is dropped once neither side has been heard of for this long.
    int finishedSeconds = kDefaultFinishedSeconds;
    // A player counts as online this long after the last request that named them.
    int onlineSeconds = kDefaultOnlineSeconds;
    size_t maxListedGames = kDefaultMaxListedGames;
    // One list shows at most this many games hosted from one address.
    int maxGamesPerAddress = kDefaultMaxGamesPerAddress;
    size_t maxTextBytes = kDefaultMaxTextBytes;
    // Older game versions are told so in the waiting-games reply.
    int oldestVersion = kDefaultOldestVersion;

    // Nothing when a value is out of range or a host is not a URL; the reason is logged.
    static std::optional<LobbySettings> read(const engine::Config& config, const std::string& file);
};

// The path part of a host URL without its trailing '/': "" for "http://127.0.0.1:8765", "/draft"
// for "http://127.0.0.1:8765/draft/"; nothing when it is not an http(s) URL of plain path segments.
std::optional<std::string> hostPathPrefix(const std::string& url);

}  // namespace services
