// The profile on its real layout and texts, a copy of the packaged data base and a real
// varn-services on loopback: the figures and options, the name keyboard's limit, the switches and the
// sync delay written on leaving, the avatar strip and panel, and the progress backup: when it is
// offered, its upload byte for byte, what the service then holds, and every way the upload or the
// move of the data base may go wrong.
#include <gtest/gtest.h>

#include <atomic>
#include <cctype>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>

#include "Classes/GameEffects/VarnSoundPlayer.h"
#include "Classes/GameEffects/VarnSoundTable.h"
#include "data/VarnAllCardData.h"
#include "data/VarnCryptoPath.h"
#include "data/VarnGameSetting.h"
#include "data/VarnLocalized.h"
#include "data/VarnSoundId.h"
#include "data/VarnWorkingPlatform.h"
#include "engine/application/TouchInput.h"
#include "engine/audio/AudioEngine.h"
#include "engine/director/Director.h"
#include "engine/director/TransitionFade.h"
#include "engine/director/TransitionScene.h"
#include "engine/network/HttpClient.h"
#include "engine/network/HttpRequest.h"
#include "engine/network/HttpResponse.h"
#include "engine/network/ServiceConfig.h"
#include "engine/nodes/Scene.h"
#include "engine/platform/Config.h"
#include "engine/platform/WallClock.h"
#include "engine/render/Label.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/ui/Helper.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "menus/VarnMenu.h"
#include "menus/VarnProfile.h"
#include "online/VarnSendRequestStatistic.h"
#include "store/VarnStart.h"
#include "store/VarnWorkingDB.h"
#include "tests/engine/net/LoopbackPeers.h"
#include "tests/screens/menus/MenusTest.h"
#include "tests/support/ServiceSigning.h"
#include "tests/support/ServicesServer.h"
#include "tests/support/TempDir.h"
#include "ui/VarnTextFormat.h"
#include "ui/VarnTextInputKeyboard.h"
#include "ui/VarnWindow.h"

namespace varn::test {
namespace {

// Passed to waitForResponses in settle(); a request still unanswered after that is recorded as a
// failed expectation.
constexpr double kNetworkWaitSeconds = 30.0;
constexpr double kOpenSeconds = 2.0;
constexpr const char* kPlayerName = "Tester";
// Colour of the backup info label: green while the backup is offered and after a successful
// upload, red while it is refused, counting down or failed.
const engine::Color3B kRed{255, 0, 0};
const engine::Color3B kGreen{0, 255, 0};

// A backup service that keeps the raw bytes of one upload and answers what the test set: one
// connection, read to the end of its body, answered and closed.
class RecordingBackupService {
public:
    RecordingBackupService() : socket_(true) {
        // Started in the body, not in the initialiser list: the thread uses the mutex, the strings
        // and the flag, which are declared after socket_ and are all built only by now.
        thread_ = std::thread([this] { _serveOne(); });
    }
    ~RecordingBackupService() {
        // A test that failed before its upload still ends: a connection of our own frees the accept.
        if (!served_) {
            // Closing this connection without sending makes recv return 0 in _serveOne, which then
            // finds no complete headers, sends no answer and ends, so the join below returns.
            const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
            sockaddr_in address{};
            address.sin_family = AF_INET;
            address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
            address.sin_port = htons(static_cast<uint16_t>(socket_.port()));
            ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
            ::close(fd);
        }
        // Joined before the members go, because the thread still uses socket_ and mutex_, and
        // destroying a joinable std::thread terminates the program.
        thread_.join();
    }
    // Takes effect only if called before the upload is complete: _serveOne copies answer_ once,
    // when it has the whole request.
    void answer(std::string json) {
        std::lock_guard lock(mutex_);
        answer_ = std::move(json);
    }
    // Goes into services.backupHost, which a test has to set before it presses the option.
    std::string host() const { return "http://127.0.0.1:" + std::to_string(socket_.port()); }
    // The request line, the headers and the body; empty until the upload has been answered.
    std::string head() {
        std::lock_guard lock(mutex_);
        return head_;
    }
    std::string body() {
        std::lock_guard lock(mutex_);
        return body_;
    }

private:
    // Runs on thread_. It blocks in accept until the upload or the destructor connects, collects
    // one whole request, publishes head and body under the mutex and then replies.
    void _serveOne() {
        const int fd = ::accept(socket_.fd(), nullptr, nullptr);
        if (fd < 0) return;
        std::string received;
        char buffer[4096];
        // npos means that the end of the headers has not been received yet; the length below
        // counts only once this is set.
        size_t headEnd = std::string::npos;
        size_t length = 0;
        while (true) {
            const ssize_t got = ::recv(fd, buffer, sizeof buffer, 0);
            if (got <= 0) break;
            received.append(buffer, static_cast<size_t>(got));
            // Searches everything received so far, not just the new piece, so a blank line split
            // over two recv calls is still found.
            if (headEnd == std::string::npos && (headEnd = received.find("\r\n\r\n")) != std::string::npos) {
                // Header names are case-insensitive, so the search runs on a lowered copy; head_
                // keeps the spelling that was sent.
                const std::string lower = lowered(received.substr(0, headEnd));
                const size_t at = lower.find("content-length:");
                // The 15 skips "content-length:" itself; stoul then passes over the space and
                // stops at the line end. Without the header the length is 0 and the request ends
                // at the blank line.
                length = at == std::string::npos ? 0 : std::stoul(lower.substr(at + 15));
            }
            // The 4 is the blank line's "\r\n\r\n". With headEnd 200 and a length of 1000 the loop
            // stops at 1204 bytes. It can't wait for recv to return 0, since the client holds the
            // connection open for the answer.
            if (headEnd != std::string::npos && received.size() >= headEnd + 4 + length) break;
        }
        if (headEnd != std::string::npos) {
            // Kept before the answer goes out: the client reads them as soon as it has the answer.
            std::string answer;
            {
                std::lock_guard lock(mutex_);
                head_ = received.substr(0, headEnd);
                body_ = received.substr(headEnd + 4);
                served_ = true;
                // Copied under the lock, so that the send below runs without holding it.
                answer = answer_;
            }
            const std::string reply =
                "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: " +
                std::to_string(answer.size()) + "\r\nConnection: close\r\n\r\n" + answer;
            ::send(fd, reply.data(), reply.size(), MSG_NOSIGNAL);
        }
        ::close(fd);
    }
    static std::string lowered(std::string text) {
        // The cast to unsigned char matters: tolower is undefined for negative values, which a
        // plain char may hold.
        for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return text;
    }

