/*
 * Scores hand cards and possible shots with two sets of loaded weights and turns the best into
 * commands. The loop in play drives everything: in the tactics phase it places cards through
 * _placeSide and then passes, in the action phase it fires what chooseShot returns or passes.
 * planPlacement and chooseShot only read the state; changes go through the core's apply, and
 * placing also takes draws from the core's random stream.
 */
#include "Classes/BattleCore/BattleComputer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "Classes/BattleCore/BattleCore.h"
#include "Classes/BattleCore/BattleTargetRules.h"
#include "Classes/BattleCore/BattleWeightFile.h"

namespace battle {

namespace {

// Starting worth of an actor. It stays when no target scores above it, and the target tag then
// stays 0 too.
constexpr int kNoWorth = -999999;
// Worth of one point of missing health when actors of one initiative are compared.
constexpr float kWoundFactor = 10.0f;
// A unit lands on one of 11 places 50 points apart around its row's middle; a card with an aura or
// a gain within a point of it, so it reaches its neighbours. Cards of a row stand this far apart.
constexpr int kUnitPlaces = 11;
constexpr int kUnitStep = 50;
constexpr int kAuraPlaces = 3;
constexpr float kCardSpacing = 110;

// The planner's sides: 0 the player, 1 the opponent.
int plannerSide(int side) { return side - 1; }

const VarnCardData* recordOf(const BattleState& state, int tag) {
    const BattleCard* card = state.card(tag);
    return card ? card->record.get() : nullptr;
}

// The slot of a card that lands `offset` points right of the middle of a row of `count` cards.
int slotAt(int count, float offset) {
    // In a row of 3 the cards stand at -110, 0 and 110: offset 50 passes two of them and gives
    // slot 2, offset 0 passes only the first and gives slot 1. An empty row gives slot 0.
    int slot = 0;
    for (int i = 0; i < count; ++i)
        if ((static_cast<float>(i) - static_cast<float>(count - 1) / 2) * kCardSpacing < offset) slot = i + 1;
    return slot;
}

float wounds(const VarnCardData& card) {
    return static_cast<float>(card.getHealthStart() - card.getHealth());
}

}  // namespace

bool BattleComputer::loadWeights(const std::string& plannerFile, const std::string& fireFile) {
    const bool planner = varn_intellect::readSettingFile(
        plannerFile, "BattleComputer", "the computer places nothing",
        [this](std::string_view key, double value) { planner_.setSetting(key, value); });
    const bool fire = varn_intellect::readSettingFile(
        fireFile, "BattleComputer", "the computer chooses no target",
        [this](std::string_view key, double value) { fire_.setSetting(key, value); });
    // The results are joined only here, so a failure in the first file does not keep the second
    // from being read.
    return planner && fire;
}

std::vector<int> BattleComputer::planPlacement(const BattleCore& core, int side) const {
    const BattleState& state = core.state();
    const int planned = plannerSide(side);
    const std::vector<int>& handRow = state.row(kHandOfSide[side]);
    // Cards past the cap are left out of the plan. Bit i of a subset stands for position i of the
    // hand row.
    const int n = std::min(static_cast<int>(handRow.size()), kMaxPlannedCards);
    if (n == 0) return {};
    // The cards the last round end left on both sides' first two rows.
    std::vector<BattlePlannerScores::TableCard> table;
    for (const BattleCard& card : state.cards) {
        if (!card.data().isCardSurvivor()) continue;
        if (card.area == kAreaUnits1 || card.area == kAreaActions1First)
            table.push_back({card.record.get(), 0});
        if (card.area == kAreaUnits2 || card.area == kAreaActions2First)
            table.push_back({card.record.get(), 1});
    }
    const int64_t points = state.side(side).commandPoints;
    std::array<const VarnCardData*, kMaxPlannedCards> hand{};
    std::array<float, kMaxPlannedCards> scores{};
    // Each card is scored once, alone against the table, so a subset's total is a plain sum; hand
    // cards affect one another only through the table limit.
    for (int i = 0; i < n; ++i) {
        hand[static_cast<size_t>(i)] = recordOf(state, handRow[static_cast<size_t>(i)]);
        scores[static_cast<size_t>(i)] = planner_.total(*hand[static_cast<size_t>(i)], planned, table);
    }
    // A card at its table limit adds nothing but stays in the subset.
    auto atLimit = [&](int i, uint32_t subset) {
        const VarnCardData& record = *hand[static_cast<size_t>(i)];
        const bool own = side == 1 ? record.isTypeAlly() : record.isTypeEnemy();
        // A limit of 0 or below means no limit, and a card that is not of this side's type is not
        // limited either.
        if (record.getMaxOnTable() <= 0 || !own) return false;
        // Copies on the table and in the subset count together. With a limit of 2, one copy on the
        // table and two in the subset, each of the two finds 1 + 1 = 2 and adds nothing; a subset
        // with just one of them finds 1 and keeps its score.
        int same = 0;
        for (const BattleCard& other : state.cards)
            if (other.record.get() != &record &&
                (other.area == kUnitRowOfSide[side] || other.area == kAreaActions1First + planned) &&
                std::strcmp(other.data().getName(), record.getName()) == 0)
                ++same;
        for (int j = 0; j < n; ++j)
            if (j != i && (subset >> j & 1u) &&
                std::strcmp(hand[static_cast<size_t>(j)]->getName(), record.getName()) == 0)
                ++same;
        return same >= record.getMaxOnTable();
    };
    // Every non-empty subset in lexicographic order of hand positions; the first with the greatest
    // total above 0 wins.
    float bestTotal = 0;
    // Stays 0 when no affordable subset scores above 0; the returned list is then empty, which
    // _placeSide handles.
    uint32_t best = 0;
    BattlePlannerScores::forEachSubset(n, [&](const int* positions, int k) {
        uint32_t subset = 0;
        int64_t cost = 0;
        for (int i = 0; i < k; ++i) {
            // The positions handed in count from 1, the arrays and mask bits from 0.
            const int at = positions[i] - 1;
            subset |= 1u << at;
            cost += hand[static_cast<size_t>(at)]->getCommandPoints();
        }
        // The cost includes cards at their limit, though they add nothing to the total. Returning
        // skips only this subset.
        if (cost > points) return;
        float total = 0;
        for (int i = 0; i < n; ++i)
            if ((subset >> i & 1u) && !atLimit(i, subset)) total += scores[static_cast<size_t>(i)];
        if (total > bestTotal) {
            bestTotal = total;
            best = subset;
        }
    });
    std::vector<int> chosen;
    for (const BattleCard& card : state.cards)
        for (int i = 0; i < n; ++i)
            if ((best >> i & 1u) && handRow[static_cast<size_t>(i)] == card.tag) chosen.push_back(card.tag);
    return chosen;
}

// Finds the actor's best target without firing. An unknown actor or one without targets comes back
// with target 0.
BattleComputer::Worth BattleComputer::_worthOf(const BattleCore& core, int actorTag) const {
    Worth worth{kNoWorth, 0, actorTag, 0};
    const BattleState& state = core.state();
    const BattleCard* actor = state.card(actorTag);
    if (!actor) return worth;
    const BattleFireScores::FireCard actorView{actor->record.get(), actor, nullptr, nullptr};
    for (int tag : core.targetsOf(actorTag)) {
        const BattleCard* target = state.card(tag);
        ++worth.targetCount;
        const BattleFireScores::FireCard targetView{target->record.get(), target,
                                                    recordOf(state, state.leftOf(tag)),
                                                    recordOf(state, state.rightOf(tag))};
        // The worth is kept whole, so a later score between the kept and the true earlier one wins.
        const float score = fire_.getSumAllParameters(actorView, targetView);
        // A score of exactly 0 never picks a target, but a negative one can when nothing better
        // turns up.
        if (score != 0 && score > static_cast<float>(worth.worth)) {
            // With scores 5.8 and then 5.4, 5 is kept and 5.4 beats it, so the second target is
            // taken.
            worth.worth = static_cast<int>(std::trunc(score));
            worth.target = tag;
        }
    }
    return worth;
}

std::pair<int, int> BattleComputer::chooseShot(const BattleCore& core) const {
    const BattleState& state = core.state();
    const BattleCard* actor = state.card(state.actor);
    if (!actor) return {0, 0};
    const Worth own = _worthOf(core, actor->tag);
    // The best alternative: the greatest value, the earliest in the array among equals.
    bool found = false;
    // Values can be negative, so the found flag, not this 0, tells whether there is an alternative
    // yet.
    int bestValue = 0;
    Worth best{};
    for (const BattleCard& other : state.cards) {
        if (!BattleTargetRules::canActInstead(actor->data(), actor->tag, other.data(), other.tag, other.area))
            continue;
        const Worth alternative = _worthOf(core, other.tag);
        if (alternative.worth == 0) continue;
        // A worth of 12 on a card missing 3 health gives 12 + 10 * 3 = 42, so badly hurt cards are
        // preferred.
        const int value = static_cast<int>(
            std::trunc(static_cast<float>(alternative.worth) + kWoundFactor * wounds(other.data())));
        if (!found || value > bestValue) {
            found = true;
            bestValue = value;
            best = alternative;
        }
    }
    if (!found) return {own.target ? actor->tag : 0, own.target};
    const float ownValue = static_cast<float>(own.worth) + kWoundFactor * wounds(actor->data());
    // The acting card keeps its turn on a tie, but with a worth of 0 it gives way to any
    // alternative found.
    if (own.worth != 0 && !(ownValue < static_cast<float>(bestValue)))
        return {own.target ? actor->tag : 0, own.target};
    return {best.target ? best.actor : 0, best.target};
}

bool BattleComputer::_placeSide(BattleCore& core, int side) const {
    std::vector<int> chosen = planPlacement(core, side);
    // The planner may weigh every set at 0 or below; a side that could place must not wait for ever.
    if (chosen.empty() && !core.hasCardOnTable(side) && core.canPlaceAny(side)) {
        // Picks the first hand card that some row accepts. The row itself is not kept, as the loop
        // below chooses the area.
        for (int tag : core.state().row(kHandOfSide[side]))
            for (int area : kRowsOfSide[side])
                if (chosen.empty() && core.canPlace(tag, area)) chosen.push_back(tag);
    }
    bool placed = false;
    for (int tag : chosen) {
        const VarnCardData* record = recordOf(core.state(), tag);
        if (!record) continue;
        int area = 0;
        float offset = 0;
        if (record->getCardType() == VarnCardData::kUnitCardType) {
            area = kUnitRowOfSide[side];
            // The draw becomes -1, 0 or 1 for an aura or gain card, otherwise -250 to 250 in steps
            // of 50. Adding, dropping or reordering draws would shift every later one and change a
            // replay.
            offset = record->isAuraPresentCopy() || record->isGainPresent()
                         ? static_cast<float>(core.draw(kAuraPlaces) - 1)
                         : static_cast<float>((core.draw(kUnitPlaces) - kUnitPlaces / 2) * kUnitStep);
        } else if (record->getCardType() == VarnCardData::kActionCardType) {
            // Relies on the two sides' matching action rows having neighbouring numbers. The
            // offset stays 0, so the card goes to the middle: slot 1 in a row of 2.
            area = core.draw(2) ? kAreaActions1Second + side - 1 : kAreaActions1First + side - 1;
        } else {
            continue;
        }
        // apply must stand before the ||, otherwise the first success would keep the remaining
        // cards from being placed.
        placed = core.apply(
                     BattleCommand::place(side, tag, area, slotAt(core.state().countInArea(area), offset))) ||
                 placed;
    }
    return placed;
}

int BattleComputer::play(BattleCore& core, int side) const {
    int commands = 0;
    // A reference, so the loop sees the phase, the actor and the end of the battle change after
    // each command.
    const BattleState& state = core.state();
    while (!state.over) {
        if (state.phase == kPhaseTactics) {
            // This side has already begun and now waits for the other.
            if (state.side(side).passed) return commands;
            commands += _placeSide(core, side) ? 1 : 0;
            // The phase is read afresh after the pass, since the action phase may have opened with
            // this side to act.
            if (!core.apply(BattleCommand::pass(side))) return commands;
            ++commands;
            continue;
        }
        if (core.sideToAct() != side) return commands;
        const auto [actor, target] = chooseShot(core);
        const bool done = target ? core.apply(BattleCommand::fire(side, actor, target)) : false;
        // A refused shot falls back to a pass. If that is refused too, the loop has to end, as the
        // state would not change and it would spin for ever.
        if (!done && !core.apply(BattleCommand::pass(side))) return commands;
        ++commands;
    }
    return commands;
}

}  // namespace battle
