// "/multv2/api.php": the lobby where two players meet for an online battle. creategame opens a
// game, getlistgames lists the waiting games (and shows its host the opponent and the game hash
// once somebody joined), joingame joins one, deletegame withdraws a waiting one; getwaitgames
// counts the waiting games for the main menu. Every request carries the SHA-1 of the lobby post
// key. The online and the draft lobby are two instances over the same tables, one for both when
// their hosts share a path. The battle messages of a matched game join the action table, their
// handlers in a file of their own; they find the game through the store.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "tools/services/LobbySettings.h"
#include "tools/services/LobbyStore.h"
#include "tools/services/Service.h"
#include "tools/services/Sqlite.h"

namespace services {

class LobbyService : public Service {
public:
    static constexpr const char* kPath = "/multv2/api.php";

    // The services for the configured online and draft lobby hosts.
    static std::vector<std::unique_ptr<LobbyService>> forHosts(SqliteDatabase& db, const std::string& postKey,
                                                               const LobbySettings& settings);

    LobbyService(SqliteDatabase& db, std::string pathPrefix, std::string name, std::string postKey,
                 const LobbySettings& settings);

    bool createSchema();

    const char* path() const override { return path_.c_str(); }
    const char* name() const override { return name_.c_str(); }
    bool handles(std::string_view action) const override;
    ServiceReply handle(std::string_view action, const ServiceForm& form) override;

    // What a field of a request must hold.
    enum class FieldKind { kPostKey, kText, kInteger, kBackgroundTag, kUserHash, kUserHashOrEmpty };
    struct Field {
        const char* name;
        FieldKind kind;
    };

private:
    ServiceReply _createGame(const ServiceForm& form);
    ServiceReply _deleteGame(const ServiceForm& form);
    ServiceReply _joinGame(const ServiceForm& form);
    ServiceReply _getListGames(const ServiceForm& form);
    ServiceReply _getWaitGames(const ServiceForm& form);

    // Presence of every field, the post key, then each value; a reply when the request is rejected.
    // Expired games and players are dropped once it passed.
    template <size_t N>
    std::optional<ServiceReply> _checkRequest(const char* action, const ServiceForm& form,
                                              const Field (&fields)[N]);
    std::optional<ServiceReply> _checkValue(const char* action, const Field& field, const std::string& value);

    static const ServiceAction<LobbyService> kActions[];

    std::string path_;
    std::string name_;
    std::string postKeyDigest_;
    LobbySettings settings_;
    LobbyStore store_;
};

}  // namespace services
