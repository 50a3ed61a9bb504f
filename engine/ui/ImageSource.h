// A picture a widget shows: a file of the package or a sprite frame of a loaded sheet. Loading one
// that does not exist logs its name and leaves the widget without a picture.
#pragma once

#include <string>

#include "engine/base/Types.h"
#include "engine/ui/Widget.h"

namespace engine::ui {

struct ImageSource {
    std::string name;
    TextureResType type = TextureResType::LOCAL;
    Size size;  // the picture's size, zero when none is loaded

    // Returns false (logged) when the picture is missing; the source is then empty.
    bool load(const std::string& imageName, TextureResType resType);
    bool empty() const { return name.empty(); }
};

}  // namespace engine::ui
