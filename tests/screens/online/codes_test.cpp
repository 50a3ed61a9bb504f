// The codes screen on its real layout and texts, a copy of the packaged data base and a real
// varn-services on loopback whose codes are the test's: a code granted once and refused after, a
// code that reaches the service as typed, where each kind of code goes, the developer words behind
// the test switch, the answers that say nothing, the keyboard and Enter, the links, the device
// warning, and a backup that another device's code brings in, swapped in only when it is sound.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "data/VarnGameSetting.h"
#include "data/VarnLocalized.h"
#include "engine/application/TouchInput.h"
#include "engine/armature/Armature.h"
#include "engine/network/JsonReader.h"
#include "engine/platform/Config.h"
#include "engine/platform/Device.h"
#include "engine/platform/Log.h"
#include "menus/VarnMenu.h"
#include "online/VarnCodes.h"
#include "store/VarnDBConnection.h"
#include "store/VarnStart.h"
#include "tests/screens/online/OnlineScreensTest.h"
#include "tests/support/WindowQueries.h"
#include "ui/VarnScreenLookup.h"
#include "ui/VarnTextInputKeyboard.h"
#include "ui/VarnWindow.h"

namespace varn::test {
namespace {

constexpr double kIntroSeconds = 1.0;

class CodesScreenTest : public OnlineScreensTest {
protected:
    // Builds a configuration of its own under the writable folder: the built varn-services.json
    // with the name of the codes file swapped, and beside it the two codes the tests here redeem.
    std::string serverConfig() override {
        const std::filesystem::path dir = writableDir() / "services";
        std::filesystem::create_directories(dir);
        std::ifstream built(VARN_BIN_DIR "/varn-services.json");
        std::string config((std::istreambuf_iterator<char>(built)), std::istreambuf_iterator<char>());
        const std::string from = "\"varn-codes.json\"";
        // The built configuration has to name "varn-codes.json" with its quotes. If it does not,
        // find gives npos and replace throws std::out_of_range before any file is written.
        config.replace(config.find(from), from.size(), "\"test-codes.json\"");
        // Both streams are temporaries that close at the end of their statements, so the files are
        // complete on disk before the path is returned.
        std::ofstream(dir / "varn-services.json") << config;
        std::ofstream(dir / "test-codes.json") << R"([{"code": "VARN50", "reward": "credit_50"},)"
                                               << R"( {"code": "a&b=c", "reward": "item_booster5"}])";
        return (dir / "varn-services.json").string();
    }

