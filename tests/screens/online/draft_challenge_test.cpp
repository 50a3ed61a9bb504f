// The draft lobby on its real layout and texts, a copy of the packaged data base and a real
// varn-services on loopback, with another device on the same draft lobby service: the prize rows of
// a run's end and what they grant, the concession, a life lost in the last battle, hosting with the
// run's wins as the rank and a battle joined, the way out on an answer, a failure or silence, and the
// deck views.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/GameScene/VarnGame.h"
#include "collection/VarnCardZoom.h"
#include "data/VarnGameSetting.h"
#include "engine/application/TouchInput.h"
#include "engine/network/JsonReader.h"
#include "engine/platform/Config.h"
#include "engine/platform/Log.h"
#include "menus/VarnMenu.h"
#include "online/VarnChallengeName.h"
#include "online/VarnDraftChallenge.h"
#include "online/VarnDraftPrizes.h"
#include "tests/engine/net/LoopbackPeers.h"
#include "tests/screens/online/OnlineScreensTest.h"
#include "ui/VarnBuilderCardSprite.h"
#include "ui/VarnScreenLookup.h"

namespace varn::test {
namespace {

constexpr double kIntroSeconds = 1.0;
// From the start to the prizes shown: the pause, the panels, the frames one by one and OK.
constexpr double kRunEndSeconds = 4.0;
const engine::Color3B kWhite{255, 255, 255};
const engine::Color3B kBlack{0, 0, 0};
const engine::Color3B kRed{255, 0, 0};

TEST(DraftPrizeRowTest, WinsUpTo14AreTheRowAndFifteenWinsAddTheLivesLeftCountedOneToThree) {
    struct Case {
        int wins;
        int lives;
        int row;
    };
    const Case kCases[] = {
        {15, 3, 17},
        {15, 2, 16},
        {15, 1, 15},
        {0, 0, 0},
        {0, 3, 0},
        {14, 0, 14},
        {7, 2, 7},
        // More lives than a run has, or none at 15 wins, still give a row of the table.
        {15, 5, 17},
        {15, 0, 15},
        {16, 3, 17},
        {-2, 1, 0},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(std::to_string(c.wins) + " wins, " + std::to_string(c.lives) + " lives");
        EXPECT_EQ(VarnDraftPrizes::rowFor(c.wins, c.lives), c.row);
    }
}

class DraftChallengeTest : public OnlineScreensTest {
protected:
    void SetUp() override {
        OnlineScreensTest::SetUp();
        setting().setGameType(VarnGameSetting::kGameTypeDraft);
        setting().setUserName("Ann");
        setRun(0, 3, 30);
    }

    // A run of these wins and lives with a deck of that many copies of one card.
    void setRun(int wins, int lives, int copies) {
        execSealed(5, "UPDATE DraftSetting SET Wins = " + std::to_string(wins) +
                          ", Lives = " + std::to_string(lives) + " where Id = 1");
        execSealed(
            4, "delete from DraftCards; insert into DraftCards (CardName, CardCount) values ('bae_drone', " +
                   std::to_string(copies) + "), ('_tempdraft_uef_sniper', 1)");
    }
    VarnDraftChallenge* openLobby() { return open<VarnDraftChallenge>(kIntroSeconds); }
    VarnDraftChallenge* lobby() const { return running<VarnDraftChallenge>(); }
    engine::ui::Widget* widget(int nodeTag, const char* name) const {
        return lobby() ? varn_screen::regionWidget(lobby()->getChildByTag(VarnDraftChallenge::kTagLayoutRoot),
                                                   nodeTag, name, "DraftChallengeTest")
                       : nullptr;
    }
    void press(int nodeTag, const char* name) {
        engine::ui::Widget* button = widget(nodeTag, name);
        ASSERT_NE(button, nullptr) << name;
        tap(engine::TouchInput::worldCentre(button));
        settle();
        stepFrames(1);
    }
    engine::Color3B life(int i) const {
        engine::ui::Widget* icon =
            widget(VarnDraftChallenge::kTagUpNode, ("ImageViewLive" + std::to_string(i)).c_str());
        return icon ? icon->getColor() : engine::Color3B{1, 2, 3};
    }
    int collection() const { return number("select ifnull(sum(CardCount), 0) from ReservCards"); }

