// What a landing ball does: the normal hit with its cover, additional damage and splash, the splash
// hit on a neighbour, the blast of an explosive death, and what every hit shows: the burst, the
// floating number and the shaking screen. The hit's effects on the cards are in
// VarnGameHitEffects.cpp.
#include <algorithm>
#include <cstdio>

#include "Classes/BattleCore/BattleDamageRules.h"
#include "Classes/GameEffects/VarnSoundPlayer.h"
#include "Classes/GameScene/VarnCard.h"
#include "Classes/GameScene/VarnGame.h"
#include "Classes/GameScene/VarnGameTags.h"
#include "Classes/GameScene/VarnSortInfo.h"
#include "Classes/GameScene/VarnStatistics.h"
#include "data/VarnCardData.h"
#include "data/VarnSoundId.h"
#include "engine/actions/ActionCallFunc.h"
#include "engine/actions/Actions.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "engine/render/LabelBMFont.h"
#include "engine/render/ParticleSystem.h"
#include "menus/VarnAchiveManager.h"

using namespace varn_game;

namespace {

constexpr const char* kExplosion = "particle/explosion.plist";
constexpr const char* kTreatment = "particle/treatment.plist";
// A burst grows with the value that made it.
constexpr float kBurstScalePerPoint = 1.0f / 20;
constexpr float kBurstScaleBase = 0.3f;

constexpr const char* kNumberFont = "scene/game/Font/play_100_0.fnt";
constexpr engine::Color3B kDamageColor{255, 0, 0};
constexpr engine::Color3B kHealColor{0, 255, 0};
constexpr float kNumberScale = 0.5f;
// The number grows from 0.5 to 3 while it fades.
constexpr float kNumberEndScale = 3;
constexpr float kNumberSeconds = 0.5f;
constexpr float kNumberRise = 250;
constexpr float kNumberSpread = 150;
// Degrees of turn for each point of sideways drift, so a number drifting the other way also turns
// the other way.
constexpr float kNumberTurnPerPoint = 5;

// Each step is a move and its reverse, so a shake lasts 16 x 2 x 0.01 = 0.32 seconds.
constexpr int kShakeSteps = 16;
constexpr float kShakeStepSeconds = 0.01f;
constexpr int kShakeFloor = 2;
constexpr int kShakeHalvedUpTo = 9;

// A value of 0 still gives a visible burst of 0.3; 10 gives 0.8 and 20 gives 1.3.
float burstScale(int value) { return static_cast<float>(value) * kBurstScalePerPoint + kBurstScaleBase; }

// Taken before the hit lands: the hit may replace the active card.
void playHitSound(bool allyTarget) {
    // The damage sound is kCardDamage1 or the id right after it, so these two ids must stay next
    // to each other.
    VarnSoundPlayer::playSound(allyTarget ? VarnSound::kCardHealImpact
                                          : VarnSound::kCardDamage1 + engine::PresentationRandom::next() % 2);
}

}  // namespace

// Puts a particle burst at a node's place. It removes itself when finished, so nobody has to keep
// the pointer. If the effect cannot be created, the hit goes on without it.
void VarnGame::_addBurst(const char* file, int value, engine::Node* at, int tag) {
    engine::ParticleSystem* burst = engine::ParticleSystem::create(file);
    if (!burst) return;
    burst->setScale(burstScale(value));
    // The position is taken once, so the burst stays where it began even if the card moves away.
    burst->setPosition(at->getPosition());
    burst->setAutoRemoveOnFinish(true);
    _getRoot()->addChild(burst, kZEffect, tag);
}

// The common check of every landing. True means the target is a VarnCard in play, and the callers
// rely on that when they cast it without a test of their own.
bool VarnGame::_isLandingInPlay(engine::Node* ball, engine::Node* target) {
    // The ball goes first, on every path, so that a lost hit does not leave it hanging on the
    // screen.
    if (ball) ball->removeFromParent();
    if (target && _isCardInPlay(target) && dynamic_cast<VarnCard*>(target)) return true;
    // The card left play while the ball flew (transformed, sent home, removed): the ball lands on
    // nothing, and the exchange it belonged to goes on.
    engine::log("VarnGame: the ball's target has left the battle, the hit is lost");
    // Marks the exchange as answered although no hit landed; otherwise it would go on waiting for
    // this ball.
    if (_isActionUnderWay()) isCardAffected_ = true;
    return false;
}

// Adds the need for an active card to the landing check. Null tells the caller to stop at once,
// because the loss has already been logged and dealt with here.
VarnCard* VarnGame::_getLandingActive(engine::Node* ball, engine::Node* target) {
    VarnCard* active = _getActiveCardNode();
    if (!_isLandingInPlay(ball, target)) return nullptr;
    if (!active) {
        engine::log("VarnGame: a hit without an active card is lost");
        isCardAffected_ = true;
    }
    return active;
}

