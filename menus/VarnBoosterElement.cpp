/*
 * Builds one booster pack: its picture, a badge with the number of packs left, and the contents
 * read from the data file of the same name. The picture is loaded before the badge, whose position
 * depends on the pack's size. A name that gives no path, or a key missing from the file, leaves
 * the fields concerned as they were, and the pack is still returned. Each subtraction updates the
 * badge until the count runs out and the pack leaves its parent.
 */
#include "menus/VarnBoosterElement.h"

#include <cmath>
#include <limits>
#include <new>

#include "Classes/GameEffects/VarnArt.h"
#include "engine/network/JsonReader.h"
#include "engine/platform/Log.h"
#include "engine/render/Create.h"
#include "engine/ui/Text.h"
#include "menus/VarnObjectFile.h"
#include "ui/VarnCardArt.h"

namespace {

constexpr const char* kPictureFolder = "images/boosterszoom/";
constexpr const char* kPictureSuffix = "_zoom.png";
constexpr const char* kCountIcon = "icon/icon_count.png";
constexpr float kBadgeScale = 1.5f;
// On a picture 200 high this gives 100 + 100 * -0.7 = 30 from the bottom.
constexpr float kBadgeBelowCentre = -0.7f;  // of the half height
constexpr float kLabelScale = 0.3f;
constexpr int kZBadge = 1;

// Numbers of the data file are truncated to integers; one beyond an int's range is ignored.
bool toInt(double number, int& out) {
    // 2.9 becomes 2 and -2.9 becomes -2. The range test is written as a negated "inside" so that
    // NaN, which fails every comparison, is rejected too; the cast of such a value would be
    // undefined.
    const double whole = std::trunc(number);
    if (!(whole >= std::numeric_limits<int>::min() && whole <= std::numeric_limits<int>::max())) return false;
    out = static_cast<int>(whole);
    return true;
}

}  // namespace

// The pack keys of the data file; the same file carries the shop tile's keys, which are skipped.
struct VarnBoosterElementKeys : VarnBoosterElement {
    // Pairs a key with a member pointer of the base type, so the tables apply to any pack and no
    // object of this struct is needed.
    struct NumberKey {
        const char* key;
        int VarnBoosterElement::*field;
    };
    struct TextKey {
        const char* key;
        std::string VarnBoosterElement::*field;
    };
    static constexpr NumberKey kNumberKeys[] = {
        {"GuaranteedPlatinum", &VarnBoosterElementKeys::m_guaranteedPlatinum},
        {"GuaranteedGold", &VarnBoosterElementKeys::m_guaranteedGold},
        {"GuaranteedSilver", &VarnBoosterElementKeys::m_guaranteedSilver},
        {"GuaranteedCardCount", &VarnBoosterElementKeys::m_guaranteedCardCount},
    };
    static constexpr TextKey kTextKeys[] = {
        {"ElementName", &VarnBoosterElementKeys::m_elementName},
        {"Fraction", &VarnBoosterElementKeys::m_fraction},
    };
};

VarnBoosterElement::VarnBoosterElement() { engine::log("VarnBoosterElement()"); }

VarnBoosterElement::~VarnBoosterElement() { engine::log("~VarnBoosterElement()"); }

VarnBoosterElement* VarnBoosterElement::create(const std::string& name, int count) {
    auto* element = engine::finishCreate(new (std::nothrow) VarnBoosterElement(),
                                         [](VarnBoosterElement* pack) { return pack->init(); });
    if (!element) return nullptr;
    VarnArt::loadImage(element, kPictureFolder + name + kPictureSuffix);
    element->setName(name);
    element->_addBoosterCount(count);
    // The pack starts hidden; whoever places it has to make it visible.
    element->setVisible(false);
    element->setCascadeColorEnabled(true);
    element->setCascadeOpacityEnabled(true);
    element->_setNameData(name);
    return element;
}

void VarnBoosterElement::_setNameData(const std::string& name) {
    const std::string path = VarnObjectFile::namedPath(kCryptoPathShopElement, name);
    if (path.empty()) {
        engine::log("VarnBoosterElement: bad booster name \"%s\"", name.c_str());
        return;
    }
    VarnObjectFile::readMembers(path, [this](const engine::JsonMember& member) {
        if (member.isNumber()) {
            // An unknown key matches nothing and is passed over; a number out of range leaves its
            // field unchanged.
            for (const auto& key : VarnBoosterElementKeys::kNumberKeys)
                if (member.name == key.key) toInt(member.number, this->*key.field);
            return;
        }
        if (!member.isString()) return;
        for (const auto& key : VarnBoosterElementKeys::kTextKeys)
            if (member.name == key.key) this->*key.field = member.text;
    });
}

// Sets the count rather than adding to it. When the badge already exists only its text changes, so
// a second call does not stack another badge.
void VarnBoosterElement::_addBoosterCount(int count) {
    m_boosterCount = count;
    if (getChildByTag(kTagCountBadge)) {
        _showBoosterCount();
        return;
    }
    auto* badge = engine::ui::ImageView::create();
    if (!badge) return;
    VarnArt::loadImage(badge, kCountIcon);
    badge->setScale(kBadgeScale);
    badge->setAnchorPoint(engine::Vec2::ANCHOR_MIDDLE);
    const engine::Size& size = getContentSize();
    badge->setPosition(engine::Vec2(size.width / 2, size.height / 2 + size.height / 2 * kBadgeBelowCentre));
    // Cascading goes one level at a time: the pack passes its opacity to the badge, and the badge
    // needs its own flag to pass it on to the number.
    badge->setCascadeOpacityEnabled(true);
    addChild(badge, kZBadge, kTagCountBadge);
    auto* label = engine::ui::TextAtlas::create(
        std::to_string(count), VarnCardArt::kNumberFont, VarnCardArt::kNumberGlyphWidth,
        VarnCardArt::kNumberGlyphHeight, VarnCardArt::kNumberFirstChar);
    if (!label) return;
    label->setScale(kLabelScale);
    label->setAnchorPoint(engine::Vec2::ANCHOR_MIDDLE);
    label->setPosition(engine::Vec2(badge->getContentSize().width / 2, badge->getContentSize().height / 2));
    badge->addChild(label, kZBadge, kTagCountLabel);
}

void VarnBoosterElement::_showBoosterCount() {
    engine::Node* badge = getChildByTag(kTagCountBadge);
    auto* label =
        badge ? dynamic_cast<engine::ui::TextAtlas*>(badge->getChildByTag(kTagCountLabel)) : nullptr;
    if (label) label->setString(std::to_string(m_boosterCount));
}

// Going from 2 to 1 redraws the number; going from 1 to 0 removes the pack. Removal can drop the
// last reference and destroy this object, so nothing here may touch a member afterwards, and a
// caller must not use its pointer unless it holds a reference.
void VarnBoosterElement::subtractBoosterCount() {
    --m_boosterCount;
    if (m_boosterCount <= 0) {
        removeFromParent();
        return;
    }
    _showBoosterCount();
}
