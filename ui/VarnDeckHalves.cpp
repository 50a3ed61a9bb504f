/*
 * Builds the two halves of the deck frame and later finds them again by tag. The tree is root,
 * holder node, touch group, the two halves, and the count label on the right half; the lookups
 * walk the same path, so a change to the nesting in one place must be made in the other. No
 * pointers are kept, and a screen names its halves by the root and tag it used to add them.
 */
#include "ui/VarnDeckHalves.h"

#include <string>

#include "Classes/GameEffects/VarnArt.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"
#include "engine/ui/TouchGroup.h"
#include "ui/VarnBuilderDeckConteiner.h"
#include "ui/VarnCardArt.h"

namespace {

constexpr const char* kLeftPicture = "bb_deckContainerLeft.png";
constexpr const char* kRightPicture = "bb_deckContainerRight.png";
const engine::Vec2 kCountAt{-100, 107};
constexpr float kCountScale = 0.3f;
constexpr int kZPart = 1;
const engine::Color3B kCountShort{255, 0, 0};
const engine::Color3B kCountFull{255, 255, 255};

engine::ui::ImageView* addHalf(engine::Node* group, const char* picture, const engine::Vec2& anchor,
                               const engine::Vec2& at, int tag) {
    auto* half = engine::ui::ImageView::create();
    VarnArt::loadImage(half, picture);
    half->setAnchorPoint(anchor);
    half->setPosition(at);
    half->setOpacity(0);
    group->addChild(half, kZPart, tag);
    return half;
}

}  // namespace

void VarnDeckHalves::add(engine::Node* root, int tag, int z) {
    if (!root) return;
    engine::Node* node = engine::Node::create();
    engine::ui::TouchGroup* group = engine::ui::TouchGroup::create();
    node->addChild(group);
    // The anchors put the left picture's left edge and the right picture's right edge at the given
    // positions.
    addHalf(group, kLeftPicture, {0, 0.5f}, kLeftAt, kTagLeft);
    engine::ui::ImageView* right = addHalf(group, kRightPicture, {1, 0.5f}, kRightAt, kTagRight);
    // If the atlas label cannot be created, the halves are still added and showCount later finds
    // no label and does nothing.
    if (auto* count =
            engine::ui::TextAtlas::create("0", VarnCardArt::kNumberFont, VarnCardArt::kNumberGlyphWidth,
                                          VarnCardArt::kNumberGlyphHeight, VarnCardArt::kNumberFirstChar)) {
        count->setAnchorPoint(engine::Vec2::ANCHOR_MIDDLE);
        count->setScale(kCountScale);
        count->setPosition(kCountAt);
        count->setOpacity(0);
        right->addChild(count, kZPart, kTagCount);
    }
    root->addChild(node, z, tag);
}

engine::Node* VarnDeckHalves::half(engine::Node* root, int tag, int halfTag) {
    engine::Node* holder = root ? root->getChildByTag(tag) : nullptr;
    // The touch group has no tag of its own; it is found as the holder's first child, so nothing
    // may be placed before it.
    engine::Node* group = holder && !holder->getChildren().empty() ? holder->getChildren().front() : nullptr;
    return group ? group->getChildByTag(halfTag) : nullptr;
}

void VarnDeckHalves::showCount(engine::Node* root, int tag, int count) {
    engine::Node* right = half(root, tag, kTagRight);
    auto* label = right ? dynamic_cast<engine::ui::TextAtlas*>(right->getChildByTag(kTagCount)) : nullptr;
    if (!label) return;
    label->setString(std::to_string(count));
    // The comparison is strict: one card short of kFullDeck is red, exactly kFullDeck is white.
    label->setColor(count < VarnBuilderDeckConteiner::kFullDeck ? kCountShort : kCountFull);
}
