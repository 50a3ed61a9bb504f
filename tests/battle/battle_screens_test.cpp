// The screens around a battle on a real battle: the weather of the background tag, the badges and
// avatars of the versus screen, and the end: the reward roll and the results the battle writes
// through the results manager into the player's data base, once.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/GameEffects/VarnZoomAnimate.h"
#include "Classes/GameScene/VarnGame.h"
#include "Classes/GameScene/VarnGameTags.h"
#include "data/VarnGameSetting.h"
#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureAnimation.h"
#include "engine/armature/ArmatureDataManager.h"
#include "engine/armature/Bone.h"
#include "engine/nodes/Scene.h"
#include "engine/render/LabelBMFont.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/ui/Helper.h"
#include "engine/ui/Text.h"
#include "menus/VarnMenu.h"
#include "online/VarnDraftChallenge.h"
#include "store/VarnDBConnection.h"
#include "store/VarnWorkingDB.h"
#include "tests/battle/BattleTest.h"

namespace varn::test {
namespace {

using namespace varn_game;

constexpr int kDuel = VarnGameSetting::kGameTypeDuel;
constexpr int kOnline = VarnGameSetting::kGameTypeOnline;
// The game-over panel rises 2.7 s after the game over; one reward loop lasts 3 s.
constexpr double kRiseSeconds = 3;
// Room for four loops of 3 s. The finished duel uses it as a limit that ends early, while the
// battle without rewards steps all 12 s to show that the panel stays.
constexpr double kRollSeconds = 12;
// Expected both on the rating badge and on the title of the second reward loop, so a change of
// this colour in the battle touches two tests.
const engine::Color3B kRankColour(236, 212, 12);
const engine::Color3B kWinsColour(88, 185, 255);

// Reads the battle from outside: the lookups below start at the layout root on each call, so they
// follow whichever battle runs now, and the data base is read through a connection of its own.
class BattleScreensTest : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        for (const char* sheet : {"graphics/RewardVictoryIcon0.plist", "graphics/Emotions0.plist"})
            ASSERT_TRUE(engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(sheet)) << sheet;
        for (const char* file : {"animations/RewardVictory.ExportJson", "animations/SkipTurn.ExportJson"})
            ASSERT_TRUE(engine::ArmatureDataManager::getInstance()->addArmatureFileInfo(file)) << file;
        // Both decks hold 3 + 2 = 5 cards, exactly one hand, and name a single faction.
        for (int deck : {1, 2}) saveDeck(deck, {{"uef_rifleman", 3}, {"uef_grenadier", 2}}, "100000");
    }

    engine::Node* root() const { return findByTags({VarnGame::kLayerTag, kTagLayoutRoot}); }
    // Finds the node by tag among the root's direct children, then the widget by name below it.
    // The result is null when the root or the tagged node is missing, so a test asserts on it or
    // relies on an earlier check before using it.
    engine::ui::Widget* widget(int nodeTag, const char* name) const {
        engine::Node* node = root() ? root()->getChildByTag(nodeTag) : nullptr;
        return node ? engine::ui::seekWidgetByName(node, name) : nullptr;
    }
    // Null stands for several states: no game-over panel, no roll begun, or a roll already
    // removed. The tests therefore wait for non-null to catch the start and for null to catch the
    // end.
    engine::Armature* rewardRoll() const {
        engine::Node* gameOver = root() ? root()->getChildByTag(kTagGameOver) : nullptr;
        return gameOver ? dynamic_cast<engine::Armature*>(gameOver->getChildByTag(10)) : nullptr;
    }
    bool menuRuns() const { return runningScene() && runningScene()->getTag() == VarnMenu::kSceneTag; }

    // Takes the first column of the first row as a number. A data base that does not open, a
    // failed query and an empty result all give -1. Each call opens a new connection, so it sees
    // what the battle has stored by then.
    static int number(const std::string& sql) {
        VarnDBConnection db;
        if (!db.open(VarnWorkingDB::dataBasePath())) return -1;
        auto table = db.query(sql);
        return table.ok && !table.empty() ? VarnDBTable::toInt(table.text(0, 0)) : -1;
    }
    static int credits() { return number("select Credits from PlayerSetting where Id = 1"); }
    static int logRows() { return number("select count(*) from LogGamesPlayed"); }

