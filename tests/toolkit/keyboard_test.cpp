/*
 * Drives the on-screen keyboard with simulated taps and checks its text, panel position, key looks
 * and sounds. The fixture starts every test with a closed, empty keyboard. Keys lie below the
 * screen until open() has tapped the text and waited for the panel to slide in, so tests call it
 * before press(). Tests set the status back to kStatusNone before some actions, so that the next
 * value read must come from the action itself.
 */
#include <gtest/gtest.h>

#include <string>

#include "Classes/GameEffects/VarnSoundPlayer.h"
#include "engine/application/TouchInput.h"
#include "engine/audio/AudioEngine.h"
#include "engine/ui/Helper.h"
#include "engine/ui/Text.h"
#include "tests/toolkit/ToolkitTest.h"
#include "ui/VarnTextInputKeyboard.h"

namespace varn::test {
namespace {

using engine::Vec2;
using Keyboard = VarnTextInputKeyboard;

class KeyboardTest : public ToolkitTest {
protected:
    void SetUp() override {
        ToolkitTest::SetUp();
        // The sound switch is static and can carry a value over from elsewhere, so it is set here
        // for the tests that count played sounds.
        VarnSoundPlayer::setPlaySound(true);
        keyboard_ = new Keyboard();
        // autorelease gives up the reference made by new, and the scene then keeps the keyboard
        // alive. That is why keyboard_ is never deleted.
        keyboard_->autorelease();
        scene()->addChild(keyboard_);
        keyboard_->setTextKeyboard("", 12);
    }

    engine::ui::Widget* panel(const char* name) const {
        return engine::ui::seekWidgetByName(keyboard_->getChildByTag(Keyboard::kTagKeysLayer), name);
    }
    // A letter key's tag is its character code. Both panels have a shift key with the same tag, so
    // the panel name is needed to tell them apart. A missing panel gives null, which press()
    // reports as a failure.
    engine::ui::Widget* key(const char* panelName, int tag) const {
        engine::ui::Widget* p = panel(panelName);
        return p ? engine::ui::seekWidgetByTag(p, tag) : nullptr;
    }
    engine::Node* keysLayer() const { return keyboard_->getChildByTag(Keyboard::kTagKeysLayer); }
    // The text label and the hint label share one plain widget in the text layer.
    engine::Node* textHolder() const {
        return keyboard_->getChildByTag(Keyboard::kTagTextLayer)->getChildren().front();
    }
    // Depends on the order in the holder: the text label comes first and the hint last.
    engine::ui::Widget* textLabel() const {
        return dynamic_cast<engine::ui::Widget*>(textHolder()->getChildren().front());
    }
    engine::ui::Widget* hintLabel() const {
        return dynamic_cast<engine::ui::Widget*>(textHolder()->getChildren().back());
    }

    // The tap toggles the panel, so this opens it only from the closed state. The 0.25 s let the
    // slide finish; before that the keys are not at their final places.
    void open() {
        tap(engine::TouchInput::worldCentre(textLabel()));
        step(0.25);
    }
    void press(const char* panelName, int tag) {
        engine::ui::Widget* k = key(panelName, tag);
        // A fatal check inside a helper leaves just the helper. The calling test goes on and fails
        // again at its next check of the text.
        ASSERT_NE(k, nullptr) << panelName << " " << tag;
        tap(engine::TouchInput::worldCentre(k));
    }
    // The list of played sounds keeps growing during a test, so a count covers everything up to
    // now. To test a single action, compare the counts before and after it.
    static size_t soundsPlayed(const char* path) {
        size_t count = 0;
        for (const auto& p : engine::AudioEngine::getInstance()->getPlayed()) count += p.path == path;
        return count;
    }