    LoopbackSocket socket_;
    std::mutex mutex_;
    std::string head_;
    std::string body_;
    // Used when a test sets no answer: an accepted upload, error "0" as a string, that brings no
    // code.
    std::string answer_ = R"([{"error":"0","code":""}])";
    // Atomic because the destructor reads it without taking the mutex.
    std::atomic<bool> served_ = false;
    std::thread thread_;
};

// Fixture with a running service and one game record. The record travels as user data from scene
// to scene, so tests can set it before opening the profile and read it back after leaving. Checks
// of what was saved go to the data base instead.
class ProfileTest : public MenusTest {
protected:
    void SetUp() override {
        MenusTest::SetUp();
        ASSERT_TRUE(server_.start()) << server_.error() << "\n" << server_.log();
        server_.useInGameConfig();
        ASSERT_TRUE(
            engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("graphics/Avatars0.plist"));
        // Both switches start on, whatever an earlier test left in the player; the tests of the
        // switches count on it.
        VarnSoundPlayer::setPlaySound(true);
        VarnSoundPlayer::setPlayMusic(true);
        // Has to exist before a scene opens, as its address is handed over as the scene's user
        // data.
        record_ = new VarnGameSetting();
        record_->setUserName(kPlayerName);
        record_->setGameType(VarnGameSetting::kGameTypeMenu);
    }

    // The order matters: the HTTP client and the director go first, and the record, whose address
    // the scenes carry, is deleted after them.
    void TearDown() override {
        engine::HttpClient::destroyInstance();
        engine::Director::destroyInstance();
        // A move-mode restart ends the record itself.
        if (!recordGone()) delete record_;
        VarnSendRequestStatistic::purge();
        VarnSoundPlayer::purge();
        VarnAllCardData::purge();
        VarnCryptoPath::purge();
        MenusTest::TearDown();
    }

    // Both halves are needed. The log line alone may come from another record, and restarted_
    // alone would leak the record if the restart had failed to end it. When both hold, deleting it
    // again would be a double delete.
    bool recordGone() const { return logContains("~VarnGameSetting()") && restarted_; }

    // Fades to the profile as the menu does and runs it until the keyboard and the strip are there.
    void openProfile(int sceneTag = VarnProfile::kSceneTag) {
        engine::Scene* scene = VarnProfile::scene();
        scene->setTag(sceneTag);
        // Set before the scene is handed to the director, so the profile finds its record from the
        // first frame.
        scene->setUserData(record_);
        engine::Director::getInstance()->replaceScene(engine::TransitionFade::create(0.1f, scene));
        // Under another tag the profile never builds its keyboard, so waiting for one would only
        // time out; such a caller steps the frames itself.
        if (sceneTag == VarnProfile::kSceneTag) {
            // The scene is compared first because some tests open the profile repeatedly: the
            // previous one is still there during the fade, and its keyboard would satisfy the
            // other two conditions.
            ASSERT_TRUE(run([&] { return runningScene() == scene && profile() && profile()->getKeyboard(); },
                            kOpenSeconds));
            step(0.6);
        }
    }

    // Lets outstanding requests finish before a predicate is read; with none pending it returns at
    // once. A timeout fails the test but does not stop it.
    void settle() {
        engine::HttpClient* http = engine::HttpClient::getInstance();
        if (http->getPendingCount() > 0) {
            EXPECT_TRUE(http->waitForResponses(kNetworkWaitSeconds));
        }
    }
    // runUntil with the network settled before each look at the predicate. Waits that must not let
    // a request finish, or that involve none, call runUntil directly.
    bool run(const std::function<bool()>& predicate, double seconds) {
        return runUntil(
            [&] {
                settle();
                return predicate();
            },
            seconds);
    }

