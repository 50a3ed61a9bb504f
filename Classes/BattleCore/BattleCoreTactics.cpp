// The tactics phase: where a side's card may go and what it costs, and Begin. A card is paid for
// when it goes from its hand onto its table and given back when it returns in the same phase; no
// card moves outside the tactics phase, so nothing is placed unpaid during a deal or a round end.
#include <algorithm>
#include <cstring>

#include "Classes/BattleCore/BattleCore.h"
#include "Classes/BattleCore/BattlePutRules.h"
#include "engine/platform/Log.h"

namespace battle {

namespace {

bool isSideTable(int side, int area) { return BattlePutRules::isSideTable(side, area); }

}  // namespace

bool BattleCore::canPlace(int tag, int area) const {
    const BattleCard* card = state_.card(tag);
    if (!card || state_.over || state_.phase != kPhaseTactics) return false;
    const int side = card->side();
    if (state_.side(side).passed) return false;
    // A card moves only between its hand and its own rows.
    if (!isHand(card->area) && !isSideTable(side, card->area)) return false;
    const VarnCardData& record = card->data();
    int same = 0;
    for (const BattleCard& other : state_.cards)
        if (other.tag != tag && isSideTable(side, other.area) &&
            std::strcmp(other.data().getName(), record.getName()) == 0)
            ++same;
    const PutQuestion question{card->record.get(),
                               side,
                               card->area,
                               area,
                               state_.countInArea(area),
                               state_.side(side).commandPointsLimit,
                               same};
    if (BattlePutRules::check(question) != PutVerdict::kAllowed) return false;
    // Back into the hand only what was paid for in this phase: nothing goes back for points it
    // never cost.
    return !isHand(area) || area == card->area || card->paid;
}

bool BattleCore::canPlaceAny(int side) const {
    for (int tag : state_.row(kHandOfSide[side]))
        for (int area : kRowsOfSide[side])
            if (canPlace(tag, area)) return true;
    return false;
}

bool BattleCore::hasCardOnTable(int side) const {
    return std::any_of(std::begin(kRowsOfSide[side]), std::end(kRowsOfSide[side]),
                       [this](int area) { return state_.countInArea(area) > 0; });
}

bool BattleCore::_place(const BattleCommand& command) {
    BattleCard* card = state_.card(command.tag);
    if (!card || card->side() != command.side || !canPlace(command.tag, command.area)) {
        engine::log("BattleCore: card %d of side %d cannot go into area %d", command.tag, command.side,
                    command.area);
        return false;
    }
    const int from = card->area;
    SideState& side = state_.side(command.side);
    const bool toTable = isSideTable(command.side, command.area);
    if (isHand(from) && toTable) {
        side.commandPointsLimit -= card->data().getCommandPoints();
        card->paid = true;
    } else if (isSideTable(command.side, from) && isHand(command.area) && card->paid) {
        side.commandPointsLimit += card->data().getCommandPoints();
        card->paid = false;
    }
    state_.moveCard(command.tag, command.area, command.slot);
    _emit(EventKind::kPlaced, command.tag, from, command.area);
    return true;
}

bool BattleCore::_passTactics(int side) {
    SideState& s = state_.side(side);
    if (s.passed) {
        engine::log("BattleCore: Begin taken already by side %d", side);
        return false;
    }
    // Without a card on the table Begin waits, unless no hand card could go there: a side that
    // cannot play passes the phase rather than holding the battle for ever.
    if (!hasCardOnTable(side) && canPlaceAny(side)) {
        engine::log("BattleCore: side %d has a card to place before Begin", side);
        return false;
    }
    s.passed = true;
    _emit(EventKind::kPassed, 0, 0, side);
    if (state_.side(1).passed && state_.side(2).passed) _openAction();
    return true;
}

}  // namespace battle
