// A named rectangle of a sheet's picture, the unit sprites and image widgets show. Its size is the
// frame's own; the picture it lies in may be absent headless (the sheet alone describes frames).
#pragma once

#include <string>

#include "engine/base/Ref.h"
#include "engine/base/Types.h"

namespace engine {

class SpriteFrame : public Ref {
public:
    // Autoreleased.
    static SpriteFrame* create(const std::string& name, const std::string& textureFile, const Rect& rect);

    const std::string& getName() const { return name_; }
    const std::string& getTextureFile() const { return textureFile_; }
    const Rect& getRect() const { return rect_; }
    Size getOriginalSize() const { return rect_.size; }

private:
    SpriteFrame(std::string name, std::string textureFile, const Rect& rect)
        : name_(std::move(name)), textureFile_(std::move(textureFile)), rect_(rect) {}

    std::string name_;
    std::string textureFile_;
    Rect rect_;
};

}  // namespace engine
