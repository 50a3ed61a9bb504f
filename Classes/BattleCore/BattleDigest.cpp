/*
 * Folds a battle state into one number, byte by byte. addBoard feeds a local Fnv the part both
 * digests share; ofRound stops there, while of goes on with the round, phase, actor, points left,
 * passes and paid marks. Each step builds on the hash so far, so the order of the add calls is
 * part of the result, and digests compare only where that order is the same.
 */
#include "Classes/BattleCore/BattleDigest.h"

#include <string_view>

#include "Classes/BattleCore/BattleState.h"

namespace battle {

namespace {

class Fnv {
public:
    // Takes the bytes by shifting, lowest first, so the machine's byte order does not matter.
    void add(uint64_t value) {
        for (int i = 0; i < 8; ++i) {
            hash_ ^= (value >> (8 * i)) & 0xFF;
            hash_ *= 0x100000001B3ull;
        }
    }
    // The cast to unsigned char keeps a negative char from being sign-extended into the upper bits
    // of the hash.
    void add(std::string_view text) {
        for (char c : text) {
            hash_ ^= static_cast<unsigned char>(c);
            hash_ *= 0x100000001B3ull;
        }
        // The length closes the text, so "ab" followed by "c" differs from "a" followed by "bc".
        add(text.size());
    }
    uint64_t value() const { return hash_; }

private:
    uint64_t hash_ = 0xCBF29CE484222325ull;
};

// The values of a card the rules read or change in play.
constexpr int (VarnCardData::*kCardValues[])() const = {
    &VarnCardData::getHealth,           &VarnCardData::getHealthStart,
    &VarnCardData::getHealthVariance,   &VarnCardData::getHealthChangeTactical,
    &VarnCardData::getAttack,           &VarnCardData::getInitiative,
    &VarnCardData::getCommandPoints,    &VarnCardData::getVictoryPoints,
    &VarnCardData::getTypeMultiAttack,  &VarnCardData::getTypeForceShield,
    &VarnCardData::getPoisoned,         &VarnCardData::getTypeSurvivability,
    &VarnCardData::getTypeSplashDamage, &VarnCardData::getTypeRegeneration,
    &VarnCardData::getTypeDeathStrike,  &VarnCardData::getTypeExplosive,
    &VarnCardData::getTypeHeal,
};
// The order here sets each flag's bit in addBoard.
constexpr bool (VarnCardData::*kCardFlags[])() const = {
    &VarnCardData::isTypeAlly,        &VarnCardData::isTypeEnemy,         &VarnCardData::isCardMadeMove,
    &VarnCardData::isCardMadeAttack,  &VarnCardData::isCardSurvivor,      &VarnCardData::isCardNotTarget,
    &VarnCardData::isCardPassWaitX,   &VarnCardData::isCardWorthless,     &VarnCardData::isCardActivateNow,
    &VarnCardData::isTypeFlying,      &VarnCardData::isTypeStealth,       &VarnCardData::isTypeInvincible,
    &VarnCardData::isTypeBloodthirst, &VarnCardData::isTypeCounterAttack, &VarnCardData::isTargetFlying,
};

void addBoard(Fnv& fnv, const BattleState& state) {
    fnv.add(state.random.state());
    for (const SideState& side : state.sides) {
        fnv.add(static_cast<uint64_t>(side.deckIndex));
        fnv.add(static_cast<uint64_t>(side.commandPoints));
    }
    fnv.add(static_cast<uint64_t>(state.previousActor));
    fnv.add(static_cast<uint64_t>(state.over) << 8 | static_cast<uint64_t>(state.winner));
    // Cards go in by array order, so the same cards in another order give another digest; that
    // order breaks ties in play.
    for (const BattleCard& card : state.cards) {
        fnv.add(static_cast<uint64_t>(card.tag));
        fnv.add(static_cast<uint64_t>(card.area));
        fnv.add(static_cast<uint64_t>(card.duelistTag));
        fnv.add(card.data().getName());
        // Going through uint32_t makes a negative value its 32-bit pattern, so -1 enters as
        // 0xFFFFFFFF.
        for (auto value : kCardValues)
            fnv.add(static_cast<uint64_t>(static_cast<uint32_t>((card.data().*value)())));
        // The dead mark goes in first and is shifted up by the 15 flags to bit 15, so all fit one
        // value without overlapping.
        uint64_t flags = card.dead;
        for (auto flag : kCardFlags) flags = flags << 1 | (card.data().*flag)();
        fnv.add(flags);
    }
    // The size before each row marks where it begins: tag 5 in the first of two rows gives 1, 5,
    // 0, in the second 0, 1, 5.
    for (const std::vector<int>& row : state.rows) {
        fnv.add(row.size());
        for (int tag : row) fnv.add(static_cast<uint64_t>(tag));
    }
}

}  // namespace

uint64_t BattleDigest::of(const BattleState& state) {
    Fnv fnv;
    addBoard(fnv, state);
    // The phase sits in the low byte: round 3 in phase 1 gives 769.
    fnv.add(static_cast<uint64_t>(state.round) << 8 | static_cast<uint64_t>(state.phase));
    fnv.add(static_cast<uint64_t>(state.actor));
    for (const SideState& side : state.sides) {
        fnv.add(static_cast<uint64_t>(side.commandPointsLimit));
        fnv.add(static_cast<uint64_t>(side.passed));
    }
    // Kept out of addBoard because _openTactics clears these marks each round.
    for (const BattleCard& card : state.cards) fnv.add(static_cast<uint64_t>(card.paid));
    return fnv.value();
}

uint64_t BattleDigest::ofRound(const BattleState& state) {
    Fnv fnv;
    addBoard(fnv, state);
    return fnv.value();
}

}  // namespace battle
