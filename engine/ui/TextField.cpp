/*
 * Edits the text at its end, each edit building a new string and passing it to setText so that the
 * size follows. The length limit is applied in insertText alone.
 */
#include "engine/ui/TextField.h"

#include "engine/render/Create.h"

namespace engine::ui {

TextField* TextField::create() {
    return finishCreate(new (std::nothrow) TextField(), [](TextField* t) {
        if (!t->init()) return false;
        t->setTouchEnabled(true);
        return true;
    });
}

void TextField::insertText(const std::string& text) {
    std::string value = getStringValue() + text;
    // A negative limit means none, and 0 lets nothing in. With a limit of 5, "abcd" plus "efg"
    // becomes "abcde".
    if (maxLengthEnabled_ && maxLength_ >= 0 && value.size() > static_cast<size_t>(maxLength_)) {
        value.resize(static_cast<size_t>(maxLength_));
    }
    setText(value);
}

void TextField::deleteBackward() {
    std::string value = getStringValue();
    if (value.empty()) return;
    // Drop a whole UTF-8 character, not a byte of it.
    size_t end = value.size() - 1;
    while (end > 0 && (static_cast<unsigned char>(value[end]) & 0xC0) == 0x80) --end;
    // For "aé", 3 bytes long, end steps from 2 back to 1 and "a" stays.
    value.resize(end);
    setText(value);
}

void TextField::copySpecialProperties(Widget* model) {
    Text::copySpecialProperties(model);
    auto* m = dynamic_cast<TextField*>(model);
    if (!m) return;
    placeHolder_ = m->placeHolder_;
    maxLengthEnabled_ = m->maxLengthEnabled_;
    maxLength_ = m->maxLength_;
    password_ = m->password_;
}

}  // namespace engine::ui
