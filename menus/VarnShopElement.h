// One offer tile of the shop, reused by the profile's avatar strip: the item's picture with a
// selection frame, and the item's name, description, price, card back and faction read from the
// item's data file. The widget's name is the item's name as the data base and the list files know
// it. The price is kept with a guard, so a price changed in memory behind the tile's back is caught
// on the next read, reported, and never sold at the changed figure.
#pragma once

#include <cstdint>
#include <string>

#include "engine/ui/ImageView.h"

class VarnShopElement : public engine::ui::ImageView {
public:
    enum enumVarnShopElementType : int {
        kElementTypeBooster = 1,
        kElementTypeCardBack = 2,
        kElementTypeAvatar = 3,
        kElementTypeCampaign = 4,
    };
    static constexpr int kTagGreenLight = 8;
    static constexpr float kDefaultPrice = 50.0f;
    // Above every credit figure a 32-bit count can hold; what a bad or tampered price becomes.
    static constexpr float kUnpayablePrice = 2147483648.0f;
    // Break-report id of a price whose guard fails.
    static constexpr int kBreakIdElementPrice = 61;

    // Autoreleased; null when the widget cannot be initialised.
    static VarnShopElement* create(const std::string& name, int type);
    ~VarnShopElement() override;

    bool isElementActive() const;
    void setElementActive(bool active);

    const std::string& getElementName() const { return m_elementName; }
    const std::string& getElementText() const { return m_elementText; }
    const std::string& getElementBack() const { return m_elementBack; }
    const std::string& getFraction() const { return m_fraction; }
    int getElementType() const { return m_elementType; }
    float getElementPrice();
    // Whether the item's data file was read; an item without one is no offer of the shop.
    bool hasElementData() const { return m_hasElementData; }
    void setElementPrice(float price);

protected:
    VarnShopElement();

    void _setNameData(const std::string& name);
    void _setElementType(int type) { m_elementType = type; }
    void _addGreenLight();
    void _loadPicture(const std::string& name, int type);
    static uint32_t _priceGuard(float price);

    std::string m_elementName;
    std::string m_elementText;
    std::string m_elementBack;
    std::string m_fraction;
    int m_elementType = kElementTypeBooster;
    float m_elementPrice = kDefaultPrice;
    uint32_t m_elementPriceGuard = _priceGuard(kDefaultPrice);
    bool m_hasElementData = false;
};
