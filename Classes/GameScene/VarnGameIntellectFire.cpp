/*
 * Weighs what a card played by the computer can act on, and passes the turn to another card when
 * that one promises more. getCardTargetForFire first finds the acting card's own best target, then
 * repeats the weighing for the cards that _compareCardsOnActivity admits, and compares the results
 * with missing health added in. A hand-over changes both the caller's reference and the lights on
 * the table, so the caller has to read its reference again after the call. The weights in m_scores
 * are loaded by the constructor, before any choice can be asked for.
 */
#include "Classes/GameScene/VarnGameIntellectFire.h"

#include <cmath>

#include "Classes/BattleCore/BattleTargetRules.h"
#include "Classes/GameEffects/VarnSoundPlayer.h"
#include "Classes/GameScene/VarnCard.h"
#include "Classes/GameScene/VarnGameLogic.h"
#include "Classes/GameScene/VarnSortInfo.h"
#include "Classes/GameScene/VarnStatistics.h"
#include "data/VarnCardData.h"
#include "data/VarnGameSetting.h"
#include "engine/base/Array.h"
#include "engine/platform/Log.h"

namespace {

constexpr const char* kNoTargetChosen = "the computer chooses no target";
// Played when the turn goes to another card of the same initiative.
constexpr int kSoundHandOver = 19;

// Missing health as the wound factor weighs it.
float wounds(const VarnCardData& card) {
    // A card that starts with 8 health and has 5 left gives 3, which at the default factor of 10
    // adds 30 to its value.
    return static_cast<float>(card.getHealthStart() - card.getHealth());
}

}  // namespace

VarnGameIntellectFire::VarnGameIntellectFire(engine::Array* cards, VarnStatistics* statistics, int gameType,
                                             const std::string& settingFile)
    : m_statistics(statistics), m_arrayCards(cards), m_gameType(gameType) {
    engine::log("VarnGameIntellectFire()");
    _loadIntellectSetting(settingFile);
}

VarnGameIntellectFire::~VarnGameIntellectFire() { engine::log("~VarnGameIntellectFire()"); }

void VarnGameIntellectFire::_loadIntellectSetting(const std::string& path) {
    varn_intellect::readSettingFile(
        path, "VarnGameIntellectFire", kNoTargetChosen,
        [this](std::string_view key, double value) { m_scores.setSetting(key, value); });
}

float VarnGameIntellectFire::getSettingValue(std::string_view key) const {
    return m_scores.getSettingValue(key);
}

battle::BattleFireScores::FireCard VarnGameIntellectFire::_fireCard(const VarnCard* card) const {
    battle::BattleFireScores::FireCard view{card->getCardData(), card, nullptr, nullptr};
    // Without a battle state there is no board to ask, so the card is scored as if it stood alone
    // in its row.
    if (!m_statistics) return view;
    VarnSortInfo* board = m_statistics->getSortInfo();
    auto* node = const_cast<VarnCard*>(card);
    if (auto* left = dynamic_cast<VarnCard*>(board->getCardLeftAtCardInArea(node)))
        view.left = left->getCardData();
    if (auto* right = dynamic_cast<VarnCard*>(board->getCardRightAtCardInArea(node)))
        view.right = right->getCardData();
    return view;
}

float VarnGameIntellectFire::_getSumAllParameters(const VarnCard* actor, const VarnCard* target) const {
    return m_scores.getSumAllParameters(_fireCard(actor), _fireCard(target));
}

float VarnGameIntellectFire::_getSumAllAdjacentParameters(const VarnCard* actor,
                                                          const VarnCard* neighbour) const {
    // A missing neighbour is passed on as a null record, while the actor is dereferenced here and
    // must exist.
    return m_scores.getSumAllAdjacentParameters(*actor->getCardData(),
                                                neighbour ? neighbour->getCardData() : nullptr);
}

bool VarnGameIntellectFire::isNeedFire(engine::Node* node) const {
    // Not against a remote player. The bot types still answer yes, and their shot then does nothing.
    const VarnGameSetting::GameTypeTraits& traits = VarnGameSetting::traitsOf(m_gameType);
    if (traits.online && !traits.bot) return false;
    // A null node, or one that is not a card, answers no.
    auto* card = dynamic_cast<VarnCard*>(node);
    return card && card->getCardData()->isTypeEnemy();
}

