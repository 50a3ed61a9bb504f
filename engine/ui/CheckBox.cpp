#include "engine/ui/CheckBox.h"

#include "engine/render/Create.h"

namespace engine::ui {

CheckBox* CheckBox::create() {
    return finishCreate(new (std::nothrow) CheckBox(), [](CheckBox* c) { return c->init(); });
}

bool CheckBox::init() {
    if (!Widget::init()) return false;
    setTouchEnabled(true);
    ignoreContentAdaptWithSize(true);
    return true;
}

void CheckBox::loadTextures(const std::string& box, const std::string& boxSelected, const std::string& cross,
                            TextureResType type) {
    box_.load(box, type);
    if (!boxSelected.empty()) boxSelected_.load(boxSelected, type);
    if (!cross.empty()) cross_.load(cross, type);
    updateSize();
}

void CheckBox::addEventListenerCheckBox(Ref* target, SEL_SelectedStateEvent selector) {
    target_ = target;
    selector_ = selector;
}

void CheckBox::onTouchEnded(const Vec2& point) {
    RefPtr<CheckBox> keep(this);
    bool inside = isHighlighted();
    Widget::onTouchEnded(point);
    if (!inside) return;
    selected_ = !selected_;
    if (target_ && selector_) {
        (target_->*selector_)(this,
                              selected_ ? CHECKBOX_STATE_EVENT_SELECTED : CHECKBOX_STATE_EVENT_UNSELECTED);
    }
}

void CheckBox::copySpecialProperties(Widget* model) {
    auto* m = dynamic_cast<CheckBox*>(model);
    if (!m) return;
    box_ = m->box_;
    boxSelected_ = m->boxSelected_;
    cross_ = m->cross_;
    selected_ = m->selected_;
    target_ = m->target_;
    selector_ = m->selector_;
}

}  // namespace engine::ui
