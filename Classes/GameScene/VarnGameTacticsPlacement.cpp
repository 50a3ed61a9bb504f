// Cards put on the table in the tactics phase: the rules of a put, the player's put, the computer's
// moves onto side 2's table, and the ends of a deal and of the computer's placement that settle the
// cards and hand the battle on.
#include <algorithm>
#include <cstring>
#include <iterator>

#include "Classes/BattleCore/BattlePutRules.h"
#include "Classes/GameScene/VarnCard.h"
#include "Classes/GameScene/VarnGame.h"
#include "Classes/GameScene/VarnGameIntellect.h"
#include "Classes/GameScene/VarnGameTags.h"
#include "Classes/GameScene/VarnIndicatorCP.h"
#include "Classes/GameScene/VarnSortInfo.h"
#include "Classes/GameScene/VarnStatistics.h"
#include "data/VarnCardData.h"
#include "data/VarnGameSetting.h"
#include "engine/actions/Actions.h"
#include "engine/base/Array.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "engine/ui/Helper.h"

using namespace varn_game;

namespace {

constexpr int kHandArea[] = {0, 4, 5};
constexpr int kTableRows[][3] = {{0, 0, 0}, {2, 6, 8}, {3, 7, 9}};

// The computer's moves: a unit lands on one of 11 places 50 points apart around its row's point, a
// card with an aura or a gain within one point of it, so that it reaches its neighbours.
constexpr int kOpponentUnitPlaces = 11;
constexpr int kOpponentUnitStep = 50;
constexpr int kOpponentAuraPlaces = 3;
constexpr float kOpponentMoveSeconds = 0.2f;

constexpr int kNoCheapestCard = 100;

bool isSideTable(int side, int area) { return battle::BattlePutRules::isSideTable(side, area); }

}  // namespace

bool VarnGame::_isCanPutCardInArea(engine::Node* node, int area) const {
    auto* card = dynamic_cast<VarnCard*>(node);
    if (!card || !arrayCards_ || !arrayCards_->containsObject(card)) {
        engine::log("VarnGame: no card in play to put into area %d", area);
        return false;
    }
    if (isGameOver_ || statistics_->getGamePhase() != VarnStatistics::kPhaseTactics) {
        engine::log("VarnGame: card %d is put only in the tactics phase", card->getTag());
        return false;
    }
    const VarnCardData* record = card->getCardData();
    const int side = sideOfTag(card->getTag());
    int same = 0;
    for (engine::Ref* object : *arrayCards_) {
        auto* other = static_cast<VarnCard*>(object);
        if (other != card && isSideTable(side, other->getArea()) &&
            std::strcmp(other->getCardData()->getName(), record->getName()) == 0)
            ++same;
    }
    const int left =
        record->isTypeAlly() ? statistics_->getCommandPoints1Limit() : statistics_->getCommandPoints2Limit();
    const battle::PutQuestion question{
        record, side, card->getArea(), area, statistics_->getSortInfo()->getCountCardInArea(area),
        left,   same};
    switch (battle::BattlePutRules::check(question)) {
        case battle::PutVerdict::kAllowed:
            return true;
        case battle::PutVerdict::kNoArea:
            engine::log("VarnGame: area %d takes no card %d", area, card->getTag());
            return false;
        case battle::PutVerdict::kSurvivor:
            engine::log("VarnGame: card %d stays on the table", card->getTag());
            return false;
        case battle::PutVerdict::kWrongType:
            engine::log("VarnGame: area %d takes no card of type %d", area, record->getCardType());
            return false;
        case battle::PutVerdict::kFull:
            engine::log("VarnGame: area %d is full", area);
            return false;
        case battle::PutVerdict::kCost:
            engine::log("VarnGame: card %d costs %d, %d left", card->getTag(), record->getCommandPoints(),
                        left);
            return false;
        case battle::PutVerdict::kLimit:
            engine::log("VarnGame: card %s is on the table %d times already", record->getName(), same);
            return false;
    }
    return false;
}

