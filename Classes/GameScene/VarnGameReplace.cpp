// Cards that take another's place: a transformation puts a new card of another identifier where the
// old one stood, with its tag, side and area, and the old one's death counts for auras, gains and
// detectors; and a card that changed sides gets a node tag of its new side.
#include "Classes/GameScene/VarnCard.h"
#include "Classes/GameScene/VarnGame.h"
#include "Classes/GameScene/VarnGameTags.h"
#include "Classes/GameScene/VarnSortInfo.h"
#include "Classes/GameScene/VarnStatistics.h"
#include "data/VarnAllCardData.h"
#include "data/VarnCardData.h"
#include "engine/base/Array.h"
#include "engine/platform/Log.h"
#include "engine/render/ParticleSystem.h"

using namespace varn_game;

namespace {

constexpr const char* kSoul = "particle/soul.plist";
constexpr engine::Color4F kSoulColor{0, 1, 0, 1};
constexpr float kSoulScaleX = 3;

}  // namespace

VarnCard* VarnGame::_getNewReplaceOldCard(const std::string& name, VarnCard* old, bool effect) {
    if (!old || !_isCardInPlay(old)) {
        engine::log("VarnGame: no card in play to replace by %s", name.c_str());
        return nullptr;
    }
    if (!VarnAllCardData::sharedAllCardData()->getCardData(name)) {
        engine::log("VarnGame: no card %s to replace %d by", name.c_str(), old->getTag());
        return nullptr;
    }
    VarnCard* card = VarnCard::create(name.c_str(), old->getCardData()->getCardBack());
    if (!card) {
        engine::log("VarnGame: cannot create the card %s", name.c_str());
        return nullptr;
    }
    // The old card goes from the battle below; it must last until this is done.
    engine::RefPtr<VarnCard> keep(old);
    const VarnCardData& was = *old->getCardData();
    card->setPosition(old->getPosition());
    card->setRestScale(old->getRestScale());
    card->setLinkStatistics(statistics_.get());
    card->setTag(old->getTag());
    card->getCardData()->setTypeEnemyStart(was.isTypeEnemy());
    card->getCardData()->setTypeAllyStart(was.isTypeAlly());
    card->getCardData()->setCardSurvivor(true);
    if (was.isTypeTransformActivate()) card->getCardData()->setCardActivateNow(true);
    arrayCards_->addObject(card);
    _getRoot()->addChild(card, VarnCard::kRestZOrder);
    card->setArea(old->getArea());
    VarnSortInfo* board = statistics_->getSortInfo();
    board->updateCardPositions(old->getPosition(), card);
    if (engine::Node* points = card->getChildByTag(VarnCard::kTagCommandPoints)) points->setVisible(false);

    old->getCardData()->setHealth(0);
    statistics_->setAppearCardDeadWithAura(true);
    statistics_->setAppearCardDeadForGain(old);
    statistics_->setAppearCardDeadDetector(true);
    _checkCardDeadWithAura();
    _checkCardDeadGain();
    _checkCardDeadDetector();
    // What other cards still hold of the old one now refers to the card in its place, or goes.
    _setRemoveCardLeavingPlay(old);
    for (engine::Ref* object : *arrayCards_) {
        auto* other = dynamic_cast<VarnCard*>(object);
        if (other && other != old && other->getCardData()->getTargetDuelist() == old)
            other->getCardData()->setTargetDuelist(card);
    }
    if (statistics_->getZoomCardId() == old) statistics_->setZoomCardId(nullptr);
    if (cardActivePrevious_ == old) cardActivePrevious_ = card;
    board->removeCardId(old);
    old->removeFromParent();
    arrayCards_->removeObject(old);

    if (effect) {
        if (engine::ParticleSystem* soul = engine::ParticleSystem::create(kSoul)) {
            soul->setStartColor(kSoulColor);
            soul->setScaleX(kSoulScaleX);
            soul->setAutoRemoveOnFinish(true);
            soul->setPosition(card->getPosition());
            _getRoot()->addChild(soul, kZEffect);
        }
    }
    statistics_->setAppearCardDeadWithAura(false);
    statistics_->setAppearCardDeadForGain(nullptr);
    statistics_->setAppearCardDeadDetector(false);
    _setHandlesCardMadeMoveNewArea(card);
    return card;
}

void VarnGame::_setChangeCardTargetTag(VarnCard* card) {
    if (!card) return;
    const VarnCardData& record = *card->getCardData();
    if (record.isTypeAlly() && sideOfTag(card->getTag()) == 2) {
        card->setTag(_side(1).nextTag++);
    } else if (record.isTypeEnemy() && sideOfTag(card->getTag()) == 1) {
        card->setTag(_side(2).nextTag++);
    }
}
