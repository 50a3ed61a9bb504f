// The battle's card nodes as the deal makes them: every card in play is a VarnCard that owns its
// record, created here for a side with its tag, and read back as a record by the ordering.
#include "Classes/GameScene/VarnCard.h"
#include "Classes/GameScene/VarnGame.h"
#include "Classes/GameScene/VarnStatistics.h"
#include "data/VarnAllCardData.h"
#include "data/VarnCampaignSetting.h"
#include "data/VarnCardData.h"
#include "engine/actions/Actions.h"
#include "engine/platform/Log.h"
#include "menus/VarnAchiveManager.h"

namespace {

constexpr int kPlayerSide = 1;
// Moves land a hair below the target, as the card node's own moves do.
constexpr float kFlightDropY = 0.1f;

const VarnCardData* recordOfNode(engine::Ref* node) {
    auto* card = dynamic_cast<VarnCard*>(node);
    return card ? card->getCardData() : nullptr;
}

VarnCampaignSetting::CardInPlay cardInPlay(engine::Ref* node) {
    auto* card = dynamic_cast<VarnCard*>(node);
    if (!card) return {};
    return {card->getCardData(), VarnGame::sideOfTag(card->getTag()) == 2};
}

}  // namespace

void VarnGame::_setCardRecordReaders() {
    VarnAchiveManager::setCardRecordReader(recordOfNode);
    VarnCampaignSetting::setCardReader(cardInPlay);
}

engine::Node* VarnGame::_createCardNode(const std::string& name, const std::string& cardBack, int side,
                                        int tag) {
    // A card the catalogue lacks would play with a default record; it is left out of the deal.
    if (!VarnAllCardData::sharedAllCardData()->getCardData(name)) {
        engine::log("VarnGame: no card %s to deal", name.c_str());
        return nullptr;
    }
    VarnCard* card = VarnCard::create(name.c_str(), cardBack.c_str());
    if (!card) {
        engine::log("VarnGame: cannot create the card %s", name.c_str());
        return nullptr;
    }
    card->setRestScale(VarnCard::kTableScale);
    card->setLinkStatistics(statistics_.get());
    card->setTag(tag);
    card->getCardData()->setTypeAllyStart(side == kPlayerSide);
    card->getCardData()->setTypeEnemyStart(side != kPlayerSide);
    return card;
}

const VarnCardData* VarnGame::_getCardRecord(engine::Node* card) const { return recordOfNode(card); }

engine::FiniteTimeAction* VarnGame::_getCardFlight(engine::Node* card, float duration,
                                                   const engine::Point& target, int offset) {
    if (auto* node = dynamic_cast<VarnCard*>(card))
        return node->getActionCardMoveWithShadow(duration, target, offset);
    // Not reached for a dealt card; the deal's sequence still gets a plain flight.
    engine::log("VarnGame: no card node to fly");
    return engine::TargetedAction::create(
        card, engine::MoveTo::create(duration, engine::Vec2(target.x - offset, target.y - kFlightDropY)));
}

void VarnGame::_setCardStartOnTable(engine::Node* card, int area) {
    auto* node = dynamic_cast<VarnCard*>(card);
    if (!node) return;
    node->getCardData()->setCardSurvivor(true);
    node->setArea(area);
}
