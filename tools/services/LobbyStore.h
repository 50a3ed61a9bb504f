// The games and players of one lobby in the services' data base. A game waits (status 1) until
// one other player joins it (status 2), which gives it its game hash; a game nobody has touched
// for the lobby's game time is dropped, and a player counts as online for the lobby's online time
// after the last request that named them. Both lobbies share the tables, told apart by name.
#pragma once

#include <cstdint>
#include <ctime>
#include <optional>
#include <string>
#include <vector>

#include "tools/services/Sqlite.h"

namespace services {

struct LobbyPlayer {
    std::string userHash;
    std::string userName;
    std::string avatarName;
    int64_t rank = 0;
    int64_t languageTag = 0;
    int64_t osTag = 0;
};

struct LobbyGame {
    int64_t id = 0;
    int64_t status = 0;
    int64_t backgroundTag = 0;
    // Empty until the game is joined.
    std::string gameHash;
    LobbyPlayer host;
    // Empty until the game is joined.
    LobbyPlayer joiner;
};

class LobbyStore {
public:
    static constexpr int64_t kStatusWaiting = 1;
    static constexpr int64_t kStatusJoined = 2;

    enum class JoinResult { kJoined, kNoGame, kNotWaiting, kOwnGame, kFailed };
    enum class DeleteResult { kDeleted, kNoGame, kJoined, kNotHost, kFailed };

    LobbyStore(SqliteDatabase& db, std::string lobby, int gameSeconds, int onlineSeconds);

    bool createSchema();

    // Drops the games and forgets the players whose time is up.
    void expire(time_t now);
    void notePlayer(const std::string& userHash, time_t now);
    int64_t playersOnline() const;

    // The new game's id, a random one; the host's game left waiting, if any, goes. The address is
    // the client's, which the list takes turns by.
    std::optional<int64_t> createGame(const LobbyPlayer& host, int64_t backgroundTag,
                                      const std::string& address, time_t now);
    // Only a waiting game is deleted, and only by its host: once joined, its battle has begun.
    DeleteResult deleteGame(int64_t id, const std::string& hostHash);
    // Joins a waiting game of another player once; the game hash of the battle when it worked.
    JoinResult joinGame(int64_t id, const LobbyPlayer& joiner, time_t now, std::string& gameHash);
    // A request about the game keeps it from expiring; the battle messages touch it as well.
    void touchGame(int64_t id, time_t now);
    // A game whose battle is over, with whatever it holds.
    void removeGame(int64_t id);
    // The joined game of this lobby with that id whose game hash is the one given.
    std::optional<LobbyGame> matchedGame(int64_t id, const std::string& gameHash) const;

    // The game when that user hosts it.
    std::optional<LobbyGame> hostedGame(int64_t id, const std::string& hostHash) const;
    // Waiting games none of which that user hosts, at most perAddress of each client address: the
    // newest of every address first, newest to oldest, then the second newest of each, and so on.
    std::vector<LobbyGame> waitingGames(const std::string& exceptHost, size_t perAddress, size_t limit) const;
    int64_t waitingCount() const;

private:
    SqliteDatabase& db_;
    std::string lobby_;
    int gameSeconds_;
    int onlineSeconds_;
};

}  // namespace services