    Keyboard* keyboard_ = nullptr;
};

TEST_F(KeyboardTest, TouchingTheTextOpensAndClosesThePanel) {
    EXPECT_FALSE(keysLayer()->isVisible());
    // The closed panel rests at y = -400, below the screen, and keeps its x.
    EXPECT_EQ(keysLayer()->getPosition(), Vec2(294, -400));
    open();
    EXPECT_EQ(keyboard_->getKeyboardStatus(), Keyboard::kStatusOpened);
    EXPECT_TRUE(keyboard_->isKeyboadVisible());
    EXPECT_TRUE(keysLayer()->isVisible());
    EXPECT_EQ(keysLayer()->getPosition(), Vec2(294, 50));
    EXPECT_TRUE(logContains("_callbackKeybordUpAction"));
    // With the status cleared, the next tap still closes the panel, so the toggle does not go by
    // this status.
    keyboard_->setKeyboardStatus(Keyboard::kStatusNone);

    // The hint below the text closes it as the text does.
    tap(engine::TouchInput::worldCentre(hintLabel()));
    step(0.25);
    EXPECT_EQ(keyboard_->getKeyboardStatus(), Keyboard::kStatusClosed);
    EXPECT_FALSE(keyboard_->isKeyboadVisible());
    EXPECT_EQ(keysLayer()->getPosition(), Vec2(294, -400));
    // Two taps, one opening and one closing, give one sound of each kind in total.
    EXPECT_EQ(soundsPlayed("sounds/event/eventpress.wav"), 1u);
    EXPECT_EQ(soundsPlayed("sounds/event/eventunpress.wav"), 1u);
    // Closing must stop the blinking and also restore full opacity, or the text would stay at
    // whatever brightness the blink had reached.
    EXPECT_EQ(textLabel()->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(textLabel()->getOpacity(), 255);

    // The cursor blinks again on every opening.
    open();
    EXPECT_EQ(keyboard_->getKeyboardStatus(), Keyboard::kStatusOpened);
    // Exactly one action: the blink starts again without piling up on an earlier one.
    EXPECT_EQ(textLabel()->getNumberOfRunningActions(), 1u);
    EXPECT_LT(textLabel()->getOpacity(), 255);
}

TEST_F(KeyboardTest, KeysInsertDeleteShiftAndClose) {
    open();
    press("PanelSmallKey", 'a');
    press("PanelSmallKey", 'b');
    press("PanelSmallKey", ' ');
    EXPECT_EQ(keyboard_->getKeyboardLabel(), "ab ");
    press("PanelSmallKey", Keyboard::kKeyDelete);
    EXPECT_EQ(keyboard_->getKeyboardLabel(), "ab");

    press("PanelSmallKey", Keyboard::kKeyShift);
    EXPECT_TRUE(panel("PanelBigKey")->isVisible());
    EXPECT_FALSE(panel("PanelSmallKey")->isVisible());
    // Hiding the panel is not enough; its keys must stop taking touches as well.
    EXPECT_FALSE(key("PanelSmallKey", 'a')->isTouchEnabled());
    press("PanelBigKey", 'A');
    EXPECT_EQ(keyboard_->getKeyboardLabel(), "abA");
    press("PanelBigKey", Keyboard::kKeyShift);
    EXPECT_TRUE(panel("PanelSmallKey")->isVisible());

    // A released key looks as before it was pressed.
    engine::ui::Widget* a = key("PanelSmallKey", 'a');
    EXPECT_FLOAT_EQ(a->getScale(), 1);
    EXPECT_EQ(a->getColor(), engine::Color3B::BLACK);
    EXPECT_EQ(a->getLocalZOrder(), 2);

    // Cleared so that kStatusClosed below can come only from the close key.
    keyboard_->setKeyboardStatus(Keyboard::kStatusNone);
    press("PanelSmallKey", Keyboard::kKeyClose);
    EXPECT_EQ(keyboard_->getKeyboardLabel(), "abA");
    // The status changes at the tap itself, while the panel still needs the following 0.25 s to
    // slide out.
    EXPECT_EQ(keyboard_->getKeyboardStatus(), Keyboard::kStatusClosed);
    step(0.25);
    EXPECT_EQ(keysLayer()->getPosition(), Vec2(294, -400));
    // Every flying letter has gone again.
    step(1);
    // The two children left are the keys layer and the text layer. A letter still in flight would
    // count as a third.
    EXPECT_EQ(keyboard_->getChildrenCount(), 2u);
}

TEST_F(KeyboardTest, CancelledShiftRestoresTheKeyOnly) {
    open();
    engine::ui::Widget* shift = key("PanelSmallKey", Keyboard::kKeyShift);
    // The finger goes down on shift and is lifted near the far corner, off the key. This cancels
    // the press: the key gets its look back but the panels do not change over.
    drag(engine::TouchInput::worldCentre(shift), Vec2(1270, 760));
    EXPECT_FLOAT_EQ(shift->getScale(), 1);
    EXPECT_EQ(shift->getColor(), engine::Color3B::BLACK);
    EXPECT_TRUE(panel("PanelSmallKey")->isVisible());
    EXPECT_FALSE(panel("PanelBigKey")->isVisible());
}

TEST_F(KeyboardTest, MaximumLengthCountsCharacters) {
    keyboard_->setTextKeyboard("abcdefghijkl", 12);
    open();
    // Taken after open(), because the toggle taps play sounds too. The text is full, so 'z' is
    // refused, yet the key still gives its press sound.
    size_t pressSounds = soundsPlayed("sounds/event/eventpress.wav");
    press("PanelSmallKey", 'z');
    EXPECT_EQ(keyboard_->getKeyboardLabel(), "abcdefghijkl");
    EXPECT_EQ(soundsPlayed("sounds/event/eventpress.wav"), pressSounds + 1);

    // Characters beyond ASCII go in whole and count once each.
    keyboard_->setTextKeyboard("\xD0\x96", 3);
    keyboard_->_onTextInsert(0x416);
    keyboard_->_onTextInsert(0x1F600);
    keyboard_->_onTextInsert('x');
    EXPECT_EQ(keyboard_->getKeyboardLabel(), "\xD0\x96\xD0\x96\xF0\x9F\x98\x80");
    // Deleting takes all four bytes of the last character, since removing one byte would leave
    // broken UTF-8.
    keyboard_->_onTextDelete();
    EXPECT_EQ(keyboard_->getKeyboardLabel(), "\xD0\x96\xD0\x96");
    // The text has 2 of 3 characters, so there is room and the refusal is due to the codes: a
    // control code, a surrogate, a value past the last Unicode code point, a negative number and
    // the close key's own code.
    for (int code : {5, 0xD800, 0x110000, -1, Keyboard::kKeyClose}) keyboard_->_onTextInsert(code);
    EXPECT_EQ(keyboard_->getKeyboardLabel(), "\xD0\x96\xD0\x96");

    keyboard_->setTextKeyboard("", 12);
    // Deleting from an empty text must do nothing.
    keyboard_->_onTextDelete();
    EXPECT_EQ(keyboard_->getKeyboardLabel(), "");
}

TEST_F(KeyboardTest, PositionsAndActivity) {
    keyboard_->setPositionKeyboard(Vec2(100, 80));
    // While closed, the new x applies at once but y stays at -400. The new y = 80 is the height
    // the panel slides to on opening.
    EXPECT_EQ(keysLayer()->getPosition(), Vec2(100, -400));
    open();
    EXPECT_EQ(keysLayer()->getPosition(), Vec2(100, 80));

    keyboard_->setKeyboardActive(false);
    EXPECT_FALSE(textLabel()->isVisible());
    EXPECT_FALSE(textLabel()->isTouchEnabled());
    keyboard_->setKeyboardShowLabel();
    EXPECT_TRUE(textLabel()->isVisible());

    // Key backgrounds sit on the keys whose size matches their picture.
    EXPECT_NE(key("PanelSmallKey", 'q')->getChildByTag(Keyboard::kTagKeyBackground), nullptr);
    EXPECT_NE(key("PanelSmallKey", ' ')->getChildByTag(Keyboard::kTagKeyBackground), nullptr);
    engine::Node* bigShiftBackground = key("PanelBigKey", Keyboard::kKeyShift)->getChildByTag(10);
    ASSERT_NE(bigShiftBackground, nullptr);
    // Anchored at the middle of its top edge, so this background hangs down from its position.
    EXPECT_EQ(bigShiftBackground->getAnchorPoint(), Vec2(0.5f, 1));
}

}  // namespace
}  // namespace varn::test
