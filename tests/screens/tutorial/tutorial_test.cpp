// The card-anatomy tutorial on the battle's real layout, the start's sheets and armatures, the
// sample catalogue and a copy of the packaged data base, stepped in simulated time: the wait for the
// scene's tag, the deal of the demonstration card and the first window, OK as a touch, the thirteen
// windows with their hands and blinking values, the enlarged view, the way into the tutorial battle
// and the way back to the menu. Its step store on its own: the thirteen windows and their hands.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Classes/GameEffects/VarnSoundPlayer.h"
#include "Classes/GameEffects/VarnSoundTable.h"
#include "Classes/GameScene/VarnCard.h"
#include "Classes/GameScene/VarnGame.h"
#include "Classes/GameScene/VarnGameTags.h"
#include "data/VarnCardData.h"
#include "data/VarnGameSetting.h"
#include "data/VarnLocalized.h"
#include "data/VarnSoundId.h"
#include "engine/application/TouchInput.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Array.h"
#include "engine/director/Director.h"
#include "engine/director/TransitionFade.h"
#include "engine/director/TransitionScene.h"
#include "engine/nodes/Scene.h"
#include "engine/ui/Helper.h"
#include "engine/ui/Text.h"
#include "menus/VarnMenu.h"
#include "tests/support/EngineTest.h"
#include "tests/support/GameAssets.h"
#include "tutorial/VarnTutorial.h"
#include "tutorial/VarnTutorialObject.h"
#include "ui/VarnWindow.h"

namespace varn::test {
namespace {

constexpr std::time_t kWallClock = 1700000000;
// The entrance, the deal and the first window's fade, with room to spare.
constexpr double kFirstWindowSeconds = 2.0;
// The pause after a window, or the demonstration tap and the enlarged view coming in.
constexpr double kDemonstrationSeconds = 10.0;

class TutorialTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        resetGameShared();
        setWallClock(kWallClock);
        ASSERT_NO_FATAL_FAILURE(loadStartAssets());
        loadCatalogue();
        ASSERT_NO_FATAL_FAILURE(installPackagedDataBase());
        VarnSoundPlayer::setPlaySound(true);
        record_ = std::make_unique<VarnGameSetting>();
        record_->setGameType(VarnGameSetting::kGameTypeTutorial);
        record_->setPlayerDeckId(1);
        record_->setOpponentDeckId(1);
        engine::Scene* opener = engine::Scene::create();
        opener->setUserData(record_.get());
        engine::Director::getInstance()->runWithScene(opener);
        stepFrames(1);
    }
    void TearDown() override {
        engine::Director::destroyInstance();
        record_.reset();
        resetGameShared();
        EngineTest::TearDown();
    }

    // Fades to the tutorial as the menu does.
    void openTutorial(int sceneTag = VarnTutorial::kSceneTag) {
        engine::Scene* scene = VarnTutorial::scene();
        scene->setTag(sceneTag);
        scene->setUserData(record_.get());
        engine::Director::getInstance()->replaceScene(engine::TransitionFade::create(0.1f, scene));
    }
    void openAndWaitForTheFirstWindow() {
        openTutorial();
        ASSERT_TRUE(runUntil([&] { return window() != nullptr; }, kFirstWindowSeconds));
        step(0.4);
    }

    VarnTutorial* tutorial() const {
        return dynamic_cast<VarnTutorial*>(findByTags({VarnTutorial::kLayerTag}));
    }
    VarnWindow* window() const {
        VarnTutorial* layer = tutorial();
        engine::Node* touch = layer ? layer->getTouchLayer() : nullptr;
        return touch ? dynamic_cast<VarnWindow*>(touch->getChildByTag(VarnTutorial::kTagWindow)) : nullptr;
    }
    int step() const { return tutorial()->getStepStore()->getCurrentStepTutorial(); }
    using EngineTest::step;
    size_t tipSounds() const {
        size_t count = 0;
        const std::string tip = VarnSoundTable::effectPath(VarnSound::kTip);
        for (const auto& played : engine::AudioEngine::getInstance()->getPlayed())
            count += played.path == tip;
        return count;
    }
    void touchWindow() {
        VarnWindow* shown = window();
        ASSERT_NE(shown, nullptr);
        tap(engine::TouchInput::worldCentre(shown->getBackgroundWindow()));
    }
    // Runs until the window of that step stands (the demonstration tap before the fourth takes a
    // while), or the battle has come after the last.
    bool waitForWindow(int shown) {
        return runUntil(
            [&] {
                return inBattle() ||
                       (tutorial() && step() == shown && window() && window()->getOpacity() == 255);
            },
            kDemonstrationSeconds);
    }
    // Dismisses the window by a touch and waits for the next one (or the battle after the last).
    void nextWindow() {
        const int shown = step();
        ASSERT_NO_FATAL_FAILURE(touchWindow());
        ASSERT_TRUE(waitForWindow(shown + 1));
    }
    engine::Node* zoomLayer() const {
        return findByTags({VarnTutorial::kLayerTag, VarnTutorial::kTagLayoutRoot, varn_game::kTagZoom});
    }
    std::string zoomText(const char* parent, const char* name) const {
        engine::Node* zoom = zoomLayer();
        engine::Node* holder = parent ? engine::ui::seekWidgetByName(zoom, parent) : zoom;
        auto* text = holder ? dynamic_cast<engine::ui::TextBase*>(engine::ui::seekWidgetByName(holder, name))
                            : nullptr;
        return text ? text->getString() : "<none>";
    }
    bool inBattle() const {
        engine::Scene* scene = runningScene();
        return scene && !dynamic_cast<engine::TransitionScene*>(scene) &&
               dynamic_cast<VarnGame*>(scene->getChildByTag(VarnGame::kLayerTag)) != nullptr;
    }

