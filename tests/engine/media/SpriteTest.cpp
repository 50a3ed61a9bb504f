/*
 * Checks sprites from sheet frames and from single pictures, their size, and the actions that
 * change how they look over time. The fixture loads one sheet before each test, so frames can be
 * found by name. Timed tests put the sprite in the running scene, run an action on it and step to
 * points inside and after each phase.
 */
#include <fstream>
#include <string>

#include "engine/actions/ActionComposition.h"
#include "engine/actions/ActionInterval.h"
#include "engine/render/Animate.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/Waves.h"
#include "tests/engine/media/MediaTest.h"

namespace varn::test {
namespace {

using engine::Sprite;
using engine::SpriteFrameCache;

class SpriteTest : public MediaTest {
protected:
    void SetUp() override {
        // The base goes first because it empties the media caches; a sheet loaded before it would
        // be lost. A fatal failure here keeps the test body from running.
        MediaTest::SetUp();
        ASSERT_TRUE(SpriteFrameCache::getInstance()->addSpriteFramesWithFile("graphics/GameElements0.plist"));
    }
};

TEST_F(SpriteTest, ContentSizeComesFromTheFrameOrThePicture) {
    Sprite* lid = Sprite::createWithSpriteFrameName("mg_lid.png");
    ASSERT_NE(lid, nullptr);
    EXPECT_EQ(lid->getContentSize(), engine::Size(196, 270));
    Sprite* logo = Sprite::create("images/Varnlogo.png");
    ASSERT_NE(logo, nullptr);
    EXPECT_EQ(logo->getContentSize(), engine::Size(1280, 768));
    EXPECT_EQ(logo->getImageName(), "images/Varnlogo.png");
}

TEST_F(SpriteTest, AMissingFrameSheetOrPictureIsLoggedAndGivesNull) {
    EXPECT_EQ(Sprite::createWithSpriteFrameName("images/cardface/none.png"), nullptr);
    EXPECT_TRUE(logContains("sprite frame \"images/cardface/none.png\" not found"));
    EXPECT_EQ(Sprite::create("images/none.png"), nullptr);
    EXPECT_TRUE(logContains("image \"images/none.png\" not found"));
    EXPECT_FALSE(SpriteFrameCache::getInstance()->addSpriteFramesWithFile("graphics/None0.plist"));
    EXPECT_TRUE(logContains("graphics/None0.plist"));

    const std::string bad = writableDir().str() + "Bad0.plist";
    // One frame is well formed and the other is text where numbers belong. The load reports false
    // and names the bad field, yet keeps the frame that could be read.
    std::ofstream(bad) << R"({"texture": "graphics/Bad0.png", "frames": {"a.png": [1, 2], "b.png": "big"}})";
    EXPECT_FALSE(SpriteFrameCache::getInstance()->addSpriteFramesWithFile(bad));
    EXPECT_TRUE(logContains("Bad0.plist\": field \"b.png\""));
    EXPECT_NE(SpriteFrameCache::getInstance()->findSpriteFrame("a.png"), nullptr);  // the good frame stays
}

TEST_F(SpriteTest, AnimateShowsEachFrameForItsDelayAndRestoresTheFirst) {
    auto* frames = SpriteFrameCache::getInstance();
    Sprite* star = Sprite::createWithSpriteFrameName("csm_star0.png");
    ASSERT_NE(star, nullptr);
    scene()->addChild(star);
    auto* animation = engine::Animation::create();
    ASSERT_TRUE(animation->addSpriteFrameWithName("csm_star1.png"));
    ASSERT_TRUE(animation->addSpriteFrameWithName("csm_star2.png"));
    // An unknown frame is refused and not added, so the duration stays at two frames of 0.5 s,
    // which is 1.0 s.
    EXPECT_FALSE(animation->addSpriteFrameWithName("csm_star9.png"));
    animation->setDelayPerUnit(0.5f);
    animation->setRestoreOriginalFrame(true);
    auto* animate = engine::Animate::create(animation);
    ASSERT_NE(animate, nullptr);
    EXPECT_FLOAT_EQ(animate->getDuration(), 1.0f);
    star->runAction(animate);
    // The checks fall at 0.25, 0.75 and 1.25 s: in the middle of the first frame, in the middle of
    // the second, and after the end, when the sprite shows its original frame again.
    step(0.25);
    EXPECT_TRUE(star->isFrameDisplayed(frames->findSpriteFrame("csm_star1.png")));
    step(0.5);
    EXPECT_TRUE(star->isFrameDisplayed(frames->findSpriteFrame("csm_star2.png")));
    step(0.5);
    EXPECT_TRUE(star->isFrameDisplayed(frames->findSpriteFrame("csm_star0.png")));
    // An animation without frames has nothing to show, so no action is made from it.
    EXPECT_EQ(engine::Animate::create(engine::Animation::create()), nullptr);
}

TEST_F(SpriteTest, WavesKeepTimeInASequence) {
    Sprite* lid = Sprite::createWithSpriteFrameName("mg_lid.png");
    ASSERT_NE(lid, nullptr);
    scene()->addChild(lid);
    auto* waves = engine::Waves::create(2.0f, engine::Size(10, 10), 3, 12, true, false);
    ASSERT_NE(waves, nullptr);
    lid->runAction(engine::Sequence::create(waves, engine::FadeOut::create(0.5f), nullptr));
    step(1.0);
    // Halfway through 2 s, 3 waves have turned by 3 pi, about 9.42. One frame moves the phase by 6
    // pi / 120, about 0.157, so the tolerance allows for a single frame.
    EXPECT_NEAR(waves->getPhase(), 3 * 3.14159265f, 0.2f);
    // The fade has not begun while the waves still run. At 2.5 s, 2.0 for the waves and 0.5 for
    // the fade, it is complete.
    EXPECT_EQ(lid->getOpacity(), 255);
    step(1.5);
    EXPECT_EQ(lid->getOpacity(), 0);
    // A grid with no width is refused with null.
    EXPECT_EQ(engine::Waves::create(1.0f, engine::Size(0, 10), 1, 1, true, true), nullptr);
}

}  // namespace
}  // namespace varn::test
