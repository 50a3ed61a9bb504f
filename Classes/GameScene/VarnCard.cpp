/*
 * Builds a card as a sprite with its own record and a set of child nodes, and answers where it
 * lies and how large it is. create sets the back picture, fills the record and then adds the
 * children, since these depend on both. The children are later reached by tag, and most start
 * hidden. Sizes come from the content size and the rest scale, so a running scale action does not
 * disturb them.
 */
#include "Classes/GameScene/VarnCard.h"

#include <new>

#include "Classes/GameEffects/VarnArt.h"
#include "Classes/GameScene/VarnSortInfo.h"
#include "Classes/GameScene/VarnStatistics.h"
#include "data/VarnAllCardData.h"
#include "data/VarnCardData.h"
#include "engine/actions/Actions.h"
#include "engine/armature/Armature.h"
#include "engine/platform/Log.h"
#include "engine/render/Create.h"
#include "ui/VarnCardArt.h"

namespace {

// The plain pictures of the card, all at its centre and hidden until the battle shows them.
struct PicturePart {
    int tag;
    const char* picture;
    int z;
    uint8_t opacity;
};
// The green light has the lowest order, beneath the red and gold ones, and the dead icon the
// highest.
const PicturePart kPictureParts[] = {
    {VarnCard::kTagGreenLight, VarnCardArt::kGreenLight, -10, 255},
    {VarnCard::kTagRedLight, VarnCardArt::kRedLight, -9, 255},
    {VarnCard::kTagGoldLight, "substrate/goldlight.png", -9, 255},
    {VarnCard::kTagBlackout, "substrate/blackout.png", 0, 150},
    {VarnCard::kTagShadow, VarnCardArt::kShadow, -1, 130},
    {VarnCard::kTagDeadIcon, "icon/icon_dead.png", 1, 255},
};

constexpr int kZFrame = 0;
constexpr const char* kTargetLighting = "Lighting";
constexpr int kZTargetLighting = -1;
constexpr float kTargetLightingSpeed = 0.5f;

// The green light's pulse.
constexpr float kPulseFade = 0.7f;
// One round of the pulse lasts 0.7 + 0.3 + 0.7 = 1.7 seconds.
constexpr float kPulseHold = 0.3f;
constexpr uint8_t kPulseBright = 255;
constexpr uint8_t kPulseDim = 80;

}  // namespace

// Each card has a record of its own, which create fills by copying, so changes to it in battle
// stay off the catalogue.
VarnCard::VarnCard() : m_cardData(std::make_unique<VarnCardData>()) { engine::log("VarnCard()"); }

VarnCard::~VarnCard() {
    engine::log("~VarnCard()");
    m_statistics = nullptr;
    stopAllActions();
    removeAllChildren();
}

bool VarnCard::init() { return engine::Sprite::init(); }

// Null is returned only when the node itself cannot be made. An unknown name or back is logged and
// the card is still built, with its record left at the defaults in the first case.
VarnCard* VarnCard::create(const char* name, const char* cardBack) {
    VarnCard* card =
        engine::finishCreate(new (std::nothrow) VarnCard(), [](VarnCard* node) { return node->init(); });
    if (!card) return nullptr;
    const std::string id = name ? name : "";
    const std::string back = cardBack ? cardBack : "";
    // Comes before the parts are added because they are centred by the content size, which the
    // sprite takes from its frame.
    if (!card->setSpriteFrame(VarnCardArt::backPicture(back)))
        engine::log("VarnCard: no card back %s for %s", back.c_str(), id.c_str());

    if (const VarnCardData* record = VarnAllCardData::sharedAllCardData()->getCardData(id)) {
        card->m_cardData->copy(record);
    } else {
        engine::log("VarnCard: card \"%s\" is not in the catalogue", id.c_str());
    }
    // Written after the copy, so the back chosen by the caller is the one that stays.
    card->m_cardData->setCardBack(back.c_str());

    card->_addCardInfo();
    card->_addErrorKey();
    card->_addPictureParts();
    card->_addAnimationsIcon();
    card->_addTargetLighting();
    card->_addCardAura();
    return card;
}

// No second card is made: the caller gets this same node with one more reference and has to
// release it.
VarnCard* VarnCard::copy() {
    retain();
    return this;
}

// Returns what the board gives for the added card, or 0 without a battle state. Passing null
// clears the link but does not take the card off the board.
int VarnCard::setLinkStatistics(VarnStatistics* statistics) {
    m_statistics = statistics;
    if (!statistics) {
        engine::log("VarnCard: no battle state to link %s", m_cardData->getName());
        return 0;
    }
    return statistics->getSortInfo()->addCardId(this);
}

