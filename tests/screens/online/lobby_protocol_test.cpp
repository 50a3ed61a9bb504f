// The lobby's requests and answers on their own: each request's body, field by field in its order
// with its own tag, and as it is logged; the frame every answer must have, over real HTTP from a
// loopback peer; each answer read as a whole; and what is kept of another player's data.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/SHA1.h"
#include "engine/network/HttpClient.h"
#include "engine/network/HttpRequest.h"
#include "engine/network/HttpResponse.h"
#include "engine/network/JsonReader.h"
#include "engine/network/ServiceConfig.h"
#include "engine/platform/Config.h"
#include "engine/platform/Log.h"
#include "online/VarnLobbyPeer.h"
#include "online/VarnLobbyProtocol.h"
#include "tests/engine/net/LoopbackPeers.h"
#include "tests/support/EngineTest.h"

namespace varn::test {
namespace {

// Forty characters, the length of a SHA-1 digest in hex, and one repeated letter, so that it is
// easy to spot in an expected body.
const std::string kUserHash(40, 'a');

class LobbyProtocolTest : public EngineTest {
protected:
    // Turns literal JSON into the object list the read functions take. The function returns a
    // value, so it can't use an ASSERT macro; a literal that does not parse is recorded as a
    // failure and read as an empty list, and the caller's own checks still run.
    static std::vector<engine::JsonObject> parse(const std::string& json) {
        auto objects = engine::JsonReader::parse(json);
        EXPECT_TRUE(objects.has_value()) << json;
        return objects.value_or(std::vector<engine::JsonObject>{});
    }
};

TEST_F(LobbyProtocolTest, EachRequestSendsItsFieldsInOrderUnderItsOwnTagAndLogsNoKeyNorUserHash) {
    // The key travels as its SHA-1, so the expected bodies are built from the configured key
    // instead of a fixed text.
    const std::string postKey = SHA1::getString(engine::ServiceConfig::postKey());
    // A name as a player may type it: the characters that would start another field travel encoded.
    const varn_lobby::Player player{"Ann & Bo=1", "a_pilot", 250, kUserHash, 7};
    // The request as sent and as logged are held side by side, because the two texts may differ
    // only in the values that are blanked.
    struct Case {
        const char* name;
        engine::HttpRequest* request;
        std::string body;
        std::string logged;
        const char* tag;
    };
    // The space becomes %20, the ampersand %26 and the equals sign %3D, so "Ann & Bo=1" stays one
    // field. Hosting and joining both send these three fields, in the log as well, where the name
    // is not blanked.
    const std::string name = "username=Ann%20%26%20Bo%3D1&avatarname=a_pilot&rank=250";
    // The order is part of the expectation: hosting puts backgroundtag between the rank and
    // userhash, while joining has no background and ends with gameid. The 7 of languagetag comes
    // from the player and the 2 of backgroundtag from the call; ostag is expected although no
    // argument supplies it.
    const Case kCases[] = {
        {"creategame", varn_lobby::createGame(engine::ServiceHost::kLobby, player, 2),
         "action=creategame&postkey=" + postKey + "&" + name + "&backgroundtag=2&userhash=" + kUserHash +
             "&languagetag=7&ostag=2",
         "action=creategame&postkey=&" + name + "&backgroundtag=2&userhash=&languagetag=7&ostag=2",
         "POST APICreateGame"},
        {"deletegame", varn_lobby::deleteGame(engine::ServiceHost::kLobby, 41, kUserHash),
         "action=deletegame&postkey=" + postKey + "&gameid=41&userhash=" + kUserHash,
         "action=deletegame&postkey=&gameid=41&userhash=", "POST APIDeleteGame"},
        {"joingame", varn_lobby::joinGame(engine::ServiceHost::kLobby, player, 41),
         "action=joingame&postkey=" + postKey + "&" + name + "&userhash=" + kUserHash +
             "&languagetag=7&ostag=2&gameid=41",
         "action=joingame&postkey=&" + name + "&userhash=&languagetag=7&ostag=2&gameid=41",
         "POST APIJoinGame"},
        {"getlistgames", varn_lobby::listGames(engine::ServiceHost::kLobby, 0, kUserHash),
         "action=getlistgames&postkey=" + postKey + "&gameid=0&userhash=" + kUserHash,
         "action=getlistgames&postkey=&gameid=0&userhash=", "POST ApiGetListGames"},
    };
    // The requests are only inspected and not sent. In the logged text postkey and userhash keep
    // their names with nothing after the equals sign, so the log still shows which fields were
    // there.
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.request->getRequestData(), c.body);
        EXPECT_EQ(c.request->getRequestDataForLog(), c.logged);
        EXPECT_EQ(c.request->getTag(), c.tag);
        EXPECT_EQ(c.request->getUrl(),
                  engine::ServiceConfig::host(engine::ServiceHost::kLobby) + "/multv2/api.php");
    }
}

