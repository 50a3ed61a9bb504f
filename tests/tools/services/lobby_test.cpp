// The online and draft lobbies of varn-services, sent the game's lobby requests field by field as
// the game builds them: two players meeting, the menu's count of waiting games, the limits, expiry
// by configuration and the requests the lobby turns away.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/network/JsonReader.h"
#include "engine/platform/Config.h"
#include "tests/support/ServiceSigning.h"
#include "tests/tools/services/LobbyForms.h"
#include "tests/tools/services/LoopbackClient.h"
#include "tests/tools/services/ServicesTestSupport.h"

namespace varn::test {
namespace {

constexpr const char* kLobbyPath = "/multv2/api.php";
constexpr const char* kDraftPath = "/draft/multv2/api.php";
constexpr int kMaxListedGames = 3;
constexpr size_t kMaxTextBytes = 40;
constexpr int kVersion = 370;
const std::vector<std::string> kListKeys = {
    "playerscount",  "Id",          "UserName", "AvatarName", "Rank",
    "BackgroundTag", "LanguageTag", "OSTag",    "GameHash",   "GameStatus"};

// Every key of the object, string-valued or not, in its written order.
std::vector<std::string> keysOf(const engine::JsonObject& object) {
    std::vector<std::string> keys;
    for (const auto& member : object.members) {
        EXPECT_TRUE(member.isString()) << member.name;
        keys.push_back(member.name);
    }
    return keys;
}

std::string lobbyConfig(const std::string& lobby, const std::string& draftHost) {
    return std::string(R"({"lobby": )") + lobby + R"(, "services": {"postKey": ")" + ServicesTest::kPostKey +
           R"(", "backupKey": ")" + ServicesTest::kBackupKey +
           R"(", "lobbyHost": "http://127.0.0.1:8765", "draftLobbyHost": ")" + draftHost + R"("}})";
}

// A server whose draft lobby has a path of its own, with a short list and short names.
class LobbyTest : public ServicesTest {
protected:
    void SetUp() override {
        startWith(lobbyConfig(R"({"maxListedGames": )" + std::to_string(kMaxListedGames) +
                                  R"(, "maxTextBytes": )" + std::to_string(kMaxTextBytes) + "}",
                              "http://127.0.0.1:8765/draft/"));
    }

    void startWith(const std::string& config) {
        ASSERT_TRUE(server_.start(dir_.write("lobby.json", config))) << server_.error() << "\n"
                                                                     << server_.log();
        http_ = std::make_unique<httplib::Client>("127.0.0.1", server_.port());
        http_->set_read_timeout(30, 0);
    }

    // The reply body of a request that must be answered with 200.
    std::string send(const Form& form, const char* path = kLobbyPath) {
        auto result = postForm(path, form);
        if (!result) {
            ADD_FAILURE() << httplib::to_string(result.error());
            return {};
        }
        EXPECT_EQ(result->status, 200) << result->body;
        return result->body;
    }

    std::string host(const Player& p, int backgroundTag = 0, const char* path = kLobbyPath) {
        std::string id = replyValue(send(createForm(p, backgroundTag), path), 0, "Id");
        EXPECT_NE(id, "<none>");
        return id;
    }

    std::vector<std::string> games() const {
        return query("SELECT Id || ':' || Status FROM LobbyGames ORDER BY Id");
    }
};

