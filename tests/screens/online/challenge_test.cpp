// The online lobby on its real layout and texts, a copy of the packaged data base and a real
// varn-services on loopback, with another device hosting and joining through the same service:
// hosting until somebody joins, joining a listed game, a join that fails, the way back on an
// answer, a failure or silence, the deck chooser, the list's merge and count, what is kept of the
// opponent's data, and the bot timers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/GameScene/VarnGame.h"
#include "data/VarnGameSetting.h"
#include "data/VarnLocalized.h"
#include "engine/application/TouchInput.h"
#include "engine/network/JsonReader.h"
#include "engine/platform/Config.h"
#include "engine/platform/Log.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "menus/VarnMenu.h"
#include "online/VarnChallenge.h"
#include "online/VarnChallengeName.h"
#include "tests/engine/net/LoopbackPeers.h"
#include "tests/screens/online/OnlineScreensTest.h"
#include "ui/VarnBuilderDeckConteiner.h"
#include "ui/VarnScreenLookup.h"
#include "ui/VarnTextFormat.h"

namespace varn::test {
namespace {

// The intro lasts about half a second.
constexpr double kIntroSeconds = 1.0;
// A little more than the lobby's own poll constant, so a wait of this length still takes in the
// next poll when that falls between two frames.
constexpr double kPollSeconds = VarnChallenge::kListPollSeconds + 0.2;
// The line colours the tests tell apart: red for a game that waits, the player's own or a chosen
// one; magenta for a line whose join failed (status 3); green for that line once it is touched
// again (status 0).
const engine::Color3B kRed{255, 0, 0};
const engine::Color3B kGreen{0, 255, 0};
const engine::Color3B kMagenta{255, 0, 255};

// Drives the lobby from two sides. openLobby, press, label and lines act on the running screen as
// the player would, while the other... helpers post straight to the same service as a second
// device. What that device does reaches the lobby through list answers, so a test either lets it
// act before opening the lobby or runs on past a poll.
class ChallengeTest : public OnlineScreensTest {
protected:
    // open() hands this record to the scene as its user data, so whatever a test wants the lobby
    // to start with has to be set before openLobby.
    void SetUp() override {
        OnlineScreensTest::SetUp();
        // As the menu leaves the record for the lobby.
        setting().setGameType(VarnGameSetting::kGameTypeOnline);
        setting().setUserName("Ann");
    }
    // The answers to the first requests are in when this returns, so a game hosted beforehand is
    // already listed. The result is null when the layer found under the tag is not a lobby.
    VarnChallenge* openLobby() { return open<VarnChallenge>(kIntroSeconds); }

    // The lookup goes through the running scene, so it gives null during a fade and once another
    // screen is on. Fetch a widget when it is needed instead of keeping it across a scene change.
    engine::ui::Widget* widget(int nodeTag, const char* name) const {
        auto* lobby = running<VarnChallenge>();
        return lobby ? varn_screen::regionWidget(lobby->getChildByTag(VarnChallenge::kTagLayoutRoot), nodeTag,
                                                 name, "ChallengeTest")
                     : nullptr;
    }
    engine::ui::Widget* lobbyButton(const char* name) const {
        return widget(VarnChallenge::kTagLeftNode, name);
    }
    // A button that cannot be found counts as not usable, the same as a disabled one.
    bool usable(const char* name) const {
        engine::ui::Widget* button = lobbyButton(name);
        return button && button->isEnabled();
    }
    // Taps, waits for the answers of whatever requests the tap started, then runs one frame for
    // the screen to take them in. A test that needs the request still in flight calls tap itself.
    // The assertion leaves this helper alone; the calling test goes on after it.
    void press(engine::ui::Widget* button) {
        ASSERT_NE(button, nullptr);
        tap(engine::TouchInput::worldCentre(button));
        settle();
        stepFrames(1);
    }
    // A missing text gives a marker with its name, so a failed comparison says which label was not
    // there.
    std::string label(int nodeTag, const char* name) const {
        auto* text = dynamic_cast<engine::ui::TextBase*>(widget(nodeTag, name));
        return text ? text->getString() : std::string("<no ") + name + ">";
    }
    // Ask again after each list answer: lines come and go with it. The list is also empty when the
    // lobby is no longer the running screen.
    std::vector<VarnChallengeName*> lines() const {
        auto* lobby = running<VarnChallenge>();
        return lobby ? lobby->gameLines() : std::vector<VarnChallengeName*>{};
    }

