// The online battle's link against the real lobby service on loopback: one matched game, the link
// playing its host and the test the other device. What the link sends on its ticks, what it makes of
// the service's answers (and of answers the service would never give, handed to its handlers), its
// warnings and its game over, in simulated time.
#include <algorithm>
#include <string>
#include <vector>

#include "Classes/GameScene/VarnStatistics.h"
#include "data/VarnGameSetting.h"
#include "engine/network/JsonReader.h"
#include "online/VarnRequestMultiplayer.h"
#include "tests/engine/net/LoopbackPeers.h"
#include "tests/screens/online/OnlineScreensTest.h"

namespace varn::test {
namespace {

constexpr const char* kLobbyPath = "/multv2/api.php";
// The link's first tick comes after one sync delay; a little more covers the frame it lands in.
constexpr double kTick = 3.05;

// Stands in for the battle: every callback of the link noted as a line.
class BattleRecorder : public engine::Ref {
public:
    void pack(const std::vector<std::string>& names, const std::string& back, const std::string& filter) {
        std::string joined;
        for (const std::string& name : names) joined += (joined.empty() ? "" : ":") + name;
        calls.push_back("pack " + joined + " " + back + " " + filter);
    }
    void positions(const std::vector<int>& tags, const std::vector<int>& areas,
                   const std::vector<int>& places) {
        calls.push_back("positions " + std::to_string(tags.size()) + " " + std::to_string(areas.size()) +
                        " " + std::to_string(places.size()));
    }
    bool step(int active, int target) {
        calls.push_back("step " + std::to_string(active) + " " + std::to_string(target));
        return takesSteps;
    }
    void message(int kind, float seconds) {
        calls.push_back("message " + std::to_string(kind));
        // A message below 10 s hides the warnings.
        if (seconds >= VarnRequestMultiplayer::kWarningSeconds)
            warnings.push_back("warning " + std::to_string(kind));
    }
    void emotion(const std::string& name) { calls.push_back("emotion " + name); }
    void gameOver(int kind) { calls.push_back("game over " + std::to_string(kind)); }

    // The calls of one kind, in their order.
    std::vector<std::string> of(const std::string& prefix) const {
        std::vector<std::string> found;
        for (const std::string& call : calls)
            if (call.starts_with(prefix)) found.push_back(call);
        return found;
    }
    size_t count(const std::string& prefix) const { return of(prefix).size(); }

    std::vector<std::string> calls;
    std::vector<std::string> warnings;
    bool takesSteps = true;
};

class BattleLinkTest : public OnlineScreensTest {
protected:
    void SetUp() override {
        OnlineScreensTest::SetUp();
        matchGame();
        record_.setGameType(VarnGameSetting::kGameTypeOnline);
        record_.setGameId(gameId_);
        record_.setGameHash(hostHash_);
        record_.setUserTag(0);
        statistics_.setGamePhase(VarnStatistics::kPhaseTactics);
    }
    void TearDown() override {
        if (link_) {
            link_->stop();
            link_->release();
        }
        OnlineScreensTest::TearDown();
    }

    // Two devices meet through the lobby: the game's id and the hash both are handed.
    void matchGame() {
        const std::string key = signing::sha1(engine::ServiceConfig::postKey());
        auto created = engine::JsonReader::parse(post(kLobbyPath, {{"action", "creategame"},
                                                                   {"postkey", key},
                                                                   {"username", "Ann"},
                                                                   {"avatarname", "a_default"},
                                                                   {"rank", "100"},
                                                                   {"backgroundtag", "0"},
                                                                   {"userhash", signing::sha1("host")},
                                                                   {"languagetag", "0"},
                                                                   {"ostag", "2"}}));
        ASSERT_TRUE(created && !created->empty() && created->front().findString("Id"));
        gameId_ = std::stoi(*created->front().findString("Id"));
        auto joined = engine::JsonReader::parse(post(kLobbyPath, {{"action", "joingame"},
                                                                  {"postkey", key},
                                                                  {"username", "Bo"},
                                                                  {"avatarname", "a_default"},
                                                                  {"rank", "100"},
                                                                  {"userhash", signing::sha1("joiner")},
                                                                  {"languagetag", "0"},
                                                                  {"ostag", "2"},
                                                                  {"gameid", std::to_string(gameId_)}}));
        ASSERT_TRUE(joined && !joined->empty() && joined->front().findString("GameHash"));
        joinerHash_ = *joined->front().findString("GameHash");
        // The host learns of the join, and of its own hash, from its list.
        auto listed = engine::JsonReader::parse(post(kLobbyPath, {{"action", "getlistgames"},
                                                                  {"postkey", key},
                                                                  {"gameid", std::to_string(gameId_)},
                                                                  {"userhash", signing::sha1("host")}}));
        ASSERT_TRUE(listed && !listed->empty() && listed->front().findString("GameHash"));
        hostHash_ = *listed->front().findString("GameHash");
    }

