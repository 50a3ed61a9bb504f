/*
 * Builds a card tile in a fixed order and then keeps its copy count and opacity in step with its
 * parts. The face picture is loaded first because the frame, gem, badge and error mark are placed
 * from the tile's content size. Parts are found again by tag, not through stored pointers, so a
 * part that is absent is simply skipped by later updates. The count lives in m_cardCount, and the
 * badge's label only mirrors it.
 */
#include "menus/VarnBoosterCard.h"

#include <new>
#include <string>

#include "Classes/GameEffects/VarnArt.h"
#include "data/VarnCardData.h"
#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureAnimation.h"
#include "engine/platform/Log.h"
#include "engine/render/Create.h"
#include "engine/ui/Text.h"
#include "ui/VarnCardArt.h"

namespace {

constexpr const char* kCountIcon = "icon/icon_count.png";
constexpr const char* kRarityArmature = "RarityAnim";
constexpr const char* kErrorFont = "fonts/play_100_0.fnt";
constexpr float kErrorScale = 0.5f;
constexpr float kNumberScale = 0.3f;
// Gem and badge, as fractions of the face's half size from its centre.
constexpr float kRateX = 0.72f, kRateY = 0.78f;
// On a tile 200 high the centre is at 100, so -0.8 puts the badge at 100 - 80 = 20 from the
// bottom.
constexpr float kCountX = 0.65f, kCountY = -0.8f;
constexpr int kZParts = 1;
// Lower than kZParts, so the glow is drawn beneath the frame, gem and badge.
constexpr int kZRarity = -2;
constexpr int kFullOpacity = 255;

}  // namespace

VarnBoosterCard::VarnBoosterCard() { engine::log("VarnBoosterCard()"); }

VarnBoosterCard::~VarnBoosterCard() { engine::log("~VarnBoosterCard()"); }

VarnBoosterCard* VarnBoosterCard::create(VarnCardData* cardData) {
    if (!cardData) {
        engine::log("VarnBoosterCard: no card record");
        return nullptr;
    }
    auto* card = engine::finishCreate(new (std::nothrow) VarnBoosterCard(),
                                      [](VarnBoosterCard* tile) { return tile->init(); });
    if (!card) return nullptr;
    // The record must be set before _addParts and _checkSubType, which both dereference it
    // unchecked.
    card->m_cardData = cardData;
    VarnArt::loadImage(card, VarnCardArt::facePicture(cardData->getName()));
    card->setName(cardData->getName());
    card->_addParts();
    card->_checkSubType();
    return card;
}

void VarnBoosterCard::_addParts() {
    const engine::Size& size = getContentSize();
    const engine::Vec2 centre(size.width / 2, size.height / 2);
    auto addPicture = [this](const std::string& picture, int tag, const engine::Vec2& at) {
        auto* part = engine::ui::ImageView::create();
        VarnArt::loadImage(part, picture);
        part->setAnchorPoint(engine::Vec2::ANCHOR_MIDDLE);
        part->setPosition(at);
        addChild(part, kZParts, tag);
        return part;
    };
    // The label is a child of its badge, so its position is in the badge's own coordinates. Gem
    // and badge both use kTagNumber for it, which is why a lookup has to go through the right
    // parent.
    auto addNumber = [](engine::ui::ImageView* badge, int value) {
        auto* label = engine::ui::TextAtlas::create(
            std::to_string(value), VarnCardArt::kNumberFont, VarnCardArt::kNumberGlyphWidth,
            VarnCardArt::kNumberGlyphHeight, VarnCardArt::kNumberFirstChar);
        label->setAnchorPoint(engine::Vec2::ANCHOR_MIDDLE);
        label->setScale(kNumberScale);
        label->setPosition(
            engine::Vec2(badge->getContentSize().width / 2, badge->getContentSize().height / 2));
        badge->addChild(label, kZParts, kTagNumber);
    };
    addPicture(VarnCardArt::framePicture(m_cardData->getCardFraction()), kTagFrame, centre);
    addNumber(addPicture(VarnCardArt::kRateIcon, kTagRate,
                         centre + engine::Vec2(centre.x * kRateX, centre.y * kRateY)),
              m_cardData->getCommandPoints());
    // m_cardCount is still its initial 1 here, so a new tile shows one copy.
    addNumber(
        addPicture(kCountIcon, kTagCount, centre + engine::Vec2(centre.x * kCountX, centre.y * kCountY)),
        m_cardCount);
    const int rarity = m_cardData->getRarityInt();
    // Rarities 1 to 3 play animations 0 to 2; a card of any other rarity gets no glow.
    if (rarity < 1 || rarity > 3) return;
    if (engine::Armature* glow = engine::Armature::create(kRarityArmature)) {
        glow->setPosition(centre);
        glow->getAnimation()->playWithIndex(rarity - 1);
        addChild(glow, kZRarity, kTagRarity);
    }
}

// One missing group is enough for the mark: a light card that is neither organic, mechanical nor
// cybernetic gets it, and so does an organic one that is neither light nor heavy. Action cards are
// exempt.
void VarnBoosterCard::_checkSubType() {
    const VarnCardData& card = *m_cardData;
    const bool weightless = !card.isTypeLight() && !card.isTypeHeavy();
    const bool contentless = !card.isTypeOrganic() && !card.isTypeMechanical() && !card.isTypeCybernetic();
    if (card.getCardType() == VarnCardData::kActionCardType || (!weightless && !contentless)) return;
    auto* mark = engine::ui::TextBMFont::create(kErrorText, kErrorFont);
    mark->setColor(engine::Color3B::RED);
    mark->setScale(kErrorScale);
    mark->setAnchorPoint(engine::Vec2::ANCHOR_MIDDLE);
    mark->setPosition(engine::Vec2(getContentSize().width / 2, getContentSize().height / 2));
    addChild(mark, kZParts);
}

// The count is kept even when the label is absent, so getCardCount stays right without a badge.
void VarnBoosterCard::setCardCount(int count) {
    m_cardCount = count;
    if (engine::ui::TextAtlas* label = getCardCountLabel()) label->setString(std::to_string(count));
}

void VarnBoosterCard::addCardCount() { setCardCount(m_cardCount + 1); }

engine::ui::TextAtlas* VarnBoosterCard::getCardCountLabel() const {
    engine::Node* badge = getChildByTag(kTagCount);
    return badge ? dynamic_cast<engine::ui::TextAtlas*>(badge->getChildByTag(kTagNumber)) : nullptr;
}

void VarnBoosterCard::setOpacityCard(int opacity) {
    // Clamped before narrowing to eight bits: 300 becomes 255 and -5 becomes 0, whereas a bare
    // cast would turn 256 into 0 and hide the tile.
    const auto value = static_cast<uint8_t>(opacity < 0              ? 0
                                            : opacity > kFullOpacity ? kFullOpacity
                                                                     : opacity);
    setOpacity(value);
    // Opacity is set by hand on two levels, the parts and their labels; anything nested deeper
    // would need its own step.
    for (engine::Node* child : getChildren()) {
        child->setOpacity(value);
        for (engine::Node* label : child->getChildren()) label->setOpacity(value);
    }
    if (engine::Node* glow = getChildByTag(kTagRarity)) glow->setVisible(value == kFullOpacity);
}
