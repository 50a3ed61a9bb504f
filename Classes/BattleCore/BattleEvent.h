// What the rules tell a viewer, in the order the player must see it. Each event names the card it
// is about by tag; `other` is a second card (the target of a shot, the card that replaced another),
// `value` a number (damage, health, area, points), as each kind says.
#pragma once

#include <cstdint>
#include <vector>

namespace battle {

enum class EventKind : uint8_t {
    kDealt,         // tag dealt from its pack into area `value`
    kPhaseOpened,   // phase `value` (1 tactics, 2 action) of round `other`
    kPlaced,        // tag put into area `value` (`other`: the area it came from)
    kActorChosen,   // tag acts next
    kNoTarget,      // tag found no target (attempt `value`)
    kShot,          // tag fires at `other` (`value` 1 for a blast or splash ball)
    kHit,           // tag loses `value` points of health (already counted down)
    kShieldTook,    // tag's force shield took a hit of `value`
    kHealed,        // tag gains `value` health
    kValueChanged,  // tag's ability values changed (the viewer refreshes its badges and icons)
    kDied,          // tag died
    kRevived,       // tag lives again with `value` health
    kTransformed,   // tag's card became the card `other` names by index in the catalogue walk
    kSideChanged,   // tag now plays for side `value`
    kSentToHand,    // tag went back to hand `value`
    kPassed,        // tag (or side `value` in the tactics phase, tag 0) passed
    kFatigue,       // side `value` suffers fatigue
    kRoundEnded,    // round `value` ended
    kRemoved,       // tag left the table (dead)
    kGameOver,      // side `value` won (`other`: 1 conceded, 2 by a stalled battle)
};

struct BattleEvent {
    EventKind kind;
    int tag = 0;
    int other = 0;
    int value = 0;
    bool operator==(const BattleEvent&) const = default;
};

using BattleEvents = std::vector<BattleEvent>;

}  // namespace battle
