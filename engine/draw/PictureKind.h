// The kind of a package picture told by its name, and the colour a placeholder of that kind wears,
// so that a screen of placeholder pictures can still be read: cards, buttons, backgrounds and icons
// each in a colour of their own.
#pragma once

#include <string_view>

#include "engine/base/Types.h"

namespace engine {

enum class PictureKind { CARD, BUTTON, BACKGROUND, ICON };

PictureKind pictureKindOf(std::string_view name);
// The fill of a placeholder of the kind; its frame is the same colour, lighter.
Color3B placeholderFill(PictureKind kind);
Color3B placeholderFrame(PictureKind kind);

}  // namespace engine
