/*
 * Builds a tile from an item's name and kind and keeps its price under a guard. The factory
 * initialises the widget, loads the picture, reads the data file and adds a hidden selection
 * frame; later steps use what earlier ones set. Selection has no flag of its own: it is the
 * visibility of that frame. After construction the price is written through one setter, which
 * limits it and renews the guard, and the getter checks the two against each other before
 * returning. A tile whose picture or data file is missing is still returned.
 */
#include "menus/VarnShopElement.h"

#include <bit>
#include <cmath>
#include <new>

#include "Classes/GameEffects/VarnArt.h"
#include "engine/network/JsonReader.h"
#include "engine/platform/Log.h"
#include "engine/render/Create.h"
#include "menus/VarnObjectFile.h"
#include "online/VarnSendRequestStatistic.h"

namespace {

constexpr const char* kGreenLight = "substrate/shopselectframe.png";
constexpr int kZGreenLight = -10;
constexpr float kAvatarGreenLightScaleY = 0.85f;
// Mixed into the guard so that a scanner changing the price alone cannot match it by chance.
constexpr uint32_t kPriceGuardMask = 0x5a3c96e1u;

// Folder, prefix, item name and extension are joined into the picture path: a campaign named north
// gives images/campaign/shopnorth.png.
struct PictureRule {
    int type;
    const char* folder;
    const char* prefix;
    engine::ui::TextureResType resType;
};
// Boosters and any kind not listed take the first row.
constexpr PictureRule kPictureRules[] = {
    {VarnShopElement::kElementTypeBooster, "images/boosters/", "", engine::ui::TextureResType::PLIST},
    {VarnShopElement::kElementTypeCardBack, "images/cardback/", "", engine::ui::TextureResType::PLIST},
    {VarnShopElement::kElementTypeAvatar, "images/avatars/", "", engine::ui::TextureResType::PLIST},
    {VarnShopElement::kElementTypeCampaign, "images/campaign/", "shop", engine::ui::TextureResType::LOCAL},
};
constexpr const char* kPictureExtension = ".png";

struct TextKey {
    const char* key;
    std::string VarnShopElement::*field;
};

constexpr const char* kPriceKey = "ElementPrice";

}  // namespace

// The text fields the data file may set. A derived name reaches the protected fields, so the table
// stays out of the header.
struct VarnShopElementKeys : VarnShopElement {
    // The members are declared in the base, so these pointers have the type std::string
    // VarnShopElement::* and work on a plain tile; no object of the derived type is needed.
    static constexpr TextKey kTextKeys[] = {
        {"ElementName", &VarnShopElementKeys::m_elementName},
        {"ElementText", &VarnShopElementKeys::m_elementText},
        {"ElementBack", &VarnShopElementKeys::m_elementBack},
        {"Fraction", &VarnShopElementKeys::m_fraction},
    };
};

VarnShopElement::VarnShopElement() { engine::log("VarnShopElement()"); }

VarnShopElement::~VarnShopElement() { engine::log("~VarnShopElement()"); }

VarnShopElement* VarnShopElement::create(const std::string& name, int type) {
    auto* element = engine::finishCreate(new (std::nothrow) VarnShopElement(),
                                         [](VarnShopElement* tile) { return tile->init(); });
    if (!element) return nullptr;
    element->_loadPicture(name, type);
    // Set before the data file is read, because the price setter puts the widget's name in its log
    // line.
    element->setName(name);
    element->_setNameData(name);
    element->_setElementType(type);
    // Comes last: the frame is centred on the tile's content size, and its height depends on the
    // element type set just above.
    element->_addGreenLight();
    return element;
}

void VarnShopElement::_loadPicture(const std::string& name, int type) {
    const PictureRule* rule = &kPictureRules[0];
    for (const auto& candidate : kPictureRules) {
        if (candidate.type == type) rule = &candidate;
    }
    const std::string picture = std::string(rule->folder) + rule->prefix + name + kPictureExtension;
    if (!loadTexture(picture, rule->resType)) {
        engine::log("VarnShopElement: picture \"%s\" not found", picture.c_str());
    }
}

// Members are matched by name and JSON type, so a price written as a string is ignored and the
// default of 50 stays. A bad name returns early and leaves m_hasElementData false.
void VarnShopElement::_setNameData(const std::string& name) {
    const std::string path = VarnObjectFile::namedPath(kCryptoPathShopElement, name);
    if (path.empty()) {
        engine::log("VarnShopElement: bad element name \"%s\"", name.c_str());
        return;
    }
    m_hasElementData = VarnObjectFile::readMembers(path, [this](const engine::JsonMember& member) {
        if (member.isNumber() && member.name == kPriceKey) {
            setElementPrice(static_cast<float>(member.number));
            return;
        }
        if (!member.isString()) return;
        for (const auto& key : VarnShopElementKeys::kTextKeys) {
            if (member.name == key.key) this->*key.field = member.text;
        }
    });
}

void VarnShopElement::_addGreenLight() {
    auto* frame = engine::ui::ImageView::create();
    if (!frame) return;
    VarnArt::loadImage(frame, kGreenLight);
    frame->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    frame->setPosition(engine::Vec2(getContentSize().width / 2, getContentSize().height / 2));
    frame->setVisible(false);
    if (m_elementType == kElementTypeAvatar) frame->setScaleY(kAvatarGreenLightScaleY);
    addChild(frame, kZGreenLight, kTagGreenLight);
}

// A tile without a frame always reads as not selected, and selecting it does nothing.
bool VarnShopElement::isElementActive() const {
    const engine::Node* frame = getChildByTag(kTagGreenLight);
    return frame && frame->isVisible();
}

void VarnShopElement::setElementActive(bool active) {
    if (engine::Node* frame = getChildByTag(kTagGreenLight)) frame->setVisible(active);
}

// Compares bit patterns, not values: 50.0f is 0x42480000, which gives the guard 0x187496e1.
uint32_t VarnShopElement::_priceGuard(float price) {
    return std::bit_cast<uint32_t>(price) ^ kPriceGuardMask;
}

float VarnShopElement::getElementPrice() {
    if (_priceGuard(m_elementPrice) != m_elementPriceGuard) {
        engine::log("VarnShopElement: price of \"%s\" changed in memory", getName().c_str());
        VarnSendRequestStatistic::sharedSendRequestStatistic()->sendRequestBreak(
            kBreakIdElementPrice, getName() + ":" + std::to_string(m_elementPrice));
        // Follows the report, which must carry the changed figure. It also renews the guard, so
        // the next read does not report the same change again.
        setElementPrice(kUnpayablePrice);
    }
    return m_elementPrice;
}

// Negative prices pass through unchanged; the shop's loader leaves such tiles out.
void VarnShopElement::setElementPrice(float price) {
    // Not a number, or beyond any credit figure: an offer nobody can buy rather than an overflow.
    if (!std::isfinite(price) || price > kUnpayablePrice) {
        engine::log("VarnShopElement: price of \"%s\" out of range", getName().c_str());
        price = kUnpayablePrice;
    }
    m_elementPrice = price;
    m_elementPriceGuard = _priceGuard(price);
}
