// The campaign path of the menus: the mission line, on the real campaign texts and sprite sheets,
// stepped in simulated time.
#include <gtest/gtest.h>

#include <string>

#include "data/VarnCamLocalized.h"
#include "engine/nodes/Scene.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/ui/Text.h"
#include "menus/VarnMissionName.h"
#include "tests/screens/menus/MenusTest.h"

namespace varn::test {
namespace {

constexpr const char* kCampaignUef = "campaign_uef";
// The colour a UEF line takes when selected. The test of the whole mission list expects the same
// value there.
const engine::Color3B kFactionUef{9, 89, 255};

// Tests the mission line alone, without the mission list around it. The line is put straight into
// the test's scene, and the tests set its colour and states themselves.
class CampaignTest : public MenusTest {
protected:
    void SetUp() override {
        MenusTest::SetUp();
        VarnCamLocalized::purge();
        for (const char* sheet : {"graphics/GameElements0.plist", "graphics/RewardVictoryIcon0.plist",
                                  "graphics/CardFrame0.plist", "graphics/CardFace0.plist"}) {
            // The sheets must be loaded before a line is built from their pictures. If one fails,
            // the ASSERT ends SetUp, and gtest then skips the test body but still runs TearDown.
            ASSERT_TRUE(engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(sheet)) << sheet;
        }
    }
    void TearDown() override {
        VarnCamLocalized::purge();
        MenusTest::TearDown();
    }

