// The type line of a card's zoom view: the localised word for a unit or an action card, then each
// of the card's traits, joined by " - ". Shared by every zoom view that explains a card.
#pragma once

#include <string>

class VarnCardData;

namespace varn_screen {

// "CT_unit" for a card whose type is not 0, else "CT_action"; then for each trait in the order
// light, heavy, organic, mechanical, cybernetic, " - " and its text.
std::string cardTypeLine(const VarnCardData& record);

}  // namespace varn_screen
