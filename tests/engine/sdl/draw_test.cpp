// The SDL backend drawing real node trees offscreen, read back pixel by pixel: where things land
// (y up in the tree, down in the picture), colours and opacity, clipping, hidden subtrees, the
// readable placeholder look and the stand-in for a picture that cannot be shown.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "engine/director/Director.h"
#include "engine/draw/PictureKind.h"
#include "engine/nodes/Layer.h"
#include "engine/nodes/Scene.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/ClippingNode.h"
#include "engine/render/LabelTTF.h"
#include "engine/render/MediaCaches.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/sdl/SdlLibrary.h"
#include "engine/sdl/SdlOffscreen.h"
#include "tests/engine/media/MediaTest.h"
#include "tests/support/TempDir.h"

namespace varn::test {
namespace {

using engine::Color3B;
using engine::Color4B;
using engine::Vec2;

// The pixel read where nothing was drawn, packed as red, green, blue, alpha from the top byte
// down.
constexpr uint32_t kBackdrop = 0x101014ff;

// Packs a colour the way pixels are read back, with full opacity: {200, 30, 40} becomes
// 0xc81e28ff.
uint32_t rgba(const Color3B& c) {
    return (uint32_t{c.r} << 24) | (uint32_t{c.g} << 16) | (uint32_t{c.b} << 8) | 0xff;
}

// Gives each test an empty scene and reads pixels back from it in design coordinates. The
// offscreen target is made on the first read and then reused.
class DrawTest : public MediaTest {
protected:
    void SetUp() override {
        MediaTest::SetUp();
        // A fatal failure here keeps the test body from running without a working SDL.
        ASSERT_FALSE(sdl_.fault()) << *sdl_.fault();
        scene_ = scene();
    }

    // The scene drawn at the design size; the pixel at a design point (x right, y up).
    uint32_t drawnAt(float x, float y) {
        if (!offscreen_)
            offscreen_ =
                std::make_unique<engine::SdlOffscreen>(engine::Director::getInstance()->getVisibleSize());
        // Every call draws the scene anew, so changes made to the tree between two calls show in
        // the second.
        offscreen_->draw(*scene_);
        // Rows count from the top while y counts from the bottom: with a height of 768, y 70 reads
        // row 697.
        return offscreen_->pixel(static_cast<int>(x), offscreen_->height() - 1 - static_cast<int>(y));
    }

    engine::LayerColor* square(const Color4B& color, float x, float y, float side) {
        auto* layer = engine::LayerColor::create(color, side, side);
        layer->setPosition(x, y);
        return layer;
    }