TEST_F(LobbyTest, TwoPlayersMeetAndBothHoldTheSameGameHash) {
    const Player hostPlayer = player("Игрок", 1450, 7);
    const Player joiner = player("guest", 1310, 4);
    const std::string id = host(hostPlayer, 2);
    EXPECT_NE(id, "0");

    // Another player sees the game waiting, with its host's values and no hash.
    auto seen = objectsOf(send(listForm("0", joiner)));
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(keysOf(seen[0]), kListKeys);
    const std::vector<std::pair<const char*, std::string>> waiting = {
        {"playerscount", "2"},     {"Id", id},       {"UserName", "Игрок"},
        {"AvatarName", "a_Игрок"}, {"Rank", "1450"}, {"BackgroundTag", "2"},
        {"LanguageTag", "7"},      {"OSTag", "2"},   {"GameHash", ""},
        {"GameStatus", "1"}};
    for (const auto& [key, value] : waiting) EXPECT_EQ(*seen[0].findString(key), value) << key;
    // The host sees its own game waiting.
    EXPECT_EQ(replyValue(send(listForm(id, hostPlayer)), 0, "GameStatus"), "1");

    std::string joined = send(joinForm(joiner, id));
    const std::string gameHash = replyValue(joined, 0, "GameHash");
    EXPECT_TRUE(isGameHash(gameHash)) << joined;
    EXPECT_EQ(replyValue(joined, 0, "Id"), id);

    // The host's next poll shows the opponent and the same hash, "GameStatus" after them.
    auto matched = objectsOf(send(listForm(id, hostPlayer)));
    ASSERT_EQ(matched.size(), 1u);
    EXPECT_EQ(keysOf(matched[0]), kListKeys);
    const std::vector<std::pair<const char*, std::string>> opponent = {
        {"Id", id},         {"UserName", "guest"},  {"AvatarName", "a_guest"},
        {"Rank", "1310"},   {"BackgroundTag", "2"}, {"GameHash", gameHash},
        {"GameStatus", "2"}};
    for (const auto& [key, value] : opponent) EXPECT_EQ(*matched[0].findString(key), value) << key;

    // Nobody else sees the matched game, let alone its hash.
    std::string other = send(listForm("0", player("third")));
    EXPECT_EQ(other, "[]");
    EXPECT_EQ(send(listForm(id, joiner)), "[]");
}

TEST_F(LobbyTest, EveryJoinedGameHasAGameHashOfItsOwn) {
    std::set<std::string> hashes;
    for (int i = 0; i < 6; ++i) {
        const std::string id = host(player("host" + std::to_string(i)));
        std::string hash =
            replyValue(send(joinForm(player("joiner" + std::to_string(i)), id)), 0, "GameHash");
        EXPECT_TRUE(isGameHash(hash)) << hash;
        hashes.insert(hash);
    }
    EXPECT_EQ(hashes.size(), 6u);
}

TEST_F(LobbyTest, DeletingWithdrawsOnlyAWaitingGame) {
    const Player a = player("alpha");
    const Player b = player("bravo");
    const std::string waiting = host(a);
    std::string deleted = send(deleteForm(waiting, a));
    EXPECT_EQ(replyValue(deleted, 0, "Id"), waiting);
    EXPECT_EQ(replyValue(deleted, 0, "action"), "deletegame");
    EXPECT_EQ(send(listForm("0", b)), "[]");

    // A joined game stays: its host learns of the opponent from the list instead.
    const std::string matched = host(a);
    send(joinForm(b, matched));
    EXPECT_EQ(replyValue(send(deleteForm(matched, a)), 0, "action"), "error");
    EXPECT_EQ(replyValue(send(listForm(matched, a)), 0, "GameStatus"), "2");

    // No game, or one gone already, is as deleted as asked: the lobby leaves with any answer.
    for (const char* id : {"0", "987654", waiting.c_str()}) {
        SCOPED_TRACE(id);
        std::string reply = send(deleteForm(id, a));
        EXPECT_EQ(replyValue(reply, 0, "Id"), id);
        EXPECT_EQ(replyValue(reply, 0, "action"), "deletegame");
    }
    EXPECT_EQ(games(), std::vector<std::string>{matched + ":2"});
}

TEST_F(LobbyTest, OnlyTheHostDeletesItsWaitingGame) {
    const Player a = player("alpha");
    const Player stranger = player("stranger");
    const std::string id = host(a);
    std::string refused = send(deleteForm(id, stranger));
    EXPECT_EQ(replyValue(refused, 0, "action"), "error");
    EXPECT_NE(server_.log().find("lobby: deletegame " + id + ": kept: not the host"), std::string::npos);
    EXPECT_EQ(replyValue(send(listForm("0", stranger)), 0, "Id"), id);
    EXPECT_EQ(replyValue(send(deleteForm(id, a)), 0, "action"), "deletegame");
    EXPECT_TRUE(games().empty());
}

