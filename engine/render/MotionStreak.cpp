/*
 * Records a node's path as points with an age. setPosition() appends at the back, update() ages
 * the points and erases the old ones, and onEnter() and onExit() start and stop those updates.
 */
#include "engine/render/MotionStreak.h"

#include <algorithm>

#include "engine/platform/FileUtils.h"
#include "engine/platform/Log.h"
#include "engine/render/Create.h"

namespace engine {

MotionStreak* MotionStreak::create(float fadeTime, float minSegment, float stroke, const Color3B& color,
                                   const std::string& textureFile) {
    return finishCreate(new (std::nothrow) MotionStreak(), [&](MotionStreak* m) {
        // A missing image is only logged; the streak is still made.
        if (!FileUtils::getInstance()->isFileExist(textureFile)) {
            log("MotionStreak: image \"%s\" not found", textureFile.c_str());
        }
        m->fadeTime_ = fadeTime;
        m->minSegment_ = minSegment;
        m->stroke_ = stroke;
        m->texture_ = textureFile;
        m->setColor(color);
        return m->init();
    });
}

void MotionStreak::setPosition(const Vec2& position) {
    Node::setPosition(position);
    // Measured from the last recorded point, so small moves add up: with minSegment_ 5, x = 0, 3,
    // 6 records 0 and 6.
    if (points_.empty() || points_.back().position.distance(position) >= minSegment_) {
        points_.push_back({position, 0});
    }
}

void MotionStreak::onEnter() {
    Node::onEnter();
    scheduleUpdate();
}

void MotionStreak::onExit() {
    unscheduleUpdate();
    Node::onExit();
}

void MotionStreak::update(float dt) {
    for (auto& p : points_) p.age += dt;
    std::erase_if(points_, [this](const Point& p) { return p.age >= fadeTime_; });
}

}  // namespace engine
