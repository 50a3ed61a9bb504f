// A bar with a ball the player drags; the percentage follows the ball along the bar's width.
#pragma once

#include "engine/ui/ImageSource.h"

namespace engine::ui {

enum SliderEventType { SLIDER_PERCENTCHANGED = 0 };
using SEL_SlidPercentChangedEvent = void (Ref::*)(Ref*, SliderEventType);

class Slider : public Widget {
public:
    static Slider* create();
    // Touch is switched on here, as the slider is driven by its own touch handlers.
    bool init() override;

    // Refreshes the widget's size; the ball and progress loaders do not.
    void loadBarTexture(const std::string& image, TextureResType type = TextureResType::LOCAL);
    void loadSlidBallTextures(const std::string& normal, const std::string& pressed,
                              const std::string& disabled, TextureResType type = TextureResType::LOCAL);
    void loadProgressBarTexture(const std::string& image, TextureResType type = TextureResType::LOCAL);
    // Clamped to [0, 100]; sends no event.
    void setPercent(int percent);
    int getPercent() const { return percent_; }
    const ImageSource& getBarImage() const { return bar_; }
    const ImageSource& getProgressImage() const { return progress_; }
    const ImageSource& getBallImage() const { return ball_; }
    // Holds one listener: a second call replaces the first, and a null target or selector turns
    // reporting off.
    void addEventListenerSlider(Ref* target, SEL_SlidPercentChangedEvent selector);

    bool onTouchBegan(const Vec2& point) override;
    void onTouchMoved(const Vec2& point) override;

protected:
    Slider() = default;
    Widget* createCloneInstance() override { return Slider::create(); }
    void copySpecialProperties(Widget* model) override;
    // The ball and progress pictures do not count towards the size.
    Size getContentOwnSize() const override { return bar_.size; }

private:
    // Takes a point in world space and reports on each call with a positive width, even if the
    // percentage is unchanged.
    void followTouch(const Vec2& point);

    ImageSource bar_, ball_, progress_;
    int percent_ = 0;
    // A plain pointer that holds no reference, so the target must outlive its registration.
    Ref* target_ = nullptr;
    SEL_SlidPercentChangedEvent selector_ = nullptr;
};

}  // namespace engine::ui
