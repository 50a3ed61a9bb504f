// The decision at a round's end: the mission's verdict, the dead cards leaving the table, victory
// points against the goals, the next deal, and a side left without cards.
#include "Classes/GameScene/VarnCard.h"
#include "Classes/GameScene/VarnGame.h"
#include "Classes/GameScene/VarnGameIntellect.h"
#include "Classes/GameScene/VarnSortInfo.h"
#include "Classes/GameScene/VarnStatistics.h"
#include "data/VarnCampaignSetting.h"
#include "data/VarnCardData.h"
#include "data/VarnGameSetting.h"
#include "engine/base/Array.h"
#include "engine/platform/Log.h"

namespace {

// _getMissionVerdict returns one of these three codes. kUndecided leaves the round to the later
// checks in _setDeleteDeadCard: first the victory points, then a side without cards.
constexpr int kUndecided = 0;
constexpr int kPlayerWins = 1;
constexpr int kPlayerLoses = 2;
constexpr const char* kLogPlayer1 = "victory player1";
constexpr const char* kLogPlayer2 = "victory player2";
// The hand of each side; index 0 unused.
constexpr int kHandOfSide[] = {0, VarnCard::kAreaPlayerHand, VarnCard::kAreaOpponentHand};

// The result indexes kHandOfSide and the three-element arrays below without a range check, so a
// card's tag has to map to 0, 1 or 2.
int sideOf(const engine::Node* card) { return VarnGame::sideOfTag(card->getTag()); }

}  // namespace

bool VarnGame::_isVictoryGoalReached(int points, int goal) {
    // A goal of 0 would be "reached" by a side with nothing on the table; no side wins on no points.
    return points > 0 && points >= goal;
}

// Sums the points of living cards that are neither without an area nor in their own side's hand.
// Two table cards worth 2 and 3 and a hand card worth 5 give that side 5 points, not 10.
std::pair<int, int> VarnGame::_getVictoryPoints() const {
    int points[3] = {0, 0, 0};
    if (arrayCards_) {
        for (engine::Ref* object : *arrayCards_) {
            auto* card = dynamic_cast<VarnCard*>(object);
            if (!card || card->getCardData()->getHealth() <= 0) continue;
            const int side = sideOf(card);
            if (card->getArea() == VarnCard::kAreaNone || card->getArea() == kHandOfSide[side]) continue;
            points[side] += card->getCardData()->getVictoryPoints();
        }
    }
    return {points[1], points[2]};
}

// Only a campaign battle can be decided here; for the other game types the victory points and the
// card count decide. Win and lose are worked out separately because one round can fulfil both.
int VarnGame::_getMissionVerdict() {
    if (_gameType() != VarnGameSetting::kGameTypeCampaign) return kUndecided;
    if (!campaignSetting_) {
        engine::log("VarnGame: a campaign battle without mission rules");
        return kUndecided;
    }
    VarnCampaignSetting& mission = *campaignSetting_;
    const bool win = mission.isWinRound(roundNumber_) || mission.isDeckDestroy();
    const bool lose =
        mission.isLoseRound(roundNumber_) || !mission.isDeckSave(_side(1).deck, _side(1).deckIndex);
    if (win && !lose) {
        engine::log(kLogPlayer1);
        return kPlayerWins;
    }
    // Both conditions can hold in the same round, for example when the deck to destroy and the
    // deck to save fall together. Both sides are logged and isLosePriority() settles which result
    // counts.
    if (win && lose) {
        engine::log(kLogPlayer1);
        engine::log(kLogPlayer2);
        return mission.isLosePriority() ? kPlayerLoses : kPlayerWins;
    }
    if (lose) {
        engine::log(kLogPlayer2);
        return kPlayerLoses;
    }
    return kUndecided;
}