void VarnCard::onEnter() {
    engine::Sprite::onEnter();
    _registerTouch();
}

void VarnCard::onExit() {
    _unregisterTouch();
    engine::Sprite::onExit();
}

// Needs the record, whose faction picks the frame. The frame is placed by its corner at the card's
// origin, the other parts by their centre.
void VarnCard::_addPictureParts() {
    const engine::Size& size = getContentSize();
    auto* frame = VarnArt::createSprite(VarnCardArt::framePicture(m_cardData->getCardFraction()));
    frame->setAnchorPoint(engine::Vec2::ZERO);
    frame->setPosition(engine::Vec2::ZERO);
    frame->setVisible(false);
    addChild(frame, kZFrame, kTagFrame);

    for (const PicturePart& part : kPictureParts) {
        auto* sprite = VarnArt::createSprite(part.picture);
        sprite->setPosition(engine::Vec2(size.width / 2, size.height / 2));
        sprite->setOpacity(part.opacity);
        sprite->setVisible(false);
        addChild(sprite, part.z, part.tag);
    }
    // Has to follow the loop, as it finds the green light by its tag; the pulse then runs even
    // while the light is hidden.
    setCardShot(false);
}

void VarnCard::_addTargetLighting() {
    engine::Armature* lighting = engine::Armature::create(kTargetLighting);
    if (!lighting) return;  // logged by the engine; the card works without its target lighting
    const engine::Size& size = getContentSize();
    lighting->setPosition(engine::Vec2(size.width / 2, size.height / 2));
    lighting->setVisible(false);
    // Playing and stopping at once selects the first movement without letting it run.
    lighting->getAnimation()->playWithIndex(0);
    lighting->getAnimation()->stop();
    lighting->getAnimation()->setSpeedScale(kTargetLightingSpeed);
    addChild(lighting, kZTargetLighting, kTagTargetLighting);
}

engine::Node* VarnCard::_child(int tag) const { return getChildByTag(tag); }

// A missing child is passed over, which covers a target lighting that failed to load.
void VarnCard::_setChildVisible(int tag, bool visible) {
    if (engine::Node* child = _child(tag)) child->setVisible(visible);
}

// Old actions are stopped first, so repeated calls do not stack pulses. A card that has shot keeps
// a steady dim light at 80; otherwise it swings between 80 and 255. Visibility is not touched.
void VarnCard::setCardShot(bool shot) {
    engine::Node* light = _child(kTagGreenLight);
    if (!light) return;
    light->stopAllActions();
    if (shot) {
        light->setOpacity(kPulseDim);
        return;
    }
    light->runAction(engine::RepeatForever::create(engine::Sequence::create(
        engine::FadeTo::create(kPulseFade, kPulseBright), engine::DelayTime::create(kPulseHold),
        engine::FadeTo::create(kPulseFade, kPulseDim))));
}

// The lower left corner at the start position, not at the current one: start (300, 200) with a
// table size of 100 by 140 gives (250, 130).
engine::Point VarnCard::getCardPosition() const {
    const engine::Size size = getTableSize();
    return engine::Point(m_startPosition.x - size.width / 2, m_startPosition.y - size.height / 2);
}

// Centred on (0, 0), so a caller has to add the card's position.
engine::Rect VarnCard::rect() const {
    const engine::Size size = getTableSize();
    return engine::Rect(-size.width / 2, -size.height / 2, size.width, size.height);
}

// A negative x scale marks a mirrored card and is kept: rest scale 0.5 turns -1 into -0.5, while y
// becomes 0.5.
void VarnCard::setRestScale(float scale) {
    m_restScale = scale;
    setScaleX(getScaleX() < 0 ? -scale : scale);
    setScaleY(scale);
}

engine::Size VarnCard::getTableSize() const {
    const engine::Size& size = getContentSize();
    return engine::Size(size.width * m_restScale, size.height * m_restScale);
}

// The factor is relative to the rest scale: 1.2 at rest scale 0.5 ends at 0.6, or -0.6 in x for a
// mirrored card. The sign is read when the action is created, not when it runs.
engine::FiniteTimeAction* VarnCard::_scaleFromRest(float seconds, float factor) const {
    const float scale = factor * m_restScale;
    return engine::ScaleTo::create(seconds, getScaleX() < 0 ? -scale : scale, scale);
}

// The point must be in the parent's coordinates. Unlike getCardPosition this uses the current
// position: a card of 100 by 140 at (300, 200) covers x 250 to 350 and y 130 to 270.
bool VarnCard::isTouchEndThisCardPos(const engine::Point& point) const {
    engine::Rect bounds = rect();
    bounds.origin.x += getPositionX();
    bounds.origin.y += getPositionY();
    return bounds.containsPoint(point);
}
