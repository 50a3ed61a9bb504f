// What the online link brings into the battle from the other device: the opponent's pack, its
// placement of each tactics phase, its steps and the end of the game. A placement or a step that the
// battle's own rules would not allow is logged and left unapplied, so a device cannot move or fire
// cards of this battle as it likes.
#include <algorithm>

#include "Classes/GameEffects/VarnSoundPlayer.h"
#include "Classes/GameScene/VarnCard.h"
#include "Classes/GameScene/VarnGame.h"
#include "Classes/GameScene/VarnGameDeck.h"
#include "Classes/GameScene/VarnGameLogic.h"
#include "Classes/GameScene/VarnGameTags.h"
#include "Classes/GameScene/VarnSortInfo.h"
#include "Classes/GameScene/VarnStatistics.h"
#include "data/VarnBoardAreas.h"
#include "data/VarnCardData.h"
#include "data/VarnSoundId.h"
#include "engine/actions/Actions.h"
#include "engine/base/Array.h"
#include "engine/platform/Log.h"
#include "online/VarnRequestMultiplayer.h"

using namespace varn_game;

namespace {

constexpr float kOpponentMoveSeconds = 0.2f;
// The sender numbers its own cards from 20000; here they are side 2's, from 30000.
constexpr int kTagShift = VarnGame::kFirstOpponentCardTag - VarnGame::kFirstPlayerCardTag;
constexpr int kLastPlayerCardTag = VarnGame::kFirstOpponentCardTag - 1;
// Step targets that are no card.
constexpr int kTargetConcede = -2;
constexpr int kTargetPass = -1;
constexpr int kTargetStart = 0;

}  // namespace

void VarnGame::_calbackMultiplayerGetCardPack(const std::vector<std::string>& cardNames,
                                              const std::string& cardBack,
                                              const std::string& fractionFilter) {
    if (isGameOver_ || !_side(2).deck.empty()) {
        engine::log("VarnGame: the opponent's pack is here already");
        return;
    }
    VarnGameDeck opponent = VarnGameDeck::fromList(cardNames, fractionFilter);
    opponent.cardBack = cardBack;
    _takeDeck(2, opponent, true);
    _moveCardsInTheHand();
    schedule(schedule_selector(VarnGame::updateGame));
}

const char* VarnGame::_getOnlinePositionsFault(const std::vector<int>& cardTags,
                                               const std::vector<int>& areaTags,
                                               const std::vector<int>& positionsInArea) const {
    if (cardTags.size() != areaTags.size() || cardTags.size() != positionsInArea.size())
        return "lists of unequal length";
    for (size_t i = 0; i < cardTags.size(); ++i) {
        if (cardTags[i] < kFirstPlayerCardTag || cardTags[i] > kLastPlayerCardTag)
            return "a card out of range";
        if (positionsInArea[i] < 0 || positionsInArea[i] > VarnBoardAreas::kMaxPlaceInArea)
            return "a place out of range";
        const bool unplaced = VarnBoardAreas::isUnplaced(areaTags[i]);
        if (!VarnBoardAreas::isSentArea(areaTags[i])) return "an area outside the sender's table and hand";
        const VarnCard* card = _getCardByTag(cardTags[i] + kTagShift);
        // A card back in the hand once it stood on the table: no rule takes it there.
        if (card && unplaced && VarnCard::isTableRow(card->getArea())) return "a card off the table";
    }
    return nullptr;
}

void VarnGame::_calbackMultiplayerGetCardsPosition(const std::vector<int>& cardTags,
                                                   const std::vector<int>& areaTags,
                                                   const std::vector<int>& positionsInArea) {
    if (isGameOver_ || statistics_->getGamePhase() != VarnStatistics::kPhaseTactics) {
        engine::log("VarnGame: the opponent's positions come outside the tactics phase");
        return;
    }
    if (const char* fault = _getOnlinePositionsFault(cardTags, areaTags, positionsInArea)) {
        engine::log("VarnGame: the opponent's positions are ignored: %s", fault);
        return;
    }
    // A card the player is dragging goes back first, so that nothing lands under the finger.
    for (engine::Ref* object : *arrayCards_)
        if (auto* card = dynamic_cast<VarnCard*>(object)) card->returnCardInPlace();
    bool matched = false;
    std::vector<MirroredCard> placed;
    std::vector<engine::FiniteTimeAction*> moves;
    for (size_t i = 0; i < cardTags.size(); ++i) {
        VarnCard* card = _getCardByTag(cardTags[i] + kTagShift);
        if (!card) continue;
        matched = true;
        const int area = VarnBoardAreas::mirroredRow(areaTags[i]);
        if (!area) continue;
        // The same rules as for the player's own cards: type, row, command points.
        if (!_commitCardPut(card, area)) continue;
        placed.push_back({card, area, positionsInArea[i]});
        const engine::Point point = _getPositionCardInToArea(card, area);
        moves.push_back(engine::TargetedAction::create(
            card, engine::CallFunc::create([card] { card->setCardRaiseZOrder(); })));
        moves.push_back(_getCardPutMove(card, point, kOpponentMoveSeconds, positionsInArea[i]));
    }
    if (!matched) engine::log("warning!!!");
    if (moves.empty()) {
        _callbackCardsInTheTable(this);
        return;
    }
    moves.push_back(engine::CallFunc::create([this, placed] { _setMirroredRowOrder(placed); }));
    moves.push_back(engine::CallFuncN::create(this, callfuncN_selector(VarnGame::_callbackCardsInTheTable)));
    isIntellectMoving_ = true;
    runAction(engine::Sequence::create(moves));
}