TEST_F(LobbyTest, GameIdsCannotBeCounted) {
    std::vector<int64_t> ids;
    for (int i = 0; i < 8; ++i) ids.push_back(std::stoll(host(player("host" + std::to_string(i)))));
    const std::set<int64_t> distinct(ids.begin(), ids.end());
    EXPECT_EQ(distinct.size(), ids.size());
    int neighbours = 0;
    for (size_t i = 0; i < ids.size(); ++i) {
        EXPECT_GT(ids[i], 0);
        EXPECT_LE(ids[i], 2147483647);
        if (i > 0 && (ids[i] == ids[i - 1] + 1 || ids[i] == ids[i - 1] - 1)) ++neighbours;
    }
    EXPECT_EQ(neighbours, 0) << "ids follow each other";
}

TEST_F(LobbyTest, HostingAgainReplacesTheGameLeftWaiting) {
    const Player a = player("alpha");
    const Player b = player("bravo");
    const std::string first = host(a);
    const std::string second = host(a);
    EXPECT_NE(first, second);
    auto listed = objectsOf(send(listForm("0", b)));
    ASSERT_EQ(listed.size(), 1u);
    EXPECT_EQ(*listed[0].findString("Id"), second);
    EXPECT_EQ(replyValue(send(joinForm(b, first)), 0, "error"), "nogame");
    // A game already joined is a battle, not a waiting game: hosting again leaves it.
    send(joinForm(b, second));
    const std::string third = host(a);
    EXPECT_EQ(games().size(), 2u);
    EXPECT_EQ(replyValue(send(listForm(second, a)), 0, "GameStatus"), "2");
    EXPECT_EQ(replyValue(send(listForm("0", player("charlie"))), 0, "Id"), third);
}

TEST_F(LobbyTest, TheListTakesTurnsByMachine) {
    // One machine hosts many games under made-up user hashes, then two real players host theirs.
    for (int i = 0; i < 3 * kMaxListedGames; ++i) {
        auto reply = postFrom("127.0.0.2", server_.port(), kLobbyPath,
                              createForm(player("made up " + std::to_string(i)), 0));
        ASSERT_EQ(reply.status, 200) << reply.body;
    }
    std::vector<std::string> real;
    for (const char* machine : {"127.0.0.3", "127.0.0.4"}) {
        auto reply = postFrom(machine, server_.port(), kLobbyPath, createForm(player(machine), 0));
        real.push_back(replyValue(reply.body, 0, "Id"));
    }
    std::set<std::string> listed;
    for (const auto& object : objectsOf(send(listForm("0", player("looking"))))) {
        listed.insert(*object.findString("Id"));
    }
    EXPECT_EQ(listed.size(), static_cast<size_t>(kMaxListedGames));
    for (const auto& id : real) EXPECT_EQ(listed.count(id), 1u) << id;
}

// A list of four with at most two games of one address.
class LobbyFairListTest : public LobbyTest {
protected:
    static constexpr size_t kListed = 4;

    void SetUp() override {
        startWith(
            lobbyConfig(R"({"maxListedGames": 4, "maxGamesPerAddress": 2})", "http://127.0.0.1:8765/draft/"));
    }
    std::string hostFrom(const char* address, const std::string& name) {
        auto reply = postFrom(address, server_.port(), kLobbyPath, createForm(player(name), 0));
        EXPECT_EQ(reply.status, 200) << reply.body;
        return replyValue(reply.body, 0, "Id");
    }
    std::vector<std::string> listedIds() {
        std::vector<std::string> ids;
        for (const auto& object : objectsOf(send(listForm("0", player("looking"))))) {
            ids.push_back(*object.findString("Id"));
        }
        return ids;
    }
};

