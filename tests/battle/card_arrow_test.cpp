// The aiming arrow: built from the card to the finger, swelling in its middle, gone with the lights.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "Classes/GameScene/VarnCard.h"
#include "Classes/GameScene/VarnGame.h"
#include "engine/ui/ScrollView.h"
#include "tests/battle/PresentationTest.h"

namespace varn::test {
namespace {

using CardArrowTest = PresentationTest;
constexpr int kTagArrow = 11071;

TEST_F(CardArrowTest, TheArrowPointsFromTheCardToTheTouch) {
    VarnCard* card = addCard("uef_rifleman", true, VarnGame::kFirstPlayerCardTag);
    ASSERT_NE(card, nullptr);
    card->setPosition(400, 300);
    card->_addArrowImage();
    card->_addArrowImage();  // one arrow only
    auto* panel = dynamic_cast<engine::ui::ScrollView*>(layer()->getChildByTag(kTagArrow));
    ASSERT_NE(panel, nullptr);
    EXPECT_NE(card->getChildByTag(VarnCard::kTagArrowPoint), nullptr);
    EXPECT_FLOAT_EQ(panel->getPositionX(), 400);

    struct Case {
        const char* name;
        engine::Point touch;
        float rotation;
        float length;
    };
    const Case kCases[] = {
        {"right", {500, 300}, 180, 100},
        {"up", {400, 500}, 90, 200},
        {"left", {100, 300}, 0, 300},
        {"down", {400, 250}, 270, 50},
        {"on the origin keeps the last", {400, 300}, 270, 50},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        card->_setArrowTarget(c.touch);
        EXPECT_NEAR(std::fmod(panel->getRotation() + 360, 360), c.rotation, 0.01);
        EXPECT_NEAR(panel->getContentSize().width, c.length, 0.01);
    }

    // Along a 300 long arrow the segments swell towards the middle, to at most 1.4; the ones
    // beyond its end are clipped away.
    card->_setArrowTarget(engine::Point(100, 300));
    step(0.05);
    float largest = 0;
    float nearEnd = 2;
    for (int i = 0; i < 30; ++i) {
        engine::Node* segment = panel->getInnerContainer()->getChildByTag(i);
        ASSERT_NE(segment, nullptr);
        if (segment->getPositionX() > 300) continue;
        largest = std::max(largest, segment->getScale());
        if (segment->getPositionX() < 90) nearEnd = std::min(nearEnd, segment->getScale());
    }
    EXPECT_GT(largest, 1.35f);
    EXPECT_LE(largest, 1.4f);
    EXPECT_LT(nearEnd, 1.2f);
}

TEST_F(CardArrowTest, LightsOffTakeTheArrowAway) {
    VarnCard* card = addCard("uef_rifleman", true, VarnGame::kFirstPlayerCardTag);
    ASSERT_NE(card, nullptr);
    card->setCardGreenLightEnable();
    card->_addArrowImage();
    ASSERT_NE(layer()->getChildByTag(kTagArrow), nullptr);
    card->setAllLightOff();
    EXPECT_EQ(layer()->getChildByTag(kTagArrow), nullptr);
    EXPECT_EQ(card->getChildByTag(VarnCard::kTagArrowPoint), nullptr);
    step(0.1);  // the frame update has nothing left to swell
    card->_removeArrowImage();
}

}  // namespace
}  // namespace varn::test