    // Null when no profile layer is found, so callers that may run during a scene change test it
    // first.
    VarnProfile* profile() const { return dynamic_cast<VarnProfile*>(findByTags({VarnProfile::kLayerTag})); }
    engine::ui::Widget* widget(const std::string& name) const {
        return dynamic_cast<engine::ui::Widget*>(findByName(name));
    }
    std::string labelText(const std::string& name) const {
        auto* text = dynamic_cast<engine::ui::TextBase*>(findByName(name));
        // A missing label yields a marker with its name, so a comparison fails readably instead of
        // crashing.
        return text ? text->getString() : "<no " + name + ">";
    }
    void tapWidget(const std::string& name) {
        engine::ui::Widget* target = widget(name);
        // A missing widget fails the test, but the assertion returns only from this helper; the
        // caller's next lines still run.
        ASSERT_NE(target, nullptr) << name;
        tap(engine::TouchInput::worldCentre(target));
    }
    static std::string text(const std::string& key) { return VarnLocalized::getString(key); }

    // Null both without a profile and while the profile has not built its keyboard yet.
    VarnTextInputKeyboard* keyboard() const { return profile() ? profile()->getKeyboard() : nullptr; }
    // The text field is reached by position, first child of the first child of the text layer, so
    // a change to that nesting breaks it. Needs an existing keyboard. A tap on this widget opens
    // the keys, a second one closes them.
    engine::ui::Widget* keyboardText() const {
        engine::Node* layer = keyboard()->getChildByTag(VarnTextInputKeyboard::kTagTextLayer);
        return dynamic_cast<engine::ui::Widget*>(layer->getChildren().front()->getChildren().front());
    }
    void typeKey(int code) {
        engine::Node* keys = keyboard()->getChildByTag(VarnTextInputKeyboard::kTagKeysLayer);
        // Keys are named by character code: 'a' is "Key_97".
        engine::ui::Widget* key = engine::ui::seekWidgetByName(keys, "Key_" + std::to_string(code));
        ASSERT_NE(key, nullptr) << code;
        tap(engine::TouchInput::worldCentre(key));
    }

    engine::ui::Widget* backupOption(int mode) const {
        engine::ui::Widget* options = widget("ImageViewOptions");
        // Options are told apart by tag, the base plus the mode, with modes from 0 to 2. Tests
        // that tap by name use ButtonTransfer for mode 1, the move, and ButtonCopy for mode 2.
        return options ? dynamic_cast<engine::ui::Widget*>(
                             options->getChildByTag(VarnProfile::kTagBackupOption + mode))
                       : nullptr;
    }
    bool optionOffered(int mode) const {
        engine::ui::Widget* option = backupOption(mode);
        // Visible is not enough: an option that has been pressed loses its touch and no longer
        // counts as offered.
        return option && option->isVisible() && option->isTouchEnabled();
    }
    engine::Color3B infoColour() const { return widget("LabelBMFontBackupInfo")->getColor(); }
    VarnWindow* backupWindow() const {
        engine::Node* center = findByName("Panel_ProfileCenter");
        // The window is a sibling of the centre panel, not its child, so it is looked up under the
        // panel's parent. Null means that no window was opened.
        engine::Node* layer = center ? center->getParent() : nullptr;
        return layer ? dynamic_cast<VarnWindow*>(layer->getChildByTag(VarnProfile::kTagBackupWindow))
                     : nullptr;
    }
    std::string windowText(VarnWindow* window) const {
        auto* body =
            window ? dynamic_cast<engine::Label*>(window->getChildByTag(VarnWindow::kTagText)) : nullptr;
        return body ? body->getString() : "<no window text>";
    }

    // Wins in the three counted modes, and the Aviable flag with the last upload so many seconds ago
    // (none when negative).
    void setBackupState(int wins, bool aviable, long long secondsAgo) {
        // All wins go into one column and the other two are zeroed, so the sum of the three is
        // exactly the number given.
        exec("update PlayerProfile set Compaign = " + std::to_string(wins) + ", Challenge = 0, Duel = 0");
        // An age of 3600 becomes the UTC text of one hour before now, in SQLite's own datetime
        // format. Call this before opening the profile.
        const std::string time =
            secondsAgo < 0
                ? "NULL"
                : "datetime(" + std::to_string(engine::WallClock::now() - secondsAgo) + ", 'unixepoch')";
        exec("update GameBackup set Aviable = " + std::to_string(aviable ? 1 : 0) + ", BackupTime = " + time +
             " where Id = 1");
    }
    // Opens the profile with the backup offered, and presses the option of the mode.
    void pressBackup(int mode) {
        record_->setBackupMode(mode);
        // The flag alone is enough for the offer, so no wins are needed, and without an earlier
        // upload there is no day to wait for.
        setBackupState(0, true, -1);
        openProfile();
        ASSERT_TRUE(runUntil([&] { return optionOffered(mode); }, 2.0));
        // Returns straight after the tap without settling the network, so a caller can still see
        // the screen while the upload is under way.
        tapWidget(backupOption(mode)->getName());
    }
    bool replyArrived() {
        // ButtonCancel is locked during an upload and released by every outcome, so this says only
        // that the attempt is over, not that it succeeded.
        return run([&] { return widget("ButtonCancel")->isTouchEnabled(); }, 2.0);
    }
    std::string storedBackupPath() const {
        // One file per user, named by the user hash; it tells whether the bytes really reached the
        // service.
        return (std::filesystem::path(server_.dataDir()) / "backups" /
                (VarnWorkingPlatform::getUserHash() + ".db3"))
            .string();
    }
    // Also true for a directory at that path, which is why the test with the unreadable data base
    // checks is_directory as well.
    bool dataBaseThere() const { return std::filesystem::exists(VarnWorkingDB::dataBasePath()); }