TEST_F(LobbyFairListTest, OneAddressGetsAFewLinesAndTheNewestGameComesFirst) {
    std::vector<std::string> flood;
    for (int i = 0; i < 5; ++i) flood.push_back(hostFrom("127.0.0.2", "flood " + std::to_string(i)));
    // Room for four, two of them the one address's newest.
    EXPECT_EQ(listedIds(), (std::vector<std::string>{flood[4], flood[3]}));

    // Games from more addresses than the list has lines, then a player's real game.
    std::vector<std::string> others;
    for (const char* address : {"127.0.0.3", "127.0.0.4", "127.0.0.5"})
        others.push_back(hostFrom(address, address));
    const std::string real = hostFrom("127.0.0.9", "real player");
    EXPECT_EQ(listedIds(), (std::vector<std::string>{real, others[2], others[1], others[0]}));
}

TEST_F(LobbyTest, TheMenuCountsWaitingGamesAndPlayers) {
    const Player menu = player("menu");
    EXPECT_EQ(replyValue(send(waitForm("")), 0, "gamescount"), "0");
    host(player("one"));
    const std::string taken = host(player("two"));
    send(joinForm(player("three"), taken));

    // Most polls name no player; one in ten does.
    std::string anonymous = send(waitForm(""));
    EXPECT_EQ(replyValue(anonymous, 0, "gamescount"), "1");
    EXPECT_EQ(replyValue(anonymous, 0, "playerscount"), "3");
    EXPECT_EQ(replyValue(anonymous, 0, "action"), "<none>");
    EXPECT_EQ(replyValue(send(waitForm(menu.hash)), 0, "playerscount"), "4");

    std::string old = send(waitForm(menu.hash, kVersion - 1));
    EXPECT_EQ(replyValue(old, 0, "action"), "oldversion");
    EXPECT_EQ(replyValue(old, 0, "gamescount"), "1");

    // The draft lobby counts its own.
    EXPECT_EQ(replyValue(send(waitForm(""), kDraftPath), 0, "gamescount"), "0");
    EXPECT_EQ(replyValue(send(waitForm(""), kDraftPath), 0, "playerscount"), "0");
}

TEST_F(LobbyTest, TheListIsCappedAndAlwaysHoldsTheOwnGame) {
    std::vector<std::string> ids;
    for (int i = 0; i < kMaxListedGames + 2; ++i) ids.push_back(host(player("host" + std::to_string(i))));
    const Player last = player("host" + std::to_string(kMaxListedGames + 1));
    auto listed = objectsOf(send(listForm(ids.back(), last)));
    ASSERT_EQ(listed.size(), static_cast<size_t>(kMaxListedGames) + 1);
    // The own game first, then the newest games of others.
    EXPECT_EQ(*listed[0].findString("Id"), ids.back());
    for (int i = 0; i < kMaxListedGames; ++i) {
        EXPECT_EQ(*listed[i + 1].findString("Id"), ids[static_cast<size_t>(kMaxListedGames - i)]);
    }
    EXPECT_EQ(*listed[0].findString("playerscount"), std::to_string(kMaxListedGames + 2));
}

TEST_F(LobbyTest, TheDraftLobbyKeepsItsGamesApart) {
    const Player drafter = player("drafter", 4);
    const Player other = player("other");
    const std::string draftGame = host(drafter, 1, kDraftPath);
    const std::string onlineGame = host(player("online"));

    auto draftList = objectsOf(send(listForm("0", other), kDraftPath));
    ASSERT_EQ(draftList.size(), 1u);
    EXPECT_EQ(*draftList[0].findString("Id"), draftGame);
    EXPECT_EQ(*draftList[0].findString("Rank"), "4");
    auto onlineList = objectsOf(send(listForm("0", other)));
    ASSERT_EQ(onlineList.size(), 1u);
    EXPECT_EQ(*onlineList[0].findString("Id"), onlineGame);

    EXPECT_EQ(replyValue(send(joinForm(other, draftGame)), 0, "error"), "nogame");
    EXPECT_EQ(replyValue(send(deleteForm(draftGame, drafter)), 0, "action"), "deletegame");
    EXPECT_TRUE(isGameHash(replyValue(send(joinForm(other, draftGame), kDraftPath), 0, "GameHash")));
    EXPECT_EQ(replyValue(send(waitForm("")), 0, "gamescount"), "1");
    EXPECT_EQ(replyValue(send(waitForm(""), kDraftPath), 0, "gamescount"), "0");
}

