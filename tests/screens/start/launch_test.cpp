// The launch road: the start scene from the logo to the main menu, its waits, the stop on bad card
// files, the calls the launch connects, the app going to the background and back, and the end of the
// session.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "Classes/GameEffects/VarnSoundPlayer.h"
#include "Classes/GameEffects/VarnSoundTable.h"
#include "app/VarnLaunchSeams.h"
#include "data/VarnAllCardData.h"
#include "data/VarnCamLocalized.h"
#include "data/VarnCardData.h"
#include "data/VarnCryptoPath.h"
#include "data/VarnGameSetting.h"
#include "data/VarnLocalized.h"
#include "data/VarnSoundId.h"
#include "engine/audio/AudioEngine.h"
#include "engine/director/Director.h"
#include "engine/director/TransitionFade.h"
#include "engine/network/HttpClient.h"
#include "engine/nodes/Scene.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/Label.h"
#include "engine/render/ProgressTimer.h"
#include "engine/ui/Text.h"
#include "menus/VarnMenu.h"
#include "online/VarnSendRequestStatistic.h"
#include "store/VarnDBConnection.h"
#include "store/VarnStart.h"
#include "store/VarnWorkingDB.h"
#include "tests/screens/start/StartupTest.h"
#include "tests/support/TempDir.h"

