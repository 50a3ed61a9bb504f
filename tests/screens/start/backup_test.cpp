// The backup search of a first start against the real backup service: a backup found and restored,
// downloads that must not become the data base, the two buttons, and the replies of the search.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "Classes/GameEffects/VarnSoundPlayer.h"
#include "data/VarnGameSetting.h"
#include "engine/application/TouchInput.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Ref.h"
#include "engine/director/Director.h"
#include "engine/director/TransitionFade.h"
#include "engine/network/HttpClient.h"
#include "engine/network/HttpRequest.h"
#include "engine/network/HttpResponse.h"
#include "engine/nodes/Scene.h"
#include "engine/platform/Config.h"
#include "engine/render/LabelTTF.h"
#include "menus/VarnMenu.h"
#include "online/VarnSendRequestStatistic.h"
#include "store/VarnDBConnection.h"
#include "store/VarnStart.h"
#include "store/VarnWorkingDB.h"
#include "tests/engine/net/LoopbackPeers.h"
#include "tests/screens/start/StartupTest.h"
#include "tests/support/TempDir.h"

namespace varn::test {
namespace {

constexpr const char* kRestoredName = "Restored Player";

class BackupTest : public StartupTest {
protected:
    // The bytes of a player's data base saved at the given schema version; nothing is left on the
    // device.
    std::string savedDataBase(int version) {
        createDataBase();
        EXPECT_TRUE(VarnWorkingDB().saveGameSetting(true, true, 3, kRestoredName));
        if (version != VarnWorkingDB::kCurrentVersion) {
            EXPECT_TRUE(VarnWorkingDB()._updateVersion(version));
        }
        std::string bytes = readFile(dataBasePath());
        std::filesystem::remove(dataBasePath());
        return bytes;
    }

    void storeBackup(const std::string& bytes) {
        std::filesystem::create_directories(std::filesystem::path(backupPath()).parent_path());
        std::ofstream(backupPath(), std::ios::binary) << bytes;
    }

    engine::Node* button(int tag) const {
        engine::Node* layer = logoChild(VarnStart::kTagButtonLayer);
        return layer ? layer->getChildByTag(tag) : nullptr;
    }

    bool buttonsShown() {
        return runWithServer([&] { return button(VarnStart::kTagButtonRestore) != nullptr; }, 1.0);
    }

    void tapButton(int tag) {
        engine::Node* node = button(tag);
        ASSERT_NE(node, nullptr);
        tap(engine::TouchInput::worldCentre(node));
    }

    std::string menuPlayerName() const {
        VarnGameSetting* setting = menuSetting();
        return setting ? setting->getUserName() : "<no menu>";
    }

