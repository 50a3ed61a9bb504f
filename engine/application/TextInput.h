// A device's keyboard as the engine hands it on: the typed text goes to the one receiver attached
// now (a text field that took the focus, the game's own keyboard while it is open), nowhere when
// none is. A receiver detaches itself when it closes or is destroyed.
#pragma once

#include <string>

namespace engine {

class TextInputDelegate {
public:
    virtual ~TextInputDelegate();
    virtual void insertText(const std::string& utf8) = 0;
    virtual void deleteBackward() = 0;
};

class TextInput {
public:
    // The receiver from now on (replacing the one before); not owned.
    static void attach(TextInputDelegate* receiver);
    // Detaches the receiver if it is the one attached.
    static void detach(TextInputDelegate* receiver);
    static TextInputDelegate* attached();

    // What a keyboard delivers; false when no receiver is attached.
    static bool type(const std::string& utf8);
    static bool deleteBackward();
};

}  // namespace engine
