// The value badges, the error mark of a bad card file and the cycling ability icon.
#include <algorithm>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "Classes/GameEffects/VarnArt.h"
#include "Classes/GameScene/VarnCard.h"
#include "Classes/GameScene/VarnSortInfo.h"
#include "Classes/GameScene/VarnStatistics.h"
#include "data/VarnCardData.h"
#include "engine/actions/Actions.h"
#include "engine/render/Animate.h"
#include "engine/render/Animation.h"
#include "engine/render/LabelAtlas.h"
#include "engine/render/LabelBMFont.h"
#include "engine/render/SpriteFrameCache.h"
#include "ui/VarnCardArt.h"

namespace {

// A badge's place: x = fx·w + kx·bw·scale + ka·(attack badge width), y = fy·h + ky·bh·scale, with w
// and h the card's size and bw and bh the badge's.
struct BadgeLayout {
    int tag;
    const char* picture;
    float scale;
    // Each badge is anchored to a fraction of the card and then shifted by shares of picture
    // sizes. The health badge has fx 1, kx 0 and ka -0.306, so its x is the card's width less
    // 0.306 of the attack picture's width.
    float fx, kx, ka;
    float fy, ky;
    // The getter of the record value shown on the badge, called once when the badge is built.
    int (VarnCardData::*value)() const;
    engine::Vec2 labelOffset;  // from the badge's centre
    float labelScale;
    engine::Color3B labelColor;
};
// The attack entry must stay third, because _addCardInfo takes the width for ka from kBadges[2].
const BadgeLayout kBadges[] = {
    {VarnCard::kTagInitiative,
     "icon/icon_initiative.png",
     1.0f,
     0,
     0.4f,
     0,
     1,
     -0.25f,
     &VarnCardData::getInitiative,
     {0, 1},
     0.25f,
     {39, 197, 250}},
    {VarnCard::kTagCommandPoints,
     VarnCardArt::kRateIcon,
     0.8f,
     1,
     -0.38f,
     0,
     1,
     -0.33f,
     &VarnCardData::getCommandPoints,
     {0, 3},
     0.35f,
     {255, 255, 255}},
    {VarnCard::kTagAttack,
     "icon/icon_attack.png",
     1.0f,
     0.5f,
     0.218f,
     0,
     0,
     0.35f,
     &VarnCardData::getAttack,
     {0, 2},
     0.25f,
     {255, 255, 255}},
    {VarnCard::kTagHealth,
     "icon/icon_health.png",
     1.0f,
     1,
     0,
     -0.306f,
     0,
     0.25f,
     &VarnCardData::getHealth,
     {0, 2},
     0.25f,
     {255, 255, 255}},
};
constexpr int kZBadge = 1;
// Seconds the number stays lit between two blinks, whatever the initiative.
constexpr float kBlinkWait = 0.4f;
constexpr float kBlinkBase = 0.3f;

constexpr const char* kErrorFont = "scene/game/Font/play_100_0.fnt";
constexpr engine::Color3B kErrorColor{255, 0, 0};
constexpr float kErrorScale = 0.5f;
// Above the badges and the ability icon, which all lie at 1.
constexpr int kZError = 10;

// The ability icon: one frame per ability or state the record has, in this order.
struct AbilityFrame {
    // A plain function pointer, so the lambdas in the table must not capture anything.
    bool (*has)(const VarnCardData&);
    const char* frame;
};
// The order here is the order on screen, and it also decides the force shield's place in the
// cycle, from which the timing of its count is worked out.
const AbilityFrame kAbilityFrames[] = {
    {[](const VarnCardData& d) { return d.isTargetFlying(); }, "icon/abil_antiair.png"},
    {[](const VarnCardData& d) { return d.isAuraCover(); }, "icon/abil_auracover.png"},
    {[](const VarnCardData& d) { return d.isTypeBloodthirst(); }, "icon/abil_bloodthirst.png"},
    {[](const VarnCardData& d) { return d.isTypeCounterAttack(); }, "icon/abil_counterattack.png"},
    {[](const VarnCardData& d) { return d.isTypeDetector(); }, "icon/abil_detector.png"},
    {[](const VarnCardData& d) { return d.getTypeExplosive() != 0; }, "icon/abil_explosive.png"},
    {[](const VarnCardData& d) { return d.isTypeFlying(); }, "icon/abil_flying.png"},
    {[](const VarnCardData& d) { return d.getTypeForceShield() != 0; }, "icon/abil_forceshield.png"},
    {[](const VarnCardData& d) { return d.isGainCover(); }, "icon/abil_gaincover.png"},
    {[](const VarnCardData& d) { return d.getTypeHeal() != 0; }, "icon/abil_heal.png"},
    {[](const VarnCardData& d) { return d.isTypeInvincible(); }, "icon/abil_invincible.png"},
    {[](const VarnCardData& d) { return d.getTypeMultiAttack() != 0; }, "icon/abil_multiattack.png"},
    {[](const VarnCardData& d) { return d.getTypePoison() != 0; }, "icon/abil_poison.png"},
    {[](const VarnCardData& d) { return d.isTypePreserve(); }, "icon/abil_preserve.png"},
    {[](const VarnCardData& d) { return d.getTypeRegeneration() != 0; }, "icon/abil_regeneration.png"},
    {[](const VarnCardData& d) { return d.isTypeResistance(); }, "icon/abil_resistance.png"},
    {[](const VarnCardData& d) { return d.getTypeSplashDamage() != 0; }, "icon/abil_splashdamage.png"},
    {[](const VarnCardData& d) { return d.isTypeStealth(); }, "icon/abil_stealth.png"},
    {[](const VarnCardData& d) { return d.isTypeUntargetable(); }, "icon/abil_untargetable.png"},
    {[](const VarnCardData& d) { return d.isTypeStun(); }, "icon/abil_stun.png"},
    {[](const VarnCardData& d) { return d.getTypeSurvivability() != 0; }, "icon/abil_survivability.png"},
    {[](const VarnCardData& d) { return d.getTypeDeathStrike() != 0; }, "icon/abil_deathstrike.png"},
    {[](const VarnCardData& d) { return d.getPoisoned() != 0; }, "icon/stat_poisoned.png"},
};
// Must match the table's entry letter for letter, or the force shield's place is never found and
// its count is never made.
constexpr const char* kForceShieldFrame = "icon/abil_forceshield.png";
// Both the picture the icon starts with and the last frame of its cycle.
constexpr const char* kEmptyIcon = "icon/abil_null.png";
// Must equal kIconHoldBase plus twice kIconScaleTime: 1.5 + 2 · 0.1 = 1.7. Otherwise one grow,
// hold and shrink would not last as long as one frame, and the loops would drift apart.
constexpr float kIconFrameBase = 1.7f;
constexpr float kIconHoldBase = 1.5f;
constexpr float kIconScaleTime = 0.1f;
// A share of the icon's own height, unlike the crowded value below.
constexpr float kIconY = 0.38f;
constexpr float kIconCrowdedY = 0.25f;  // of the card's height
constexpr int kZIcon = 1;

constexpr engine::Vec2 kForceShieldCountPosition{17, 15};
constexpr engine::Color3B kForceShieldCountColor{0, 0, 255};
constexpr float kForceShieldCountScale = 0.25f;
constexpr float kForceShieldCountFade = 0.1f;

// The middle anchor lets callers place the number by its centre, however many digits it has.
engine::LabelAtlas* createNumber(int value) {
    engine::LabelAtlas* label = engine::LabelAtlas::create(
        std::to_string(value), VarnCardArt::kNumberFont, VarnCardArt::kNumberGlyphWidth,
        VarnCardArt::kNumberGlyphHeight, static_cast<unsigned char>(VarnCardArt::kNumberFirstChar[0]));
    label->setAnchorPoint(engine::Vec2::ANCHOR_MIDDLE);
    return label;
}

// n periods, 0 for none even when the period is unbounded.
float periods(float period, int n) { return n > 0 ? period * static_cast<float>(n) : 0.0f; }

}  // namespace