TEST_F(LobbyProtocolTest, TheDraftLobbyAsksItsOwnHost) {
    // The host is set before the request is built. Nothing has to listen on that port, since only
    // the URL is read.
    engine::Config::shared().setString("services.draftLobbyHost", "http://127.0.0.1:1");
    engine::HttpRequest* request = varn_lobby::listGames(engine::ServiceHost::kDraftLobby, 0, kUserHash);
    EXPECT_EQ(request->getUrl(), "http://127.0.0.1:1/multv2/api.php");
}

TEST_F(LobbyProtocolTest, AnAnswerPassesOnlyWhenItIsFramedJson) {
    struct Case {
        const char* body;
        engine::HttpReplyStatus status;
        size_t objects;
    };
    // Empty containers are good answers with no objects, which keeps an empty list apart from a
    // broken one. Members that are not objects are skipped: the string "b" leaves 1 object and the
    // 7 leaves 2. A space before or after the brackets is refused although JSON itself allows it,
    // and "[{]" has the right ends but does not parse.
    const Case kCases[] = {
        {"[]", engine::HttpReplyStatus::kOk, 0},
        {"{}", engine::HttpReplyStatus::kOk, 0},
        {R"({"a": {"Id": "3"}, "b": "x"})", engine::HttpReplyStatus::kOk, 1},
        {R"([{"Id": "3"}, 7, {"Id": "4"}])", engine::HttpReplyStatus::kOk, 2},
        {" []", engine::HttpReplyStatus::kBadBody, 0},
        {"[] ", engine::HttpReplyStatus::kBadBody, 0},
        {"[{]", engine::HttpReplyStatus::kBadBody, 0},
        {"", engine::HttpReplyStatus::kEmptyBody, 0},
    };
    CannedServer peer("/multv2/api.php");
    engine::Config::shared().setString("services.lobbyHost", peer.host());
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.body);
        peer.answer(200, c.body);
        engine::HttpReply reply;
        // Carries the result from the callback to the test. It writes through a pointer to the
        // reply of the current case, so the reply has to be there until the callback has run.
        struct Receiver : engine::Ref {
            engine::HttpReply* out = nullptr;
            void onReply(engine::HttpClient*, engine::HttpResponse* response) {
                *out = varn_lobby::readReply(response);
            }
        };
        auto* receiver = new Receiver;
        receiver->out = &reply;
        varn_lobby::send(varn_lobby::listGames(engine::ServiceHost::kLobby, 0, kUserHash), receiver,
                         httpresponse_selector(Receiver::onReply));
        // The test gives up its own reference before the answer arrives, so the receiver must be
        // kept alive by the request until the callback.
        receiver->release();
        ASSERT_TRUE(engine::HttpClient::getInstance()->waitForResponses(kNetworkWaitSeconds));
        stepFrames(1);
        EXPECT_EQ(reply.status, c.status);
        EXPECT_EQ(reply.objects.size(), c.objects);
        // Only a malformed body is logged as a server error; an empty body has its own status and
        // leaves no such line.
        EXPECT_EQ(logContains("server error"), c.status == engine::HttpReplyStatus::kBadBody);
        // Without this the line logged for "[{]" would still be found in the next case, the empty
        // body, which expects none.
        engine::LogCapture::clear();
    }
}

TEST_F(LobbyProtocolTest, AListObjectIsReadWholeWhateverTheOrderOfItsKeys) {
    // The status first: the opponent's data that follow still count.
    const auto answer = varn_lobby::readListed(parse(
        R"([{"GameStatus": "2", "playerscount": "5", "Id": "9", "UserName": "Bo", "AvatarName": "a_pilot",)"
        R"( "Rank": "310", "BackgroundTag": "1", "LanguageTag": "7", "OSTag": "2", "GameHash": "feed"},)"
        R"( {"Id": 12, "UserName": "Numbers", "Rank": 99, "playerscount": "3"}])"));
    // The second object has no status and still counts as a game.
    ASSERT_EQ(answer.games.size(), 2u);
    const varn_lobby::ListedGame& joined = answer.games[0];
    EXPECT_EQ(joined.status, 2);
    EXPECT_EQ(joined.id, 9);
    EXPECT_EQ(joined.userName, "Bo");
    EXPECT_EQ(joined.avatarName, "a_pilot");
    EXPECT_EQ(joined.rank, 310);
    EXPECT_EQ(joined.backgroundTag, 1);
    EXPECT_EQ(joined.languageTag, 7);
    EXPECT_EQ(joined.osTag, 2);
    EXPECT_EQ(joined.gameHash, "feed");
    // Values written as JSON numbers are not read; the last players' count read counts.
    EXPECT_EQ(answer.games[1].id, 0);
    EXPECT_EQ(answer.games[1].rank, 0);
    EXPECT_EQ(answer.playersCount, 3);
}

