/*
 * Edits a short text that lives in m_textLabel itself; no second copy is kept, so inserting and
 * deleting rewrite the label's string. A touch on the text or its hint toggles the key panel, and
 * opening also attaches the object as the receiver of the device's keyboard. Panel keys and device
 * input meet in _onTextInsert and _onTextDelete, so length limit and letter animations are the
 * same for both. The constructor builds the keys before it colours them, because colouring also
 * connects their touches. Open state, visibility and status change at once, while the panel still
 * slides.
 */
#include "ui/VarnTextInputKeyboard.h"

#include "Classes/GameEffects/VarnSoundPlayer.h"
#include "Classes/GameEffects/VarnUtf8.h"
#include "data/VarnLocalized.h"
#include "data/VarnSoundId.h"
#include "engine/actions/Actions.h"
#include "engine/director/Director.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "engine/render/LabelBMFont.h"
#include "engine/render/Utf8.h"
#include "engine/ui/Text.h"
#include "engine/ui/TouchGroup.h"

namespace {

constexpr const char* kFont = "fonts/play_100_0.fnt";
constexpr float kTextScale = 0.5f;
constexpr float kHintScale = 0.3f;
constexpr float kHintBlink = 0.83f;
constexpr float kCursorBlink = 0.25f;
constexpr float kPanelMoveTime = 0.2f;
// Marks the slide of the panel, so that a new slide or a repositioning can stop a running one.
constexpr int kPanelMoveTag = 1;
constexpr engine::Color3B kLetterColour{226, 121, 7};
constexpr float kInsertLetterScale = 8;
constexpr float kInsertTime = 0.5f;
constexpr float kDeleteTime = 1;
constexpr float kDeleteTurnTime = 0.2f;
// Five turns of 0.2 s last exactly the 1 s of the deleted letter's flight, so it spins until it is
// gone.
constexpr unsigned kDeleteTurns = 5;
// The C library's random range, of which the flying letter takes a fraction.
constexpr double kRandomRange = 2147483648.0;

}  // namespace

VarnTextInputKeyboard::VarnTextInputKeyboard() {
    engine::log("VarnTextInputKeyboard()");
    Layer::init();
    auto* director = engine::Director::getInstance();
    const engine::Size visible = director->getVisibleSize();
    m_textPosition = director->getVisibleOrigin() + engine::Vec2(visible.width / 2, visible.height / 2);
    // Held as a member because _openKeybord and _closeKeybord start and stop this same action
    // again and again. One blink takes 0.25 s out and 0.25 s in.
    m_cursorBlink = engine::RepeatForever::create(engine::Sequence::create(
        engine::FadeOut::create(kCursorBlink), engine::FadeIn::create(kCursorBlink), nullptr));
    _buildKeys();
    _buildText();
    // Comes after _buildKeys: it tints the backgrounds added there and gives the keys their touch
    // listener, without which the panel would not react.
    setColorKeyboard(m_keyColour, m_keyBackgroundColour);
}

VarnTextInputKeyboard::~VarnTextInputKeyboard() { engine::log("~VarnTextInputKeyboard()"); }

// The layer is created before the layout is loaded, so the methods that move it have a node even
// when loading fails. In that case m_keys stays null, _forEachKey visits nothing, and the text can
// still be edited from the device's keyboard.
void VarnTextInputKeyboard::_buildKeys() {
    m_keysLayer = engine::ui::TouchGroup::create();
    m_keysLayer->setPosition(m_closedPosition);
    m_keysLayer->setVisible(false);
    addChild(m_keysLayer, 1, kTagKeysLayer);
    m_keys = engine::LayoutLoader::loadWidgetFile(kLayoutFile);
    if (!m_keys) {
        engine::log("VarnTextInputKeyboard: no keys, \"%s\" could not be loaded", kLayoutFile);
        return;
    }
    m_keysLayer->addWidget(m_keys);
    _addBackgroundKeys();
}

void VarnTextInputKeyboard::_buildText() {
    m_textLayer = engine::ui::TouchGroup::create();
    addChild(m_textLayer, 2, kTagTextLayer);
    auto* holder = engine::ui::Widget::create();
    m_textLayer->addWidget(holder);

    // The text is "1" until setTextKeyboard or an edit replaces it, and getKeyboardLabel returns
    // just that.
    m_textLabel = engine::ui::TextBMFont::create("1", kFont);
    m_textLabel->setScale(kTextScale);
    m_textLabel->setTouchEnabled(true);
    m_textLabel->addTouchEventListener(this, toucheventselector(VarnTextInputKeyboard::_onTouchText));
    holder->addChild(m_textLabel);

    m_hintLabel = engine::ui::TextBMFont::create(VarnLocalized::getString("BB_clickToChange"), kFont);
    m_hintLabel->setScale(kHintScale);
    m_hintLabel->setTouchEnabled(true);
    m_hintLabel->addTouchEventListener(this, toucheventselector(VarnTextInputKeyboard::_onTouchText));
    holder->addChild(m_hintLabel);
    m_hintLabel->runAction(engine::RepeatForever::create(engine::Sequence::create(
        engine::FadeOut::create(kHintBlink), engine::FadeIn::create(kHintBlink), nullptr)));

    // Needs both labels, since the hint is placed relative to the text.
    setPositionTextKeyboard(m_textPosition);
}

