// What a lobby takes from another player's device, through the service, before the game shows it
// or hands it to a battle: a name the screen can show, an avatar the game has (else the default
// one), a rank within the range a rating can reach and a battle background that exists. A value
// outside those bounds would otherwise reach the results' rating formula or the art lookups as the
// peer wrote it.
#pragma once

#include <set>
#include <string>

#include "online/VarnLobbyProtocol.h"

class VarnLobbyPeer {
public:
    static constexpr int kMinRank = 0;
    static constexpr int kMaxRank = 10000;
    // As many bytes as the lobby service takes for a name.
    static constexpr size_t kMaxNameBytes = 64;
    static constexpr const char* kDefaultAvatar = "a_default";

    // Reads the game's avatar list once.
    VarnLobbyPeer();

    varn_lobby::ListedGame checked(varn_lobby::ListedGame game) const;

    bool isKnownAvatar(const std::string& name) const { return avatars_.count(name) != 0; }
    // Printable UTF-8 of at most kMaxNameBytes bytes.
    static bool isShowableName(const std::string& name);

private:
    std::set<std::string> avatars_;
};
