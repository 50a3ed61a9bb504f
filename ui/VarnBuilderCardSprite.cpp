/*
 * Turns a card name into a picture tile. The face is loaded first, the card's catalogue record is
 * copied into m_values, and then frame, lights, gem and badge are added as tagged children. That
 * order matters, because parts are placed from the tile's content size and several of them read
 * the cached values. Later calls find the children again by tag and skip the drawing where one is
 * missing, so a bare tile made for cloning can take the same calls.
 */
#include "ui/VarnBuilderCardSprite.h"

#include <iterator>
#include <new>

#include "Classes/GameEffects/VarnArt.h"
#include "data/VarnAllCardData.h"
#include "data/VarnCardData.h"
#include "engine/platform/Log.h"
#include "engine/render/Create.h"
#include "engine/ui/Text.h"
#include "ui/VarnCardArt.h"

namespace {

constexpr const char* kGreenLight = VarnCardArt::kGreenLight;
constexpr const char* kRedLight = VarnCardArt::kRedLight;
constexpr const char* kShadow = VarnCardArt::kShadow;
constexpr const char* kRateIcon = VarnCardArt::kRateIcon;
constexpr const char* kCountIcon = "icon/icon_count.png";
constexpr const char* kNumberFont = VarnCardArt::kNumberFont;
constexpr int kNumberGlyphWidth = VarnCardArt::kNumberGlyphWidth;
constexpr int kNumberGlyphHeight = VarnCardArt::kNumberGlyphHeight;
constexpr const char* kNumberFirstChar = VarnCardArt::kNumberFirstChar;
constexpr float kNumberScale = 0.3f;
constexpr const char* kErrorFont = "fonts/play_100_0.fnt";
constexpr float kErrorScale = 0.5f;
constexpr uint8_t kShadowOpacity = 130;
// Gem and badge, as fractions of the face's half size from its centre.
constexpr float kRateX = 0.72f, kRateY = 0.78f;
constexpr float kCountX = 0.65f, kCountY = -0.8f;
// Both lie below kZParts, so frame, gem and badge sort above the highlights.
constexpr int kZLights[] = {-10, -9};  // green, red
constexpr int kZParts = 1;
constexpr int kZShadow = -10;

// Rarity 0 to 3: bronze, silver, gold, platinum.
constexpr engine::Color3B kRarityColors[] = {{231, 177, 99}, {196, 196, 196}, {243, 218, 78}, {77, 235, 255}};

// Building a std::string from a null pointer is undefined, so null becomes an empty string here.
std::string str(const char* text) { return text ? text : ""; }

}  // namespace

VarnBuilderCardSprite::VarnBuilderCardSprite() { engine::log("VarnBuilderCardSprite()"); }

VarnBuilderCardSprite::~VarnBuilderCardSprite() { engine::log("~VarnBuilderCardSprite()"); }

// The nothrow new yields null instead of throwing when memory runs out. Both create and cloneCard
// start here and check the result before they touch the tile.
VarnBuilderCardSprite* VarnBuilderCardSprite::createForClone() {
    return engine::finishCreate(new (std::nothrow) VarnBuilderCardSprite(),
                                [](VarnBuilderCardSprite* tile) { return tile->init(); });
}

VarnBuilderCardSprite* VarnBuilderCardSprite::create(const char* name, int count) {
    VarnBuilderCardSprite* tile = createForClone();
    if (tile) tile->_buildTile(name, count);
    return tile;
}

void VarnBuilderCardSprite::_buildTile(const char* name, int count) {
    // The picture must come before any part, since _addPart and _centre read the content size at
    // the moment they are called.
    VarnArt::loadImage(this, VarnCardArt::facePicture(str(name)));
    setName(str(name));
    // Must run before the frame, which is chosen by the cached fraction, and before the gem, which
    // prints the cached command points.
    setNameData(name);
    _addCardFrame();
    _addGreenLight();
    _addRedLight();
    _addCardSpriteRate();
    _addCardSpriteCount();
    // On a new tile the badge was just built with the cached count of 0; this stores the real
    // count and rewrites the label.
    setCardCount(count);
    _checkSubType();
}

// Replaces the cached values only. Frame and gem that are already built keep their look, and the
// number of copies and the start-move position stay as they were.
void VarnBuilderCardSprite::setNameData(const char* name) { _loadCardDataFromResource(name); }

void VarnBuilderCardSprite::_loadCardDataFromResource(const char* name) {
    const std::string id = str(name);
    if (const VarnCardData* card = VarnAllCardData::sharedAllCardData()->getCardData(id)) {
        _fillFrom(*card);
        // Set on success too, because the same tile may have missed on an earlier load.
        m_values.inCatalogue = true;
        return;
    }
    engine::log("VarnBuilderCardSprite: card \"%s\" is not in the catalogue", id.c_str());
    // A default record goes through the same copy, so no value of a previously loaded card lingers
    // after a miss.
    const VarnCardData defaults;
    _fillFrom(defaults);
    m_values.inCatalogue = false;
}

