// The campaign selection and the mission list on their real layouts, the package's campaign list,
// texts and reward files and a copy of the packaged data base, stepped in simulated time with taps:
// which campaigns open, the mission lines and their stars from the stored results, the difficulty,
// the reward with its "received" mark, and Play into the campaign battle.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/GameScene/VarnGame.h"
#include "data/VarnCamLocalized.h"
#include "engine/application/TouchInput.h"
#include "engine/render/Label.h"
#include "engine/ui/ImageView.h"
#include "menus/VarnCampaign.h"
#include "menus/VarnCampaignMission.h"
#include "menus/VarnMenu.h"
#include "menus/VarnMissionName.h"
#include "tests/screens/menus/ShopScreensTest.h"

namespace varn::test {
namespace {

// Long enough in simulated time for a screen's intro to end, so that the tests look at and tap a
// screen at rest. A screen reached by a tap needs the same wait, stepped by hand.
constexpr double kIntroSeconds = 1.5;
// The first faction's campaign, owned from the start.
constexpr int kCampaignUef = 1;

// Adds the campaign side to the shop screens' fixture: rows for owned campaigns and won missions,
// and lookups in the running scene. The tests write rows and data files first and open the screen
// afterwards, so the screen finds them however early it reads them.
class CampaignScreensTest : public ShopScreensTest {
protected:
    void SetUp() override {
        ShopScreensTest::SetUp();
        // The campaign texts are held statically, outside any screen, so they are dropped before
        // and after each test. Otherwise the texts of a campaign opened by one test could show up
        // in the next.
        VarnCamLocalized::purge();
        setting().setGameType(VarnGameSetting::kGameTypeCampaign);
    }
    void TearDown() override {
        VarnCamLocalized::purge();
        ShopScreensTest::TearDown();
    }

