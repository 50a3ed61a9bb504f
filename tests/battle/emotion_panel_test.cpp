// The emote panel of an online battle on a real battle layout and the real emote lists: what it
// loads for the deck's factions, how its strip sizes, how the small avatar slides it, what a touched
// emote shows and sends, the cool-down, and the opponent's emotes.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Classes/GameScene/VarnEmotionPanel.h"
#include "Classes/GameScene/VarnGame.h"
#include "Classes/GameScene/VarnGameTags.h"
#include "data/VarnGameSetting.h"
#include "engine/application/TouchInput.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/ui/Helper.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ScrollView.h"
#include "online/VarnRequestMultiplayer.h"
#include "tests/battle/BattleTest.h"
#include "tests/support/TempDir.h"

namespace varn::test {
namespace {

using namespace varn_game;

constexpr int kOnline = VarnGameSetting::kGameTypeOnline;
// A little longer than the slide itself, so that the movement has ended when the step is over.
constexpr double kSlide = VarnEmotionPanel::kSlideSeconds + 0.05;
// The emote pictures are 60 points wide.
constexpr float kPictureWidth = 60;

// Numbering starts at 1: "uef" with a count of 2 gives emote_uef_1 and emote_uef_2.
std::vector<std::string> numbered(const char* faction, int count) {
    std::vector<std::string> names;
    for (int i = 1; i <= count; ++i)
        names.push_back(std::string("emote_") + faction + "_" + std::to_string(i));
    return names;
}

// Takes the first list by value and extends that copy, which leaves the caller's list as it was.
std::vector<std::string> joined(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

class EmotionPanelTest : public BattleTest {
protected:
    void SetUp() override {
        // The base class sets up first, as the sprite frames are loaded into what it prepares.
        BattleTest::SetUp();
        ASSERT_TRUE(
            engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("graphics/Emotions0.plist"));
    }

    // An online battle of a deck of those factions, its versus screen over and its panel made.
    VarnGame* openOnline(const char* factions, int gameType = kOnline) {
        // Saved before the battle opens, because the panel picks its emote lists from the factions
        // of the saved deck.
        saveDeck(1, {{"uef_rifleman", 3}, {"uef_grenadier", 2}}, factions);
        VarnGame* game = openBattle(gameType);
        stepPastDeal();
        return game;
    }

    // Gives null when any step on the way is absent, so tests can check the result instead of
    // failing inside the search.
    engine::ui::ScrollView* strip() const {
        engine::Node* node = findByTags({VarnGame::kLayerTag, kTagLayoutRoot, kTagEmotion});
        return node ? dynamic_cast<engine::ui::ScrollView*>(
                          engine::ui::seekWidgetByName(node, "ScrollViewEmotion"))
                    : nullptr;
    }
    // The slide moves a node five levels above the strip, not the strip itself. A change in the
    // depth of the layout has to be followed here. Null comes back if the chain of parents is
    // shorter.
    engine::Node* slidingPanel() const {
        engine::Node* node = strip();
        for (int i = 0; i < 5 && node; ++i) node = node->getParent();
        return node;
    }
    // A picture's tag is its index in the list of names, counted from 0. A place without a picture
    // gives null.
    engine::ui::ImageView* picture(int index) const {
        return strip() ? dynamic_cast<engine::ui::ImageView*>(strip()->getChildByTag(index)) : nullptr;
    }
    // The emote clouds standing on the battle layout.
    std::vector<engine::Node*> clouds() const {
        // Clouds carry no tag that could be searched for, so they are told apart as sprites
        // directly on the layout root with a z order of 1000.
        std::vector<engine::Node*> found;
        engine::Node* root = findByTags({VarnGame::kLayerTag, kTagLayoutRoot});
        for (engine::Node* child : root->getChildren())
            if (dynamic_cast<engine::Sprite*>(child) && child->getLocalZOrder() == 1000)
                found.push_back(child);
        return found;
    }
    // Calls the handler directly and skips the search for a node under the finger, so it also
    // works for pictures that lie outside the screen.
    void touch(engine::ui::ImageView* image, engine::ui::TouchEventType event) {
        battle()->getEmotionPanel()->_onTouchEmotion(image, event);
    }
};

// One deck and game type, with the names expected in order. The scrolls flag tells which of two
// widths the inside of the strip must have.
struct LoadCase {
    const char* name;
    const char* factions;
    int gameType;
    std::vector<std::string> names;
    bool scrolls;
};

// Eight pictures scroll and seven do not, so the cases stand on both sides of the limit. The draft
// case saves a deck of faction 3 and still expects list 0.
TEST_F(EmotionPanelTest, TheDecksFactionsChooseTheListsAndMoreThanSevenPicturesScroll) {
    const LoadCase cases[] = {
        {"factions 0 and 3: list 0 then list 3", "100100", kOnline,
         joined(numbered("uef", 5), numbered("neu", 3)), true},
        {"factions 1 and 2: seven pictures", "011000", kOnline,
         joined(numbered("bae", 4), numbered("kht", 3)), false},
        {"no faction: list 0", "000000", kOnline, numbered("uef", 5), false},
        {"a draft deck: list 0 whatever the saved deck", "000100", VarnGameSetting::kGameTypeDraft,
         numbered("uef", 5), false},
    };
    for (const LoadCase& c : cases) {
        SCOPED_TRACE(c.name);
        VarnGame* game = openOnline(c.factions, c.gameType);
        ASSERT_NE(game, nullptr);
        VarnEmotionPanel* panel = game->getEmotionPanel();
        ASSERT_NE(panel, nullptr);
        // The order matters as well as the content, since the index of a name is also the tag and
        // the place of its picture.
        EXPECT_EQ(panel->getEmotionNames(), c.names);
        for (size_t i = 0; i < c.names.size(); ++i) {
            engine::ui::ImageView* image = picture(static_cast<int>(i));
            ASSERT_NE(image, nullptr) << i;
            EXPECT_EQ(image->getName(), c.names[i]);
            // A gap of 0.08 picture widths stands before each picture. The first centre is at 60 *
            // 0.58 = 34.8 and each further one lies 64.8 points to the right.
            EXPECT_FLOAT_EQ(image->getPositionX(), kPictureWidth * (0.5f + 0.08f + 1.08f * i));
        }
        const float width = strip()->getInnerContainerSize().width;
        // Eight pictures need 60 * (8 * 1.08 + 0.08) = 523.2 points. A list that fits leaves the
        // inside as wide as the strip, so there is nothing to scroll.
        const float expected =
            c.scrolls ? kPictureWidth * (1.08f * c.names.size() + 0.08f) : strip()->getContentSize().width;
        EXPECT_FLOAT_EQ(width, expected);
        // Parked below the screen by the height of its frame.
        EXPECT_FALSE(panel->isShowEmotionPanel());
        EXPECT_FLOAT_EQ(slidingPanel()->getPositionY(),
                        -strip()->getParent()->getParent()->getContentSize().height);
    }
}

TEST_F(EmotionPanelTest, ABlankLineLeavesAGapAndANameWithoutPictureKeepsItsPlace) {
    TempDir lists;
    // Windows line ends and no line end after the last name: neither may end up in a name or cost
    // an entry.
    lists.write("dataemotion/listemotion0", "emote_uef_1\r\n\r\nemote_nobody\r\nemote_uef_2");
    // Added before the battle opens, as the panel reads its list then. The path must be searched
    // ahead of the others for this file to replace the regular list.
    engine::FileUtils::getInstance()->addSearchPath(lists.str(), true);
    VarnGame* game = openOnline("100000");
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(game->getEmotionPanel()->getEmotionNames(),
              (std::vector<std::string>{"emote_uef_1", "", "emote_nobody", "emote_uef_2"}));
    EXPECT_NE(picture(0), nullptr);
    // Nothing is drawn for the blank line or for the name without a picture, yet both still use up
    // an index.
    EXPECT_EQ(picture(1), nullptr);
    EXPECT_EQ(picture(2), nullptr);
    ASSERT_NE(picture(3), nullptr);
    // Index 3 stands at 60 * (0.58 + 3 * 1.08) = 229.2, as if the two places before it were
    // filled.
    EXPECT_FLOAT_EQ(picture(3)->getPositionX(), kPictureWidth * (0.5f + 0.08f + 1.08f * 3));
}

TEST_F(EmotionPanelTest, TheSmallAvatarSlidesThePanelUpAndDownAndASlideTakesNoSecondRequest) {
    VarnGame* game = openOnline("100000");
    ASSERT_NE(game, nullptr);
    VarnEmotionPanel* panel = game->getEmotionPanel();
    ASSERT_TRUE(tap("ImageViewFrame"));
    EXPECT_TRUE(panel->isMoving());
    // The strip accepts touches from the start of the slide up, not from its end.
    EXPECT_TRUE(strip()->isTouchEnabled());
    // A second touch during the slide is dropped.
    ASSERT_TRUE(tap("ImageViewFrame"));
    step(kSlide);
    EXPECT_TRUE(panel->isShowEmotionPanel());
    // Both taps reached the handler, which logs them, but the panel is up: the second tap was
    // turned away there and did not reverse the slide.
    EXPECT_EQ(logCount("_onTouchSmallAvatar"), 2u);

    ASSERT_TRUE(tap("ImageViewFrame"));
    // On the way down the strip stops taking touches at once, so no emote can be chosen from a
    // panel that is leaving.
    EXPECT_FALSE(strip()->isTouchEnabled());
    step(kSlide);
    EXPECT_FALSE(panel->isShowEmotionPanel());
    EXPECT_FALSE(panel->isMoving());
    EXPECT_LT(slidingPanel()->getPositionY(), 0);
}

// A duel creates no panel, so the avatar's touch must cope with a null one: it logs nothing and
// leaves the emote node hidden.
TEST_F(EmotionPanelTest, ASmallAvatarTouchInABattleWithoutPanelChangesNothing) {
    saveDeck(1, {{"uef_rifleman", 3}, {"uef_grenadier", 2}}, "100000");
    VarnGame* game = openBattle(VarnGameSetting::kGameTypeDuel);
    stepPastDeal();
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(game->getEmotionPanel(), nullptr);
    ASSERT_TRUE(tap("ImageViewFrame"));
    EXPECT_FALSE(logContains("_onTouchSmallAvatar"));
    EXPECT_FALSE(findByTags({VarnGame::kLayerTag, kTagLayoutRoot, kTagEmotion})->isVisible());
}

TEST_F(EmotionPanelTest, ATouchedEmoteShowsItsCloudAndQueuesItsNameButNotDuringTheCoolDown) {
    VarnGame* game = openOnline("100000");
    ASSERT_NE(game, nullptr);
    VarnEmotionPanel* panel = game->getEmotionPanel();
    // Declared in the test and lent to the panel by address, so the panel has to let go of it
    // before the test ends.
    VarnRequestMultiplayer link;
    panel->setRequestMultiplayer(&link);
    panel->showEmotionPanel();
    step(kSlide);

    // The strip hangs below the screen's lower edge, so only the top of an emote shows (its centre is
    // off the screen): the finger touches what shows.
    engine::Node* emote = findByName("emote_uef_2");
    ASSERT_NE(emote, nullptr);
    const engine::Vec2 centre = engine::TouchInput::worldCentre(emote);
    // Raises the touch to 5 points above the lower edge when the centre lies lower. A centre at
    // -10 is touched at 5, one at 20 stays at 20.
    tap(engine::Vec2(centre.x, std::max(centre.y, 5.0f)));
    ASSERT_EQ(clouds().size(), 1u);
    EXPECT_EQ(clouds().front()->getPosition(), engine::Point(150, 250));
    // The name waits in the link as the emote to send, which is how the test sees what would go
    // out.
    EXPECT_EQ(link.getEmotionName(), "emote_uef_2");
    EXPECT_TRUE(panel->isCoolingDown());
    // Choosing an emote also sends the panel down again without a touch on the avatar.
    step(kSlide);
    EXPECT_FALSE(panel->isShowEmotionPanel());

    // During the cool-down the highlight is red and the touch sends nothing.
    touch(picture(0), engine::ui::TOUCH_EVENT_BEGAN);
    auto* highlight = picture(0)->getChildByTag(VarnEmotionPanel::kTagHighlight);
    ASSERT_NE(highlight, nullptr);
    EXPECT_EQ(highlight->getColor(), engine::Color3B(255, 0, 0));
    // Still red when the touch ends after the cool-down is over.
    step(VarnEmotionPanel::kCoolDownSeconds);
    // The cool-down is over before the finger lifts, so the refusal below can only come from what
    // was decided when the touch began.
    EXPECT_FALSE(panel->isCoolingDown());
    touch(picture(0), engine::ui::TOUCH_EVENT_ENDED);
    EXPECT_EQ(picture(0)->getChildByTag(VarnEmotionPanel::kTagHighlight), nullptr);
    // Still the first emote's name. Together with the single cloud this shows that the red touch
    // neither sent nor displayed anything.
    EXPECT_EQ(link.getEmotionName(), "emote_uef_2");
    EXPECT_EQ(clouds().size(), 1u);

    // A touch begun after the cool-down is green and sends.
    touch(picture(0), engine::ui::TOUCH_EVENT_BEGAN);
    EXPECT_EQ(picture(0)->getChildByTag(VarnEmotionPanel::kTagHighlight)->getColor(),
              engine::Color3B(0, 255, 0));
    touch(picture(0), engine::ui::TOUCH_EVENT_ENDED);
    EXPECT_EQ(link.getEmotionName(), "emote_uef_1");
    // Each cloud has gone after its 4 s.
    step(4.1);
    EXPECT_TRUE(clouds().empty());
    // Takes the link back before it is destroyed at the end of this scope. The battle and its
    // panel live on until the fixture is torn down.
    panel->setRequestMultiplayer(nullptr);
}

// No link is set here. Showing the cloud and starting the cool-down must not depend on one.
TEST_F(EmotionPanelTest, WithoutALinkTheEmoteIsShownAndACancelledTouchSendsNothing) {
    VarnGame* game = openOnline("100000");
    ASSERT_NE(game, nullptr);
    VarnEmotionPanel* panel = game->getEmotionPanel();
    touch(picture(1), engine::ui::TOUCH_EVENT_BEGAN);
    touch(picture(1), engine::ui::TOUCH_EVENT_CANCELED);
    // A cancelled touch removes its highlight like a finished one but has no other effect, so the
    // next touch is free to send.
    EXPECT_EQ(picture(1)->getChildByTag(VarnEmotionPanel::kTagHighlight), nullptr);
    EXPECT_TRUE(clouds().empty());
    EXPECT_FALSE(panel->isCoolingDown());
    touch(picture(1), engine::ui::TOUCH_EVENT_BEGAN);
    touch(picture(1), engine::ui::TOUCH_EVENT_ENDED);
    EXPECT_EQ(clouds().size(), 1u);
    EXPECT_TRUE(panel->isCoolingDown());
}

// The deck is of faction 0 only, yet emote_kht_2 is shown: a name counts as known when any emote
// list holds it. Other text from the opponent, such as a path or an empty name, is dropped with a
// log line and not used to look up a picture.
TEST_F(EmotionPanelTest, AnOpponentsEmoteIsShownOnlyWhenAnEmoteListHoldsItsName) {
    VarnGame* game = openOnline("100000");
    ASSERT_NE(game, nullptr);
    const struct {
        const char* name;
        bool shown;
    } cases[] = {{"emote_kht_2", true},
                 {"emote_kht_9", false},
                 {"../../images/whitepoint", false},
                 {"", false},
                 {"cloud1", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Counted per case, because the log still holds the lines of the earlier names.
        const size_t ignored = logCount("VarnGame: unknown emote");
        game->_calbackMultiplayerGetEmotionName(c.name);
        EXPECT_EQ(clouds().size(), c.shown ? 1u : 0u);
        EXPECT_EQ(logCount("VarnGame: unknown emote") - ignored, c.shown ? 0u : 1u);
        if (c.shown) {
            EXPECT_EQ(clouds().front()->getPosition(), engine::Point(1130, 518));
        }
        // Lets a shown cloud run out, so that the next case starts with none on the layout.
        step(4.1);
        EXPECT_TRUE(clouds().empty());
    }
}

}  // namespace
}  // namespace varn::test