bool VarnGame::_putCardInArea(engine::Node* node, int area) {
    if (!_isCanPutCardInArea(node, area)) return false;
    auto* card = static_cast<VarnCard*>(node);
    card->setPrevArea(card->getArea());
    card->setStartPosition(card->getPosition());
    card->setArea(area);
    card->setPosition(_getPositionCardInToArea(card, area));
    card->_callbackMoveCollide();
    return true;
}

bool VarnGame::_hasPlayerCardOnTable() const {
    const VarnSortInfo* board = statistics_->getSortInfo();
    for (int area : kTableRows[1])
        if (board->getCountCardInArea(area) > 0) return true;
    return false;
}

bool VarnGame::_isAnyCardMove() const {
    if (!arrayCards_) return false;
    for (engine::Ref* object : *arrayCards_) {
        auto* card = static_cast<VarnCard*>(object);
        if (card->getCardChanges() != 0 || card->isCardLockMove()) return true;
    }
    return false;
}

int VarnGame::_getCheapestCardInHand(int side) const {
    if (!arrayCards_ || arrayCards_->empty()) return 0;
    int cheapest = kNoCheapestCard;
    for (engine::Ref* object : *arrayCards_) {
        auto* card = static_cast<VarnCard*>(object);
        if (card->getArea() == kHandArea[side])
            cheapest = std::min(cheapest, card->getCardData()->getCommandPoints());
    }
    return cheapest;
}

void VarnGame::_callbackCardsInTheHand(engine::Node*) {
    engine::log("VarnGame: cards in the hand");
    if (arrayCards_) {
        for (engine::Ref* object : *arrayCards_) {
            auto* card = static_cast<VarnCard*>(object);
            // A card just dealt lies in its hand; the others keep the area they were put into.
            if (card->getArea() == VarnCard::kAreaNone) card->setArea(kHandArea[sideOfTag(card->getTag())]);
            _setHandlesCardMadeMoveNewArea(card);
            card->setPrevArea(card->getArea());
        }
    }
    const int cheapest[] = {_getCheapestCardInHand(1), _getCheapestCardInHand(2)};
    _updateCardPackCount();
    if (statistics_->getGamePhase() == VarnStatistics::kPhaseBetweenRounds) _setGamePhaseTactical();
    _updateParameterPlayers();
    isIntellectMoving_ = false;

    const struct {
        int handTag;
        const char* progress;
    } indicators[] = {{kTagPanelLow, "ImageViewLowProgress"}, {kTagPanelTop, "ImageViewTopProgress"}};
    for (int side = 0; side < 2; ++side) {
        engine::Node* layer = _getLayerByNodeTag(indicators[side].handTag);
        engine::ui::Widget* progress =
            layer ? engine::ui::seekWidgetByName(layer, indicators[side].progress) : nullptr;
        if (auto* indicator =
                progress ? dynamic_cast<VarnIndicatorCP*>(progress->getChildByTag(kTagIndicatorCP)) : nullptr)
            indicator->setWarningCP(cheapest[side]);
    }
}

void VarnGame::_callbackCardsInTheTable(engine::Node* node) {
    _callbackCardsInTheHand(node);
    schedule(schedule_selector(VarnGame::_updateCheckPlaceCards));
}

void VarnGame::_updateCheckPlaceCards(float) {
    if (_isAnyCardMove()) return;
    unschedule(schedule_selector(VarnGame::_updateCheckPlaceCards));
    if (arrayCards_)
        for (engine::Ref* object : *arrayCards_)
            _setHandlesCardMadeMoveNewArea(static_cast<engine::Node*>(object));
    _updateVisualStealthEffect();
    schedule(schedule_selector(VarnGame::_updateReplacePhaseActive));
}

void VarnGame::_moveCardsTableWithIntellect() {
    if (statistics_->getGamePhase() != VarnStatistics::kPhaseTactics || !arrayCards_) return;
    // Side 2 has placed this phase when a card of it stands on its table but is not fixed there yet.
    for (engine::Ref* object : *arrayCards_) {
        auto* card = static_cast<VarnCard*>(object);
        if (isSideTable(2, card->getArea()) && !card->getCardData()->isCardSurvivor()) return;
    }
    const int type = _gameType();
    if (VarnGameSetting::traitsOf(type).bot) return;
    _moveOpponentCardsOnTable(_getOpponentPlacement());
}

