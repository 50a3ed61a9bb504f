/*
 * Builds windows of each kind and checks their layout, opacity, animation and button callbacks. A
 * window is created empty, and one of its init calls then fills it with children that the tests
 * find again by tag. Layout tests read a detached window, while tests that run frames or send
 * touches first place it in a touch layer of the scene. The expected sizes and positions follow
 * from the requested size, the text or the picture plus fixed margins.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/application/TouchInput.h"
#include "engine/render/LabelTTF.h"
#include "engine/ui/Text.h"
#include "engine/ui/TouchGroup.h"
#include "tests/toolkit/ToolkitTest.h"
#include "ui/VarnWindow.h"

namespace varn::test {
namespace {

using engine::Size;
using engine::Vec2;

// Long enough to wrap at a window width of 300, which the growing hint relies on.
constexpr const char* kLongText =
    "Cards placed in this zone attack first. A card with cover protects its neighbours until it is "
    "destroyed, and a card with stealth cannot be targeted until it acts.";

class ButtonReceiver : public engine::Ref {
public:
    void onButton(engine::ui::ImageView* button) {
        ++calls;
        lastTag = button->getTag();
        // The cast yields null for any other parent, so the flag tells whether a handler can reach
        // the window from the button it receives.
        parentIsWindow = dynamic_cast<VarnWindow*>(button->getParent()) != nullptr;
    }
    int calls = 0;
    int lastTag = 0;
    bool parentIsWindow = false;
};

class WindowTest : public ToolkitTest {
protected:
    VarnWindow* makeWindow() {
        VarnWindow* window = VarnWindow::create();
        // An ASSERT cannot be used in a function that returns a value, so a failure is noted and
        // the pointer still returned.
        EXPECT_NE(window, nullptr);
        return window;
    }

    // A window in a touch layer of the running scene, as the screens show it.
    VarnWindow* showWindow(VarnWindow* window, Vec2 corner) {
        auto* layer = engine::ui::TouchGroup::create();
        scene()->addChild(layer);
        window->setPosition(corner);
        layer->addWidget(window);
        return window;
    }

    static engine::ui::ImageView* picture(VarnWindow* window, int tag) {
        // Null when the tag is absent or belongs to another type of node, so callers assert the
        // result before using it.
        return dynamic_cast<engine::ui::ImageView*>(window->getChildByTag(tag));
    }
    static float shownTitleWidth(VarnWindow* window) {
        engine::Node* title = window->getChildByTag(VarnWindow::kTagTitle);
        // The content size does not include the scale, so the width on screen is their product.
        return title->getContentSize().width * title->getScale();
    }
};

TEST_F(WindowTest, HintWithoutHeightGrowsAroundItsWrappedText) {
    VarnWindow* window = makeWindow();
    // A height of 0 asks the window to take its height from the wrapped text.
    window->initWindowHint(kLongText, "Zone", Size(300, 0));
    auto* text = dynamic_cast<engine::LabelTTF*>(window->getChildByTag(VarnWindow::kTagText));
    ASSERT_NE(text, nullptr);
    EXPECT_GT(text->getLineCount(), 1u);
    const Size label = text->getContentSize();
    // The margins add 15 to the width and 45 to the height, so a width of 300 leaves 285 for the
    // text.
    EXPECT_EQ(window->getContentSize(), Size(label.width + 15, label.height + 45));
    EXPECT_FLOAT_EQ(window->getContentSize().width, 300);
    // Half the label plus the left and lower margins: 7.5 is half of the 15, while 7 of the 45 lie
    // below the text and 38 above.
    EXPECT_EQ(text->getPosition(), Vec2(label.width / 2 + 7.5f, label.height / 2 + 7));
    EXPECT_NE(window->getChildByTag(VarnWindow::kTagShadow), nullptr);

    VarnWindow* shortOne = makeWindow();
    shortOne->initWindowHint("Cover", "Zone", Size(300, 0));
    EXPECT_LT(shortOne->getContentSize().height, window->getContentSize().height);
}

TEST_F(WindowTest, SizedKindsPlaceTheirParts) {
    VarnWindow* hint = makeWindow();
    hint->initWindowHint("Body", "Title", Size(400, 200), false);
    EXPECT_EQ(hint->m_kind, VarnWindow::kKindHint);
    EXPECT_EQ(hint->getContentSize(), Size(400, 200));
    engine::Node* body = hint->getChildByTag(VarnWindow::kTagText);
    ASSERT_NE(body, nullptr);
    // With a given size the body is fitted to the window: 400 - 15 = 385 wide and 200 - 43 = 157
    // high.
    EXPECT_EQ(body->getContentSize(), Size(385, 157));
    EXPECT_EQ(body->getPosition(), Vec2(202, 81.5f));
    // The fourth argument switched the shadow off; the hint above, made without it, has one.
    EXPECT_EQ(hint->getChildByTag(VarnWindow::kTagShadow), nullptr);
    auto* background = hint->getBackgroundWindow();
    ASSERT_NE(background, nullptr);
    EXPECT_EQ(background->getBoundingBox(), engine::Rect(0, 0, 400, 200));
    EXPECT_TRUE(background->isTouchEnabled());
    // Corners stand 10 pixels outside the window; the lower ones are mirrored downwards.
    EXPECT_EQ(hint->getChildByTag(VarnWindow::kTagCornerTopRight)->getPosition(), Vec2(410, 210));
    EXPECT_EQ(hint->getChildByTag(VarnWindow::kTagCornerBottomLeft)->getPosition(), Vec2(-10, 30));

    VarnWindow* image = makeWindow();
    image->initWindowWithImage("3 of 5", "Reward", "demotutorial/widowconcede.png");
    // No size is passed, so the window takes it from the picture, which then sits at the exact
    // middle: 245 / 2 and 145 / 2.
    EXPECT_EQ(image->getContentSize(), Size(245, 145));
    EXPECT_EQ(image->getChildByTag(VarnWindow::kTagPicture)->getPosition(), Vec2(122.5f, 72.5f));
    auto* second = dynamic_cast<engine::ui::TextBMFont*>(image->getChildByTag(VarnWindow::kTagSecondText));
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->getString(), "3 of 5");

    VarnWindow* dialog = makeWindow();
    dialog->initWindowWithDialog("Leave the battle?", "Pause", Size(600, 300));
    auto* concede = picture(dialog, VarnWindow::kTagConcede);
    auto* resume = picture(dialog, VarnWindow::kTagResume);
    ASSERT_NE(concede, nullptr);
    ASSERT_NE(resume, nullptr);
    // The buttons mirror each other about the middle of the window: 135 from the left edge, and
    // 600 - 135 = 465 for the other.
    EXPECT_EQ(concede->getPosition(), Vec2(135, 47));
    EXPECT_EQ(resume->getPosition(), Vec2(465, 47));
    // The caption is a child of the button, so it must be looked up there and not in the window.
    auto* caption = dynamic_cast<engine::ui::TextBMFont*>(concede->getChildByTag(VarnWindow::kTagCaption));
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(caption->getString(), "Concede");
}

TEST_F(WindowTest, IconWindowsUseTheirOwnCorner) {
    struct Case {
        const char* name;
        // A plain function pointer suffices because the lambdas below capture nothing.
        void (*init)(VarnWindow*);
        const char* corner;
    };
    const Case kCases[] = {
        {"icon", [](VarnWindow* w) { w->initWindowWithIcon("Text", "Title", "missing", Size(310, 170)); },
         "demotutorial/windowcorner0.png"},
        {"hint", [](VarnWindow* w) { w->initWindowHint("Text", "Title", Size(310, 170)); },
         "demotutorial/windowcorner1.png"},
        {"dialog", [](VarnWindow* w) { w->initWindowWithDialog("Text", "Title", Size(310, 170)); },
         "demotutorial/windowcorner1.png"},
        {"image",
         [](VarnWindow* w) { w->initWindowWithImage("Text", "Title", "demotutorial/widowresume.png"); },
         "demotutorial/windowcorner1.png"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        VarnWindow* window = makeWindow();
        c.init(window);
        // Counts through the corners, which relies on their four tags being consecutive with top
        // left first and bottom right last.
        for (int tag = VarnWindow::kTagCornerTopLeft; tag <= VarnWindow::kTagCornerBottomRight; ++tag) {
            ASSERT_NE(picture(window, tag), nullptr);
            EXPECT_EQ(picture(window, tag)->getImage().name, c.corner);
        }
    }
    // The icon's picture is missing: logged, and the window is whole without it.
    EXPECT_TRUE(logContains("icon/missing.png"));
}

TEST_F(WindowTest, TitleShrinksToTheAvailableWidthOnly) {
    const std::string longTitle(60, 'W');
    struct Case {
        const char* name;
        bool icon;
        std::string title;
        float available;  // zero: the title keeps its scale
    };
    // The title may use the window's width less 30, or less 65 beside an icon: 370 and 335 here.
    const Case kCases[] = {
        {"short", false, "Hint", 0},
        {"long", false, longTitle, 400 - 30},
        {"long icon", true, longTitle, 400 - 65},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        VarnWindow* window = makeWindow();
        if (c.icon) {
            window->initWindowWithIcon("Text", c.title.c_str(), "missing", Size(400, 200));
        } else {
            window->initWindowHint("Text", c.title.c_str(), Size(400, 200));
        }
        engine::Node* title = window->getChildByTag(VarnWindow::kTagTitle);
        if (c.available == 0) {
            // The normal title scale, which a short title must keep instead of being stretched to
            // the width.
            EXPECT_FLOAT_EQ(title->getScale(), 0.3f);
        } else {
            EXPECT_LT(title->getScale(), 0.3f);
            EXPECT_NEAR(shownTitleWidth(window), c.available, 0.01f);
        }
    }
}

TEST_F(WindowTest, OpacityIsClampedPerPart) {
    struct Case {
        float value;
        uint8_t face, background, shadow;
    };
    // Each part has its own ceiling: 255 for the face, 200 for the background and 130 for the
    // shadow. So 150 passes the first two unchanged but is cut to 130 for the shadow, and 199.7 is
    // truncated to 199, not rounded.
    const Case kCases[] = {
        {300, 255, 200, 130}, {-5, 0, 0, 0}, {150, 150, 150, 130}, {199.7f, 199, 199, 130}};
    // One window serves all cases, so each call must replace the opacity set before it, including
    // the rise from 0 to 150.
    VarnWindow* window = makeWindow();
    window->initWindowWithDialog("Leave the battle?", "Pause", Size(600, 300));
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.value);
        window->setWindowOpacity(c.value);
        EXPECT_EQ(window->getBackgroundWindow()->getOpacity(), c.background);
        for (int tag : {4, 5, 6, 7, 12, 13, 17, 18})
            EXPECT_EQ(window->getChildByTag(tag)->getOpacity(), c.face) << tag;
        // Tag 19 sits below tag 17, so the value has to reach a nested child as well.
        EXPECT_EQ(window->getChildByTag(17)->getChildByTag(19)->getOpacity(), c.face);
        for (int tag : {8, 9, 10, 11, 16})
            EXPECT_EQ(window->getChildByTag(tag)->getOpacity(), c.shadow) << tag;
    }
}

TEST_F(WindowTest, FadeOutRemovesTheWindowAfterItsDuration) {
    VarnWindow* window = showWindow(makeWindow(), Vec2(340, 234));
    window->initWindowHint("Body", "Title", Size(600, 300));
    window->setWindowOpacity(0);
    // With false as the last argument the window stays after the fade; the second fade passes true
    // and removes it.
    window->setWindowFadeTo(0.3f, 255, false);
    step(0.3);
    EXPECT_EQ(window->getChildByTag(VarnWindow::kTagCornerTopLeft)->getOpacity(), 255);
    // A fade to 255 ends at the same ceilings that setWindowOpacity applies.
    EXPECT_EQ(window->getBackgroundWindow()->getOpacity(), 200);
    EXPECT_EQ(window->getChildByTag(VarnWindow::kTagShadow)->getOpacity(), 130);

    window->getBackgroundWindow()->setTouchEnabled(false);
    window->setWindowFadeTo(0.3f, 0, true);
    step(0.15);
    // Halfway through, the window must still be attached and partly visible, so removal waits for
    // the end of the fade.
    ASSERT_NE(window->getParent(), nullptr);
    EXPECT_GT(window->getChildByTag(VarnWindow::kTagTitle)->getOpacity(), 0);
    // The log line comes from the destructor, so the window pointer must not be used after this.
    EXPECT_TRUE(runUntil([&] { return logContains("~VarnWindow()"); }, 0.3));
}

TEST_F(WindowTest, FlashingBlinksEverythingButTheButtons) {
    VarnWindow* window = showWindow(makeWindow(), Vec2(0, 0));
    window->initWindowWithDialog("Leave the battle?", "Pause", Size(600, 300));
    window->setWindowOpacity(0);
    window->setWindowFlashing(0.5f);
    step(0.5);
    // Flashing takes the background up to 255, past the 200 that setWindowOpacity allows, while
    // the shadow keeps its limit of 130.
    EXPECT_EQ(window->getBackgroundWindow()->getOpacity(), 255);
    EXPECT_EQ(window->getChildByTag(VarnWindow::kTagTitle)->getOpacity(), 255);
    EXPECT_EQ(window->getChildByTag(VarnWindow::kTagShadow)->getOpacity(), 130);
    // The button stays at the 0 set before, as flashing leaves it out.
    EXPECT_EQ(window->getChildByTag(VarnWindow::kTagConcede)->getOpacity(), 0);
    // The next half second runs the blink back down to nothing.
    step(0.5);
    EXPECT_EQ(window->getChildByTag(VarnWindow::kTagTitle)->getOpacity(), 0);
}

TEST_F(WindowTest, ButtonReleaseCallsBackOnceAndCancelNever) {
    VarnWindow* window = showWindow(makeWindow(), Vec2(340, 234));
    window->initWindowWithDialog("Leave the battle?", "Pause", Size(600, 300));
    ButtonReceiver receiver;
    // The target and the method are set separately, and both are needed for a release to be
    // reported.
    window->m_callbackTarget = &receiver;
    window->m_callback = static_cast<VarnWindow::SEL_WindowButton>(&ButtonReceiver::onButton);
    engine::ui::ImageView* concede = picture(window, VarnWindow::kTagConcede);
    engine::ui::ImageView* resume = picture(window, VarnWindow::kTagResume);

    tap(engine::TouchInput::worldCentre(concede));
    EXPECT_EQ(receiver.calls, 1);
    EXPECT_EQ(receiver.lastTag, VarnWindow::kTagConcede);
    EXPECT_TRUE(receiver.parentIsWindow);
    // The release has to undo the growth of the press, not just call back.
    EXPECT_FLOAT_EQ(concede->getScale(), 1);

    // Pressed, the button grows; a touch that leaves it is cancelled and calls nothing.
    const Vec2 centre = engine::TouchInput::worldCentre(resume);
    resume->onTouchBegan(centre);
    EXPECT_FLOAT_EQ(resume->getScale(), 1.05f);
    resume->onTouchCancelled(centre);
    // The same through the input path: the window's corner is at (340, 234), so (5, 5) lies well
    // outside the button.
    drag(centre, Vec2(5, 5));
    EXPECT_EQ(receiver.calls, 1);
    EXPECT_FLOAT_EQ(resume->getScale(), 1);

    // Without a target the release calls nothing, yet the button must still return to its normal
    // size.
    window->m_callbackTarget = nullptr;
    tap(engine::TouchInput::worldCentre(resume));
    EXPECT_EQ(receiver.calls, 1);
    EXPECT_FLOAT_EQ(resume->getScale(), 1);
}

TEST_F(WindowTest, BadInputStillMakesAWindow) {
    VarnWindow* negative = makeWindow();
    negative->initWindowHint(nullptr, nullptr, Size(-50, -20));
    // Negative sides become 0 and the bad size is logged, while null texts are accepted.
    EXPECT_EQ(negative->getContentSize(), Size(0, 0));
    EXPECT_TRUE(logContains("VarnWindow: size"));
    // Has no expectation of its own: it must simply get through on a window made from such input.
    negative->setWindowOpacity(128);

    VarnWindow* zero = makeWindow();
    zero->initWindowHint("Text", "Title", Size(0, 0));
    // With no width given the text sets it, so the result must exceed the 15 of the margins.
    EXPECT_GT(zero->getContentSize().width, 15);

    // Texts are shown as they stand, never used as formats.
    VarnWindow* specifiers = makeWindow();
    specifiers->initWindowHint("%s%n%d", "%s %x", Size(200, 0));
    auto* title = dynamic_cast<engine::ui::TextBMFont*>(specifiers->getChildByTag(VarnWindow::kTagTitle));
    EXPECT_EQ(title->getString(), "%s %x");

    VarnWindow* noPicture = makeWindow();
    noPicture->initWindowWithImage("Text", "Title", "no/such/picture.png");
    // What remains when the picture adds nothing. The image window above, at 245 by 145, is 200
    // wider and 64 higher.
    EXPECT_EQ(noPicture->getContentSize(), Size(45, 81));
    EXPECT_TRUE(logContains("no/such/picture.png"));
}

}  // namespace
}  // namespace varn::test