    // Null both when no node bears the name and when the node found is not a widget, because the
    // cast passes a null pointer through.
    engine::ui::Widget* widget(const std::string& name) const {
        return dynamic_cast<engine::ui::Widget*>(findByName(name));
    }
    // Taps a widget and lets the touch's effects show.
    void touch(const std::string& name) {
        // A failed ASSERT leaves only this helper, not the test that called it, so the message
        // carries the name of the widget that could not be tapped.
        ASSERT_TRUE(tap(name)) << name;
        step(0.05);
    }
    // A mission's wins, as the battle leaves them.
    void won(int campaign, int mission, int difficulty) {
        // Missions are named by their number within the campaign, MissionTag, and the inner select
        // turns that into the row's Id. won(1, 2, 0) marks the second mission of campaign 1 at
        // normal. As an UPDATE it needs the MissionInfo row to exist already, and without one it
        // changes nothing. Check is an SQL keyword, hence the brackets.
        exec("UPDATE MissionInfo SET [Check] = 1 WHERE Difficult = " + std::to_string(difficulty) +
             " AND MissionsId = (SELECT Id FROM Missions WHERE CampaignId = " + std::to_string(campaign) +
             " AND MissionTag = " + std::to_string(mission) + ")");
    }
    // A campaign the player gained; its missions come with it.
    void own(int id, const std::string& name, const std::string& faction) {
        // The card back is derived from the faction, so "NEU" stores 'Cardback_NEU'. The name and
        // the faction go into the statement as they are, so neither may hold a single quote.
        exec("INSERT INTO Campaigns (Id, CampaignName, CardBackName, Fraction) VALUES (" +
             std::to_string(id) + ", '" + name + "', 'Cardback_" + faction + "', '" + faction + "')");
    }
    // The mission list learns its campaign from the game setting, not from an argument, so the id
    // has to be stored before the screen is created.
    VarnCampaignMission* openMissions(int campaign) {
        setting().setCampaignId(campaign);
        return openScreen<VarnCampaignMission>(kIntroSeconds);
    }
    engine::Vec2 worldCentre(const std::string& name) const {
        engine::Node* node = findByName(name);
        // EXPECT instead of ASSERT, because ASSERT returns without a value and cannot stand in a
        // function that returns one. A missing node is reported and gives a default point.
        EXPECT_NE(node, nullptr) << name;
        return node ? engine::TouchInput::worldCentre(node) : engine::Vec2();
    }
    // Null when the holder is missing and also when the chosen mission has no reward to show. The
    // tests ask again after each change of mission or difficulty and so do not hold on to a
    // picture that may have been replaced.
    engine::Node* rewardPicture() const {
        engine::Node* holder = findByName("ImageViewReward");
        return holder ? holder->getChildByTag(VarnCampaignMission::kTagRewardPicture) : nullptr;
    }
};

TEST_F(CampaignScreensTest, WithoutOwnedCampaignsEverySlotIsFadedAndTakesNoTouch) {
    exec("DELETE FROM Campaigns");
    VarnCampaign* screen = openScreen<VarnCampaign>(kIntroSeconds);
    ASSERT_NE(screen, nullptr);
    // The slots come from the campaign list file, not from the table of owned campaigns, so all
    // six remain although the table is empty.
    ASSERT_EQ(screen->getCampaignCount(), 6);
    for (const std::string& name : screen->getCampaignNames()) {
        SCOPED_TRACE(name);
        engine::ui::Widget* picture = widget(name);
        ASSERT_NE(picture, nullptr);
        EXPECT_EQ(picture->getOpacity(), VarnCampaign::kOpacityNotOwned);
        EXPECT_EQ(picture->getParent()->getOpacity(), VarnCampaign::kOpacitySlotNotOwned);
        EXPECT_EQ(dynamic_cast<engine::ui::ImageView*>(picture)->getImage().name,
                  "images/campaign/" + name + ".png");
        touch(name);
        // Half a second leaves time for a scene change or a growing picture to show, so the two
        // checks below do not pass merely because they look too early.
        step(0.5);
        EXPECT_FALSE(logContains("VarnCampaignMission()"));
        EXPECT_FLOAT_EQ(picture->getScale(), 1) << "a faded picture does not even grow";
    }
    // A tap that opened a campaign would have stored its id here, so 0 shows that none of the six
    // taps got that far.
    EXPECT_EQ(setting().getCampaignId(), 0);
}

TEST_F(CampaignScreensTest, AnOwnedCampaignOpensItsMissionListOnceWithItsId) {
    // A campaign bought or granted later: its row's id, not its place in the list, is what opens.
    own(4, "campaign_neu", "NEU");
    VarnCampaign* screen = openScreen<VarnCampaign>(kIntroSeconds);
    ASSERT_NE(screen, nullptr);
    // The ids stand in the order of the list, with 0 for a campaign without a row: campaign_uef
    // comes first with id 1 and campaign_neu has index 3 with id 4.
    EXPECT_EQ(screen->getCampaignIds(), (std::vector<int>{1, 0, 0, 4, 0, 0}));
    EXPECT_EQ(widget("campaign_neu")->getOpacity(), 255);
    EXPECT_EQ(widget("campaign_neu")->getTag(), 4);
    EXPECT_EQ(widget("campaign_kht")->getOpacity(), VarnCampaign::kOpacityNotOwned);

    // Touches on the same or another campaign before the new scene takes over open nothing more.
    const engine::Vec2 uef = worldCentre("campaign_uef");
    const engine::Vec2 neu = worldCentre("campaign_neu");
    // The three taps follow each other without a step in between, and their results are not
    // asserted because the later ones may be refused. If the second tap still counted, the setting
    // would hold id 1 instead of 4.
    tap(neu);
    tap(uef);
    tap(neu);
    EXPECT_EQ(setting().getCampaignId(), 4);
    // The scene's tag and its layer are both checked, so the wait goes on while another scene,
    // such as a transition, is still the running one.
    ASSERT_TRUE(runUntil(
        [&] {
            return runningScene()->getTag() == VarnCampaignMission::kSceneTag &&
                   dynamic_cast<VarnCampaignMission*>(runningScene()->getChildByTag(0));
        },
        1));
    step(kIntroSeconds);
    EXPECT_EQ(logCount("VarnCampaignMission()"), 1u);
    auto* missions = dynamic_cast<VarnCampaignMission*>(runningScene()->getChildByTag(0));
    EXPECT_EQ(missions->getCampaignName(), "campaign_neu");
    EXPECT_EQ(missions->getLineColor(), engine::Color3B(0, 207, 210));
}

TEST_F(CampaignScreensTest, SlotsTakeTheFactionFromTheirPanelNameAndAShortListFillsFewerSlots) {
    // The shorter list must be in place before the screen is opened. Its two names fill two of the
    // six slots, and each of the four others logs one line, which gives the count of 4 below.
    writeDataFile("datashop/listcampaign", "campaign_uef\ncampaign_bae\n");
    VarnCampaign* screen = openScreen<VarnCampaign>(kIntroSeconds);
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->getCampaignCount(), 2);
    EXPECT_NE(widget("campaign_uef"), nullptr);
    EXPECT_NE(widget("campaign_bae"), nullptr);
    EXPECT_EQ(logCount("VarnCampaign: no campaign for slot"), 4u);
    // No campaign in the short list belongs to KHT, yet its panel shows both names: the faction
    // texts hang on the panel's own name, not on a campaign filling the slot.
    EXPECT_EQ(dynamic_cast<engine::ui::TextBase*>(findByName("LabelBMFontShortNameKHT"))->getString(), "KHT");
    EXPECT_EQ(dynamic_cast<engine::ui::TextBase*>(findByName("LabelBMFontFullNameKHT"))->getString(),
              "Khetari Swarm");