    // The bitmap-font number of the badge beside a name panel's label.
    engine::LabelBMFont* badgeNumber(int panelTag, const char* panel) const {
        engine::ui::Widget* names = widget(panelTag, panel);
        if (!names) return nullptr;
        // Tag 1 alone is not enough: the name's node in the same panel carries it too. The cast to
        // a bitmap-font label picks out the badge.
        for (engine::Node* child : names->getChildren())
            if (auto* label = dynamic_cast<engine::LabelBMFont*>(child); label && child->getTag() == 1)
                return label;
        return nullptr;
    }
};

// What one background tag must put on the screen: the number of particle systems directly under
// the layout root, a lightning sprite there, and a fire sprite under the background node.
struct WeatherCase {
    const char* name;
    int tag;
    int particles;
    bool lightning;
    bool fire;
};

// Opens a fresh battle for each tag and counts the effect nodes by type and parent. The tags -1
// and 4 lie just outside the range 0 to 3 and must give a plain background, not a failure.
TEST_F(BattleScreensTest, ABackgroundTagBringsItsWeatherAndAnyOtherTagNone) {
    const WeatherCase cases[] = {
        {"dust", 0, 1, false, false},
        {"rain and lightning", 1, 1, true, false},
        {"green rain and a burning horizon", 2, 1, false, true},
        {"snow", 3, 1, false, false},
        {"below the tags", -1, 0, false, false},
        {"past the tags", 4, 0, false, false},
    };
    for (const WeatherCase& c : cases) {
        SCOPED_TRACE(c.name);
        // An online battle keeps the background the lobby chose.
        setting().setBackgroundTag(c.tag);
        ASSERT_NE(openBattle(kOnline), nullptr);
        step(1);
        int particles = 0;
        bool lightning = false;
        // Lightning and fire are both sprites at z-order 100; the parent alone tells them apart.
        // This loop looks under the root, the later one under the background.
        for (engine::Node* child : root()->getChildren()) {
            if (dynamic_cast<engine::ParticleSystem*>(child)) ++particles;
            if (dynamic_cast<engine::Sprite*>(child) && child->getLocalZOrder() == 100) lightning = true;
        }
        EXPECT_EQ(particles, c.particles);
        EXPECT_EQ(lightning, c.lightning);
        engine::Node* background = root()->getChildByTag(kTagBackground);
        ASSERT_NE(background, nullptr);
        bool fire = false;
        for (engine::Node* child : background->getChildren())
            if (dynamic_cast<engine::Sprite*>(child) && child->getLocalZOrder() == 100) fire = true;
        EXPECT_EQ(fire, c.fire);
        // The zoom view has to be the background's first child; a node placed before it would make
        // this cast fail.
        auto* view = dynamic_cast<VarnZoomAnimate*>(background->getChildren().front());
        ASSERT_NE(view, nullptr);
        engine::Node* picture = view->getChildByTag(VarnZoomAnimate::kTagPicture);
        ASSERT_NE(picture, nullptr);
        // The picture is dimmed to grey 130 for the tag with lightning. Comparing two booleans
        // also checks the reverse: under the other tags the picture must not have this colour.
        EXPECT_EQ(picture->getColor() == engine::Color3B(130, 130, 130), c.lightning);
    }
}

// The value is text because the badge is a label; the colour is expected on both sides' badges.
struct BadgeCase {
    const char* name;
    int gameType;
    const char* playerValue;
    engine::Color3B colour;
};