// Sends a ball to the left and the right neighbour of a card. An empty place gives null and is
// skipped, as is a neighbour with 0 health. Outside an exchange isCardAffected_ is left alone.
void VarnGame::_fireAtLivingNeighbours(VarnCard* from, bool inExchange) {
    const VarnSortInfo* board = statistics_->getSortInfo();
    for (engine::Node* neighbour :
         {board->getCardLeftAtCardInArea(from), board->getCardRightAtCardInArea(from)}) {
        auto* next = dynamic_cast<VarnCard*>(neighbour);
        if (!next || next->getCardData()->getHealth() == 0) continue;
        // Each ball keeps the exchange open until its own hit lands.
        if (inExchange) isCardAffected_ = false;
        _playFireEffect(from, next, true);
    }
}

// Lands the normal hit. The burst and the splash belong to the card that was aimed at, while the
// damage, the additional damage and the triggers go to the card that covers it, if there is one.
void VarnGame::_playExplosionEffect(engine::Node* node, engine::Node* targetNode) {
    VarnCard* active = _getLandingActive(node, targetNode);
    if (!active) return;
    auto* target = static_cast<VarnCard*>(targetNode);
    const VarnCardData& attacker = *active->getCardData();
    const bool healer = attacker.getTypeHeal() != 0;
    // Sized by the plain heal or attack value; the additional damage is worked out further down
    // and does not enlarge the burst.
    _addBurst(healer ? kTreatment : kExplosion, healer ? attacker.getTypeHeal() : attacker.getAttack(),
              target, kTagHitBurst);
    // An action card without multi-attack is used up by its one hit.
    if (attacker.getCardType() == VarnCardData::kActionCardType && attacker.getTypeMultiAttack() == 0)
        active->setCardDead(true);
    // Has to come before the splash balls are fired: each of them sets this back to false to keep
    // the exchange open. Set afterwards, it would end the exchange while those balls are still in
    // the air.
    isCardAffected_ = true;

    // Both stay null without splash damage. With it they are the plain neighbours, including one
    // with 0 health at which no ball is fired.
    engine::Node* left = nullptr;
    engine::Node* right = nullptr;
    if (attacker.getTypeSplashDamage() != 0) {
        left = statistics_->getSortInfo()->getCardLeftAtCardInArea(target);
        right = statistics_->getSortInfo()->getCardRightAtCardInArea(target);
        _fireAtLivingNeighbours(target, true);
    }
    achiveManager_->setActiveCardFire(active, target, left, right);
    _showShakingScreen(attacker.getAttack());

    // Cover works against enemies alone; a card helping its own side reaches the card it chose.
    VarnCard* hit = _isCardEnemies(active, target) ? target->getAuraGainCardCover() : target;
    const int additional = _getAdditionalDamage(active, hit);
    // The acting card's triggers run before the amount is worked out. As attacker refers to the
    // live record, a change of attack made by them already counts in this hit.
    _setChangeCardsAbilityForTrigger(active, kTriggerActingCard);
    active->getCardData()->setTypeAttackUniqueAddCardTag(hit->getTag());
    // Healing is positive and damage negative: heal 3 gives 3, attack 4 with 2 additional gives
    // -6. Additional damage is not added to healing.
    const int amount = healer ? attacker.getTypeHeal() : -(attacker.getAttack() + additional);
    const bool allyTarget = attacker.isTargetAlly();
    _playNumbersDamage(amount, hit);
    playHitSound(allyTarget);
}

// Lands a splash ball on a neighbour. It goes through _playNumbersDamage like the normal hit, so
// the active card's abilities act on the neighbour too, but it adds no additional damage and fires
// no further balls.
void VarnGame::_playExplosionEffectWithSpashDamage(engine::Node* node, engine::Node* neighbourNode) {
    VarnCard* active = _getLandingActive(node, neighbourNode);
    if (!active) return;
    auto* neighbour = static_cast<VarnCard*>(neighbourNode);
    const VarnCardData& attacker = *active->getCardData();
    const int splash = attacker.getTypeSplashDamage();
    _addBurst(kExplosion, splash, neighbour, kTagSplashBurst);
    active->setCardDisableWithSpashDamage(true);
    _showShakingScreen(splash);
    // Asked without a test for enemies, unlike in the normal hit.
    VarnCard* cover = neighbour->getAuraGainCardCover();
    const int heal = attacker.getTypeHeal();
    // Splash follows the kind of card: with a splash of 2 a healer gives 2 and an attacker -2. A
    // negative heal value gives 0.
    const int amount = heal > 0 ? splash : heal == 0 ? -splash : 0;
    const bool allyTarget = attacker.isTargetAlly();
    _playNumbersDamage(amount, cover);
    isCardAffected_ = true;
    playHitSound(allyTarget);
}

