/*
 * Builds a deck tile by loading the container picture and adding the parts around its centre, each
 * under its own tag. Later setters find a part by tag and change it in place, except the card
 * back, which is removed and made anew. Only the card count and the prebuilt flag are fields; the
 * deck's name is kept as the node name and the rest lives in the children. The lamps stay all lit
 * until setDeckId replaces that with a stored deck's flags.
 */
#include "ui/VarnBuilderDeckConteiner.h"

#include <algorithm>
#include <new>
#include <string>
#include <vector>

#include "Classes/GameEffects/VarnArt.h"
#include "Classes/GameEffects/VarnLampContainer.h"
#include "engine/platform/Log.h"
#include "engine/render/Create.h"
#include "engine/ui/Text.h"
#include "store/VarnWorkingDB.h"

namespace {

constexpr const char* kContainer = "bb_deckContainer.png";
constexpr const char* kNamePlate = "bb_panelDeckName.png";
constexpr const char* kLock = "bb_deckLocked.png";
constexpr const char* kCardBackPrefix = "images/cardback/";
constexpr const char* kNameFont = "fonts/play_100_0.fnt";
constexpr float kNameScale = 0.25f;
constexpr const char* kNumberFont = "fonts/play_100_atlas_bold.png";
constexpr int kNumberGlyphWidth = 50;
constexpr int kNumberGlyphHeight = 60;
constexpr const char* kNumberFirstChar = ".";
constexpr float kNumberScale = 0.3f;
constexpr float kCountBelowTop = 30;
constexpr float kLockY = -103;
// One character for each of the six lamps.
constexpr const char* kAllLit = "111111";
constexpr int kZPlate = 1, kZName = 2, kZCardBack = 10, kZCount = 1, kZLamps = 10, kZLock = 1;
// Parts whose opacity follows the tile's.
constexpr int kFadingParts[] = {VarnBuilderDeckConteiner::kTagCardCount,
                                VarnBuilderDeckConteiner::kTagCardBack,
                                VarnBuilderDeckConteiner::kTagNamePlate,
                                VarnBuilderDeckConteiner::kTagDeckName, VarnBuilderDeckConteiner::kTagLock};

std::string str(const char* text) { return text ? text : ""; }

}  // namespace

VarnBuilderDeckConteiner::VarnBuilderDeckConteiner() { engine::log("VarnBuilderDeckConteiner()"); }

VarnBuilderDeckConteiner::~VarnBuilderDeckConteiner() { engine::log("~VarnBuilderDeckConteiner()"); }

VarnBuilderDeckConteiner* VarnBuilderDeckConteiner::create(const char* name, const char* cardBack, int count,
                                                           bool isBase) {
    VarnBuilderDeckConteiner* tile = engine::finishCreate(
        new (std::nothrow) VarnBuilderDeckConteiner(), [](VarnBuilderDeckConteiner* t) { return t->init(); });
    if (!tile) return nullptr;
    // Loaded before any part is added, because _centre reads the size of this picture.
    VarnArt::loadImage(tile, kContainer);
    tile->setName(str(name));
    tile->_addCardBack(cardBack);
    tile->_addDeckName(name);
    tile->_addCardCount(count);
    tile->_addLampConteiner();
    if (isBase) tile->_addDeckBaseIcon();
    return tile;
}

engine::Vec2 VarnBuilderDeckConteiner::_centre() const {
    const engine::Size& size = getContentSize();
    return {size.width / 2, size.height / 2};
}

engine::ui::ImageView* VarnBuilderDeckConteiner::_addPart(const std::string& picture, int tag, int z,
                                                          const engine::Vec2& offset) {
    auto* part = engine::ui::ImageView::create();
    VarnArt::loadImage(part, picture);
    part->setAnchorPoint(engine::Vec2::ANCHOR_MIDDLE);
    part->setPosition(_centre() + offset);
    addChild(part, z, tag);
    return part;
}

void VarnBuilderDeckConteiner::_addCardBack(const char* cardBack) {
    // Callers pass the bare picture name: "red" becomes "images/cardback/red.png".
    _addPart(kCardBackPrefix + str(cardBack) + ".png", kTagCardBack, kZCardBack, engine::Vec2::ZERO);
}