// The limit is checked on insertion, not here: a text of 12 characters with a maximum of 10 is
// shown whole and accepts no more until it has been shortened to 9. A maximum of 0 or less refuses
// every insertion.
void VarnTextInputKeyboard::setTextKeyboard(const std::string& text, int maximumLength) {
    m_textLabel->setText(text);
    m_maximumLength = maximumLength;
}

std::string VarnTextInputKeyboard::getKeyboardLabel() const { return m_textLabel->getString(); }

void VarnTextInputKeyboard::setPositionTextKeyboard(engine::Vec2 point) {
    m_textPosition = point;
    m_textLabel->setPosition(point);
    // With a content height of 100 and the scale 0.5 the hint sits 100 / 1.4 * 0.5, about 36,
    // below the text. This overwrites a place given by setPositionTextDiscribeKeyboard, so call
    // that one afterwards.
    const float below = m_textLabel->getContentSize().height / 1.4f * m_textLabel->getScale();
    m_hintLabel->setPosition(engine::Vec2(point.x, point.y - below));
}

void VarnTextInputKeyboard::setPositionTextDiscribeKeyboard(engine::Vec2 point) {
    m_hintLabel->setPosition(point);
}

// Stops a running slide first, as it would otherwise carry the panel on to its old target. The
// panel jumps to the closed position but m_open is left alone, so call this while the keyboard is
// closed; the open position is used at the next opening.
void VarnTextInputKeyboard::setPositionKeyboard(engine::Vec2 closedPosition, engine::Vec2 openPosition) {
    m_keysLayer->stopActionByTag(kPanelMoveTag);
    m_keysLayer->setPosition(closedPosition);
    m_closedPosition = closedPosition;
    m_openPosition = openPosition;
}

void VarnTextInputKeyboard::setPositionKeyboard(engine::Vec2 openPosition) {
    setPositionKeyboard(engine::Vec2(openPosition.x, -400), openPosition);
}

// Hides or shows the text and its hint together with their touches. The key panel is not closed by
// this.
void VarnTextInputKeyboard::setKeyboardActive(bool on) {
    for (engine::ui::TextBMFont* label : {m_textLabel, m_hintLabel}) {
        label->setTouchEnabled(on);
        label->setVisible(on);
    }
}

void VarnTextInputKeyboard::setKeyboardTouchEnable(bool on) {
    m_textLabel->setTouchEnabled(on);
    m_hintLabel->setTouchEnabled(on);
}

// After setKeyboardActive(false) this brings back the text alone, still without touch, as a plain
// display.
void VarnTextInputKeyboard::setKeyboardShowLabel() { m_textLabel->setVisible(true); }

void VarnTextInputKeyboard::setSoundStatus(bool /*on*/) {}

void VarnTextInputKeyboard::_onTouchText(engine::Ref* /*sender*/, engine::ui::TouchEventType event) {
    // Reacts to the start of a touch alone; handling its end as well would toggle the panel twice
    // per tap.
    if (event != engine::ui::TOUCH_EVENT_BEGAN) return;
    if (m_open) {
        VarnSoundPlayer::playSound(VarnSound::kKeyRelease);
        _closeKeybord();
    } else {
        VarnSoundPlayer::playSound(VarnSound::kKeyPress);
        _openKeybord();
    }
}

// The new slide starts wherever the old one was stopped, so closing halfway through an opening
// turns the panel round without a jump.
void VarnTextInputKeyboard::_movePanel(engine::Vec2 to) {
    m_keysLayer->stopActionByTag(kPanelMoveTag);
    auto* move = engine::Sequence::create(
        engine::MoveTo::create(kPanelMoveTime, to),
        engine::CallFuncN::create(this, callfuncN_selector(VarnTextInputKeyboard::_callbackKeybordUpAction)),
        nullptr);
    move->setTag(kPanelMoveTag);
    m_keysLayer->runAction(move);
}

void VarnTextInputKeyboard::_openKeybord() {
    // Stopping first keeps the shared action from running twice on the label if this is called
    // while already open.
    m_textLabel->stopAction(m_cursorBlink.get());
    m_textLabel->runAction(m_cursorBlink.get());
    m_open = true;
    m_visible = true;
    m_keysLayer->setVisible(true);
    _movePanel(m_openPosition);
    m_status = kStatusOpened;
    engine::TextInput::attach(this);
}

