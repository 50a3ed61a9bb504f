#include "engine/ui/ImageView.h"

#include "engine/render/Create.h"

namespace engine::ui {

ImageView* ImageView::create() {
    return finishCreate(new (std::nothrow) ImageView(), [](ImageView* v) { return v->init(); });
}

ImageView* ImageView::create(const std::string& image, TextureResType type) {
    return finishCreate(new (std::nothrow) ImageView(), [&](ImageView* v) {
        if (!v->init()) return false;
        v->loadTexture(image, type);
        return true;
    });
}

bool ImageView::init() {
    if (!Widget::init()) return false;
    ignoreContentAdaptWithSize(true);
    return true;
}

bool ImageView::loadTexture(const std::string& image, TextureResType type) {
    bool ok = image_.load(image, type);
    updateSize();
    return ok;
}

void ImageView::setScale9Enabled(bool enabled) {
    scale9_ = enabled;
    ignoreContentAdaptWithSize(!enabled);
}

void ImageView::copySpecialProperties(Widget* model) {
    auto* m = dynamic_cast<ImageView*>(model);
    if (!m) return;
    image_ = m->image_;
    scale9_ = m->scale9_;
    capInsets_ = m->capInsets_;
    textureRect_ = m->textureRect_;
}

}  // namespace engine::ui