    // The link of the host, its callbacks into the recorder; its tick starts with the pack.
    VarnRequestMultiplayer* makeLink() {
        link_ = new VarnRequestMultiplayer();
        link_->setStatistics(&statistics_);
        link_->setGameSetting(&record_);
        using L = VarnRequestMultiplayer;
        link_->setCallbackGetCardPack(&battle_, static_cast<L::PackCallback>(&BattleRecorder::pack));
        link_->setCallbackGetCardsPosition(&battle_,
                                           static_cast<L::PositionsCallback>(&BattleRecorder::positions));
        link_->setCallbackGetCardStep(&battle_, static_cast<L::StepCallback>(&BattleRecorder::step));
        link_->setCallbackGetMessage(&battle_, static_cast<L::MessageCallback>(&BattleRecorder::message));
        link_->setCallbackGetEmotionName(&battle_, static_cast<L::EmotionCallback>(&BattleRecorder::emotion));
        link_->setCallbackGetGameOver(&battle_, static_cast<L::GameOverCallback>(&BattleRecorder::gameOver));
        return link_;
    }
    // A link past its packs: the opponent's is in, nothing is queued.
    VarnRequestMultiplayer* startedLink() {
        opponent("setcardspack",
                 {{"cardname", "uef_sniper"}, {"cardback", "Cardback_BAE"}, {"fractionfilter", "010000"}});
        makeLink()->setCardPack({"uef_rifleman", "uef_sniper"}, "100000", "Cardback_UEF");
        runSettled(kTick * 2);
        EXPECT_TRUE(link_->getRequestQueue().empty());
        battle_.calls.clear();
        return link_;
    }

    // The other device's battle message.
    std::string opponent(const std::string& action, std::vector<std::pair<std::string, std::string>> fields) {
        std::vector<std::pair<std::string, std::string>> form = {
            {"action", action}, {"gameid", std::to_string(gameId_)}, {"gamehash", joinerHash_}};
        form.insert(form.end(), fields.begin(), fields.end());
        form.push_back({"usertag", "1"});
        return post(kLobbyPath, form);
    }
    // The value of the key in the last object of the other device's answer that has it.
    static std::string lastOf(const std::string& body, const char* key) {
        auto objects = engine::JsonReader::parse(body);
        std::string value = "<none>";
        for (const auto& object : objects ? *objects : std::vector<engine::JsonObject>{})
            if (const std::string* text = object.findString(key)) value = *text;
        return value;
    }
    // A reply of the service handed to the link's handler of that kind, as if it had just come.
    void hand(int kind, const std::string& body) { link_->_handleResponse(kind, reply(body)); }

    // The last logged body of the action.
    std::string lastBody(const std::string& action) const {
        std::string found;
        for (const std::string& line : logLines())
            if (line.starts_with("action=" + action + "&")) found = line;
        return found;
    }