// Leaves cardCount, startMovePos and inCatalogue alone, as they belong to the tile and not to the
// record. A new card field in CardValues must also be copied here, or it keeps its old value.
void VarnBuilderCardSprite::_fillFrom(const VarnCardData& card) {
    CardValues& v = m_values;
    v.initiative = card.getInitiative();
    v.commandPoints = card.getCommandPoints();
    v.victoryPoints = card.getVictoryPoints();
    v.maxInDeck = card.getMaxInDeck();
    v.attack = card.getAttack();
    v.health = card.getHealth();
    v.rarity = card.getRarityInt();
    v.cardName = card.getCardName();
    v.cardType = card.getCardType();
    v.cardText = card.getCardText();
    v.fraction = card.getCardFraction();
    v.light = card.isTypeLight();
    v.heavy = card.isTypeHeavy();
    v.organic = card.isTypeOrganic();
    v.mechanical = card.isTypeMechanical();
    v.cybernetic = card.isTypeCybernetic();
    v.regeneration = card.getTypeRegeneration();
    v.stealth = card.isTypeStealth();
    v.detector = card.isTypeDetector();
    v.flying = card.isTypeFlying();
    // Filled from isTargetFlying, a separate flag from isTypeFlying one line up; the tile's own
    // isTargetFlying returns it.
    v.antiAir = card.isTargetFlying();
    v.invincible = card.isTypeInvincible();
    v.resistance = card.isTypeResistance();
    v.bloodthirst = card.isTypeBloodthirst();
    v.counterAttack = card.isTypeCounterAttack();
    v.stun = card.isTypeStun();
    v.multiAttack = card.getTypeMultiAttack();
    v.splashDamage = card.getTypeSplashDamage();
    v.poison = card.getTypePoison();
    v.deathStrike = card.getTypeDeathStrike();
    v.forceShield = card.getTypeForceShield();
    v.heal = card.getTypeHeal();
    v.survivability = card.getTypeSurvivability();
    v.auraCover = card.isAuraCover();
    v.gainCover = card.isGainCover();
    v.explosive = card.getTypeExplosive();
}

// The parts come over with the widget children, so no building step runs here; running one would
// add a second set. The base class copies know nothing of m_values, hence the separate last step.
VarnBuilderCardSprite* VarnBuilderCardSprite::cloneCard() {
    VarnBuilderCardSprite* copy = createForClone();
    if (!copy) return nullptr;
    copy->copyProperties(this);
    copy->copyClonedWidgetChildren(this);
    copy->_copyCardProperties(this);
    return copy;
}

void VarnBuilderCardSprite::_copyCardProperties(VarnBuilderCardSprite* other) {
    // One struct assignment takes everything, including copies, start-move position and
    // inCatalogue. The strings are copied too, so the clone does not depend on the source staying
    // alive.
    if (other) m_values = other->m_values;
}

// ---- copies and highlights ----

void VarnBuilderCardSprite::setCardCount(int count) {
    // Stored before the label is looked up, so the count is right even on a tile without a badge.
    m_values.cardCount = count;
    if (engine::ui::TextAtlas* label = getCardCountLabel()) label->setString(std::to_string(count));
}

void VarnBuilderCardSprite::addCardCount() { setCardCount(m_values.cardCount + 1); }

// The gem's label carries the same kTagNumber, so the search has to go through the badge first.
// Null when there is no badge or its child is not a TextAtlas.
engine::ui::TextAtlas* VarnBuilderCardSprite::getCardCountLabel() const {
    engine::Node* badge = getChildByTag(kTagCount);
    return badge ? dynamic_cast<engine::ui::TextAtlas*>(badge->getChildByTag(kTagNumber)) : nullptr;
}

void VarnBuilderCardSprite::setCardCountVisible(bool visible) {
    if (engine::Node* badge = getChildByTag(kTagCount)) badge->setVisible(visible);
}

// The green light's visibility is itself the state; no flag is kept beside it. After
// setTouchCardError or setTouchCardOff this is false, as it is on a tile without lights.
bool VarnBuilderCardSprite::isTouchCardNormal() const {
    engine::Node* green = getChildByTag(kTagGreenLight);
    return green && green->isVisible();
}

// This and the next two setters each write both lights, so at most one shows whatever was set
// before.
void VarnBuilderCardSprite::setTouchCardNormal() {
    if (engine::Node* red = getChildByTag(kTagRedLight)) red->setVisible(false);
    if (engine::Node* green = getChildByTag(kTagGreenLight)) green->setVisible(true);
}

void VarnBuilderCardSprite::setTouchCardError() {
    if (engine::Node* red = getChildByTag(kTagRedLight)) red->setVisible(true);
    if (engine::Node* green = getChildByTag(kTagGreenLight)) green->setVisible(false);
}

void VarnBuilderCardSprite::setTouchCardOff() {
    if (engine::Node* red = getChildByTag(kTagRedLight)) red->setVisible(false);
    if (engine::Node* green = getChildByTag(kTagGreenLight)) green->setVisible(false);
}

