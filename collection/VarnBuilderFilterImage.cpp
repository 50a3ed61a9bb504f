/*
 * Builds a tile from labels and an icon, kept as children under fixed tags, and changes its look
 * through tint and opacity. The active state is a field, but the default mark has none: whether
 * its label is visible is the state itself. The pressed look touches neither, so the look can be
 * restored from the field when a touch is cancelled.
 */
#include "collection/VarnBuilderFilterImage.h"

#include <new>
#include <string>

#include "Classes/GameEffects/VarnArt.h"
#include "Classes/GameEffects/VarnLampContainer.h"
#include "collection/VarnFactionTable.h"
#include "data/VarnLocalized.h"
#include "engine/platform/Log.h"
#include "engine/render/Create.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Text.h"

namespace {

constexpr const char* kBackground = "bf_fractionFilter.png";
constexpr const char* kNameFont = "fonts/play_100_0.fnt";
constexpr const char* kSmallFont = "fonts/play_36_0.fnt";
constexpr const char* kNoFaction = ".";
constexpr float kPartScale = 0.5f;
// Places from the tile's left edge and middle.
constexpr float kNamesX = 95;
constexpr float kShortNameY = 15;
constexpr float kFullNameY = -20;
constexpr float kMarkInset = 30;
constexpr float kMarkY = 30;
constexpr float kIconInset = 10;
// An x of 1 anchors the mark at its right edge, so a longer text grows to the left and keeps its
// distance from the tile's edge.
const engine::Vec2 kMarkAnchor{1, 0.45f};

constexpr int kOpacityActive = 255;
constexpr int kOpacityInactive = 130;
// Lies between the other two, so the parts change on a press in either state: down from 255 or up
// from 130.
constexpr int kOpacityPressed = 150;
const engine::Color3B kPressedTint{150, 150, 150};

}  // namespace

VarnBuilderFilterImage::VarnBuilderFilterImage() { engine::log("VarnBuilderFilterImage()"); }

VarnBuilderFilterImage::~VarnBuilderFilterImage() { engine::log("~VarnBuilderFilterImage()"); }

VarnBuilderFilterImage* VarnBuilderFilterImage::create(int index) {
    VarnBuilderFilterImage* tile =
        engine::finishCreate(new (std::nothrow) VarnBuilderFilterImage(),
                             [](VarnBuilderFilterImage* made) { return made->init(); });
    if (tile) tile->_build(index);
    return tile;
}

void VarnBuilderFilterImage::_build(int index) {
    // Tested before the index is used to read the code and the lamp colour.
    const bool faction = index >= 0 && index < varn_faction::kCount;
    const std::string code = faction ? varn_faction::kCodes[index] : kNoFaction;
    VarnArt::loadImage(this, kBackground);
    setAnchorPoint(engine::Vec2::ANCHOR_MIDDLE);
    // VarnBuilderFilter reads this name back as the faction code when the tile becomes the
    // default.
    setName(code);
    m_colour = faction ? VarnLampContainer::_getFractionLampColor(index) : engine::Color3B::WHITE;
    // Read after the background is loaded, because the picture gives the tile its size. In a tile
    // 100 high the middle is 50, which puts the short name at 65, the full name at 30 and the mark
    // at 80.
    const engine::Size size = getContentSize();
    const float middle = size.height / 2;

    auto addLabel = [this](const std::string& text, const char* font, int tag, const engine::Vec2& anchor,
                           const engine::Vec2& position) {
        auto* label = engine::ui::TextBMFont::create(text, font);
        label->setAnchorPoint(anchor);
        label->setScale(kPartScale);
        label->setColor(engine::Color3B::WHITE);
        label->setPosition(position);
        addChild(label, 0, tag);
        return label;
    };
    addLabel(faction ? VarnLocalized::getString("BF_" + code) : kNoFaction, kNameFont, kTagShortName,
             {0, 0.5f}, {kNamesX, middle + kShortNameY});
    addLabel(faction ? VarnLocalized::getString("BF_" + code + "_full") : kNoFaction, kSmallFont,
             kTagFullName, {0, 0.5f}, {kNamesX, middle + kFullNameY});
    // Hidden from the start, so a new tile does not count as the default faction.
    addLabel(VarnLocalized::getString("BF_main"), kSmallFont, kTagDefaultMark, kMarkAnchor,
             {size.width - kMarkInset, middle + kMarkY})
        ->setVisible(false);
    if (faction) {
        const std::string icon = "bf_icon" + code + ".png";
        engine::Sprite* sprite = VarnArt::createSprite(icon);
        // The sprite is placed by its middle, so half its width is added: an icon 60 wide stands
        // at 40 and its left edge at 10.
        sprite->setPosition({sprite->getContentSize().width / 2 + kIconInset, middle});
        addChild(sprite, 0, kTagIcon);
    }
    // Comes last because it sets the opacity of the parts, which must exist by then.
    setFractionActive(false);
}

// The tint goes to the tile and the opacity to its parts. A part that is missing, such as the icon
// of a tile without a faction, is passed over.
void VarnBuilderFilterImage::_setLook(const engine::Color3B& tint, int partOpacity) {
    setColor(tint);
    for (int tag : {kTagShortName, kTagFullName, kTagDefaultMark, kTagIcon})
        if (engine::Node* part = getChildByTag(tag)) part->setOpacity(static_cast<uint8_t>(partOpacity));
}

// Sets the look even when the flag does not change, which is what restoreLook relies on.
void VarnBuilderFilterImage::setFractionActive(bool active) {
    m_active = active;
    if (active)
        _setLook(m_colour, kOpacityActive);
    else
        _setLook(engine::Color3B::BLACK, kOpacityInactive);
}

void VarnBuilderFilterImage::setDefaultFraction(bool isDefault) {
    if (engine::Node* mark = getChildByTag(kTagDefaultMark)) mark->setVisible(isDefault);
}

bool VarnBuilderFilterImage::isDefaultFraction() const {
    engine::Node* mark = getChildByTag(kTagDefaultMark);
    return mark && mark->isVisible();
}

void VarnBuilderFilterImage::setTouchFractionImage() { _setLook(kPressedTint, kOpacityPressed); }