    const std::string otherHash_ = signing::sha1("another drafter");
    std::string otherJoins(int gameId) {
        auto objects = engine::JsonReader::parse(
            post("/multv2/api.php", {{"action", "joingame"},
                                     {"postkey", signing::sha1(engine::ServiceConfig::postKey())},
                                     {"username", "Bo"},
                                     {"avatarname", "a_pilot"},
                                     {"rank", "9"},
                                     {"userhash", otherHash_},
                                     {"languagetag", "7"},
                                     {"ostag", "2"},
                                     {"gameid", std::to_string(gameId)}}));
        const std::string* hash =
            objects && !objects->empty() ? objects->front().findString("GameHash") : nullptr;
        return hash ? *hash : std::string();
    }
    int otherHosts() {
        auto objects = engine::JsonReader::parse(
            post("/multv2/api.php", {{"action", "creategame"},
                                     {"postkey", signing::sha1(engine::ServiceConfig::postKey())},
                                     {"username", "Bo"},
                                     {"avatarname", "a_pilot"},
                                     {"rank", "9"},
                                     {"backgroundtag", "1"},
                                     {"userhash", otherHash_},
                                     {"languagetag", "7"},
                                     {"ostag", "2"}}));
        const std::string* id = objects && !objects->empty() ? objects->front().findString("Id") : nullptr;
        return id ? std::stoi(*id) : 0;
    }
};

// A run that has ended settles when the lobby opens: the prizes of its row are granted and shown,
// the wins go back by 15 and the deck and its offer rows are gone.
TEST_F(DraftChallengeTest, AnEndedRunGrantsItsRowsPrizesAndClearsTheRun) {
    struct Case {
        int wins;
        int lives;
        const char* booster;
        int credits;
        int cards;
    };
    const Case kCases[] = {
        {15, 3, "item_booster25", 100, 2},
        {15, 2, "item_booster25", 80, 2},
        {15, 1, "item_booster25", 70, 1},
        {14, 0, "item_booster25", 60, 2},
        {3, 0, "item_booster5", 20, 1},
        // Lives above three at the goal: still the top row.
        {15, 5, "item_booster25", 100, 2},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(std::to_string(c.wins) + " wins, " + std::to_string(c.lives) + " lives");
        setRun(c.wins, c.lives, 30);
        setCredits(500);
        const int packs = boosters(c.booster);
        const int cards = collection();
        ASSERT_NE(openLobby(), nullptr);
        EXPECT_TRUE(lobby()->isRunOver());
        runSettled(kRunEndSeconds);
        EXPECT_EQ(boosters(c.booster), packs + 1);
        EXPECT_EQ(credits(), 500 + c.credits);
        EXPECT_EQ(collection(), cards + c.cards);
        EXPECT_EQ(lobby()->getGrantedPrizes().size(), 2u + static_cast<size_t>(c.cards));
        EXPECT_EQ(draftWins(), 0);
        // The lives left do not carry into the next run.
        EXPECT_EQ(draftLives(), 0);
        EXPECT_EQ(number("select count(*) from DraftCards"), 0);
        auto* ok = widget(VarnDraftChallenge::kTagFinalNode, "ButtonOk");
        ASSERT_NE(ok, nullptr);
        EXPECT_TRUE(ok->isEnabled());
        EXPECT_TRUE(logContains("prize row " + std::to_string(VarnDraftPrizes::rowFor(c.wins, c.lives))));
    }
    // OK leads back to the menu with the record.
    press(VarnDraftChallenge::kTagFinalNode, "ButtonOk");
    ASSERT_TRUE(run([&] { return running<VarnMenu>() != nullptr; }, 1.0));
    EXPECT_EQ(VarnGameSetting::ofScene(runningScene()), &setting());
}

// The run's end is one write: when a part of it cannot be stored (here the credits), the wins, the
// lives and the deck stay as they were and nothing is granted, so the next visit ends the run whole.
TEST_F(DraftChallengeTest, ARunsEndThatCannotBeStoredWhollyLeavesTheRunForTheNextVisit) {
    setRun(15, 2, 30);
    setCredits(500);
    const int packs = boosters("item_booster25");
    const int cards = collection();
    exec(
        "CREATE TRIGGER refuse_credits BEFORE UPDATE ON PlayerSetting BEGIN SELECT RAISE(ABORT, 'refused'); "
        "END");
    ASSERT_NE(openLobby(), nullptr);
    runSettled(kRunEndSeconds);
    EXPECT_EQ(draftWins(), 15);
    EXPECT_EQ(draftLives(), 2);
    EXPECT_EQ(number("select sum(CardCount) from DraftCards"), 31);
    EXPECT_EQ(boosters("item_booster25"), packs);
    EXPECT_EQ(collection(), cards);
    EXPECT_TRUE(lobby()->getGrantedPrizes().empty());

    exec("DROP TRIGGER refuse_credits");
    ASSERT_NE(openLobby(), nullptr);
    runSettled(kRunEndSeconds);
    EXPECT_EQ(draftWins(), 0);
    EXPECT_EQ(draftLives(), 0);
    EXPECT_EQ(number("select count(*) from DraftCards"), 0);
    EXPECT_EQ(boosters("item_booster25"), packs + 1);
    EXPECT_EQ(credits(), 580);
    EXPECT_EQ(collection(), cards + 2);
}

TEST_F(DraftChallengeTest, ConcedingARunWithoutWinsTakesTheLivesAndGivesTheFirstRowOnly) {
    setCredits(500);
    const int packs = boosters("item_booster5");
    const int cards = collection();
    ASSERT_NE(openLobby(), nullptr);
    EXPECT_FALSE(lobby()->isRunOver());

    // Resume closes the dialog and changes nothing.
    press(VarnDraftChallenge::kTagUpNode, "ButtonRetreat");
    ASSERT_TRUE(tap("ButtonWindowResume"));
    runSettled(0.5);
    EXPECT_FALSE(lobby()->isRunOver());
    EXPECT_EQ(draftLives(), 3);
    EXPECT_TRUE(lobby()->isButtonsOn());

    press(VarnDraftChallenge::kTagUpNode, "ButtonRetreat");
    ASSERT_TRUE(tap("ButtonWindowConcede"));
    runSettled(kRunEndSeconds);
    EXPECT_TRUE(lobby()->isRunOver());
    for (int i = 1; i <= 3; ++i) EXPECT_EQ(life(i), kBlack) << i;
    EXPECT_EQ(draftLives(), 0);
    EXPECT_EQ(draftWins(), 0);
    EXPECT_EQ(boosters("item_booster5"), packs + 1);
    EXPECT_EQ(credits(), 500);
    EXPECT_EQ(collection(), cards);
    EXPECT_EQ(number("select count(*) from DraftCards"), 0);
    EXPECT_FALSE(logContains("the run's figures changed in memory"));
}

// The life lost in the last battle still shows at the start and burns there; with no life left the
// run is over.
TEST_F(DraftChallengeTest, TheLifeLostInTheLastBattleBurnsAtTheStart) {
    struct Case {
        int lives;
        bool over;
    };
    for (const Case& c : {Case{2, false}, Case{0, true}}) {
        SCOPED_TRACE(c.lives);
        setRun(4, c.lives, 30);
        setting().setReduceDraftLive(true);
        ASSERT_NE(openLobby(), nullptr);
        EXPECT_FALSE(setting().isReduceDraftLive());
        runSettled(0.5);
        for (int i = 1; i <= 3; ++i) EXPECT_EQ(life(i), i <= c.lives ? kWhite : kBlack) << i;
        EXPECT_EQ(lobby()->isRunOver(), c.over);
        auto* retreat = widget(VarnDraftChallenge::kTagUpNode, "ButtonRetreat");
        ASSERT_NE(retreat, nullptr);
        EXPECT_EQ(retreat->isEnabled(), !c.over);
    }
}

TEST_F(DraftChallengeTest, AHostedGameCarriesTheRunsWinsAndAJoinOpensTheDraftBattle) {
    setRun(6, 2, 30);
    ASSERT_NE(openLobby(), nullptr);
    press(VarnDraftChallenge::kTagLeftNode, "ButtonHost");
    const int gameId = lobby()->getGameId();
    ASSERT_GT(gameId, 0);
    EXPECT_TRUE(logContains("&rank=6&"));
    ASSERT_FALSE(otherJoins(gameId).empty());
    ASSERT_TRUE(
        run([&] { return running<VarnGame>() != nullptr; }, VarnDraftChallenge::kListPollSeconds + 2));
    EXPECT_EQ(setting().getGameId(), gameId);
    EXPECT_EQ(setting().getUserTag(), 0);
    EXPECT_EQ(setting().getOpponentName(), "Bo");
    EXPECT_EQ(setting().getOpponentRank(), 9);
    EXPECT_EQ(setting().getGameType(), VarnGameSetting::kGameTypeDraft);
}

// A join whose request fails leaves Cancel the usable button once a list has come back; Cancel
// then has no game to withdraw, and the lobby must neither stay dimmed nor stop polling.
TEST_F(DraftChallengeTest, CancelAfterAFailedJoinKeepsTheListPollAndGivesTheButtonsBack) {
    ASSERT_GT(otherHosts(), 0);
    ASSERT_NE(openLobby(), nullptr);
    ASSERT_EQ(lobby()->gameLines().size(), 1u);
    tap(engine::TouchInput::worldCentre(lobby()->gameLines().front()));
    stepFrames(1);
    const std::string service = engine::Config::shared().getString("services.draftLobbyHost");
    RefusingPort refusing;
    engine::Config::shared().setString("services.draftLobbyHost", refusing.url(""));
    press(VarnDraftChallenge::kTagLeftNode, "ButtonJoin");
    ASSERT_TRUE(logContains("the server is temporarily unavailable"));
    engine::Config::shared().setString("services.draftLobbyHost", service);
    engine::LogCapture::clear();
    // The next list answer lays the lines out and switches the buttons on.
    runSettled(VarnDraftChallenge::kListPollSeconds + 0.5);
    ASSERT_TRUE(logContains("POST ApiGetListGames completed"));
    ASSERT_TRUE(widget(VarnDraftChallenge::kTagLeftNode, "ButtonCancel")->isEnabled());

    press(VarnDraftChallenge::kTagLeftNode, "ButtonCancel");
    engine::LogCapture::clear();
    runSettled(VarnDraftChallenge::kListPollSeconds + 0.5);
    EXPECT_TRUE(logContains("POST ApiGetListGames completed"));
    EXPECT_TRUE(lobby()->isButtonsOn());
    engine::ui::Widget* back = widget(VarnDraftChallenge::kTagUpNode, "ButtonCancel");
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->getOpacity(), VarnDraftChallenge::kOpacityOn);
    EXPECT_TRUE(back->isTouchEnabled());
    EXPECT_TRUE(widget(VarnDraftChallenge::kTagLeftNode, "ButtonHost")->isEnabled());
}

TEST_F(DraftChallengeTest, BackWithdrawsTheGameAndLeavesOnTheAnswerOnAFailureAndAfterSilence) {
    struct Case {
        const char* name;
        bool stopServer;
        bool silent;
    };
    for (const Case& c :
         {Case{"answer", false, false}, Case{"refused", true, false}, Case{"silence", false, true}}) {
        SCOPED_TRACE(c.name);
        SilentPort silent;
        ASSERT_TRUE(server_.isRunning() || server_.start());
        server_.useInGameConfig();
        ASSERT_NE(openLobby(), nullptr);
        press(VarnDraftChallenge::kTagLeftNode, "ButtonHost");
        const int gameId = lobby()->getGameId();
        ASSERT_GT(gameId, 0);
        if (c.stopServer) server_.stop();
        if (c.silent) {
            engine::Config::shared().setString("services.draftLobbyHost", silent.url(""));
            engine::HttpClient::getInstance()->setTimeoutForRead(1);
        }
        VarnDraftChallenge* leaving = lobby();
        engine::ui::Widget* back = widget(VarnDraftChallenge::kTagUpNode, "ButtonCancel");
        ASSERT_NE(back, nullptr);
        // No settling: a silent service must not answer before the lobby's own wait runs out.
        tap(engine::TouchInput::worldCentre(back));
        EXPECT_TRUE(leaving->isLeaving());
        EXPECT_TRUE(
            logContains("action=deletegame&postkey=&gameid=" + std::to_string(gameId) + "&userhash="));
        if (c.silent) {
            step(VarnDraftChallenge::kLeaveTimeoutSeconds - 0.5);
            EXPECT_EQ(running<VarnMenu>(), nullptr);
            step(1.0);
            EXPECT_TRUE(logContains("no answer to the withdrawal"));
        } else {
            settle();
        }
        ASSERT_TRUE(run([&] { return running<VarnMenu>() != nullptr; }, 1.0));
        EXPECT_EQ(VarnGameSetting::ofScene(runningScene()), &setting());
        settle();
        engine::HttpClient::destroyInstance();
        engine::LogCapture::clear();
    }
}

TEST_F(DraftChallengeTest, TheDeckShowsWithoutItsOfferRowsAndOpensIntoAStripAndTheZoom) {
    struct Case {
        int copies;
        engine::Color3B colour;
    };
    for (const Case& c : {Case{29, kRed}, Case{30, kWhite}}) {
        SCOPED_TRACE(c.copies);
        setRun(1, 3, c.copies);
        ASSERT_NE(openLobby(), nullptr);
        auto* count = widget(VarnDraftChallenge::kTagLeftNode, "LabelBMFontCardCount");
        ASSERT_NE(count, nullptr);
        EXPECT_EQ(text("LabelBMFontCardCount"), std::to_string(c.copies));
        EXPECT_EQ(count->getColor(), c.colour);
        ASSERT_EQ(lobby()->deckStrip()->getChildrenCount(), 1u);
    }
    press(VarnDraftChallenge::kTagLeftNode, "ImageViewDeckContainer");
    runSettled(1.0);
    EXPECT_TRUE(lobby()->isDetailOpen());
    const engine::Vec2 stripAt = findByTags({0, 0, VarnDraftChallenge::kTagDeckNode})->getPosition();
    lobby()->_setViewModeDetail(true);
    runSettled(1.0);
    EXPECT_EQ(findByTags({0, 0, VarnDraftChallenge::kTagDeckNode})->getPosition(), stripAt);

    auto* tile = dynamic_cast<VarnBuilderCardSprite*>(lobby()->deckStrip()->getChildren().front());
    ASSERT_NE(tile, nullptr);
    tap(tile->getWorldPosition());
    // A tap while the view grows is swallowed; the first one after closes it.
    step(0.1);
    tap(engine::Vec2(640, 384));
    step(0.4);
    EXPECT_TRUE(lobby()->getZoom()->isOpen());
    tap(engine::Vec2(640, 384));
    step(0.4);
    EXPECT_FALSE(lobby()->getZoom()->isOpen());

    press(VarnDraftChallenge::kTagDetailNode, "ButtonCancelDetail");
    runSettled(1.0);
    EXPECT_FALSE(lobby()->isDetailOpen());
}

}  // namespace
}  // namespace varn::test
