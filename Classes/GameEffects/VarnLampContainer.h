// The row of six faction lamps of a deck tile and of the battle's player panels: one lamp per faction
// in the game's faction order (UEF, BAE, KHT, NEU, ISD, DNA), lit for the factions a deck uses, in
// two columns of three. A lamp row reads and writes itself as a faction filter string of six '0' or
// '1'. The lamps are its children, tags 0 to 5.
#pragma once

#include <string>
#include <vector>

#include "engine/base/Types.h"
#include "engine/nodes/Node.h"

class VarnLampContainer : public engine::Node {
public:
    static constexpr int kLampCount = 6;

    // Autoreleased, all six lamps hidden; null when the node cannot be initialised.
    static VarnLampContainer* create();
    ~VarnLampContainer() override;

    // Lamp i follows flags[i]; indices without a lamp are ignored.
    void setLampStatus(const std::vector<bool>& flags);
    void setLampStatus(bool lit, int index);
    // Lamp i is lit when character i is above '0'; lamps past the text's end keep their state.
    void setLampStatus(const char* filter);
    int getCountFractionStatusTrue() const;
    // Appends six characters, '1' for a lit lamp and '0' for a dark one.
    void recordFractionFilter(std::string& out) const;
    // Clamped to 0..255.
    void setLampOpacity(int opacity);
    void setLampStatusCopy(VarnLampContainer* other);

    // The faction's colour; white for an index that is no faction.
    static engine::Color3B _getFractionLampColor(int index);

protected:
    VarnLampContainer();

private:
    void _addLampContainer();
};