VarnGameIntellectFire::Worth VarnGameIntellectFire::_getCardTargetWorthForFire(VarnCard* actor) const {
    Worth worth;
    worth.actor = actor;
    // The early result keeps kNoWorth, a null target and a count of 0, so callers can tell that
    // nothing was weighed.
    if (!actor || !m_arrayCards) return worth;
    const VarnGameLogic logic(m_arrayCards, actor);
    for (engine::Ref* object : *m_arrayCards) {
        auto* candidate = dynamic_cast<VarnCard*>(object);
        if (!candidate || !logic.isCardTarget(actor, candidate)) continue;
        // Counted before scoring, so a valid target whose score is 0 still adds to the count.
        ++worth.targetCount;
        // The worth is kept whole, so a later score between the kept and the true earlier one wins.
        const float score = _getSumAllParameters(actor, candidate);
        // The start value kNoWorth lies far below zero, so a negative score can still win when
        // nothing better exists; only exactly 0 is passed over. With scores 4.7 and then 4.2, 4 is
        // kept for the first and the second replaces it, because 4.2 is above 4.
        if (score != 0 && score > static_cast<float>(worth.worth)) {
            worth.worth = static_cast<int>(std::trunc(score));
            worth.target = candidate;
        }
    }
    return worth;
}

bool VarnGameIntellectFire::_compareCardsOnActivity(const VarnCard* actor, const VarnCard* other) const {
    // The null test on the other card matters because the caller passes the result of a cast
    // straight in.
    return actor && other &&
           battle::BattleTargetRules::canActInstead(*actor->getCardData(), actor->getTag(),
                                                    *other->getCardData(), other->getTag(), other->getArea());
}

engine::Node* VarnGameIntellectFire::getCardTargetForFire(engine::Node*& acting) {
    auto* actor = dynamic_cast<VarnCard*>(acting);
    const Worth own = _getCardTargetWorthForFire(actor);
    // Set before the null check, so a call without an acting card resets the count to 0 and does
    // not leave the previous one.
    m_targetCount = own.targetCount;
    if (!actor) return nullptr;

    // The best alternative: the greatest value, the earliest in the array among equals.
    bool found = false;
    // This start value is not compared with anything: the found flag lets the first alternative
    // in, even one with a negative value.
    int bestValue = 0;
    Worth best;
    for (engine::Ref* object : *m_arrayCards) {
        auto* other = dynamic_cast<VarnCard*>(object);
        if (!_compareCardsOnActivity(actor, other)) continue;
        const Worth alternative = _getCardTargetWorthForFire(other);
        // Worth is a truncated score, so an alternative whose best score lies between -1 and 1 is
        // dropped here, however wounded it is.
        if (alternative.worth == 0) continue;
        // A worth of 12 with 3 points of missing health gives 12 + 10 * 3 = 42. A badly wounded
        // card can therefore overtake one with a better target, and gets to act while it still
        // can.
        const int value = static_cast<int>(std::trunc(static_cast<float>(alternative.worth) +
                                                      m_woundFactor * wounds(*other->getCardData())));
        if (!found || value > bestValue) {
            found = true;
            bestValue = value;
            best = alternative;
        }
    }
    if (!found) return own.target;
    const float ownValue = static_cast<float>(own.worth) + m_woundFactor * wounds(*actor->getCardData());
    // A tie leaves the turn where it is. An own worth of 20 on an unhurt card loses to an
    // alternative of 42, and an own worth that truncated to 0 gives way to the alternative found,
    // whatever its value.
    if (own.worth != 0 && !(ownValue < static_cast<float>(bestValue))) return own.target;
    _handOverTurn(actor, best.actor);
    // The reference is changed together with the returned target, since that target was weighed
    // for the new actor and not for the old one.
    acting = best.actor;
    return best.target;
}

void VarnGameIntellectFire::_handOverTurn(VarnCard* from, VarnCard* to) const {
    engine::log("VarnGameIntellectFire: card %d hands the turn to card %d", from->getTag(), to->getTag());
    VarnSoundPlayer::playSound(kSoundHandOver);
    // Every light goes, not only the old actor's: its targets must not stay marked for the new one.
    for (engine::Ref* object : *m_arrayCards)
        if (auto* card = dynamic_cast<VarnCard*>(object)) card->setAllLightOff();
    // This has to follow the loop above, which also clears the new actor's lights.
    to->setCardGreenLightEnable();
    // Targets depend on who acts, so the rules are asked again for the new actor before anything
    // is marked.
    const VarnGameLogic logic(m_arrayCards, to);
    for (engine::Ref* object : *m_arrayCards) {
        auto* card = dynamic_cast<VarnCard*>(object);
        if (!card || !logic.isCardTarget(to, card)) continue;
        if (logic.getCardTargetType(to, card) == VarnGameLogic::kTargetTypeEnemy)
            card->setCardEnemyTarget();
        else
            card->setCardAllyTarget();
    }
}
