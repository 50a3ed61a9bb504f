/*
 * Builds six tinted lamp images and uses their visibility as the only record of which are lit.
 * Index, child tag, colour and place in a filter string are the same number, so the methods reach
 * a lamp through getChildByTag and keep no pointers. Every setLampStatus overload ends in the one
 * that takes a flag and an index.
 */
#include "Classes/GameEffects/VarnLampContainer.h"

#include <algorithm>
#include <cstring>
#include <new>

#include "Classes/GameEffects/VarnArt.h"
#include "engine/platform/Log.h"
#include "engine/render/Create.h"
#include "engine/ui/ImageView.h"

namespace {

constexpr const char* kLampPicture = "lampContainer.png";
constexpr float kLampScale = 0.6f;
constexpr float kLampGap = 5;
constexpr float kColumnX = 85;
constexpr float kTopY = 28;
constexpr int kLampsPerColumn = 3;
constexpr int kZLamp = 1;

// The position in this table is the lamp's index, so reordering rows would recolour lamps without
// changing what filter strings mean.
constexpr engine::Color3B kFactionColors[VarnLampContainer::kLampCount] = {
    {9, 89, 255},    // UEF
    {184, 0, 255},   // BAE
    {124, 199, 0},   // KHT
    {0, 207, 210},   // NEU
    {255, 139, 13},  // ISD
    {255, 0, 0},     // DNA
};

}  // namespace

VarnLampContainer::VarnLampContainer() { engine::log("VarnLampContainer()"); }

VarnLampContainer::~VarnLampContainer() { engine::log("~VarnLampContainer()"); }

VarnLampContainer* VarnLampContainer::create() {
    return engine::finishCreate(new (std::nothrow) VarnLampContainer(), [](VarnLampContainer* lamps) {
        if (!lamps->init()) return false;
        lamps->_addLampContainer();
        return true;
    });
}

engine::Color3B VarnLampContainer::_getFractionLampColor(int index) {
    if (index < 0 || index >= kLampCount) return engine::Color3B::WHITE;
    return kFactionColors[index];
}

void VarnLampContainer::_addLampContainer() {
    for (int i = 0; i < kLampCount; ++i) {
        auto* lamp = engine::ui::ImageView::create();
        VarnArt::loadImage(lamp, kLampPicture);
        // Read after the picture is loaded, since the spacing depends on its height. A picture 40
        // high gives a step of 40 * 0.6 + 5 = 29, so the rows stand at y 28, -1 and -30; lamp 4 is
        // in the right column at y -1.
        const float step = lamp->getContentSize().height * kLampScale + kLampGap;
        const bool right = i >= kLampsPerColumn;
        lamp->setColor(_getFractionLampColor(i));
        // The right column is the left one mirrored.
        lamp->setScaleX(right ? -kLampScale : kLampScale);
        lamp->setScaleY(kLampScale);
        lamp->setPosition(right ? kColumnX : -kColumnX,
                          kTopY - static_cast<float>(i % kLampsPerColumn) * step);
        lamp->setVisible(false);
        addChild(lamp, kZLamp, i);
    }
}

void VarnLampContainer::setLampStatus(const std::vector<bool>& flags) {
    for (size_t i = 0; i < flags.size() && i < static_cast<size_t>(kLampCount); ++i) {
        setLampStatus(flags[i], static_cast<int>(i));
    }
}

void VarnLampContainer::setLampStatus(bool lit, int index) {
    // An index with no child is ignored, which is how numbers outside 0 to 5 have no effect.
    if (engine::Node* lamp = getChildByTag(index)) lamp->setVisible(lit);
}

void VarnLampContainer::setLampStatus(const char* filter) {
    if (!filter) return;
    // A short text changes only the lamps it covers: "101" lights lamps 0 and 2, darkens lamp 1
    // and leaves 3 to 5 as they were.
    const size_t length = std::min(std::strlen(filter), static_cast<size_t>(kLampCount));
    for (size_t i = 0; i < length; ++i)
        setLampStatus(static_cast<unsigned char>(filter[i]) > '0', static_cast<int>(i));
}

int VarnLampContainer::getCountFractionStatusTrue() const {
    int lit = 0;
    for (int i = 0; i < kLampCount; ++i) {
        engine::Node* lamp = getChildByTag(i);
        // Only visibility counts, so a lamp faded to opacity 0 by setLampOpacity still counts as
        // lit.
        if (lamp && lamp->isVisible()) ++lit;
    }
    return lit;
}

// Does not clear out first, so a caller that wants just the six characters must pass an empty
// string.
void VarnLampContainer::recordFractionFilter(std::string& out) const {
    for (int i = 0; i < kLampCount; ++i) {
        engine::Node* lamp = getChildByTag(i);
        out.push_back(lamp && lamp->isVisible() ? '1' : '0');
    }
}

void VarnLampContainer::setLampOpacity(int opacity) {
    const auto byte = static_cast<uint8_t>(std::clamp(opacity, 0, 255));
    for (int i = 0; i < kLampCount; ++i) {
        if (engine::Node* lamp = getChildByTag(i)) lamp->setOpacity(byte);
    }
}

void VarnLampContainer::setLampStatusCopy(VarnLampContainer* other) {
    if (!other) return;
    std::string filter;
    other->recordFractionFilter(filter);
    // The recorded text has a character for each lamp, so dark lamps are copied as well as lit
    // ones. Opacity is not part of it and stays as it was.
    setLampStatus(filter.c_str());
}
