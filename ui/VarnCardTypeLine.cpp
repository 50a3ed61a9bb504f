/*
 * Builds a card's type line from a first word and the localised text of each trait whose test the
 * record passes.
 */
#include "ui/VarnCardTypeLine.h"

#include "data/VarnCardData.h"
#include "data/VarnLocalized.h"

namespace {

struct Trait {
    bool (VarnCardData::*has)() const;
    const char* key;
};
// The row order is the order in the line; a light mechanical card gets the CT_light text before
// the CT_mechanical one.
constexpr Trait kTraits[] = {
    {&VarnCardData::isTypeLight, "CT_light"},           {&VarnCardData::isTypeHeavy, "CT_heavy"},
    {&VarnCardData::isTypeOrganic, "CT_organic"},       {&VarnCardData::isTypeMechanical, "CT_mechanical"},
    {&VarnCardData::isTypeCybernetic, "CT_cybernetic"},
};

}  // namespace

namespace varn_screen {

std::string cardTypeLine(const VarnCardData& record) {
    std::string line = VarnLocalized::getString(
        record.getCardType() != VarnCardData::kActionCardType ? "CT_unit" : "CT_action");
    for (const Trait& trait : kTraits)
        if ((record.*trait.has)()) line += " - " + std::string(VarnLocalized::getString(trait.key));
    return line;
}

}  // namespace varn_screen
