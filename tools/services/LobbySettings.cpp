/*
 * Builds the lobby limits and the two path prefixes out of the server configuration. The settings
 * start from their defaults, the integers are overridden and range-checked table by table, and the
 * host URLs come last, reduced to their path part. The first bad value is logged and ends the read
 * with nothing, so a caller gets either a complete set or none.
 */
#include "tools/services/LobbySettings.h"

#include <string_view>

#include "engine/platform/Config.h"
#include "tools/services/ServicesLog.h"

namespace services {

namespace {

constexpr std::string_view kSchemes[] = {"http://", "https://"};

bool isPathCharacter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '/' ||
           c == '-' || c == '_' || c == '.';
}

// The integer settings and their lower bounds, in the order they are checked.
struct IntegerSetting {
    const char* key;
    // A pointer to member, so one loop can both read the default from the settings and write the
    // checked value back.
    int LobbySettings::*field;
    int minimum;
};

constexpr IntegerSetting kIntegers[] = {
    {"lobby.gameSeconds", &LobbySettings::gameSeconds, 0},
    {"lobby.finishedSeconds", &LobbySettings::finishedSeconds, 0},
    {"lobby.onlineSeconds", &LobbySettings::onlineSeconds, 0},
    {"lobby.oldestVersion", &LobbySettings::oldestVersion, 0},
    {"lobby.maxGamesPerAddress", &LobbySettings::maxGamesPerAddress, 1},
};

}  // namespace

// With the scheme cut off, "host/draft/" has its first slash at 4, which gives "/draft/" and,
// without the trailing slash, "/draft". A host with no slash gives "", which is a valid result and
// differs from nothing.
std::optional<std::string> hostPathPrefix(const std::string& url) {
    std::string_view rest(url);
    bool hasScheme = false;
    for (std::string_view scheme : kSchemes) {
        if (rest.substr(0, scheme.size()) == scheme) {
            rest.remove_prefix(scheme.size());
            hasScheme = true;
            break;
        }
    }
    if (!hasScheme) return std::nullopt;
    size_t slash = rest.find('/');
    // A slash right behind the scheme means that the host name is empty.
    if (slash == 0) return std::nullopt;
    if (slash == std::string_view::npos) return std::string();
    std::string_view path = rest.substr(slash);
    while (!path.empty() && path.back() == '/') path.remove_suffix(1);
    // This also turns away a query, a fragment and percent escapes, as '?', '#' and '%' are not in
    // the set.
    for (char c : path) {
        if (!isPathCharacter(c)) return std::nullopt;
    }
    if (path.find("..") != std::string_view::npos || path.find("//") != std::string_view::npos) {
        return std::nullopt;
    }
    return std::string(path);
}

std::optional<LobbySettings> LobbySettings::read(const engine::Config& config, const std::string& file) {
    LobbySettings settings;
    for (const auto& entry : kIntegers) {
        int value = config.getInt(entry.key, settings.*entry.field);
        if (value < entry.minimum) {
            log("services: %s: %s out of range", file.c_str(), entry.key);
            return std::nullopt;
        }
        settings.*entry.field = value;
    }
    // Read as int and checked before the cast: a negative number turned into size_t would become a
    // huge limit.
    int listed = config.getInt("lobby.maxListedGames", kDefaultMaxListedGames);
    int textBytes = config.getInt("lobby.maxTextBytes", kDefaultMaxTextBytes);
    if (listed <= 0 || textBytes <= 0) {
        log("services: %s: lobby.maxListedGames or lobby.maxTextBytes out of range", file.c_str());
        return std::nullopt;
    }
    settings.maxListedGames = static_cast<size_t>(listed);
    settings.maxTextBytes = static_cast<size_t>(textBytes);

    // Without a host the lobby sits at the server's root, where the game's default hosts point.
    struct Host {
        const char* key;
        std::string* prefix;
    };
    const Host hosts[] = {{"services.lobbyHost", &settings.onlinePrefix},
                          {"services.draftLobbyHost", &settings.draftPrefix}};
    for (const auto& host : hosts) {
        // An absent key keeps the empty prefix; a key that is present must hold a URL, or the
        // whole read fails.
        if (!config.has(host.key)) continue;
        auto prefix = hostPathPrefix(config.getString(host.key));
        if (!prefix) {
            log("services: %s: %s is not a host URL", file.c_str(), host.key);
            return std::nullopt;
        }
        *host.prefix = *prefix;
    }
    return settings;
}

}  // namespace services
