// The shot: the fire ball from the shooter to its target (or to the middle of the screen for an
// attack on all cards, which splits there into one ball per target), the splash and blast balls,
// the explosive deaths that set blasts off, and the fire of a card that died at round end. When a
// ball lands its hit is resolved in VarnGameHits.cpp.
#include <cmath>
#include <cstring>
#include <iterator>

#include "Classes/GameEffects/VarnSoundPlayer.h"
#include "Classes/GameScene/VarnCard.h"
#include "Classes/GameScene/VarnGame.h"
#include "Classes/GameScene/VarnGameLogic.h"
#include "Classes/GameScene/VarnGameTags.h"
#include "Classes/GameScene/VarnSortInfo.h"
#include "Classes/GameScene/VarnStatistics.h"
#include "data/VarnCardData.h"
#include "data/VarnGameSetting.h"
#include "data/VarnSoundId.h"
#include "engine/actions/ActionCallFunc.h"
#include "engine/actions/Actions.h"
#include "engine/base/Array.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "engine/render/ParticleSystem.h"

using namespace varn_game;

namespace {

// The balls' particle files by the active card's fire type, 1 to 5; any other type gets the sun.
constexpr const char* kFireBalls[] = {"particle/roundflashfire.plist", "particle/twitchfire.plist",
                                      "particle/rotateball.plist", "particle/circularsaw.plist",
                                      "particle/chessfire.plist"};
constexpr const char* kSunTexture = "particle/fire.png";
constexpr float kSunLife = 0.2f;
constexpr float kSunLifeVar = 0.05f;

// Start size of a ball: per point of attack (or splash, or blast), plus a base.
constexpr float kSizePerPoint = 6;
constexpr float kSizeBase = 31;
constexpr float kSizeBaseAll = 41;
constexpr float kHealerEndSize = 150;

struct FactionColor {
    const char* faction;
    engine::Color4F color;
};
constexpr FactionColor kFactionColors[] = {
    {"UEF", {0.76f, 0.25f, 0.12f, 1}}, {"BAE", {0.76f, 0.12f, 0.76f, 1}}, {"KHT", {0.12f, 0.76f, 0.25f, 1}},
    {"NEU", {0.12f, 0.76f, 0.76f, 1}}, {"ISD", {0.25f, 0.12f, 0.76f, 1}}, {"DNA", {0.76f, 0.12f, 0.12f, 1}},
};
constexpr engine::Color4F kOtherFactionColor{0.25f, 0.12f, 0.76f, 1};
constexpr engine::Color4F kHealerColor{0.12f, 0.76f, 0.25f, 1};

// The flight: speed in points per second, shortened by a factor; an explosive ball waits a third
// of it before it bursts.
constexpr float kFlightSpeed = 865;
constexpr float kFlightFactor = 0.9f;
constexpr float kFlightPad = 0.05f;
constexpr float kBurstWaitPart = 3;
constexpr engine::Point kScreenMiddle{640, 384};

constexpr const char* kDeadFire = "particle/firedeadcard.plist";
constexpr float kDeadFireScale = 1.5f;
constexpr int kZDeadFire = 1003;

constexpr int kEffectTags[] = {kTagFireBall,    kTagFireBallAll, kTagHitBurst,
                               kTagSplashBurst, kTagHitNumber,   kTagSoulParticle};

float flightSeconds(const engine::Vec2& flight) {
    return (flight.length() + kFlightPad) / kFlightSpeed * kFlightFactor;
}

// Along x at an even pace, along y with a back-out easing, at the same time.
engine::FiniteTimeAction* flightOf(const engine::Vec2& flight, float t) {
    return engine::Spawn::create(
        engine::MoveBy::create(t, engine::Vec2(flight.x, 0)),
        engine::EaseBackOut::create(engine::MoveBy::create(t, engine::Vec2(0, flight.y))), nullptr);
}

}  // namespace

bool VarnGame::_isCardEnemies(engine::Node* a, engine::Node* b) {
    auto* first = dynamic_cast<VarnCard*>(a);
    auto* second = dynamic_cast<VarnCard*>(b);
    if (!first || !second) return false;
    const VarnCardData& x = *first->getCardData();
    const VarnCardData& y = *second->getCardData();
    return x.isTypeAlly() != y.isTypeAlly() && x.isTypeEnemy() != y.isTypeEnemy();
}

bool VarnGame::_isPlayFireOrExplosionEffect() const {
    engine::Node* root = _getRoot();
    if (!root) return false;
    for (int tag : kEffectTags)
        if (root->getChildByTag(tag)) return true;
    return false;
}