    // Sets the game type on setting() only. A test that passes a record of its own sets the type
    // on that record first.
    VarnCodes* openCodes(VarnGameSetting* record = nullptr) {
        setting().setGameType(VarnGameSetting::kGameTypeCodes);
        return open<VarnCodes>(kIntroSeconds, record);
    }
    // Looks the widget up anew on each call, so a test that opens the screen twice gets the widget
    // of the present screen. It is null once another screen runs.
    engine::ui::Widget* widget(int nodeTag, const char* name) const {
        auto* codes = running<VarnCodes>();
        return codes ? varn_screen::regionWidget(codes->getChildByTag(VarnCodes::kTagLayoutRoot), nodeTag,
                                                 name, "CodesScreenTest")
                     : nullptr;
    }
    engine::ui::Widget* enter() const { return widget(VarnCodes::kTagCenterNode, "ButtonEnter"); }
    // A full touch: the tap, the wait for what it set off, and one frame for the screen to take
    // that in. The ASSERT ends only this helper; a caller that must stop as well wraps the call in
    // ASSERT_NO_FATAL_FAILURE, as leave does.
    void press(engine::Node* node) {
        ASSERT_NE(node, nullptr);
        tap(engine::TouchInput::worldCentre(node));
        settle();
        stepFrames(1);
    }
    // Puts the code straight into the text line without opening the keys, so Enter stays on, then
    // presses it. press already waits for the answer to the code; the second settle is for a
    // request that this answer starts in turn.
    void enterCode(const std::string& code) {
        auto* codes = running<VarnCodes>();
        ASSERT_NE(codes, nullptr);
        ASSERT_NE(codes->keyboard(), nullptr);
        codes->keyboard()->setTextKeyboard(code, VarnCodes::kMaxCodeLength);
        press(enter());
        // The reward's download, if one was won, and its answer.
        settle();
        stepFrames(1);
    }
    // The node under which the tests look for answer windows and reward animations, as its direct
    // children. Null when the codes screen is not the running one.
    engine::Node* centreLayer() const {
        auto* codes = running<VarnCodes>();
        return codes ? varn_screen::regionLayer(codes->getChildByTag(VarnCodes::kTagLayoutRoot),
                                                VarnCodes::kTagCenterNode)
                     : nullptr;
    }
    // The window the answer or the developer word showed, as "title: text"; empty for none.
    std::string shownWindow() const {
        // A missing screen has a text of its own, so a test that expects no window, and compares
        // with "", fails if the screen has gone.
        engine::Node* centre = centreLayer();
        if (!centre) return "<no screen>";
        for (engine::Node* child : centre->getChildren())
            if (auto* window = dynamic_cast<VarnWindow*>(child))
                return titleOf(window) + ": " + textOf(window);
        return {};
    }
    // A reward counts as shown when an armature hangs directly under the centre layer. A missing
    // screen also gives false, so the tests that expect no reward check shownWindow beside it.
    bool rewardShown() const {
        engine::Node* centre = centreLayer();
        if (!centre) return false;
        for (engine::Node* child : centre->getChildren())
            if (dynamic_cast<engine::Armature*>(child)) return true;
        return false;
    }
    // The expected window in the same "title: text" form as shownWindow, built from the text keys
    // so that no test repeats the wording.
    static std::string window(const char* title, const char* text) {
        return VarnLocalized::getString(title) + ": " + VarnLocalized::getString(text);
    }
    // For a visit that ends in the menu, which must be running within a second. After a restored
    // backup the way back leads to VarnStart instead, and that test presses ButtonCancel itself.
    void leave() {
        ASSERT_NO_FATAL_FAILURE(press(widget(VarnCodes::kTagUpNode, "ButtonCancel")));
        ASSERT_TRUE(run([&] { return running<VarnMenu>() != nullptr; }, 1.0));
    }
};

TEST_F(CodesScreenTest, ACodeIsGrantedOnceAndRefusedWhenItComesAgain) {
    // Credits are compared with what the player had at the start, so the test does not depend on
    // the amount in the packaged data base.
    const int before = credits();
    openCodes();
    enterCode("VARN50");
    // The match is exact, blanks included: a value logged for postkey, developerkey or userhash
    // would break it, while the reward code itself is expected in the log.
    EXPECT_TRUE(
        logContains("action=getrewards&gameid=17&postkey=&developerkey=&code=VARN50&userhash=&gameversion="
                    "370&platformid=2"));
    EXPECT_TRUE(logContains("POST getRewardFromCode completed"));
    EXPECT_EQ(credits(), before + 50);
    EXPECT_TRUE(rewardShown());
    EXPECT_EQ(shownWindow(), "");
    // One code a visit: Enter and the keyboard are off.
    EXPECT_FALSE(enter()->isEnabled());
    // Gives the reward animation time to reach frame 150, where its text layer emits eventEndText.
    runSettled(3.0);
    EXPECT_TRUE(logContains("(text) emit a frame event (eventEndText) at frame index (150)."));
    leave();

    // A new visit has Enter on again, so the same code does go out a second time and the refusal
    // is the service's answer. The credits stay at 50 above the start, not 100.
    openCodes();
    enterCode("VARN50");
    EXPECT_EQ(shownWindow(), window("CSWN_errorCode", "CSWT_receivedCode"));
    EXPECT_FALSE(rewardShown());
    EXPECT_EQ(credits(), before + 50);
}

TEST_F(CodesScreenTest, TheScreenStaysUntilTheAnswerToItsCodeIsIn) {
    const int before = credits();
    VarnCodes* codes = openCodes();
    ASSERT_NE(codes, nullptr);
    // enterCode is not used here: it would wait for the answer, and the time between sending and
    // answer is what this test needs.
    codes->keyboard()->setTextKeyboard("VARN50", VarnCodes::kMaxCodeLength);
    tap(engine::TouchInput::worldCentre(enter()));
    EXPECT_TRUE(codes->isWaitingForService());
    // Back while the service may already have redeemed the code: the reward is not to be lost.
    tap(engine::TouchInput::worldCentre(widget(VarnCodes::kTagUpNode, "ButtonCancel")));
    // Frames pass without settle, so a change of screen would have time to happen while the test
    // has not yet waited for the answer.
    stepFrames(2);
    // Compares the pointer, so a codes screen opened anew would not pass for the one that is
    // waiting.
    EXPECT_EQ(running<VarnCodes>(), codes);
    settle();
    stepFrames(1);
    EXPECT_FALSE(codes->isWaitingForService());
    EXPECT_EQ(credits(), before + 50);
    leave();
}

TEST_F(CodesScreenTest, ACodeReachesTheServiceAsTyped) {
    const int packs = boosters("item_booster5");
    openCodes();
    enterCode("a&b=c");
    // Unescaped, the & would end the field and the service would read the code as "a". As %26 and
    // %3D it stays one value, and the closing & in the expected text shows that nothing follows
    // it.
    EXPECT_TRUE(logContains("&code=a%26b%3Dc&"));
    EXPECT_EQ(boosters("item_booster5"), packs + 1);
    EXPECT_EQ(shownWindow(), "");
}

TEST_F(CodesScreenTest, EachKindOfCodeGoesWhereItsPrefixOrTheTestSwitchSays) {
    // One row: what is typed, whether the record has the test functions on, the request expected,
    // the window's title and text keys, and the four values the record must hold afterwards.
    struct Case {
        const char* code;
        bool testSwitch;
        const char* sentTag;  // null: nothing sent
        const char* title;
        const char* text;
        int onlineBot;
        int draftBot;
        int backupMode;
        int gameType;
    };
    constexpr int kCodes = VarnGameSetting::kGameTypeCodes;
    constexpr int kOnlineBot = VarnGameSetting::kGameTypeOnlineBot;
    constexpr int kDraftBot = VarnGameSetting::kGameTypeDraftBot;
    // The rows come in contrasts. ORVK- counts only at the start of a code, so "xORVK-" goes out
    // as a reward code. "quilmasony" is an ordinary code without the switch and a developer word
    // with it, and "Quilmasony" shows that the words must match in case even then.
    const Case kCases[] = {
        {"ORVK-x", false, "POST getBackupFromCode", "CSWN_errorCode", "CSWT_errorCode", 0, 0, 0, kCodes},
        {"xORVK-", false, "POST getRewardFromCode", "CSWN_errorCode", "CSWT_errorCode", 0, 0, 0, kCodes},
        {"quilmasony", false, "POST getRewardFromCode", "CSWN_errorCode", "CSWT_errorCode", 0, 0, 0, kCodes},
        {"quilmasony", true, nullptr, "CSWN_botMode", "CSWT_botMode", 1, 0, 0, kOnlineBot},
        {"fenwidplax", true, nullptr, "CSWN_botMode", "CSWT_botMode", 1, 0, 0, kOnlineBot},
        {"maskulvet", true, nullptr, "CSWN_botMode", "CSWT_botMode", 2, 0, 0, kOnlineBot},
        {"plomvexquarindl", true, nullptr, "CSWN_botMode", "DSWT_botMode", 0, 1, 0, kDraftBot},
        {"sulkavromedint", true, nullptr, "CSWN_botMode", "DSWT_botMode", 0, 2, 0, kDraftBot},
        {"wopplesturan", true, nullptr, "CSWN_moveMode", "CSWT_moveMode", 0, 0, 1, kCodes},
        {"frimtoshalvenquider", true, nullptr, "CSWN_copyMode", "CSWT_copyMode", 0, 0, 2, kCodes},
        {"Quilmasony", true, "POST getRewardFromCode", "CSWN_errorCode", "CSWT_errorCode", 0, 0, 0, kCodes},
    };
    // Each row has a fresh record, so a bot state or backup mode set by one word cannot show up in
    // the next row's checks.
    for (const Case& c : kCases) {
        SCOPED_TRACE(std::string(c.code) + (c.testSwitch ? " with the test switch" : ""));
        VarnGameSetting record;
        record.setAccessTestFunctions(c.testSwitch);
        record.setGameType(VarnGameSetting::kGameTypeCodes);
        open<VarnCodes>(kIntroSeconds, &record);
        enterCode(c.code);
        EXPECT_EQ(logContains(std::string(c.sentTag ? c.sentTag : "POST get") + " completed"),
                  c.sentTag != nullptr);
        engine::ui::Widget* button = enter();
        ASSERT_NE(button, nullptr);
        // The two kinds of window hang in different places: an answer's under the centre layer
        // with kTagResult, a developer word's under the parent of the Enter button with
        // kTagModeWindow.
        engine::Node* parent = c.sentTag ? centreLayer() : button->getParent();
        auto* shown = parent ? dynamic_cast<VarnWindow*>(parent->getChildByTag(
                                   c.sentTag ? VarnCodes::kTagResult : VarnCodes::kTagModeWindow))
                             : nullptr;
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(titleOf(shown), VarnLocalized::getString(c.title));
        EXPECT_EQ(textOf(shown), VarnLocalized::getString(c.text));
        EXPECT_EQ(record.getMultiplayerBotState(), c.onlineBot);
        EXPECT_EQ(record.getDraftplayerBotState(), c.draftBot);
        EXPECT_EQ(record.getBackupMode(), c.backupMode);
        EXPECT_EQ(record.getGameType(), c.gameType);
        // A backup code opens a player's progress: it is never logged.
        EXPECT_FALSE(logContains("code=ORVK"));
        // The record lives on the stack of this turn and the screen was opened with its address,
        // so an empty scene takes the screen's place, with two frames to do it, before the record
        // goes.
        engine::Director::getInstance()->replaceScene(engine::Scene::create());
        stepFrames(2);
        // Several rows expect the same "completed" line; without clearing, one left by an earlier
        // row would satisfy the next.
        engine::LogCapture::clear();
    }
}

TEST_F(CodesScreenTest, AnAnswerThatSaysNothingUsefulShowsTheServerError) {
    struct Case {
        const char* name;
        const char* body;
        bool succeed;
        const char* text;
        bool reward;
    };
    // The keys are matched in case: "error" is not "Error", so that row counts as saying nothing.
    // An Error word the screen does not know, such as "toolate", gives the general code error
    // instead of the server error. Error and Reward can come together, and then the window and the
    // reward both show.
    const Case kCases[] = {
        {"a failed request", "", false, "CSWT_errorServer", false},
        {"an empty body", "", true, "CSWT_errorServer", false},
        {"an object", R"({"a": {"Reward": "credit_5"}})", true, "CSWT_errorServer", false},
        {"not JSON", "[nonsense]", true, "CSWT_errorServer", false},
        {"neither error nor reward", R"([{"error": "badsignature"}])", true, "CSWT_errorServer", false},
        {"a number for the reward", R"([{"Reward": 5}])", true, "CSWT_errorServer", false},
        {"a word of its own", R"([{"Error": "toolate"}])", true, "CSWT_errorCode", false},
        {"a version too old", R"([{"Error": "errorgameversion"}])", true, "CSWT_errorGameVersion", false},
        {"out of date", R"([{"Error": "erroractivedate"}])", true, "CSWT_errorActiveDate", false},
        {"both", R"([{"Error": "receivedcode", "Reward": "credit_5"}])", true, "CSWT_receivedCode", true},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        // Read again for each row, since a row with a reward raises the credits by 5.
        const int before = credits();
        VarnCodes* codes = openCodes();
        ASSERT_NE(codes, nullptr);
        // Hands the answer directly to the screen's handler, which lets the test use bodies and
        // failures that the real service is not asked to produce.
        codes->_onHttpRequestGetRewardFromCode(nullptr, reply(c.body, VarnCodes::kTagGetRewards, c.succeed));
        EXPECT_EQ(shownWindow(), window("CSWN_errorCode", c.text));
        EXPECT_EQ(rewardShown(), c.reward);
        EXPECT_EQ(credits(), before + (c.reward ? 5 : 0));
    }
}

TEST_F(CodesScreenTest, EnterWaitsForACodeAndForTheKeyboardToClose) {
    VarnCodes* codes = openCodes();
    ASSERT_NE(codes, nullptr);
    VarnTextInputKeyboard* keys = codes->keyboard();
    ASSERT_NE(keys, nullptr);
    // Nothing is typed yet. Enter must send nothing and stay on, so an empty press does not use up
    // the one code of the visit.
    press(enter());
    EXPECT_FALSE(logContains("action=getrewards"));
    EXPECT_TRUE(enter()->isEnabled());
    // The text line opens the keys; while they are open Enter is off.
    keys->_onTouchText(nullptr, engine::ui::TOUCH_EVENT_BEGAN);
    stepFrames(1);
    EXPECT_TRUE(keys->isKeyboadVisible());
    EXPECT_FALSE(enter()->isEnabled());
    keys->_onTextInsert('v');
    // The same touch that opened the keys closes them again. Enter comes back on, and the typed
    // "v" stays in the line.
    keys->_onTouchText(nullptr, engine::ui::TOUCH_EVENT_BEGAN);
    stepFrames(1);
    EXPECT_TRUE(enter()->isEnabled());
    EXPECT_EQ(keys->getKeyboardLabel(), "v");
}

TEST_F(CodesScreenTest, TheLinksOpenTheirPagesAndTheDeviceWithoutAnIdentifierIsWarned) {
    openCodes();
    engine::ui::Widget* panel = widget(VarnCodes::kTagCenterNode, "ImageViewCodePanel");
    ASSERT_NE(panel, nullptr);
    // The precondition of the warning: "0" is what the device gives when it has no identifier. The
    // second half sets one and expects the warning gone.
    ASSERT_EQ(engine::Device::getDeviceId(), "0");
    EXPECT_NE(panel->getChildByTag(VarnCodes::kTagDeviceWarning), nullptr);
    for (const char* link : {"LabelBMFontWWW", "LabelBMFontFB", "LabelBMFontVK"})
        press(widget(VarnCodes::kTagCenterNode, link));
    const auto& opened = engine::Device::openedUrls();
    ASSERT_EQ(opened.size(), 3u);
    // The addresses are kept in the order of the presses: index 0 belongs to LabelBMFontWWW and
    // index 2 to LabelBMFontVK.
    EXPECT_EQ(opened[0], engine::Config::shared().getString("links.store"));
    EXPECT_EQ(opened[2], engine::Config::shared().getString("links.socialSecond"));

    engine::Device::setDeviceId("device-7");
    openCodes();
    // The earlier panel belonged to the screen that has just been replaced, so it is looked up
    // again.
    panel = widget(VarnCodes::kTagCenterNode, "ImageViewCodePanel");
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->getChildByTag(VarnCodes::kTagDeviceWarning), nullptr);
}

// The server with the sample codes it is built with.
class CodesScreenSampleCodesTest : public CodesScreenTest {
protected:
    std::string serverConfig() override { return {}; }
};

TEST_F(CodesScreenSampleCodesTest, TheSampleAvatarCodeTypedInAnyCaseGivesAnAvatarNotOwnedYet) {
    // Counts rows instead of naming an avatar, as the test does not fix which one is given. One
    // row more means an avatar was added.
    constexpr const char* kOwned = "select count(*) from PlayerAvatars";
    const int before = std::stoi(value(kOwned));
    openCodes();
    enterCode("VarnAvatar");
    EXPECT_EQ(shownWindow(), "");
    EXPECT_TRUE(rewardShown());
    EXPECT_EQ(std::stoi(value(kOwned)), before + 1);
}

// Another device's backup, given to this one by its code.
class CodesScreenBackupTest : public CodesScreenTest {
protected:
    // Stands for the other device in two places of the upload: it goes into the post key and is
    // the file name of the uploaded bytes.
    const std::string otherHash_ = signing::sha1("another device");