void VarnTextInputKeyboard::_closeKeybord() {
    m_textLabel->stopAction(m_cursorBlink.get());
    // The blink may have been stopped in mid-fade, which would leave the text half transparent.
    m_textLabel->setOpacity(255);
    m_hintLabel->setOpacity(255);
    m_open = false;
    _movePanel(m_closedPosition);
    m_visible = false;
    m_status = kStatusClosed;
    engine::TextInput::detach(this);
}

void VarnTextInputKeyboard::insertText(const std::string& utf8) {
    // Characters are inserted singly, each against the limit: with 8 of 10 characters used, a
    // pasted "abcde" adds "ab".
    for (char32_t code : engine::decodeUtf8(utf8)) _onTextInsert(static_cast<int>(code));
}

void VarnTextInputKeyboard::_callbackKeybordUpAction(engine::Node* /*node*/) {
    engine::log("_callbackKeybordUpAction");
}

void VarnTextInputKeyboard::_callbackRemoveNodeWhenDidAction(engine::Node* node) {
    // Ends the flight of an inserted or deleted letter; without it the faded letters would pile up
    // as children of this layer.
    if (node) node->removeFromParentAndCleanup(true);
}

void VarnTextInputKeyboard::_onTextInsert(int code) {
    if (code == kKeyClose) return;
    const std::string character = VarnUtf8::encode(code);
    if (character.empty()) {
        engine::log("VarnTextInputKeyboard: key %d is no character", code);
        return;
    }
    engine::log("%s", character.c_str());
    const std::string text = m_textLabel->getString();
    // The limit counts characters, not bytes, so "é" counts as one. The test for 0 or less must
    // come first, because a negative maximum cast to size_t would become huge and let everything
    // in.
    if (m_maximumLength <= 0 || VarnUtf8::characterCount(text) >= static_cast<size_t>(m_maximumLength))
        return;
    m_textLabel->setText(text + character);

    const float scale = m_textLabel->getScale();
    const engine::Vec2 at = m_textLabel->getPosition();
    // Measured after setText, so the width includes the new character and the target is the right
    // end of the centred line: at x 300, width 200 and scale 0.5 it is 350.
    const engine::Vec2 target(at.x + m_textLabel->getContentSize().width * scale / 2, at.y);
    auto* letter = engine::LabelBMFont::create(character, kFont);
    letter->setColor(kLetterColour);
    letter->setPosition(engine::Vec2(target.x, at.y - letter->getContentSize().height * scale));
    letter->setScale(kInsertLetterScale);
    addChild(letter);
    letter->runAction(engine::Sequence::create(
        engine::Spawn::create(engine::MoveTo::create(kInsertTime, target),
                              engine::ScaleTo::create(kInsertTime, scale),
                              engine::FadeOut::create(kInsertTime), nullptr),
        engine::CallFuncN::create(
            this, callfuncN_selector(VarnTextInputKeyboard::_callbackRemoveNodeWhenDidAction)),
        nullptr));
}

void VarnTextInputKeyboard::_onTextDelete() {
    const std::string text = m_textLabel->getString();
    if (text.empty()) return;
    // A byte index, so that a character of several bytes goes as a whole: "Zoé" has 4 bytes, its
    // last character starts at 2, and "Zo" remains.
    const size_t last = VarnUtf8::lastCharacterStart(text);
    const float scale = m_textLabel->getScale();
    auto* letter = engine::LabelBMFont::create(text.substr(last), kFont);
    letter->setScale(scale);
    addChild(letter);
    m_textLabel->setText(text.substr(0, last));

    const engine::Vec2 at = m_textLabel->getPosition();
    const float shortened = m_textLabel->getContentSize().width * scale;
    const float letterWidth = letter->getContentSize().width * scale;
    // Both widths are in shown size: a remaining text of 100 and a letter of 20 put the letter 40
    // right of the text's centre.
    letter->setPosition(engine::Vec2(at.x + (shortened - letterWidth) / 2, at.y));

    const engine::Size window = engine::Director::getInstance()->getVisibleSize();
    const double r = engine::Random::next() / kRandomRange;
    const float turn = engine::Random::next() % 2 == 1 ? 360.0f : -360.0f;
    // The letter flies out past the left edge, up to a sixth of the window's height above or below
    // the line: at height 600, r = 0 gives -100 and r near 1 gives almost +100.
    const engine::Vec2 away(-window.width / 4, at.y + static_cast<float>(r - 0.5) * window.height / 3);
    letter->runAction(engine::Sequence::create(
        engine::Spawn::create(
            engine::MoveTo::create(kDeleteTime, away), engine::FadeOut::create(kDeleteTime),
            engine::Repeat::create(engine::RotateBy::create(kDeleteTurnTime, turn), kDeleteTurns), nullptr),
        engine::CallFuncN::create(
            this, callfuncN_selector(VarnTextInputKeyboard::_callbackRemoveNodeWhenDidAction)),
        nullptr));
}
