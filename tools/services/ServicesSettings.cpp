/*
 * Turns the configuration file into one settings value, or into nothing at the first fault. A
 * table ties each integer key to the field it fills and the range it must keep, and one loop
 * handles them all; the keys, the optional files and the lobby's part follow. Values gather in a
 * local object that is returned only at the end, so a caller never gets settings half filled.
 */
#include "tools/services/ServicesSettings.h"

#include <limits>

#include "engine/platform/Config.h"
#include "tools/services/ServicesLog.h"

namespace services {

namespace {

constexpr int kMaxPort = 65535;

// The integer settings, each read into its field and held to its range.
struct IntegerSetting {
    // A row sets one of the two member pointers and leaves the other null; load picks its branch
    // by testing intField.
    const char* key;
    int ServicesSettings::*intField;
    size_t ServicesSettings::*sizeField;
    int minimum;
    int maximum;
};

// The largest int, so the upper test cannot fail and only the minimum counts.
constexpr int kAny = std::numeric_limits<int>::max();

const IntegerSetting kIntegers[] = {
    {"port", &ServicesSettings::port, nullptr, 0, kMaxPort},
    {"maxUploadBytes", nullptr, &ServicesSettings::maxUploadBytes, 1, kAny},
    {"maxBattleRows", nullptr, &ServicesSettings::maxBattleRows, 1, kAny},
    {"requestSeconds", &ServicesSettings::requestSeconds, nullptr, 1, kAny},
    {"maxConnections", nullptr, &ServicesSettings::maxConnections, 1, kAny},
    {"maxConnectionsPerAddress", nullptr, &ServicesSettings::maxConnectionsPerAddress, 1, kAny},
    {"maxBodyBytesInFlight", nullptr, &ServicesSettings::maxBodyBytesInFlight, 1, kAny},
    {"maxFieldBytes", nullptr, &ServicesSettings::maxFieldBytes, 1, kAny},
    {"codeSeconds", &ServicesSettings::codeSeconds, nullptr, 0, kAny},
};

}  // namespace

std::optional<ServicesSettings> ServicesSettings::load(const std::string& path) {
    engine::Config& config = engine::Config::shared();
    if (!config.loadFile(path)) return std::nullopt;
    ServicesSettings settings;
    for (const auto& entry : kIntegers) {
        // The field's default is the fallback and passes the same range test. A port of 70000 is
        // above 65535 and ends the load, while 0 is accepted and means a free port.
        int fallback =
            entry.intField ? settings.*entry.intField : static_cast<int>(settings.*entry.sizeField);
        int value = config.getInt(entry.key, fallback);
        if (value < entry.minimum || value > entry.maximum) {
            log("services: %s: %s out of range", path.c_str(), entry.key);
            return std::nullopt;
        }
        if (entry.intField) {
            settings.*entry.intField = value;
        } else {
            settings.*entry.sizeField = static_cast<size_t>(value);
        }
    }
    settings.postKey = config.getString("services.postKey");
    settings.backupKey = config.getString("services.backupKey");
    settings.codesKey = config.getString("services.codesKey");
    if (config.has("clockFile")) settings.clockFile = config.getPath("clockFile");
    if (config.has("codesFile")) {
        // The file is optional, but once named it must be readable, or the whole load fails.
        auto codes = readPromoCodes(config.getPath("codesFile"));
        if (!codes) return std::nullopt;
        settings.codes = std::move(*codes);
    }
    auto lobby = LobbySettings::read(config, path);
    if (!lobby) return std::nullopt;
    settings.lobby = *lobby;
    // Picks the first empty key for the log. codesKey is left out because the server can run
    // without it.
    const char* missing = settings.postKey.empty()     ? "services.postKey"
                          : settings.backupKey.empty() ? "services.backupKey"
                                                       : nullptr;
    if (missing) {
        log("services: %s has no %s", path.c_str(), missing);
        return std::nullopt;
    }
    return settings;
}

}  // namespace services
