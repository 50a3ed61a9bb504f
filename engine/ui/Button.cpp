#include "engine/ui/Button.h"

#include "engine/render/Create.h"

namespace engine::ui {

Button* Button::create() {
    return finishCreate(new (std::nothrow) Button(), [](Button* b) { return b->init(); });
}

Button* Button::create(const std::string& normal, const std::string& pressed, const std::string& disabled,
                       TextureResType type) {
    return finishCreate(new (std::nothrow) Button(), [&](Button* b) {
        if (!b->init()) return false;
        b->loadTextures(normal, pressed, disabled, type);
        return true;
    });
}

bool Button::init() {
    if (!Widget::init()) return false;
    title_ = LabelTTF::create();
    setTouchEnabled(true);
    ignoreContentAdaptWithSize(true);
    return true;
}

void Button::loadTextures(const std::string& normal, const std::string& pressed, const std::string& disabled,
                          TextureResType type) {
    loadTextureNormal(normal, type);
    if (!pressed.empty()) loadTexturePressed(pressed, type);
    if (!disabled.empty()) loadTextureDisabled(disabled, type);
}

bool Button::loadTextureNormal(const std::string& image, TextureResType type) {
    bool ok = normal_.load(image, type);
    updateSize();
    return ok;
}

bool Button::loadTexturePressed(const std::string& image, TextureResType type) {
    return pressed_.load(image, type);
}

bool Button::loadTextureDisabled(const std::string& image, TextureResType type) {
    return disabled_.load(image, type);
}

const ImageSource& Button::getShownImage() const {
    if (!isEnabled() && !disabled_.empty()) return disabled_;
    if (isHighlighted() && !pressed_.empty()) return pressed_;
    return normal_;
}

void Button::setTitleText(const std::string& text) { title_->setString(text); }
const std::string& Button::getTitleText() const { return title_->getString(); }
void Button::setTitleColor(const Color3B& color) { title_->setColor(color); }
const Color3B& Button::getTitleColor() const { return title_->getColor(); }
void Button::setTitleFontSize(float size) { title_->setFontSize(size); }
float Button::getTitleFontSize() const { return title_->getFontSize(); }
void Button::setTitleFontName(const std::string& font) { title_->setFontName(font); }
const std::string& Button::getTitleFontName() const { return title_->getFontName(); }

void Button::setScale9Enabled(bool enabled) {
    scale9_ = enabled;
    ignoreContentAdaptWithSize(!enabled);
}

void Button::copySpecialProperties(Widget* model) {
    auto* m = dynamic_cast<Button*>(model);
    if (!m) return;
    normal_ = m->normal_;
    pressed_ = m->pressed_;
    disabled_ = m->disabled_;
    scale9_ = m->scale9_;
    pressedAction_ = m->pressedAction_;
    setTitleFontName(m->getTitleFontName());
    setTitleFontSize(m->getTitleFontSize());
    setTitleColor(m->getTitleColor());
    setTitleText(m->getTitleText());
}

}  // namespace engine::ui