    // The code is the three letters right after "Panel_Information". Whatever follows them is
    // ignored, so "DNAextra" gives "DNA", while fewer than three letters, as in "UE", give an
    // empty code and not a partial one.
    const struct {
        const char* name;
        const char* code;
    } kCases[] = {
        {"Panel_InformationUEF", "UEF"},
        {"Panel_InformationDNAextra", "DNA"},
        {"Panel_InformationUE", ""},
        {"Panel_Information", ""},
        {"", ""},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(VarnCampaign::factionCodeOf(c.name), c.code);
    }
}

TEST_F(CampaignScreensTest, ANewCampaignOpensOnlyItsFirstMission) {
    VarnCampaignMission* screen = openMissions(kCampaignUef);
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->getSelectedMission(), 1);
    for (int mission = 1; mission <= VarnCampaignMission::kMissionCount; ++mission) {
        SCOPED_TRACE(mission);
        VarnMissionName* line = screen->missionLine(mission);
        ASSERT_NE(line, nullptr);
        // Missions count from 1 and difficulties from 0. Without stored wins the first mission is
        // open and selected, and every later one is disabled.
        EXPECT_EQ(line->isDisabledMission(), mission > 1);
        EXPECT_EQ(line->isSelectedMission(), mission == 1);
        for (int d = 0; d < VarnMissionName::kDifficultyCount; ++d) EXPECT_FALSE(line->isReceived(d));
        if (mission > 1) {
            // Y grows upwards, so a greater Y for the line before means that the list runs from
            // top to bottom.
            EXPECT_GT(screen->missionLine(mission - 1)->getPositionY(), line->getPositionY());
        }
    }
    EXPECT_EQ(screen->missionLine(1)->getColor(), engine::Color3B(9, 89, 255));
    EXPECT_TRUE(widget("ButtonPlay")->isVisible());

    // A disabled mission can be selected and shows its conditions, but cannot be played.
    touch("mission3");
    EXPECT_EQ(screen->getSelectedMission(), 3);
    // Play is both hidden and closed to touches for a locked mission. Going back to mission 1 must
    // bring it back, because its state follows the selection and is not settled once on opening.
    EXPECT_FALSE(widget("ButtonPlay")->isVisible());
    EXPECT_FALSE(widget("ButtonPlay")->isTouchEnabled());
    touch("mission1");
    EXPECT_TRUE(widget("ButtonPlay")->isVisible());
}

TEST_F(CampaignScreensTest, StoredWinsLightStarsOpenTheNextMissionAndMarkTheReward) {
    // A win at one difficulty is enough to open the next mission. Mission 1 won at hard opens
    // mission 2, mission 2 won at normal opens mission 3, and mission 4 stays locked because
    // mission 3 has no win.
    won(kCampaignUef, 1, 1);
    won(kCampaignUef, 2, 0);
    VarnCampaignMission* screen = openMissions(kCampaignUef);
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(screen->missionLine(1)->isReceived(1));
    EXPECT_FALSE(screen->missionLine(1)->isReceived(0));
    EXPECT_TRUE(screen->missionLine(2)->isReceived(0));
    EXPECT_FALSE(screen->missionLine(2)->isDisabledMission());
    EXPECT_FALSE(screen->missionLine(3)->isDisabledMission());
    EXPECT_TRUE(screen->missionLine(4)->isDisabledMission());

    // Mission 1 at normal: not won yet, its credits reward shows its amount and no mark.
    ASSERT_NE(rewardPicture(), nullptr);
    // The mark belongs to the pair of mission and difficulty. The stored win of mission 1 is at
    // hard, so at normal, where the screen starts, the reward is still to be had.
    EXPECT_EQ(rewardPicture()->getChildByTag(VarnCampaignMission::kTagRewardReceived), nullptr);
    auto* amount =
        dynamic_cast<engine::Label*>(rewardPicture()->getChildByTag(VarnCampaignMission::kTagRewardCredits));
    ASSERT_NE(amount, nullptr);
    EXPECT_EQ(amount->getString(), "25");

    // At hard it was won: the reward carries the mark, and Play starts with no reward to grant.
    touch("LabelBMFontChange");
    ASSERT_NE(rewardPicture(), nullptr);
    auto* mark =
        dynamic_cast<engine::Label*>(rewardPicture()->getChildByTag(VarnCampaignMission::kTagRewardReceived));
    ASSERT_NE(mark, nullptr);
    EXPECT_EQ(mark->getString(), "Received");
    // A value is planted first, so the empty reward after Play proves that Play clears the field
    // for a mission already won and does not just leave it untouched.
    setting().setMissionReward("left over");
    touch("ButtonPlay");
    EXPECT_EQ(setting().getMissionId(), 1);
    EXPECT_EQ(setting().getDifficultTag(), 1);
    EXPECT_EQ(setting().getMissionReward(), "");
}