    std::unique_ptr<VarnGameSetting> record_;
};

TEST_F(TutorialTest, TheMenuItemOpensTheTutorialWithDeckOneAgainstDeckOne) {
    record_->setGameType(VarnGameSetting::kGameTypeMenu);
    record_->setPlayerDeckId(3);
    record_->setOpponentDeckId(4);
    engine::Scene* menu = VarnMenu::scene();
    menu->setUserData(record_.get());
    engine::Director::getInstance()->replaceScene(engine::TransitionFade::create(0.1f, menu));
    ASSERT_TRUE(runUntil(
        [&] {
            auto* exit = dynamic_cast<engine::ui::Widget*>(findByName("ButtonExit"));
            return runningScene() == menu && exit && exit->isTouchEnabled();
        },
        5.0));
    auto* item = dynamic_cast<engine::ui::Widget*>(findByName("ImageView_Tutorial"));
    ASSERT_NE(item, nullptr);
    tap(engine::TouchInput::worldCentre(item));
    ASSERT_TRUE(
        runUntil([&] { return tutorial() && runningScene()->getTag() == VarnTutorial::kSceneTag; }, 1.0));
    EXPECT_EQ(record_->getGameType(), VarnGameSetting::kGameTypeTutorial);
    EXPECT_EQ(record_->getPlayerDeckId(), 1);
    EXPECT_EQ(record_->getOpponentDeckId(), 1);
    EXPECT_EQ(runningScene()->getUserData(), record_.get());
}

TEST_F(TutorialTest, UnderAnotherTagTheSceneWaitsAndSaysSoEveryTenthOfASecond) {
    openTutorial(VarnTutorial::kSceneTag + 1);
    step(2.0);
    EXPECT_NE(tutorial(), nullptr);
    EXPECT_EQ(tutorial()->getDemoCard(), nullptr);
    EXPECT_EQ(window(), nullptr);
    // The intro takes about half a second; from then on one line every 0.1 s.
    EXPECT_GE(logCount("scene not load!!!"), 14u);
    EXPECT_LE(logCount("scene not load!!!"), 20u);
    EXPECT_TRUE(logContains("tag = 4"));
}

TEST_F(TutorialTest, UnderItsTagTheCardIsDealtAndTheFirstWindowOpens) {
    const size_t tips = tipSounds();
    openAndWaitForTheFirstWindow();
    VarnCard* card = tutorial()->getDemoCard();
    ASSERT_NE(card, nullptr);
    EXPECT_TRUE(card->getCardData()->isCardCompare(VarnTutorial::kDemoCard));
    EXPECT_TRUE(card->getCardData()->isTypeAlly());
    EXPECT_EQ(card->getArea(), 2);
    EXPECT_EQ(step(), 1);
    EXPECT_EQ(tipSounds(), tips + 1);
    EXPECT_TRUE(tutorial()->getButtonOk()->isEnabled());
    EXPECT_TRUE(logContains("tag = 3"));
    // Over the table, 1.1 times its size.
    EXPECT_FLOAT_EQ(window()->getScale(), 1.1f);
    EXPECT_FLOAT_EQ(window()->getPositionX() + window()->getContentSize().width / 2, 640);
    // The packs peek for three seconds, then leave the screen.
    step(4.0);
    engine::Node* pack =
        findByTags({VarnTutorial::kLayerTag, VarnTutorial::kTagLayoutRoot, varn_game::kTagPack1});
    ASSERT_NE(pack, nullptr);
    EXPECT_LE(pack->getPositionY(), -pack->getContentSize().height + 0.5f);
}