// Lands the blast of an explosive death. It needs no active card and takes its strength from the
// parameter. The damage goes straight to the neighbour, without cover, the ability steps or the
// damaged card's trigger.
void VarnGame::_playExplosionEffectWithSpashDamageExplosive(engine::Node* node, engine::Node* neighbourNode,
                                                            int blast) {
    if (!_isLandingInPlay(node, neighbourNode)) return;
    auto* neighbour = static_cast<VarnCard*>(neighbourNode);
    _addBurst(kExplosion, blast, neighbour, kTagSplashBurst);
    _showShakingScreen(blast);
    neighbour->showForceField(blast);
    neighbour->setCardDamage(blast);
    neighbour->setBounce(blast);
    _playAnimateNumbersDamage(-blast, neighbour);
    // A blast can also land when no action is under way, and then there is no exchange to release.
    if (_isActionUnderWay()) isCardAffected_ = true;
    playHitSound(false);
}

// Accepts any node: if either one is missing or is not a card, the additional damage is 0.
int VarnGame::_getAdditionalDamage(engine::Node* activeNode, engine::Node* targetNode) {
    auto* active = dynamic_cast<VarnCard*>(activeNode);
    auto* target = dynamic_cast<VarnCard*>(targetNode);
    if (!active || !target) return 0;
    return battle::BattleDamageRules::getAdditionalDamage(*active->getCardData(), *target->getCardData());
}

// Casts without a check, unlike _getAdditionalDamage, so both nodes must be existing cards.
int VarnGame::_getAdditionalDamageLogicalOr(engine::Node* activeNode, engine::Node* targetNode) {
    return battle::BattleDamageRules::getAdditionalDamageLogicalOr(
        *static_cast<VarnCard*>(activeNode)->getCardData(),
        *static_cast<VarnCard*>(targetNode)->getCardData());
}

// The same condition holds here: neither node may be null or anything other than a card.
int VarnGame::_getAdditionalDamageLogicalAnd(engine::Node* activeNode, engine::Node* targetNode) {
    return battle::BattleDamageRules::getAdditionalDamageLogicalAnd(
        *static_cast<VarnCard*>(activeNode)->getCardData(),
        *static_cast<VarnCard*>(targetNode)->getCardData());
}

void VarnGame::_playAnimateNumbersDamage(int amount, engine::Node* cardNode) {
    auto* card = dynamic_cast<VarnCard*>(cardNode);
    if (!card) return;
    // The longest int, -2147483648, takes 11 characters and the closing zero, so 16 are enough.
    char text[16];
    std::snprintf(text, sizeof text, "%d", amount);
    engine::LabelBMFont* number = engine::LabelBMFont::create(text, kNumberFont);
    if (!number) return;
    // 0 is not below 0 and so gets the healing colour.
    number->setColor(amount < 0 ? kDamageColor : kHealColor);
    number->setScale(kNumberScale);
    number->setPosition(card->getPosition());
    _getRoot()->addChild(number, kZEffect, kTagHitNumber);
    // The random unit is moved to centre on 0: 0.9 gives 0.4 x 150 = 60 points to the right, and
    // with it a turn of 300 degrees.
    const float x = static_cast<float>(engine::PresentationRandom::unit() - 0.5) * kNumberSpread;
    // The player's numbers fall towards the bottom, the opponent's rise towards the top.
    const float rise = card->getCardData()->isTypeAlly() ? -kNumberRise : kNumberRise;
    // Moving, growing, fading and turning run side by side for the same half second; then the
    // label removes itself.
    number->runAction(engine::Sequence::create(
        engine::Spawn::create(engine::MoveBy::create(kNumberSeconds, engine::Vec2(x, rise)),
                              engine::ScaleTo::create(kNumberSeconds, kNumberEndScale),
                              engine::FadeOut::create(kNumberSeconds),
                              engine::RotateBy::create(kNumberSeconds, kNumberTurnPerPoint * x), nullptr),
        engine::RemoveSelf::create(), nullptr));
}

// Turns a strength into the width of the shake: 2 gives 0, 5 gives 2, 9 gives 4 and 10 gives the
// full 10.
int VarnGame::_shakeSpread(int strength) {
    if (strength <= kShakeFloor) return 0;
    return strength <= kShakeHalvedUpTo ? strength / 2 : strength;
}

// Healing by the active card does not shake the screen. Without an active card the shake still
// runs, which the explosive blast relies on.
void VarnGame::_showShakingScreen(int strength) {
    const VarnCard* active = _getActiveCardNode();
    if (active && active->getCardData()->getTypeHeal() != 0) return;
    const int d = _shakeSpread(strength);
    // Besides saving an empty shake, this keeps 0 away from the remainder operations below.
    if (d == 0) return;
    std::vector<engine::FiniteTimeAction*> steps;
    for (int i = 0; i < kShakeSteps; ++i) {
        const engine::Vec2 offset(static_cast<float>(engine::PresentationRandom::next() % d - d / 2),
                                  static_cast<float>(engine::PresentationRandom::next() % d - d / 2));
        engine::MoveBy* move = engine::MoveBy::create(kShakeStepSeconds, offset);
        steps.push_back(move);
        // Each offset is taken back at once, so the screen ends where it began and overlapping
        // shakes do not push it away.
        steps.push_back(move->reverse());
    }
    runAction(engine::Sequence::create(steps));
}
