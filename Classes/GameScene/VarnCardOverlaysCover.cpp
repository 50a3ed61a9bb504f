// The cover of a card: the card that takes its hits, by gain cover or by the cover of an aura that
// acts on it, and the ghost of that card's face gliding onto it when a hit is diverted.
#include "Classes/GameEffects/VarnArt.h"
#include "Classes/GameScene/VarnCard.h"
#include "Classes/GameScene/VarnStatistics.h"
#include "data/VarnCardData.h"
#include "engine/actions/Actions.h"
#include "engine/base/Array.h"
#include "engine/platform/Log.h"
#include "ui/VarnCardArt.h"

namespace {

constexpr uint8_t kGhostOpacity = 130;
constexpr int kZGhostShadow = -2;
constexpr float kGhostSwell = 1.4f;
// The shadow slides out and back while the ghost swells and shrinks.
const engine::Vec2 kShadowLift{35, -35};

}  // namespace

VarnCard* VarnCard::_findAuraGainCardCover() {
    const engine::Array* cards = m_statistics ? m_statistics->getArrayCards() : nullptr;
    if (!cards) return nullptr;
    // The gain list does not own its cards: only one still in the battle may cover.
    if (m_cardData->isGainCover() && m_cardData->getGainCardArrayCount() > 0) {
        engine::Node* gain = m_cardData->getGainCardArray(0);
        if (gain && cards->containsObject(gain)) return dynamic_cast<VarnCard*>(gain);
        engine::log("VarnCard: the gain cover of %s has left the battle", m_cardData->getName());
        return nullptr;
    }
    VarnCard* cover = nullptr;
    for (size_t i = 0; i < cards->count(); ++i) {
        auto* card = dynamic_cast<VarnCard*>(cards->objectAtIndex(i));
        if (!card) continue;
        const VarnCardData& record = *card->getCardData();
        if (record.isAuraPresent() && record.isAuraCover() && record.isAuraActCardArray(this)) cover = card;
    }
    return cover;
}

VarnCard* VarnCard::getAuraGainCardCover() {
    VarnCard* cover = _findAuraGainCardCover();
    return cover ? cover : this;
}

void VarnCard::addAuraGainCardCoverImage(float duration) {
    const VarnCard* cover = _findAuraGainCardCover();
    engine::Node* parent = getParent();
    if (!cover || !parent) return;
    const float t = duration;

    engine::Sprite* ghost = VarnArt::createSprite(VarnCardArt::facePicture(cover->getCardData()->getName()));
    ghost->setOpacity(kGhostOpacity);
    ghost->setPosition(cover->getPosition());
    engine::Sprite* shadow = VarnArt::createSprite(VarnCardArt::kShadow);
    shadow->setPosition(engine::Vec2::ZERO);
    shadow->setOpacity(kGhostOpacity);
    ghost->addChild(shadow, kZGhostShadow, kTagShadow);
    parent->addChild(ghost, kZCoverImage, kTagCoverImage);

    ghost->runAction(
        engine::Sequence::create(engine::MoveTo::create(t, getPosition()), engine::DelayTime::create(t / 3),
                                 engine::FadeTo::create(t / 3, 0), engine::RemoveSelf::create()));
    // The ghost is the covering card's picture at the size that card lies at.
    const float rest = cover->getRestScale();
    ghost->setScale(rest);
    ghost->runAction(engine::Sequence::create(engine::ScaleTo::create(t / 2, kGhostSwell * rest),
                                              engine::ScaleTo::create(t / 2, rest)));
    shadow->runAction(engine::Sequence::create(engine::MoveBy::create(t / 2, kShadowLift),
                                               engine::MoveBy::create(t / 2, -kShadowLift)));
}
