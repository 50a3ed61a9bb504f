// An editable line of text with a place holder and an optional length limit (in bytes). While it is
// attached (attachWithIME), a device's keyboard types into it through TextInput; headless, callers
// and tests insert text with insertText.
#pragma once

#include "engine/application/TextInput.h"
#include "engine/ui/Text.h"

namespace engine::ui {

class TextField : public Text, public TextInputDelegate {
public:
    static TextField* create();
    void setPlaceHolder(const std::string& text) { placeHolder_ = text; }
    const std::string& getPlaceHolder() const { return placeHolder_; }
    void setMaxLengthEnabled(bool enabled) { maxLengthEnabled_ = enabled; }
    bool isMaxLengthEnabled() const { return maxLengthEnabled_; }
    void setMaxLength(int length) { maxLength_ = length; }
    int getMaxLength() const { return maxLength_; }
    void setPasswordEnabled(bool enabled) { password_ = enabled; }
    bool isPasswordEnabled() const { return password_; }
    // Appends what the limit allows.
    void insertText(const std::string& text) override;
    void deleteBackward() override;
    void attachWithIME() {
        attached_ = true;
        TextInput::attach(this);
    }
    void didNotSelectSelf() {
        attached_ = false;
        TextInput::detach(this);
    }
    bool isAttached() const { return attached_; }

protected:
    TextField() = default;
    Widget* createCloneInstance() override { return TextField::create(); }
    void copySpecialProperties(Widget* model) override;

private:
    std::string placeHolder_;
    bool maxLengthEnabled_ = false;
    int maxLength_ = 0;
    bool password_ = false;
    bool attached_ = false;
};

}  // namespace engine::ui
