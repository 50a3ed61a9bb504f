// Controls the menu screens share: the press feedback of their buttons and tiles, the arrows that
// scroll a strip of tiles by a quarter of its range, the fading of tiles towards the screen's
// edges, labels shrunk to fit a width, and the label that a typewriter fills.
#pragma once

#include "engine/base/Types.h"
#include "engine/ui/Widget.h"

namespace engine {
class FiniteTimeAction;
class LabelTTF;
namespace ui {
class ScrollView;
}
}  // namespace engine

namespace varn_screen {

inline constexpr float kPressedScale = 1.05f;

// Touch began grows the node by 1.05 and plays the button sound; cancelled and ended shrink it
// back. True only for ended, when the caller acts.
bool pressFeedback(engine::Node* node, engine::ui::TouchEventType event);

// The strip's scroll position in percent of its range (the strip's width when it has none).
float stripPercent(engine::ui::ScrollView* strip);
// Scrolls 25 per cent of the range towards the start or the end, in 0.1 s with easing.
void scrollStripStep(engine::ui::ScrollView* strip, bool towardsStart);

// The opacity of a tile at that world x: full within `fadeStart` design points of the screen's
// centre (450 unless told), then two steps less per point, at least 0.
int edgeOpacity(float worldX, float fadeStart = 450);

// How the regions of a screen come in: the centre one rises from below the screen, then the lower
// one comes from the right and the upper one down from above, each in `seconds`; an action for the
// screen to run (followed by its start callback). A missing region does not move.
engine::FiniteTimeAction* regionsEnter(engine::Node* root, int centreTag, int lowerTag, int upperTag,
                                       float seconds);

// The node at that scale, or smaller so that it is at most maxWidth wide.
void setScaleWithin(engine::Node* node, float scale, float maxWidth);

// Replaces the parent's child of that tag by an empty text label in the screens' text font (z 5,
// the same tag, anchored at its top left) that a typewriter fills; null when there is no parent.
engine::LabelTTF* replaceTypedLabel(engine::Node* parent, int tag, float fontSize, const engine::Size& box,
                                    const engine::Vec2& position);

}  // namespace varn_screen