    void leave() {
        tapWidget("ButtonCancel");
        // Leaves time for the options to be written; the change of scene itself is awaited by the
        // tests that look at it.
        step(0.3);
    }

    ServicesServer server_;
    // Owned by the fixture until a restart after a move ends it; see recordGone().
    VarnGameSetting* record_ = nullptr;
    bool restarted_ = false;
};

TEST_F(ProfileTest, TheMenuItemOpensTheProfileWithTheRecord) {
    engine::Scene* menu = VarnMenu::scene();
    menu->setUserData(record_);
    engine::Director::getInstance()->replaceScene(engine::TransitionFade::create(0.1f, menu));
    // A touchable exit button is the sign that the menu takes input; a tap before that would be
    // lost.
    ASSERT_TRUE(run([&] { return widget("ButtonExit") && widget("ButtonExit")->isTouchEnabled(); }, 5.0));
    tapWidget("ImageView_Profile");
    ASSERT_TRUE(run([&] { return profile() && profile()->getKeyboard(); }, kOpenSeconds));
    EXPECT_EQ(runningScene()->getTag(), VarnProfile::kSceneTag);
    EXPECT_EQ(runningScene()->getUserData(), record_);
    EXPECT_EQ(record_->getGameType(), VarnGameSetting::kGameTypeMenu);
}

TEST_F(ProfileTest, TheScreenShowsTheFiguresTextsAndOptions) {
    // The second argument is a change, not a new value: from a rating of 300 it would be 21. The
    // difference gives 321 from any start.
    ASSERT_TRUE(VarnWorkingDB().updatePlayerSetting(0, 321 - raiting()));
    // The values set here all differ, so two labels with swapped columns fail. Challenge, Compaign
    // and Duel add up to 15 wins, well below fifty, hence the unavailable text expected below.
    exec(
        "update PlayerProfile set MaxRaiting = 400, BestDraft = 7, BoostersOpened = 3, CardCollected = 180,"
        " Ranked = 1, Draft = 2, Challenge = 4, Compaign = 5, Duel = 6");
    VarnSoundPlayer::setPlaySound(false);
    record_->setUpdateTime(5);
    openProfile();
    const struct {
        const char* label;
        std::string text;
    } kLabels[] = {
        {"LabelBMFontRatingValue", "321"},
        {"LabelBMFontCreditsValue", std::to_string(credits())},
        {"LabelBMFontMaxRatingValue", "400"},
        {"LabelBMFontBestDraftValue", "7"},
        {"LabelBMFontBoostsValue", "3"},
        {"LabelBMFontCollectedValue", "180"},
        {"LabelBMFontRankedValue", "1"},
        {"LabelBMFontDraftValue", "2"},
        {"LabelBMFontChallengeValue", "4"},
        {"LabelBMFontCampaignValue", "5"},
        {"LabelBMFontDuelValue", "6"},
        {"LabelBMFontSyncDelayValue", "5"},
        {"LabelBMFontProfile", text("MM_profile")},
        {"LabelBMFontBestDraft", text("PP_bestdraft")},
        {"LabelBMFontBackupInfo", text("PP_unaviable")},
    };
    for (const auto& label : kLabels) EXPECT_EQ(labelText(label.label), label.text) << label.label;
    EXPECT_EQ(infoColour(), kRed);
    // The keyboard's own label shows the name, so the layout's label has to stay hidden.
    EXPECT_FALSE(widget("LabelBMFontName")->isVisible());
    EXPECT_EQ(keyboard()->getKeyboardLabel(), kPlayerName);
    // One button of each switch shows.
    EXPECT_TRUE(widget("ButtonMusicOn")->isVisible());
    EXPECT_FALSE(widget("ButtonMusicOff")->isVisible());
    EXPECT_FALSE(widget("ButtonSoundOn")->isVisible());
    EXPECT_TRUE(widget("ButtonSoundOff")->isVisible());
    for (int mode = 0; mode < 3; ++mode) EXPECT_FALSE(backupOption(mode)->isVisible()) << mode;
    // The large avatar is the current one.
    EXPECT_NE(widget("ImageViewAvatarFrame")->getChildByTag(VarnProfile::kTagLargeAvatar), nullptr);
}

TEST_F(ProfileTest, UntilItsSceneRunsTheScreenWaits) {
    // Any tag other than kSceneTag will do: the profile then goes on waiting for its scene to run.
    openProfile(VarnProfile::kSceneTag + 1);
    step(1.0);
    EXPECT_NE(profile(), nullptr);
    EXPECT_EQ(keyboard(), nullptr);
    // The wait is repeated, not given up: at least five attempts are logged within the second.
    EXPECT_GE(logCount("scene not load!!!"), 5u);
}

TEST_F(ProfileTest, TheNameKeyboardTakesFifteenCharacters) {
    // Starts from an empty name, so the limit is met by typed characters alone.
    record_->setUserName("");
    openProfile();
    tap(engine::TouchInput::worldCentre(keyboardText()));
    step(0.3);
    ASSERT_TRUE(keyboard()->isKeyboadVisible());
    // The panels made room for the keys.
    EXPECT_FLOAT_EQ(widget("ImageViewStats")->getPositionX(), 200 + 220);
    // Sixteen keys, 'a' to 'p'; the sixteenth, 'p', must be dropped, which leaves the fifteen
    // letters up to 'o'.
    for (int i = 0; i < 16; ++i) typeKey('a' + i % 26);
    EXPECT_EQ(keyboard()->getKeyboardLabel(), "abcdefghijklmno");
    tap(engine::TouchInput::worldCentre(keyboardText()));
    step(0.3);
    EXPECT_FLOAT_EQ(widget("ImageViewStats")->getPositionX(), 200);
    leave();
    // Leaving writes the name to both places: the data base row and the record that goes on to the
    // menu.
    EXPECT_EQ(value("select PlayerName from GameSetting where Id = 1"), "abcdefghijklmno");
    EXPECT_EQ(record_->getUserName(), "abcdefghijklmno");
}

TEST_F(ProfileTest, TheSyncDelayStepsBySecondsAndNeverBelowOne) {
    struct Case {
        int start;
        const char* button;
        int expected;
    };
    // The lower limit from both sides: 1 stays at 1, 2 may still go down to 1, and 3 goes up to 4.
    const Case kCases[] = {{1, "ButtonMinus", 1}, {2, "ButtonMinus", 1}, {3, "ButtonPlus", 4}};
    openProfile();
    for (const Case& c : kCases) {
        SCOPED_TRACE(std::string(c.button) + " at " + std::to_string(c.start));
        // Set behind the screen's back: the button must work from the record's value, not from the
        // number in the label.
        record_->setUpdateTime(c.start);
        tapWidget(c.button);
        EXPECT_EQ(record_->getUpdateTime(), c.expected);
        EXPECT_EQ(labelText("LabelBMFontSyncDelayValue"), std::to_string(c.expected));
    }
    // Nothing reaches the data base before leaving.
    EXPECT_EQ(value("select UpdateTime from GameSetting where Id = 1"), "3");
}

TEST_F(ProfileTest, LeavingWritesTheOptionsAndReturnsToTheMenu) {
    openProfile();
    tapWidget("ButtonPlus");
    // The button names give the present state, not the action: ButtonMusicOn shows while music is
    // on, and tapping it switches it off.
    tapWidget("ButtonMusicOn");
    EXPECT_FALSE(VarnSoundPlayer::getPlayMusic());
    EXPECT_TRUE(widget("ButtonMusicOff")->isVisible());
    tapWidget("ButtonSoundOn");
    EXPECT_FALSE(VarnSoundPlayer::getPlaySound());
    leave();
    ASSERT_TRUE(run([&] { return runningScene()->getTag() == VarnMenu::kSceneTag; }, 1.0));
    EXPECT_EQ(runningScene()->getUserData(), record_);
    // The || joins the columns into one text: music 0, sound 0, the delay raised from 3 to 4, then
    // the name, giving "004Tester".
    EXPECT_EQ(value("select MusicOn || SoundOn || UpdateTime || PlayerName from GameSetting where Id = 1"),
              std::string("004") + kPlayerName);
}

TEST_F(ProfileTest, TheMusicSwitchStopsAndRestartsTheMenuMusic) {
    openProfile();
    // No menu has run in this test, so its music is started by hand for the switch to have
    // something to stop.
    VarnSoundPlayer::playMusic(VarnSound::kMenu, true);
    auto* audio = engine::AudioEngine::getInstance();
    ASSERT_TRUE(audio->isBackgroundMusicPlaying());
    tapWidget("ButtonMusicOn");
    EXPECT_FALSE(audio->isBackgroundMusicPlaying());
    tapWidget("ButtonMusicOff");
    EXPECT_TRUE(audio->isBackgroundMusicPlaying());
    // Switching back on must bring the menu's track, not merely any music.
    EXPECT_EQ(audio->getBackgroundMusicPath(), VarnSoundTable::musicPath(VarnSound::kMenu));
}

TEST_F(ProfileTest, TheAvatarStripHoldsTheOwnedAvatarsAndAChoiceClosesThePanel) {
    struct Case {
        int avatars;
        float innerWidth;  // 0: the strip's own width
    };
    // Four avatars leave the inner container as wide as the strip; the fifth widens it to 930, so
    // the strip can scroll.
    const Case kCases[] = {{4, 0}, {5, 930}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.avatars);
        // Emptied on each pass, so the second case does not insert the first four names twice.
        exec("delete from PlayerAvatars");
        const char* kNames[] = {"a_default", "a_engineer", "a_pilot", "a_scientist", "a_fifth"};
        for (int i = 0; i < c.avatars; ++i)
            exec(std::string("insert into PlayerAvatars (AvatarName, Available) values ('") + kNames[i] +
                 "', 1)");
        openProfile();
        auto* strip = dynamic_cast<engine::ui::ScrollView*>(widget("ScrollViewAvatarName"));
        ASSERT_NE(strip, nullptr);
        EXPECT_EQ(strip->getChildren().size(), static_cast<size_t>(c.avatars));
        EXPECT_FLOAT_EQ(strip->getInnerContainerSize().width,
                        c.innerWidth > 0 ? c.innerWidth : strip->getContentSize().width);
    }