    // The code of the uploaded bytes, as the backup service hands it to the uploader.
    std::string uploadForOther(const std::string& bytes) {
        // The same hashed key is sent as developerkey and goes into the post key, so the two must
        // be made from one value.
        const std::string key = signing::sha1(engine::ServiceConfig::backupKey());
        httplib::Client client(server_.url());
        httplib::MultipartFormDataItems items = {
            {"gameid", "17", "", ""},
            {"languageid", "0", "", ""},
            {"platformid", "2", "", ""},
            {"developerkey", key, "", ""},
            {"type", "0", "", ""},
            {"postkey", signing::backupPostKey(0, key, otherHash_), "", ""},
            {"userfile", bytes, otherHash_, "application/octet-stream"}};
        auto result = client.Post("/backup/api.php?action=uploadfile", items);
        // An empty string stands for each way to fail: no response, a body that does not parse or
        // holds no object, or no "code" string in the first object. The callers check for it
        // before they type the code.
        if (!result) return {};
        auto objects = engine::JsonReader::parse(result->body);
        const std::string* code =
            objects && !objects->empty() ? objects->front().findString("code") : nullptr;
        return code ? *code : std::string();
    }
    // The player's data base as it is now, with its first deck renamed.
    std::string playersDataBase(const std::string& deckName) {
        // copy_file throws when the target exists, so this can be called once for a writable
        // folder. The rename is done on the copy, and the player's own data base keeps its deck
        // name.
        const std::filesystem::path copy = writableDir() / "other.db3";
        std::filesystem::copy_file(VarnWorkingDB::dataBasePath(), copy);
        {
            // The inner block ends the connection before the file is read, so the bytes are taken
            // from a data base nobody has open here.
            VarnDBConnection db;
            EXPECT_TRUE(db.open(copy.string()));
            EXPECT_TRUE(db.query("update PlayerDecks set DeckName = '" + deckName + "' where Id = 1").ok);
        }
        // Binary, because the upload must hold the file byte for byte.
        std::ifstream in(copy, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }
    std::string firstDeckName() const { return value("select DeckName from PlayerDecks where Id = 1"); }
};

TEST_F(CodesScreenBackupTest, ASoundBackupComesInWholeAndLeavingRestartsTheGame) {
    const std::string code = uploadForOther(playersDataBase("Restored"));
    // rfind with position 0 tests for a prefix. ORVK- is what sends the code to getBackupFromCode
    // and not to the rewards.
    ASSERT_EQ(code.rfind("ORVK-", 0), 0u) << code;
    // The screen ends this record and the start builds its own.
    auto* record = new VarnGameSetting();
    record->setGameType(VarnGameSetting::kGameTypeCodes);
    VarnCodes* codes = openCodes(record);
    ASSERT_NE(codes, nullptr);
    enterCode(code);
    // The restore takes three steps, each with its line in the log: the code is exchanged, the
    // file is downloaded, and the data base is swapped.
    EXPECT_TRUE(logContains("POST getBackupFromCode completed"));
    EXPECT_TRUE(logContains("POST download file completed"));
    EXPECT_TRUE(logContains("backup restored"));
    EXPECT_TRUE(codes->isRestartPending());
    EXPECT_TRUE(rewardShown());
    EXPECT_EQ(firstDeckName(), "Restored");
    // The download is kept beside the data base under this name; after the swap it must not be
    // left behind.
    EXPECT_FALSE(std::filesystem::exists(VarnWorkingDB::dataBasePath() + ".download"));

    // Counted before leaving, so that exactly one more destructor line afterwards shows the old
    // record ended once, neither kept nor deleted twice.
    const size_t ended = logCount("~VarnGameSetting()");
    press(widget(VarnCodes::kTagUpNode, "ButtonCancel"));
    ASSERT_TRUE(run([&] { return running<VarnStart>() != nullptr; }, 1.0));
    EXPECT_EQ(logCount("~VarnGameSetting()"), ended + 1);
}

TEST_F(CodesScreenBackupTest, ABackupThatIsNoDataBaseOfTheGameLeavesTheProgressAsItWas) {
    struct Case {
        const char* name;
        std::string bytes;
    };
    // The first row is no data base at all. The second has the true 16-byte SQLite header, whose
    // last byte is the null that the explicit length keeps, followed by zeros, so a look at the
    // header alone would accept it.
    const Case kCases[] = {
        {"not a data base", std::string(4096, 'x')},
        {"a data base of someone else's", std::string("SQLite format 3\0", 16) + std::string(4096, '\0')},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        const std::string code = uploadForOther(c.bytes);
        // The service takes both uploads and gives a code for them, so it is the device that has
        // to turn the bytes down.
        ASSERT_FALSE(code.empty());
        VarnCodes* codes = openCodes();
        ASSERT_NE(codes, nullptr);
        enterCode(code);
        EXPECT_TRUE(logContains("backup not restored"));
        EXPECT_FALSE(codes->isRestartPending());
        EXPECT_EQ(shownWindow(), window("CSWN_errorCode", "CSWT_errorServer"));
        // The name of the first deck before the test, which shows that the player's data base is
        // still the one in use.
        EXPECT_EQ(firstDeckName(), "UEF Base Deck");
        // With no restart pending the way back leads to the menu as usual.
        leave();
        engine::LogCapture::clear();
    }
}

}  // namespace
}  // namespace varn::test