// The game's default hosts are one and the same: one lobby answers both.
class LobbySharedTest : public LobbyTest {
protected:
    void SetUp() override { startWith(lobbyConfig("{}", "http://127.0.0.1:8765")); }
};

TEST_F(LobbySharedTest, OneLobbyServesBothHostsWhenTheyShareAPath) {
    const std::string id = host(player("solo"));
    EXPECT_EQ(replyValue(send(listForm("0", player("other"))), 0, "Id"), id);
    auto draft = postForm(kDraftPath, waitForm(""));
    ASSERT_TRUE(draft);
    EXPECT_EQ(draft->status, 404);
}

class LobbyExpiryTest : public LobbyTest {
protected:
    void SetUp() override {
        startWith(lobbyConfig(R"({"gameSeconds": 0, "onlineSeconds": 0})", "http://127.0.0.1:8765"));
    }
};

TEST_F(LobbyExpiryTest, GamesAndPlayersPastTheirTimeAreDropped) {
    const Player a = player("alpha");
    const Player b = player("bravo");
    const std::string id = host(a);
    EXPECT_EQ(send(listForm("0", b)), "[]");
    EXPECT_EQ(send(listForm(id, a)), "[]");
    std::string joined = send(joinForm(b, id));
    EXPECT_EQ(replyValue(joined, 0, "GameHash"), "");
    EXPECT_EQ(replyValue(joined, 0, "error"), "nogame");
    std::string counts = send(waitForm(signing::sha1("menu")));
    EXPECT_EQ(replyValue(counts, 0, "gamescount"), "0");
    // Only the asking player is still online.
    EXPECT_EQ(replyValue(counts, 0, "playerscount"), "1");
    EXPECT_TRUE(games().empty());
}