TEST_F(CampaignScreensTest, TheChangeLabelCyclesTheDifficultiesAndTheShownOneStays) {
    VarnCampaignMission* screen = openMissions(kCampaignUef);
    ASSERT_NE(screen, nullptr);
    // Joins the names of all visible difficulty pictures. No visible picture gives an empty text
    // and two give a longer one, so comparing with a single name proves that exactly one is shown.
    const auto shown = [&] {
        std::string visible;
        for (const char* name :
             {"ImageViewDifficultNormal", "ImageViewDifficultHard", "ImageViewDifficultVeryHard"})
            if (widget(name)->isVisible()) visible += name;
        return visible;
    };
    EXPECT_EQ(shown(), "ImageViewDifficultNormal");
    // The label steps through 0, 1, 2 and back to 0. The second step touches the shown picture
    // itself, which must leave the difficulty at 1.
    const struct {
        const char* touched;
        const char* shown;
        int difficulty;
        const char* reward;  // the reward picture of mission 1 then
    } kSteps[] = {
        {"LabelBMFontChange", "ImageViewDifficultHard", 1, "vs_Credits.png"},
        {"ImageViewDifficultHard", "ImageViewDifficultHard", 1, "vs_Credits.png"},
        {"LabelBMFontChange", "ImageViewDifficultVeryHard", 2, "vs_Credits.png"},
        {"LabelBMFontChange", "ImageViewDifficultNormal", 0, "vs_Credits.png"},
    };
    for (const auto& s : kSteps) {
        SCOPED_TRACE(std::string(s.touched) + " -> " + s.shown);
        touch(s.touched);
        EXPECT_EQ(shown(), s.shown);
        EXPECT_EQ(screen->_getDifficaltyTag(), s.difficulty);
        // The setting follows each change at once, without waiting for Play.
        EXPECT_EQ(setting().getDifficultTag(), s.difficulty);
        ASSERT_NE(rewardPicture(), nullptr);
    }
    // The conditions follow the mission and the difficulty, typed out letter by letter.
    touch("LabelBMFontChange");
    // The loop ended at normal, so the touch above leads to hard. Ten seconds let the typing
    // finish, as an earlier look would find only part of the sentence.
    step(10);
    auto* win = dynamic_cast<engine::Label*>(
        findByName("ImageViewWin")->getChildByTag(VarnCampaignMission::kTagTypedText));
    ASSERT_NE(win, nullptr);
    EXPECT_EQ(win->getString(), "Victory! We have taken the orbital relay. A hard-won victory, commander.");
}

TEST_F(CampaignScreensTest, RewardPicturesFollowTheTokenKind) {
    // The start of the token picks the folder, and case counts: "Cardback_ISD" is a card back,
    // while "cardback_UEF" falls through to the card faces like any other name. For credits one
    // picture serves, and the amount plays no part in its path.
    const struct {
        const char* token;
        const char* picture;
    } kCases[] = {
        {"", ""},
        {"a_pilot", "images/avatars/a_pilot.png"},
        {"Cardback_ISD", "images/cardback/Cardback_ISD.png"},
        {"item_booster5", "images/boosters/item_booster5.png"},
        {"credit_25", "vs_Credits.png"},
        {"CampaignKHT", "images/campaign/CampaignKHT.png"},
        {"uef_sniper", "images/cardface/uef_sniper.png"},
        {"cardback_UEF", "images/cardface/cardback_UEF.png"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.token);
        EXPECT_EQ(VarnCampaignMission::rewardPicture(c.token), c.picture);
    }
}

