// The main menu on the real layout and texts, a copy of the packaged data base and a real
// varn-services on loopback: the intro, the items and their touch feedback, the choices whose screens
// are not built yet, the demo battle, exit and back key, the patch notes, the lobby polls and the bot
// countdown. Simulated time stands still while a request is in flight, so a reply lands at the same
// simulated moment however long the server takes.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "Classes/GameEffects/VarnSoundPlayer.h"
#include "Classes/GameEffects/VarnSoundTable.h"
#include "Classes/GameScene/VarnGame.h"
#include "collection/VarnBuilder.h"
#include "collection/VarnCollection.h"
#include "collection/VarnDraft.h"
#include "data/SHA1.h"
#include "data/VarnAllCardData.h"
#include "data/VarnCryptoPath.h"
#include "data/VarnGameSetting.h"
#include "data/VarnLocalized.h"
#include "engine/audio/AudioEngine.h"
#include "engine/director/Director.h"
#include "engine/director/TransitionFade.h"
#include "engine/director/TransitionScene.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/network/HttpClient.h"
#include "engine/network/HttpResponse.h"
#include "engine/network/ServiceConfig.h"
#include "engine/nodes/Scene.h"
#include "engine/platform/Config.h"
#include "engine/platform/Device.h"
#include "engine/render/LabelBMFont.h"
#include "engine/ui/Helper.h"
#include "engine/ui/Text.h"
#include "menus/VarnBoosters.h"
#include "menus/VarnCampaign.h"
#include "menus/VarnDuel.h"
#include "menus/VarnMenu.h"
#include "menus/VarnShop.h"
#include "online/VarnDraftChallenge.h"
#include "online/VarnSendRequestStatistic.h"
#include "store/VarnDBConnection.h"
#include "store/VarnWorkingDB.h"
#include "tests/screens/menus/MenusTest.h"
#include "tests/support/ServicesServer.h"

namespace varn::test {
namespace {

// The intro lasts a little over two seconds; room to spare.
constexpr double kIntroSeconds = 5.0;

class MenuTest : public MenusTest {
protected:
    void SetUp() override {
        MenusTest::SetUp();
        ASSERT_TRUE(server_.start()) << server_.error() << "\n" << server_.log();
        server_.useInGameConfig();
        VarnSoundPlayer::setPlaySound(true);
        VarnSoundPlayer::setPlayMusic(true);
        record_ = new VarnGameSetting();
    }

    void TearDown() override {
        // The scenes go first: they point at the record.
        engine::HttpClient::destroyInstance();
        engine::Director::destroyInstance();
        if (!deletedByMenu_) delete record_;
        VarnSendRequestStatistic::purge();
        VarnSoundPlayer::purge();
        VarnAllCardData::purge();
        VarnCryptoPath::purge();
        MenusTest::TearDown();
    }

    // Fades to a new menu as every way back does; the record as its user data unless told otherwise.
    engine::Scene* openMenu(int gameType = VarnGameSetting::kGameTypeMenu, bool withRecord = true) {
        record_->setGameType(gameType);
        engine::Scene* menu = VarnMenu::scene();
        if (withRecord) menu->setUserData(record_);
        engine::Director::getInstance()->replaceScene(engine::TransitionFade::create(0.1f, menu));
        return menu;
    }

    void settle() { settleRequests(); }
    bool run(const std::function<bool()>& predicate, double seconds) {
        return runUntilSettled(predicate, seconds);
    }
    void runSettled(double seconds) {
        runUntilSettled([] { return false; }, seconds);
    }

    VarnMenu* menu() const { return dynamic_cast<VarnMenu*>(findByTags({VarnMenu::kLayerTag})); }
    engine::ui::Widget* widget(const std::string& name) const {
        return dynamic_cast<engine::ui::Widget*>(findByName(name));
    }
    bool introOver() const {
        engine::ui::Widget* exit = widget("ButtonExit");
        return menu() && exit && exit->isTouchEnabled();
    }
    // Opens the menu and runs its intro to the end, and the first poll's replies.
    void openMenuAndWait(int gameType = VarnGameSetting::kGameTypeMenu, bool withRecord = true) {
        engine::Scene* scene = openMenu(gameType, withRecord);
        ASSERT_TRUE(run([&] { return runningScene() == scene && introOver(); }, kIntroSeconds));
        settle();
        stepFrames(1);
    }

