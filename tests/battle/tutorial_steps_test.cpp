// The in-battle tutorial's step store: its eight windows and the hands that point at the table,
// which live from the step that puts them up to the next, and a store of another table.
#include <gtest/gtest.h>

#include <memory>

#include "Classes/GameScene/VarnGame.h"
#include "Classes/GameScene/VarnGameTags.h"
#include "Classes/GameScene/VarnGameTutorial.h"
#include "data/VarnGameSetting.h"
#include "engine/base/Array.h"
#include "engine/nodes/Node.h"
#include "tests/battle/BattleTest.h"
#include "ui/VarnWindow.h"

namespace varn::test {
namespace {

class TutorialStepsTest : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        // The hands go onto the running battle's touch layer.
        ASSERT_NE(openBattle(VarnGameSetting::kGameTypeDuel), nullptr);
        step(0.2);
        touchLayer_ =
            findByTags({VarnGame::kLayerTag, varn_game::kTagLayoutRoot, varn_game::kTagDialogLayer});
        ASSERT_NE(touchLayer_, nullptr);
    }

    size_t handsOnTheLayer() const {
        size_t hands = 0;
        for (engine::Node* child : touchLayer_->getChildren())
            if (child->getChildByTag(VarnTutorialSteps::kTagHandShadow)) ++hands;
        return hands;
    }

    engine::Node* touchLayer_ = nullptr;
};

TEST_F(TutorialStepsTest, EachStepHasItsWindowAndItsHands) {
    auto tutorial = std::make_unique<VarnGameTutorial>();
    EXPECT_TRUE(logContains("VarnGameTutorial()"));
    EXPECT_EQ(tutorial->getCurrentStepTutorial(), 0);
    EXPECT_EQ(tutorial->getWindowTutorial(), nullptr);
    EXPECT_EQ(tutorial->getWindowHeight(), 0);
    EXPECT_TRUE(tutorial->getMarkers()->empty());

    struct Step {
        float width;
        float height;
        size_t hands;
    };
    const Step kSteps[] = {{330, 125, 0}, {450, 125, 1}, {345, 125, 1}, {380, 125, 0},
                           {360, 125, 0}, {430, 145, 2}, {350, 145, 1}, {310, 145, 0}};
    int number = 0;
    for (const Step& s : kSteps) {
        SCOPED_TRACE(number + 1);
        tutorial->setNextStepTutorial();
        EXPECT_EQ(tutorial->getCurrentStepTutorial(), ++number);
        VarnWindow* window = tutorial->getWindowTutorial();
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->getContentSize().width, s.width);
        EXPECT_EQ(window->getContentSize().height, s.height);
        EXPECT_EQ(tutorial->getWindowHeight(), static_cast<int>(s.height));
        // The hands of the step before are gone from the array and the screen.
        EXPECT_EQ(tutorial->getMarkers()->count(), s.hands);
        EXPECT_EQ(handsOnTheLayer(), s.hands);
    }

    tutorial->setNextStepTutorial();
    EXPECT_EQ(tutorial->getCurrentStepTutorial(), 9);
    EXPECT_EQ(tutorial->getWindowTutorial(), nullptr);
    EXPECT_EQ(handsOnTheLayer(), 0u);
    tutorial->setNextStepTutorial();
    EXPECT_EQ(tutorial->getCurrentStepTutorial(), 9);
}

TEST_F(TutorialStepsTest, TheHandsOfAStepAppearBobAndHideTogether) {
    auto tutorial = std::make_unique<VarnGameTutorial>();
    for (int i = 0; i < 6; ++i) tutorial->setNextStepTutorial();
    ASSERT_EQ(tutorial->getMarkers()->count(), 2u);
    auto* first = static_cast<engine::Node*>(tutorial->getMarkers()->objectAtIndex(0));
    auto* second = static_cast<engine::Node*>(tutorial->getMarkers()->objectAtIndex(1));
    EXPECT_EQ(first->getOpacity(), 0);
    step(0.31);
    // Grown to their mirrored scales, faded in, and on their way down or up.
    EXPECT_FLOAT_EQ(first->getScaleX(), -1);
    EXPECT_FLOAT_EQ(second->getScaleY(), -1);
    EXPECT_EQ(first->getOpacity(), 255);
    EXPECT_EQ(first->getChildByTag(VarnTutorialSteps::kTagHandShadow)->getOpacity(), 130);
    EXPECT_GT(first->getPositionY(), 265);
    EXPECT_LT(second->getPositionY(), 505);

    tutorial->setHideObjectMarker();
    step(0.31);
    for (engine::Node* hand : {first, second}) {
        EXPECT_EQ(hand->getOpacity(), 0);
        EXPECT_FLOAT_EQ(hand->getScaleX(), 0);
        EXPECT_EQ(hand->getChildByTag(VarnTutorialSteps::kTagHandShadow)->getOpacity(), 0);
    }
    // Hidden, they stay until the step changes or the store goes.
    EXPECT_EQ(handsOnTheLayer(), 2u);
    tutorial.reset();
    EXPECT_EQ(handsOnTheLayer(), 0u);
    EXPECT_TRUE(logContains("~VarnGameTutorial()"));
}

// Another tutorial is another table of steps and hands on the same store.
TEST_F(TutorialStepsTest, AStoreOfAnotherTable) {
    const VarnTutorialSteps::Step kSteps[] = {{"TGWN_zoomCard", "TGWT_zoomCard", 420, 0}};
    const VarnTutorialSteps::Marker kMarkers[] = {{1, {680, 55}, -1, -1, -90, {25, 0}, 0.4f}};
    VarnTutorialSteps store("VarnOtherTutorial", kSteps, kMarkers);
    EXPECT_TRUE(logContains("VarnOtherTutorial()"));
    store.setNextStepTutorial();
    VarnWindow* window = store.getWindowTutorial();
    ASSERT_NE(window, nullptr);
    // A height of 0 takes what the text needs.
    EXPECT_EQ(window->getContentSize().width, 420);
    EXPECT_GT(window->getContentSize().height, 0);
    ASSERT_EQ(store.getMarkers()->count(), 1u);
    store.setNextStepTutorial();
    EXPECT_EQ(store.getCurrentStepTutorial(), 2);
    EXPECT_EQ(store.getWindowTutorial(), nullptr);
    EXPECT_EQ(handsOnTheLayer(), 0u);
}

}  // namespace
}  // namespace varn::test
