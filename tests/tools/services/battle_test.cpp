// The battle messages of varn-services' lobby, sent as the online battle links of two matched
// players build them: packs, card positions per round, steps in one order for both sides with
// their confirmation, emotes, the opponent's silence, game over, the end of finished and idle
// battles, and everyone else turned away.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "tests/tools/services/LobbyForms.h"
#include "tests/tools/services/ServicesTestSupport.h"

namespace varn::test {
namespace {

using Clock = std::chrono::steady_clock;

constexpr const char* kLobbyPath = "/multv2/api.php";
constexpr int kHost = 0;
constexpr int kJoiner = 1;
// Far past the few seconds the server's clock has to move.
constexpr int kGiveUpSeconds = 30;

// The values of the key in the reply, in the order the link reads them.
std::vector<std::string> valuesOf(const std::string& body, const char* key) {
    std::vector<std::string> values;
    for (const auto& object : objectsOf(body)) {
        for (const auto& member : object.members) {
            if (member.name == key && member.isString()) values.push_back(member.text);
        }
    }
    return values;
}

// The last value of the key, as the link keeps it; "<none>" when the reply has none.
std::string lastOf(const std::string& body, const char* key) {
    auto values = valuesOf(body, key);
    return values.empty() ? "<none>" : values.back();
}

// One matched game and the requests of its two links, fields in the links' order.
class BattleTest : public ServicesTest {
protected:
    void SetUp() override {
        ServicesTest::SetUp();
        if (HasFatalFailure()) return;
        gameId_ = replyValue(send(createForm(host_, 1)), 0, "Id");
        joinerHash_ = replyValue(send(joinForm(joiner_, gameId_)), 0, "GameHash");
        hostHash_ = replyValue(send(listForm(gameId_, host_)), 0, "GameHash");
        ASSERT_TRUE(isGameHash(joinerHash_));
        ASSERT_TRUE(isGameHash(hostHash_));
    }
    std::string moreSettings() const override { return R"("lobby": {"finishedSeconds": 0})"; }

    // The body of a reply that must come with 200; every value in it a string, framed as the link
    // expects.
    std::string send(const Form& form) {
        auto result = postForm(kLobbyPath, form);
        if (!result) {
            ADD_FAILURE() << httplib::to_string(result.error());
            return {};
        }
        EXPECT_EQ(result->status, 200) << result->body;
        EXPECT_EQ(result->body.front(), '[');
        EXPECT_EQ(result->body.back(), ']');
        for (const auto& object : objectsOf(result->body)) {
            for (const auto& member : object.members) EXPECT_TRUE(member.isString()) << member.name;
        }
        return result->body;
    }

    // A battle message: the game, the fields, the side, and what comes after the side; sent with
    // that side's own game hash.
    Form message(const char* action, int userTag, const Form& fields = {}, const Form& after = {}) const {
        Form form = {{"action", action},
                     {"gameid", gameId_},
                     {"gamehash", userTag == kJoiner ? joinerHash_ : hostHash_}};
        form.insert(form.end(), fields.begin(), fields.end());
        form.emplace_back("usertag", std::to_string(userTag));
        form.insert(form.end(), after.begin(), after.end());
        return form;
    }
    Form setCardsPack(int userTag, const std::string& names, const std::string& back,
                      const std::string& filter) const {
        return message("setcardspack", userTag,
                       {{"cardname", names}, {"cardback", back}, {"fractionfilter", filter}});
    }
    Form simple(const char* action, int userTag) const { return message(action, userTag); }
    Form setCardsPosition(int userTag, int round, const std::string& tags, const std::string& areas,
                          const std::string& places) const {
        return message("setcardsposition", userTag,
                       {{"gameround", std::to_string(round)},
                        {"cardtag", tags},
                        {"areatag", areas},
                        {"cardtaginarea", places}});
    }
    Form getCardsPosition(int userTag, int round) const {
        return message("getcardsposition", userTag, {{"gameround", std::to_string(round)}});
    }
    Form setCardStep(int userTag, const std::string& actives, const std::string& targets,
                     const std::string& numbers) const {
        return message("setcardstep", userTag,
                       {{"cardactive", actives}, {"cardtarget", targets}, {"gamestep", numbers}});
    }
    Form getCardStep(int userTag, int number) const {
        return message("getcardstep", userTag, {{"gamestep", std::to_string(number)}});
    }
    Form setEmotion(int userTag, const std::string& name) const {
        return message("setemotion", userTag, {{"emotionname", name}});
    }
    Form setGameOver(int userTag, int step, const std::string& winStatus) const {
        return message("setgameover", userTag, {{"gamestep", std::to_string(step)}},
                       {{"winstatus", winStatus}});
    }