TEST_F(TutorialTest, OkActsAsATouchAndStaysDisabledUntilTheNextWindow) {
    openAndWaitForTheFirstWindow();
    engine::ui::Widget* ok = tutorial()->getButtonOk();
    ASSERT_NE(ok, nullptr);
    tap(engine::TouchInput::worldCentre(ok));
    EXPECT_FALSE(ok->isEnabled());
    EXPECT_EQ(window(), nullptr);
    // A second press in the pause does nothing.
    tap(engine::TouchInput::worldCentre(ok));
    step(0.5);
    EXPECT_FALSE(ok->isEnabled());
    EXPECT_EQ(step(), 1);
    step(0.2);
    EXPECT_EQ(step(), 2);
    EXPECT_NE(window(), nullptr);
    EXPECT_TRUE(ok->isEnabled());
}

TEST_F(TutorialTest, TheWindowsWalkThePartsOfTheCardIntoTheTutorialBattle) {
    struct Window {
        size_t hands;
        bool overTheTable;
        const char* blinkParent;  // what blinks while this window shows
        const char* blinkName;
    };
    const Window kWindows[] = {
        {0, true, nullptr, nullptr},
        {0, true, nullptr, nullptr},
        {0, true, nullptr, nullptr},
        {1, false, "ImageViewInitiative", "ValueName"},
        {1, false, "Panel_Text", "LabelBMFontTitle"},
        {1, false, "ImageViewTeamScore", "Value"},
        {1, false, nullptr, "ValueAttack"},
        {1, false, nullptr, "ValueHealth"},
        {1, false, "ImageViewInitiative", "Value"},
        {1, false, "ImageViewVictoryScore", "Value"},
        {1, false, "Panel_Text", nullptr},
        {1, false, nullptr, "ValueMaxInPack"},
        {1, false, nullptr, "ImageRarity"},
    };
    openAndWaitForTheFirstWindow();
    for (size_t i = 0; i < std::size(kWindows); ++i) {
        const Window& w = kWindows[i];
        SCOPED_TRACE(i + 1);
        ASSERT_NE(window(), nullptr);
        EXPECT_EQ(step(), static_cast<int>(i + 1));
        EXPECT_EQ(tutorial()->getStepStore()->getMarkers()->count(), w.hands);
        // Centred over the table, or beside the enlarged card.
        EXPECT_FLOAT_EQ(window()->getPositionX() + window()->getContentSize().width / 2,
                        w.overTheTable ? 640 : 940);
        engine::Node* blinking = tutorial()->getBlinkingElement();
        if (!w.blinkParent && !w.blinkName) {
            EXPECT_EQ(blinking, nullptr);
        } else {
            ASSERT_NE(blinking, nullptr);
            engine::Node* zoom = zoomLayer();
            engine::Node* holder = w.blinkParent ? engine::ui::seekWidgetByName(zoom, w.blinkParent) : zoom;
            engine::Node* expected =
                w.blinkName ? engine::ui::seekWidgetByName(holder, w.blinkName) : holder->getChildByTag(2);
            EXPECT_EQ(blinking, expected);
            EXPECT_NE(blinking->getActionByTag(VarnTutorial::kActionTagBlink), nullptr);
        }
        if (i == 3) {
            // The enlarged card shows the demonstration card's values.
            EXPECT_TRUE(zoomLayer()->isVisible());
            EXPECT_EQ(zoomText(nullptr, "LabelBMFontTitle"),
                      VarnLocalized::getString("CT_unit") + " - " + VarnLocalized::getString("CT_light") +
                          " - " + VarnLocalized::getString("CT_organic"));
            EXPECT_EQ(zoomText("ImageViewInitiative", "ValueName"),
                      VarnLocalized::getString("CN_assault_trooper"));
            EXPECT_EQ(zoomText("ImageViewInitiative", "Value"), "5");
            EXPECT_EQ(zoomText(nullptr, "ValueAttack"), "2");
            EXPECT_EQ(zoomText(nullptr, "ValueHealth"), "3");
        }
        ASSERT_NO_FATAL_FAILURE(nextWindow());
    }
    // The last window leads into the battle, which plays the tutorial battle with the same record.
    ASSERT_TRUE(runUntil([&] { return inBattle(); }, 1.0));
    EXPECT_EQ(runningScene()->getUserData(), record_.get());
    EXPECT_EQ(record_->getGameType(), VarnGameSetting::kGameTypeTutorial);
    EXPECT_TRUE(logContains("~VarnTutorial()"));
    EXPECT_TRUE(logContains("~VarnTutorialObject()"));
}

