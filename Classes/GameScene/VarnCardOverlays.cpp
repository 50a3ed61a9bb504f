// The aura rings and the stealth look of the card. The rings pulse at a pace set by the initiative
// and show only while the aura is active on a table row; the stealth look is the translucent,
// shimmering card that the other side has no detector to see.
#include <vector>

#include "Classes/GameEffects/VarnArt.h"
#include "Classes/GameEffects/VarnZoneAminate.h"
#include "Classes/GameScene/VarnCard.h"
#include "Classes/GameScene/VarnOptionalChild.h"
#include "Classes/GameScene/VarnStatistics.h"
#include "data/VarnCardData.h"
#include "engine/actions/Actions.h"
#include "engine/platform/Random.h"

namespace {

// One scale change of a ring: over a part of its period, to (x, y).
struct ScaleStep {
    float part;
    float x, y;
};
constexpr int kMaxScaleSteps = 3;

// A ring flashes once per cycle and rests for one period; the blue one flashes first, the red one
// after the pause, so that two rings of one card alternate.
struct AuraRing {
    int tag;
    const char* picture;
    bool (VarnCardData::*present)() const;
    bool restFirst;
    ScaleStep scale[kMaxScaleSteps];
    int scaleSteps;
};
const AuraRing kAuraRings[] = {
    {VarnCard::kTagBlueAura,
     "substrate/blueaura.png",
     &VarnCardData::isAuraPresentBlue,
     false,
     {{0, 0.6f, 0.6f}, {1, 1.4f, 1.4f}},
     2},
    {VarnCard::kTagRedAura,
     "substrate/redaura.png",
     &VarnCardData::isAuraPresentRed,
     true,
     {{0, 0.5f, 0.5f}, {0.5f, 1, 1.1f}, {0.5f, 1.5f, 1.5f}},
     3},
};
constexpr int kZAuraRing = -1;
constexpr float kAuraPeriodBase = 1;
constexpr uint8_t kRingStart = 1;
constexpr uint8_t kRingPeak = 150;

// The stealth look.
constexpr uint8_t kStealthOpacity = 130;
constexpr uint8_t kOpaque = 255;
constexpr int kZStealth = 0;
constexpr int kShimmerBars = 15;
constexpr engine::Color3B kShimmerColor{166, 166, 166};
constexpr int kShimmerModes = 2;
constexpr float kShimmerSweepBase = 1;
constexpr int kShimmerSweepSteps = 10;
constexpr float kShimmerSweepStep = 0.1f;
constexpr float kShimmerOpacity = 70;

engine::ActionInterval* ringCycle(const AuraRing& ring, float t) {
    std::vector<engine::FiniteTimeAction*> scale;
    for (int i = 0; i < ring.scaleSteps; ++i)
        scale.push_back(engine::ScaleTo::create(ring.scale[i].part * t, ring.scale[i].x, ring.scale[i].y));
    engine::FiniteTimeAction* flash = engine::Spawn::create(
        engine::Sequence::create(engine::FadeTo::create(0, kRingStart),
                                 engine::FadeTo::create(t / 2, kRingPeak), engine::FadeTo::create(t / 2, 0)),
        engine::Sequence::create(scale));
    engine::FiniteTimeAction* rest = engine::DelayTime::create(t);
    return ring.restFirst ? engine::Sequence::create(rest, flash) : engine::Sequence::create(flash, rest);
}

}  // namespace

void VarnCard::_removeChildIfPresent(int tag) { varn_game::removeOptionalChild(this, tag); }

void VarnCard::_addCardAura() {
    const VarnCardData& record = *m_cardData;
    const engine::Size& size = getContentSize();
    const float t = _periodFromInitiative(record.getInitiative(), kAuraPeriodBase);
    for (const AuraRing& ring : kAuraRings) {
        if (!(record.*ring.present)()) continue;
        // A revived card gets fresh rings, never a second pair.
        _removeChildIfPresent(ring.tag);
        engine::Sprite* image = VarnArt::createSprite(ring.picture);
        image->setPosition(engine::Vec2(size.width / 2, size.height / 2));
        image->setVisible(false);
        image->runAction(engine::RepeatForever::create(ringCycle(ring, t)));
        addChild(image, kZAuraRing, ring.tag);
    }
    // Revival adds the rings after the card is back in its area: they follow that area at once.
    _setCardAuraVisible(isTableRow(m_area));
}

void VarnCard::_setCardAuraVisible(bool show) {
    const bool visible = show && m_cardData->isAuraActActive();
    for (const AuraRing& ring : kAuraRings) _setChildVisible(ring.tag, visible);
}

void VarnCard::removeCardAura() {
    for (const AuraRing& ring : kAuraRings) _removeChildIfPresent(ring.tag);
    m_cardData->setAuraPresent(0);
}

bool VarnCard::_isStealthLook() const {
    if (!m_cardFace || !m_cardData->isTypeStealth()) return false;
    // Without a battle state no side has a detector.
    const bool playerDetector = m_statistics && m_statistics->isPlayerDetectorPresent();
    const bool opponentDetector = m_statistics && m_statistics->isOpponentDetectorPresent();
    switch (m_area) {
        case kAreaPlayerUnits:
            return !opponentDetector;
        case kAreaOpponentUnits:
            return !playerDetector;
        case kAreaPlayerHand:
        case kAreaOpponentHand:
            return true;
        default:
            return false;
    }
}

void VarnCard::_updateAnimationStealth() {
    if (!_isStealthLook()) {
        setOpacity(kOpaque);
        _removeChildIfPresent(kTagStealth);
        return;
    }
    setOpacity(kStealthOpacity);
    if (_child(kTagStealth)) return;
    VarnZoneAminate* shimmer = VarnZoneAminate::create();
    if (!shimmer) return;
    const engine::Size& size = getContentSize();
    const int mode = engine::PresentationRandom::next() % kShimmerModes;
    const float sweep = kShimmerSweepBase +
                        static_cast<float>(engine::PresentationRandom::next() % kShimmerSweepSteps) * kShimmerSweepStep;
    shimmer->getAllocatedArea2(engine::Vec2(0, size.height / 2), size, kShimmerBars, kShimmerColor, sweep,
                               kShimmerOpacity, mode);
    addChild(shimmer, kZStealth, kTagStealth);
}

void VarnCard::setCardUpdateStealth() { _updateAnimationStealth(); }
