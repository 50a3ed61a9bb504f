// How the toolkit finds its pictures: a sprite frame of a loaded sheet when there is one, else the
// picture file of that name. A picture that is neither is logged once per use and the caller gets an
// empty sprite or image widget, so a window or an effect still works without its art.
#pragma once

#include <string>

#include "engine/render/Sprite.h"
#include "engine/ui/ImageView.h"

class VarnArt {
public:
    // Never null while memory lasts: a missing picture gives an empty sprite (size 0).
    static engine::Sprite* createSprite(const std::string& picture);
    // Returns false (logged) when the picture is missing; the widget then shows nothing.
    static bool loadImage(engine::ui::ImageView* view, const std::string& picture);
    // The picture's size, or zero (logged) when it is missing.
    static engine::Size pictureSize(const std::string& picture);
};
