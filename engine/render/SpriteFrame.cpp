/*
 * Makes autoreleased frames; whoever wants to keep one has to hold a reference.
 */
#include "engine/render/SpriteFrame.h"

namespace engine {

SpriteFrame* SpriteFrame::create(const std::string& name, const std::string& textureFile, const Rect& rect) {
    auto* frame = new SpriteFrame(name, textureFile, rect);
    frame->autorelease();
    return frame;
}

}  // namespace engine