TEST_F(CampaignScreensTest, RewardFilesGiveEachMissionAndDifficultyItsToken) {
    // A later object overrides, other members and non-text values are left out, a missing or broken
    // file leaves its mission without rewards.
    writeDataFile("campaign/campaign_uef/mission1/reward.json",
                  R"([{"Reward0": "credit_5", "Reward1": 7, "Other": "x"}, {"Reward0": "a_pilot"}])");
    writeDataFile("campaign/campaign_uef/mission2/reward.json", "not json");
    writeDataFile("campaign/campaign_uef/mission3/reward.json", "[]");
    VarnCampaignMission* screen = openMissions(kCampaignUef);
    ASSERT_NE(screen, nullptr);
    // Three tokens for each of five missions, at index (mission - 1) * 3 + difficulty. Mission 4
    // at normal is index 9, "uef_apc", and mission 5 at very hard is index 14. Missions 2 and 3
    // keep three empty entries each, so the later missions do not move up.
    const std::vector<std::string> expected = {"a_pilot",
                                               "",
                                               "",
                                               "",
                                               "",
                                               "",
                                               "",
                                               "",
                                               "",
                                               "uef_apc",
                                               "uef_commando",
                                               "item_booster12",
                                               "credit_150",
                                               "Cardback_UEFElite",
                                               "Cardback_KHTElite"};
    EXPECT_EQ(screen->getRewardTokens(), expected);

    // A card reward wears its faction's frame; a mission without a reward shows none.
    screen->_setSelectLine(4);
    ASSERT_NE(rewardPicture(), nullptr);
    ASSERT_NE(rewardPicture()->getChildByTag(VarnCampaignMission::kTagRewardCardFrame), nullptr);
    screen->_setSelectLine(2);
    EXPECT_EQ(rewardPicture(), nullptr);
}

TEST_F(CampaignScreensTest, ACampaignNameThatLeavesItsFolderReadsNoFile) {
    // The row itself is a normal owned campaign, so it is the name alone that stops the reading.
    // The name becomes part of the reward files' path, and "../" would lead out of the campaign
    // folder.
    own(5, "../campaign_uef", "UEF");
    VarnCampaignMission* screen = openMissions(5);
    ASSERT_NE(screen, nullptr);
    // A refused name still leaves a full-sized list of empty tokens, so looking up any mission and
    // difficulty stays in range.
    EXPECT_EQ(screen->getRewardTokens(), std::vector<std::string>(VarnCampaignMission::kRewardCount));
    EXPECT_TRUE(logContains("campaign name \"../campaign_uef\" refused"));
    EXPECT_FALSE(logContains("mission1/reward"));
    EXPECT_EQ(rewardPicture(), nullptr);
}

TEST_F(CampaignScreensTest, PlayStoresTheMissionAndItsRewardAndOpensOneBattle) {
    // The win at mission 1 is needed to unlock mission 2, since Play is hidden for a locked
    // mission.
    won(kCampaignUef, 1, 0);
    VarnCampaignMission* screen = openMissions(kCampaignUef);
    ASSERT_NE(screen, nullptr);
    touch("mission2");
    touch("LabelBMFontChange");
    const engine::Vec2 play = worldCentre("ButtonPlay");
    // Two taps in the same moment: the second must not start another battle, which the single
    // "VarnGame()" line in the log confirms.
    tap(play);
    tap(play);
    EXPECT_EQ(setting().getGameType(), VarnGameSetting::kGameTypeCampaign);
    EXPECT_EQ(setting().getMissionId(), 2);
    EXPECT_EQ(setting().getDifficultTag(), 1);
    EXPECT_EQ(setting().getMissionReward(), "item_booster5");
    ASSERT_TRUE(
        runUntil([&] { return dynamic_cast<VarnGame*>(runningScene()->getChildByTag(0)) != nullptr; }, 1));
    EXPECT_EQ(logCount("VarnGame()"), 1u);
    // The battle's scene carries a pointer to the same setting record, not to a copy, so the
    // choices stored by Play reach it.
    EXPECT_EQ(runningScene()->getUserData(), &setting());
}

TEST_F(CampaignScreensTest, CancelReturnsToTheMenuWithTheRecord) {
    ASSERT_NE(openMissions(kCampaignUef), nullptr);
    touch("ButtonCancel");
    ASSERT_TRUE(
        runUntil([&] { return dynamic_cast<VarnMenu*>(runningScene()->getChildByTag(0)) != nullptr; }, 1));
    EXPECT_EQ(runningScene()->getUserData(), &setting());
    // The destructor's log line shows that the mission list was really released and not kept alive
    // behind the menu.
    EXPECT_TRUE(logContains("~VarnCampaignMission()"));
}

}  // namespace
}  // namespace varn::test