void VarnGame::_removeDeadCards() {
    if (!arrayCards_) return;
    VarnSortInfo* board = statistics_->getSortInfo();
    // Walks from the back so that a removal shifts only entries already visited: taking out index
    // 3 of 5 moves the old index 4 down, and the next index looked at is 2. The test before the
    // decrement also ends the unsigned loop at zero and copes with an empty array.
    for (size_t i = arrayCards_->count(); i-- > 0;) {
        auto* card = dynamic_cast<VarnCard*>(arrayCards_->objectAtIndex(i));
        if (!card || card->getCardData()->getHealth() > 0) continue;
        // Both pointers are cleared before the card leaves its parent and the array, so neither
        // goes on naming a card that is gone.
        if (card == cardActive_) cardActive_ = nullptr;
        if (card == cardActivePrevious_) cardActivePrevious_ = nullptr;
        _setRemoveCardLeavingPlay(card);
        board->removeCardId(card);
        card->removeFromParent();
        arrayCards_->removeObjectAtIndex(i);
    }
}

// Adds to inPlay without clearing it, so the caller passes zeros. A card counts for its side when
// it lies in its own hand or in a table row.
void VarnGame::_resetCardsForNextRound(int inPlay[3]) {
    statistics_->setGamePhase(VarnStatistics::kPhaseBetweenRounds);
    if (intellect_) intellect_->updateListCardsOnTable();
    if (!arrayCards_) return;
    for (engine::Ref* object : *arrayCards_) {
        auto* card = dynamic_cast<VarnCard*>(object);
        if (!card) continue;
        card->setCardGlobalDisable(false);
        card->setCorrectPosition();
        card->getCardData()->setTypeAttackUniqueReset();
        if (card->getArea() == kHandOfSide[sideOf(card)] || VarnCard::isTableRow(card->getArea()))
            ++inPlay[sideOf(card)];
    }
}

void VarnGame::_setDeleteDeadCard() {
    // The round end after a game over only takes the burnt cards away: the battle is decided once.
    if (isGameOver_) {
        _removeDeadCards();
        return;
    }
    // The mission is judged while the dead cards are still in arrayCards_; the victory points
    // below are counted after they have left.
    int verdict = _getMissionVerdict();
    _removeDeadCards();
    if (verdict == kUndecided) {
        const auto [points1, points2] = _getVictoryPoints();
        const bool reached1 = _isVictoryGoalReached(points1, _side(1).victoryGoal);
        const bool reached2 = _isVictoryGoalReached(points2, _side(2).victoryGoal);
        // If both sides reach their goals in the same round, neither branch is taken and the
        // verdict stays undecided, so the battle goes on unless a side has run out of cards.
        if (reached1 && !reached2) {
            engine::log(kLogPlayer1);
            verdict = kPlayerWins;
        } else if (reached2 && !reached1) {
            engine::log(kLogPlayer2);
            verdict = kPlayerLoses;
        }
    }
    if (verdict != kUndecided) _setShowGameOverWin(verdict == kPlayerWins);

    int inPlay[3] = {0, 0, 0};
    _resetCardsForNextRound(inPlay);
    _moveCardsInTheHand();

    // The verdict test keeps the game-over screen from being asked for twice in one round end. The
    // counts date from before _moveCardsInTheHand, so cards moved by that call don't change them.
    if (verdict == kUndecided && (inPlay[1] == 0 || inPlay[2] == 0)) {
        // With both sides empty at once the player wins.
        engine::log(inPlay[2] == 0 ? kLogPlayer1 : kLogPlayer2);
        _setShowGameOverWin(inPlay[2] == 0);
    }

    // The actor is fetched before cardActive_ is cleared and is remembered as the previous one
    // only if it is still a living card.
    engine::Node* actor = _getCardActive();
    auto* alive = dynamic_cast<VarnCard*>(actor);
    cardActivePrevious_ = alive && alive->getCardData()->getHealth() > 0 ? actor : nullptr;
    cardActive_ = nullptr;
    _updateParameterPlayers();
}