namespace varn::test {
namespace {

// One frame at 60 a second, used below as the tolerance of measured times.
constexpr double kFrame = 1.0 / 60;

class LaunchTest : public StartupTest {
protected:
    // Gives an empty text while the bar or its label is missing, so a wait for "100%" can begin
    // before the start screen is complete.
    std::string percentText() const {
        engine::Node* back = logoChild(VarnStart::kTagProgressBack);
        auto* label =
            back ? dynamic_cast<engine::ui::TextBase*>(back->getChildByTag(VarnStart::kTagPercentLabel))
                 : nullptr;
        return label ? label->getString() : "";
    }
    // Simulated seconds; the tests use the difference of two readings, which real server delays do
    // not stretch.
    double now() const { return engine::Director::getInstance()->getSimulatedTime(); }
};

TEST_F(LaunchTest, FirstStartWithoutBackupCopiesThePackagedDataBaseAndReachesTheMenu) {
    launch();
    // No data base was created before the launch, so the start has to ask the service for a backup
    // first.
    ASSERT_TRUE(runWithServer([&] { return logContains("database dos not exists"); }, 1.0));
    EXPECT_EQ(searchText(), text("SS_backupNotFound"));
    EXPECT_FLOAT_EQ(logoChild(VarnStart::kTagSearchLabel)->getPositionY(), 100);
    EXPECT_TRUE(logoChild(VarnStart::kTagProgressBack)->isVisible());
    EXPECT_EQ(engine::HttpClient::getInstance()->getTimeoutForConnect(), 22);
    EXPECT_EQ(engine::HttpClient::getInstance()->getTimeoutForRead(), 45);

    ASSERT_TRUE(runToMenu());
    VarnGameSetting* setting = menuSetting();
    ASSERT_NE(setting, nullptr);
    bool soundOn = false, musicOn = false;
    int updateTime = 0;
    std::string playerName;
    // The expected name and time are read back from the new data base instead of being written
    // here, so the test holds whatever values the package ships.
    ASSERT_TRUE(VarnWorkingDB().loadGameSetting(soundOn, musicOn, updateTime, playerName));
    EXPECT_EQ(setting->getUserName(), playerName);
    EXPECT_EQ(setting->getUpdateTime(), updateTime);
    EXPECT_EQ(VarnWorkingDB()._getVersionGame(), VarnWorkingDB::kCurrentVersion);
    EXPECT_EQ(runningScene()->getChildrenCount(), 1u);
    // The menu can be reached with the launch report still in flight; counting the server's rows
    // before it is answered could give 0.
    settleRequests();
    EXPECT_EQ(serverRows("Launches", "ActionId = 1"), 1);
    EXPECT_TRUE(logContains("Load Finish!"));
}

// The client outlives the first scene, so the second scene finds time-outs that are already set.
// The same 22 and 45 must come out again; scaling the current values once more would change them.
TEST_F(LaunchTest, AStartSceneBuiltAgainKeepsTheScaledTimeouts) {
    launch();
    step(0.1);
    auto* again = VarnStart::scene();
    ASSERT_NE(again, nullptr);
    engine::Director::getInstance()->replaceScene(again);
    step(0.1);
    EXPECT_EQ(engine::HttpClient::getInstance()->getTimeoutForConnect(), 22);
    EXPECT_EQ(engine::HttpClient::getInstance()->getTimeoutForRead(), 45);
}

TEST_F(LaunchTest, AStartSceneBuiltDuringAFadeWaitsForIt) {
    // With a data base in place there is no backup search, so nothing but the fade holds the start
    // back.
    createDataBase();
    engine::Director* director = engine::Director::getInstance();
    director->runWithScene(engine::Scene::create());
    step(0.1);
    constexpr float kFade = 1.0f;
    director->replaceScene(engine::TransitionFade::create(kFade, VarnStart::scene()));
    step(kFade / 2);
    // The waiting scene logs this line about every tenth of a second: half a second gives around
    // five, and four allows for one tick not yet due.
    const size_t halfway = logCount("scene not load!!!");
    EXPECT_GE(halfway, 4u);
    step(kFade / 2 + 0.05);
    // The whole fade of one second gives about ten lines, with one more or less allowed for where
    // the ticks fall.
    const size_t after = logCount("scene not load!!!");
    EXPECT_GE(after, 9u);
    EXPECT_LE(after, 11u);
    // Once the fade is over the start-up goes on and the poll stops.
    ASSERT_TRUE(runWithServer([&] { return percentText() == "100%"; }, 3.0));
    // Compared with the count taken just after the fade, so a poll still running behind the
    // loading would show as extra lines.
    EXPECT_EQ(logCount("scene not load!!!"), after);
}

struct JingleCase {
    const char* name;
    bool musicOn;
    double minWait, maxWait;  // from 100 % to "Load Finish!"
};

class JingleTest : public LaunchTest, public ::testing::WithParamInterface<JingleCase> {};

TEST_P(JingleTest, HandOverFollowsTheJingleOrTheNextTickWithMusicOff) {
    const JingleCase& c = GetParam();
    createDataBase();
    // The music switch is stored before the launch, because the start reads it from the data base.
    ASSERT_TRUE(VarnWorkingDB().saveGameSetting(true, c.musicOn, 3, "Player"));
    launch();
    ASSERT_TRUE(runWithServer([&] { return percentText() == "100%"; }, 3.0));
    // The moment 100% is first seen; both limits of the case are measured from here.
    const double full = now();
    auto* timer = dynamic_cast<engine::ProgressTimer*>(
        logoChild(VarnStart::kTagProgressBack)->getChildByTag(VarnStart::kTagProgressTimer));
    ASSERT_NE(timer, nullptr);
    EXPECT_FLOAT_EQ(timer->getPercentage(), 100);
    EXPECT_EQ(engine::AudioEngine::getInstance()->isBackgroundMusicPlaying(), c.musicOn);

    ASSERT_TRUE(runWithServer([&] { return logContains("Load Finish!"); }, 5.0));
    EXPECT_GE(now() - full, c.minWait);
    EXPECT_LE(now() - full, c.maxWait);
    // The fade to the menu takes a tenth of a second more.
    ASSERT_TRUE(runToMenu());
    // Two frames are added because the ends of the wait and of the fade are each noticed on a
    // frame.
    EXPECT_LE(now() - full, c.maxWait + 0.1 + kFrame * 2);
}

INSTANTIATE_TEST_SUITE_P(Music, JingleTest,
                         ::testing::Values(JingleCase{"on", true, 3.0, 3.2},
                                           JingleCase{"off", false, 0.1 - kFrame / 2, 0.1 + kFrame * 1.5}),
                         [](const auto& info) { return std::string(info.param.name); });

struct UnusableCase {
    const char* name;
    // Puts what the start finds at the data base's place, made from the bytes of a sound data base.
    void (*make)(const std::string& path, const std::string& sound);
};

// Replaces what the file held. The stream is a temporary that closes at the end of the statement,
// so the bytes are written before the caller opens the file; binary mode keeps them unchanged on
// every platform.
void writeBytes(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

// The cases fail at different depths: a file cut to a third, a wrong first byte, no data base at
// all, a directory where a file belongs, and a readable data base whose version is too new.
const UnusableCase kUnusable[] = {
    {"Truncated", [](const std::string& path,
                     const std::string& sound) { writeBytes(path, sound.substr(0, sound.size() / 3)); }},
    {"FlippedHeader",
     [](const std::string& path, const std::string& sound) {
         // Inverts the first byte and keeps the rest: the 'S' that opens an SQLite file, 0x53,
         // becomes 0xAC, so the file no longer passes as a data base.
         writeBytes(path, static_cast<char>(~sound[0]) + sound.substr(1));
     }},
    {"TextFile",
     [](const std::string& path, const std::string&) { writeBytes(path, std::string(8192, 'x')); }},
    {"Directory",
     [](const std::string& path, const std::string&) { std::filesystem::create_directory(path); }},
    {"NewerVersion",
     [](const std::string& path, const std::string& sound) {
         writeBytes(path, sound);
         VarnDBConnection db;
         // The connection ends with this function, before the app starts, so the start meets the
         // version and not a lock.
         if (db.open(path)) db.exec("UPDATE GameVersion SET VersionInfo = 999 WHERE Id = 1");
     }},
};

class UnusableDataBaseTest : public LaunchTest, public ::testing::WithParamInterface<UnusableCase> {};

// A file no start can use once left this and every later start without a data base, saving nothing.
// It goes aside under a new name as it was, and the start is a first start: the backup search, then
// a fresh data base, which the next start simply uses.
TEST_P(UnusableDataBaseTest, IsSetAsideAndTheStartIsAFirstStart) {
    const std::string path = dataBasePath();
    GetParam().make(path, readFile(VARN_PACKAGE_DIR "/Varn0.db3"));
    // Kind and content are noted before the launch, since the start moves the entry away and puts
    // a new file at the same path.
    const bool directory = std::filesystem::is_directory(path);
    const std::string before = readFile(path);

    launch();
    ASSERT_TRUE(runWithServer([&] { return logContains("database dos not exists"); }, 1.0));
    ASSERT_TRUE(runToMenu());

    const std::string aside = path + ".unusable-1";
    // The text stops after the colon because the reason that follows depends on the case.
    EXPECT_TRUE(logContains("data base " + path + " set aside as " + aside + ": "));
    EXPECT_EQ(std::filesystem::is_directory(aside), directory);
    EXPECT_EQ(readFile(aside), before);
    EXPECT_EQ(VarnWorkingDB()._getVersionGame(), VarnWorkingDB::kCurrentVersion);

    launch();
    ASSERT_TRUE(runToMenu());
    // The log covers both launches, so a count of 1 means the second one found its data base and
    // did not search again.
    EXPECT_EQ(logCount("POST exists file completed"), 1u);
    EXPECT_FALSE(std::filesystem::exists(path + ".unusable-2"));
}

INSTANTIATE_TEST_SUITE_P(Files, UnusableDataBaseTest, ::testing::ValuesIn(kUnusable),
                         [](const auto& info) { return std::string(info.param.name); });

// A file another process holds may be sound: this start leaves it alone, searches for no backup and
// sets nothing aside.
TEST_F(LaunchTest, ALockedDataBaseIsLeftAloneForThisStart) {
    createDataBase();
    const std::string before = readFile(dataBasePath());
    {
        // This connection stands for the other process. It lives until the block closes, so the
        // lock is held during the whole start up to the menu.
        VarnDBConnection other;
        ASSERT_TRUE(other.open(dataBasePath()));
        ASSERT_TRUE(other.exec("BEGIN EXCLUSIVE"));
        launch();
        ASSERT_TRUE(runToMenu());
    }
    EXPECT_TRUE(logContains("data base left alone for this start: it is locked"));
    EXPECT_FALSE(logContains("POST exists file"));
    EXPECT_FALSE(std::filesystem::exists(dataBasePath() + ".unusable-1"));
    // The exclusive transaction wrote nothing, so a difference here could come only from the start
    // itself.
    EXPECT_EQ(readFile(dataBasePath()), before);
}

TEST_F(LaunchTest, ABadCardFileKeepsTheRedListButStillReports) {
    createDataBase();
    // Leaves one battle in the local log, which the start has to report even though it stops
    // before the menu.
    ASSERT_TRUE(VarnWorkingDB().saveLogGamePlayed(true, 120, 0, 20, 10, 4, 1));
    // A card file of the package replaced by one that cannot be read.
    writableDir().write("overlay/cryptodatacard/bae_drone.cvarn", "not a card file");
    // The overlay goes ahead of the package in the search order, so its file is found first. It
    // has to be added before the launch, which reads the cards.
    engine::FileUtils::getInstance()->addSearchPath((writableDir() / "overlay").string(), true);

    launch();
    ASSERT_TRUE(runWithServer([&] { return logContains("Load Finish!"); }, kStartupSeconds));
    // The hand-over fade takes a tenth of a second, so five seconds are ample for a menu that
    // should not come to show itself.
    step(5.0);
    settleRequests();

    EXPECT_EQ(runningScene()->getTag(), VarnStart::kSceneTag);
    EXPECT_FALSE(logContains("VarnMenu()"));
    ASSERT_NE(startLogo(), nullptr);
    EXPECT_EQ(percentText(), "100%");
    auto* list = dynamic_cast<engine::Label*>(logoChild(VarnStart::kTagCardError));
    ASSERT_NE(list, nullptr);
    // The list names the card file with the ending ".json", although the file on disk ends in
    // ".cvarn".
    EXPECT_NE(list->getString().find("bae_drone.json - bad format file\r\n"), std::string::npos)
        << list->getString();
    EXPECT_EQ(list->getColor(), (engine::Color3B{255, 0, 0}));
    EXPECT_EQ(runningScene()->getUserData(), nullptr);

    EXPECT_EQ(serverRows("Launches", "ActionId = 1"), 1);
    // The battle has moved: one row at the server and none left locally. A local count of -1 would
    // mean that the data base could not be read.
    EXPECT_EQ(serverRows("Battles"), 1);
    EXPECT_EQ(localBattleRows(), 0);
}

TEST_F(LaunchTest, BackgroundAndForegroundDuringAndAfterStartUp) {
    createDataBase();
    launch();
    // During the jingle: the frame loop and the music stop, and nothing moves on meanwhile.
    ASSERT_TRUE(runWithServer([&] { return percentText() == "100%"; }, 3.0));
    // One second into the three-second jingle, so about two are left when the app goes to the
    // background.
    step(1.0);
    auto* audio = engine::AudioEngine::getInstance();
    ASSERT_TRUE(audio->isBackgroundMusicPlaying());
    const unsigned frames = engine::Director::getInstance()->getTotalFrames();
    app_->enterBackground();
    EXPECT_FALSE(audio->isBackgroundMusicPlaying());
    // Far longer than the rest of the jingle: if time ran on in the background, "Load Finish!"
    // would be logged by now.
    step(10.0);
    EXPECT_EQ(engine::Director::getInstance()->getTotalFrames(), frames);
    EXPECT_FALSE(logContains("Load Finish!"));
    app_->enterForeground();
    EXPECT_TRUE(audio->isBackgroundMusicPlaying());
    // About two of the three seconds have now played. The hand-over is still not due, which shows
    // that the ten seconds away were not counted.
    step(1.0);
    EXPECT_FALSE(logContains("Load Finish!"));
    ASSERT_TRUE(runToMenu());

    // In the menu the settings record counts the time spent in the background.
    VarnGameSetting* setting = menuSetting();
    ASSERT_NE(setting, nullptr);
    // The time away is taken from the wall clock, not from simulated time, so the test sets both
    // ends: 1'700'000'090 less 1'700'000'000 is 90.
    setWallClock(1'700'000'000);
    app_->enterBackground();
    setWallClock(1'700'000'090);
    app_->enterForeground();
    EXPECT_EQ(setting->getTimeBackground(), 90);
}

TEST_F(LaunchTest, ACardsForceShieldSoundsOnceTheAppHasLaunched) {
    // SetUp has already connected the seams; they are cut here so that the card's first change
    // finds nothing to play its sound.
    VarnLaunchSeams::disconnect();
    VarnSoundPlayer::setPlaySound(true);
    auto* audio = engine::AudioEngine::getInstance();
    VarnCardData card;
    card.setTypeForceShield(2);
    EXPECT_TRUE(audio->getPlayed().empty());

    launch();
    // Switched on again so that the check does not depend on what the launch did to the setting.
    VarnSoundPlayer::setPlaySound(true);
    card.setTypeForceShield(3);
    ASSERT_EQ(audio->getPlayed().size(), 1u);
    EXPECT_EQ(audio->getPlayed().back().path, VarnSoundTable::effectPath(VarnSound::kActionShield));
}

TEST_F(LaunchTest, ClosingTheAppPurgesTheSixSingletonsInOrder) {
    struct Case {
        const char* name;
        bool created;
    };
    for (const Case& c : {Case{"all created", true}, Case{"none created", false}}) {
        SCOPED_TRACE(c.name);
        // A local app that is never launched, so the lines logged when it goes come from its
        // destructor and not from a session.
        auto app = std::make_unique<AppDelegate>();
        if (c.created) {
            VarnLocalized::load();
            VarnCamLocalized::loadFile(VarnCamLocalized::kNotFilePath);
            VarnSoundPlayer::load();
            VarnAllCardData::sharedAllCardData();
            VarnSendRequestStatistic::sharedSendRequestStatistic();
            // Marked, so that a purged table shows as a new one.
            VarnCryptoPath::sharedCryptoPath()->setDesableCrypto(true);
        } else {
            // Purged before the log position is taken, so that any lines of their own destructors
            // fall outside the part compared.
            VarnLocalized::purge();
            VarnCamLocalized::purge();
        }
        const size_t before = logLines().size();
        app.reset();
        // Just the lines logged while the app was destroyed. Comparing them as a whole list checks
        // the order and rules out extra lines too.
        std::vector<std::string> purged(logLines().begin() + static_cast<long>(before), logLines().end());
        const std::vector<std::string> expected =
            c.created
                ? std::vector<std::string>{"~VarnLocalized()", "~VarnCamLocalized()", "~VarnSoundPlayer()",
                                           "~VarnAllCardData()", "~VarnSendRequestStatistic()"}
                : std::vector<std::string>{};
        EXPECT_EQ(purged, expected);
        EXPECT_FALSE(VarnSoundPlayer::isLoaded());
        // The data-file table logs nothing when it goes; a new one starts unmarked.
        EXPECT_FALSE(VarnCryptoPath::sharedCryptoPath()->isDesableCrypto());
        // The check above made a new table by asking for it; it is dropped so that the next round
        // and later tests do not inherit it.
        VarnCryptoPath::purge();
    }
}

}  // namespace
}  // namespace varn::test