    std::string labelText(const std::string& name) const {
        auto* text = dynamic_cast<engine::ui::TextBase*>(findByName(name));
        return text ? text->getString() : "<no " + name + ">";
    }
    int opacity(const std::string& name) const {
        engine::Node* node = findByName(name);
        return node ? node->getOpacity() : -1;
    }
    engine::LabelBMFont* statusLabel(int tag) const {
        engine::Node* panel = findByName("Panel_Background");
        return panel ? dynamic_cast<engine::LabelBMFont*>(panel->getChildByTag(tag)) : nullptr;
    }
    static std::string text(const std::string& key) { return VarnLocalized::getString(key); }

    int serverRows(const std::string& table, const std::string& where) {
        settle();
        VarnDBConnection db;
        if (!db.open((std::filesystem::path(server_.dataDir()) / "services.db3").string())) return -1;
        VarnDBTable rows = db.query("select count(*) from " + table + " where " + where);
        return rows.ok && !rows.empty() ? rows.integer(0, 0) : -1;
    }
    int launches(int action) { return serverRows("Launches", "ActionId = " + std::to_string(action)); }

    // A reply handed to a handler as the HTTP client would.
    static engine::HttpResponse* reply(bool succeed, const std::string& body) {
        auto* request = engine::HttpRequest::create();
        request->setTag("POST getApiWaitGames");
        auto* response = new engine::HttpResponse(request);
        response->autorelease();
        response->setSucceed(succeed);
        response->setResponseCode(succeed ? 200 : 0);
        response->setErrorBuffer(succeed ? "" : "Couldn't connect to server");
        response->setResponseData(body);
        return response;
    }

    void pointLobbiesAtNothing() {
        ServicesServer gone;
        ASSERT_TRUE(gone.start());
        const std::string url = gone.url();
        gone.stop();
        engine::Config::shared().setString("services.lobbyHost", url);
        engine::Config::shared().setString("services.draftLobbyHost", url);
    }

    void expectQuit() {
        deletedByMenu_ = true;
        EXPECT_EQ(logCount("~VarnGameSetting()"), 1u);
        stepFrames(1);
        EXPECT_TRUE(engine::Director::getInstance()->isEnded());
        EXPECT_FALSE(engine::AudioEngine::getInstance()->isBackgroundMusicPlaying());
        EXPECT_EQ(launches(16), 1);
    }

