// A scripted situation on a real battle: exact cards of the sample set in exact areas with exact
// values, the action phase opened on them as the rules open it, a shot fired by the roads the game
// fires by, and runs to the stop points a test reads state at (a shot resolved, a round ended). The
// battle is the test's, already dealt and in its first tactics phase; the situation replaces the
// dealt cards. Time runs through the test's own stepping; the opponent's cards act only when the
// situation fires them, the computer's own shot is held off.
#pragma once

#include <functional>
#include <initializer_list>
#include <map>
#include <string>
#include <vector>

#include "engine/base/Ref.h"

class VarnCard;
class VarnGame;

namespace varn::test {

// One card of a situation. Values are card-file keys with the exact values the card plays with, as
// its card file would give them (all copies of a statistic at once), e.g. "\"Attack\": 3".
struct SituationCard {
    const char* label;
    const char* id;
    int side;  // 1 the player, 2 the opponent
    int area;  // a table row of its side (2, 6, 8 or 3, 7, 9) or its hand (4 or 5)
    const char* values = "";
};

class BattleSituation {
public:
    // Steps frames until the predicate holds or the simulated seconds are spent; whether it held.
    using RunUntil = std::function<bool(const std::function<bool()>&, double)>;

    BattleSituation(VarnGame* game, RunUntil runUntil);

    // Takes every dealt card out of play and puts these in, in this order in the battle's card
    // array and from left to right within each area; then ends the placement and waits for the
    // action phase and its first actor. False (with a gtest failure) when a card cannot be made or
    // the phase does not open.
    // before runs on the placed cards before the phase opens.
    bool setUp(const std::vector<SituationCard>& cards,
               const std::function<void(BattleSituation&)>& before = nullptr);

    // Ends the placement of a tactics phase and waits for the action phase and its first actor
    // (setUp does it for the first round); false (with a gtest failure) when it does not open.
    bool openActionPhase();

    VarnGame* game() const { return game_; }
    // The labels of the cards lit as the actor's targets, in the battle's card order.
    std::vector<std::string> litTargets() const;
    // The card of the label: the one put there (also after a change of side), or the card that
    // replaced it (same node tag); null when neither is in play.
    VarnCard* card(const std::string& label) const;
    VarnCard* actor() const;

    // The actor fires at the target: a player's actor by the aimed release over the target (the
    // target must be lit), an opponent's through the battle's shot. Waits until the exchange has
    // been resolved and the turn passed on; false when it was not within the time.
    bool fireAt(const std::string& label, double seconds = 5);
    // The player's other road into a shot: the target is zoomed, and a finger taps the zoom view.
    bool fireByZoomAt(const std::string& label, double seconds = 5);
    // The actor passes until no card can act and the round has ended (the next round opened, or the
    // battle over); false when it did not within the time.
    bool runToRoundEnd(double seconds = 10);

private:
    // No effect plays (a release or tap meanwhile would fire nothing), then the count of exchanges
    // resolved so far; -1 (with a gtest failure) when an effect still plays.
    int _resolvedWhenQuiet(double seconds);

    VarnGame* game_;
    RunUntil runUntil_;
    struct Placed {
        // Held, so that its address cannot pass to a card made after it has left the battle: a
        // card that died would otherwise be found again in whatever card took its memory.
        engine::RefPtr<engine::Ref> node;
        int tag;
    };
    std::map<std::string, Placed> placed_;
};

}  // namespace varn::test
