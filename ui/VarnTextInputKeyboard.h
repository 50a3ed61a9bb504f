// The game's own text entry: a line of text with a blinking hint under it, and a panel of keys that
// slides in when the player touches the text and out again on the close key or a second touch. It
// edits one short text (a deck name, a code, the player's name) up to a maximum number of characters.
// The owner never gets callbacks: it polls getKeyboardStatus() (1 opened, 2 closed), writes 0 back and
// reads the text with getKeyboardLabel(). Keys insert the character whose code is their tag (as UTF-8);
// tags 127 (delete), 500 (close) and 501 (shift) act instead.
#pragma once

#include <string>

#include "engine/application/TextInput.h"
#include "engine/nodes/Layer.h"
#include "engine/ui/Widget.h"

namespace engine {
class Action;
namespace ui {
class TextBMFont;
class TouchGroup;
}  // namespace ui
}  // namespace engine

class VarnTextInputKeyboard : public engine::Layer, public engine::TextInputDelegate {
public:
    static constexpr const char* kLayoutFile = "ui/Keyboard/Keyboard.ExportJson";
    static constexpr int kTagKeysLayer = 1;
    static constexpr int kTagTextLayer = 2;
    static constexpr int kTagKeyBackground = 10;
    static constexpr int kKeyDelete = 127;
    static constexpr int kKeyClose = 500;
    static constexpr int kKeyShift = 501;
    static constexpr int kStatusNone = 0;
    static constexpr int kStatusOpened = 1;
    static constexpr int kStatusClosed = 2;

    // Builds the whole keyboard; the owner hands it to the autorelease pool and adds it to its scene.
    VarnTextInputKeyboard();
    ~VarnTextInputKeyboard() override;

    void setTextKeyboard(const std::string& text, int maximumLength);
    std::string getKeyboardLabel() const;
    void setColorKeyboard(engine::Color3B keyColour, engine::Color3B backgroundColour);
    void setPositionTextKeyboard(engine::Vec2 point);
    void setPositionTextDiscribeKeyboard(engine::Vec2 point);
    void setPositionKeyboard(engine::Vec2 closedPosition, engine::Vec2 openPosition);
    void setPositionKeyboard(engine::Vec2 openPosition);
    void setKeyboardActive(bool on);
    void setKeyboardTouchEnable(bool on);
    void setKeyboardShowLabel();
    bool isKeyboadVisible() const { return m_visible; }
    int getKeyboardStatus() const { return m_status; }
    void setKeyboardStatus(int status) { m_status = status; }
    // Key sounds always go through VarnSoundPlayer, which honours the player's sound switch.
    void setSoundStatus(bool on);
    // A device's keyboard while the panel is open: each character as its key would insert it.
    void insertText(const std::string& utf8) override;
    void deleteBackward() override { _onTextDelete(); }

    void _onTouchText(engine::Ref* sender, engine::ui::TouchEventType event);
    void _onTouchKeyboardButton(engine::Ref* sender, engine::ui::TouchEventType event);
    void _openKeybord();
    void _closeKeybord();
    void _onTextInsert(int code);
    void _onTextDelete();
    void _setTouchShift();
    void _addBackgroundKeys();
    void _callbackRemoveNodeWhenDidAction(engine::Node* node);
    void _callbackKeybordUpAction(engine::Node* node);

private:
    void _buildKeys();
    void _buildText();
    void _movePanel(engine::Vec2 to);
    engine::ui::Widget* _panel(const char* name) const;
    // Calls visit on every key of both panels with whether it is on the upper-case panel.
    template <typename Visit>
    void _forEachKey(Visit visit) const;
    void _setPanelShown(engine::ui::Widget* panel, bool shown);

    engine::ui::TouchGroup* m_keysLayer = nullptr;  // child tag 1
    engine::ui::TouchGroup* m_textLayer = nullptr;  // child tag 2
    engine::ui::Widget* m_keys = nullptr;           // the layout's root, in m_keysLayer
    engine::ui::TextBMFont* m_textLabel = nullptr;
    engine::ui::TextBMFont* m_hintLabel = nullptr;
    bool m_open = false;
    engine::RefPtr<engine::Action> m_cursorBlink;
    int m_maximumLength = 20;
    engine::Vec2 m_textPosition;
    engine::Color3B m_keyColour = engine::Color3B::BLACK;
    engine::Color3B m_keyBackgroundColour = engine::Color3B::WHITE;
    bool m_shift = false;
    bool m_visible = false;
    engine::Vec2 m_openPosition{294, 50};
    engine::Vec2 m_closedPosition{294, -400};
    int m_status = kStatusNone;
};
