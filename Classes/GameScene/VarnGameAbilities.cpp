// The battle's four ability engines, made around the card array at the first deal, and the battle's
// calls into them: a card put or moved, the shot and its hits, a death, the opening of the action
// phase and a card leaving play.
#include "Classes/GameScene/VarnAbilityConditions.h"
#include "Classes/GameScene/VarnCard.h"
#include "Classes/GameScene/VarnCardAura.h"
#include "Classes/GameScene/VarnCardGain.h"
#include "Classes/GameScene/VarnCardInspire.h"
#include "Classes/GameScene/VarnCardTrigger.h"
#include "Classes/GameScene/VarnGame.h"
#include "Classes/GameScene/VarnStatistics.h"
#include "data/VarnCardData.h"
#include "engine/base/Array.h"

void VarnGame::_createAbilityEngines() {
    cardAura_ = std::make_unique<VarnCardAura>(arrayCards_.get(), statistics_.get());
    cardTrigger_ = std::make_unique<VarnCardTrigger>(arrayCards_.get());
    cardGain_ = std::make_unique<VarnCardGain>(arrayCards_.get(), statistics_.get());
    cardInspire_ = std::make_unique<VarnCardInspire>(arrayCards_.get(), statistics_.get());
}

void VarnGame::_setHandlesCardMadeMoveNewArea(engine::Node* node) {
    auto* card = dynamic_cast<VarnCard*>(node);
    if (!card) return;
    if (cardAura_) cardAura_->setHandlesCardMadeMoveNewArea(card);
    if (cardGain_) cardGain_->setHandlesCardMadeMoveNewArea(card);
}

void VarnGame::_setHandlesCardMadeMoveCurrentArea(engine::Node* node) {
    auto* card = dynamic_cast<VarnCard*>(node);
    if (!card) return;
    if (cardAura_) cardAura_->setHandlesCardMadeMoveCurrentArea(card);
    if (cardGain_) cardGain_->setHandlesCardMadeMoveCurrentArea(card);
}

void VarnGame::_setRemoveCardsChangeGetLife() {
    if (cardGain_) cardGain_->setRemoveCardsChangeGetLife();
}

void VarnGame::_setInspireCardMadeMove(engine::Node* source) {
    if (cardInspire_) cardInspire_->setInspireCardMadeMove(dynamic_cast<VarnCard*>(source));
}

void VarnGame::_setChangeCardsAbilityForTrigger(engine::Node* card, int kind) {
    if (cardTrigger_) cardTrigger_->setChangeCardsAbilityForTrigger(dynamic_cast<VarnCard*>(card), kind);
}

void VarnGame::_setRemoveCardDeadLinkAura(engine::Node* card) {
    if (cardAura_) cardAura_->setRemoveCardDeadLink(dynamic_cast<VarnCard*>(card));
}

void VarnGame::_setRemoveCardDeadLinkGain(engine::Node* dead) {
    if (!cardGain_) return;
    auto* recorded = dynamic_cast<VarnCard*>(dead);
    cardGain_->setRemoveCardDeadLink(recorded);
    // The battle state records one dead card, but several may die in one frame (a splash, an attack
    // on all cards): every other dead card on the table leaves its gains too.
    for (VarnCard* other : VarnAbilityConditions::getCards(arrayCards_.get()))
        if (other != recorded) cardGain_->setRemoveCardDeadLink(other);
}

void VarnGame::_setRemoveCardLeavingPlay(engine::Node* node) {
    auto* card = dynamic_cast<VarnCard*>(node);
    if (!card) return;
    if (cardAura_) cardAura_->setRemoveCardLeavingPlay(card);
    if (cardGain_) cardGain_->setRemoveCardLeavingPlay(card);
}
