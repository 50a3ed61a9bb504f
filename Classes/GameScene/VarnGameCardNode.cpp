// The battle's card nodes as the deal needs them. Until the card node class is part of the build, a
// card in play is a sprite of its card back named after its card, registered on the board; its
// record is the catalogue's.
#include <cstdio>

#include "Classes/GameScene/VarnGame.h"
#include "Classes/GameScene/VarnSortInfo.h"
#include "Classes/GameScene/VarnStatistics.h"
#include "data/VarnAllCardData.h"
#include "engine/actions/Actions.h"
#include "engine/platform/Log.h"
#include "engine/render/Sprite.h"

namespace {

// Moves land a hair below the target, as the card node's own moves do.
constexpr float kFlightDropY = 0.1f;

}  // namespace

engine::Node* VarnGame::_createCardNode(const std::string& name, const std::string& cardBack, int, int tag) {
    if (!VarnAllCardData::sharedAllCardData()->getCardData(name)) {
        engine::log("VarnGame: no card %s to deal", name.c_str());
        return nullptr;
    }
    char frame[128];
    std::snprintf(frame, sizeof frame, "%s%s.png", "images/cardback/", cardBack.c_str());
    engine::Sprite* card = engine::Sprite::createWithSpriteFrameName(frame);
    if (!card) card = engine::Sprite::create();
    card->setName(name);
    card->setTag(tag);
    statistics_->getSortInfo()->addCardId(card);
    return card;
}

const VarnCardData* VarnGame::_getCardRecord(engine::Node* card) const {
    return card ? VarnAllCardData::sharedAllCardData()->getCardData(card->getName()) : nullptr;
}

engine::FiniteTimeAction* VarnGame::_getCardFlight(engine::Node* card, float duration,
                                                   const engine::Point& target, int offset) {
    return engine::TargetedAction::create(
        card, engine::MoveTo::create(duration, engine::Vec2(target.x - offset, target.y - kFlightDropY)));
}

void VarnGame::_setCardStartOnTable(engine::Node* card, int area) {
    statistics_->getSortInfo()->updateArea(area, card);
}