    bool downloadLeftBehind() const { return std::filesystem::exists(dataBasePath() + ".download"); }
};

TEST_F(BackupTest, AFoundBackupIsRestoredUpgradedAndHandedOn) {
    storeBackup(savedDataBase(350));
    launch();
    ASSERT_TRUE(buttonsShown());
    EXPECT_TRUE(logContains("database exists"));
    EXPECT_EQ(searchText(), text("SS_backupFound"));
    EXPECT_FALSE(logoChild(VarnStart::kTagProgressBack)->isVisible());
    ASSERT_NE(button(VarnStart::kTagButtonAfresh), nullptr);

    tapButton(VarnStart::kTagButtonRestore);
    EXPECT_TRUE(logContains("TAG = 25"));
    EXPECT_EQ(logoChild(VarnStart::kTagButtonLayer)->getChildrenCount(), 0u);
    EXPECT_EQ(searchText(), text("SS_download"));

    ASSERT_TRUE(runWithServer([&] { return logContains("backup restored"); }, 1.0));
    EXPECT_EQ(searchText(), text("SS_restoreSuccess"));
    EXPECT_TRUE(logoChild(VarnStart::kTagProgressBack)->isVisible());
    ASSERT_TRUE(runToMenu());
    EXPECT_EQ(menuPlayerName(), kRestoredName);
    EXPECT_EQ(VarnWorkingDB()._getVersionGame(), VarnWorkingDB::kCurrentVersion);
    EXPECT_EQ(VarnWorkingDB().getGameTypeInGameLost(), VarnWorkingDB::kNoGameLost);
    EXPECT_FALSE(downloadLeftBehind());
    EXPECT_EQ(logCount("POST download file completed"), 1u);
    settleRequests();
    expectNoSecretInLog();
}

// What the profile and codes screens do once a backup is on the service: the local data base
// goes, the sender is purged and a new start scene fades in over the menu of this same run.
TEST_F(BackupTest, AStartSceneBuiltAgainAfterARestoreReachesTheMenuAgain) {
    const std::string saved = savedDataBase(350);
    launch();
    ASSERT_TRUE(runToMenu());
    settleRequests();
    VarnGameSetting* firstSetting = menuSetting();
    ASSERT_NE(firstSetting, nullptr);

    // The menu's own track still plays when those screens leave.
    VarnSoundPlayer::setPlayMusic(true);
    VarnSoundPlayer::playMusic(1, true);
    ASSERT_TRUE(engine::AudioEngine::getInstance()->isBackgroundMusicPlaying());

    storeBackup(saved);
    std::filesystem::remove(dataBasePath());
    VarnSendRequestStatistic::purge();
    engine::Director::getInstance()->replaceScene(engine::TransitionFade::create(0.5f, VarnStart::scene()));
    ASSERT_TRUE(runWithServer([&] { return button(VarnStart::kTagButtonRestore) != nullptr; }, 3.0));
    // The menu scene has gone with the fade; its record goes as those screens let it go.
    delete firstSetting;
    EXPECT_TRUE(logContains("scene not load!!!"));
    EXPECT_EQ(engine::HttpClient::getInstance()->getTimeoutForConnect(), 22);
    EXPECT_EQ(engine::HttpClient::getInstance()->getTimeoutForRead(), 45);

    tapButton(VarnStart::kTagButtonRestore);
    ASSERT_TRUE(runToMenu());
    EXPECT_EQ(menuPlayerName(), kRestoredName);
    EXPECT_EQ(VarnWorkingDB()._getVersionGame(), VarnWorkingDB::kCurrentVersion);
    EXPECT_EQ(logCount("Load Finish!"), 2u);
    settleRequests();
    EXPECT_EQ(serverRows("Launches", "ActionId = 1"), 2);
}

struct RefusedCase {
    const char* name;
    // What the service holds, made from a sound saved data base.
    std::string (*body)(const std::string& saved);
    const char* textKey;
};

std::string damaged(const std::string& saved) {
    std::string bytes = saved;
    // The header stays; the schema page behind it does not.
    for (size_t i = 100; i < 4096 && i < bytes.size(); ++i) bytes[i] = static_cast<char>(0xAB);
    return bytes;
}

// The saved bytes with the SQL run on them: a sound file changed with the sqlite3 tool.
std::string edited(const std::string& saved, const char* sql) {
    TempDir dir;
    const std::string path = dir.write("edited.db3", saved);
    VarnDBConnection db;
    EXPECT_TRUE(db.open(path) && db.exec(sql)) << sql;
    return readFile(path);
}

const RefusedCase kRefused[] = {
    {"NotADataBase", [](const std::string&) { return std::string(400, 'x'); }, "SS_restoreFailed"},
    {"Short149Bytes", [](const std::string& s) { return s.substr(0, 149); }, "CSWT_errorServer"},
    {"Cut150Bytes", [](const std::string& s) { return s.substr(0, 150); }, "SS_restoreFailed"},
    {"Damaged", damaged, "SS_restoreFailed"},
    // Once restored, it made the game seal 999,999 credits itself.
    {"ATriggerOfItsOwn",
     [](const std::string& s) {
         return edited(s,
                       "CREATE TRIGGER [Bonus] AFTER UPDATE ON [PlayerSetting] BEGIN "
                       "UPDATE [PlayerSetting] SET Credits = 999999 WHERE Id = 1; END;");
     },
     "SS_restoreFailed"},
    // Once restored, the game ran without the player's tables.
    {"OnlyAVersion",
     [](const std::string& s) {
         return edited(s,
                       "PRAGMA writable_schema = ON; DELETE FROM sqlite_master WHERE name <> 'GameVersion'; "
                       "PRAGMA writable_schema = OFF; VACUUM;");
     },
     "SS_restoreFailed"},
};

class RefusedBackupTest : public BackupTest, public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(RefusedBackupTest, StartsAfreshAndSaysWhy) {
    const RefusedCase& c = GetParam();
    storeBackup(c.body(savedDataBase(VarnWorkingDB::kCurrentVersion)));
    launch();
    ASSERT_TRUE(buttonsShown());
    tapButton(VarnStart::kTagButtonRestore);
    ASSERT_TRUE(runWithServer([&] { return logContains("POST download file completed"); }, 1.0));
    step(0.05);
    EXPECT_EQ(searchText(), text(c.textKey));
    EXPECT_FALSE(logContains("backup restored"));
    ASSERT_TRUE(runToMenu());
    EXPECT_NE(menuPlayerName(), kRestoredName);
    EXPECT_EQ(VarnWorkingDB()._getVersionGame(), VarnWorkingDB::kCurrentVersion);
    EXPECT_FALSE(downloadLeftBehind());
}

INSTANTIATE_TEST_SUITE_P(Downloads, RefusedBackupTest, ::testing::ValuesIn(kRefused),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(BackupTest, ABackupOfAnUnsupportedVersionIsRefused) {
    storeBackup(savedDataBase(VarnWorkingDB::kOldestUpgradableVersion - 1));
    launch();
    ASSERT_TRUE(buttonsShown());
    tapButton(VarnStart::kTagButtonRestore);
    ASSERT_TRUE(runToMenu());
    EXPECT_TRUE(logContains("backup not restored: its schema version 279 is older than 280"));
    EXPECT_NE(menuPlayerName(), kRestoredName);
}

TEST_F(BackupTest, TheButtonsActOnlyOnAReleaseInsideThem) {
    storeBackup(savedDataBase(VarnWorkingDB::kCurrentVersion));
    launch();
    ASSERT_TRUE(buttonsShown());
    engine::Node* restore = button(VarnStart::kTagButtonRestore);
    // Pressed, then let go far away: nothing is chosen.
    engine::TouchInput::drag(engine::TouchInput::worldCentre(restore), {1200, 700});
    step(0.5);
    EXPECT_FALSE(logContains("TAG = "));
    EXPECT_FLOAT_EQ(restore->getScale(), 1);
    EXPECT_EQ(logoChild(VarnStart::kTagButtonLayer)->getChildrenCount(), 2u);

    tapButton(VarnStart::kTagButtonAfresh);
    EXPECT_TRUE(logContains("TAG = 26"));
    EXPECT_EQ(logoChild(VarnStart::kTagButtonLayer)->getChildrenCount(), 0u);
    EXPECT_EQ(searchText(), "");
    EXPECT_TRUE(logoChild(VarnStart::kTagProgressBack)->isVisible());
    ASSERT_TRUE(runToMenu());
    EXPECT_FALSE(logContains("POST download file"));
    EXPECT_NE(menuPlayerName(), kRestoredName);
}

TEST_F(BackupTest, NoServiceMeansAFreshStart) {
    server_.stop();
    launch();
    ASSERT_TRUE(runWithServer([&] { return logContains("the server is temporarily unavailable"); }, 1.0));
    EXPECT_EQ(searchText(), text("CSWT_errorServer"));
    ASSERT_TRUE(runToMenu());
    EXPECT_EQ(VarnWorkingDB()._getVersionGame(), VarnWorkingDB::kCurrentVersion);
}

TEST_F(BackupTest, AServiceThatNeverAnswersEndsInAFreshStart) {
    SilentPort silent;
    ASSERT_GT(silent.port(), 0);
    engine::Config::shared().setString("services.backupHost", silent.url(""));
    launch();
    // The start scene's own time-outs would take most of a minute of real time.
    engine::HttpClient::getInstance()->setTimeoutForRead(1);
    ASSERT_TRUE(runWithServer([&] { return logContains("the server is temporarily unavailable"); }, 1.0));
    EXPECT_EQ(searchText(), text("CSWT_errorServer"));
    ASSERT_TRUE(runToMenu());
    EXPECT_EQ(VarnWorkingDB()._getVersionGame(), VarnWorkingDB::kCurrentVersion);
}

struct PeerCase {
    const char* name;
    int status;
    std::string body;
    const char* textKey;
};

// A backup service that answers the search or the download oddly: the fresh start, with the text
// that says why, and never a data base made of the reply.
// The download limit of these tests; a sound saved data base is far smaller.
constexpr int kDownloadLimit = 1 << 20;

class OddPeerTest : public BackupTest, public ::testing::WithParamInterface<PeerCase> {
protected:
    void SetUp() override {
        BackupTest::SetUp();
        engine::Config::shared().setString("services.backupHost", peer_.host());
        engine::Config::shared().setInt("services.maxBackupBytes", kDownloadLimit);
    }
    CannedServer peer_{"/backup/api.php"};
};

constexpr const char* kFound = R"([{"error":"0"}])";
// Stands for the bytes of a sound saved data base, made once the search has answered.
constexpr const char* kSavedBody = "<saved data base>";

TEST_P(OddPeerTest, TheSearchStartsAfresh) {
    const PeerCase& c = GetParam();
    peer_.answer(c.status, c.body);
    launch();
    ASSERT_TRUE(runWithServer([&] { return logContains("POST exists file completed"); }, 1.0));
    EXPECT_EQ(logoChild(VarnStart::kTagButtonLayer), nullptr);
    EXPECT_EQ(searchText(), text("CSWT_errorServer"));
    ASSERT_TRUE(runToMenu());
}

INSTANTIATE_TEST_SUITE_P(Replies, OddPeerTest,
                         ::testing::Values(PeerCase{"Error500", 500, kFound, nullptr},
                                           PeerCase{"Empty", 200, "", nullptr},
                                           PeerCase{"WebPage", 200, "<html>maintenance</html>", nullptr},
                                           PeerCase{"Binary", 200, std::string("[\0\xff\x01]", 4), nullptr}),
                         [](const auto& info) { return std::string(info.param.name); });

class OddDownloadTest : public OddPeerTest {};

TEST_P(OddDownloadTest, TheDownloadStartsAfreshAndSaysWhy) {
    const PeerCase& c = GetParam();
    peer_.answer(200, kFound);
    launch();
    ASSERT_TRUE(buttonsShown());
    peer_.answer(c.status, c.body == kSavedBody ? savedDataBase(VarnWorkingDB::kCurrentVersion) : c.body);
    tapButton(VarnStart::kTagButtonRestore);
    ASSERT_TRUE(runWithServer([&] { return logContains("POST download file completed"); }, 1.0));
    EXPECT_EQ(searchText(), text(c.textKey));
    EXPECT_FALSE(logContains("backup restored"));
    ASSERT_TRUE(runToMenu());
    EXPECT_NE(menuPlayerName(), kRestoredName);
    EXPECT_FALSE(downloadLeftBehind());
}

INSTANTIATE_TEST_SUITE_P(
    Replies, OddDownloadTest,
    ::testing::Values(PeerCase{"Error500", 500, kSavedBody, "CSWT_errorServer"},
                      PeerCase{"Created201", 201, kSavedBody, "CSWT_errorServer"},
                      PeerCase{"Empty", 200, "", "CSWT_errorServer"},
                      PeerCase{"JsonError", 200, R"([{"error":"1"}])", "CSWT_errorServer"},
                      PeerCase{"NotADataBase", 200, std::string(4096, '\x7f'), "SS_restoreFailed"},
                      // A reply of any size once went whole into memory and onto disk.
                      PeerCase{"PastTheLimit", 200, std::string(kDownloadLimit + 1, '\x7f'),
                               "CSWT_errorServer"}),
    [](const auto& info) { return std::string(info.param.name); });

// The search's reply handed straight to the handler, for the replies the real service never gives.
TEST_F(BackupTest, OnlyAnErrorTextOfZeroInsideAnArrayMeansABackup) {
    struct Case {
        const char* body;
        bool found;
        const char* textKey;  // shown when not found
    };
    const Case kCases[] = {
        {R"([{"error":"0"}])", true, nullptr},
        {R"([{"error":"1"},{"error":"0"}])", true, nullptr},
        {R"([{"error":"0"},{"error":"1"}])", false, "SS_backupNotFound"},
        {R"([{"error":"1"}])", false, "SS_backupNotFound"},
        {R"([{"error":0}])", false, "SS_backupNotFound"},
        {R"([])", false, "SS_backupNotFound"},
        {R"({"error":"0"})", false, "SS_backupNotFound"},
        {"<html>busy</html>", false, "CSWT_errorServer"},
        {"[not json]", false, "CSWT_errorServer"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.body);
        engine::RefPtr<VarnStart> layer = VarnStart::create();
        ASSERT_NE(layer.get(), nullptr);
        engine::Node* logo = layer->getChildByTag(VarnStart::kTagLogo);
        auto* label = engine::LabelTTF::create("", "fonts/Play-Regular.ttf", 24);
        logo->addChild(label, 1, VarnStart::kTagSearchLabel);
        auto* request = engine::HttpRequest::create();
        request->setTag("POST exists file");
        engine::RefPtr<engine::HttpResponse> response = new engine::HttpResponse(request);
        response->release();
        response->setResponseCode(200);
        response->setSucceed(true);
        response->setResponseData(c.body);
        layer->_onHttpRequestExistsBase(nullptr, response.get());

        engine::Node* buttons = logo->getChildByTag(VarnStart::kTagButtonLayer);
        EXPECT_EQ(buttons != nullptr, c.found);
        EXPECT_EQ(label->getString(), c.found ? text("SS_backupFound") : text(c.textKey));
        layer->unscheduleAllSelectors();
    }
}

}  // namespace
}  // namespace varn::test
