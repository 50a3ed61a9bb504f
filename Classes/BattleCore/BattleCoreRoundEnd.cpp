// The round end: fatigue of empty packs, spent action cards, the cards' end-of-round values, the
// round's changes undone, cards home from the other side's rows; then the dead leave, victory is
// decided, the hands are dealt and the next tactics phase opens. A round that changed nothing at
// all ends a battle that cannot progress: the side with more victory points on the table wins, and
// on equal points side 1, as when both sides are left without cards.
#include <cmath>

#include "Classes/BattleCore/BattleCore.h"
#include "Classes/BattleCore/BattleDigest.h"
#include "data/VarnCampaignSetting.h"
#include "engine/platform/Log.h"

namespace battle {

namespace {

constexpr int kUndecided = 0;
constexpr int kByRules = 0;
constexpr int kByConcession = 1;
constexpr int kByStall = 2;
// Fatigue takes a quarter of the catalogue health, rounded half up.
constexpr double kFatigueShare = 0.25;

// The end-of-round values a living card applies to itself, in their order.
struct ChangeER {
    int (VarnCardData::*value)() const;
    void (VarnCardData::*apply)(int);
};
const ChangeER kChangesER[] = {
    {&VarnCardData::getChangeInitiativeER, &VarnCardData::setInitiativeStartChange},
    {&VarnCardData::getChangeAttackER, &VarnCardData::setAttackStartChange},
    {&VarnCardData::getChangeStealthER, &VarnCardData::setTypeStealthStartChange},
    {&VarnCardData::getChangeMultiAttackER, &VarnCardData::setTypeMultiAttackStartChange},
};
const ChangeER kLaterChangesER[] = {
    {&VarnCardData::getChangeInvincibleER, &VarnCardData::setTypeInvincibleStartChange},
    {&VarnCardData::getChangeVictoryPointsER, &VarnCardData::setVictoryPointsChange},
    {&VarnCardData::getChangeExplosiveER, &VarnCardData::setTypeExplosiveStartChange},
};

}  // namespace

void BattleCore::_roundEnd() {
    state_.actor = state_.card(state_.actor) ? state_.actor : 0;
    if (state_.fatigue) _fatigue();
    _deadMoveActivity();
    _applyChangesER();
    _applyChangesERFinal();
    _moveEnticeCards();
    _blasts();
    _emit(EventKind::kRoundEnded, 0, 0, state_.round);
    _deleteDeadCards();
}

void BattleCore::_fatigue() {
    for (int side = 1; side <= 2; ++side) {
        if (state_.side(side).cardsLeft() > 0) continue;
        _emit(EventKind::kFatigue, 0, 0, side);
        for (BattleCard& card : state_.cards) {
            const VarnCardData& record = card.data();
            const bool ofSide = side == 1 ? record.isTypeAlly() : record.isTypeEnemy();
            if (!ofSide || record.getCardType() == VarnCardData::kActionCardType || isHand(card.area))
                continue;
            const int loss = static_cast<int>(std::floor(record.getHealthStandart() * kFatigueShare + 0.5));
            if (loss != 0) _changeHealth(card, -loss);
        }
    }
}

void BattleCore::_deadMoveActivity() {
    for (BattleCard& card : state_.cards) {
        const bool actionRow = card.area >= kAreaActions1First && card.area <= kAreaActions2Second;
        if (actionRow && card.alive() && card.data().getCardType() == VarnCardData::kActionCardType &&
            card.data().isCardMadeAttack())
            _kill(card);
    }
}

void BattleCore::_applyChangesER() {
    std::vector<std::pair<int, std::string>> replacements;
    for (BattleCard& card : state_.cards) {
        if (!isTableRow(card.area)) continue;
        VarnCardData& record = card.data();
        if (!card.alive()) {
            if (record.isChangeDeathCardER())
                replacements.emplace_back(card.tag, record.getChangeDeathCardER());
            continue;
        }
        for (const ChangeER& change : kChangesER)
            if (const int v = (record.*change.value)(); v != 0) (record.*change.apply)(v);
        if (const int v = record.getChangeHealthER(); v != 0) _changeHealth(card, v);
        if (const int v = record.getChangeForceShieldER(); v != 0)
            record.setTypeForceShield(record.getTypeForceShield() + v);
        for (const ChangeER& change : kLaterChangesER)
            if (const int v = (record.*change.value)(); v != 0) (record.*change.apply)(v);
        if (record.getChangeAuraActiveER() != 0) _setAuraActive(card.tag);
        _emit(EventKind::kValueChanged, card.tag);
    }
    for (const auto& [tag, name] : replacements) _replaceCard(tag, name);
}

void BattleCore::_applyChangesERFinal() {
    for (BattleCard& card : state_.cards) {
        VarnCardData& record = card.data();
        if (const int variance = record.getHealthVariance(); variance != 0) {
            _addHealth(card, -variance);
            record.setHealthStart(record.getHealthStart() - variance);
            record.setHealthVariance(0);
        }
        if (record.getTypeRegeneration() != 0 && record.getHealth() != record.getHealthStart())
            _addHealth(card, record.getTypeRegeneration());
        if (record.getPoisoned() != 0) _addHealth(card, -record.getPoisoned());
        // Initiative and attack, then every ability, each asked whatever the others answered.
        bool changed = record.isSetResetInitiative();
        changed = record.isSetResetAttack() || changed;
        changed = record.isSetResetAbilities() || changed;
        if (record.isSetResetCommander()) {
            _retag(card);
            changed = true;
        }
        if (changed) _emit(EventKind::kValueChanged, card.tag);
    }
}

void BattleCore::_moveEnticeCards() {
    for (BattleCard& card : state_.cards) {
        const VarnCardData& record = card.data();
        const int rowSide = sideOfRow(card.area);
        if (rowSide == 0 || rowSide == card.side()) continue;
        const int enemy = record.isTypeEnemy() ? 1 : 0;
        const int home = record.getCardType() == VarnCardData::kUnitCardType ? kAreaUnits1 + enemy
                                                                             : kAreaActions1First + enemy;
        const int from = card.area;
        state_.moveCard(card.tag, home);
        _emit(EventKind::kPlaced, card.tag, from, home);
    }
}

int BattleCore::_missionVerdict() const {
    if (!mission_) return kUndecided;
    // FIXME: the mission's list of cards to destroy joins the verdict, once the core counts the
    // cards destroyed (isDeckDestroy reads the scene's record of them).
    const bool win = mission_->isWinRound(state_.round);
    const SideState& player = state_.side(1);
    const bool lose =
        mission_->isLoseRound(state_.round) || !mission_->isDeckSave(player.deck, player.deckIndex);
    if (win && !lose) return 1;
    if (win && lose) return mission_->isLosePriority() ? 2 : 1;
    return lose ? 2 : kUndecided;
}

std::array<int, 2> BattleCore::_victoryPoints() const {
    std::array<int, 2> points{0, 0};
    for (const BattleCard& card : state_.cards) {
        if (card.data().getHealth() <= 0) continue;
        const int side = sideOfTag(card.tag);
        if (card.area == kAreaNone || card.area == kHandOfSide[side]) continue;
        points[static_cast<size_t>(side - 1)] += card.data().getVictoryPoints();
    }
    return points;
}

void BattleCore::_deleteDeadCards() {
    int verdict = _missionVerdict();
    std::vector<int> dead;
    for (const BattleCard& card : state_.cards)
        if (card.data().getHealth() <= 0) dead.push_back(card.tag);
    for (int tag : dead) {
        state_.removeCard(tag);
        _emit(EventKind::kRemoved, tag);
    }
    if (verdict == kUndecided) {
        const std::array<int, 2> points = _victoryPoints();
        // A goal of 0 would be "reached" by a side with nothing on the table; no side wins on no points.
        const bool reached1 = points[0] > 0 && points[0] >= state_.side(1).victoryGoal;
        const bool reached2 = points[1] > 0 && points[1] >= state_.side(2).victoryGoal;
        if (reached1 != reached2) verdict = reached1 ? 1 : 2;
    }
    if (verdict != kUndecided) _gameOver(verdict, kByRules);

    state_.phase = kPhaseBetweenRounds;
    int inPlay[3] = {0, 0, 0};
    for (BattleCard& card : state_.cards) {
        _globalDisable(card, false);
        const int side = sideOfTag(card.tag);
        if (card.area == kHandOfSide[side] || isTableRow(card.area)) ++inPlay[side];
    }
    const int previous = state_.actor;
    state_.previousActor = state_.card(previous) ? previous : 0;
    state_.actor = 0;
    if (state_.over) return;
    _dealHands();
    if (inPlay[1] == 0 || inPlay[2] == 0) {
        // With both sides empty at once the player wins.
        _gameOver(inPlay[2] == 0 ? 1 : 2, kByRules);
        return;
    }
    if (BattleDigest::ofRound(state_) == state_.roundStartDigest) {
        const std::array<int, 2> points = _victoryPoints();
        engine::log("BattleCore: round %d changed nothing, the battle cannot progress", state_.round);
        _gameOver(points[1] > points[0] ? 2 : 1, kByStall);
        return;
    }
    _openTactics();
}

void BattleCore::_gameOver(int winner, int how) {
    if (state_.over) return;
    state_.over = true;
    state_.winner = winner;
    // Every card of the losing side dies.
    for (BattleCard& card : state_.cards)
        if (card.side() == otherSide(winner) && card.alive()) _kill(card);
    blasts_.clear();
    _emit(EventKind::kGameOver, 0, how, winner);
}

}  // namespace battle