TEST_F(LobbyTest, RejectedRequestsChangeNothing) {
    const Player a = player("alpha");
    const Player b = player("bravo");
    const Player c = player("charlie");
    const std::string waiting = host(a);
    const std::string matched = host(b);
    send(joinForm(c, matched));
    const Player e = player("echo");
    const std::string deleted = host(e);
    send(deleteForm(deleted, e));
    const std::vector<std::string> before = games();

    const std::string wrongKey = signing::sha1("another game's key");
    const std::string tooLong(kMaxTextBytes + 1, 'n');
    struct Case {
        const char* name;
        Form form;
        int status;
        const char* word;
        const char* logLine;
    };
    const Case kCases[] = {
        {"create with a wrong key", with(createForm(c, 0), "postkey", wrongKey), 403, "badsignature",
         "lobby: creategame rejected: field postkey: badsignature"},
        {"create with the key itself", with(createForm(c, 0), "postkey", kPostKey), 403, "badsignature",
         "lobby: creategame rejected: field postkey"},
        {"create without a key", without(createForm(c, 0), "postkey"), 400, "missingfield",
         "lobby: creategame rejected: no field postkey"},
        {"join with a wrong key", with(joinForm(c, waiting), "postkey", wrongKey), 403, "badsignature",
         "lobby: joingame rejected: field postkey"},
        {"delete with a wrong key", with(deleteForm(waiting, a), "postkey", ""), 403, "badsignature",
         "lobby: deletegame rejected: field postkey"},
        {"list with a wrong key", with(listForm("0", c), "postkey", wrongKey), 403, "badsignature",
         "lobby: getlistgames rejected: field postkey"},
        {"count with a wrong key", with(waitForm(""), "postkey", wrongKey), 403, "badsignature",
         "lobby: getwaitgames rejected: field postkey"},
        {"create without a name", without(createForm(c, 0), "username"), 400, "missingfield",
         "lobby: creategame rejected: no field username"},
        {"join without a game", without(joinForm(c, waiting), "gameid"), 400, "missingfield",
         "lobby: joingame rejected: no field gameid"},
        {"list without a user", without(listForm("0", c), "userhash"), 400, "missingfield",
         "lobby: getlistgames rejected: no field userhash"},
        {"count without a version", without(waitForm(""), "version"), 400, "missingfield",
         "lobby: getwaitgames rejected: no field version"},
        {"unknown action", with(createForm(c, 0), "action", "removegame"), 400, "unknownaction",
         "lobby: unknown action"},
        {"no action", without(createForm(c, 0), "action"), 400, "missingfield",
         "lobby: request without an action"},
        {"join a joined game", joinForm(player("delta"), matched), 200, "gamenotwaiting",
         "failed: gamenotwaiting"},
        {"join the same game again", joinForm(c, matched), 200, "gamenotwaiting", "failed: gamenotwaiting"},
        {"join a deleted game", joinForm(c, deleted), 200, "nogame", "failed: nogame"},
        {"join an unknown game", joinForm(c, "424242"), 200, "nogame", "lobby: joingame 424242 by"},
        {"join the own game", joinForm(a, waiting), 200, "owngame", "failed: owngame"},
        {"create with an overlong name", with(createForm(c, 0), "username", tooLong), 400, "toolong",
         "lobby: creategame rejected: field username: toolong"},
        {"join with an overlong avatar", with(joinForm(c, waiting), "avatarname", tooLong), 400, "toolong",
         "lobby: joingame rejected: field avatarname: toolong"},
        {"name that is not UTF-8", with(createForm(c, 0), "username", "bad\xff"), 400, "badtext",
         "lobby: creategame rejected: field username: badtext"},
        {"name with a newline", with(createForm(c, 0), "username", "two\nlines"), 400, "badtext",
         "lobby: creategame rejected: field username: badtext"},
        {"name with a terminal escape", with(joinForm(c, waiting), "username", "\x1b[31mred"), 400, "badtext",
         "lobby: joingame rejected: field username: badtext"},
        {"avatar in an overlong form", with(createForm(c, 0), "avatarname", "a_\xc0\xaf"), 400, "badtext",
         "lobby: creategame rejected: field avatarname: badtext"},
        {"avatar with a lone surrogate", with(joinForm(c, waiting), "avatarname", "a_\xed\xa0\x80"), 400,
         "badtext", "lobby: joingame rejected: field avatarname: badtext"},
        {"name with a C1 control", with(createForm(c, 0), "username", "next\xc2\x85line"), 400, "badtext",
         "lobby: creategame rejected: field username: badtext"},
        {"name cut inside a character", with(createForm(c, 0), "username", "\xd0\x98\xd0"), 400, "badtext",
         "lobby: creategame rejected: field username: badtext"},
        {"delete without the host", without(deleteForm(waiting, a), "userhash"), 400, "missingfield",
         "lobby: deletegame rejected: no field userhash"},
        {"user hash that is a path", with(createForm(c, 0), "userhash", "../../etc/passwd"), 400,
         "baduserhash", "lobby: creategame rejected: field userhash: baduserhash"},
        {"user hash in capitals",
         with(joinForm(c, waiting), "userhash", "ABCDEF0123456789ABCDEF0123456789ABCDEF01"), 400,
         "baduserhash", "lobby: joingame rejected: field userhash"},
        {"menu user hash that is text", with(waitForm(""), "userhash", "x' OR '1'='1"), 400, "baduserhash",
         "lobby: getwaitgames rejected: field userhash"},
        {"rank with SQL", with(createForm(c, 0), "rank", "1; DROP TABLE LobbyGames"), 400, "badfield",
         "lobby: creategame rejected: field rank: badfield"},
        {"rank beyond 32 bits", with(joinForm(c, waiting), "rank", "2147483648"), 400, "badfield",
         "lobby: joingame rejected: field rank"},
        {"background beyond the three", with(createForm(c, 0), "backgroundtag", "3"), 400, "badfield",
         "lobby: creategame rejected: field backgroundtag"},
        {"game id with SQL", with(deleteForm(waiting, a), "gameid", waiting + " OR 1=1"), 400, "badfield",
         "lobby: deletegame rejected: field gameid"},
        {"empty game id", with(listForm("0", c), "gameid", ""), 400, "badfield",
         "lobby: getlistgames rejected: field gameid"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        auto result = postForm(kLobbyPath, c.form);
        ASSERT_TRUE(result) << httplib::to_string(result.error());
        EXPECT_EQ(result->status, c.status) << result->body;
        EXPECT_EQ(replyValue(result->body, 0, "error"), c.word) << result->body;
        // A failed join is the game's own answer: an empty game hash.
        if (c.status == 200) {
            EXPECT_EQ(replyValue(result->body, 0, "GameHash"), "") << result->body;
        }
        EXPECT_NE(server_.log().find(c.logLine), std::string::npos) << server_.log();
    }

    EXPECT_EQ(games(), before);
    EXPECT_EQ(query("SELECT IFNULL(JoinerName, '') FROM LobbyGames WHERE Id = " + matched),
              std::vector<std::string>{"charlie"});
    // The waiting game can still be joined.
    EXPECT_TRUE(isGameHash(replyValue(send(joinForm(c, waiting)), 0, "GameHash")));
}

TEST_F(LobbyTest, KeysAndGameHashesNeverReachTheLog) {
    const Player a = player("alpha");
    const std::string id = host(a);
    std::string gameHash = replyValue(send(joinForm(player("bravo"), id)), 0, "GameHash");
    send(listForm(id, a));
    send(waitForm(a.hash));
    postForm(kLobbyPath, with(createForm(a, 0), "postkey", kPostKey));
    postForm(kLobbyPath, with(listForm("0", a), "postkey", "0"));
    ASSERT_EQ(server_.stop(), 0) << "a clean stop";
    std::string log = server_.log();
    EXPECT_NE(log.find("lobby: joingame " + id), std::string::npos) << log;
    for (const std::string& secret : {std::string(kPostKey), lobbyKey(), gameHash}) {
        EXPECT_EQ(log.find(secret), std::string::npos) << log;
    }
}

TEST(LobbyStart, BadLobbySettingsStopTheServerWithAReason) {
    struct Case {
        const char* name;
        std::string json;
        const char* reason;
    };
    const Case kCases[] = {
        {"no list", lobbyConfig(R"({"maxListedGames": 0})", "http://127.0.0.1:8765"),
         "lobby.maxListedGames or lobby.maxTextBytes out of range"},
        {"negative game time", lobbyConfig(R"({"gameSeconds": -1})", "http://127.0.0.1:8765"),
         "lobby.gameSeconds out of range"},
        {"draft host without a scheme", lobbyConfig("{}", "127.0.0.1:8765/draft"),
         "services.draftLobbyHost is not a host URL"},
        {"draft host leaving the root", lobbyConfig("{}", "http://127.0.0.1:8765/../x"),
         "services.draftLobbyHost is not a host URL"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        ServicesServer server;
        EXPECT_FALSE(server.start(dir.write("services.json", c.json)));
        EXPECT_NE(server.log().find(c.reason), std::string::npos) << server.log();
    }
}

TEST(LobbyStart, TheLobbyHostsPairWithTheGamesConfiguration) {
    engine::Config& config = engine::Config::shared();
    const char* kKeys[] = {"services.lobbyHost", "services.draftLobbyHost"};
    ASSERT_TRUE(config.loadFile(VARN_SOURCE_DIR "/varn.json"));
    std::vector<std::string> game;
    for (const char* key : kKeys) game.push_back(config.getString(key));
    ASSERT_TRUE(config.loadFile(VARN_BIN_DIR "/varn-services.json"));
    for (size_t i = 0; i < std::size(kKeys); ++i) EXPECT_EQ(config.getString(kKeys[i]), game[i]) << kKeys[i];
    config.reset();
}

}  // namespace
}  // namespace varn::test