// Seconds that shrink as the initiative grows: with base 0.3, an initiative of 10 gives 2.3 and
// one of 100 gives 0.5. Zero or less gives infinity instead of a division by zero, so a caller
// that multiplies the result by a count must handle a count of 0 itself, as periods does.
float VarnCard::_periodFromInitiative(int initiative, float base) {
    if (initiative <= 0) return std::numeric_limits<float>::infinity();
    return 20.0f / static_cast<float>(initiative) + base;
}

// Builds the badges hidden; _setCardInfoVisible decides later which of them show. Each number is a
// child of its badge under kTagBadgeLabel, the tag by which _setBadgeNumber and _badgeLabel find
// it again.
void VarnCard::_addCardInfo() {
    const engine::Size& card = getContentSize();
    // Read from the picture and not from the badge, since the loop reaches the initiative and
    // command point badges before the attack badge exists.
    const float attackWidth = VarnArt::pictureSize(kBadges[2].picture).width;
    for (const BadgeLayout& layout : kBadges) {
        auto* badge = VarnArt::createSprite(layout.picture);
        const engine::Size& size = badge->getContentSize();
        badge->setScale(layout.scale);
        // For command points on a card 200 wide with a picture 50 wide, x is 200 - 0.38 · 50 · 0.8
        // = 184.8.
        badge->setPosition(engine::Vec2(
            layout.fx * card.width + layout.kx * size.width * layout.scale + layout.ka * attackWidth,
            layout.fy * card.height + layout.ky * size.height * layout.scale));
        badge->setVisible(false);
        addChild(badge, kZBadge, layout.tag);

        engine::LabelAtlas* label = createNumber((m_cardData.get()->*layout.value)());
        // In the badge's own unscaled coordinates. The badge's scale applies on top, so the
        // command points number ends up at 0.35 · 0.8 = 0.28.
        label->setPosition(engine::Vec2(size.width / 2, size.height / 2) + layout.labelOffset);
        label->setScale(layout.labelScale);
        label->setColor(layout.labelColor);
        badge->addChild(label, kZBadge, kTagBadgeLabel);
        if (layout.tag != kTagInitiative) continue;
        // A higher initiative blinks faster; without one the number stays lit.
        const float t = _periodFromInitiative(m_cardData->getInitiative(), kBlinkBase);
        label->runAction(engine::RepeatForever::create(engine::Sequence::create(
            engine::DelayTime::create(kBlinkWait), engine::FadeOut::create(t), engine::FadeIn::create(t))));
    }
}