void VarnBuilderDeckConteiner::_addDeckName(const char* name) {
    // Added at the centre first and moved afterwards, since the plate's height is known only once
    // its picture is loaded. With a container 200 high and a plate 40 high, the offset is 100 +
    // 40, so the plate's centre ends at 240, 40 above the top edge.
    auto* plate = _addPart(kNamePlate, kTagNamePlate, kZPlate, engine::Vec2::ZERO);
    // Plate and name stand a plate's height above the container's top edge.
    const engine::Vec2 above(0, _centre().y + plate->getContentSize().height);
    plate->setPosition(_centre() + above);
    auto* label = engine::ui::TextBMFont::create(str(name), kNameFont);
    label->setScale(kNameScale);
    label->setAnchorPoint(engine::Vec2::ANCHOR_MIDDLE);
    label->setPosition(_centre() + above);
    addChild(label, kZName, kTagDeckName);
}

void VarnBuilderDeckConteiner::_addCardCount(int count) {
    // Created empty; setCardCount writes the number and colour. It finds the label by tag, so the
    // label must be added before that call.
    auto* label = engine::ui::TextAtlas::create("", kNumberFont, kNumberGlyphWidth, kNumberGlyphHeight,
                                                kNumberFirstChar);
    label->setScale(kNumberScale);
    label->setAnchorPoint(engine::Vec2::ANCHOR_MIDDLE);
    label->setPosition(_centre() + engine::Vec2(0, _centre().y - kCountBelowTop));
    addChild(label, kZCount, kTagCardCount);
    setCardCount(count);
}

void VarnBuilderDeckConteiner::_addLampConteiner() {
    VarnLampContainer* lamps = VarnLampContainer::create();
    // The tile works without lamps; code that uses them checks getLampContainer for null.
    if (!lamps) return;
    lamps->setPosition(_centre());
    addNode(lamps, kZLamps, kTagLamps);
    lamps->setLampStatus(kAllLit);
}

void VarnBuilderDeckConteiner::_addDeckBaseIcon() {
    _addPart(kLock, kTagLock, kZLock, engine::Vec2(0, kLockY));
    // Set only here, so the flag and the lock picture go together.
    m_isBase = true;
}

void VarnBuilderDeckConteiner::setDeckId(int deckId) {
    // Returns before the database is opened, so the lamps keep their present state.
    if (deckId == 0) return;
    VarnLampContainer* lamps = getLampContainer();
    if (!lamps) return;
    std::vector<bool> flags;
    // The database object is a temporary that lives for this statement only; the result stays in
    // flags.
    VarnWorkingDB().loadFractionInfoInDeck(deckId, flags);
    lamps->setLampStatus(flags);
}

void VarnBuilderDeckConteiner::replaceCardBack(const char* cardBack) {
    // The old back goes first, so that the tag belongs to one child and later lookups find the new
    // picture.
    removeChildByTag(kTagCardBack);
    _addCardBack(cardBack);
}

void VarnBuilderDeckConteiner::setDeckName(const char* name) {
    if (auto* label = dynamic_cast<engine::ui::TextBMFont*>(getChildByTag(kTagDeckName)))
        label->setText(str(name));
    // The node name follows even when the label is not found.
    setName(str(name));
}

void VarnBuilderDeckConteiner::setCardCount(int count) {
    // Stored before the label is looked up, so getCardCount is right in any case.
    m_cardCount = count;
    auto* label = dynamic_cast<engine::ui::TextAtlas*>(getChildByTag(kTagCardCount));
    if (!label) return;
    label->setText(std::to_string(count));
    // 29 cards show red, 30 or more white.
    label->setColor(count < kFullDeck ? engine::Color3B::RED : engine::Color3B::WHITE);
}

void VarnBuilderDeckConteiner::setContainerOpacity(int opacity) {
    // Clamped before narrowing: 300 becomes 255, where a bare cast to a byte would wrap to 44, and
    // -5 becomes 0.
    const auto byte = static_cast<uint8_t>(std::clamp(opacity, 0, 255));
    // The tile's own opacity stands for that of its parts, so an equal value skips the whole walk.
    if (byte == getOpacity()) return;
    for (int tag : kFadingParts) {
        if (engine::Node* part = getChildByTag(tag)) part->setOpacity(byte);
    }
    // The lamps are not in kFadingParts, because they take their opacity through their own call.
    if (VarnLampContainer* lamps = getLampContainer()) lamps->setLampOpacity(byte);
    setOpacity(byte);
}

VarnLampContainer* VarnBuilderDeckConteiner::getLampContainer() const {
    return dynamic_cast<VarnLampContainer*>(getChildByTag(kTagLamps));
}
