/*
 * Builds a panel and stores its clipping, background and layout settings; a clone receives them
 * through copySpecialProperties.
 */
#include "engine/ui/Layout.h"

#include "engine/render/Create.h"

namespace engine::ui {

Layout* Layout::create() {
    return finishCreate(new (std::nothrow) Layout(), [](Layout* l) { return l->init(); });
}

bool Layout::init() {
    if (!Widget::init()) return false;
    setAnchorPoint(Vec2::ZERO);
    ignoreContentAdaptWithSize(false);
    return true;
}

bool Layout::setBackGroundImage(const std::string& image, TextureResType type) {
    return bgImage_.load(image, type);
}

void Layout::copySpecialProperties(Widget* model) {
    // A model of another type fails the cast and leaves this panel's settings untouched.
    auto* m = dynamic_cast<Layout*>(model);
    if (!m) return;
    clipping_ = m->clipping_;
    bgColorType_ = m->bgColorType_;
    bgColor_ = m->bgColor_;
    bgOpacity_ = m->bgOpacity_;
    bgImage_ = m->bgImage_;
    bgScale9_ = m->bgScale9_;
    layoutType_ = m->layoutType_;
}

}  // namespace engine::ui