TEST_F(TutorialTest, NeverTouchingAnythingEveryWindowGoesAfterThirtySeconds) {
    openAndWaitForTheFirstWindow();
    for (int shown = 1; shown <= VarnTutorialObject::kStepCount; ++shown) {
        SCOPED_TRACE(shown);
        ASSERT_TRUE(waitForWindow(shown));
        step(29.0);
        EXPECT_EQ(step(), shown);
        EXPECT_NE(window(), nullptr);
        step(1.0);
    }
    ASSERT_TRUE(runUntil([&] { return inBattle(); }, 1.0));
    EXPECT_EQ(record_->getGameType(), VarnGameSetting::kGameTypeTutorial);
}

TEST_F(TutorialTest, TheMenuImageLeavesForTheMenuAtAnyTime) {
    openAndWaitForTheFirstWindow();
    engine::ui::Widget* menu = dynamic_cast<engine::ui::Widget*>(findByName("ImageViewMenu"));
    ASSERT_NE(menu, nullptr);
    tap(engine::TouchInput::worldCentre(menu));
    ASSERT_TRUE(runUntil(
        [&] {
            return !dynamic_cast<engine::TransitionScene*>(runningScene()) &&
                   dynamic_cast<VarnMenu*>(runningScene()->getChildByTag(VarnMenu::kLayerTag));
        },
        1.0));
    EXPECT_EQ(runningScene()->getUserData(), record_.get());
    // Nothing of the tutorial runs on: its 30 s timer went with it.
    step(31.0);
    EXPECT_FALSE(inBattle());
}

// The store on its own, its hands on a tutorial scene's touch layer.
TEST_F(TutorialTest, TheStoreHasThirteenWindowsAndTheirHands) {
    openTutorial(VarnTutorial::kSceneTag + 1);
    step(0.3);
    engine::Node* touch = tutorial()->getTouchLayer();
    ASSERT_NE(touch, nullptr);
    auto store = std::make_unique<VarnTutorialObject>();
    EXPECT_TRUE(logContains("VarnTutorialObject()"));
    EXPECT_EQ(store->getWindowTutorial(), nullptr);

    struct Step {
        float width;
        size_t hands;
    };
    const Step kSteps[] = {{420, 0}, {400, 0}, {420, 0}, {430, 1}, {400, 1}, {420, 1}, {370, 1},
                           {370, 1}, {400, 1}, {400, 1}, {350, 1}, {390, 1}, {410, 1}};
    for (size_t i = 0; i < std::size(kSteps); ++i) {
        SCOPED_TRACE(i + 1);
        store->setNextStepTutorial();
        VarnWindow* shown = store->getWindowTutorial();
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(shown->getContentSize().width, kSteps[i].width);
        // As tall as the text needs.
        EXPECT_GT(shown->getContentSize().height, 0);
        EXPECT_EQ(store->getMarkers()->count(), kSteps[i].hands);
        if (i + 1 == 4) {
            // The name: a hand from above at (250, 590), bobbing down by 25.
            auto* hand = static_cast<engine::Node*>(store->getMarkers()->objectAtIndex(0));
            EXPECT_EQ(hand->getPosition(), engine::Vec2(250, 590));
            step(0.3);
            EXPECT_FLOAT_EQ(hand->getScaleY(), -1);
            EXPECT_LT(hand->getPositionY(), 590);
        }
        if (i + 1 == 8) {
            // The health: mirrored on both axes and turned -90 degrees, its shadow a fifth of its
            // size to the upper right.
            auto* hand = static_cast<engine::Node*>(store->getMarkers()->objectAtIndex(0));
            EXPECT_FLOAT_EQ(hand->getRotation(), -90);
            engine::Node* shadow = hand->getChildByTag(VarnTutorialSteps::kTagHandShadow);
            ASSERT_NE(shadow, nullptr);
            const engine::Size size = hand->getContentSize();
            EXPECT_EQ(shadow->getPosition(),
                      engine::Vec2(size.width / 2 + size.width / 5, size.height / 2 + size.height / 5));
        }
    }
    store->setNextStepTutorial();
    EXPECT_EQ(store->getCurrentStepTutorial(), 14);
    EXPECT_EQ(store->getWindowTutorial(), nullptr);
    EXPECT_EQ(store->getMarkers()->count(), 0u);
    store->setNextStepTutorial();
    EXPECT_EQ(store->getCurrentStepTutorial(), 14);
}

}  // namespace
}  // namespace varn::test