    // The large avatar opens the panel; a touch on an avatar while it moves does nothing.
    tapWidget("ImageViewAvatarFrame");
    // Works on the profile that the last case left open, the one with five avatars. The check
    // comes right after the tap, so the next tap surely falls within the movement.
    ASSERT_TRUE(profile()->isPanelMoving());
    engine::ui::Widget* pilot = widget("a_pilot");
    tap(engine::TouchInput::worldCentre(pilot));
    step(0.3);
    ASSERT_TRUE(profile()->isAvatarPanelShown());
    // While the panel is shown the name field takes no touch, so the keys cannot open over it.
    EXPECT_FALSE(keyboardText()->isTouchEnabled());
    std::string before;
    // Read from the data base rather than the screen, to show that the early touch changed nothing
    // stored.
    VarnWorkingDB().loadPlayerAvatar(before);
    EXPECT_EQ(before, "a_default");

    tap(engine::TouchInput::worldCentre(pilot));
    std::string chosen;
    VarnWorkingDB().loadPlayerAvatar(chosen);
    // Unlike the name, the switches and the delay, the avatar is stored as soon as it is chosen,
    // without leaving the screen.
    EXPECT_EQ(chosen, "a_pilot");
    step(0.3);
    EXPECT_FALSE(profile()->isAvatarPanelShown());
    EXPECT_TRUE(keyboardText()->isTouchEnabled());
}

TEST_F(ProfileTest, TheBackupIsOfferedAfterFiftyWinsOrWithTheFlagOnceADayHasPassed) {
    struct Case {
        const char* name;
        int wins;
        bool aviable;
        long long secondsAgo;
        bool offered;
        std::string info;
    };
    // Each limit is met from both sides: 49 and 50 wins, and an age of exactly 86400 s, which
    // already counts as a full day. In the last case the upload was 82739 s ago, which leaves 3661
    // s = 3600 + 60 + 1, hence {1, 1, 1}.
    const Case kCases[] = {
        {"49 wins", 49, false, -1, false, text("PP_unaviable")},
        {"50 wins, never uploaded", 50, false, -1, true, text("PP_create")},
        {"the flag", 0, true, -1, true, text("PP_create")},
        {"50 wins, a day ago", 50, false, 86400, true, text("PP_create")},
        // 3,661 s short of a day, the countdown ticks once before the check.
        {"an hour, a minute and a second to go", 50, false, 86400 - 3661, false,
         VarnTextFormat::format(text("PP_after"), {1, 1, 1})},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        // State first, then a new profile: each case is judged by a freshly opened screen.
        setBackupState(c.wins, c.aviable, c.secondsAgo);
        openProfile();
        step(0.5);
        EXPECT_EQ(optionOffered(0), c.offered);
        EXPECT_EQ(labelText("LabelBMFontBackupInfo"), c.info);
        EXPECT_EQ(infoColour(), c.offered ? kGreen : kRed);
        // Only the option of the record's backup mode is ever offered.
        EXPECT_FALSE(optionOffered(1));
        EXPECT_FALSE(optionOffered(2));
    }
}

TEST_F(ProfileTest, AnUploadStoresTheFileAtTheServiceAndTheTimeOfIt) {
    pressBackup(0);
    // Read before the reply is handled: success writes BackupTime into this same file, and it
    // would then no longer equal what was sent.
    const std::string uploaded = readFile(VarnWorkingDB::dataBasePath());
    EXPECT_FALSE(widget("ButtonCancel")->isTouchEnabled());
    EXPECT_FALSE(backupOption(0)->isTouchEnabled());
    EXPECT_EQ(labelText("LabelBMFontBackupInfo"), text("PP_processing"));
    ASSERT_TRUE(replyArrived());
    EXPECT_TRUE(logContains("backup touch"));
    EXPECT_TRUE(logContains("upload file success"));
    EXPECT_EQ(labelText("LabelBMFontBackupInfo"), text("PP_success"));
    EXPECT_EQ(infoColour(), kGreen);
    EXPECT_EQ(widget("LabelBMFontBackupInfo")->getOpacity(), 255);
    EXPECT_EQ(readFile(storedBackupPath()), uploaded);
    // strftime gives text, so this compares two texts; that orders them like numbers as long as
    // both have the same number of digits.
    EXPECT_EQ(value("select strftime('%s', BackupTime) >= '" + std::to_string(kBattleStart) +
                    "' from GameBackup where Id = 1"),
              "1");
    // The code window shows the code the service keeps for this user.
    VarnWindow* window = backupWindow();
    ASSERT_NE(window, nullptr);
    const std::string shown = windowText(window);
    // Only the prefix is checked, as the rest of the code is chosen by the service.
    EXPECT_NE(shown.find("ORVK-"), std::string::npos) << shown;
    // The option stays used; nothing counts down again on this visit.
    step(2.0);
    EXPECT_FALSE(optionOffered(0));
    EXPECT_TRUE(dataBaseThere());
}

TEST_F(ProfileTest, TheUploadIsTheMultipartBodyByteForByte) {
    RecordingBackupService service;
    engine::Config::shared().setString("services.backupHost", service.host());
    // The steps of pressBackup are spelled out here because the file has to be replaced between
    // the offer and the tap.
    record_->setBackupMode(2);
    setBackupState(0, true, -1);
    openProfile();
    ASSERT_TRUE(runUntil([&] { return optionOffered(2); }, 2.0));
    // The data base as the upload reads it: any bytes, zero bytes among them.
    const std::string file("SQLite format 3\0\x01\x02\0\0\xff\r\n--end", 28);
    // Replaced only once the option is offered, as the screen needs a real data base to work that
    // out.
    writableDir().write("Varn.db3", file);
    tapWidget("ButtonCopy");
    ASSERT_TRUE(replyArrived());

    const std::string boundary = "---------------------------02828345106583331574270050894";
    const std::string userHash = VarnWorkingPlatform::getUserHash();
    const std::string keyDigest = signing::sha1(engine::ServiceConfig::backupKey());
    std::string golden = "\r\n--" + boundary + "\r\n";
    // A vector, not a map: the order of the fields is part of the bytes compared. Each round ends
    // with the boundary that opens the next part, so the file part below starts without one of its
    // own.
    for (const auto& [name, value] : std::vector<std::pair<std::string, std::string>>{
             {"gameid", "17"},
             {"languageid", "0"},
             {"platformid", "2"},
             {"developerkey", keyDigest},
             {"type", "2"},
             {"postkey", signing::backupPostKey(0, keyDigest, userHash)}})
        golden += "Content-Disposition: form-data; name=\"" + name + "\"\r\n\r\n" + value + "\r\n--" +
                  boundary + "\r\n";
    golden += "Content-Disposition: form-data; name=\"userfile\"; filename=\"" + userHash + "\"\r\n";
    // The closing boundary differs from the others by its trailing "--".
    golden += "Content-Type: application/octet-stream\r\n\r\n" + file + "\r\n--" + boundary + "--\r\n";
    EXPECT_EQ(service.body(), golden);
    const std::string head = service.head();
    // rfind from position 0 matches only at the very start, so this tests the request line as a
    // prefix.
    EXPECT_EQ(head.rfind("POST /backup/api.php?action=uploadfile HTTP/1.1\r\n", 0), 0u) << head;
    // The line breaks on both sides pin the whole header line. As head() stops before the final
    // line break, this header must not be the last one sent.
    EXPECT_NE(head.find("\r\nContent-Type: multipart/form-data; boundary=" + boundary + "\r\n"),
              std::string::npos)
        << head;
    // The key travels as its digest only, and never reaches the log.
    EXPECT_EQ(service.body().find(engine::ServiceConfig::backupKey()), std::string::npos);
    for (const std::string& line : logLines()) {
        EXPECT_EQ(line.find(engine::ServiceConfig::backupKey()), std::string::npos) << line;
        EXPECT_EQ(line.find(keyDigest), std::string::npos) << line;
    }
}

TEST_F(ProfileTest, EveryFailedReplyEndsInTheErrorStateAndWritesNoTime) {
    struct Case {
        const char* name;
        bool succeed;
        std::string body;
    };
    // The error must be the string "0" to count as success: the number 0 is refused, even with a
    // code beside it. An empty body fails too, despite status 200.
    const Case kCases[] = {
        {"an HTTP failure", false, ""},
        {"no JSON", true, "<html>busy</html>"},
        {"an error", true, R"([{"error":"1","code":"ORVK-1"}])"},
        {"a numeric error", true, R"([{"error":0,"code":"ORVK-1"}])"},
        {"an empty body", true, ""},
    };
    // Move mode, so that the checks after the loop can show that no failure deletes the data base.
    record_->setBackupMode(VarnProfile::kBackupModeMove);
    setBackupState(0, true, -1);
    openProfile();
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        // The cases share one screen, which keeps its error text from the case before; the rise of
        // this count by one proves that each reply was handled anew.
        const size_t errors = logCount("error upload file");
        auto* request = engine::HttpRequest::create();
        request->setTag("UPLOAD FILE");
        auto* response = new engine::HttpResponse(request);
        response->autorelease();
        response->setSucceed(c.succeed);
        response->setResponseCode(c.succeed ? 200 : 0);
        response->setResponseData(c.body);
        // The handler is called directly with a made-up response, so no service and no network
        // take part.
        profile()->_onHttpUploadBaseToServer(nullptr, response);
        EXPECT_EQ(logCount("error upload file"), errors + 1);
        EXPECT_EQ(labelText("LabelBMFontBackupInfo"), text("PP_error"));
        EXPECT_EQ(infoColour(), kRed);
        EXPECT_EQ(windowText(backupWindow()), text("CSWT_errorServer"));
        EXPECT_TRUE(widget("ButtonCancel")->isTouchEnabled());
    }
    EXPECT_EQ(value("select BackupTime is null from GameBackup where Id = 1"), "1");
    // A failed move keeps the data base, and leaving goes back to the menu.
    EXPECT_TRUE(dataBaseThere());
    EXPECT_FALSE(profile()->isRestartOnLeave());
}

