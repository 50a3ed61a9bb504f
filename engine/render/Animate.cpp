/*
 * Turns the action's progress into a frame index and puts that frame on the target sprite.
 * startWithTarget() remembers the frame the sprite is showing, update() switches frames as
 * progress grows, and stop() puts the remembered one back if the animation asks for it. clone()
 * and reverse() fill a fresh Animation with the same frame objects, so changing the settings of
 * one copy leaves the other alone.
 */
#include "engine/render/Animate.h"

#include <algorithm>
#include <cmath>

#include "engine/platform/Log.h"
#include "engine/render/Sprite.h"

namespace engine {

Animate* Animate::create(Animation* animation) {
    return createAction<Animate>([&](Animate& a) { return a.initWithAnimation(animation); });
}

bool Animate::initWithAnimation(Animation* animation) {
    if (!animation || animation->getFrameCount() == 0) {
        log("Animate: an animation without frames");
        return false;
    }
    animation_ = animation;
    return ActionInterval::initWithDuration(animation->getDuration());
}

Animate* Animate::clone() const {
    Animation* copy = Animation::create();
    for (size_t i = 0; i < animation_->getFrameCount(); ++i) copy->addSpriteFrame(animation_->getFrame(i));
    copy->setDelayPerUnit(animation_->getDelayPerUnit());
    copy->setLoops(animation_->getLoops());
    copy->setRestoreOriginalFrame(animation_->getRestoreOriginalFrame());
    return create(copy);
}

Animate* Animate::reverse() const {
    Animation* copy = Animation::create();
    for (size_t i = animation_->getFrameCount(); i > 0; --i)
        copy->addSpriteFrame(animation_->getFrame(i - 1));
    copy->setDelayPerUnit(animation_->getDelayPerUnit());
    copy->setLoops(animation_->getLoops());
    copy->setRestoreOriginalFrame(animation_->getRestoreOriginalFrame());
    return create(copy);
}

void Animate::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // -1 matches no index, so the first update sets a frame even when that is frame 0.
    current_ = -1;
    sprite_ = dynamic_cast<Sprite*>(target);
    originalFrame_ = sprite_ ? sprite_->getSpriteFrame() : nullptr;
}

void Animate::stop() {
    if (sprite_ && target_ && animation_->getRestoreOriginalFrame() && originalFrame_)
        sprite_->setSpriteFrame(originalFrame_.get());
    sprite_ = nullptr;
    ActionInterval::stop();
}

void Animate::update(float t) {
    const size_t count = animation_->getFrameCount();
    const double units = static_cast<double>(count) * std::max(1u, animation_->getLoops());
    // At t = 1 the modulo would wrap to frame 0, so the end is pinned to the last frame. Before
    // that, 4 frames in 2 loops make 8 units: t = 0.6 gives 4.8, floored to 4, which is frame 0 of
    // the second loop.
    size_t index = count - 1;
    if (t < 1)
        index = static_cast<size_t>(std::floor(std::max(0.0f, t) * units + kActionTimeEpsilon)) % count;
    if (static_cast<int>(index) == current_) return;
    current_ = static_cast<int>(index);
    if (sprite_ && target_) sprite_->setSpriteFrame(animation_->getFrame(index));
}

}  // namespace engine
