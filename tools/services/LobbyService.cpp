/*
 * Answers the lobby's requests: games are created, withdrawn, joined, listed and counted here, and
 * the battle messages are routed through the same action table. handle finds the handler in
 * kActions; the handler passes its own field table to _checkRequest, which tests that the fields
 * are there, then their values, and then clears out expired games, so the rest of the handler
 * works on checked fields and a swept store. Games and players are kept in store_, battle data in
 * battles_, both over one database. What the stores return is turned into JSON objects, or into a
 * rejection with a short error word.
 */
#include "tools/services/LobbyService.h"

#include <cinttypes>

#include "engine/platform/WallClock.h"
#include "tools/services/ServicesLog.h"
#include "tools/services/Signatures.h"

namespace services {

namespace {

using Kind = LobbyService::FieldKind;
using Field = LobbyService::Field;

// Besides marking the log lines, the name is handed to the lobby's LobbyStore, so the two lobbies
// must not share one.
constexpr const char* kOnlineName = "lobby";
constexpr const char* kDraftName = "draftlobby";

// The fields of each request after its action, in the order the game sends them.
constexpr Field kCreateFields[] = {
    {"postkey", Kind::kPostKey},
    {"username", Kind::kText},
    {"avatarname", Kind::kText},
    {"rank", Kind::kInteger},
    {"backgroundtag", Kind::kBackgroundTag},
    {"userhash", Kind::kUserHash},
    {"languagetag", Kind::kInteger},
    {"ostag", Kind::kInteger},
};
// The host's user hash goes last: only the host may withdraw its game.
constexpr Field kDeleteFields[] = {
    {"postkey", Kind::kPostKey}, {"gameid", Kind::kInteger}, {"userhash", Kind::kUserHash}};
constexpr Field kJoinFields[] = {
    {"postkey", Kind::kPostKey}, {"username", Kind::kText},     {"avatarname", Kind::kText},
    {"rank", Kind::kInteger},    {"userhash", Kind::kUserHash}, {"languagetag", Kind::kInteger},
    {"ostag", Kind::kInteger},   {"gameid", Kind::kInteger},
};
// Here "gameid" is the game the asking player hosts. Any 32-bit integer passes; one that matches
// no game hosted by that user hash only leaves the player's own entry out of the list.
constexpr Field kListFields[] = {
    {"postkey", Kind::kPostKey}, {"gameid", Kind::kInteger}, {"userhash", Kind::kUserHash}};
// The user hash has to be sent but may be empty, unlike in the other requests.
constexpr Field kWaitFields[] = {
    {"postkey", Kind::kPostKey}, {"version", Kind::kInteger}, {"userhash", Kind::kUserHashOrEmpty}};

// The battle backgrounds a host may pick.
constexpr int64_t kBackgroundTags = 3;
// A faction filter: one '0' or '1' per faction.
constexpr size_t kFactions = 6;
// More than a deck holds (60 cards) or than a battle leaves unconfirmed.
constexpr size_t kMaxListItems = 100;

// A pack's names: none at all, or each a plain name.
bool isNameList(const std::string& text) {
    // Settled before the split, so that an empty pack does not depend on what splitList makes of
    // empty text.
    if (text.empty()) return true;
    auto items = splitList(text);
    if (items.size() > kMaxListItems) return false;
    for (const auto& item : items) {
        if (!isPlainName(item)) return false;
    }
    return true;
}

// Passes only when each item parses as a 32-bit integer, so the fallback to 0 in parallelIntegers
// never hides a bad item. A list of 100 items passes and one of 101 fails. Ranges and equal
// lengths of parallel lists are left to the battle handlers.
bool isIntegerList(const std::string& text) {
    auto items = splitList(text);
    if (items.size() > kMaxListItems) return false;
    for (const auto& item : items) {
        if (!parseInt32(item)) return false;
    }
    return true;
}
// These three words go out under the "action" key of a reply: the first two answer deletegame, the
// third getwaitgames.
constexpr const char* kWordError = "error";
constexpr const char* kWordDeleted = "deletegame";
constexpr const char* kWordOldVersion = "oldversion";

// The fallback to 0 is not reached for a field that _checkRequest has already passed as an integer
// or a background tag.
int64_t integerField(const ServiceForm& form, const char* name) {
    return parseInt32(form.fieldOr(name)).value_or(0);
}

// Serves both creategame and joingame, so the field tables of both must keep listing the six
// fields read here; one dropped from a table would no longer be checked before it is stored.
LobbyPlayer playerFrom(const ServiceForm& form) {
    LobbyPlayer player;
    player.userHash = form.fieldOr("userhash");
    player.userName = form.fieldOr("username");
    player.avatarName = form.fieldOr("avatarname");
    player.rank = integerField(form, "rank");
    player.languageTag = integerField(form, "languagetag");
    player.osTag = integerField(form, "ostag");
    return player;
}

// One line of the list: the game as the asking player sees it, shown with that player's values.
// "GameStatus" comes last, since the game reads the opponent from the keys before it.
ReplyObject listObject(int64_t playersOnline, const LobbyGame& game, const LobbyPlayer& shown,
                       const std::string& gameHash) {
    return {{"playerscount", std::to_string(playersOnline)},
            {"Id", std::to_string(game.id)},
            {"UserName", shown.userName},
            {"AvatarName", shown.avatarName},
            {"Rank", std::to_string(shown.rank)},
            {"BackgroundTag", std::to_string(game.backgroundTag)},
            {"LanguageTag", std::to_string(shown.languageTag)},
            {"OSTag", std::to_string(shown.osTag)},
            {"GameHash", gameHash},
            {"GameStatus", std::to_string(game.status)}};
}

// A null word means the join succeeded, and the "error" key is then left out altogether.
ServiceReply joinReply(int64_t id, const std::string& gameHash, const char* word) {
    ReplyObject object = {{"GameHash", gameHash}, {"Id", std::to_string(id)}};
    if (word) object.emplace_back("error", word);
    return ServiceReply::json({object});
}

// Why a join failed, for the reply and the log.
const char* joinFailure(LobbyStore::JoinResult result) {
    // Called only for results other than kJoined; a result without a case of its own is reported
    // as a server error.
    switch (result) {
        case LobbyStore::JoinResult::kNoGame:
            return "nogame";
        case LobbyStore::JoinResult::kNotWaiting:
            return "gamenotwaiting";
        case LobbyStore::JoinResult::kOwnGame:
            return "owngame";
        default:
            return "servererror";
    }
}

}  // namespace

// Both handles and handle search this table, so a handler that is not entered here cannot be
// reached. The handlers from setcardspack on are defined in LobbyBattle.cpp and go through
// _checkBattle, which calls _checkRequest in turn.
const ServiceAction<LobbyService> LobbyService::kActions[] = {
    {"creategame", &LobbyService::_createGame},
    {"deletegame", &LobbyService::_deleteGame},
    {"joingame", &LobbyService::_joinGame},
    {"getlistgames", &LobbyService::_getListGames},
    {"getwaitgames", &LobbyService::_getWaitGames},
    {"setcardspack", &LobbyService::_setCardsPack},
    {"getcardspack", &LobbyService::_getCardsPack},
    {"updateconnection", &LobbyService::_updateConnection},
    {"setcardsposition", &LobbyService::_setCardsPosition},
    {"getcardsposition", &LobbyService::_getCardsPosition},
    {"setcardstep", &LobbyService::_setCardStep},
    {"getcardstep", &LobbyService::_getCardStep},
    {"setemotion", &LobbyService::_setEmotion},
    {"setgameover", &LobbyService::_setGameOver},
};

// Gives one or two lobbies, the online one first. They share the database, post key and settings
// and differ in path and name.
std::vector<std::unique_ptr<LobbyService>> LobbyService::forHosts(SqliteDatabase& db,
                                                                  const std::string& postKey,
                                                                  const LobbySettings& settings) {
    std::vector<std::unique_ptr<LobbyService>> lobbies;
    lobbies.push_back(
        std::make_unique<LobbyService>(db, settings.onlinePrefix, kOnlineName, postKey, settings));
    // Hosts that share a path cannot be told apart: one lobby serves both.
    if (settings.draftPrefix != settings.onlinePrefix) {
        lobbies.push_back(
            std::make_unique<LobbyService>(db, settings.draftPrefix, kDraftName, postKey, settings));
    }
    return lobbies;
}

// The post key is kept as its digest, since that is what requests carry; an empty key leaves the
// digest empty, and _checkValue then refuses every post key. Members are initialised in the order
// of their declaration, so name_ has to be declared before store_, which is built from it.
LobbyService::LobbyService(SqliteDatabase& db, std::string pathPrefix, std::string name, std::string postKey,
                           const LobbySettings& settings)
    : path_(std::move(pathPrefix) + kPath),
      name_(std::move(name)),
      postKeyDigest_(postKey.empty() ? std::string() : sha1Hex(postKey)),
      settings_(settings),
      store_(db, name_, settings.gameSeconds, settings.onlineSeconds),
      battles_(db) {}

// The battle tables are not attempted when the store's own schema fails.
bool LobbyService::createSchema() { return store_.createSchema() && battles_.createSchema(); }

bool LobbyService::handles(std::string_view action) const { return findAction(kActions, action) != nullptr; }

ServiceReply LobbyService::handle(std::string_view action, const ServiceForm& form) {
    return dispatchAction(*this, kActions, action, form);
}

// Returns the reply to send when the request is refused, and nothing when the handler may go on.
// All fields are looked for before any value is judged, so a request with a wrong post key and a
// missing field is answered "missingfield", not "badsignature". Among several bad values, the
// first in table order decides the answer.
std::optional<ServiceReply> LobbyService::_checkRequest(const char* action, const ServiceForm& form,
                                                        std::span<const Field> fields) {
    for (const auto& field : fields) {
        if (!form.field(field.name)) {
            log("%s: %s rejected: no field %s", name(), action, field.name);
            return ServiceReply::rejection(ServiceReply::kBadRequest, "missingfield");
        }
    }
    for (const auto& field : fields) {
        if (auto rejected = _checkValue(action, field, form.fieldOr(field.name))) return rejected;
    }
    // Runs before the handler touches the store, so a join, a list or a battle message does not
    // act on a game that is already due to go. Refused requests do not get this far.
    _expire(engine::WallClock::now());
    return std::nullopt;
}

// The order matters: dropOrphans comes after both steps that take games away, so that battle data
// left behind by them is dealt with in the same pass. The cutoff for finished games is a point in
// time: with finishedSeconds at 600 and now at 10000, finishedGames is asked with 9400.
void LobbyService::_expire(time_t now) {
    store_.expire(now);
    for (int64_t game : battles_.finishedGames(now - settings_.finishedSeconds)) store_.removeGame(game);
    battles_.dropOrphans();
}

// word stays null while the value is acceptable; once set, it is both logged and sent as the
// reply's error. The log line names the field but not its value, which keeps a post key out of the
// log.
std::optional<ServiceReply> LobbyService::_checkValue(const char* action, const Field& field,
                                                      const std::string& value) {
    const char* word = nullptr;
    int status = ServiceReply::kBadRequest;
    switch (field.kind) {
        case Kind::kPostKey:
            // The empty digest is tested first: without a configured key, an empty value sent as
            // the post key could otherwise compare equal to it.
            if (postKeyDigest_.empty() || !sameSecret(value, postKeyDigest_)) {
                word = "badsignature";
                status = ServiceReply::kForbidden;
            }
            break;
        // The limit counts bytes, not characters, so a letter of two UTF-8 bytes counts twice. A
        // text of exactly maxTextBytes still passes.
        case Kind::kText:
            // Shown to other players as sent: no broken characters, no control bytes.
            if (value.size() > settings_.maxTextBytes) {
                word = "toolong";
            } else if (!isPrintableUtf8(value)) {
                word = "badtext";
            }
            break;
        // Only the form is checked: negative numbers pass, and a handler that needs a range tests
        // it itself.
        case Kind::kInteger:
            if (!parseInt32(value)) word = "badfield";
            break;
        case Kind::kBackgroundTag: {
            auto tag = parseInt32(value);
            // With kBackgroundTags at 3, the tags 0, 1 and 2 pass and 3 is refused.
            if (!tag || *tag < 0 || *tag >= kBackgroundTags) word = "badfield";
            break;
        }
        case Kind::kUserHash:
            if (!isUserHash(value)) word = "baduserhash";
            break;
        case Kind::kUserHashOrEmpty:
            if (!value.empty() && !isUserHash(value)) word = "baduserhash";
            break;
        case Kind::kGameHash:
            // The same form as a user hash: 40 lowercase hexadecimal digits.
            if (!isUserHash(value)) word = "badgamehash";
            break;
        case Kind::kUserTag:
            // Compared as text, so "01" is refused too. The battle code takes this value as the
            // side and finds the opponent as 1 minus it, which works only for 0 and 1.
            if (value != "0" && value != "1") word = "badfield";
            break;
        case Kind::kName:
            if (!isPlainName(value)) word = "badname";
            break;
        case Kind::kNameList:
            if (!isNameList(value)) word = "badname";
            break;
        case Kind::kFractionFilter:
            // Both the length and the digits count: "010011" passes, while "01001" is too short
            // and "010012" holds a wrong digit.
            if (value.size() != kFactions || value.find_first_not_of("01") != std::string::npos)
                word = "badfield";
            break;
        case Kind::kIntegerList:
            if (!isIntegerList(value)) word = "badfield";
            break;
        case Kind::kWinStatus:
            // The spelling has to be exact, because _battleReply compares the opponent's recorded
            // outcome with "concede".
            if (value != "win" && value != "lose" && value != "concede") word = "badfield";
            break;
    }
    if (!word) return std::nullopt;
    log("%s: %s rejected: field %s: %s", name(), action, field.name, word);
    return ServiceReply::rejection(status, word);
}

ServiceReply LobbyService::_createGame(const ServiceForm& form) {
    if (auto rejected = _checkRequest("creategame", form, kCreateFields)) return *rejected;
    time_t now = engine::WallClock::now();
    LobbyPlayer host = playerFrom(form);
    // The host is noted before the game is created, so it is noted even when createGame fails.
    store_.notePlayer(host.userHash, now);
    auto id = store_.createGame(host, integerField(form, "backgroundtag"), form.remoteAddress(), now);
    if (!id) return ServiceReply::rejection(ServiceReply::kServerError, "servererror");
    log("%s: creategame %" PRId64 " by %s", name(), *id, host.userHash.c_str());
    return ServiceReply::json({{{"Id", std::to_string(*id)}}});
}

ServiceReply LobbyService::_deleteGame(const ServiceForm& form) {
    if (auto rejected = _checkRequest("deletegame", form, kDeleteFields)) return *rejected;
    int64_t id = integerField(form, "gameid");
    auto result = store_.deleteGame(id, form.fieldOr("userhash"));
    // A game that is gone already (or never was) is as deleted as the host wants it; a game whose
    // battle has begun stays, and the host then learns of its opponent from the list; another
    // player's game is not the sender's to delete.
    const char* outcome = "no such game";
    // Starts as true so that a result without a case of its own is never reported as a deletion;
    // only kDeleted and kNoGame clear it.
    bool kept = true;
    switch (result) {
        case LobbyStore::DeleteResult::kDeleted:
            outcome = "deleted";
            kept = false;
            break;
        case LobbyStore::DeleteResult::kNoGame:
            kept = false;
            break;
        case LobbyStore::DeleteResult::kNotHost:
            outcome = "kept: not the host";
            break;
        default:
            outcome = "kept";
            break;
    }
    log("%s: deletegame %" PRId64 ": %s", name(), id, outcome);
    return ServiceReply::json({{{"Id", std::to_string(id)}, {"action", kept ? kWordError : kWordDeleted}}});
}

ServiceReply LobbyService::_joinGame(const ServiceForm& form) {
    if (auto rejected = _checkRequest("joingame", form, kJoinFields)) return *rejected;
    time_t now = engine::WallClock::now();
    LobbyPlayer joiner = playerFrom(form);
    store_.notePlayer(joiner.userHash, now);
    int64_t id = integerField(form, "gameid");
    std::string gameHash;
    // On success the store fills gameHash, which the joiner must send with each battle message.
    // The host gets its hash later, from getlistgames.
    auto result = store_.joinGame(id, joiner, now, gameHash);
    if (result != LobbyStore::JoinResult::kJoined) {
        // The game's own answer to a join that failed: an empty game hash.
        const char* word = joinFailure(result);
        log("%s: joingame %" PRId64 " by %s failed: %s", name(), id, joiner.userHash.c_str(), word);
        // A failed join is still answered with ordinary JSON and not with a rejection, so the
        // reply keeps its usual keys and adds the error word.
        return joinReply(id, "", word);
    }
    log("%s: joingame %" PRId64 " by %s", name(), id, joiner.userHash.c_str());
    return joinReply(id, gameHash, nullptr);
}

ServiceReply LobbyService::_getListGames(const ServiceForm& form) {
    if (auto rejected = _checkRequest("getlistgames", form, kListFields)) return *rejected;
    time_t now = engine::WallClock::now();
    std::string userHash = form.fieldOr("userhash");
    store_.notePlayer(userHash, now);
    // Counted after the asking player has been noted, so that its own request can be reflected in
    // the number.
    int64_t players = store_.playersOnline();

    std::vector<ReplyObject> objects;
    // The asking player's own game comes first whatever its state: once joined, it shows the
    // opponent and the battle's game hash, which no other player ever sees.
    if (auto own = store_.hostedGame(integerField(form, "gameid"), userHash)) {
        // The host's polling is what touches its game here. Games of other players are not touched
        // by being listed.
        store_.touchGame(own->id, now);
        bool joined = own->status == LobbyStore::kStatusJoined;
        objects.push_back(
            listObject(players, *own, joined ? own->joiner : own->host, joined ? own->gameHash : ""));
    }
    // These entries show the host's values and an empty hash. The real hash must stay out, since
    // _checkBattle accepts a battle message on the strength of it.
    for (const auto& game : store_.waitingGames(userHash, static_cast<size_t>(settings_.maxGamesPerAddress),
                                                settings_.maxListedGames)) {
        objects.push_back(listObject(players, game, game.host, ""));
    }
    return ServiceReply::json(objects);
}

ServiceReply LobbyService::_getWaitGames(const ServiceForm& form) {
    if (auto rejected = _checkRequest("getwaitgames", form, kWaitFields)) return *rejected;
    std::string userHash = form.fieldOr("userhash");
    // The menu names its player only now and then; the count stands either way.
    if (!userHash.empty()) store_.notePlayer(userHash, engine::WallClock::now());
    ReplyObject object = {{"gamescount", std::to_string(store_.waitingCount())},
                          {"playerscount", std::to_string(store_.playersOnline())}};
    // Only versions strictly below the oldest one are told so: with oldestVersion at 12, version
    // 11 gets the word and 12 does not. The counts are sent in both cases.
    if (integerField(form, "version") < settings_.oldestVersion)
        object.emplace_back("action", kWordOldVersion);
    return ServiceReply::json({object});
}

}  // namespace services
