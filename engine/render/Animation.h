// A sprite-frame animation: frames shown one after another, each for the delay per unit, for a
// number of loops. Optionally the sprite gets back the frame it showed before the animation.
#pragma once

#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/render/SpriteFrame.h"

namespace engine {

class Animation : public Ref {
public:
    // Autoreleased.
    static Animation* create();
    static Animation* createWithSpriteFrames(const std::vector<SpriteFrame*>& frames, float delayPerUnit = 0,
                                             unsigned loops = 1);

    void addSpriteFrame(SpriteFrame* frame);
    // A frame of the sprite-frame cache; false (logged) when the cache lacks it.
    bool addSpriteFrameWithName(const std::string& frameName);
    // A whole picture as a frame; false (logged) when the file is missing.
    bool addSpriteFrameWithFile(const std::string& file);
    bool addSpriteFrameWithFileName(const std::string& file) { return addSpriteFrameWithFile(file); }

    size_t getFrameCount() const { return frames_.size(); }
    SpriteFrame* getFrame(size_t i) const { return i < frames_.size() ? frames_[i].get() : nullptr; }
    void setDelayPerUnit(float delay) { delayPerUnit_ = delay > 0 ? delay : 0; }
    float getDelayPerUnit() const { return delayPerUnit_; }
    void setLoops(unsigned loops) { loops_ = loops; }
    unsigned getLoops() const { return loops_; }
    void setRestoreOriginalFrame(bool restore) { restoreOriginalFrame_ = restore; }
    bool getRestoreOriginalFrame() const { return restoreOriginalFrame_; }
    // One loop's length times the loops.
    float getDuration() const;

protected:
    Animation() = default;

private:
    std::vector<RefPtr<SpriteFrame>> frames_;
    float delayPerUnit_ = 0;
    unsigned loops_ = 1;
    bool restoreOriginalFrame_ = false;
};

}  // namespace engine
