// What the battle does as special cards die, every frame and inside a card's replacement: a dead
// aura card's effects are undone, a dead card leaves the gains, a dead detector changes who sees the
// stealthy cards; and the stealth looks themselves.
#include "Classes/GameScene/VarnCard.h"
#include "Classes/GameScene/VarnGame.h"
#include "Classes/GameScene/VarnStatistics.h"
#include "data/VarnCardData.h"
#include "engine/base/Array.h"
#include "engine/platform/Log.h"

namespace {

constexpr int kPlayerRows[] = {VarnCard::kAreaPlayerUnits, VarnCard::kAreaPlayerActions1,
                               VarnCard::kAreaPlayerActions2};
constexpr int kOpponentRows[] = {VarnCard::kAreaOpponentUnits, VarnCard::kAreaOpponentActions1,
                                 VarnCard::kAreaOpponentActions2};

template <size_t N>
bool isIn(const int (&areas)[N], int area) {
    for (int each : areas)
        if (each == area) return true;
    return false;
}

bool isLivingDetector(const VarnCard& card) {
    const VarnCardData& record = *card.getCardData();
    return record.isTypeDetector() && record.getHealth() != 0;
}

}  // namespace

void VarnGame::_checkCardDeadWithAura() {
    if (!statistics_->getAppearCardDeadWithAura() || !arrayCards_) return;
    // The engine clears the marker once it has processed the dead aura card; the array is copied, as
    // the removal may change the cards.
    std::vector<engine::RefPtr<engine::Node>> cards;
    for (engine::Ref* object : *arrayCards_) cards.emplace_back(static_cast<engine::Node*>(object));
    for (const engine::RefPtr<engine::Node>& card : cards) _setRemoveCardDeadLinkAura(card.get());
}

void VarnGame::_checkCardDeadGain() {
    engine::Node* dead = statistics_->getAppearCardDeadForGain();
    if (!dead) return;
    statistics_->setAppearCardDeadForGain(nullptr);
    // Only the address is compared until the card is known to be in play.
    if (!_isCardInPlay(dead)) {
        engine::log("VarnGame: the dead card for the gains has left the battle");
        return;
    }
    engine::RefPtr<engine::Node> keep(dead);
    _updateParameterPlayers(dead);
    _setRemoveCardDeadLinkGain(dead);
}

void VarnGame::_checkCardDeadDetector() {
    if (!statistics_->getAppearCardDeadDetector()) return;
    statistics_->setAppearCardDeadDetector(false);
    _updateVisualStealthEffect();
}

void VarnGame::_updateVisualStealthEffect() {
    if (!arrayCards_) return;
    bool player = false;
    bool opponent = false;
    for (engine::Ref* object : *arrayCards_) {
        auto* card = dynamic_cast<VarnCard*>(object);
        if (!card || !isLivingDetector(*card)) continue;
        if (isIn(kPlayerRows, card->getArea()) && card->getCardData()->isTypeAlly()) player = true;
        if (isIn(kOpponentRows, card->getArea()) && card->getCardData()->isTypeEnemy()) opponent = true;
    }
    const bool playerChanged = statistics_->setPlayerDetectorPresent(player);
    const bool opponentChanged = statistics_->setOpponentDetectorPresent(opponent);
    if (!playerChanged && !opponentChanged) return;
    engine::log("_updateVisualStealthEffect()");
    for (engine::Ref* object : *arrayCards_)
        if (auto* card = dynamic_cast<VarnCard*>(object)) card->setCardUpdateStealth();
}