    // Declared before offscreen_, so the drawing target is destroyed while the library is still
    // up.
    engine::SdlLibrary sdl_;
    std::unique_ptr<engine::SdlOffscreen> offscreen_;
    engine::Scene* scene_ = nullptr;
};

TEST_F(DrawTest, APanelLandsWhereTheTreePutsItWithItsColourAndOpacity) {
    // Covers x 100 to 140 and y 50 to 90, so (120, 70) is inside, (90, 70) left of it and (120,
    // 100) above it.
    scene_->addChild(square({200, 30, 40, 255}, 100, 50, 40));
    scene_->addChild(square({0, 0, 255, 0}, 300, 50, 40));  // fully transparent
    EXPECT_EQ(drawnAt(120, 70), 0xc81e28ffu);
    EXPECT_EQ(drawnAt(90, 70), kBackdrop);
    EXPECT_EQ(drawnAt(120, 100), kBackdrop);  // above it: y runs up
    EXPECT_EQ(drawnAt(320, 70), kBackdrop);
}

TEST_F(DrawTest, HiddenSubtreesAndWhatLiesOutsideAClipAreNotDrawn) {
    auto* hidden = engine::Node::create();
    hidden->addChild(square({255, 255, 255, 255}, 10, 10, 50));
    // Only the parent is hidden; the square itself stays visible and must vanish with it.
    hidden->setVisible(false);
    scene_->addChild(hidden);

    auto* stencil = engine::LayerColor::create({0, 0, 0, 255}, 100, 100);
    stencil->setPosition(400, 400);
    auto* clip = engine::ClippingNode::create(stencil);
    // The square spans 350 to 550 both ways and the stencil 400 to 500, so 450 shows while 370 and
    // 530 lie in the square but are cut off.
    clip->addChild(square({0, 255, 0, 255}, 350, 350, 200));
    scene_->addChild(clip);

    EXPECT_EQ(drawnAt(30, 30), kBackdrop);
    EXPECT_EQ(drawnAt(450, 450), 0x00ff00ffu);
    EXPECT_EQ(drawnAt(370, 370), kBackdrop);
    EXPECT_EQ(drawnAt(530, 530), kBackdrop);
}

TEST_F(DrawTest, ALabelDrawsInItsColourInsideItsBoxOnly) {
    auto* label = engine::LabelTTF::create("WWWW", "fonts/Play-Regular.ttf", 40);
    ASSERT_NE(label, nullptr);
    label->setColor({255, 0, 0});
    label->setPosition(640, 384);
    scene_->addChild(label);
    const engine::Rect box = label->getBoundingBox();
    // Called only to draw; the loop below reads the pixels itself.
    drawnAt(0, 0);
    int red = 0, outside = 0;
    for (int y = 0; y < offscreen_->height(); y += 2) {
        for (int x = 0; x < offscreen_->width(); x += 2) {
            const uint32_t p = offscreen_->pixel(x, y);
            if (p == kBackdrop) continue;
            // Turns the row back into a y that runs up, as the bounding box has it.
            const Vec2 design(static_cast<float>(x), static_cast<float>(offscreen_->height() - 1 - y));
            if (!box.containsPoint(design)) ++outside;
            // Strong red with little green counts as text. Fainter pixels, such as blended glyph
            // edges, are not counted but must still lie inside the box.
            if ((p >> 24) > 0x80 && ((p >> 16) & 0xff) < 0x40) ++red;
        }
    }
    EXPECT_GT(red, 20);
    EXPECT_EQ(outside, 0);
}

TEST_F(DrawTest, APlaceholderPictureShowsInTheColourOfItsKind) {
    // The sheet has to be registered before the cases are built, since the first one looks up its
    // sprite by frame name.
    ASSERT_TRUE(engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("graphics/CardFace0.plist"));
    struct Case {
        const char* name;
        engine::Sprite* sprite;
        engine::PictureKind kind;
    };
    const Case cases[] = {
        {"a sheet's card frame", engine::Sprite::createWithSpriteFrameName("images/cardface/bae_drone.png"),
         engine::PictureKind::CARD},
        {"a whole background", engine::Sprite::create("images/background/bckgrndabout.png"),
         engine::PictureKind::BACKGROUND},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NE(c.sprite, nullptr);
        // Both sprites go to the same spot, so the previous one is taken out first and the pixel
        // belongs to one picture alone.
        scene_->removeAllChildren();
        c.sprite->setPosition(640, 384);
        scene_->addChild(c.sprite);
        // Inside the frame and clear of the name in the top left corner.
        EXPECT_EQ(drawnAt(640, 340), rgba(engine::placeholderFill(c.kind)));
    }
}

TEST_F(DrawTest, APictureThatCannotBeShownDrawsAMarkedStandInAndIsLoggedOnce) {
    TempDir pictures;
    pictures.write("images/broken.png", "not a picture");
    // Searched first, so the name resolves to the text file written above: it is found but cannot
    // be decoded.
    engine::FileUtils::getInstance()->addSearchPath(pictures.str(), true);
    engine::Sprite* sprite = engine::Sprite::create("images/broken.png");
    ASSERT_NE(sprite, nullptr);
    sprite->setTextureRect(engine::Rect(0, 0, 200, 100));
    sprite->setPosition(640, 384);
    scene_->addChild(sprite);
    EXPECT_EQ(drawnAt(620, 384), 0xff00a0ffu);
    // Read twice on purpose: each read draws again, yet the log line below must appear once.
    EXPECT_EQ(drawnAt(620, 384), 0xff00a0ffu);
    EXPECT_EQ(logCount("render: cannot show the picture \"images/broken.png\""), 1u);
}

}  // namespace
}  // namespace varn::test