TEST_F(BattleScreensTest, DraftBattlesShowTheWinsBadgeAndAllOthersTheRating) {
    // These two writes supply the numbers of the player's badge: 77 for the duel and online cases,
    // 4 for the draft cases. They differ so that a badge fed from the wrong record shows up.
    ASSERT_TRUE(VarnWorkingDB().updatePlayerSetting(0, 77));
    ASSERT_TRUE(VarnWorkingDB().updateDraftSetting(4, 0));
    const BadgeCase cases[] = {
        {"duel", kDuel, "77", kRankColour},
        {"online challenge", kOnline, "77", kRankColour},
        {"draft", VarnGameSetting::kGameTypeDraft, "4", kWinsColour},
        {"draft against the bot", VarnGameSetting::kGameTypeDraftBot, "4", kWinsColour},
    };
    for (const BadgeCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Set before the battle opens, since the versus screen is built from it. The opponent's
        // badge shows 640 in all four cases, whatever the player's badge counts.
        setting().setOpponentRank(640);
        ASSERT_NE(openBattle(c.gameType), nullptr);
        step(1);
        engine::LabelBMFont* player = badgeNumber(kTagPanelPlayer1, "ImageNikePanel");
        engine::LabelBMFont* opponent = badgeNumber(kTagPanelPlayer2, "ImageNikePanel2");
        ASSERT_NE(player, nullptr);
        ASSERT_NE(opponent, nullptr);
        EXPECT_EQ(player->getString(), c.playerValue);
        EXPECT_EQ(opponent->getString(), "640");
        EXPECT_EQ(player->getColor(), c.colour);
        EXPECT_EQ(opponent->getColor(), c.colour);
        // Name and badge take turns: 2 s into the versus screen the badge stands where the name was.
        step(1.5);
        // The lookup returns the first child with tag 1, which is the name, not the badge. By now
        // 1 + 1.5 = 2.5 s have passed, so the change at 2 s is over and the two opacities are
        // opposite.
        engine::Node* name = widget(kTagPanelPlayer1, "ImageNikePanel")->getChildByTag(1);
        EXPECT_EQ(name->getOpacity(), 0);
        EXPECT_EQ(player->getOpacity(), 255);
    }
}

