// A bar picture shown from one end up to a percentage (clamped to [0, 100]).
#pragma once

#include "engine/ui/ImageSource.h"

namespace engine::ui {

enum class LoadingBarType { LEFT, RIGHT };

class LoadingBar : public Widget {
public:
    static LoadingBar* create();
    // Starts at 0 unless told otherwise, whereas create() leaves the bar at the field's default of
    // 100.
    static LoadingBar* create(const std::string& image, float percent = 0);
    bool init() override;

    // Returns the load's result; the size is refreshed whether or not it succeeded.
    bool loadTexture(const std::string& image, TextureResType type = TextureResType::LOCAL);
    const ImageSource& getImage() const { return image_; }
    void setPercent(float percent);
    float getPercent() const { return percent_; }
    void setDirection(LoadingBarType direction) { direction_ = direction; }
    LoadingBarType getDirection() const { return direction_; }

protected:
    LoadingBar() = default;
    Widget* createCloneInstance() override { return LoadingBar::create(); }
    void copySpecialProperties(Widget* model) override;
    // The own size is that of the whole picture, whatever the percentage.
    Size getContentOwnSize() const override { return image_.size; }

private:
    ImageSource image_;
    // setPercent keeps this within [0, 100]; cloning copies it directly from another bar.
    float percent_ = 100;
    LoadingBarType direction_ = LoadingBarType::LEFT;
};

}  // namespace engine::ui
