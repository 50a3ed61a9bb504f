/*
 * Turns lobby calls into form requests and parsed answers into plain structs. Each request
 * function fills a Values and hands makeRequest a table of fields; the table decides which values
 * are sent and in what order, with nameOf and valueOf supplying the form name and text of each.
 * The request comes back without a callback, which send attaches. On the way in, the read
 * functions take the objects the JSON reader produced and look at string members only, and
 * readListed passes each game through VarnLobbyPeer before returning it.
 */
#include "online/VarnLobbyProtocol.h"

#include <cstdlib>
#include <span>

#include "data/SHA1.h"
#include "engine/network/HttpClient.h"
#include "engine/platform/Log.h"
#include "online/VarnLobbyPeer.h"

namespace varn_lobby {

namespace {

// A new field needs an enumerator here, a row in kFieldNames, a case in valueOf and a place in the
// table of each request that sends it.
enum class Field {
    kPostKey,
    kUserName,
    kAvatarName,
    kRank,
    kBackgroundTag,
    kUserHash,
    kLanguageTag,
    kOsTag,
    kGameId
};

struct FieldName {
    Field field;
    const char* name;
    // Left out of the logged body: a key digest, or the hash that names the player to the services.
    bool hidden;
};

constexpr FieldName kFieldNames[] = {
    {Field::kPostKey, "postkey", true},
    {Field::kUserName, "username", false},
    {Field::kAvatarName, "avatarname", false},
    {Field::kRank, "rank", false},
    {Field::kBackgroundTag, "backgroundtag", false},
    {Field::kUserHash, "userhash", true},
    {Field::kLanguageTag, "languagetag", false},
    {Field::kOsTag, "ostag", false},
    {Field::kGameId, "gameid", false},
};

// The order of these tables is the order of the form. Creating sends a background but no game id,
// which arrives in the answer; joining sends the id and no background.
constexpr Field kCreateFields[] = {Field::kPostKey,     Field::kUserName,      Field::kAvatarName,
                                   Field::kRank,        Field::kBackgroundTag, Field::kUserHash,
                                   Field::kLanguageTag, Field::kOsTag};
constexpr Field kDeleteFields[] = {Field::kPostKey, Field::kGameId, Field::kUserHash};
constexpr Field kJoinFields[] = {Field::kPostKey,  Field::kUserName,    Field::kAvatarName, Field::kRank,
                                 Field::kUserHash, Field::kLanguageTag, Field::kOsTag,      Field::kGameId};
constexpr Field kListFields[] = {Field::kPostKey, Field::kGameId, Field::kUserHash};

// Every value a request may carry; each request takes the fields of its table.
struct Values {
    Player player;
    int backgroundTag = 0;
    int gameId = 0;
};

std::string valueOf(Field field, const Values& values) {
    switch (field) {
        case Field::kPostKey:
            // The digest is sent, not the configured key itself.
            return SHA1::getString(engine::ServiceConfig::postKey());
        case Field::kUserName:
            return values.player.userName;
        case Field::kAvatarName:
            return values.player.avatarName;
        case Field::kRank:
            return std::to_string(values.player.rank);
        case Field::kBackgroundTag:
            return std::to_string(values.backgroundTag);
        case Field::kUserHash:
            return values.player.userHash;
        case Field::kLanguageTag:
            return std::to_string(values.player.languageTag);
        case Field::kOsTag:
            return std::to_string(kOsTag);
        case Field::kGameId:
            return std::to_string(values.gameId);
    }
    return {};
}

const FieldName& nameOf(Field field) {
    for (const FieldName& entry : kFieldNames)
        if (entry.field == field) return entry;
    // All nine fields have a row; this return only gives the reference something to bind to.
    return kFieldNames[0];
}

engine::HttpRequest* makeRequest(engine::ServiceHost host, const char* action, const char* tag,
                                 std::span<const Field> fields, const Values& values) {
    auto* request = engine::HttpRequest::create();
    request->setUrl(engine::ServiceConfig::host(host) + kPath);
    request->setRequestType(engine::HttpRequest::Type::POST);
    request->addFormField("action", action);
    for (Field field : fields) {
        const FieldName& entry = nameOf(field);
        // The hidden flag travels with the field so that the log text send prints can leave its
        // value out.
        request->addFormField(entry.name, valueOf(field, values), entry.hidden);
    }
    request->setTag(tag);
    return request;
}

// A key's integer when its value is a string; numbers written as JSON numbers are not read.
int integerOf(const engine::JsonMember& member) { return std::atoi(member.text.c_str()); }

}  // namespace

engine::HttpRequest* createGame(engine::ServiceHost host, const Player& player, int backgroundTag) {
    return makeRequest(host, "creategame", kTagCreateGame, kCreateFields, Values{player, backgroundTag, 0});
}

engine::HttpRequest* deleteGame(engine::ServiceHost host, int gameId, const std::string& userHash) {
    // Only the hash and the id are filled, because kDeleteFields carries nothing else of Values.
    Values values;
    values.player.userHash = userHash;
    values.gameId = gameId;
    return makeRequest(host, "deletegame", kTagDeleteGame, kDeleteFields, values);
}

engine::HttpRequest* joinGame(engine::ServiceHost host, const Player& player, int gameId) {
    return makeRequest(host, "joingame", kTagJoinGame, kJoinFields, Values{player, 0, gameId});
}

engine::HttpRequest* listGames(engine::ServiceHost host, int gameId, const std::string& userHash) {
    Values values;
    values.player.userHash = userHash;
    values.gameId = gameId;
    return makeRequest(host, "getlistgames", kTagListGames, kListFields, values);
}

void send(engine::HttpRequest* request, engine::Ref* target, engine::SEL_HttpResponse handler) {
    request->setResponseCallback(target, handler);
    engine::HttpClient::getInstance()->send(request);
    engine::log("%s", request->getRequestDataForLog().c_str());
}

engine::HttpReply readReply(engine::HttpResponse* response) {
    return engine::HttpReply::read(response, engine::HttpReplyFrame::kArrayOrObject);
}

// An object without a string Id still yields an entry, 0, so the result has as many entries as
// there are objects. Text that does not start with a number also reads as 0. Two objects with the
// Ids "12" and "15" give 12 and 15.
std::vector<int> readCreated(const std::vector<engine::JsonObject>& objects) {
    std::vector<int> ids;
    for (const engine::JsonObject& object : objects) {
        int id = 0;
        for (const engine::JsonMember& member : object.members)
            if (member.isString() && member.name == "Id") id = integerOf(member);
        ids.push_back(id);
    }
    return ids;
}

// One answer is shared by all objects, so a later key replaces an earlier one while a key seen
// once is kept. Without an action the text stays empty and kept() is false.
DeleteAnswer readDeleted(const std::vector<engine::JsonObject>& objects) {
    DeleteAnswer answer;
    for (const engine::JsonObject& object : objects) {
        for (const engine::JsonMember& member : object.members) {
            if (!member.isString()) continue;
            if (member.name == "Id") answer.id = integerOf(member);
            if (member.name == "action") answer.action = member.text;
        }
    }
    return answer;
}

// Success rests on GameHash alone: without it, or with an empty one, joined() is false whatever
// the Id.
JoinAnswer readJoined(const std::vector<engine::JsonObject>& objects) {
    JoinAnswer answer;
    for (const engine::JsonObject& object : objects) {
        for (const engine::JsonMember& member : object.members) {
            if (!member.isString()) continue;
            if (member.name == "GameHash") answer.gameHash = member.text;
            if (member.name == "Id") answer.id = integerOf(member);
        }
    }
    return answer;
}

ListAnswer readListed(const std::vector<engine::JsonObject>& objects) {
    struct IntegerKey {
        const char* name;
        int ListedGame::*slot;
    };
    struct TextKey {
        const char* name;
        std::string ListedGame::*slot;
    };
    // Each row ties a key to the member it fills through a pointer to member, so another key needs
    // a row and no new branch.
    static constexpr IntegerKey kIntegers[] = {
        {"Id", &ListedGame::id},
        {"Rank", &ListedGame::rank},
        {"BackgroundTag", &ListedGame::backgroundTag},
        {"LanguageTag", &ListedGame::languageTag},
        {"OSTag", &ListedGame::osTag},
        {"GameStatus", &ListedGame::status},
    };
    static const TextKey kTexts[] = {
        {"UserName", &ListedGame::userName},
        {"AvatarName", &ListedGame::avatarName},
        {"GameHash", &ListedGame::gameHash},
    };
    ListAnswer answer;
    // Built once for the whole answer, since its constructor reads the avatar list.
    const VarnLobbyPeer peer;
    for (const engine::JsonObject& object : objects) {
        // Fresh for each object, so that a missing key gives the default and not the previous
        // game's value.
        ListedGame game;
        for (const engine::JsonMember& member : object.members) {
            if (!member.isString()) continue;
            if (member.name == "playerscount") answer.playersCount = integerOf(member);
            for (const IntegerKey& key : kIntegers)
                if (member.name == key.name) game.*key.slot = integerOf(member);
            for (const TextKey& key : kTexts)
                if (member.name == key.name) game.*key.slot = member.text;
        }
        // An object holding just playerscount also adds a game here, with id 0; merge in the lobby
        // list makes no line for that id.
        answer.games.push_back(peer.checked(std::move(game)));
    }
    return answer;
}

}  // namespace varn_lobby
