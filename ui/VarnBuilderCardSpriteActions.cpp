// The tile's lift, drop, fly and tutorial-hand actions. Each is built here and returned unrun; the
// parts it moves are reached through targeted actions, so the screen may run it on any node.
#include "Classes/GameEffects/VarnSoundPlayer.h"
#include "data/VarnSoundId.h"
#include "engine/actions/Actions.h"
#include "engine/platform/Log.h"
#include "ui/VarnBuilderCardSprite.h"

namespace {

constexpr float kLiftedScale = 1.4f;
constexpr const char* kDemoHand = "demotutorial/demohand.png";
constexpr const char* kDemoHandShadow = "demotutorial/demohandshadow.png";
constexpr float kHandSeconds = 0.2f;
// The hand starts at this scale and shrinks to 1 as it fades in, then grows back to it on leaving.
constexpr float kHandFarScale = 5;
constexpr uint8_t kHandShadowOpacity = 130;
constexpr int kZHand = 10;
constexpr int kZHandShadow = -1;
// The tile lands a hair below the target, as the screens expect.
constexpr float kMoveDrop = 0.1f;

engine::TargetedAction* on(engine::Node* target, engine::FiniteTimeAction* action) {
    return engine::TargetedAction::create(target, action);
}

}  // namespace

engine::ActionInterval* VarnBuilderCardSprite::getActionChangeCard(bool lift, float duration) {
    if (!_shadow()) _addCardShadow();
    // Dropping slides the shadow back to the face's centre but does not remove it, so the next
    // lift reuses it.
    const engine::Vec2 shadowAt = _centre() + (lift ? kShadowLifted : engine::Vec2::ZERO);
    return engine::Spawn::create(on(_shadow(), engine::MoveTo::create(duration, shadowAt)),
                                 on(this, engine::ScaleTo::create(duration, lift ? kLiftedScale : 1.0f)),
                                 nullptr);
}

engine::ActionInterval* VarnBuilderCardSprite::getActionCardMoveWithShadow(float duration,
                                                                           const engine::Vec2& target,
                                                                           int xOffset) {
    // Callers lift the tile first; one that did not still gets a shadow to fly with.
    if (!_shadow()) {
        engine::log("VarnBuilderCardSprite: \"%s\" moved without its shadow, shadow added",
                    getName().c_str());
        _addCardShadow();
    }
    engine::ui::ImageView* shadow = _shadow();
    shadow->setVisible(true);
    // The tile rises, holds and sinks while it travels. With a duration of 0.8 that is 0.2 up, 0.4
    // held and 0.2 down, so sway and scaling end together with the move.
    const float quarter = duration / 4, half = duration / 2;
    // Keeps a mirrored tile mirrored: with a negative x scale it grows to -1.4 and settles at -1,
    // while y goes to 1.4 and back to 1.
    const float sign = getScaleX() > 0 ? 1.0f : getScaleX() < 0 ? -1.0f : 0.0f;
    // With target (400, 300) and an xOffset of 20 the tile lands at (380, 299.9).
    const engine::Vec2 landing(target.x - static_cast<float>(xOffset), target.y - kMoveDrop);
    auto* move = on(this, engine::MoveTo::create(duration, landing));
    // The shadow is a child of the tile and travels with it, so only its offset inside the tile is
    // animated.
    auto* shadowSway =
        on(shadow, engine::Sequence::create(engine::MoveTo::create(quarter, _centre() + kShadowLifted),
                                            engine::DelayTime::create(half),
                                            engine::MoveTo::create(quarter, _centre()), nullptr));
    auto* lift =
        on(this, engine::Sequence::create(engine::ScaleTo::create(quarter, sign * kLiftedScale, kLiftedScale),
                                          engine::DelayTime::create(half),
                                          engine::ScaleTo::create(quarter, sign, 1.0f), nullptr));
    return engine::Spawn::create(move, shadowSway, lift, nullptr);
}

// The hand and its shadow are added during this call, not when the action runs; until then they
// stay fully transparent. Each call adds a new pair, so the earlier one should be removed first.
engine::ActionInterval* VarnBuilderCardSprite::addCardDemoHand() {
    if (!_shadow()) _addCardShadow();
    engine::ui::ImageView* shadow = _shadow();
    // On a face of 200 by 300 the offset is (100, -150), which gives (200, 0) in the tile. For the
    // hand's shadow the same offset counts from the centre of the tile's shadow, its parent.
    const engine::Vec2 corner(_centre().x, -_centre().y);  // the face's lower-right corner
    engine::ui::ImageView* hand = _addPart(this, kDemoHand, kTagDemoHand, kZHand, corner);
    engine::ui::ImageView* handShadow =
        _addPart(shadow, kDemoHandShadow, kTagDemoHandShadow, kZHandShadow, corner);
    for (engine::Node* part : {static_cast<engine::Node*>(hand), static_cast<engine::Node*>(handShadow)}) {
        part->setOpacity(0);
        part->setScale(kHandFarScale);
    }
    // The callback sits in the Spawn beside the fades, so its sound starts with the hand's arrival
    // and not after it.
    return engine::Spawn::create(
        on(hand, engine::FadeIn::create(kHandSeconds)), on(hand, engine::ScaleTo::create(kHandSeconds, 1.0f)),
        on(handShadow, engine::FadeTo::create(kHandSeconds, kHandShadowOpacity)),
        on(handShadow, engine::ScaleTo::create(kHandSeconds, 1.0f)),
        engine::CallFunc::create(this, callfunc_selector(VarnBuilderCardSprite::_callbackCardDemoHand)),
        nullptr);
}

engine::ActionInterval* VarnBuilderCardSprite::setRemoveCardDemoHand() {
    engine::Node* hand = getChildByTag(kTagDemoHand);
    engine::ui::ImageView* shadow = _shadow();
    engine::Node* handShadow = shadow ? shadow->getChildByTag(kTagDemoHandShadow) : nullptr;
    // Both nodes are needed, as each becomes the target of its own actions below.
    if (!hand || !handShadow) {
        // Nothing to take away: an action that does nothing keeps the caller's sequence intact.
        engine::log("VarnBuilderCardSprite: \"%s\" has no tutorial hand to remove", getName().c_str());
        return engine::DelayTime::create(0);
    }
    auto* vanish = engine::Spawn::create(
        on(hand, engine::FadeOut::create(kHandSeconds)),
        on(hand, engine::ScaleTo::create(kHandSeconds, kHandFarScale)),
        on(handShadow, engine::FadeOut::create(kHandSeconds)),
        on(handShadow, engine::ScaleTo::create(kHandSeconds, kHandFarScale)),
        engine::CallFunc::create(this, callfunc_selector(VarnBuilderCardSprite::_callbackRemoveCardDemoHand)),
        nullptr);
    // Removal has to follow the fade in a Sequence; inside the Spawn the nodes would be gone
    // before they could fade. Each RemoveSelf is targeted, so it takes away the hand or its shadow
    // and not the node that runs the action. The tile's own shadow stays.
    return engine::Sequence::create(vanish, on(hand, engine::RemoveSelf::create(true)),
                                    on(handShadow, engine::RemoveSelf::create(true)), nullptr);
}

void VarnBuilderCardSprite::_callbackCardDemoHand() { VarnSoundPlayer::playSound(VarnSound::kCardTake); }

void VarnBuilderCardSprite::_callbackRemoveCardDemoHand() { VarnSoundPlayer::playSound(VarnSound::kCardPut); }
