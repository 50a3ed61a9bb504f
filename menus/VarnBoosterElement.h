// One kind of booster pack the player owns, as the booster scene shows it: the pack's big picture
// with a badge counting the packs of the kind, and the pack's data read from its data file (the
// name shown, the faction it draws from, its card count and the cards of each rarity it
// guarantees). The widget's name is the kind's name in the data base ("item_booster5").
#pragma once

#include <string>

#include "engine/ui/ImageView.h"

class VarnBoosterElement : public engine::ui::ImageView {
public:
    static constexpr int kTagCountBadge = 1;
    static constexpr int kTagCountLabel = 0;

    // Autoreleased and hidden; null when the widget cannot be initialised.
    static VarnBoosterElement* create(const std::string& name, int count);
    ~VarnBoosterElement() override;

    // One pack less; at none left the element leaves its parent, otherwise the badge shows the count.
    void subtractBoosterCount();

    int getBoosterCount() const { return m_boosterCount; }
    int getGuaranteedPlatinum() const { return m_guaranteedPlatinum; }
    int getGuaranteedGold() const { return m_guaranteedGold; }
    int getGuaranteedSilver() const { return m_guaranteedSilver; }
    int getGuaranteedCardCount() const { return m_guaranteedCardCount; }
    const std::string& getFraction() const { return m_fraction; }
    const std::string& getElementName() const { return m_elementName; }

    void _addBoosterCount(int count);

protected:
    VarnBoosterElement();

    void _setNameData(const std::string& name);
    void _showBoosterCount();

    std::string m_fraction;
    std::string m_elementName;
    int m_boosterCount = 0;
    int m_guaranteedPlatinum = 0;
    int m_guaranteedGold = 0;
    int m_guaranteedSilver = 0;
    int m_guaranteedCardCount = 0;
};