    // Another device on the same lobby service.
    const std::string otherHash_ = signing::sha1("another device");
    // The fields that creating and joining have in common; the callers append the rest. The name,
    // avatar and rank are the values the tests later look for as the opponent's in the settings
    // record.
    std::vector<std::pair<std::string, std::string>> otherPlayer(const char* action) const {
        return {{"action", action},
                {"postkey", signing::sha1(engine::ServiceConfig::postKey())},
                {"username", "Bo"},
                {"avatarname", "a_pilot"},
                {"rank", "320"}};
    }
    // Gives the id of the new game, or 0 when the answer does not parse, is empty or has no Id, so
    // callers check for an id above 0 where they depend on it.
    int otherHosts() {
        auto form = otherPlayer("creategame");
        form.insert(form.end(),
                    {{"backgroundtag", "1"}, {"userhash", otherHash_}, {"languagetag", "7"}, {"ostag", "2"}});
        auto objects = engine::JsonReader::parse(post("/multv2/api.php", form));
        // findString returns a pointer into the parsed objects, which therefore have to outlive
        // its use in the return below.
        const std::string* id = objects && !objects->empty() ? objects->front().findString("Id") : nullptr;
        return id ? std::stoi(*id) : 0;
    }
    // The game hash of the join, empty when it failed.
    std::string otherJoins(int gameId) {
        // Uses the same user hash as otherHosts: to the service, hosting and joining come from one
        // and the same other device.
        auto form = otherPlayer("joingame");
        form.insert(form.end(), {{"userhash", otherHash_},
                                 {"languagetag", "7"},
                                 {"ostag", "2"},
                                 {"gameid", std::to_string(gameId)}});
        auto objects = engine::JsonReader::parse(post("/multv2/api.php", form));
        const std::string* hash =
            objects && !objects->empty() ? objects->front().findString("GameHash") : nullptr;
        return hash ? *hash : std::string();
    }
    // Sends the user hash the game was created with. The answer is dropped, so a withdrawal that
    // did not work shows up in what the test expects afterwards.
    void otherWithdraws(int gameId) {
        post("/multv2/api.php", {{"action", "deletegame"},
                                 {"postkey", signing::sha1(engine::ServiceConfig::postKey())},
                                 {"gameid", std::to_string(gameId)},
                                 {"userhash", otherHash_}});
    }

