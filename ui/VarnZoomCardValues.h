// The values of a card's enlarged view, the zoom, as every zoom of the game shows them: the number
// badges, the translated name, the type line with the unit's traits, the copies per deck, attack,
// health and the rarity's colour, and the badges' pop-in once the view is up. The zoom's layer holds
// the widgets of the battle layout's "Panel_Zoom" by their names.
#pragma once

#include <string>

namespace engine {
class FiniteTimeAction;
class Node;
namespace ui {
class Widget;
}
}  // namespace engine

class VarnCardData;
class VarnZoomAnimate;

namespace varn_zoom {

// The card's big picture, slowly drifting in a random direction, with its faction's frame and name
// plate (child tags 1 and 2), put into the zoom's panel at the zoom's place as `tag`; a picture
// left there under that tag goes first. Null when the picture cannot be made.
VarnZoomAnimate* addZoomPicture(engine::ui::Widget* panel, const std::string& cardId,
                                const std::string& faction, int tag);

// "Unit" or "Action" in the player's language, then " - " and each trait the card has.
std::string cardTypeLine(const VarnCardData& card);

// Writes the card's values into the zoom's widgets; the badges that only units show are the caller's.
void fillZoomValues(engine::Node* layer, const VarnCardData& card);

// After a short rest, one after another: the initiative badge, the name plate (widening from
// nothing), the command and victory badges, the rarity and, for a unit, the health. Each starts
// hidden at scale 0 now; the action is for the caller to run on the layer.
engine::FiniteTimeAction* badgesPopIn(engine::Node* layer, engine::Node* namePlate, bool unit);

}  // namespace varn_zoom
