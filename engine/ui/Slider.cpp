/*
 * Turns touches along the bar into a whole percentage and reports it to one listener. Touch begin
 * and touch move both go through followTouch, which converts the point, stores the percentage and
 * sends the event; setPercent called from code stores the value silently. The bar picture alone
 * gives the slider its own size.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Create.h"

namespace engine::ui {

Slider* Slider::create() {
    return finishCreate(new (std::nothrow) Slider(), [](Slider* s) { return s->init(); });
}

bool Slider::init() {
    if (!Widget::init()) return false;
    setTouchEnabled(true);
    ignoreContentAdaptWithSize(true);
    return true;
}

void Slider::loadBarTexture(const std::string& image, TextureResType type) {
    bar_.load(image, type);
    updateSize();
}

// Only the normal picture is loaded; the other two names are accepted and ignored.
void Slider::loadSlidBallTextures(const std::string& normal, const std::string&, const std::string&,
                                  TextureResType type) {
    ball_.load(normal, type);
}

void Slider::loadProgressBarTexture(const std::string& image, TextureResType type) {
    progress_.load(image, type);
}

void Slider::setPercent(int percent) { percent_ = std::clamp(percent, 0, 100); }

void Slider::addEventListenerSlider(Ref* target, SEL_SlidPercentChangedEvent selector) {
    target_ = target;
    selector_ = selector;
}

void Slider::followTouch(const Vec2& point) {
    float width = getContentSize().width;
    // Without a width there is no scale to measure against, and the division below would be by
    // zero.
    if (width <= 0) return;
    Vec2 local = convertToNodeSpace(point);
    // Rounded to the nearest whole: 51 along a width of 200 is 25.5 and gives 26. Points beyond
    // either end are clamped by setPercent.
    setPercent(static_cast<int>(std::lround(local.x / width * 100)));
    if (target_ && selector_) (target_->*selector_)(this, SLIDER_PERCENTCHANGED);
}

bool Slider::onTouchBegan(const Vec2& point) {
    bool taken = Widget::onTouchBegan(point);
    followTouch(point);
    return taken;
}

void Slider::onTouchMoved(const Vec2& point) {
    Widget::onTouchMoved(point);
    followTouch(point);
}

void Slider::copySpecialProperties(Widget* model) {
    auto* m = dynamic_cast<Slider*>(model);
    if (!m) return;
    // Copies pictures and percentage; the listener is not among them.
    bar_ = m->bar_;
    ball_ = m->ball_;
    progress_ = m->progress_;
    percent_ = m->percent_;
}

}  // namespace engine::ui