TEST_F(ProfileTest, AnUnreadableDataBaseIsNotUploaded) {
    record_->setBackupMode(VarnProfile::kBackupModeMove);
    setBackupState(0, true, -1);
    openProfile();
    ASSERT_TRUE(runUntil([&] { return optionOffered(1); }, 2.0));
    // The data base went away under the screen and a directory stands in its place.
    std::filesystem::remove(VarnWorkingDB::dataBasePath());
    std::filesystem::create_directory(VarnWorkingDB::dataBasePath());
    tapWidget("ButtonTransfer");
    // No request goes out here, yet the cancel button must be released all the same.
    ASSERT_TRUE(replyArrived());
    EXPECT_TRUE(logContains("backup not uploaded: cannot read"));
    EXPECT_EQ(labelText("LabelBMFontBackupInfo"), text("PP_error"));
    EXPECT_FALSE(std::filesystem::exists(storedBackupPath()));
    EXPECT_FALSE(logContains("REMOVE SUCCESS"));
    // The directory must still stand: a failed move removes nothing, whatever lies at the path.
    EXPECT_TRUE(std::filesystem::is_directory(VarnWorkingDB::dataBasePath()));
    EXPECT_FALSE(profile()->isRestartOnLeave());
}

TEST_F(ProfileTest, AMoveWithoutACodeKeepsTheDataBase) {
    RecordingBackupService service;
    // Same as the default answer, but stated here because the empty code is the point of this
    // test.
    service.answer(R"([{"error":"0","code":""}])");
    engine::Config::shared().setString("services.backupHost", service.host());
    pressBackup(VarnProfile::kBackupModeMove);
    ASSERT_TRUE(replyArrived());
    EXPECT_EQ(labelText("LabelBMFontBackupInfo"), text("PP_success"));
    // The upload itself counts as done, so its time is stored; only the move is withheld, since
    // without a code the player could not fetch the data again.
    EXPECT_EQ(value("select BackupTime is not null from GameBackup where Id = 1"), "1");
    EXPECT_EQ(backupWindow(), nullptr);
    EXPECT_TRUE(dataBaseThere());
    EXPECT_FALSE(profile()->isRestartOnLeave());
    EXPECT_TRUE(logContains("backup moved nowhere: no backup code"));
    leave();
    ASSERT_TRUE(run([&] { return runningScene()->getTag() == VarnMenu::kSceneTag; }, 1.0));
}