void VarnGame::_setMirroredRowOrder(const std::vector<MirroredCard>& placed) {
    // The cards land one after another, each row laying itself out anew as a card comes, so where
    // they land does not keep their order. The sender's place 1 is its leftmost card, which faces
    // this side as the rightmost: the row is ordered so, as the rules of neighbours read it.
    VarnSortInfo* board = statistics_->getSortInfo();
    std::vector<MirroredCard> rows = placed;
    std::stable_sort(rows.begin(), rows.end(), [](const MirroredCard& a, const MirroredCard& b) {
        return a.area != b.area ? a.area < b.area : a.place > b.place;
    });
    int rank = 0;
    for (size_t i = 0; i < rows.size(); ++i) {
        rank = i > 0 && rows[i].area == rows[i - 1].area ? rank + 1 : 0;
        if (!_isCardInPlay(rows[i].card)) continue;
        const engine::Point point = _getPositionCardInToArea(rows[i].card, rows[i].area);
        board->updateCardPositions(engine::Point(point.x + static_cast<float>(rank), point.y), rows[i].card);
    }
    for (const MirroredCard& entry : rows)
        if (_isCardInPlay(entry.card)) entry.card->setCorrectPosition();
}

const char* VarnGame::_getOnlineStepFault(int cardActive, int cardTarget) const {
    VarnCard* actor = _getCardByTag(cardActive);
    if (!actor || !VarnCard::isTableRow(actor->getArea())) return "no acting card on the table";
    // The other device acts with its own cards; it names one of this side's only as the first actor.
    if (sideOfTag(cardActive) == 1 && cardTarget != kTargetStart) return "a card of this side";
    if (cardTarget > 0) {
        VarnCard* target = _getCardByTag(cardTarget);
        if (!target) return "no such target";
        const VarnGameLogic logic(arrayCards_.get(), actor);
        if (!logic.isCardTarget(actor, target)) return "a target the rules do not allow";
    } else if (cardTarget < kTargetConcede) {
        return "no such target";
    }
    return nullptr;
}

bool VarnGame::_calbackMultiplayerGetCardStep(int cardActive, int cardTarget) {
    if (_isPlayFireOrExplosionEffect() || _isAnyCardMove() || _isPlayPassAnimation(kTagPanelPlayer2) ||
        statistics_->getAppearCardDeadExplosive() || isCardAffected_ || isRoundEndRunning_ ||
        statistics_->getGamePhase() != VarnStatistics::kPhaseAction || isGameOver_)
        return false;
    if (const char* fault = _getOnlineStepFault(cardActive, cardTarget)) {
        engine::log("VarnGame: the opponent's step %d %d is ignored: %s", cardActive, cardTarget, fault);
        return true;
    }
    VarnCard* actor = nullptr;
    VarnCard* target = nullptr;
    for (engine::Ref* object : *arrayCards_) {
        auto* card = dynamic_cast<VarnCard*>(object);
        if (!card) continue;
        card->setAllLightOff();
        if (card->getTag() == cardActive) actor = card;
        if (cardTarget > 0 && card->getTag() == cardTarget) target = card;
    }
    if (_getCardActive() != actor) {
        VarnSoundPlayer::playSound(VarnSound::kNextCard);
        cardActive_ = actor;
        _setGameCardActive(actor);
    }
    if (target) {
        const VarnGameLogic logic(arrayCards_.get(), actor);
        if (logic.getCardTargetType(actor, target) == VarnGameLogic::kTargetTypeEnemy)
            target->setCardEnemyTarget();
        else
            target->setCardAllyTarget();
        _playFireEffect(actor, target, false);
    } else if (cardTarget == kTargetPass) {
        _playPassAnimation(kTagPanelPlayer2);
        engine::log("Multiplayer Pass Move");
    } else if (cardTarget == kTargetConcede) {
        engine::log("Multiplayer Concede");
        _setShowGameOverWin(true);
    } else {
        _markCardTargets(actor);
        actor->setCardGreenLightEnable();
        _checkAllyCardsInitiative(actor);
        _setOpenLidButtonStart(true);
    }
    return true;
}

void VarnGame::_calbackMultiplayerGetGameOver(int kind) {
    engine::log("VarnGame: the online game ends, kind %d", kind);
    _setShowGameOverWin(kind > VarnRequestMultiplayer::kGameOverBackground);
}