    ServicesServer server_;
    VarnGameSetting* record_ = nullptr;
    bool deletedByMenu_ = false;
};

TEST_F(MenuTest, TheIntroBringsEveryElementHomeThenTheScreenWakes) {
    engine::Node* layout = engine::LayoutLoader::loadSceneFile(VarnMenu::kLayoutFile);
    ASSERT_NE(layout, nullptr);
    engine::Node* homeItem = engine::ui::seekWidgetByName(layout, "ImageView_Store");
    const engine::Vec2 home = homeItem->getPosition();

    openMenu();
    step(0.2);
    ASSERT_NE(menu(), nullptr);
    EXPECT_NE(widget("ImageView_Store")->getPosition(), home);
    EXPECT_FALSE(widget("ButtonDemo")->isTouchEnabled());
    // The back key does nothing while the intro runs.
    menu()->keyBackClicked();
    stepFrames(1);
    EXPECT_FALSE(engine::Director::getInstance()->isEnded());

    const double opened = engine::Director::getInstance()->getSimulatedTime();
    ASSERT_TRUE(run([&] { return introOver(); }, kIntroSeconds));
    EXPECT_GE(engine::Director::getInstance()->getSimulatedTime() - opened, 1.8);
    EXPECT_TRUE(logContains("tag = 1"));
    EXPECT_EQ(widget("ImageView_Store")->getPosition(), home);
    EXPECT_FLOAT_EQ(widget("ButtonDemo")->getScale(), 1.0f);
    EXPECT_EQ(widget("ImageView_GameName")->getOpacity(), 255);

    EXPECT_EQ(labelText("LabelBMFont_Campaign"), text("MM_canpaign"));
    EXPECT_EQ(labelText("LabelBMFont_SinglePlayer"), text("MM_singlePlayer"));
    EXPECT_EQ(labelText("LabelBMFont_OpenBoosters"),
              text("MM_openBoosters") + " (" + std::to_string(VarnWorkingDB().loadBoostersCount()) + ")");
    EXPECT_EQ(opacity("LabelBMFont_Ranked"), VarnMenu::kOpacityUnavailable);
    EXPECT_NE(widget("ImageView_Ranked")->getChildByTag(VarnMenu::kTagUnavailableIcon), nullptr);
    ASSERT_NE(statusLabel(VarnMenu::kTagVersionLabel), nullptr);
    EXPECT_EQ(statusLabel(VarnMenu::kTagVersionLabel)->getString(), text("SS_version") + " 1.0.370.370");
    EXPECT_EQ(statusLabel(VarnMenu::kTagTestFunctionsLabel) != nullptr, record_->isAccessTestFunctions());
    EXPECT_TRUE(engine::AudioEngine::getInstance()->isBackgroundMusicPlaying());
    EXPECT_EQ(engine::AudioEngine::getInstance()->getBackgroundMusicPath(), VarnSoundTable::musicPath(7));
}

TEST_F(MenuTest, EachLobbyItemShowsItsServiceCountAndTheUserHashGoesEveryTenthPoll) {
    openMenuAndWait();
    for (const auto& [label, key] :
         {std::pair{"LabelBMFont_Challenge", "MM_challenge"}, std::pair{"LabelBMFont_Draft", "MM_draft"}}) {
        SCOPED_TRACE(label);
        EXPECT_EQ(labelText(label), text(key) + " (0)");
        EXPECT_EQ(opacity(label), VarnMenu::kOpacityAvailable);
    }
    EXPECT_EQ(logCount("_onHttpRequestGetWaitGames"), 1u);
    EXPECT_EQ(logCount("_onHttpRequestGetWaitDraftGames"), 1u);
    runSettled(3.0 * 10 + 1.5);
    // Eleven polls of two requests, no secret in any logged body: neither key nor user hash.
    const std::string digest = SHA1::getString(engine::ServiceConfig::postKey());
    size_t bodies = 0;
    for (const std::string& line : logLines()) {
        if (line.rfind("action=getwaitgames", 0) != 0) continue;
        ++bodies;
        EXPECT_TRUE(line.ends_with("&userhash=")) << line;
        EXPECT_EQ(line.find(digest), std::string::npos) << line;
        EXPECT_EQ(line.find(engine::ServiceConfig::postKey()), std::string::npos) << line;
    }
    EXPECT_EQ(bodies, 22u);
    // The services see who is named: the first and the eleventh poll, to each lobby.
    server_.stop();
    const std::string services = server_.log();
    size_t named = 0;
    for (size_t at = services.find("getwaitgames names its player"); at != std::string::npos;
         at = services.find("getwaitgames names its player", at + 1))
        ++named;
    EXPECT_EQ(named, 4u) << services;
}

TEST_F(MenuTest, AServiceThatFindsTheVersionTooOldDisablesItsItemAndRedsTheVersion) {
    server_.stop();
    const std::filesystem::path config = writableDir() / "old-services.json";
    std::ofstream(config) << R"({"lobby": {"oldestVersion": 371}, "services": {"postKey": ")"
                          << engine::ServiceConfig::postKey() << R"(", "backupKey": ")"
                          << engine::ServiceConfig::backupKey() << R"("}})";
    ASSERT_TRUE(server_.start(config.string())) << server_.error() << "\n" << server_.log();
    server_.useInGameConfig();

    openMenuAndWait();
    engine::LabelBMFont* version = statusLabel(VarnMenu::kTagVersionLabel);
    ASSERT_NE(version, nullptr);
    EXPECT_EQ(version->getString(), text("SS_version") + " 1.0.370.370 - " + text("MC_oldVersion"));
    EXPECT_EQ(version->getColor(), (engine::Color3B{255, 0, 0}));
    for (const char* item : {"ImageView_Challenge", "ImageView_Draft"}) {
        SCOPED_TRACE(item);
        EXPECT_EQ(widget(item)->getChildByTag(VarnMenu::kTagItemLabel)->getOpacity(),
                  VarnMenu::kOpacityUnavailable);
        EXPECT_NE(widget(item)->getChildByTag(VarnMenu::kTagUnavailableIcon), nullptr);
    }
    const size_t presses = pressSounds();
    ASSERT_TRUE(tap("ImageView_Challenge"));
    EXPECT_EQ(pressSounds(), presses);
    EXPECT_FALSE(logContains("tag - 9"));
}

