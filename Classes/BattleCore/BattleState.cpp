/*
 * Looks up, moves and removes cards by tag. A card's place is held twice, as the area in its own
 * entry and as its tag in that area's row, and moving or removing updates both together. Tag 0
 * stands for no card throughout.
 */
#include "Classes/BattleCore/BattleState.h"

#include <algorithm>

namespace battle {

namespace {

// A template so that the const and the plain lookup share one search. The pointer leads into the
// cards vector, so adding or removing cards can invalidate it.
template <typename Cards>
auto* findCard(Cards& cards, int tag) {
    auto found =
        std::find_if(cards.begin(), cards.end(), [tag](const BattleCard& c) { return c.tag == tag; });
    return found == cards.end() ? nullptr : &*found;
}

bool knownArea(int area) { return area >= 0 && area < kAreaCount; }

}  // namespace

BattleCard* BattleState::card(int tag) { return tag ? findCard(cards, tag) : nullptr; }

const BattleCard* BattleState::card(int tag) const { return tag ? findCard(cards, tag) : nullptr; }

const std::vector<int>& BattleState::row(int area) const {
    static const std::vector<int> kNone;
    return knownArea(area) ? rows[static_cast<size_t>(area)] : kNone;
}

int BattleState::leftOf(int tag) const {
    const BattleCard* c = card(tag);
    if (!c || !knownArea(c->area)) return 0;
    const std::vector<int>& r = row(c->area);
    auto at = std::find(r.begin(), r.end(), tag);
    return at == r.end() || at == r.begin() ? 0 : *(at - 1);
}

int BattleState::rightOf(int tag) const {
    const BattleCard* c = card(tag);
    if (!c || !knownArea(c->area)) return 0;
    const std::vector<int>& r = row(c->area);
    auto at = std::find(r.begin(), r.end(), tag);
    return at == r.end() || at + 1 == r.end() ? 0 : *(at + 1);
}

// The slot counts after the card has left its old row: in a row of 5, 7, 9, moving 5 to slot 1 of
// the same row gives 7, 5, 9. A slot past the end is cut to the end.
void BattleState::moveCard(int tag, int area, int slot) {
    BattleCard* c = card(tag);
    if (!c || !knownArea(area)) return;
    std::vector<int>& from = rows[static_cast<size_t>(c->area)];
    from.erase(std::remove(from.begin(), from.end(), tag), from.end());
    std::vector<int>& to = rows[static_cast<size_t>(area)];
    const size_t at = slot < 0 ? to.size() : std::min(static_cast<size_t>(slot), to.size());
    to.insert(to.begin() + static_cast<std::ptrdiff_t>(at), tag);
    c->area = area;
}

void BattleState::removeCard(int tag) {
    BattleCard* c = card(tag);
    if (!c) return;
    // The row is cleaned first because c points into cards and its area can't be read through it
    // after the erase below.
    std::vector<int>& from = rows[static_cast<size_t>(c->area)];
    from.erase(std::remove(from.begin(), from.end(), tag), from.end());
    cards.erase(
        std::find_if(cards.begin(), cards.end(), [tag](const BattleCard& x) { return x.tag == tag; }));
    // Tags kept elsewhere are cleared too, so that no turn or duel still refers to the removed
    // card.
    if (actor == tag) actor = 0;
    if (previousActor == tag) previousActor = 0;
    for (BattleCard& other : cards)
        if (other.duelistTag == tag) other.duelistTag = 0;
}

}  // namespace battle
