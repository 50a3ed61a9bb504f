// What the game says to a lobby service ("/multv2/api.php") and reads back: the four requests of a
// lobby (creategame, deletegame, joingame, getlistgames), each a form of fixed fields in a fixed
// order with a tag of its own, and the answers, each read as a whole before anyone acts on it. The
// online lobby and the draft lobby speak it alike; they differ in the host and in what the rank
// field carries (the rating, or the draft run's wins). Plain values and free functions: nothing
// here keeps state.
#pragma once

#include <string>
#include <vector>

#include "engine/network/HttpReply.h"
#include "engine/network/HttpRequest.h"
#include "engine/network/JsonReader.h"
#include "engine/network/ServiceConfig.h"

namespace varn_lobby {

inline constexpr const char* kPath = "/multv2/api.php";
inline constexpr const char* kTagCreateGame = "POST APICreateGame";
inline constexpr const char* kTagDeleteGame = "POST APIDeleteGame";
inline constexpr const char* kTagJoinGame = "POST APIJoinGame";
inline constexpr const char* kTagListGames = "POST ApiGetListGames";
// This platform, as the lobbies count platforms.
inline constexpr int kOsTag = 2;
// The battle backgrounds a host picks from.
inline constexpr int kBackgroundTags = 3;
// GameStatus: the game waits for an opponent, an opponent has joined; a join that failed (the
// line's own state, never the service's).
inline constexpr int kStatusWaiting = 1;
inline constexpr int kStatusJoined = 2;
inline constexpr int kStatusJoinFailed = 3;

// The player as a lobby's requests name it.
struct Player {
    std::string userName;
    std::string avatarName;
    // The rating in the online lobby, the run's wins in the draft lobby.
    int rank = 0;
    std::string userHash;
    int languageTag = 0;
};

// The requests, ready to send: body, tag and address of the lobby on that host. The user hash
// goes with deletegame too, since the service lets only a game's host withdraw it.
engine::HttpRequest* createGame(engine::ServiceHost host, const Player& player, int backgroundTag);
engine::HttpRequest* deleteGame(engine::ServiceHost host, int gameId, const std::string& userHash);
engine::HttpRequest* joinGame(engine::ServiceHost host, const Player& player, int gameId);
engine::HttpRequest* listGames(engine::ServiceHost host, int gameId, const std::string& userHash);

// Sends the request to the target's handler and logs its body, keys and user hash left out.
void send(engine::HttpRequest* request, engine::Ref* target, engine::SEL_HttpResponse handler);

// The common check of every answer: the completion lines, then a body framed as an array or an
// object that the JSON reader takes.
engine::HttpReply readReply(engine::HttpResponse* response);

// One object of a list answer, every key read whatever the order; integers from strings only.
struct ListedGame {
    int id = 0;
    std::string userName;
    std::string avatarName;
    int rank = 0;
    int backgroundTag = 0;
    int languageTag = 0;
    int osTag = 0;
    std::string gameHash;
    int status = 0;
};

struct ListAnswer {
    // The last "playerscount" given; 0 when no object gave one.
    int playersCount = 0;
    std::vector<ListedGame> games;
};

struct DeleteAnswer {
    int id = 0;
    std::string action;
    // The service kept the game (its battle has begun, or it is not the sender's).
    bool kept() const { return action == "error"; }
};

struct JoinAnswer {
    std::string gameHash;
    int id = 0;
    bool joined() const { return !gameHash.empty(); }
};

// Each object of a creategame answer is one created game: its id.
std::vector<int> readCreated(const std::vector<engine::JsonObject>& objects);
// The last value of each key across the objects counts.
DeleteAnswer readDeleted(const std::vector<engine::JsonObject>& objects);
JoinAnswer readJoined(const std::vector<engine::JsonObject>& objects);
ListAnswer readListed(const std::vector<engine::JsonObject>& objects);

}  // namespace varn_lobby
