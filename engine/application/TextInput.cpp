/*
 * Passes typed text and deletions to a single receiver pointer that it does not own, and answers
 * false when none is attached.
 */
#include "engine/application/TextInput.h"

namespace engine {
namespace {

TextInputDelegate* current = nullptr;

}  // namespace

// Clears the pointer if it still names this receiver, so later typing cannot reach a destroyed
// object.
TextInputDelegate::~TextInputDelegate() { TextInput::detach(this); }

void TextInput::attach(TextInputDelegate* receiver) { current = receiver; }

void TextInput::detach(TextInputDelegate* receiver) {
    if (current == receiver) current = nullptr;
}

TextInputDelegate* TextInput::attached() { return current; }

bool TextInput::type(const std::string& utf8) {
    if (!current) return false;
    current->insertText(utf8);
    return true;
}

bool TextInput::deleteBackward() {
    if (!current) return false;
    current->deleteBackward();
    return true;
}

}  // namespace engine
