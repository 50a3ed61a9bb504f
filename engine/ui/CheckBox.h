// A box that a completed touch selects or unselects, reporting the change to a target and member.
#pragma once

#include "engine/ui/ImageSource.h"

namespace engine::ui {

enum CheckBoxEventType { CHECKBOX_STATE_EVENT_SELECTED = 0, CHECKBOX_STATE_EVENT_UNSELECTED = 1 };
using SEL_SelectedStateEvent = void (Ref::*)(Ref*, CheckBoxEventType);

class CheckBox : public Widget {
public:
    static CheckBox* create();
    bool init() override;

    void loadTextures(const std::string& box, const std::string& boxSelected, const std::string& cross,
                      TextureResType type = TextureResType::LOCAL);
    void setSelectedState(bool selected) { selected_ = selected; }
    bool getSelectedState() const { return selected_; }
    const ImageSource& getBoxImage() const { return box_; }
    const ImageSource& getBoxSelectedImage() const { return boxSelected_; }
    const ImageSource& getCrossImage() const { return cross_; }
    void addEventListenerCheckBox(Ref* target, SEL_SelectedStateEvent selector);
    void onTouchEnded(const Vec2& point) override;

protected:
    CheckBox() = default;
    Widget* createCloneInstance() override { return CheckBox::create(); }
    void copySpecialProperties(Widget* model) override;
    Size getContentOwnSize() const override { return box_.size; }

private:
    ImageSource box_, boxSelected_, cross_;
    bool selected_ = false;
    Ref* target_ = nullptr;
    SEL_SelectedStateEvent selector_ = nullptr;
};

}  // namespace engine::ui