    // Removes every card row of the deck before adding a single one, so the deck's total is
    // exactly the count given, whatever the packaged data held. The tests call it before the lobby
    // opens and reads the decks.
    void setDeckCards(int deckId, int count) {
        exec("delete from PlayerCards where PlayerDeckId = " + std::to_string(deckId));
        exec("insert into PlayerCards (PlayerDeckId, CardName, CardCount) values (" + std::to_string(deckId) +
             ", 'uef_rifleman', " + std::to_string(count) + ")");
    }
};

TEST_F(ChallengeTest, TheLobbyOpensWithHostAloneUsableAndTheFirstDeckChosen) {
    VarnChallenge* lobby = openLobby();
    ASSERT_NE(lobby, nullptr);
    // A lobby that hosts nothing asks with game id 0. The log shows the post key without its
    // value, which is why the text has nothing after postkey=.
    EXPECT_TRUE(logContains("action=getlistgames&postkey=&gameid=0&userhash="));
    EXPECT_TRUE(logContains("POST ApiGetListGames completed"));
    EXPECT_TRUE(usable("ButtonHost"));
    EXPECT_FALSE(usable("ButtonJoin"));
    EXPECT_FALSE(usable("ButtonCancel"));
    EXPECT_TRUE(lobby->isButtonsOn());
    EXPECT_EQ(lobby->getSelectedDeckId(), 1);
    EXPECT_EQ(label(VarnChallenge::kTagLeftNode, "LabelBMFontDeckName"), "UEF Base Deck");
    EXPECT_EQ(label(VarnChallenge::kTagLeftNode, "LabelBMFontCardCount"), "30");
    engine::ui::Widget* frame = lobbyButton("ImageViewDeckContainer");
    ASSERT_NE(frame, nullptr);
    ASSERT_NE(frame->getChildByTag(VarnChallenge::kTagFrameLock), nullptr);
    // The lock shows on the base deck chosen here; the chooser test sees it hidden for deck 7,
    // which is inserted with Base 0.
    EXPECT_TRUE(frame->getChildByTag(VarnChallenge::kTagFrameLock)->isVisible());
    EXPECT_NE(frame->getChildByTag(VarnChallenge::kTagFrameCardBack), nullptr);
    // No game is listed, yet the count reads 1: the player at this lobby.
    EXPECT_EQ(label(VarnChallenge::kTagCenterNode, "LabelBMFont_PlayerName"),
              VarnTextFormat::format(VarnLocalized::getString("CS_online"), {1}));
}

TEST_F(ChallengeTest, AHostedGameWaitsInARedLineUntilSomebodyJoinsThenTheBattleOpens) {
    VarnChallenge* lobby = openLobby();
    ASSERT_NE(lobby, nullptr);
    press(lobbyButton("ButtonHost"));
    EXPECT_TRUE(logContains("action=creategame&postkey=&username=Ann&avatarname=a_default&rank=0"));
    EXPECT_TRUE(logContains("POST APICreateGame completed"));
    EXPECT_EQ(lobby->getLobbyMode(), VarnChallenge::kModeHosting);
    const int gameId = lobby->getGameId();
    ASSERT_GT(gameId, 0);
    engine::ui::Widget* centre = widget(VarnChallenge::kTagCenterNode, "Panel_ChallengeCenter");
    ASSERT_NE(centre, nullptr);
    EXPECT_NE(centre->getChildByTag(VarnChallenge::kTagWaitWindow), nullptr);
    ASSERT_EQ(lines().size(), 1u);
    VarnChallengeName* own = lines().front();
    EXPECT_EQ(own->getGameId(), gameId);
    EXPECT_EQ(own->getColor(), kRed);
    // The own line takes no touch, so the player cannot choose the game they host and try to join
    // it.
    EXPECT_FALSE(own->isTouchEnabled());
    EXPECT_FALSE(usable("ButtonHost"));
    EXPECT_TRUE(usable("ButtonCancel"));
    // Hosting, the lobby lists its game and takes no pick of it.
    runSettled(kPollSeconds);
    EXPECT_EQ(lines().size(), 1u);
    EXPECT_EQ(running<VarnChallenge>(), lobby);

    const std::string hash = otherJoins(gameId);
    ASSERT_EQ(hash.size(), 40u);
    // The join goes from the other device to the service, and the host learns of it from its next
    // list answer. The limit therefore covers a whole poll and then the fade into the battle.
    ASSERT_TRUE(run([&] { return running<VarnGame>() != nullptr; }, kPollSeconds + 0.5));
    EXPECT_EQ(setting().getGameId(), gameId);
    // The host's own secret, not the joiner's: each speaks only for itself.
    EXPECT_EQ(setting().getGameHash().size(), 40u);
    EXPECT_NE(setting().getGameHash(), hash);
    // The host's side has user tag 0; a joiner gets 1, as the next test checks.
    EXPECT_EQ(setting().getUserTag(), 0);
    EXPECT_EQ(setting().getOpponentName(), "Bo");
    EXPECT_EQ(setting().getOpponentAvatarName(), "a_pilot");
    EXPECT_EQ(setting().getOpponentRank(), 320);
    EXPECT_EQ(setting().getPlayerDeckId(), 1);
    EXPECT_TRUE(logContains("VarnChallenge: battle of game " + std::to_string(gameId) + " as host"));
}

TEST_F(ChallengeTest, JoinWaitsForAChosenGameAndAJoinedGameOpensTheBattle) {
    // Hosted before the lobby opens, so the first list already has the game and the test need not
    // wait for a poll.
    const int gameId = otherHosts();
    ASSERT_GT(gameId, 0);
    openLobby();
    ASSERT_EQ(lines().size(), 1u);
    VarnChallengeName* line = lines().front();
    EXPECT_EQ(line->getGamesLabelCreator(), "Bo");
    EXPECT_EQ(line->getGamesLabelRang(), 320);
    EXPECT_FALSE(usable("ButtonJoin"));
    // A touch chooses the line and offers Join; a second takes both back. A waiting game stays red.
    press(line);
    EXPECT_TRUE(line->isActiveGameName());
    EXPECT_EQ(line->getColor(), kRed);
    EXPECT_TRUE(usable("ButtonJoin"));
    EXPECT_FALSE(usable("ButtonHost"));
    press(line);
    EXPECT_FALSE(line->isActiveGameName());
    EXPECT_FALSE(usable("ButtonJoin"));
    EXPECT_TRUE(usable("ButtonHost"));
    press(line);
    press(lobbyButton("ButtonJoin"));
    EXPECT_TRUE(logContains("&gameid=" + std::to_string(gameId)));
    // The answer to the join opens the battle by itself, and press has already let it in, so one
    // second for the fade is enough and no poll is waited for.
    ASSERT_TRUE(run([&] { return running<VarnGame>() != nullptr; }, 1.0));
    EXPECT_EQ(setting().getUserTag(), 1);
    EXPECT_EQ(setting().getGameId(), gameId);
    EXPECT_EQ(setting().getGameHash().size(), 40u);
    EXPECT_EQ(setting().getOpponentName(), "Bo");
    EXPECT_EQ(setting().getOpponentAvatarName(), "a_pilot");
    EXPECT_EQ(setting().getOpponentRank(), 320);
    // The background is the host's choice: otherHosts created the game with background tag 1.
    EXPECT_EQ(setting().getBackgroundTag(), 1);
}

TEST_F(ChallengeTest, AJoinAnsweredAfterAListWithoutItsGameStillOpensTheBattle) {
    const int gameId = otherHosts();
    VarnChallenge* lobby = openLobby();
    ASSERT_EQ(lines().size(), 1u);
    press(lines().front());
    // The join is on its way when a list answer comes in without the game: the service stops
    // listing a game once somebody has joined it.
    tap(engine::TouchInput::worldCentre(lobbyButton("ButtonJoin")));
    // Handed over while the join is unanswered. The empty list takes away the line that was
    // chosen, and the lobby must still know which game it is joining.
    lobby->_onGetHTTPApiListGames(nullptr, reply("[]", "POST ApiGetListGames"));
    EXPECT_TRUE(lines().empty());
    settle();
    ASSERT_TRUE(run([&] { return running<VarnGame>() != nullptr; }, 1.0));
    EXPECT_EQ(setting().getGameId(), gameId);
    EXPECT_EQ(setting().getUserTag(), 1);
    // The line that showed this name is gone by now, so this fails if the opponent is looked up
    // among the shown lines when the join is answered.
    EXPECT_EQ(setting().getOpponentName(), "Bo");
}

TEST_F(ChallengeTest, AJoinThatFailsTurnsItsLineMagentaAndOffersHostingAgain) {
    const int gameId = otherHosts();
    openLobby();
    ASSERT_EQ(lines().size(), 1u);
    press(lines().front());
    // Withdrawn after the line was chosen and with no poll in between: the line is still there and
    // Join still usable, and it is the service that turns the join down.
    otherWithdraws(gameId);
    press(lobbyButton("ButtonJoin"));
    EXPECT_TRUE(logContains("POST APIJoinGame completed"));
    ASSERT_EQ(lines().size(), 1u);
    EXPECT_EQ(lines().front()->getStatusGameOnServer(), 3);
    EXPECT_EQ(lines().front()->getColor(), kMagenta);
    EXPECT_TRUE(usable("ButtonHost"));
    EXPECT_FALSE(usable("ButtonJoin"));
    // A failed join leaves no game id behind, so the lobby is free to host or join again.
    EXPECT_EQ(running<VarnChallenge>()->getGameId(), 0);
    // Touched again, the line is a line like any other.
    stepFrames(1);
    press(lines().front());
    // The touch clears the failed status, 3 back to 0. The line is still there because no new list
    // has come in to remove it.
    EXPECT_EQ(lines().front()->getStatusGameOnServer(), 0);
    EXPECT_EQ(lines().front()->getColor(), kGreen);
}

TEST_F(ChallengeTest, BackWithdrawsTheGameAndLeavesOnTheAnswerOnAFailureAndAfterSilence) {
    struct Case {
        const char* name;
        bool stopServer;
        bool silent;
    };
    for (const Case& c :
         {Case{"answer", false, false}, Case{"refused", true, false}, Case{"silence", false, true}}) {
        SCOPED_TRACE(c.name);
        SilentPort silent;
        // The refused case leaves the server stopped, so the next pass starts it again and points
        // the services at it anew.
        ASSERT_TRUE(server_.isRunning() || server_.start());
        server_.useInGameConfig();
        VarnChallenge* lobby = openLobby();
        ASSERT_NE(lobby, nullptr);
        press(lobbyButton("ButtonHost"));
        const int gameId = lobby->getGameId();
        ASSERT_GT(gameId, 0);
        // Stopped once the game exists, so hosting works in all three cases and it is the
        // withdrawal that fails.
        if (c.stopServer) server_.stop();
        // From here the lobby's requests go to a port that does not answer. The short read timeout
        // bounds the withdrawal left hanging, which the settle at the end of the pass has to wait
        // out.
        if (c.silent) {
            engine::Config::shared().setString("services.lobbyHost", silent.url(""));
            engine::HttpClient::getInstance()->setTimeoutForRead(1);
        }
        // This ButtonCancel belongs to the upper region and leads back to the menu; the one
        // usable() looks at has the same name but sits in the left region.
        engine::ui::Widget* back = widget(VarnChallenge::kTagUpNode, "ButtonCancel");
        ASSERT_NE(back, nullptr);
        // A bare tap, not press: press would wait for the answer, and the checks below look at the
        // lobby while the withdrawal is still on its way.
        tap(engine::TouchInput::worldCentre(back));
        EXPECT_TRUE(lobby->isLeaving());
        EXPECT_TRUE(
            logContains("action=deletegame&postkey=&gameid=" + std::to_string(gameId) + "&userhash="));
        if (c.silent) {
            // No answer comes: the lobby's own wait runs out in simulated time.
            step(VarnChallenge::kLeaveTimeoutSeconds - 0.5);
            EXPECT_EQ(running<VarnMenu>(), nullptr);
            // The step before ended half a second short of the limit, with the menu not yet on;
            // this one ends half a second past it.
            step(1.0);
            EXPECT_TRUE(logContains("no answer to the withdrawal"));
        } else {
            settle();
        }
        ASSERT_TRUE(run([&] { return running<VarnMenu>() != nullptr; }, 1.0));
        // The menu gets the very same record object, not a copy with equal values.
        EXPECT_EQ(VarnGameSetting::ofScene(runningScene()), &setting());
        // The order matters: the pending request ends first, then the client goes and takes the
        // short timeout with it, and the log is cleared so that the next pass cannot match lines
        // of this one.
        settle();
        engine::HttpClient::destroyInstance();
        engine::LogCapture::clear();
    }
}

TEST_F(ChallengeTest, WithoutADeckOfThirtyCardsHostAndJoinStayOffWithAHint) {
    // All six base decks drop to 29 cards, one short of the 30 a deck needs here, so no deck is
    // left to choose and the selected id is 0.
    for (int deck = 1; deck <= 6; ++deck) setDeckCards(deck, 29);
    VarnChallenge* lobby = openLobby();
    ASSERT_NE(lobby, nullptr);
    EXPECT_EQ(lobby->getSelectedDeckId(), 0);
    EXPECT_FALSE(usable("ButtonHost"));
    EXPECT_FALSE(usable("ButtonJoin"));
    EXPECT_EQ(label(VarnChallenge::kTagLeftNode, "LabelBMFontDeckName"),
              VarnTextFormat::format(VarnLocalized::getString("CS_noDeck"), {30}));
    // Even a press that reaches the handler hosts nothing.
    lobby->_onTouchButton(lobbyButton("ButtonHost"), engine::ui::TOUCH_EVENT_ENDED);
    settle();
    EXPECT_FALSE(logContains("action=creategame"));
    auto* strip =
        dynamic_cast<engine::ui::ScrollView*>(widget(VarnChallenge::kTagDeckPanelNode, "ScrollViewDeckName"));
    ASSERT_NE(strip, nullptr);
    EXPECT_TRUE(strip->getChildren().empty());
}

TEST_F(ChallengeTest, TheDeckChooserOffersDecksOfThirtyCardsAndShowsTheChosenOne) {
    // A deck of the player's own with 30 cards and one of 29, beside the six base decks.
    exec("insert into PlayerDecks (Id, DeckName, Base) values (7, 'Thirty', 0), (8, 'Twenty-nine', 0)");
    // Deck 8 gets the same faction and card back as deck 7. The two differ in name and card count,
    // so it is the 29 cards that keep deck 8 out of the strip.
    exec(
        "insert into PlayerDefaultFration (PlayerDeckId, DefaultFractionTag, CardBackName) values "
        "(7, 0, 'Cardback_UEF'), (8, 0, 'Cardback_UEF')");
    setDeckCards(7, 30);
    setDeckCards(8, 29);
    VarnChallenge* lobby = openLobby();
    ASSERT_NE(lobby, nullptr);
    auto* strip =
        dynamic_cast<engine::ui::ScrollView*>(widget(VarnChallenge::kTagDeckPanelNode, "ScrollViewDeckName"));
    ASSERT_NE(strip, nullptr);
    EXPECT_NE(strip->getChildByTag(7), nullptr);
    EXPECT_EQ(strip->getChildByTag(8), nullptr);
    // Six base decks and deck 7. For a tile 100 wide the strip then measures 20 + 110 * 7 = 790.
    ASSERT_EQ(strip->getChildren().size(), 7u);
    // Beyond five tiles the strip widens: 0.2 of a tile, then 1.1 a tile.
    const float width = strip->getChildren().front()->getContentSize().width;
    EXPECT_FLOAT_EQ(strip->getInnerContainerSize().width, width * 0.2f + width * 1.1f * 7);

    press(lobbyButton("ImageViewDeckContainer"));
    EXPECT_TRUE(lobby->isDeckPanelShown());
    // Long enough for the panel's slide to end; the check that follows would fail while it still
    // moves.
    step(0.3);
    EXPECT_FALSE(lobby->isDeckPanelMoving());
    // While the panel is up the lobby buttons do nothing.
    lobby->_onTouchButton(lobbyButton("ButtonHost"), engine::ui::TOUCH_EVENT_ENDED);
    EXPECT_FALSE(logContains("action=creategame"));
    // press taps where the tile is on the screen, so the strip is scrolled to its end first to
    // bring the tile of deck 7 into view.
    strip->jumpToRight();
    stepFrames(1);
    press(dynamic_cast<engine::ui::Widget*>(strip->getChildByTag(7)));
    step(0.3);
    EXPECT_FALSE(lobby->isDeckPanelShown());
    EXPECT_EQ(lobby->getSelectedDeckId(), 7);
    EXPECT_EQ(label(VarnChallenge::kTagLeftNode, "LabelBMFontDeckName"), "Thirty");
    EXPECT_FALSE(
        lobbyButton("ImageViewDeckContainer")->getChildByTag(VarnChallenge::kTagFrameLock)->isVisible());
}

TEST_F(ChallengeTest, TheTestSwitchOffersEveryDeck) {
    // Set before the lobby opens. With the switch on, decks of 12 cards can be chosen, Host is
    // usable, and the label shows the real count of 12.
    setting().setAccessTestFunctions(true);
    for (int deck = 1; deck <= 6; ++deck) setDeckCards(deck, 12);
    VarnChallenge* lobby = openLobby();
    ASSERT_NE(lobby, nullptr);
    EXPECT_EQ(lobby->getSelectedDeckId(), 1);
    EXPECT_TRUE(usable("ButtonHost"));
    EXPECT_EQ(label(VarnChallenge::kTagLeftNode, "LabelBMFontCardCount"), "12");
}

TEST_F(ChallengeTest, AListAnswerKeepsShownLinesAddsNewOnesAndCountsThePlayers) {
    VarnChallenge* lobby = openLobby();
    ASSERT_NE(lobby, nullptr);
    // Calls the handler directly, so each list takes effect at once and the test decides exactly
    // what the lobby sees, without a poll.
    auto list = [&](const std::string& body) { lobby->_onGetHTTPApiListGames(nullptr, reply(body)); };
    list(
        R"([{"playerscount": "5", "Id": "11", "UserName": "Ann", "Rank": "100"},)"
        R"( {"Id": "12", "UserName": "Cy"}, {"Id": "0", "UserName": "Zero"}, {"Id": 13, "UserName": "Number"}])");
    // Four entries give two lines: an Id of "0" names no game, and the Id 13 is a bare number
    // where a string is expected, so it is not read.
    ASSERT_EQ(lines().size(), 2u);
    EXPECT_EQ(label(VarnChallenge::kTagCenterNode, "LabelBMFont_PlayerName"),
              VarnTextFormat::format(VarnLocalized::getString("CS_online"), {5}));
    // A line already shown keeps its data; a game no longer listed goes, and so does its choice.
    press(lines()[1]);
    ASSERT_TRUE(usable("ButtonJoin"));
    // Game 12, the chosen one, is missing from this list, so its line and the choice go together.
    // Game 11 is listed with another name and rank, but its line keeps Ann and 100.
    list(R"([{"playerscount": "2", "Id": "11", "UserName": "Changed", "Rank": "999"}])");
    ASSERT_EQ(lines().size(), 1u);
    EXPECT_EQ(lines().front()->getGamesLabelCreator(), "Ann");
    EXPECT_EQ(lines().front()->getGamesLabelRang(), 100);
    EXPECT_TRUE(usable("ButtonHost"));
    EXPECT_FALSE(usable("ButtonJoin"));

    struct Case {
        const char* name;
        const char* body;
        bool hosting;
        int shown;
    };
    // With 5 players reported and 2 lines the count is 5. With 2 reported and 2 lines it is 2 + 1
    // = 3, the player at this lobby being in none of the lines. An empty list gives 0 + 1 = 1.
    const Case kCases[] = {
        {"more players than lines", R"([{"playerscount": "5", "Id": "11"}, {"Id": "12"}])", false, 5},
        {"as many as lines, not hosting", R"([{"playerscount": "2", "Id": "11"}, {"Id": "12"}])", false, 3},
        {"nobody listed", "[]", false, 1},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        list(c.body);
        EXPECT_EQ(label(VarnChallenge::kTagCenterNode, "LabelBMFont_PlayerName"),
                  VarnTextFormat::format(VarnLocalized::getString("CS_online"), {c.shown}));
    }
    // Hosting: the own line and the count without the player counted twice; an empty list takes every
    // line, the own one too.
    lobby->_onHTTPApiCreateGame(nullptr, reply(R"([{"Id": "77"}])"));
    ASSERT_EQ(lobby->getGameId(), 77);
    // Game 77 is the player's own, so its line already stands for the player: 2 lines give 2,
    // where the lobby that did not host showed 3.
    list(R"([{"playerscount": "2", "Id": "77"}, {"Id": "12"}])");
    EXPECT_EQ(lines().size(), 2u);
    EXPECT_EQ(label(VarnChallenge::kTagCenterNode, "LabelBMFont_PlayerName"),
              VarnTextFormat::format(VarnLocalized::getString("CS_online"), {2}));
    list("[]");
    EXPECT_TRUE(lines().empty());
    // Hosting adds nobody to the lines, so the empty list counts 0 here, against 1 when not
    // hosting.
    EXPECT_EQ(label(VarnChallenge::kTagCenterNode, "LabelBMFont_PlayerName"),
              VarnTextFormat::format(VarnLocalized::getString("CS_online"), {0}));
}

TEST_F(ChallengeTest, TheOpponentOfAJoinedGameIsTakenWholeAndWithinBounds) {
    struct Case {
        const char* name;
        const char* body;
        const char* opponent;
        const char* avatar;
        int rank;
    };
    // GameStatus stands last in one body and first in the other, so the battle must not open
    // before the whole object is read. In the last case the avatar name is a path and falls back
    // to a_default, and the rank 99999999 is cut to 10000.
    const Case kCases[] = {
        {"status last",
         R"([{"Id": "77", "UserName": "Eve", "AvatarName": "a_scientist", "Rank": "410",)"
         R"( "BackgroundTag": "2", "GameHash": "cafe", "GameStatus": "2"}])",
         "Eve", "a_scientist", 410},
        {"status first",
         R"([{"GameStatus": "2", "Id": "77", "UserName": "Eve", "AvatarName": "a_scientist",)"
         R"( "Rank": "410", "BackgroundTag": "2", "GameHash": "cafe"}])",
         "Eve", "a_scientist", 410},
        {"data past the bounds",
         R"([{"Id": "77", "UserName": "Eve", "AvatarName": "../../Varn", "Rank": "99999999",)"
         R"( "BackgroundTag": "2", "GameHash": "cafe", "GameStatus": "2"}])",
         "Eve", "a_default", 10000},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        VarnChallenge* lobby = openLobby();
        ASSERT_NE(lobby, nullptr);
        // Makes the lobby the host of game 77 without the service, so that the list handed over
        // next, with that same id, is taken as its own game having been joined.
        lobby->_onHTTPApiCreateGame(nullptr, reply(R"([{"Id": "77"}])"));
        lobby->_onGetHTTPApiListGames(nullptr, reply(c.body));
        ASSERT_TRUE(run([&] { return running<VarnGame>() != nullptr; }, 1.0));
        EXPECT_EQ(setting().getGameId(), 77);
        EXPECT_EQ(setting().getGameHash(), "cafe");
        EXPECT_EQ(setting().getUserTag(), 0);
        EXPECT_EQ(setting().getOpponentName(), c.opponent);
        EXPECT_EQ(setting().getOpponentAvatarName(), c.avatar);
        EXPECT_EQ(setting().getOpponentRank(), c.rank);
        EXPECT_EQ(setting().getBackgroundTag(), 2);
        // Lets requests still under way finish before the next pass opens another lobby on the
        // same record.
        settle();
    }
}

TEST_F(ChallengeTest, TheBotModesHostOrJoinByThemselves) {
    // State 1 hosts and state 2, further down, joins. Nothing is pressed in either half; the
    // lobby's own timer has to act within about a poll.
    setting().setMultiplayerBotState(1);
    VarnChallenge* lobby = openLobby();
    ASSERT_NE(lobby, nullptr);
    ASSERT_TRUE(run([&] { return lobby->getLobbyMode() == VarnChallenge::kModeHosting; }, kPollSeconds));
    EXPECT_TRUE(logContains("_setUpdateBotGreateGame"));
    EXPECT_TRUE(logContains("POST APICreateGame completed"));
    otherJoins(lobby->getGameId());
    ASSERT_TRUE(run([&] { return running<VarnGame>() != nullptr; }, kPollSeconds + 0.5));
    // SetUp left the plain online type in the record, so the bot type found here was set by the
    // lobby on the way to the battle.
    EXPECT_EQ(setting().getGameType(), VarnGameSetting::kGameTypeOnlineBot);
    EXPECT_EQ(setting().getUserTag(), 0);

    // The first game has been joined and is no longer listed, so this new one is there for the bot
    // to pick; its id is checked below.
    const int gameId = otherHosts();
    setting().setMultiplayerBotState(2);
    openLobby();
    ASSERT_TRUE(run([&] { return running<VarnGame>() != nullptr; }, kPollSeconds + 0.5));
    EXPECT_TRUE(logContains("_setUpdateBotJoinGame"));
    EXPECT_EQ(setting().getGameId(), gameId);
    EXPECT_EQ(setting().getUserTag(), 1);
    EXPECT_EQ(setting().getGameType(), VarnGameSetting::kGameTypeOnlineBot);
}

}  // namespace
}  // namespace varn::test
