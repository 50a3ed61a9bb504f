/*
 * Works out which part of a sprite is shown for a percentage. The setters clamp their input, so
 * getShownRect() can compute without checks and stays inside the content size. Colour and opacity
 * are passed on to the sprite.
 */
#include "engine/render/ProgressTimer.h"

#include <algorithm>

#include "engine/render/Create.h"

namespace engine {

ProgressTimer* ProgressTimer::create(Sprite* sprite) {
    return finishCreate(new (std::nothrow) ProgressTimer(),
                        [&](ProgressTimer* p) { return p->initWithSprite(sprite); });
}

bool ProgressTimer::initWithSprite(Sprite* sprite) {
    if (!sprite) return false;
    setSprite(sprite);
    return true;
}

void ProgressTimer::setSprite(Sprite* sprite) {
    sprite_ = sprite;
    // The timer takes the sprite's size at this moment. A null sprite leaves the previous size in
    // place.
    if (sprite) setContentSize(sprite->getContentSize());
}

void ProgressTimer::setPercentage(float percentage) {
    percentage_ = std::clamp(percentage, 0.0f, kMaxPercentage);
}

void ProgressTimer::setMidpoint(const Vec2& midpoint) {
    midpoint_ = Vec2(std::clamp(midpoint.x, 0.0f, 1.0f), std::clamp(midpoint.y, 0.0f, 1.0f));
}

void ProgressTimer::setBarChangeRate(const Vec2& rate) {
    barChangeRate_ = Vec2(std::clamp(rate.x, 0.0f, 1.0f), std::clamp(rate.y, 0.0f, 1.0f));
}

Rect ProgressTimer::getShownRect() const {
    Size size = getContentSize();
    // A radial timer hides nothing by rectangle; its progress is in getSweepDegrees().
    if (type_ == Type::RADIAL) return Rect(Vec2::ZERO, size);
    float t = percentage_ / kMaxPercentage;
    // Along an axis with rate 1 the shown part grows from the midpoint; with rate 0 it is whole.
    auto axis = [t](float rate, float mid, float length, float& origin, float& extent) {
        // At 25 percent with rate 1, length 200 and midpoint 0.5, f is 0.25, the extent 50 and the
        // origin 75. Midpoint 0 puts the origin at 0, midpoint 1 at 150.
        float f = 1.0f - rate * (1.0f - t);
        extent = length * f;
        origin = (length - extent) * mid;
    };
    Rect r;
    axis(barChangeRate_.x, midpoint_.x, size.width, r.origin.x, r.size.width);
    axis(barChangeRate_.y, midpoint_.y, size.height, r.origin.y, r.size.height);
    return r;
}

void ProgressTimer::setColor(const Color3B& color) {
    Node::setColor(color);
    if (sprite_) sprite_->setColor(color);
}

void ProgressTimer::setOpacity(uint8_t opacity) {
    Node::setOpacity(opacity);
    if (sprite_) sprite_->setOpacity(opacity);
}

}  // namespace engine
