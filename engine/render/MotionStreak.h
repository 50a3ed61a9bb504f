// A trail behind a moving node: the points it passed, each fading out after fadeTime seconds.
// Headless it keeps the live points.
#pragma once

#include <string>
#include <vector>

#include "engine/nodes/Node.h"

namespace engine {

class MotionStreak : public Node {
public:
    static MotionStreak* create(float fadeTime, float minSegment, float stroke, const Color3B& color,
                                const std::string& textureFile);

    void setPosition(const Vec2& position) override;
    // Every position it is moved to is a point of its trail.
    bool canStepLazily() const override { return false; }
    void reset() { points_.clear(); }
    size_t getPointCount() const { return points_.size(); }
    float getStroke() const { return stroke_; }
    const std::string& getTextureFile() const { return texture_; }

    void onEnter() override;
    void onExit() override;
    void update(float dt) override;

protected:
    MotionStreak() = default;

private:
    struct Point {
        Vec2 position;
        float age = 0;
    };
    float fadeTime_ = 0;
    float minSegment_ = 0;
    float stroke_ = 0;
    std::string texture_;
    std::vector<Point> points_;
};

}  // namespace engine
