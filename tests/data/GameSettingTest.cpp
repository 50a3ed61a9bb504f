#include <gtest/gtest.h>

#include <string>

#include "DataTestEnvironment.h"
#include "data/VarnCryptoPath.h"
#include "data/VarnGameSetting.h"
#include "tests/support/TempDir.h"

namespace {

using varn::test::DataTest;

class GameSettingTest : public DataTest {
protected:
    // A package holding only the given settings file (none when the text is null).
    void usePackageWithSettings(const char* text) {
        if (text) m_package.write("setting.json", text);
        engine::FileUtils::getInstance()->setResourcesRoot(m_package.str());
    }

    varn::test::TempDir m_package;
};

TEST_F(GameSettingTest, PackagedFileLeavesEverySwitchOff) {
    VarnGameSetting setting;
    EXPECT_FALSE(setting.isAccessTestFunctions());
    EXPECT_FALSE(setting.isDisableProtection());
    EXPECT_FALSE(setting.isFullMenu());
    EXPECT_FALSE(setting.isCreateCryptoFiles());
    EXPECT_EQ(setting.getMultiplayerBotState(), 0);
    EXPECT_EQ(setting.getGameType(), 0);
    EXPECT_EQ(setting.getOpponentName(), "AI");
    EXPECT_EQ(setting.getOpponentAvatarName(), "a_default");
    EXPECT_EQ(setting.getOpponentRank(), 250);
    EXPECT_EQ(setting.getUpdateTime(), 3);
    EXPECT_TRUE(setting.isButtonTouchEnable());
    EXPECT_TRUE(engine::LogCapture::contains("VarnGameSetting()"));
    EXPECT_FALSE(engine::LogCapture::contains("setting.json"));  // nothing to complain about
}

TEST_F(GameSettingTest, FileShapes) {
    struct Case {
        const char* name;
        const char* text;  // null: no file
        bool testFunctions;
        int multiplayerBot;
        bool complaint;  // one log line about the file
    };
    const Case kCases[] = {
        {"array of one object", R"([{"TestFunctions": 1}])", true, 0, false},
        {"object of objects", R"({"dev": {"TestFunctions": 1}})", true, 0, false},
        {"text value", R"([{"TestFunctions": "1"}])", false, 0, true},
        {"top-level member", R"({"TestFunctions": 1})", false, 0, true},
        {"zero", R"([{"TestFunctions": 0}])", false, 0, false},
        {"fraction counts as not zero", R"([{"TestFunctions": 0.5}])", true, 0, false},
        {"last occurrence wins", R"([{"TestFunctions": 1}, {"TestFunctions": 0}])", false, 0, false},
        {"last within one object", R"([{"TestFunctions": 0, "TestFunctions": 1}])", true, 0, false},
        {"bot state truncated", R"([{"MultiplayerBot": 2.9}])", false, 2, false},
        {"bot state out of range", R"([{"MultiplayerBot": 1e300}])", false, 0, true},
        {"other names ignored", R"([{"Volume": 3, "Name": "x", "TestFunctions": 1}])", true, 0, false},
        {"not JSON", "TestFunctions = 1", false, 0, true},
        {"truncated", R"([{"TestFunctions": 1)", false, 0, true},
        {"bare number", "1", false, 0, true},
        {"array of numbers", "[1, 2]", false, 0, true},
        {"empty file", "", false, 0, true},
        {"no file", nullptr, false, 0, true},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        engine::LogCapture::clear();
        varn::test::TempDir package;
        if (c.text) package.write("setting.json", c.text);
        engine::FileUtils::getInstance()->setResourcesRoot(package.str());
        VarnGameSetting setting;
        EXPECT_EQ(setting.isAccessTestFunctions(), c.testFunctions);
        EXPECT_EQ(setting.getMultiplayerBotState(), c.multiplayerBot);
        EXPECT_EQ(engine::LogCapture::count("setting.json"), c.complaint ? 1u : 0u);
    }
}

// Nesting that once overflowed the stack: the file is refused whole, every switch stays off.
TEST_F(GameSettingTest, DeeplyNestedFileLeavesEverySwitchOff) {
    const std::string kTexts[] = {
        std::string(1'000'000, '['),
        R"([{"TestFunctions": 1, "deep": )" + std::string(1'000'000, '[') + "}]",
    };
    for (const auto& text : kTexts) {
        SCOPED_TRACE(text.substr(0, 40));
        engine::LogCapture::clear();
        varn::test::TempDir package;
        package.write("setting.json", text);
        engine::FileUtils::getInstance()->setResourcesRoot(package.str());
        VarnGameSetting setting;
        EXPECT_FALSE(setting.isAccessTestFunctions());
        EXPECT_EQ(engine::LogCapture::count("setting.json"), 1u);
    }
}

TEST_F(GameSettingTest, EverySwitchComesFromTheFile) {
    usePackageWithSettings(
        R"([{"TestFunctions": 1, "DisableProtection": 1, "FullMenu": 1, "CreateCryptoFiles": 1, "MultiplayerBot": 1}])");
    VarnGameSetting setting;
    EXPECT_TRUE(setting.isAccessTestFunctions());
    EXPECT_TRUE(setting.isDisableProtection());
    EXPECT_TRUE(setting.isFullMenu());
    EXPECT_TRUE(setting.isCreateCryptoFiles());
    EXPECT_EQ(setting.getMultiplayerBotState(), 1);
    EXPECT_EQ(setting.getGameType(), VarnGameSetting::kGameTypeOnlineBot);
    EXPECT_TRUE(VarnCryptoPath::sharedCryptoPath()->isDesableCrypto());
}

TEST_F(GameSettingTest, NewRecordPutsTheDataFileTableBackToTheFile) {
    usePackageWithSettings(R"([{"DisableProtection": 0}])");
    VarnCryptoPath::sharedCryptoPath()->setDesableCrypto(true);
    VarnGameSetting setting;
    EXPECT_FALSE(VarnCryptoPath::sharedCryptoPath()->isDesableCrypto());
    setting.setDisableProtection(true);
    EXPECT_TRUE(VarnCryptoPath::sharedCryptoPath()->isDesableCrypto());
}

TEST_F(GameSettingTest, GameTypesAndBotStates) {
    VarnGameSetting setting;
    for (int type : {4, 5}) {
        SCOPED_TRACE(type);
        setting.setGameType(type);
        EXPECT_TRUE(setting.isPlayerBot());
        EXPECT_FALSE(setting.isButtonTouchEnable());
    }
    setting.setGameType(0);
    EXPECT_FALSE(setting.isPlayerBot());
    EXPECT_TRUE(setting.isButtonTouchEnable());
    setting.setPlayerBot(true);
    EXPECT_FALSE(setting.isButtonTouchEnable());

    setting.setGameType(3);
    setting.setMultiplayerBotState(0);
    EXPECT_EQ(setting.getGameType(), 3);
    setting.setMultiplayerBotState(2);
    EXPECT_EQ(setting.getGameType(), 10);
    setting.setDraftplayerBotState(0);
    EXPECT_EQ(setting.getGameType(), 10);
    setting.setDraftplayerBotState(1);
    EXPECT_EQ(setting.getGameType(), 12);
}

TEST_F(GameSettingTest, MissionRewardOnlyInCampaign) {
    VarnGameSetting setting;
    setting.setMissionReward("b_basic");
    for (int type = 0; type <= 12; ++type) {
        SCOPED_TRACE(type);
        setting.setGameType(type);
        EXPECT_EQ(setting.getMissionReward(), type == 8 ? "b_basic" : "");
    }
    setting.setGameType(8);
    setting.clearMissionReward();
    EXPECT_EQ(setting.getMissionReward(), "");
}

TEST_F(GameSettingTest, TimeInBackground) {
    VarnGameSetting setting;
    engine::WallClock::set(1'700'000'000);
    setting.setTimeEnterForeground();
    EXPECT_EQ(setting.getTimeBackground(), 0);  // no background stamp yet

    VarnGameSetting fresh;
    fresh.setTimeEnterBackground();
    engine::WallClock::advance(7.9);
    fresh.setTimeEnterForeground();
    EXPECT_EQ(fresh.getTimeBackground(), 7);
    engine::WallClock::advance(3);
    fresh.setTimeEnterForeground();  // counts from the same background stamp
    EXPECT_EQ(fresh.getTimeBackground(), 7 + 10);
    engine::WallClock::set(1'600'000'000);
    fresh.setTimeEnterForeground();  // a clock set back takes nothing away
    EXPECT_EQ(fresh.getTimeBackground(), 17);
    fresh.resetTimeBackground();
    EXPECT_EQ(fresh.getTimeBackground(), 0);
}

TEST_F(GameSettingTest, SmallFieldRules) {
    VarnGameSetting setting;
    setting.setOpponentRank(1200);
    setting.resetOpponentRank();
    EXPECT_EQ(setting.getOpponentRank(), 250);
    setting.setUpdateTime(0);
    EXPECT_EQ(setting.getUpdateTime(), 1);
    setting.setUpdateTime(5);
    EXPECT_EQ(setting.getUpdateTime(), 5);
}

TEST_F(GameSettingTest, LogsItsLife) {
    { VarnGameSetting setting; }
    EXPECT_EQ(engine::LogCapture::count("~VarnGameSetting()"), 1u);
}

}  // namespace