TEST_F(ProfileTest, AMoveDeletesTheDataBaseAndLeavingRestartsAtTheStart) {
    pressBackup(VarnProfile::kBackupModeMove);
    // Has to be read before the reply, because a successful move deletes the file.
    const std::string uploaded = readFile(VarnWorkingDB::dataBasePath());
    ASSERT_TRUE(replyArrived());
    EXPECT_EQ(readFile(storedBackupPath()), uploaded);
    EXPECT_TRUE(logContains("REMOVE SUCCESS"));
    EXPECT_FALSE(dataBaseThere());
    EXPECT_TRUE(profile()->isRestartOnLeave());
    // After the move nothing that could change or save data stays in reach: the centre panel is
    // empty and the name field takes no touch.
    EXPECT_TRUE(widget("Panel_ProfileCenter")->getChildren().empty());
    EXPECT_FALSE(keyboardText()->isTouchEnabled());

    // Counted first, because other records may have logged the same line earlier; only the rise by
    // one belongs to this tap.
    const size_t recordsEnded = logCount("~VarnGameSetting()");
    tapWidget("ButtonCancel");
    // Tells TearDown that the record may already be gone, so that it is not deleted a second time.
    restarted_ = true;
    // The record ends once the start scene has been set to take over, not before.
    EXPECT_EQ(logCount("~VarnGameSetting()"), recordsEnded + 1);
    stepFrames(1);
    auto* fade = dynamic_cast<engine::TransitionScene*>(runningScene());
    // The start scene may still be fading in; the running scene is then the transition, and the
    // new scene is the one it brings in.
    engine::Scene* next = fade ? fade->getInScene() : runningScene();
    ASSERT_NE(next, nullptr);
    EXPECT_NE(dynamic_cast<VarnStart*>(next->getChildByTag(VarnStart::kLayerTag)), nullptr);
    // The start scene gets no record: the old one has just ended, and its address must not travel
    // on.
    EXPECT_EQ(next->getUserData(), nullptr);
    // Nothing was saved over the moved data base.
    EXPECT_FALSE(dataBaseThere());
}

}  // namespace
}  // namespace varn::test
