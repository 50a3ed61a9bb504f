// The card's own moves: the flight with a lifted shadow that deals and placements run, and the shake
// of a hit.
#include <algorithm>
#include <cmath>
#include <vector>

#include "Classes/GameScene/VarnCard.h"
#include "data/VarnCardData.h"
#include "engine/actions/Actions.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"

namespace {

// A move lands a hair below its target.
constexpr float kMoveDropY = 0.1f;
// The lifted shadow's offset from the card's centre and the card's scale while lifted.
constexpr float kShadowLift = 35;
constexpr float kLiftScale = 1.4f;

// The shake of a hit: steps from the strength, a shadow push, a swell.
constexpr float kShakeFactor = 375;
constexpr float kShakeStrengthUnit = 5000;
constexpr int kShakeMaxSteps = 20;
constexpr int kShakeExtraAmplitude = 6;
constexpr int kShakeMinAmplitude = 2;
constexpr int kShadowPushPerStep = 3;
constexpr int kShadowMaxPush = 35;
constexpr float kShakeStepTime = 0.01f;
constexpr float kSwellStepTime = 0.005f;
constexpr float kSwellScale = 1.1f;
constexpr float kShadowEaseRate = 2.5f;

// Whole random offset in [-A/2, A/2) for an amplitude A above 0.
int shakeOffset(int amplitude) { return -amplitude / 2 + engine::PresentationRandom::next() % amplitude; }

// The shake's first amplitude less its extra; the step count is this held at 20.
int shakeStrength(int strength) {
    if (strength < 1) return 0;
    return static_cast<int>(kShakeFactor * std::sqrt(static_cast<double>(strength) / kShakeStrengthUnit));
}

}  // namespace

int VarnCard::_bounceSteps(int strength) { return std::min(shakeStrength(strength), kShakeMaxSteps); }

engine::FiniteTimeAction* VarnCard::getActionCardMoveWithShadow(float duration, const engine::Point& target,
                                                                int offset) {
    // A move cannot run backwards in time; anything not above 0 lands at once.
    if (!(duration > 0)) {
        if (duration != 0)
            engine::log("VarnCard: move of %s takes %f s, made instant", m_cardData->getName(), duration);
        duration = 0;
    }
    const float quarter = duration / 4;
    const float half = duration / 2;
    const engine::Size& size = getContentSize();

    std::vector<engine::FiniteTimeAction*> parts = {
        engine::TargetedAction::create(
            this, engine::MoveTo::create(duration, engine::Vec2(target.x - offset, target.y - kMoveDropY))),
        engine::TargetedAction::create(
            this, engine::Sequence::create(_scaleFromRest(quarter, kLiftScale),
                                           engine::DelayTime::create(half), _scaleFromRest(quarter, 1))),
    };
    if (engine::Node* shadow = _child(kTagShadow)) {
        const engine::Vec2 centre(size.width / 2, size.height / 2);
        parts.push_back(engine::TargetedAction::create(
            shadow, engine::Sequence::create(
                        engine::Show::create(),
                        engine::MoveTo::create(quarter, centre + engine::Vec2(kShadowLift, -kShadowLift)),
                        engine::DelayTime::create(half), engine::MoveTo::create(quarter, centre))));
    }
    return engine::Spawn::create(parts);
}

void VarnCard::setBounce(int strength) {
    const int n = _bounceSteps(strength);
    if (n < 1) return;
    m_cardLockMove = true;
    const int a = shakeStrength(strength);
    const int push = std::min(kShadowPushPerStep * n, kShadowMaxPush);

    std::vector<engine::FiniteTimeAction*> shake;
    for (int i = 0, amplitude = a + kShakeExtraAmplitude; i < n; ++i) {
        auto* away =
            engine::MoveBy::create(kShakeStepTime, engine::Vec2(static_cast<float>(shakeOffset(amplitude)),
                                                                static_cast<float>(shakeOffset(amplitude))));
        shake.push_back(away);
        shake.push_back(away->reverse());
        if (amplitude > kShakeMinAmplitude) --amplitude;
    }
    runAction(engine::Sequence::create(shake));

    const float steps = static_cast<float>(n);
    runAction(engine::Sequence::create(_scaleFromRest(steps * kSwellStepTime, kSwellScale),
                                       _scaleFromRest(steps * kSwellStepTime, 1)));

    auto done = engine::CallFunc::create([this] {
        _setChildVisible(kTagShadow, false);
        m_cardLockMove = false;
    });
    engine::Node* shadow = _child(kTagShadow);
    if (!shadow) {
        runAction(engine::Sequence::create(engine::DelayTime::create(2 * steps * kShakeStepTime), done));
        return;
    }
    shadow->setVisible(true);
    auto* push1 = engine::EaseOut::create(
        engine::MoveBy::create(steps * kShakeStepTime,
                               engine::Vec2(static_cast<float>(push), static_cast<float>(-push))),
        kShadowEaseRate);
    runAction(engine::Sequence::create(engine::TargetedAction::create(shadow, push1),
                                       engine::TargetedAction::create(shadow, push1->reverse()), done));
}
