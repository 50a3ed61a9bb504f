// Where a strip of card tiles lies, for the screens that drag tiles between strips (the deck
// builder and the draft): a strip's rectangle in the 1280 x 768 design space, and whether a tile
// lies wholly within the part of its strip that is seen.
#pragma once

#include "engine/base/Types.h"

namespace engine {
class Node;
namespace ui {
class ScrollView;
}
}  // namespace engine

namespace varn_strip {

engine::Rect designRect(engine::ui::ScrollView* strip);
bool isWithinVisibleSpan(const engine::Node* tile, engine::ui::ScrollView* strip);

}  // namespace varn_strip