bool VarnGame::_commitCardPut(engine::Node* node, int area) {
    if (!_isCanPutCardInArea(node, area)) return false;
    auto* card = static_cast<VarnCard*>(node);
    const int from = card->getArea();
    card->setPrevArea(from);
    card->setStartPosition(card->getPosition());
    card->setArea(area);
    _logPlacement(card, from, area);
    return true;
}

engine::FiniteTimeAction* VarnGame::_getCardPutMove(engine::Node* node, const engine::Point& point,
                                                    float seconds) {
    // Each card of a placement a little apart from the one before it.
    return _getCardPutMove(node, point, seconds, static_cast<int>(arrayCards_->indexOfObject(node)));
}

engine::FiniteTimeAction* VarnGame::_getCardPutMove(engine::Node* node, const engine::Point& point,
                                                    float seconds, int offset) {
    auto* card = static_cast<VarnCard*>(node);
    return engine::Sequence::create(
        card->getActionCardMoveWithShadow(seconds, point, offset),
        // A card taken out of play on the way reports no put.
        engine::TargetedAction::create(card, engine::CallFunc::create([this, card] {
                                           if (arrayCards_ && arrayCards_->containsObject(card))
                                               card->_callbackMoveCollide();
                                       })));
}

void VarnGame::_moveOpponentCardsOnTable(const std::vector<engine::Node*>& cards) {
    std::vector<engine::FiniteTimeAction*> moves;
    for (engine::Node* node : cards) {
        auto* card = dynamic_cast<VarnCard*>(node);
        const VarnCardData* record = card ? card->getCardData() : nullptr;
        if (!record) continue;
        int area = 0;
        float offset = 0;
        if (record->getCardType() == VarnCardData::kUnitCardType) {
            area = 3;
            offset =
                record->isAuraPresentCopy() || record->isGainPresent()
                    ? static_cast<float>(static_cast<int>(engine::Random::next() % kOpponentAuraPlaces) - 1)
                    : static_cast<float>((static_cast<int>(engine::Random::next() % kOpponentUnitPlaces) -
                                          kOpponentUnitPlaces / 2) *
                                         kOpponentUnitStep);
        } else if (record->getCardType() == VarnCardData::kActionCardType) {
            area = static_cast<int>(engine::Random::next() % 2) * 2 + 7;
        }
        // The put is decided before the move, so that each card is paid from the points the ones
        // before it left; a card of another type has no row and stays in the hand.
        if (!_commitCardPut(card, area)) continue;
        const engine::Point point = _getPositionCardInToArea(card, area);
        moves.push_back(engine::TargetedAction::create(
            card, engine::CallFunc::create([card] { card->setCardRaiseZOrder(); })));
        moves.push_back(
            _getCardPutMove(card, engine::Point(point.x + offset, point.y), kOpponentMoveSeconds));
        card->setVisibleForceField(true);
    }
    engine::FiniteTimeAction* done =
        engine::CallFuncN::create(this, callfuncN_selector(VarnGame::_callbackCardsInTheTable));
    if (moves.empty()) {
        _callbackCardsInTheTable(this);
        return;
    }
    // Run on the layer, not on a card: a card taken out of play on the way must not keep the
    // placement from ending.
    moves.push_back(done);
    isIntellectMoving_ = true;
    runAction(engine::Sequence::create(moves));
}

// The computer opponent chooses which of side 2's hand cards it plays.
std::vector<engine::Node*> VarnGame::_getOpponentPlacement() {
    std::vector<engine::Node*> cards;
    if (!intellect_ || !arrayCards_) {
        engine::log("VarnGame: no computer opponent to place side 2's cards");
        return cards;
    }
    intellect_->moveCardsOpponentOnTable();
    for (engine::Ref* object : *arrayCards_) {
        auto* card = static_cast<engine::Node*>(object);
        if (intellect_->isCardNeedMoveTable(card)) cards.push_back(card);
    }
    return cards;
}
