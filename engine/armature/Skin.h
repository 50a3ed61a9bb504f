// A picture to put on a bone: a sprite made from a sprite frame or an image file.
#pragma once

#include <string>

#include "engine/render/Sprite.h"

namespace engine {

class Skin : public Sprite {
public:
    // nullptr (logged) when the frame or file does not exist.
    static Skin* create(const std::string& file);
    static Skin* createWithSpriteFrameName(const std::string& frameName);

protected:
    Skin() = default;
};

}  // namespace engine