TEST_F(MenuTest, RepliesChangeOnlyTheirOwnItemAndOnlyWhenWellFormed) {
    struct Case {
        const char* name;
        bool draft;
        bool succeed;
        std::string body;
        std::string count;  // "" when the item stays as it was
        const char* logged;
    };
    const Case kCases[] = {
        {"a count", false, true, R"([{"gamescount": "4", "playerscount": "9"}])", "4",
         "_onHttpRequestGetWaitGames"},
        {"the draft's count", true, true, R"([{"gamescount": "3"}])", "3", "_onHttpRequestGetWaitDraftGames"},
        {"a later object wins", false, true, R"([{"gamescount": "2"}, {"gamescount": "5"}])", "5",
         "completed"},
        {"a number is no count", false, true, R"([{"gamescount": 4}])", "0", "completed"},
        {"an empty body", false, true, "", "", "response code: 200"},
        {"an unframed body", false, true, "gamescount=4", "", "server error"},
        {"a failed request", false, false, "", "", "the server is temporarily unavailable"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        engine::Director::getInstance()->replaceScene(engine::Scene::create());
        stepFrames(2);
        openMenu();
        // The fade is over, the intro (and so the first poll) is not.
        step(0.2);
        VarnMenu* layer = menu();
        ASSERT_NE(layer, nullptr);
        const size_t before = logLines().size();
        if (c.draft)
            layer->_onHttpRequestGetWaitDraftGames(nullptr, reply(c.succeed, c.body));
        else
            layer->_onHttpRequestGetWaitGames(nullptr, reply(c.succeed, c.body));
        bool logged = false;
        for (size_t i = before; i < logLines().size(); ++i)
            logged |= logLines()[i].find(c.logged) != std::string::npos;
        EXPECT_TRUE(logged) << c.logged;

        const std::string own = c.draft ? "LabelBMFont_Draft" : "LabelBMFont_Challenge";
        const std::string other = c.draft ? "LabelBMFont_Challenge" : "LabelBMFont_Draft";
        const std::string ownText = text(c.draft ? "MM_draft" : "MM_challenge");
        EXPECT_EQ(labelText(own), c.count.empty() ? ownText : ownText + " (" + c.count + ")");
        EXPECT_EQ(opacity(own),
                  c.count.empty() ? VarnMenu::kOpacityUnavailable : VarnMenu::kOpacityAvailable);
        EXPECT_EQ(opacity(other), VarnMenu::kOpacityUnavailable);
    }
}

TEST_F(MenuTest, AGoodReplyAfterAnOldVersionOneMakesTheItemUsableButKeepsTheMark) {
    openMenu();
    step(0.2);
    VarnMenu* layer = menu();
    ASSERT_NE(layer, nullptr);
    layer->_onHttpRequestGetWaitGames(nullptr,
                                      reply(true, R"([{"gamescount": "1", "action": "oldversion"}])"));
    EXPECT_EQ(opacity("LabelBMFont_Challenge"), VarnMenu::kOpacityUnavailable);
    layer->_onHttpRequestGetWaitGames(nullptr, reply(true, R"([{"gamescount": "2"}])"));
    EXPECT_EQ(opacity("LabelBMFont_Challenge"), VarnMenu::kOpacityAvailable);
    EXPECT_EQ(labelText("LabelBMFont_Challenge"), text("MM_challenge") + " (2)");
    EXPECT_NE(widget("ImageView_Challenge")->getChildByTag(VarnMenu::kTagUnavailableIcon), nullptr);
    EXPECT_EQ(opacity("LabelBMFont_Draft"), VarnMenu::kOpacityUnavailable);
    EXPECT_EQ(widget("ImageView_Draft")->getChildByTag(VarnMenu::kTagUnavailableIcon), nullptr);
}

TEST_F(MenuTest, WithoutAnAnsweringLobbyChallengeAndDraftTakeNoTouch) {
    pointLobbiesAtNothing();
    openMenuAndWait();
    EXPECT_TRUE(logContains("response failed"));
    EXPECT_TRUE(logContains("the server is temporarily unavailable"));
    const size_t presses = pressSounds();
    for (const char* item : {"ImageView_Challenge", "ImageView_Draft", "ImageView_Ranked"}) {
        SCOPED_TRACE(item);
        ASSERT_TRUE(tap(item));
        EXPECT_FLOAT_EQ(widget(item)->getScale(), 1.0f);
    }
    EXPECT_EQ(pressSounds(), presses);
    EXPECT_FALSE(logContains("tag - "));
}

TEST_F(MenuTest, TheDuelItemOpensTheDuelSetUpInDuelMode) {
    openMenuAndWait();
    ASSERT_TRUE(tap("ImageView_Duel"));
    ASSERT_TRUE(run(
        [&] {
            return !dynamic_cast<engine::TransitionScene*>(runningScene()) &&
                   runningScene()->getTag() == VarnDuel::kSceneTag;
        },
        1.0));
    EXPECT_NE(dynamic_cast<VarnDuel*>(runningScene()->getChildByTag(VarnDuel::kLayerTag)), nullptr);
    EXPECT_EQ(runningScene()->getUserData(), record_);
    EXPECT_EQ(record_->getGameType(), VarnGameSetting::kGameTypeDuel);
    EXPECT_EQ(launches(3), 1);
}

TEST_F(MenuTest, TheItemsOfBuiltScreensOpenThemInTheirModes) {
    struct Case {
        const char* item;
        int sceneTag;
        int gameType;
        int launchAction;
        bool (*isScreen)(engine::Node* layer);
    };
    const Case kCases[] = {
        {"ImageView_Campaign", VarnCampaign::kSceneTag, VarnGameSetting::kGameTypeCampaign, 2,
         [](engine::Node* layer) { return dynamic_cast<VarnCampaign*>(layer) != nullptr; }},
        {"ImageView_Store", VarnShop::kSceneTag, VarnGameSetting::kGameTypeShop, 13,
         [](engine::Node* layer) { return dynamic_cast<VarnShop*>(layer) != nullptr; }},
        {"ImageView_OpenBoosters", VarnBoosters::kSceneTag, VarnGameSetting::kGameTypeBoosters, 14,
         [](engine::Node* layer) { return dynamic_cast<VarnBoosters*>(layer) != nullptr; }},
        {"ImageView_DeckBuilder", VarnBuilder::kSceneTag, VarnGameSetting::kGameTypeMenu, 8,
         [](engine::Node* layer) { return dynamic_cast<VarnBuilder*>(layer) != nullptr; }},
        {"ImageView_MyCollection", VarnCollection::kSceneTag, VarnGameSetting::kGameTypeMenu, 9,
         [](engine::Node* layer) { return dynamic_cast<VarnCollection*>(layer) != nullptr; }},
        {"ImageView_Draft", VarnDraft::kSceneTag, VarnGameSetting::kGameTypeDraft, 11,
         [](engine::Node* layer) { return dynamic_cast<VarnDraft*>(layer) != nullptr; }},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.item);
        openMenuAndWait();
        ASSERT_TRUE(tap(c.item));
        ASSERT_TRUE(run(
            [&] {
                // The campaign selection bears the menu's own tag.
                return !dynamic_cast<engine::TransitionScene*>(runningScene()) &&
                       runningScene()->getTag() == c.sceneTag && c.isScreen(runningScene()->getChildByTag(0));
            },
            1.0));
        EXPECT_EQ(runningScene()->getUserData(), record_);
        EXPECT_EQ(record_->getGameType(), c.gameType);
        EXPECT_EQ(launches(c.launchAction), 1);
    }
}