TEST_F(BattleScreensTest, OnlyAnAvatarOfTheAvatarListIsShown) {
    const struct {
        const char* name;
        const char* avatar;
        bool shown;
    } cases[] = {{"a listed avatar", "a_pilot", true},
                 {"a name from elsewhere", "../../Varn.db3", false},
                 {"no name", "", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The log runs on through the cases, so each case compares with the count taken before its
        // own battle opened.
        const size_t unknownBefore = logCount("VarnGame: unknown avatar");
        setting().setOpponentAvatarName(c.avatar);
        ASSERT_NE(openBattle(kDuel), nullptr);
        step(1);
        engine::ui::Widget* frame = widget(kTagPanelPlayer2, "ImageViewFrame");
        ASSERT_NE(frame, nullptr);
        bool picture = false;
        // The avatar is a sprite at z-order -10 inside the frame. The frame exists in each case; a
        // refused name just leaves this sprite out.
        for (engine::Node* child : frame->getChildren())
            if (dynamic_cast<engine::Sprite*>(child) && child->getLocalZOrder() == -10) picture = true;
        EXPECT_EQ(picture, c.shown);
        // The player's own avatar, from the data base, is a listed one.
        EXPECT_EQ(logCount("VarnGame: unknown avatar") - unknownBefore, c.shown ? 0u : 1u);
    }
}

// The last field tells whether the battle goes to the draft lobby by itself, without a touch on
// the panel.
struct NoRewardCase {
    const char* name;
    int gameType;
    bool win;
    bool leaves;
};

TEST_F(BattleScreensTest, AWonBattleWithoutRewardsKeepsThePanelUnlessItIsABotGame) {
    const NoRewardCase cases[] = {
        {"a lost duel", kDuel, false, false},
        {"a won battle of a type that earns nothing", VarnGameSetting::kGameTypeUnused, true, false},
        {"a lost draft game against the bot", VarnGameSetting::kGameTypeDraftBot, false, true},
        {"a won draft game against the bot", VarnGameSetting::kGameTypeDraftBot, true, true},
    };
    for (const NoRewardCase& c : cases) {
        SCOPED_TRACE(c.name);
        VarnGame* game = openBattle(c.gameType);
        ASSERT_NE(game, nullptr);
        stepPastDeal();
        game->_setShowGameOverWin(c.win);
        // A draft game goes back to its lobby.
        auto left = [&] {
            return runningScene() && runningScene()->getTag() == VarnDraftChallenge::kSceneTag;
        };
        // The order matters: once the lobby runs, the battle may be destroyed, so the scene is
        // asked first and the short circuit keeps the game pointer from being used. The limit is 3
        // + 1 = 4 s.
        ASSERT_TRUE(runUntil([&] { return left() || game->isRewardRolled(); }, kRiseSeconds + 1));
        if (c.leaves) {
            // The wait above may have ended on the finished roll, so the change of scene gets one
            // more second. The panel checks below are skipped because the panel goes with the
            // battle.
            EXPECT_TRUE(runUntil(left, 1));
            continue;
        }
        // The roll counts as done although no armature was created. The panel must then stay for
        // 12 s without a touch and accept the touch that leaves.
        EXPECT_EQ(rewardRoll(), nullptr);
        step(kRollSeconds);
        EXPECT_FALSE(menuRuns());
        EXPECT_TRUE(root()->getChildByTag(kTagGameOver)->isVisible());
        EXPECT_TRUE(widget(kTagGameOver, "Panel_GameOver")->isTouchEnabled());
    }
}

TEST_F(BattleScreensTest, EveryRewardRollsOneLoopTintedWithItsColour) {
    // A won online game earns two rows, credits and rating; a campaign win rolls its reward's row
    // the same way (the campaign road's tests).
    VarnGame* game = openBattle(kOnline);
    ASSERT_NE(game, nullptr);
    step(1);
    game->_setShowGameOverWin(true);
    engine::ui::Widget* panel = widget(kTagGameOver, "Panel_GameOver");
    // Touches stay off while rewards are due, so that a tap cannot cut the roll short; they come
    // back after the last loop.
    EXPECT_FALSE(panel->isTouchEnabled());
    ASSERT_TRUE(runUntil([&] { return rewardRoll() != nullptr; }, kRiseSeconds + 1));
    engine::Armature* roll = rewardRoll();
    engine::Bone* title = roll->getBone("title");
    ASSERT_NE(title, nullptr);
    const engine::Color3B colours[] = {kWinsColour /* the credits' blue */, kRankColour};
    EXPECT_EQ(title->getDisplayCount(), static_cast<int>(std::size(colours)));
    // The title holds one display per reward and gives one up after each loop. With two rewards
    // the count is 2 - 0 = 2 in the first loop and 2 - 1 = 1 in the second. The frame event is
    // logged once per loop, so a count of loop + 1 marks the moment when the new colour must be in
    // place.
    for (size_t loop = 0; loop < std::size(colours); ++loop) {
        SCOPED_TRACE(loop);
        ASSERT_TRUE(runUntil([&] { return logCount("emit a frame event (eventStartText)") == loop + 1; }, 4));
        EXPECT_EQ(title->getColor(), colours[loop]);
        EXPECT_EQ(title->getDisplayCount(), static_cast<int>(std::size(colours) - loop));
    }
    ASSERT_TRUE(runUntil([&] { return rewardRoll() == nullptr; }, 4));
    EXPECT_EQ(logCount("LOOP_COMPLETE"), std::size(colours));
    EXPECT_TRUE(panel->isTouchEnabled());
}

// An online loss whose rating change rounds to 0 earns no row at all; the panel must still take the
// touch that leaves the battle, since the menu button is refused after the game over.
TEST_F(BattleScreensTest, AnOnlineLossWithoutRowsStillLeadsBackToTheMenu) {
    // Against a far stronger rank a loss costs (0 - 1/101) x 50, truncated: nothing.
    setting().setOpponentRank(2000);
    VarnGame* game = openBattle(kOnline);
    ASSERT_NE(game, nullptr);
    step(1);
    const int creditsBefore = credits();
    const int raitingBefore = number("select Raiting from PlayerSetting where Id = 1");
    game->_setShowGameOverWin(false);
    engine::ui::Widget* panel = widget(kTagGameOver, "Panel_GameOver");
    ASSERT_NE(panel, nullptr);
    // This state must be reached without a single row too; the end of the rise has to set it, as
    // no loop will finish to do so.
    ASSERT_TRUE(runUntil([&] { return game->isRewardRolled(); }, kRiseSeconds + 1));
    EXPECT_EQ(rewardRoll(), nullptr);
    EXPECT_TRUE(panel->isTouchEnabled());
    ASSERT_TRUE(tap("Panel_GameOver"));
    EXPECT_TRUE(runUntil([&] { return menuRuns(); }, 1));
    EXPECT_EQ(credits(), creditsBefore);
    EXPECT_EQ(number("select Raiting from PlayerSetting where Id = 1"), raitingBefore);
}

struct ResultsCase {
    const char* name;
    bool win;
    double leaveAfter;  // seconds after the game over; 0: after the rewards have rolled
    int creditsGained;
};

// Each case ends the duel and leaves it at another moment, then compares the data base with its
// state before the battle: one new log row, the right credits, and no second attempt to write.
TEST_F(BattleScreensTest, AFinishedDuelWritesItsGameLogAndCreditsOnce) {
    const ResultsCase cases[] = {
        {"won, rewards rolled", true, 0, 2},
        {"lost", false, 0, 0},
        // What a touch on the game-over panel does, before the panel has risen.
        {"won, left before the roll", true, 0.5, 2},
        // The battle fades out for 0.1 s: the panel's rise ends meanwhile and finds it gone.
        {"won, left as the panel ends its rise", true, 2.65, 2},
    };
    for (const ResultsCase& c : cases) {
        SCOPED_TRACE(c.name);
        const int creditsBefore = credits();
        const int rowsBefore = logRows();
        const size_t leftRolls = logCount("VarnGame: the battle has left, no reward roll");
        VarnGame* game = openBattle(kDuel);
        ASSERT_NE(game, nullptr);
        stepPastDeal();
        game->_setShowGameOverWin(c.win);
        if (c.leaveAfter == 0) {
            // Finished means that the roll is marked as done and its armature is gone. A lost duel
            // has no armature, so it meets this as soon as the panel has risen; the limit is 3 +
            // 12 = 15 s.
            ASSERT_TRUE(runUntil([&] { return game->isRewardRolled() && !rewardRoll(); },
                                 kRiseSeconds + kRollSeconds));
            // A second game over, as from the empty-side check after a win, changes nothing.
            game->_setShowGameOverWin(!c.win);
        } else {
            step(c.leaveAfter);
            ASSERT_FALSE(game->isRewardRolled());
        }
        game->_returnMenuScene();
        ASSERT_TRUE(runUntil([&] { return menuRuns(); }, 1));
        // Three more seconds in the menu let anything still due from the 2.7 s rise run before the
        // data base is read, so a late second write would be counted.
        step(kRiseSeconds);
        EXPECT_EQ(logRows(), rowsBefore + 1);
        EXPECT_EQ(credits(), creditsBefore + c.creditsGained);
        // The newest row must hold the first outcome; the second game over above passed the
        // opposite one.
        EXPECT_EQ(number("select IsWin from LogGamesPlayed order by Id desc limit 1"), c.win ? 1 : 0);
        EXPECT_EQ(logCount("VarnAchiveManager: the results are already written"), 0u);
        // Leaving at 2.65 s plus the 0.1 s fade ends at 2.75 s, past the rise at 2.7 s, so the
        // message appears once. Leaving at 0.5 s ends at 0.6 s, when the battle is gone before the
        // rise could finish, and nothing is logged.
        EXPECT_EQ(logCount("VarnGame: the battle has left, no reward roll") - leftRolls,
                  c.leaveAfter > 2 ? 1u : 0u);
    }
}

}  // namespace
}  // namespace varn::test