// Puts the record's error text in red over the middle of the card. A record without an error gets
// no mark.
void VarnCard::_addErrorKey() {
    if (!m_cardData->isErrorKey()) return;
    engine::LabelBMFont* mark = engine::LabelBMFont::create(m_cardData->getErrorKey(), kErrorFont);
    const engine::Size& size = getContentSize();
    mark->setPosition(engine::Vec2(size.width / 2, size.height / 2));
    mark->setColor(kErrorColor);
    mark->setScale(kErrorScale);
    addChild(mark, kZError);
}

// Changes only the text: the colour and the record stay as they are, and nothing is animated. A
// missing badge or label is passed over.
void VarnCard::_setBadgeNumber(int tag, int value) {
    engine::Node* badge = _child(tag);
    auto* label = badge ? dynamic_cast<engine::Label*>(badge->getChildByTag(kTagBadgeLabel)) : nullptr;
    if (label) label->setString(std::to_string(value));
}

// Sets what the card shows from the record and its area. The show flag is only a permission for
// most parts, since each may have a further condition of its own.
void VarnCard::_setCardInfoVisible(bool show) {
    const VarnCardData& record = *m_cardData;
    _setChildVisible(kTagInitiative, show && !record.isCardMadeMove());
    // Type 0 is the action card, which has neither attack nor health to show.
    const bool unit = record.getCardType() != 0;
    _setChildVisible(kTagAttack, unit && show && !record.isCardWorthless());
    _setChildVisible(kTagHealth, unit && show);
    // The one badge that ignores show: it depends on the area alone, visible off the table rows
    // where the card's face is visible.
    _setChildVisible(kTagCommandPoints, !isTableRow(m_area) && isNeedVisibleFace(m_area));
    for (int tag : {static_cast<int>(kTagAbilityIcon), static_cast<int>(kTagForceShieldHolder),
                    static_cast<int>(kTagPoisoned), static_cast<int>(kTagBloodthirst)})
        _setChildVisible(tag, show);
}