TEST_F(MenuTest, TheDraftTurnsToItsLobbyOnceTheDraftDeckIsComplete) {
    struct Case {
        int cards;
        int sceneTag;
    };
    for (const Case& c : {Case{29, VarnDraft::kSceneTag}, Case{30, VarnDraftChallenge::kSceneTag}}) {
        SCOPED_TRACE(c.cards);
        exec("delete from DraftCards");
        exec("insert into DraftCards (CardName, CardCount) values ('uef_sniper', " + std::to_string(c.cards) +
             ")");
        exec("insert into DraftCards (CardName, CardCount) values ('_tempdraft_uef_sniper', 5)");
        openMenuAndWait();
        ASSERT_TRUE(tap("ImageView_Draft"));
        ASSERT_TRUE(run(
            [&] {
                return !dynamic_cast<engine::TransitionScene*>(runningScene()) &&
                       runningScene()->getTag() == c.sceneTag;
            },
            1.0));
        EXPECT_EQ(runningScene()->getUserData(), record_);
    }
}

TEST_F(MenuTest, ATouchThatSlidesOffAnItemRestoresItAndChoosesNothing) {
    openMenuAndWait();
    engine::ui::Widget* item = widget("ImageView_Duel");
    const engine::Vec2 centre = item->getWorldPosition();
    ASSERT_TRUE(item->onTouchBegan(centre));
    EXPECT_FLOAT_EQ(item->getScale(), VarnMenu::kPressedScale);
    EXPECT_EQ(opacity("LabelBMFont_Duel"), 255);
    item->onTouchCancelled(centre);
    EXPECT_FLOAT_EQ(item->getScale(), 1.0f);
    EXPECT_EQ(opacity("LabelBMFont_Duel"), VarnMenu::kOpacityAvailable);

    drag(centre, {centre.x, centre.y + 300});
    stepFrames(1);
    EXPECT_FLOAT_EQ(item->getScale(), 1.0f);
    EXPECT_EQ(opacity("LabelBMFont_Duel"), VarnMenu::kOpacityAvailable);
    EXPECT_FALSE(logContains("tag - 2"));
}