engine::ParticleSystem* VarnGame::_getFireBallType() {
    const VarnCard* active = _getActiveCardNode();
    const int type = active ? active->getCardData()->getFireType() : 0;
    if (type >= 1 && type <= static_cast<int>(std::size(kFireBalls)))
        if (engine::ParticleSystem* ball = engine::ParticleSystem::create(kFireBalls[type - 1])) return ball;
    engine::ParticleSun* sun = engine::ParticleSun::create();
    if (!sun) return nullptr;
    sun->setTextureFile(kSunTexture);
    sun->setLife(kSunLife);
    sun->setLifeVar(kSunLifeVar);
    return sun;
}

engine::Color4F VarnGame::_getFractionFireColor() {
    const VarnCard* active = _getActiveCardNode();
    const char* faction = active ? active->getCardData()->getCardFraction() : "";
    for (const FactionColor& entry : kFactionColors)
        if (std::strcmp(entry.faction, faction) == 0) return entry.color;
    return kOtherFactionColor;
}

engine::ParticleSystem* VarnGame::_createFireBall(engine::Node* from, float startSize, int tag) {
    engine::ParticleSystem* ball = _getFireBallType();
    if (!ball) {
        engine::log("VarnGame: no fire ball to fly");
        return nullptr;
    }
    ball->setStartSize(startSize);
    ball->setStartColor(_getFractionFireColor());
    const VarnCard* active = _getActiveCardNode();
    if (active && active->getCardData()->getTypeHeal() != 0) {
        ball->setStartSize(0);
        ball->setEndSize(kHealerEndSize);
        ball->setStartColor(kHealerColor);
    }
    ball->setPosition(from->getPosition());
    ball->setVisible(true);
    _getRoot()->addChild(ball, kZEffect, tag);
    return ball;
}

void VarnGame::_playFireSound(engine::Node* target) {
    const VarnCard* active = _getActiveCardNode();
    auto* card = dynamic_cast<VarnCard*>(target);
    const bool sameSide =
        active && card && active->getCardData()->isTypeAlly() == card->getCardData()->isTypeAlly();
    VarnSoundPlayer::playSound(sameSide ? VarnSound::kCardHeal
                                        : VarnSound::kCardAttack1 + engine::PresentationRandom::next() % 2);
}

void VarnGame::_playFireEffect(engine::Node* shooterNode, engine::Node* targetNode, bool explosive) {
    auto* shooter = dynamic_cast<VarnCard*>(shooterNode);
    auto* target = dynamic_cast<VarnCard*>(targetNode);
    // Every road into a shot ends here; a card that is not (or no longer) in the battle never flies.
    if (!shooter || !target || !_isCardInPlay(shooter) || !_isCardInPlay(target)) {
        engine::log("VarnGame: no shot, shooter or target not in the battle");
        return;
    }
    VarnCard* active = _getActiveCardNode();
    if (!explosive && !active) {
        engine::log("VarnGame: no shot without an active card");
        return;
    }
    _logShot(shooter, target);
    shooter->setCardShot(true);
    _setCircleTimerTime(0);
    if (!statistics_->getLockTouchCard()) statistics_->setLockTouchCard(true);

    if (!explosive && sideOfTag(active->getTag()) == 1 && VarnGameSetting::traitsOf(_gameType()).online)
        _setActiveApiSetCardStep(active->getTag(), target->getTag());

    if (!explosive && active->getCardData()->isTypeDestroy() && !active->getCardData()->isTypeFixedAttack()) {
        // The hit reads the record when the ball lands, which may be before the badge's midpoint:
        // the record takes the value now, the badge only shows it.
        const int health = target->getCardData()->getHealth();
        active->getCardData()->setAttack(health);
        active->setCardAttack(health);
    }

    isCardAffected_ = false;
    const bool attackAll = active && active->getCardData()->isTypeAttackOther();
    const bool shooterDead = shooter->getCardData()->getHealth() == 0;
    // A dead shooter's blast takes the value recorded at its death; it is kept with the ball, since
    // the record is cleared once the blast is under way.
    const int blast = statistics_->getAppearCardDeadExplosiveValue();
    float size = 0;
    if (explosive) {
        const int value = shooterDead ? blast : (active ? active->getCardData()->getTypeSplashDamage() : 0);
        size = kSizePerPoint * static_cast<float>(value) + kSizeBase;
    } else if (attackAll) {
        size = kSizePerPoint * static_cast<float>(shooter->getCardData()->getAttack()) + kSizeBaseAll;
    } else {
        size = kSizePerPoint * static_cast<float>(shooter->getCardData()->getAttack()) + kSizeBase;
        _setInspireCardMadeMove(shooter);
    }
    engine::ParticleSystem* ball = _createFireBall(shooter, size, kTagFireBall);
    if (!ball) {
        // Nothing flies, so nothing would ever land: the exchange is over at once.
        isCardAffected_ = true;
        return;
    }

    const engine::Vec2 flight =
        (attackAll && !explosive ? kScreenMiddle : target->getPosition()) - shooter->getPosition();
    const float t = flightSeconds(flight);
    // The target is held until the ball lands, so the landing may ask whether it is still in play.
    engine::RefPtr<engine::Node> aim(target);
    std::function<void(engine::Node*)> land;
    float wait = t / kBurstWaitPart;
    if (explosive && shooterDead) {
        land = [this, aim, blast](engine::Node* node) {
            _playExplosionEffectWithSpashDamageExplosive(node, aim.get(), blast);
        };
    } else if (explosive) {
        land = [this, aim](engine::Node* node) { _playExplosionEffectWithSpashDamage(node, aim.get()); };
    } else if (attackAll) {
        wait = 0;
        land = [this](engine::Node* node) { _playFireEffectOnAllCards(node); };
    } else {
        land = [this, aim](engine::Node* node) { _playExplosionEffect(node, aim.get()); };
    }
    if (!(attackAll && !explosive) && _isCardEnemies(active, target)) target->addAuraGainCardCoverImage(t);
    ball->runAction(engine::Sequence::create(flightOf(flight, t), engine::DelayTime::create(wait),
                                             engine::CallFuncN::create(land), nullptr));
    _playFireSound(target);
    if (statistics_->getZoomCardId()) statistics_->setZoomCardId(nullptr);
}

