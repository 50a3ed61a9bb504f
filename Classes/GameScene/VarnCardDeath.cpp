// Death and revival of a card: its dark look, what the battle state and the other cards must
// forget of it, its soul particles; and the way back to a live card.
#include "Classes/GameEffects/VarnSoundPlayer.h"
#include "Classes/GameScene/VarnCard.h"
#include "Classes/GameScene/VarnCardAura.h"
#include "Classes/GameScene/VarnStatistics.h"
#include "data/VarnAllCardData.h"
#include "data/VarnCardData.h"
#include "data/VarnSoundId.h"
#include "engine/base/Array.h"
#include "engine/render/ParticleSystem.h"

namespace {

constexpr const char* kSoulParticles = "particle/soul.plist";
constexpr int kTagSoulParticles = 11072;
constexpr int kZSoulParticles = 1000;
constexpr float kSoulScaleX = 3;
constexpr engine::Color4F kMechanicalSoul{1, 0, 0, 1};

// What a dead card loses with its life.
constexpr int kDeadRemoves[] = {VarnCard::kTagForceShieldHolder, VarnCard::kTagPoisoned,
                                VarnCard::kTagBloodthirst, VarnCard::kTagChangeCommander};
// The badges and the icon a dead card hides and a revived one shows again.
constexpr int kLiveParts[] = {VarnCard::kTagInitiative, VarnCard::kTagAttack, VarnCard::kTagHealth,
                              VarnCard::kTagCommandPoints, VarnCard::kTagAbilityIcon};

}  // namespace

void VarnCard::setCardDead(bool dead) {
    _setChildVisible(kTagDeadIcon, dead);
    _setChildVisible(kTagBlackout, dead);
    setAllLightOff();
    for (int tag : kLiveParts) _setChildVisible(tag, !dead);
    if (!dead) return;

    _forgetDeadCard();
    VarnCardData& record = *m_cardData;
    record.setHealth(0);
    record.setResetPoisoned();
    if (record.getCardType() != VarnCardData::kActionCardType)
        VarnSoundPlayer::playSound(VarnSound::kCardDeath);
    if (m_statistics) {
        if (record.isTypeDetector()) m_statistics->setAppearCardDeadDetector(true);
        if (record.getTypeExplosive() != 0) {
            m_statistics->setAppearCardDeadExplosive(this);
            m_statistics->setAppearCardDeadExplosiveValue(record.getTypeExplosive());
        }
    }
    _addSoulParticles();
    for (int tag : kDeadRemoves) _removeChildIfPresent(tag);
}

void VarnCard::_forgetDeadCard() {
    VarnCardData& record = *m_cardData;
    engine::Array* cards = m_statistics ? m_statistics->getArrayCards() : nullptr;
    // Each aura gives back what it gave, so a revived card never carries one twice.
    VarnCardAura::setRemoveDyingCardLinks(this, cards);
    if (cards) {
        for (engine::Ref* object : *cards) {
            auto* card = dynamic_cast<VarnCard*>(object);
            if (card && card->getCardData()->getTargetDuelist() == this)
                card->getCardData()->setTargetDuelist(nullptr);
        }
    }
    if (m_statistics) {
        if (record.isAuraPresentCopy()) m_statistics->setAppearCardDeadWithAura(true);
        m_statistics->setAppearCardDeadForGain(this);
    }
    setGainTempPresent(false);
}

void VarnCard::_addSoulParticles() {
    engine::Node* parent = getParent();
    if (!parent) return;
    engine::ParticleSystem* soul = engine::ParticleSystem::create(kSoulParticles);
    if (!soul) return;  // logged by the engine; the card dies without its soul
    soul->setAutoRemoveOnFinish(true);
    soul->setPosition(getPosition());
    soul->setScaleX(kSoulScaleX);
    if (m_cardData->isTypeMechanical()) soul->setStartColor(kMechanicalSoul);
    parent->addChild(soul, kZSoulParticles, kTagSoulParticles);
}

void VarnCard::setCardLive(int health) {
    setCardDead(false);
    VarnCardData& record = *m_cardData;
    record.setHealth(health);
    _setAddHealth(0);
    record.setCardMadeMove(true);
    reAddAnimationsIcon();
    setArea(m_area);
    record.copyCardAuraGainInspire(VarnAllCardData::sharedAllCardData()->getCardData(record.getName()));
    if (record.isAuraPresent()) _addCardAura();
}