TEST_F(MenuTest, TheDemoOpensOneBattleOfDeckOneAgainstDeckOneHoweverOftenItIsTapped) {
    VarnCryptoPath::sharedCryptoPath()->setDesableCrypto(true);
    VarnAllCardData::sharedAllCardData()->loadAllData();
    openMenuAndWait();
    const engine::Vec2 demo = widget("ButtonDemo")->getWorldPosition();
    tap(demo);
    tap(demo);
    stepFrames(1);
    tap(demo);
    ASSERT_TRUE(run(
        [&] {
            return !dynamic_cast<engine::TransitionScene*>(runningScene()) && runningScene()->getTag() == 13;
        },
        1.0));
    EXPECT_NE(dynamic_cast<VarnGame*>(runningScene()->getChildByTag(VarnGame::kLayerTag)), nullptr);
    EXPECT_EQ(runningScene()->getUserData(), record_);
    EXPECT_EQ(record_->getGameType(), VarnGameSetting::kGameTypeDemo);
    EXPECT_EQ(record_->getPlayerDeckId(), 1);
    EXPECT_EQ(record_->getOpponentDeckId(), 1);
    EXPECT_EQ(logCount("VarnGame()"), 1u);
    EXPECT_EQ(launches(15), 1);
}

TEST_F(MenuTest, ExitEndsTheAppAndDeletesTheRecord) {
    openMenuAndWait();
    ASSERT_TRUE(tap("ButtonExit"));
    expectQuit();
}

TEST_F(MenuTest, TheBackKeyAfterTheIntroQuitsAsExitDoes) {
    openMenuAndWait();
    menu()->keyBackClicked();
    expectQuit();
}

TEST_F(MenuTest, TheGameNameOpensThePatchNotesInTheDevicesLanguage) {
    const std::string host = engine::Config::shared().getString("services.patchNotesHost");
    for (const auto& [language, local] : {std::pair{0, "en"}, std::pair{7, "ru"}, std::pair{4, "en"}}) {
        SCOPED_TRACE(local);
        engine::Device::setLanguage(language);
        openMenuAndWait();
        ASSERT_TRUE(tap("ImageView_GameName"));
        EXPECT_FLOAT_EQ(widget("ImageView_GameName")->getScale(), 1.0f);
        ASSERT_FALSE(engine::Device::openedUrls().empty());
        EXPECT_EQ(engine::Device::openedUrls().back(), host + "/patchnote/api.php?action=get&local=" + local);
    }
}