    int gameId_ = 0;
    // Each side's own secret.
    std::string hostHash_;
    std::string joinerHash_;
    VarnGameSetting record_;
    VarnStatistics statistics_;
    BattleRecorder battle_;
    VarnRequestMultiplayer* link_ = nullptr;
};

TEST_F(BattleLinkTest, TheFirstTickNotTheLinkItselfSendsThePackAndTheOpponentGetsItWhole) {
    makeLink()->setCardPack({"uef_rifleman", "uef_sniper"}, "100000", "Cardback_UEF");
    settle();
    EXPECT_FALSE(logContains("POST SetCardPack"));
    runSettled(kTick);
    EXPECT_EQ(lastBody("setcardspack"),
              "action=setcardspack&gameid=" + std::to_string(gameId_) +
                  "&gamehash=&cardname=uef_rifleman%3Auef_sniper&cardback=Cardback_UEF"
                  "&fractionfilter=100000&usertag=0");
    // The hash is the player's secret: no line of the log shows it.
    for (const std::string& line : logLines()) EXPECT_EQ(line.find(hostHash_), std::string::npos) << line;
    EXPECT_EQ(link_->getRequestQueue(), std::deque<int>{kVarnRequestGetCardsPack});
    const std::string pack = opponent("getcardspack", {});
    EXPECT_EQ(lastOf(pack, "CardBack"), "Cardback_UEF");
    EXPECT_EQ(lastOf(pack, "FractionFilter"), "100000");

    // The opponent's pack comes on a later tick, once the opponent has sent it.
    opponent("setcardspack", {{"cardname", "kht_behemoth:bae_bulwark"},
                              {"cardback", "Cardback_KHT"},
                              {"fractionfilter", "001000"}});
    runSettled(kTick);
    EXPECT_EQ(battle_.of("pack"),
              std::vector<std::string>{"pack kht_behemoth:bae_bulwark Cardback_KHT 001000"});
    EXPECT_TRUE(link_->getRequestQueue().empty());
}

TEST_F(BattleLinkTest, AWrongGameHashIsRefusedAndTheRequestStays) {
    record_.setGameHash(std::string(40, '0'));
    makeLink()->setCardPack({"uef_rifleman"}, "100000", "Cardback_UEF");
    runSettled(kTick);
    EXPECT_TRUE(logContains("response code: 403"));
    EXPECT_EQ(link_->getRequestQueue(), std::deque<int>{kVarnRequestSetCardsPack});
    EXPECT_EQ(lastOf(opponent("getcardspack", {}), "CardBack"), "<none>");
}

TEST_F(BattleLinkTest, APackIsTakenFromOneCompleteReplyOfKnownNamesOnly) {
    makeLink()->setCardPack({"uef_rifleman"}, "100000", "Cardback_UEF");
    runSettled(kTick);
    ASSERT_EQ(link_->getRequestQueue(), std::deque<int>{kVarnRequestGetCardsPack});
    struct Case {
        const char* name;
        const char* body;
        bool taken;
    };
    const Case kCases[] = {
        {"no card back yet", R"([{"CardName": "uef_rifleman"}, {"FractionFilter": "100000"}])", false},
        {"a card the catalogue lacks",
         R"([{"CardName": "../../etc/passwd"}, {"CardBack": "Cardback_UEF", "FractionFilter": "100000"}])",
         false},
        {"an unknown card back",
         R"([{"CardName": "uef_rifleman"}, {"CardBack": "../x", "FractionFilter": "100000"}])", false},
        {"a faction filter of five",
         R"([{"CardName": "uef_rifleman"}, {"CardBack": "Cardback_UEF", "FractionFilter": "10000"}])", false},
        {"a complete pack",
         R"([{"CardName": "uef_sniper"}, {"cardname": "uef_rifleman"}, {"CardBack": "Cardback_BAE", "FractionFilter": "010000"}])",
         true},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        battle_.calls.clear();
        hand(kVarnRequestGetCardsPack, c.body);
        EXPECT_EQ(battle_.count("pack"), c.taken ? 1u : 0u);
        EXPECT_EQ(link_->getRequestQueue().empty(), c.taken);
        EXPECT_FALSE(link_->isWaiting());
    }
    // Names of the earlier replies are not added to the pack.
    EXPECT_EQ(battle_.of("pack"),
              std::vector<std::string>{"pack uef_sniper:uef_rifleman Cardback_BAE 010000"});
}

TEST_F(BattleLinkTest, StepsGoOutInTheReceiversNumberingAndTheOpponentReadsThemSo) {
    startedLink();
    struct Case {
        int active;
        int target;
        const char* sentActive;
        const char* sentTarget;
    };
    const Case kCases[] = {
        {20005, 0, "30005", "0"},          // the card starts acting
        {20005, 30007, "30005", "20007"},  // it fires at the opponent's card
        {20006, 20002, "30006", "30002"},  // or heals one of its own
        {20006, -1, "30006", "-1"},        // a pass
        {30002, 0, "20002", "0"},          // the host names the opponent's card as the next actor
    };
    for (const Case& c : kCases) link_->setActiveApiSetCardStep(c.active, c.target);
    EXPECT_EQ(link_->getStepTag(), 5);
    runSettled(kTick);
    EXPECT_TRUE(link_->getUnconfirmedStepNumbers().empty());
    for (int number = 0; number < 5; ++number) {
        SCOPED_TRACE(number);
        const std::string step = opponent("getcardstep", {{"gamestep", std::to_string(number)}});
        EXPECT_EQ(lastOf(step, "CardActive"), kCases[number].sentActive);
        EXPECT_EQ(lastOf(step, "CardTarget"), kCases[number].sentTarget);
    }
}

TEST_F(BattleLinkTest, ConfirmedStepsAreNotSentAgain) {
    startedLink();
    for (int i = 0; i < 3; ++i) link_->setActiveApiSetCardStep(20001 + i, -1);
    runSettled(kTick);
    ASSERT_TRUE(link_->getUnconfirmedStepNumbers().empty());
    for (int i = 0; i < 3; ++i) link_->setActiveApiSetCardStep(20004 + i, -1);
    // The reply to steps 3, 4 and 5 confirms up to 4: step 5 alone is left, and sent again.
    hand(kVarnRequestSetCardStep, R"([{"delayopponent": "0", "action": "clearthisstep", "value": "4"}])");
    EXPECT_EQ(link_->getUnconfirmedStepNumbers(), std::vector<int>{5});
    EXPECT_EQ(link_->getRequestQueue().front(), kVarnRequestSetCardStep);
    runSettled(kTick);
    EXPECT_EQ(lastBody("setcardstep"), "action=setcardstep&gameid=" + std::to_string(gameId_) +
                                           "&gamehash=&cardactive=30006&cardtarget=-1&gamestep=5&usertag=0");
}

TEST_F(BattleLinkTest, TheOpponentsStepsComeInTheActionPhaseAndABusyBattleGetsThemAgain) {
    startedLink();
    opponent("setcardstep", {{"cardactive", "30004"}, {"cardtarget", "0"}, {"gamestep", "0"}});
    statistics_.setGamePhase(VarnStatistics::kPhaseAction);
    battle_.takesSteps = false;
    link_->setActiveApiGetCardStep();
    runSettled(kTick);
    EXPECT_EQ(battle_.of("step"), std::vector<std::string>{"step 30004 0"});
    EXPECT_EQ(link_->getStepTag(), 0);
    // A start step: no card of the opponent's acts yet to make the tick ask, so the link asks again
    // by itself.
    EXPECT_EQ(link_->getRequestQueue(), std::deque<int>{kVarnRequestGetCardStep});
    battle_.takesSteps = true;
    runSettled(kTick);
    EXPECT_EQ(battle_.count("step 30004 0"), 2u);
    EXPECT_EQ(link_->getStepTag(), 1);

    // Nothing arrived and nothing else waits: asked again; numbers are no strings and are not read;
    // a tag beyond the cards is dropped, never handed to the battle.
    battle_.calls.clear();
    link_->setActiveApiGetCardStep();
    hand(kVarnRequestGetCardStep, R"([{"CardActive": 30005, "CardTarget": 20001, "delayopponent": "0"}])");
    EXPECT_EQ(link_->getRequestQueue(), std::deque<int>{kVarnRequestGetCardStep});
    hand(kVarnRequestGetCardStep, R"([{"CardActive": "40005", "CardTarget": "20001"}])");
    EXPECT_EQ(battle_.count("step"), 0u);
    EXPECT_EQ(link_->getStepTag(), 2);
}

TEST_F(BattleLinkTest, PositionsOutsideTheTacticsPhaseClearTheWaitAndAreAskedForLater) {
    startedLink();
    link_->setActiveSetCardsPosition(1);
    EXPECT_EQ(link_->getGameRound(), 1);
    hand(kVarnRequestSetCardsPosition, R"([{"delayopponent": "0"}])");
    ASSERT_EQ(link_->getRequestQueue(), std::deque<int>{kVarnRequestGetCardsPosition});
    const char* positions = R"([{"CardTag": "20001", "AreaTag": "2", "CardTagInArea": "1"}])";
    statistics_.setGamePhase(VarnStatistics::kPhaseAction);
    link_->setActiveApiGetCardStep();
    // Sent, its answer comes when the battle has moved on: the question goes behind the others.
    ASSERT_TRUE(runUntil([&] { return link_->isWaiting(); }, kTick));
    hand(kVarnRequestGetCardsPosition, positions);
    EXPECT_FALSE(link_->isWaiting());
    EXPECT_EQ(battle_.count("positions"), 0u);
    EXPECT_EQ(link_->getRequestQueue(),
              (std::deque<int>{kVarnRequestGetCardStep, kVarnRequestGetCardsPosition}));
    settle();
    // No step, but something else waits: the step's question makes way.
    hand(kVarnRequestGetCardStep, R"([{"delayopponent": "0"}])");
    EXPECT_EQ(link_->getRequestQueue(), std::deque<int>{kVarnRequestGetCardsPosition});
    statistics_.setGamePhase(VarnStatistics::kPhaseTactics);
    hand(kVarnRequestGetCardsPosition, positions);
    EXPECT_EQ(battle_.of("positions"), std::vector<std::string>{"positions 1 1 1"});
    EXPECT_TRUE(link_->getRequestQueue().empty());
}

TEST_F(BattleLinkTest, NoReplyWarnsFromTenSecondsAndEndsTheGameOnceAtSixty) {
    SilentPort silent;
    RefusingPort refusing;
    struct Case {
        const char* name;
        std::string url;
    };
    const Case kCases[] = {{"a service that never answers", silent.url(kLobbyPath)},
                           {"a service that refuses", refusing.url(kLobbyPath)}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        battle_.calls.clear();
        battle_.warnings.clear();
        makeLink()->setServerURL(c.url);
        link_->setCardPack({"uef_rifleman"}, "100000", "Cardback_UEF");
        // Simulated time goes on while a request waits for its answer.
        // Simulated time goes on while a request waits for its answer, or after each refusal.
        const bool refused = c.url == refusing.url(kLobbyPath);
        for (int second = 0; second < 9; ++second) {
            step(1);
            if (refused) settle();
        }
        EXPECT_TRUE(battle_.warnings.empty());
        for (int second = 0; second < 70; ++second) {
            step(1);
            if (refused) settle();
        }
        EXPECT_GE(battle_.warnings.size(), 2u);
        EXPECT_EQ(battle_.of("message 2").size() + battle_.of("message 3").size(), 0u);
        EXPECT_EQ(battle_.count("game over"), 1u);
        EXPECT_EQ(battle_.count("game over 1"), 1u);
        EXPECT_FALSE(link_->isTicking());
        link_->stop();
        link_->release();
        link_ = nullptr;
        engine::HttpClient::destroyInstance();
    }
}

TEST_F(BattleLinkTest, ALongBackgroundEndsTheGameOnce) {
    startedLink();
    setWallClock(1000000);
    record_.setTimeEnterBackground();
    setWallClock(1000070);
    record_.setTimeEnterForeground();
    runSettled(kTick);
    EXPECT_EQ(battle_.calls, (std::vector<std::string>{"game over 2", "message 2"}));
    EXPECT_FALSE(link_->isTicking());
    EXPECT_EQ(record_.getTimeBackground(), 0);
}

TEST_F(BattleLinkTest, AConcedingOpponentIsAWinAndTheWarningOfItsSilenceStillComes) {
    startedLink();
    opponent("setgameover", {{"gamestep", "0"}, {"winstatus", "concede"}});
    runSettled(kTick);
    EXPECT_EQ(battle_.calls, (std::vector<std::string>{"game over 4", "message 3"}));
    EXPECT_FALSE(link_->isTicking());
    // The battle's own end, queued after the link's, is not sent.
    link_->setActiveSetGameOver("win");
    runSettled(kTick * 2);
    EXPECT_TRUE(lastBody("setgameover").empty());
}

TEST_F(BattleLinkTest, AReplyAfterTheBattleHasGoneReachesNothing) {
    makeLink()->setCardPack({"uef_rifleman"}, "100000", "Cardback_UEF");
    runSettled(kTick);
    opponent("setcardspack",
             {{"cardname", "uef_sniper"}, {"cardback", "Cardback_BAE"}, {"fractionfilter", "010000"}});
    battle_.calls.clear();
    // The pack's question is on its way when the battle lets the link go.
    ASSERT_TRUE(runUntil([&] { return link_->isWaiting(); }, kTick));
    link_->stop();
    link_->release();
    link_ = nullptr;
    EXPECT_FALSE(logContains("~VarnRequestMultiplayer()"));
    settle();
    stepFrames(1);
    EXPECT_TRUE(logContains("POST APIGetCardPack completed"));
    EXPECT_TRUE(logContains("~VarnRequestMultiplayer()"));
    EXPECT_TRUE(battle_.calls.empty());
}

}  // namespace
}  // namespace varn::test
