/*
 * Creates a bar, takes its own size from its picture and stores how much of it to show; loading a
 * picture refreshes the widget's size.
 */
#include "engine/ui/LoadingBar.h"

#include <algorithm>

#include "engine/render/Create.h"

namespace engine::ui {

LoadingBar* LoadingBar::create() {
    return finishCreate(new (std::nothrow) LoadingBar(), [](LoadingBar* b) { return b->init(); });
}

LoadingBar* LoadingBar::create(const std::string& image, float percent) {
    return finishCreate(new (std::nothrow) LoadingBar(), [&](LoadingBar* b) {
        if (!b->init()) return false;
        // A failed load does not fail creation: the bar is still returned, with its percentage
        // set.
        b->loadTexture(image);
        b->setPercent(percent);
        return true;
    });
}

bool LoadingBar::init() {
    if (!Widget::init()) return false;
    ignoreContentAdaptWithSize(true);
    return true;
}

bool LoadingBar::loadTexture(const std::string& image, TextureResType type) {
    bool ok = image_.load(image, type);
    updateSize();
    return ok;
}

// Values outside the range go to the nearer end: 130 becomes 100 and -5 becomes 0.
void LoadingBar::setPercent(float percent) { percent_ = std::clamp(percent, 0.0f, 100.0f); }

void LoadingBar::copySpecialProperties(Widget* model) {
    auto* m = dynamic_cast<LoadingBar*>(model);
    if (!m) return;
    image_ = m->image_;
    percent_ = m->percent_;
    direction_ = m->direction_;
}

}  // namespace engine::ui