engine::Color3B VarnBuilderCardSprite::getRarityColor() const {
    const int rarity = m_values.rarity;
    // A rarity of 2 gives the third colour, while -1 or 4 falls back to white instead of reading
    // outside the table.
    if (rarity < 0 || rarity >= static_cast<int>(std::size(kRarityColors))) return engine::Color3B::WHITE;
    return kRarityColors[rarity];
}

// ---- building steps ----

engine::Vec2 VarnBuilderCardSprite::_centre() const {
    const engine::Size& size = getContentSize();
    return {size.width / 2, size.height / 2};
}

// The offset counts from the parent's centre, so the parent needs its picture already. In a parent
// of 200 by 300, an offset of (35, -35) puts the part's centre at (135, 115). The parent owns the
// part; the returned pointer is for further set-up.
engine::ui::ImageView* VarnBuilderCardSprite::_addPart(engine::Node* parent, const std::string& picture,
                                                       int tag, int z, const engine::Vec2& offset) {
    auto* part = engine::ui::ImageView::create();
    VarnArt::loadImage(part, picture);
    part->setAnchorPoint(engine::Vec2::ANCHOR_MIDDLE);
    const engine::Size& room = parent->getContentSize();
    part->setPosition(engine::Vec2(room.width / 2, room.height / 2) + offset);
    parent->addChild(part, z, tag);
    return part;
}

void VarnBuilderCardSprite::_addNumberLabel(engine::ui::ImageView* picture, int value) {
    auto* label = engine::ui::TextAtlas::create(std::to_string(value), kNumberFont, kNumberGlyphWidth,
                                                kNumberGlyphHeight, kNumberFirstChar);
    label->setAnchorPoint(engine::Vec2::ANCHOR_MIDDLE);
    const engine::Size& room = picture->getContentSize();
    label->setPosition(engine::Vec2(room.width / 2, room.height / 2));
    label->setScale(kNumberScale);
    // One tag serves gem and badge, as it only has to be unique within its parent.
    picture->addChild(label, kZParts, kTagNumber);
}

void VarnBuilderCardSprite::_addCardFrame() {
    _addPart(this, VarnCardArt::framePicture(m_values.fraction), kTagFrame, kZParts, engine::Vec2::ZERO);
}

void VarnBuilderCardSprite::_addGreenLight() {
    _addPart(this, kGreenLight, kTagGreenLight, kZLights[0], engine::Vec2::ZERO)->setVisible(false);
}

void VarnBuilderCardSprite::_addRedLight() {
    _addPart(this, kRedLight, kTagRedLight, kZLights[1], engine::Vec2::ZERO)->setVisible(false);
}

void VarnBuilderCardSprite::_addCardSpriteRate() {
    // The centre doubles as the half size. On a face of 100 by 200 it is (50, 100), so the gem's
    // offset is (36, 78) and it lands at (86, 178).
    const engine::Vec2 half = _centre();
    auto* gem = _addPart(this, kRateIcon, kTagRate, kZParts, {half.x * kRateX, half.y * kRateY});
    _addNumberLabel(gem, m_values.commandPoints);
}

void VarnBuilderCardSprite::_addCardSpriteCount() {
    const engine::Vec2 half = _centre();
    auto* badge = _addPart(this, kCountIcon, kTagCount, kZParts, {half.x * kCountX, half.y * kCountY});
    _addNumberLabel(badge, m_values.cardCount);
}

// Cards of type 0 need no subtype. Others need light or heavy, and also organic, mechanical or
// cybernetic: a light card with none of the last three is marked, a light mechanical one is not.
// The inCatalogue test marks a missing card whatever type the default record has.
void VarnBuilderCardSprite::_checkSubType() {
    const CardValues& v = m_values;
    const bool weightless = !v.light && !v.heavy;
    const bool contentless = !v.organic && !v.mechanical && !v.cybernetic;
    const bool badUnit = v.cardType != 0 && (weightless || contentless);
    if (!badUnit && v.inCatalogue) return;
    auto* mark = engine::ui::TextBMFont::create(kErrorText, kErrorFont);
    mark->setColor(engine::Color3B::RED);
    mark->setScale(kErrorScale);
    mark->setAnchorPoint(engine::Vec2::ANCHOR_MIDDLE);
    mark->setPosition(_centre());
    addChild(mark, kZParts);
}

// Callers first check that _shadow() is null, since a second call would add another child under
// the same tag.
void VarnBuilderCardSprite::_addCardShadow() {
    auto* shadow = _addPart(this, kShadow, kTagShadow, kZShadow, kShadowLifted);
    shadow->setOpacity(kShadowOpacity);
    // Recorded only when the shadow is made, so later lifts keep this position unless
    // setCardStartMovePos changes it.
    m_values.startMovePos = getPosition();
}

// Null until the shadow is first needed; the actions use that as their test for adding it.
engine::ui::ImageView* VarnBuilderCardSprite::_shadow() const {
    return dynamic_cast<engine::ui::ImageView*>(getChildByTag(kTagShadow));
}