TEST_F(LobbyProtocolTest, TheOtherAnswersTakeTheirKeysFromEveryObject) {
    // There is one entry for each object: the numeric 7 can't be read as an id and gives 0, so the
    // result has three entries and not two.
    EXPECT_EQ(varn_lobby::readCreated(parse(R"([{"Id": "5"}, {"Id": "6"}, {"Id": 7}])")),
              (std::vector<int>{5, 6, 0}));
    const auto deleted =
        varn_lobby::readDeleted(parse(R"([{"Id": "5", "action": "deletegame"}, {"action": "error"}])"));
    // The second object has no Id and does not wipe out the 5 read from the first, yet its "error"
    // action is enough to make the game count as kept.
    EXPECT_EQ(deleted.id, 5);
    EXPECT_TRUE(deleted.kept());
    EXPECT_FALSE(varn_lobby::readDeleted(parse(R"([{"Id": "5", "action": "deletegame"}])")).kept());
    const auto joined = varn_lobby::readJoined(parse(R"([{"GameHash": "beef", "Id": "8"}])"));
    EXPECT_TRUE(joined.joined());
    EXPECT_EQ(joined.id, 8);
    // The hash decides whether the join succeeded. An Id alone is not enough, and an empty hash
    // counts the same as a missing one.
    EXPECT_FALSE(varn_lobby::readJoined(parse(R"([{"Id": "8"}])")).joined());
    EXPECT_FALSE(varn_lobby::readJoined(parse(R"([{"GameHash": "", "Id": "8"}])")).joined());
}

TEST_F(LobbyProtocolTest, AnotherPlayersDataAreKeptOnlyWithinWhatTheGameKnows) {
    struct Case {
        const char* name;
        varn_lobby::ListedGame sent;
        varn_lobby::ListedGame kept;
    };
    // Builds both the sent and the expected game, so a row differs only in the field it is about.
    // The id is the same throughout and is not compared.
    auto game = [](std::string name, std::string avatar, int rank, int background) {
        varn_lobby::ListedGame g;
        g.id = 4;
        g.userName = std::move(name);
        g.avatarName = std::move(avatar);
        g.rank = rank;
        g.backgroundTag = background;
        return g;
    };
    // Ranks are clamped to 0 and 10000, while an unknown avatar or background is replaced by a
    // default. A bad name is dropped whole and not trimmed or repaired: "Bo" followed by a lone
    // lead byte gives an empty name, not "Bo". The first row shows that a letter beyond ASCII is
    // no reason to drop it.
    const Case kCases[] = {
        {"as sent", game("Bö", "a_engineer", 420, 2), game("Bö", "a_engineer", 420, 2)},
        {"an avatar the game lacks", game("Bo", "a_stranger", 420, 0), game("Bo", "a_default", 420, 0)},
        {"an avatar path", game("Bo", "../a_pilot", 420, 0), game("Bo", "a_default", 420, 0)},
        {"no avatar", game("Bo", "", 420, 0), game("Bo", "a_default", 420, 0)},
        {"a rank beyond any rating", game("Bo", "a_pilot", 2000000000, 0), game("Bo", "a_pilot", 10000, 0)},
        {"a negative rank", game("Bo", "a_pilot", -50, 0), game("Bo", "a_pilot", 0, 0)},
        {"a background there is not", game("Bo", "a_pilot", 1, 7), game("Bo", "a_pilot", 1, 0)},
        {"a control character", game("Bo\x1b[2J", "a_pilot", 1, 0), game("", "a_pilot", 1, 0)},
        {"broken UTF-8", game("Bo\xc3", "a_pilot", 1, 0), game("", "a_pilot", 1, 0)},
        {"a name too long", game(std::string(65, 'x'), "a_pilot", 1, 0), game("", "a_pilot", 1, 0)},
    };
    const VarnLobbyPeer peer;
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        // All four fields are compared in each case, which also shows that one bad value leaves
        // the others as sent: a replaced avatar keeps the rank of 420.
        const varn_lobby::ListedGame kept = peer.checked(c.sent);
        EXPECT_EQ(kept.userName, c.kept.userName);
        EXPECT_EQ(kept.avatarName, c.kept.avatarName);
        EXPECT_EQ(kept.rank, c.kept.rank);
        EXPECT_EQ(kept.backgroundTag, c.kept.backgroundTag);
    }
}

}  // namespace
}  // namespace varn::test
