/*
 * Builds the frame list from given frames, cache names or whole picture files, and derives the
 * playing time from its length. The adding methods all end in addSpriteFrame(), which keeps the
 * list free of nulls.
 */
#include "engine/render/Animation.h"

#include "engine/platform/Log.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"

namespace engine {

Animation* Animation::create() {
    auto* animation = new Animation();
    animation->autorelease();
    return animation;
}

Animation* Animation::createWithSpriteFrames(const std::vector<SpriteFrame*>& frames, float delayPerUnit,
                                             unsigned loops) {
    Animation* animation = create();
    for (SpriteFrame* frame : frames) animation->addSpriteFrame(frame);
    animation->setDelayPerUnit(delayPerUnit);
    animation->setLoops(loops);
    return animation;
}

void Animation::addSpriteFrame(SpriteFrame* frame) {
    // A null is skipped silently, so the frame count can be smaller than the list a caller passed
    // in.
    if (frame) frames_.emplace_back(frame);
}

bool Animation::addSpriteFrameWithName(const std::string& frameName) {
    SpriteFrame* frame = SpriteFrameCache::getInstance()->getSpriteFrameByName(frameName);
    addSpriteFrame(frame);
    return frame != nullptr;
}

bool Animation::addSpriteFrameWithFile(const std::string& file) {
    Texture2D* texture = TextureCache::getInstance()->addImage(file);
    if (!texture) return false;
    addSpriteFrame(SpriteFrame::create(file, file, Rect(Vec2::ZERO, texture->getContentSize())));
    return true;
}

float Animation::getDuration() const {
    // 5 frames at 0.1 s for 2 loops last 1 s; no frames, no delay or zero loops gives 0.
    return static_cast<float>(frames_.size()) * delayPerUnit_ * static_cast<float>(loops_);
}

}  // namespace engine