void VarnGame::_playFireEffectOnAllCards(engine::Node* central) {
    VarnCard* active = _getActiveCardNode();
    if (!active || !arrayCards_) {
        engine::log("VarnGame: an attack on all cards without an active card");
        if (central) central->removeFromParent();
        isCardAffected_ = true;
        return;
    }
    const engine::Point from = central->getPosition();
    const float size = kSizePerPoint * static_cast<float>(active->getCardData()->getAttack()) + kSizeBase;
    const VarnGameLogic logic(arrayCards_.get(), active);
    // The targets are taken first: a ball must not be given to a card the loop itself adds.
    std::vector<engine::RefPtr<engine::Node>> targets;
    for (engine::Ref* object : *arrayCards_)
        if (auto* card = dynamic_cast<VarnCard*>(object); card && logic.isCardTarget(active, card))
            targets.emplace_back(card);
    for (const engine::RefPtr<engine::Node>& aim : targets) {
        engine::ParticleSystem* ball = _createFireBall(central, size, kTagFireBallAll);
        if (!ball) continue;
        ball->setPosition(from);
        _playFireSound(aim.get());
        const engine::Vec2 flight = aim->getPosition() - from;
        const float t = flightSeconds(flight);
        if (_isCardEnemies(active, aim.get()))
            static_cast<VarnCard*>(aim.get())->addAuraGainCardCoverImage(t);
        ball->runAction(engine::Sequence::create(flightOf(flight, t),
                                                 engine::DelayTime::create(t / kBurstWaitPart),
                                                 engine::CallFuncN::create([this, aim](engine::Node* node) {
                                                     _playExplosionEffect(node, aim.get());
                                                 }),
                                                 nullptr));
    }
    if (targets.empty()) isCardAffected_ = true;
    central->removeFromParent();
}

void VarnGame::_checkCardDeadExplosive() {
    engine::Node* dead = statistics_->getAppearCardDeadExplosive();
    if (!dead) return;
    auto* card = dynamic_cast<VarnCard*>(dead);
    if (card && _isCardInPlay(card)) {
        _fireAtLivingNeighbours(card, _isActionUnderWay());
    } else {
        engine::log("VarnGame: the explosive card has left the battle, no blast");
    }
    statistics_->setAppearCardDeadExplosive(nullptr);
}

void VarnGame::_setPlayFireEffectDeadCard(const engine::Point& point) {
    engine::ParticleSystem* fire = engine::ParticleSystem::create(kDeadFire);
    if (!fire) return;
    fire->setScale(kDeadFireScale);
    fire->setPosition(point);
    fire->setAutoRemoveOnFinish(true);
    _getRoot()->addChild(fire, kZDeadFire, kTagFireParticle);
    VarnSoundPlayer::playSound(VarnSound::kCardBurn);
}