    std::vector<std::string> storedSteps() const {
        return query(
            "SELECT Step || ':' || Side || ':' || CardActive || ':' || CardTarget FROM BattleSteps"
            " ORDER BY Step");
    }

    const Player host_ = player("host");
    const Player joiner_ = player("joiner");
    std::string gameId_;
    std::string hostHash_;
    std::string joinerHash_;
};

TEST_F(BattleTest, EachSideGetsTheOtherSidesPackWholeAndOnce) {
    std::string early = send(simple("getcardspack", kHost));
    EXPECT_TRUE(valuesOf(early, "CardName").empty()) << early;
    EXPECT_EQ(lastOf(early, "CardBack"), "<none>");

    send(setCardsPack(kJoiner, "kht_behemoth:bae_bulwark:bae_bulwark", "Cardback_KHT", "001000"));
    // Sent again (its reply lost), or changed later: the first pack stands.
    send(setCardsPack(kJoiner, "kht_behemoth:bae_bulwark:bae_bulwark", "Cardback_KHT", "001000"));
    send(setCardsPack(kJoiner, "uef_dreadnought", "Cardback_UEF", "100000"));
    for (int ask = 0; ask < 2; ++ask) {
        SCOPED_TRACE(ask);
        std::string pack = send(simple("getcardspack", kHost));
        EXPECT_EQ(valuesOf(pack, "CardName"),
                  (std::vector<std::string>{"kht_behemoth", "bae_bulwark", "bae_bulwark"}));
        EXPECT_EQ(lastOf(pack, "CardBack"), "Cardback_KHT");
        EXPECT_EQ(lastOf(pack, "FractionFilter"), "001000");
        EXPECT_NE(lastOf(pack, "delayopponent"), "<none>");
    }
    // A side never gets its own pack back; an empty pack is a pack.
    EXPECT_TRUE(valuesOf(send(simple("getcardspack", kJoiner)), "CardName").empty());
    send(setCardsPack(kHost, "", "Cardback_UEF", "100000"));
    std::string empty = send(simple("getcardspack", kJoiner));
    EXPECT_TRUE(valuesOf(empty, "CardName").empty());
    EXPECT_EQ(lastOf(empty, "CardBack"), "Cardback_UEF");
}

TEST_F(BattleTest, PositionsTravelPerRoundInTheSendersNumbering) {
    send(setCardsPosition(kHost, 1, "20001:20002:20003", "2:6:4", "1:1:3"));
    // A side sees the other's placement of a round only once it has sent its own.
    EXPECT_TRUE(valuesOf(send(getCardsPosition(kJoiner, 1)), "CardTag").empty());
    send(setCardsPosition(kJoiner, 1, "20009", "2", "1"));
    send(setCardsPosition(kJoiner, 2, "20009", "2", "1"));
    std::string positions = send(getCardsPosition(kJoiner, 1));
    EXPECT_EQ(valuesOf(positions, "CardTag"), (std::vector<std::string>{"20001", "20002", "20003"}));
    EXPECT_EQ(valuesOf(positions, "AreaTag"), (std::vector<std::string>{"2", "6", "4"}));
    EXPECT_EQ(valuesOf(positions, "CardTagInArea"), (std::vector<std::string>{"1", "1", "3"}));
    // Another round is not there yet; a side never gets its own placement back.
    EXPECT_TRUE(valuesOf(send(getCardsPosition(kJoiner, 2)), "CardTag").empty());
    EXPECT_EQ(valuesOf(send(getCardsPosition(kHost, 1)), "CardTag"), (std::vector<std::string>{"20009"}));
    EXPECT_TRUE(valuesOf(send(getCardsPosition(kHost, 2)), "CardTag").empty());
    // Sent again for the round: the new list stands.
    send(setCardsPosition(kHost, 1, "20001:20002", "8:6", "1:2"));
    EXPECT_EQ(valuesOf(send(getCardsPosition(kJoiner, 1)), "AreaTag"), (std::vector<std::string>{"8", "6"}));
}

TEST_F(BattleTest, PositionsNameOnlyAreasTheReceivingDeviceTakes) {
    // The sender's own hand and rows, or not placed yet: what the other device mirrors.
    send(setCardsPosition(kHost, 1, "20001:20002:20003:20004:20005", "0:2:4:6:8", "1:1:1:1:1"));
    send(setCardsPosition(kJoiner, 1, "20001", "2", "1"));
    send(setCardsPosition(kJoiner, 2, "20001", "2", "1"));
    EXPECT_EQ(valuesOf(send(getCardsPosition(kJoiner, 1)), "AreaTag"),
              (std::vector<std::string>{"0", "2", "4", "6", "8"}));
    // The other side's areas and the packs the receiver would refuse, the whole placement with them.
    for (const char* area : {"3", "5", "7", "9", "10", "11", "1", "12"}) {
        SCOPED_TRACE(area);
        auto result = postForm(kLobbyPath, setCardsPosition(kHost, 2, std::string("20001:20002"),
                                                            std::string("2:") + area, "1:1"));
        ASSERT_TRUE(result);
        EXPECT_EQ(result->status, 400) << result->body;
        EXPECT_EQ(replyValue(result->body, 0, "error"), "badfield");
    }
    EXPECT_TRUE(valuesOf(send(getCardsPosition(kJoiner, 2)), "CardTag").empty());
}

TEST_F(BattleTest, StepsGoInOneOrderForBothSidesAndAreConfirmed) {
    // The host's card 20005 starts acting, attacks the joiner's 20003, and the host's 20007 passes:
    // sent in the joiner's numbering.
    std::string confirmed = send(setCardStep(kHost, "30005:30005:30007", "0:20003:-1", "0:1:2"));
    EXPECT_EQ(lastOf(confirmed, "action"), "clearthisstep");
    EXPECT_EQ(lastOf(confirmed, "value"), "2");
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"30005", "0"}, {"30005", "20003"}, {"30007", "-1"}};
    for (int number = 0; number < 3; ++number) {
        SCOPED_TRACE(number);
        std::string step = send(getCardStep(kJoiner, number));
        EXPECT_EQ(lastOf(step, "CardActive"), expected[number].first);
        EXPECT_EQ(lastOf(step, "CardTarget"), expected[number].second);
        // A side is never handed its own step.
        EXPECT_EQ(lastOf(send(getCardStep(kHost, number)), "CardActive"), "<none>");
    }
    EXPECT_EQ(lastOf(send(getCardStep(kJoiner, 3)), "CardActive"), "<none>");

