// The values of a card's enlarged view, the zoom, as every zoom of the game shows them: the big
// picture, the number badges, the translated name, the type line with the unit's traits, the copies
// per deck, attack, health and the rarity's colour, and the badges' pop-in once the view is up. The
// zoom's layer holds the widgets of the layout's "Panel_Zoom" by their names. A card record and a
// collection tile (which caches its record's values) both give what is shown.
#pragma once

#include <string>

#include "engine/base/Types.h"

namespace engine {
class FiniteTimeAction;
class Node;
namespace ui {
class Widget;
}
}  // namespace engine

class VarnBuilderCardSprite;
class VarnCardData;
class VarnZoomAnimate;

namespace varn_zoom {

// What a zoom shows of one card.
struct ZoomCard {
    std::string id;  // names the zoomed face picture
    std::string faction;
    std::string name;
    std::string text;
    std::string typeLine;
    bool unit = false;
    int initiative = 0;
    int commandPoints = 0;
    int victoryPoints = 0;
    int maxInDeck = 0;
    int attack = 0;
    int health = 0;
    engine::Color3B rarity;
};
ZoomCard zoomCardOf(const VarnCardData& card);
ZoomCard zoomCardOf(const VarnBuilderCardSprite& tile);

// The card's big picture, slowly drifting in a random direction, with its faction's frame and name
// plate (child tags 1 and 2, z 1 and 2), put into the zoom's panel at the zoom's place as `tag`; a
// picture left there under that tag goes first. Null when the picture cannot be made.
VarnZoomAnimate* addZoomPicture(engine::ui::Widget* panel, const std::string& cardId,
                                const std::string& faction, int tag);

// "Unit" or "Action" in the player's language, then " - " and each trait the card has; a line past
// 200 bytes is cut at a character's start.
std::string cardTypeLine(const VarnCardData& card);

// Writes the card's values into the zoom's widgets; the badges that only units show are the caller's.
void fillZoomValues(engine::Node* layer, const ZoomCard& card);
void fillZoomValues(engine::Node* layer, const VarnCardData& card);

// After a short rest, one after another: the initiative badge, the name plate (widening from
// nothing), the command and victory badges (unless victoryPops is false), the rarity (its frame
// where the layout has one) and, for a unit, the health. Each starts at scale 0 now; the action is
// for the caller to run on the layer.
engine::FiniteTimeAction* badgesPopIn(engine::Node* layer, engine::Node* namePlate, bool unit,
                                      bool victoryPops = true);

}  // namespace varn_zoom