    VarnMissionName* addLine(int mission, bool normal, bool hard, bool veryHard) {
        VarnMissionName* line = VarnMissionName::create(mission, normal, hard, veryHard);
        // Being in the running scene is what lets the line's move action advance with step(). The
        // scene holds the line, and the returned pointer is valid until the line is removed.
        if (line) scene()->addChild(line);
        return line;
    }
};

std::string titleOf(const VarnMissionName* line) {
    auto* title = dynamic_cast<engine::ui::TextBMFont*>(line->getChildByTag(VarnMissionName::kTagTitle));
    // A missing title gives a readable text in place of a null pointer, so the comparison fails
    // with a message and not with a crash. The line itself must not be null.
    return title ? title->getString() : "<no title>";
}

TEST_F(CampaignTest, MissionLineLightsTheStarsOfTheDifficultiesWon) {
    struct Case {
        const char* name;
        bool won[3];
    };
    const Case kCases[] = {
        {"none", {false, false, false}},
        {"hard only", {false, true, false}},
        {"normal and very hard", {true, false, true}},
        {"all", {true, true, true}},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        VarnMissionName* line = addLine(1, c.won[0], c.won[1], c.won[2]);
        ASSERT_NE(line, nullptr);
        float lastX = 0;
        for (int d = 0; d < VarnMissionName::kDifficultyCount; ++d) {
            // The stars are tagged with their difficulty, 0 to 2, so the loop index finds them
            // directly. An unlit star is the same picture tinted black.
            const engine::Node* star = line->getChildByTag(d);
            ASSERT_NE(star, nullptr);
            EXPECT_EQ(star->getColor(), c.won[d] ? engine::Color3B::WHITE : engine::Color3B::BLACK);
            EXPECT_EQ(line->isReceived(d), c.won[d]);
            EXPECT_GT(star->getPositionX(), lastX) << "stars stand left to right from x 250";
            lastX = star->getPositionX();
        }
        EXPECT_FLOAT_EQ(line->getChildByTag(0)->getPositionX(), 250);
        // A difficulty outside 0 to 2 counts as not won, on either side of the range.
        EXPECT_FALSE(line->isReceived(-1));
        EXPECT_FALSE(line->isReceived(3));
        line->removeFromParent();
    }
}

TEST_F(CampaignTest, MissionLineTitleIsTheCampaignsFormatWithTheNumber) {
    // No campaign texts are loaded yet, so the title shows the fallback text. Loading has to come
    // before the line is made for it to get "Mission 3".
    EXPECT_EQ(titleOf(addLine(3, false, false, false)), VarnCamLocalized::kNotFilePath);
    VarnCamLocalized::loadFile(kCampaignUef);
    VarnMissionName* line = addLine(3, false, false, false);
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(titleOf(line), "Mission 3");
    EXPECT_EQ(line->getOpacity(), 150);
    EXPECT_EQ(line->getColor(), engine::Color3B::BLACK) << "idle look";
    // The line is faded to 150 but its title stays fully opaque, so the title does not take over
    // the opacity of its parent.
    EXPECT_EQ(line->getChildByTag(VarnMissionName::kTagTitle)->getOpacity(), 255);
    EXPECT_TRUE(logContains("VarnMissionName()"));
    // The bar, the stars and the title font are all in the package.
    EXPECT_FALSE(logContains("not found"));
    EXPECT_FALSE(logContains("no size for image"));
    EXPECT_EQ(line->getContentSize().width, 380);
}

TEST_F(CampaignTest, SelectedMissionLineSlidesRightInTheFactionColour) {
    VarnMissionName* line = addLine(1, false, false, false);
    ASSERT_NE(line, nullptr);
    line->setPosition({0, 200});
    line->setActiveColor(kFactionUef);

    line->setStatusMissionName(true);
    EXPECT_EQ(line->getColor(), kFactionUef);
    EXPECT_NE(line->getActionByTag(VarnMissionName::kActionTagMove), nullptr);
    // The colour changes at once, but the move takes time. After 0.05 s the line is strictly
    // between its two places, and after 0.11 s in total it must have arrived.
    step(0.05);
    EXPECT_GT(line->getPositionX(), 0);
    EXPECT_LT(line->getPositionX(), VarnMissionName::kSelectedX);
    step(0.06);
    EXPECT_FLOAT_EQ(line->getPositionX(), VarnMissionName::kSelectedX);
    EXPECT_FLOAT_EQ(line->getPositionY(), 200);

    // A finger on the line shows it white over the selection; selecting again lifts the finger.
    line->setTouchMissionName(true);
    EXPECT_EQ(line->getColor(), engine::Color3B::WHITE);
    line->setTouchMissionName(false);
    EXPECT_EQ(line->getColor(), kFactionUef);
    // The finger's white wins over the selection's colour, and that wins over black. Changing the
    // selection clears the touch as well, otherwise the line would stay white here.
    line->setTouchMissionName(true);
    line->setStatusMissionName(false);
    EXPECT_FALSE(line->isTouchedMission());
    EXPECT_EQ(line->getColor(), engine::Color3B::BLACK);
    step(0.11);
    EXPECT_FLOAT_EQ(line->getPositionX(), 0);
    EXPECT_FLOAT_EQ(line->getPositionY(), 200);
}

TEST_F(CampaignTest, DisabledMissionLineDimsItsTitleAndCanStillBeSelected) {
    VarnMissionName* line = addLine(2, false, false, false);
    ASSERT_NE(line, nullptr);
    line->setDisabledMission(true);
    EXPECT_TRUE(line->isDisabledMission());
    EXPECT_EQ(line->getChildByTag(VarnMissionName::kTagTitle)->getOpacity(), 100);
    line->setActiveColor(kFactionUef);
    line->setStatusMissionName(true);
    step(0.11);
    EXPECT_TRUE(line->isSelectedMission());
    EXPECT_FLOAT_EQ(line->getPositionX(), VarnMissionName::kSelectedX);
    // Selecting a locked line moves it but must not brighten its title. Only lifting the lock
    // brings the opacity from 100 back to 255.
    EXPECT_EQ(line->getChildByTag(VarnMissionName::kTagTitle)->getOpacity(), 100);
    line->setDisabledMission(false);
    EXPECT_EQ(line->getChildByTag(VarnMissionName::kTagTitle)->getOpacity(), 255);
}

}  // namespace
}  // namespace varn::test