    // The joiner's turn continues the one numbering.
    EXPECT_EQ(lastOf(send(setCardStep(kJoiner, "30002", "0", "3")), "value"), "3");
    EXPECT_EQ(lastOf(send(getCardStep(kHost, 3)), "CardActive"), "30002");

    // What the reply confirms: the sender's last step in place, and nothing of another's. A step
    // whose number another step holds is refused (409), so the sender never counts on the peer
    // seeing it.
    struct Case {
        const char* name;
        int userTag;
        const char* actives;
        const char* targets;
        const char* numbers;
        int status;
        const char* confirmedUpTo;
    };
    const Case kCases[] = {
        {"steps sent again after a lost reply", kHost, "30005:30005:30007", "0:20003:-1", "0:1:2", 200, "2"},
        {"a step that leaves a gap waits", kJoiner, "30002", "20004", "5", 200, "<none>"},
        {"a number the other side holds", kHost, "30009", "-2", "3", 409, "<none>"},
        {"a number the sender holds with other values", kJoiner, "30002", "-1", "3", 409, "<none>"},
        {"a taken number stops the steps after it", kHost, "30009:30009", "-2:-1", "3:4", 409, "<none>"},
        {"the missing step and the one after it", kJoiner, "30002:30002", "20004:-1", "4:5", 200, "5"},
        {"a conceding step", kHost, "30009", "-2", "6", 200, "6"},
        {"the host names the joiner's card as the first actor", kHost, "20002", "0", "7", 200, "7"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        auto result = postForm(kLobbyPath, setCardStep(c.userTag, c.actives, c.targets, c.numbers));
        ASSERT_TRUE(result);
        EXPECT_EQ(result->status, c.status) << result->body;
        if (c.status != 200) {
            EXPECT_EQ(replyValue(result->body, 0, "error"), "steptaken");
            EXPECT_EQ(lastOf(result->body, "action"), "<none>");
            continue;
        }
        EXPECT_EQ(lastOf(result->body, "value"), c.confirmedUpTo);
    }
    EXPECT_NE(server_.log().find("battle: game " + gameId_ + " step 3 is taken: refused"), std::string::npos);
    EXPECT_EQ(storedSteps(),
              (std::vector<std::string>{"0:0:30005:0", "1:0:30005:20003", "2:0:30007:-1", "3:1:30002:0",
                                        "4:1:30002:20004", "5:1:30002:-1", "6:0:30009:-2", "7:0:20002:0"}));
}

TEST_F(BattleTest, EmotesReachTheOpponentOnce) {
    send(setEmotion(kHost, "emote_uef_1"));
    send(setEmotion(kHost, "emote_uef_2"));
    EXPECT_TRUE(valuesOf(send(simple("updateconnection", kHost)), "emotionname").empty());
    EXPECT_EQ(valuesOf(send(simple("updateconnection", kJoiner)), "emotionname"),
              (std::vector<std::string>{"emote_uef_1", "emote_uef_2"}));
    EXPECT_TRUE(valuesOf(send(simple("updateconnection", kJoiner)), "emotionname").empty());
}

TEST_F(BattleTest, TheOpponentsSilenceIsMeasuredByTheServer) {
    send(simple("updateconnection", kJoiner));
    // The joiner falls silent; the host polls until the server's clock has moved on.
    const auto start = Clock::now();
    std::string delay = "0";
    while (std::stoi(delay) < 2) {
        ASSERT_LT(Clock::now() - start, std::chrono::seconds(kGiveUpSeconds)) << "the delay stays " << delay;
        delay = lastOf(send(simple("updateconnection", kHost)), "delayopponent");
    }
    // The host has just been heard of: the joiner sees no silence, and the host none once the
    // joiner speaks.
    EXPECT_LE(std::stoi(lastOf(send(simple("updateconnection", kJoiner)), "delayopponent")), 1);
    EXPECT_LE(std::stoi(lastOf(send(simple("updateconnection", kHost)), "delayopponent")), 1);
}

TEST_F(BattleTest, GameOverIsRecordedOncePerSideAndAFinishedBattleEnds) {
    std::string conceded = send(setGameOver(kJoiner, 4, "concede"));
    EXPECT_EQ(lastOf(conceded, "action"), "unschedule");
    send(setGameOver(kJoiner, 4, "win"));
    EXPECT_EQ(query("SELECT Side || ':' || WinStatus FROM BattleSides WHERE WinStatus IS NOT NULL"),
              std::vector<std::string>{"1:concede"});

    // The host learns of it from any reply, and its own game over ends the exchange.
    std::string told = send(simple("updateconnection", kHost));
    EXPECT_EQ(lastOf(told, "action"), "gameover");
    EXPECT_EQ(lastOf(told, "value"), "concedeopponent");
    EXPECT_EQ(lastOf(send(setGameOver(kHost, 4, "win")), "action"), "unschedule");

    // Both sides are done: the battle is dropped with everything it held.
    auto late = postForm(kLobbyPath, simple("updateconnection", kHost));
    ASSERT_TRUE(late);
    EXPECT_EQ(late->status, 403);
    EXPECT_EQ(replyValue(late->body, 0, "error"), "badgame");
    for (const char* table :
         {"LobbyGames", "BattleSides", "BattleSteps", "BattlePositions", "BattleEmotes"}) {
        SCOPED_TRACE(table);
        EXPECT_EQ(query(std::string("SELECT COUNT(*) FROM ") + table), std::vector<std::string>{"0"});
    }
}

TEST_F(BattleTest, OnlyThePlayersOfTheMatchedGameAreAnswered) {
    const std::string otherHost = replyValue(send(createForm(player("other host"), 0)), 0, "Id");
    const std::string otherHash =
        replyValue(send(joinForm(player("other joiner"), otherHost)), 0, "GameHash");
    const std::string waiting = replyValue(send(createForm(player("waiting"), 0)), 0, "Id");
    const std::string wrongHash(40, 'a');
    struct Case {
        const char* name;
        Form form;
        int status;
        const char* word;
        std::string logLine;
    };
    const Case kCases[] = {
        {"a wrong game hash", with(simple("updateconnection", kHost), "gamehash", wrongHash), 403, "badgame",
         "lobby: updateconnection for game " + gameId_ + " refused: no matched game with that hash"},
        {"another game's hash", with(setCardStep(kHost, "30001", "0", "0"), "gamehash", otherHash), 403,
         "badgame", "lobby: setcardstep for game"},
        {"a game nobody joined", with(simple("getcardspack", kHost), "gameid", waiting), 403, "badgame",
         "lobby: getcardspack for game " + waiting + " refused"},
        {"a game hash that is not one", with(simple("updateconnection", kHost), "gamehash", "0 OR 1=1"), 400,
         "badgamehash", "lobby: updateconnection rejected: field gamehash: badgamehash"},
        {"a third side", simple("updateconnection", 2), 400, "badfield",
         "lobby: updateconnection rejected: field usertag: badfield"},
        {"no game hash", without(simple("getcardspack", kHost), "gamehash"), 400, "missingfield",
         "lobby: getcardspack rejected: no field gamehash"},
        {"a card name that is a path",
         setCardsPack(kHost, "uef_x:../../etc/passwd", "Cardback_UEF", "100000"), 400, "badname",
         "lobby: setcardspack rejected: field cardname: badname"},
        {"a faction filter of five", setCardsPack(kHost, "uef_x", "Cardback_UEF", "10000"), 400, "badfield",
         "lobby: setcardspack rejected: field fractionfilter: badfield"},
        {"an emote that is a path", setEmotion(kHost, "../emote"), 400, "badname",
         "lobby: setemotion rejected: field emotionname: badname"},
        {"a win status of its own", setGameOver(kHost, 1, "draw"), 400, "badfield",
         "lobby: setgameover rejected: field winstatus: badfield"},
        {"positions of the opponent's cards", setCardsPosition(kHost, 1, "30001", "2", "1"), 400, "badfield",
         "lobby: setcardsposition rejected: a card, area or place out of range"},
        {"a position in an area the table lacks", setCardsPosition(kHost, 1, "20001", "12", "1"), 400,
         "badfield", "lobby: setcardsposition rejected: a card, area or place out of range"},
        {"position lists of unequal length", setCardsPosition(kHost, 1, "20001:20002", "2", "1"), 400,
         "badfield", "lobby: setcardsposition rejected: lists of unequal length"},
        {"a step in the sender's own numbering", setCardStep(kHost, "20001", "30002", "0"), 400, "badfield",
         "lobby: setcardstep rejected: a step number, card or target out of range"},
        {"the joiner naming the first actor", setCardStep(kJoiner, "20001", "0", "0"), 400, "badfield",
         "lobby: setcardstep rejected: a step number, card or target out of range"},
        {"a step with a target beyond the cards", setCardStep(kHost, "30001", "40000", "0"), 400, "badfield",
         "lobby: setcardstep rejected: a step number, card or target out of range"},
        {"a step of a negative number", setCardStep(kHost, "30001", "0", "-1"), 400, "badfield",
         "lobby: setcardstep rejected: a step number, card or target out of range"},
        {"step lists of unequal length", setCardStep(kHost, "30001:30002", "0", "0:1"), 400, "badfield",
         "lobby: setcardstep rejected: lists of unequal length"},
        {"a step list that is text", setCardStep(kHost, "30001", "0", "0;1"), 400, "badfield",
         "lobby: setcardstep rejected: field gamestep: badfield"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        auto result = postForm(kLobbyPath, c.form);
        ASSERT_TRUE(result);
        EXPECT_EQ(result->status, c.status) << result->body;
        EXPECT_EQ(replyValue(result->body, 0, "error"), c.word) << result->body;
        EXPECT_NE(server_.log().find(c.logLine), std::string::npos) << server_.log();
    }
    for (const char* table : {"BattleSteps", "BattlePositions", "BattleEmotes"}) {
        SCOPED_TRACE(table);
        EXPECT_EQ(query(std::string("SELECT COUNT(*) FROM ") + table), std::vector<std::string>{"0"});
    }
    EXPECT_EQ(query("SELECT COUNT(*) FROM BattleSides WHERE CardBack IS NOT NULL OR WinStatus IS NOT NULL"),
              std::vector<std::string>{"0"});
    // The game hashes are the players' secrets: the log never shows them.
    EXPECT_EQ(server_.log().find(hostHash_), std::string::npos);
    EXPECT_EQ(server_.log().find(joinerHash_), std::string::npos);
}

TEST_F(BattleTest, EachSideSpeaksOnlyForItself) {
    EXPECT_NE(hostHash_, joinerHash_);
    // Every message of one side's hash in the other side's name, a concession first.
    const Form kForged[] = {
        with(setGameOver(kJoiner, 0, "concede"), "gamehash", hostHash_),
        with(setGameOver(kHost, 0, "concede"), "gamehash", joinerHash_),
        with(setCardsPack(kHost, "uef_x", "Cardback_UEF", "100000"), "gamehash", joinerHash_),
        with(setCardStep(kJoiner, "30001", "-2", "0"), "gamehash", hostHash_),
        with(setCardsPosition(kHost, 1, "20001", "2", "1"), "gamehash", joinerHash_),
        with(getCardsPosition(kJoiner, 1), "gamehash", hostHash_),
        with(setEmotion(kHost, "emote_uef_1"), "gamehash", joinerHash_),
    };
    for (const auto& form : kForged) {
        SCOPED_TRACE(form.front().second);
        auto result = postForm(kLobbyPath, form);
        ASSERT_TRUE(result);
        EXPECT_EQ(result->status, 403) << result->body;
        EXPECT_EQ(replyValue(result->body, 0, "error"), "badside");
    }
    EXPECT_NE(
        server_.log().find("lobby: setgameover for game " + gameId_ + " refused: side 1 speaks as side 0"),
        std::string::npos)
        << server_.log();
    // Nothing of it counts: neither side is told of a concession, nothing is stored.
    for (int side : {kHost, kJoiner}) {
        SCOPED_TRACE(side);
        EXPECT_EQ(lastOf(send(simple("updateconnection", side)), "action"), "<none>");
    }
    for (const char* table : {"BattleSteps", "BattlePositions", "BattleEmotes"}) {
        SCOPED_TRACE(table);
        EXPECT_EQ(query(std::string("SELECT COUNT(*) FROM ") + table), std::vector<std::string>{"0"});
    }
    EXPECT_EQ(query("SELECT COUNT(*) FROM BattleSides WHERE CardBack IS NOT NULL OR WinStatus IS NOT NULL"),
              std::vector<std::string>{"0"});
}

// Battles nobody plays any more are dropped after the lobby's game time.
class IdleBattleTest : public BattleTest {
protected:
    std::string moreSettings() const override { return R"("lobby": {"gameSeconds": 2})"; }
};

TEST_F(IdleBattleTest, AnIdleBattleIsDroppedWithWhatItHeld) {
    send(setCardsPack(kHost, "uef_x", "Cardback_UEF", "100000"));
    send(setCardStep(kHost, "30001", "0", "0"));
    // Requests about other games pass the time without touching this one.
    const auto start = Clock::now();
    while (query("SELECT COUNT(*) FROM LobbyGames WHERE Id = " + gameId_) != std::vector<std::string>{"0"}) {
        ASSERT_LT(Clock::now() - start, std::chrono::seconds(kGiveUpSeconds)) << "the battle stays";
        send(waitForm(""));
    }
    auto late = postForm(kLobbyPath, simple("updateconnection", kJoiner));
    ASSERT_TRUE(late);
    EXPECT_EQ(late->status, 403);
    for (const char* table : {"BattleSides", "BattleSteps"}) {
        SCOPED_TRACE(table);
        EXPECT_EQ(query(std::string("SELECT COUNT(*) FROM ") + table), std::vector<std::string>{"0"});
    }
}

}  // namespace
}  // namespace varn::test
