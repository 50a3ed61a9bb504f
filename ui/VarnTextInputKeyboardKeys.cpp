// The keys of VarnTextInputKeyboard: their backgrounds, colours, touches and the two panels.
#include <array>

#include "Classes/GameEffects/VarnArt.h"
#include "Classes/GameEffects/VarnSoundPlayer.h"
#include "data/VarnSoundId.h"
#include "engine/platform/Log.h"
#include "engine/ui/Helper.h"
#include "engine/ui/ImageView.h"
#include "ui/VarnTextInputKeyboard.h"

namespace {

constexpr const char* kSmallPanel = "PanelSmallKey";
constexpr const char* kBigPanel = "PanelBigKey";
constexpr const char* kShiftPicture = "keyboard/bgd2.png";
// _addBackgroundKeys picks among these by size, so a key gets a background when its content size
// equals that of a picture exactly.
constexpr std::array<const char*, 3> kKeyPictures = {"keyboard/bgd1.png", kShiftPicture,
                                                     "keyboard/space.png"};
constexpr uint8_t kKeyOpacity = 250;
constexpr engine::Color3B kPressedColour{166, 166, 166};
// A pressed key is drawn at double size and must lie above its neighbours, which stay at lower
// orders.
constexpr int kPressedZ = 100;
constexpr int kReleasedZ = 2;
constexpr int kKeyBackgroundZ = -10;

}  // namespace

// Null when the layout was not loaded or has no panel of that name; the callers check for it.
engine::ui::Widget* VarnTextInputKeyboard::_panel(const char* name) const {
    return m_keys ? engine::ui::seekWidgetByName(m_keys, name) : nullptr;
}

template <typename Visit>
void VarnTextInputKeyboard::_forEachKey(Visit visit) const {
    for (bool upper : {false, true}) {
        engine::ui::Widget* panel = _panel(upper ? kBigPanel : kSmallPanel);
        if (!panel) continue;
        // The visitor runs inside this loop over the panel's children, so it may add children to a
        // key but must not add or remove keys.
        for (engine::Node* child : panel->getChildren()) {
            if (auto* key = dynamic_cast<engine::ui::Widget*>(child)) visit(key, upper);
        }
    }
}

void VarnTextInputKeyboard::_addBackgroundKeys() {
    std::array<engine::Size, kKeyPictures.size()> sizes;
    for (size_t i = 0; i < kKeyPictures.size(); ++i) sizes[i] = VarnArt::pictureSize(kKeyPictures[i]);
    _forEachKey([&](engine::ui::Widget* key, bool upper) {
        const engine::Size& keySize = key->getContentSize();
        for (size_t i = 0; i < kKeyPictures.size(); ++i) {
            // A picture of size zero is passed over, as it would otherwise match a key without
            // size.
            if (sizes[i] == engine::Size::ZERO || keySize != sizes[i]) continue;
            auto* background = engine::ui::ImageView::create();
            VarnArt::loadImage(background, kKeyPictures[i]);
            // The upper-case shift key is the exception: its picture is anchored by the top edge
            // at y 0 and hangs below the key. For a key 60 high it covers -60 to 0, where other
            // backgrounds cover 0 to 60.
            const bool hanging = upper && key->getTag() == kKeyShift && kKeyPictures[i] == kShiftPicture;
            background->setAnchorPoint(engine::Vec2(0.5f, hanging ? 1.0f : 0.0f));
            background->setPosition(engine::Vec2(keySize.width / 2, 0));
            key->addChild(background, kKeyBackgroundZ, kTagKeyBackground);
        }
    });
}

void VarnTextInputKeyboard::setColorKeyboard(engine::Color3B keyColour, engine::Color3B backgroundColour) {
    // Kept because a released key gets its colour back from m_keyColour after the pressed grey.
    m_keyColour = keyColour;
    m_keyBackgroundColour = backgroundColour;
    _forEachKey([&](engine::ui::Widget* key, bool upper) {
        key->setColor(keyColour);
        key->setOpacity(kKeyOpacity);
        for (engine::Node* child : key->getChildren()) {
            if (child->getTag() != kTagKeyBackground) continue;
            child->setColor(backgroundColour);
            child->setOpacity(kKeyOpacity);
        }
        // Touches go to the lower-case keys first, which matches m_shift starting as false.
        key->setTouchEnabled(!upper);
        key->addTouchEventListener(this, toucheventselector(VarnTextInputKeyboard::_onTouchKeyboardButton));
    });
}

void VarnTextInputKeyboard::_setPanelShown(engine::ui::Widget* panel, bool shown) {
    if (!panel) return;
    panel->setVisible(shown);
    // Hiding the panel is paired with switching off its keys, so that the keys of the panel not
    // shown do not take touches.
    for (engine::Node* child : panel->getChildren()) {
        if (auto* key = dynamic_cast<engine::ui::Widget*>(child)) key->setTouchEnabled(shown);
    }
}

// m_shift true means the upper-case panel is showing. From false, the small panel is hidden, the
// big one shown and the flag flipped. Shift therefore locks until it is touched again, and is not
// dropped after one letter.
void VarnTextInputKeyboard::_setTouchShift() {
    _setPanelShown(_panel(kSmallPanel), m_shift);
    _setPanelShown(_panel(kBigPanel), !m_shift);
    m_shift = !m_shift;
}

void VarnTextInputKeyboard::_onTouchKeyboardButton(engine::Ref* sender, engine::ui::TouchEventType event) {
    auto* key = dynamic_cast<engine::ui::Widget*>(sender);
    if (!key) return;
    // Holds the keyboard until the handler returns, whatever the calls below set off.
    engine::RefPtr<VarnTextInputKeyboard> keep(this);
    switch (event) {
        case engine::ui::TOUCH_EVENT_BEGAN:
            engine::log("ZOrder = %d", key->getLocalZOrder());
            key->setScale(key->getScale() * 2);
            key->setColor(kPressedColour);
            key->setLocalZOrder(kPressedZ);
            // Delete and the characters act as soon as the key is pressed; close and shift wait
            // for the release.
            if (key->getTag() == kKeyDelete) {
                _onTextDelete();
            } else if (key->getTag() != kKeyClose && key->getTag() != kKeyShift) {
                _onTextInsert(key->getTag());
            }
            VarnSoundPlayer::playSound(VarnSound::kKeyPress);
            break;
        case engine::ui::TOUCH_EVENT_ENDED:
        case engine::ui::TOUCH_EVENT_CANCELED:
            // Undoes the doubling from the start of the touch. A cancelled touch passes here too,
            // or the key would stay large and grey.
            key->setScale(key->getScale() / 2);
            key->setColor(m_keyColour);
            key->setLocalZOrder(kReleasedZ);
            VarnSoundPlayer::playSound(VarnSound::kKeyRelease);
            // Runs after the key has its normal size and colour back, so the shift key is not left
            // enlarged on the panel being hidden. A cancelled touch changes neither panel nor open
            // state.
            if (event == engine::ui::TOUCH_EVENT_ENDED && key->getTag() == kKeyShift) _setTouchShift();
            if (event == engine::ui::TOUCH_EVENT_ENDED && key->getTag() == kKeyClose) _closeKeybord();
            break;
        case engine::ui::TOUCH_EVENT_MOVED:
            break;
    }
}