// Builds a new icon, hidden, from the record as it is now; later changes of ability need a rebuild
// through reAddAnimationsIcon. An existing icon must be removed first, or two children would share
// the tag.
void VarnCard::_addAnimationsIcon() {
    const VarnCardData& record = *m_cardData;
    auto* icon = VarnArt::createSprite(kEmptyIcon);
    icon->setAnchorPoint(engine::Vec2::ANCHOR_MIDDLE);
    const engine::Size& size = icon->getContentSize();
    icon->setPosition(engine::Vec2(0.5f * size.width, kIconY * size.height));
    icon->setVisible(false);
    addChild(icon, kZIcon, kTagAbilityIcon);

    engine::SpriteFrameCache* frames = engine::SpriteFrameCache::getInstance();
    std::vector<engine::SpriteFrame*> shown;
    int forceShieldPlace = 0;  // 1-based place in the cycle, 0 when absent
    for (const AbilityFrame& ability : kAbilityFrames) {
        if (!ability.has(record)) continue;
        engine::SpriteFrame* frame = frames->getSpriteFrameByName(ability.frame);
        if (!frame) continue;  // logged by the cache; the cycle goes on without it
        shown.push_back(frame);
        if (std::string_view(ability.frame) == kForceShieldFrame)
            forceShieldPlace = static_cast<int>(shown.size());
    }
    // The empty picture ends the cycle, so a card without abilities shows nothing but that, and a
    // card with a single ability has a pause between its showings.
    if (engine::SpriteFrame* empty = frames->getSpriteFrameByName(kEmptyIcon)) shown.push_back(empty);

    // c is the time of one frame and b the hold at full size. An initiative of 10 gives c = 3.7
    // and b = 3.5, and 0.1 + 3.5 + 0.1 is again 3.7.
    const float c = _periodFromInitiative(record.getInitiative(), kIconFrameBase);
    const float b = _periodFromInitiative(record.getInitiative(), kIconHoldBase);
    if (engine::Animate* cycle = engine::Animate::create(engine::Animation::createWithSpriteFrames(shown, c)))
        icon->runAction(engine::RepeatForever::create(cycle));
    // Runs beside the frame cycle with the same period, so the picture changes while the icon is
    // shrunk to nothing.
    icon->runAction(engine::RepeatForever::create(
        engine::Sequence::create(engine::ScaleTo::create(kIconScaleTime, 1), engine::DelayTime::create(b),
                                 engine::ScaleTo::create(kIconScaleTime, 0))));

    // Tests the place in the cycle and not the record, so there is no count when the frame's
    // picture could not be found.
    if (forceShieldPlace > 0) {
        // Includes the empty frame. With 3 frames, the shield second and c = 3.7, the count waits
        // 3.7, takes 3.7 to fade in, hold and fade out, then waits 3.7: 11.1 in all, the length of
        // the whole cycle.
        const int n = static_cast<int>(shown.size());
        engine::LabelAtlas* count = createNumber(record.getTypeForceShield());
        count->setPosition(kForceShieldCountPosition);
        count->setColor(kForceShieldCountColor);
        count->setScale(kForceShieldCountScale);
        // Starts unseen, since the frames before the shield's come first.
        count->setOpacity(0);
        // Lit exactly while the force-shield frame is on screen.
        count->runAction(engine::RepeatForever::create(engine::Sequence::create(
            engine::DelayTime::create(periods(c, forceShieldPlace - 1)),
            engine::FadeIn::create(kForceShieldCountFade), engine::DelayTime::create(b),
            engine::FadeOut::create(kForceShieldCountFade),
            engine::DelayTime::create(periods(c, n - forceShieldPlace)))));
        // As a child of the icon, the count grows and shrinks with it and goes when the icon is
        // removed.
        icon->addChild(count, kZIcon, kTagForceShieldCount);
    }
    _updateStatusAnimations();
}

// Sets the icon's height by how many cards share this card's area; without statistics the number
// is taken as 0. It does nothing when the card has no icon.
void VarnCard::_placeAnimationsIcon() {
    engine::Node* icon = _child(kTagAbilityIcon);
    if (!icon) return;
    const int inArea = m_statistics ? m_statistics->getSortInfo()->getCountCardInCardArea(this) : 0;
    const engine::Size& size = icon->getContentSize();
    // The two heights have different measures: for an icon 40 high on a card 200 high, y is 0.38 ·
    // 40 = 15.2 normally and 0.25 · 200 = 50 in a crowded area.
    const float y = inArea < kCrowdedArea ? kIconY * size.height : kIconCrowdedY * getContentSize().height;
    icon->setPosition(engine::Vec2(0.5f * size.width, y));
}

// Replaces the icon after the abilities have changed. The old one goes first, together with its
// loops and its count; the new one is built hidden, so it has to be placed and then shown here.
void VarnCard::reAddAnimationsIcon() {
    _removeChildIfPresent(kTagAbilityIcon);
    _addAnimationsIcon();
    _placeAnimationsIcon();
    _setChildVisible(kTagAbilityIcon, true);
    // An action card never shows an attack, whatever its abilities.
    _setChildVisible(kTagAttack, m_cardData->getCardType() != 0 && !m_cardData->isCardWorthless());
}
