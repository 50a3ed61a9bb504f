/*
 * Builds a picture button with two states and keeps the state in no field: the setter writes an
 * opacity to the picture and the label, and the getter reads it back from the picture. The label
 * is looked up by its tag on each call.
 */
#include "collection/VarnCollectionSprite.h"

#include <new>

#include "Classes/GameEffects/VarnArt.h"
#include "engine/platform/Log.h"
#include "engine/render/Create.h"
#include "engine/ui/Text.h"

namespace {

constexpr const char* kLabelFont = "fonts/play_100_0.fnt";
constexpr float kLabelScale = 0.5f;
constexpr int kZLabel = 1;

}  // namespace

VarnCollectionSprite::VarnCollectionSprite() { engine::log("VarnCollectionSprite()"); }

VarnCollectionSprite::~VarnCollectionSprite() { engine::log("~VarnCollectionSprite()"); }

VarnCollectionSprite* VarnCollectionSprite::create(const char* image) {
    VarnCollectionSprite* button = engine::finishCreate(
        new (std::nothrow) VarnCollectionSprite(), [](VarnCollectionSprite* made) { return made->init(); });
    if (!button) return nullptr;
    VarnArt::loadImage(button, image ? image : "");
    auto* label = engine::ui::TextBMFont::create("", kLabelFont);
    label->setScale(kLabelScale);
    label->setAnchorPoint(engine::Vec2::ANCHOR_MIDDLE);
    // Read after the picture is loaded, because the picture decides the size; a button of 120 by
    // 40 puts the label at (60, 20).
    const engine::Size& size = button->getContentSize();
    label->setPosition(engine::Vec2(size.width / 2, size.height / 2));
    button->addChild(label, kZLabel, kTagLabel);
    // Comes after addChild, otherwise the lookup by tag would miss the label and leave it at full
    // opacity.
    button->setTouchSpriteStatus(false);
    return button;
}

void VarnCollectionSprite::setTouchSpriteStatus(bool on) {
    const int opacity = on ? kOpacityOn : kOpacityOff;
    setOpacity(opacity);
    if (engine::Node* label = getChildByTag(kTagLabel)) label->setOpacity(opacity);
}

// An opacity between the two constants counts as off.
bool VarnCollectionSprite::getTouchSpriteStatus() const { return getOpacity() == kOpacityOn; }

void VarnCollectionSprite::setSpriteText(const std::string& text) {
    if (auto* label = dynamic_cast<engine::ui::TextBase*>(getChildByTag(kTagLabel))) label->setText(text);
}

void VarnCollectionSprite::setSpriteTextVisible(bool visible) {
    if (engine::Node* label = getChildByTag(kTagLabel)) label->setVisible(visible);
}