TEST_F(MenuTest, ABotModeCountsDownAndOpensItsLobbyByItself) {
    struct Case {
        int gameType;
        const char* key;
        const char* screen;
        int sceneTag;
    };
    exec("insert into DraftCards (CardName, CardCount) values ('uef_sniper', 30)");
    // A lobby that is built opens (its scene comes in through the fade); one that is not says so.
    auto opened = [&](const Case& c) {
        auto* fade = dynamic_cast<engine::TransitionScene*>(runningScene());
        engine::Scene* next = fade ? fade->getInScene() : runningScene();
        return logContains(std::string("the screen ") + c.screen) || (next && next->getTag() == c.sceneTag);
    };
    for (const Case& c :
         {Case{VarnGameSetting::kGameTypeOnlineBot, "MM_botMultiplayerActivate", "VarnChallenge is", 9},
          Case{VarnGameSetting::kGameTypeDraftBot, "MM_botDraftActivate", "VarnDraftChallenge is", 80}}) {
        SCOPED_TRACE(c.key);
        openMenuAndWait(c.gameType);
        const double start = engine::Director::getInstance()->getSimulatedTime();
        std::vector<std::string> shown;
        // Held: the menu's panel outlives the moment its scene gives way to the lobby's.
        engine::RefPtr<engine::Node> panel(findByName("Panel_Background"));
        ASSERT_NE(panel.get(), nullptr);
        ASSERT_TRUE(run(
            [&] {
                auto* label =
                    dynamic_cast<engine::LabelBMFont*>(panel->getChildByTag(VarnMenu::kTagBotLabel));
                if (label && (shown.empty() || shown.back() != label->getString()))
                    shown.push_back(label->getString());
                return opened(c);
            },
            10.0));
        EXPECT_NEAR(engine::Director::getInstance()->getSimulatedTime() - start, 6.0, 0.1);
        const std::string format = text(c.key);
        ASSERT_EQ(shown.size(), 6u);
        EXPECT_EQ(shown.front(), format.substr(0, format.find("%d")) + "5");
        EXPECT_EQ(shown.back(), format.substr(0, format.find("%d")) + "0");
        EXPECT_EQ(record_->getGameType(), c.gameType);
    }
    EXPECT_EQ(serverRows("Launches", "1"), 0);
}

TEST_F(MenuTest, APollReplyAfterTheMenuHasGoneChangesNothing) {
    VarnCryptoPath::sharedCryptoPath()->setDesableCrypto(true);
    VarnAllCardData::sharedAllCardData()->loadAllData();
    openMenuAndWait();
    engine::RefPtr<VarnMenu> gone(menu());
    ASSERT_TRUE(tap("ButtonDemo"));
    ASSERT_TRUE(run([&] { return !gone->isRunning(); }, 1.0));
    const size_t before = logLines().size();
    gone->_onHttpRequestGetWaitGames(nullptr, reply(true, R"([{"gamescount": "4"}])"));
    gone->_onHttpRequestGetWaitDraftGames(nullptr, reply(true, R"([{"action": "oldversion"}])"));
    EXPECT_EQ(logLines().size(), before);
    // Its timers went with it: no poll of the menu after it has gone.
    runSettled(3.5);
    EXPECT_EQ(logCount("_onHttpRequestGetWaitGames"), 1u);
}

TEST_F(MenuTest, WithoutASettingsRecordTheMenuOpensNothingAndStillQuits) {
    openMenuAndWait(VarnGameSetting::kGameTypeMenu, false);
    ASSERT_TRUE(tap("ButtonDemo"));
    ASSERT_TRUE(tap("ImageView_Duel"));
    stepFrames(2);
    EXPECT_TRUE(logContains("VarnMenu: no settings record"));
    EXPECT_FALSE(logContains("VarnGame()"));
    EXPECT_NE(menu(), nullptr);
    EXPECT_TRUE(widget("ImageView_Duel")->isTouchEnabled());
    ASSERT_TRUE(tap("ButtonExit"));
    stepFrames(1);
    EXPECT_TRUE(engine::Director::getInstance()->isEnded());
}

TEST_F(MenuTest, AMissingLabelLeavesItsReplyUnshownAndTheRestWorking) {
    openMenu();
    step(0.2);
    ASSERT_NE(menu(), nullptr);
    widget("LabelBMFont_Challenge")->removeFromParent();
    ASSERT_TRUE(run([&] { return introOver(); }, kIntroSeconds));
    settle();
    stepFrames(1);
    EXPECT_TRUE(logContains("widget LabelBMFont_Challenge of node 10005 is missing"));
    EXPECT_EQ(labelText("LabelBMFont_Draft"), text("MM_draft") + " (0)");
    const size_t presses = pressSounds();
    ASSERT_TRUE(tap("ImageView_Challenge"));
    EXPECT_EQ(pressSounds(), presses);
}

}  // namespace
}  // namespace varn::test
