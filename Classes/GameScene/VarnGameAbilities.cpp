// The battle's four ability engines, made around the card array at the first deal, and the moments
// the battle calls the aura and the gain: a card put or moved, a death, the opening of the action
// phase and a card leaving play. The shot and the hit call inspire and trigger themselves.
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
    cardAura_ = std::make_unique<VarnCardAura>(arrayCards_, statistics_.get());
    cardTrigger_ = std::make_unique<VarnCardTrigger>(arrayCards_);
    cardGain_ = std::make_unique<VarnCardGain>(arrayCards_, statistics_.get());
    cardInspire_ = std::make_unique<VarnCardInspire>(arrayCards_, statistics_.get());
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

void VarnGame::_checkCardDeadWithAura() {
    if (!statistics_->getAppearCardDeadWithAura() || !cardAura_) return;
    for (VarnCard* card : VarnAbilityConditions::getCards(arrayCards_))
        cardAura_->setRemoveCardDeadLink(card);
}

void VarnGame::_checkCardDeadForGain() {
    engine::Node* recorded = statistics_->getAppearCardDeadForGain();
    if (!recorded) return;
    statistics_->setAppearCardDeadForGain(nullptr);
    if (!cardGain_) return;
    // One record holds one card, but several may die in one frame: every dead card on the table
    // leaves its gains, the recorded one first.
    auto* card = VarnAbilityConditions::getCardInPlay(arrayCards_, recorded);
    _updateParameterPlayers();
    if (card) cardGain_->setRemoveCardDeadLink(card);
    for (VarnCard* other : VarnAbilityConditions::getCards(arrayCards_))
        if (other != card) cardGain_->setRemoveCardDeadLink(other);
}

void VarnGame::_setRemoveCardLeavingPlay(engine::Node* node) {
    auto* card = dynamic_cast<VarnCard*>(node);
    if (!card) return;
    if (cardAura_) cardAura_->setRemoveCardLeavingPlay(card);
    if (cardGain_) cardGain_->setRemoveCardLeavingPlay(card);
}
