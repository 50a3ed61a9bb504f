// A sprite shown in part: a bar growing from a midpoint along the change-rate axes, or a radial
// sweep (reversible). Headless it keeps the percentage and the shown fraction a renderer would draw.
#pragma once

#include "engine/render/Sprite.h"

namespace engine {

class ProgressTimer : public Node {
public:
    enum class Type { RADIAL, BAR };
    static constexpr float kMaxPercentage = 100;

    // nullptr when the sprite is null.
    static ProgressTimer* create(Sprite* sprite);
    bool initWithSprite(Sprite* sprite);

    void setType(Type type) { type_ = type; }
    Type getType() const { return type_; }
    // Clamped to [0, 100].
    void setPercentage(float percentage);
    float getPercentage() const { return percentage_; }
    void setMidpoint(const Vec2& midpoint);
    const Vec2& getMidpoint() const { return midpoint_; }
    void setBarChangeRate(const Vec2& rate);
    const Vec2& getBarChangeRate() const { return barChangeRate_; }
    void setReverseProgress(bool reverse) { reverse_ = reverse; }
    void setReverseDirection(bool reverse) { reverse_ = reverse; }
    bool isReverseDirection() const { return reverse_; }
    Sprite* getSprite() const { return sprite_.get(); }
    void setSprite(Sprite* sprite);

    // The part of the sprite a bar shows, in the sprite's space (the whole sprite for radial).
    Rect getShownRect() const;
    // The swept angle of a radial timer in degrees, clockwise from twelve o'clock (anticlockwise
    // when reversed).
    float getSweepDegrees() const { return percentage_ / kMaxPercentage * 360.0f; }

    void setColor(const Color3B& color) override;
    void setOpacity(uint8_t opacity) override;
    // Its setters set its sprite too.
    bool canStepLazily() const override { return false; }

protected:
    ProgressTimer() { setAnchorPoint(Vec2::ANCHOR_MIDDLE); }

private:
    RefPtr<Sprite> sprite_;
    Type type_ = Type::RADIAL;
    float percentage_ = 0;
    Vec2 midpoint_{0.5f, 0.5f};
    Vec2 barChangeRate_{1, 1};
    bool reverse_ = false;
};

}  // namespace engine
