// What every zoom view that explains a card writes of it: its numbers, its name and type line (each
// shrunk to fit its room) and its rarity colour, into the widgets the zoom layouts share by name
// ("ImageViewInitiative" with "Value" and "ValueName", "ImageViewTeamScore", "ImageViewVictoryScore",
// "Panel_Text" with "LabelBMFontTitle", "ValueMaxInPack", "ValueAttack", "ValueHealth",
// "ImageRarity"), and the badges' pop-in. The typed rules text is each screen's own.
#pragma once

#include <string>
#include <vector>

#include "engine/base/Types.h"

namespace engine {
class Node;
}  // namespace engine

class VarnCardData;

namespace varn_screen {

// The rules text's label: font size, box and its place in "Panel_Text"; one character every 0.03 s.
inline constexpr float kZoomTextSize = 20;
inline constexpr engine::Size kZoomTextBox{330, 120};
inline constexpr engine::Vec2 kZoomTextPosition{185, 70};
inline constexpr float kZoomTypeInterval = 0.03f;

// "CT_unit" for a card whose type is not 0, else "CT_action"; then for each trait in the order
// light, heavy, organic, mechanical, cybernetic, " - " and its text.
std::string cardTypeLine(const VarnCardData& record);

// Writes the record's values into the zoom layer's widgets; a widget the layer lacks is skipped.
void fillCardZoomValues(engine::Node* layer, const VarnCardData& record);

// The badges pop in 0.1 s after the call, one after another: initiative, the name plate (its width
// only), command points, victory points, rarity and, for a unit, the health badge of that name. The
// sequence runs on the layer with the tag, replacing one still running; a missing badge is left out.
void popInZoomBadges(engine::Node* layer, engine::Node* namePlate, bool unit, const char* healthBadge,
                     int tag);

}  // namespace varn_screen
