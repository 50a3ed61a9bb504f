// Set-up: the decks shuffled with the rules' stream, a mission's start cards put onto the table,
// the hands dealt, and the tactics phase that opens every round.
#include <algorithm>

#include "Classes/BattleCore/BattleCore.h"
#include "Classes/BattleCore/BattleDigest.h"
#include "data/VarnAllCardData.h"
#include "engine/platform/Log.h"

namespace battle {

namespace {

// Indexed by side - 1; each side's tags count up from its own start, so the tag order follows the
// order of creation.
constexpr int kFirstTags[] = {kFirstTag1, kFirstTag2};
// An action card starts in the second or third row of its side.
constexpr int kActionRows[][2] = {{0, 0}, {6, 8}, {7, 9}};

}  // namespace

// Fills the hand up to handSize but never beyond the pack. With size 5, 3 cards in hand and 1 in
// the pack, clamp(2, 0, 1) deals 1. A hand over its size gives a negative number and deals 0. The
// inner max keeps the upper bound from falling below 0, which std::clamp requires.
int BattleCore::dealCount(int handSize, int cardsInHand, int cardsInPack) {
    return std::clamp(handSize - cardsInHand, 0, std::max(0, cardsInPack));
}

// Every faction after the first costs one point: 10 points with 3 factions leave 8, while 0 or 1
// faction leaves all 10.
int BattleCore::commandPointsFor(int points, int factionCount) {
    return points - std::max(0, factionCount - 1);
}

bool BattleCore::setUp(const BattleSetup& setup) {
    catalogue_ = setup.catalogue ? setup.catalogue : VarnAllCardData::sharedAllCardData();
    mission_ = setup.mission;
    state_ = BattleState{};
    events_.clear();
    blasts_.clear();
    // The old battle is cleared before this test, so a false return leaves an empty state and no
    // events.
    if (!catalogue_) {
        engine::log("BattleCore: no catalogue to set a battle up from");
        return false;
    }
    // Seeded before anything draws. The shuffle of side 1, that of side 2 and then the rows of the
    // starting action cards use this one stream, so reordering those steps changes the battle a
    // seed gives.
    state_.random = BattleRandom(setup.seed);
    state_.gameType = setup.gameType;
    state_.fatigue = setup.fatigue;
    for (int side = 1; side <= 2; ++side) {
        const size_t i = static_cast<size_t>(side - 1);
        SideState& s = state_.side(side);
        s.nextTag = kFirstTags[i];
        for (const std::string& name : setup.decks[i])
            if (catalogue_->getCardData(name)) s.deck.push_back(name);
        // Shuffled before the start cards go in front, so those keep their listed order and are
        // dealt first.
        if (setup.shuffle) _shuffle(s.deck);
        std::vector<std::string> start;
        for (const std::string& name : setup.startCards[i])
            if (catalogue_->getCardData(name)) start.push_back(name);
        s.deck.insert(s.deck.begin(), start.begin(), start.end());
        // Counts only the names the catalogue knew, to match what was really put at the front of
        // the deck.
        s.startCount = static_cast<int>(start.size());
        s.commandPoints = setup.mission ? setup.commandPoints[i]
                                        : commandPointsFor(setup.commandPoints[i], setup.factionCounts[i]);
        s.victoryGoal = setup.victoryGoals[i];
    }
    _dealStartCards();
    _dealHands();
    _openTactics();
    return true;
}

// Each position swaps with one drawn from the whole list, using one draw per card. Another shuffle
// method would give other decks for the same seed. An empty list skips the loop, so the remainder
// by n never divides by zero.
void BattleCore::_shuffle(std::vector<std::string>& names) {
    const size_t n = names.size();
    for (size_t i = 0; i < n; ++i) std::swap(names[i], names[state_.random.next() % n]);
}

std::unique_ptr<VarnCardData> BattleCore::_newRecord(const std::string& name) const {
    const VarnCardData* source = catalogue_->getCardData(name);
    return source ? source->clone() : nullptr;
}

int BattleCore::_createCard(int side, const std::string& name, int area) {
    std::unique_ptr<VarnCardData> record = _newRecord(name);
    // An unknown name returns 0 before a tag is used up or an event sent.
    if (!record) return 0;
    record->setTypeAllyStart(side == 1);
    record->setTypeEnemyStart(side == 2);
    const int tag = state_.side(side).nextTag++;
    state_.cards.emplace_back(tag, std::move(record));
    state_.cards.back().area = kAreaNone;
    state_.moveCard(tag, area);
    _emit(EventKind::kDealt, tag, 0, area);
    return tag;
}

void BattleCore::_dealStartCards() {
    for (int side = 1; side <= 2; ++side) {
        SideState& s = state_.side(side);
        const int count = std::min(s.startCount, s.cardsLeft());
        for (int i = 0; i < count; ++i) {
            // Dealt names stay in the deck; deckIndex only moves on to the next one.
            const std::string name = s.deck[static_cast<size_t>(s.deckIndex++)];
            const VarnCardData* source = catalogue_->getCardData(name);
            // Only an action card uses up a draw here: for side 1 an even number picks row 6, an
            // odd one row 8.
            const int area = source->getCardType() == VarnCardData::kActionCardType
                                 ? kActionRows[side][state_.random.next() % 2]
                                 : kUnitRowOfSide[side];
            _createCard(side, name, area);
        }
    }
}

void BattleCore::_dealHands() {
    if (state_.over) return;
    // Index 0 stays unused, since sides count from 1. Both needs are fixed before the first card
    // is dealt.
    int need[3] = {0, 0, 0};
    for (int side = 1; side <= 2; ++side) {
        const SideState& s = state_.side(side);
        need[side] = dealCount(s.handSize, state_.countInArea(kHandOfSide[side]), s.cardsLeft());
    }
    for (int side = 1; side <= 2; ++side) {
        SideState& s = state_.side(side);
        for (int i = 0; i < need[side]; ++i)
            _createCard(side, s.deck[static_cast<size_t>(s.deckIndex++)], kHandOfSide[side]);
    }
    _sortCardsInArray();
}

// Highest initiative first, then the higher activation priority; the array's order breaks the ties
// of the action phase. A stable sort gives the same order as the battle's exchange passes.
void BattleCore::_sortCardsInArray() {
    std::stable_sort(state_.cards.begin(), state_.cards.end(), [](const BattleCard& a, const BattleCard& b) {
        const VarnCardData& x = a.data();
        const VarnCardData& y = b.data();
        if (x.getInitiative() != y.getInitiative()) return x.getInitiative() > y.getInitiative();
        return x.getActivatePriority() > y.getActivatePriority();
    });
}

void BattleCore::_openTactics() {
    if (state_.over) return;
    state_.phase = kPhaseTactics;
    ++state_.round;
    for (int side = 1; side <= 2; ++side) {
        SideState& s = state_.side(side);
        s.passed = false;
        s.commandPointsLimit = s.commandPoints;
    }
    // Clearing the mark ends the right to a refund: canPlace lets a table card return to the hand
    // only while it is paid for.
    for (BattleCard& card : state_.cards) card.paid = false;
    // Taken once the round's resets are done; in setUp the hands are dealt by then, so they count
    // in it.
    state_.roundStartDigest = BattleDigest::ofRound(state_);
    _emit(EventKind::kPhaseOpened, 0, state_.round, kPhaseTactics);
}

}  // namespace battle
