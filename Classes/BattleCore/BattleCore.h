// One battle's rules over its plain state: set up from two decks and a seed, it takes commands
// (place, fire, pass, concede) and resolves each at once, appending the events a viewer must show in
// order. Nothing waits for an animation; a command the rules do not allow is logged, changes
// nothing and returns false. The core owns its state; the catalogue it reads card records from is
// the caller's and must outlive it.
//
// One class, defined across files by role: BattleCoreSetup.cpp (set-up, shuffles and deals),
// BattleCoreTactics.cpp (placement and Begin), BattleCoreAction.cpp (the action phase's order of
// actors and its passes), BattleCoreHits.cpp (shots, hits, splash, blasts, damage, heals, deaths),
// BattleCoreHitEffects.cpp (what a hit's abilities change, transformations and side changes),
// BattleCoreRoundEnd.cpp (the round end's changes, fatigue, victory and the next round).
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "Classes/BattleCore/BattleCommand.h"
#include "Classes/BattleCore/BattleEvent.h"
#include "Classes/BattleCore/BattleState.h"
#include "Classes/BattleCore/BattleTargetRules.h"

class VarnAllCardData;
class VarnCampaignSetting;

namespace battle {

struct BattleSetup {
    uint64_t seed = 0;
    int gameType = 0;
    // Card names per side, in the deck's order before the shuffle.
    std::array<std::vector<std::string>, 2> decks;
    std::array<int, 2> commandPoints{10, 10};
    // Factions of each deck; a point less for every one beyond the first (not for a mission).
    std::array<int, 2> factionCounts{1, 1};
    std::array<int, 2> victoryGoals{10, 10};
    // A mission's cards put straight onto the table first, in front of the shuffled rest.
    std::array<std::vector<std::string>, 2> startCards;
    bool shuffle = true;
    // The developer test switch skips fatigue.
    bool fatigue = true;
    // Where the records come from; the shared catalogue when null.
    const VarnAllCardData* catalogue = nullptr;
    // The mission's rules of a campaign battle, or null; the caller's.
    const VarnCampaignSetting* mission = nullptr;
};

class BattleCore {
public:
    // Cards to deal: what the hand lacks of its size, no more than the pack holds.
    static int dealCount(int handSize, int cardsInHand, int cardsInPack);
    // The side's command points: one less for every faction beyond the first.
    static int commandPointsFor(int points, int factionCount);

    // Shuffles, deals and opens the first tactics phase; false (and logged) without a catalogue.
    bool setUp(const BattleSetup& setup);
    // Resolves one command at once; false when the rules refuse it, and then nothing changed.
    bool apply(const BattleCommand& command);

    const BattleState& state() const { return state_; }
    // Every event since the set-up, in order.
    const BattleEvents& events() const { return events_; }
    uint64_t digest() const;

    // ----- questions the computer and a viewer ask -----
    bool canPlace(int tag, int area) const;
    // Whether the side could put any of its hand cards onto its table now.
    bool canPlaceAny(int side) const;
    bool hasCardOnTable(int side) const;
    bool isTarget(int actorTag, int targetTag) const;
    std::vector<int> targetsOf(int actorTag) const;
    // A draw from the rules' stream, for the computer's choice of where in a row a card goes.
    int draw(int count) { return state_.random.below(count); }
    // Whose turn it is: the acting card's side in the action phase, 0 otherwise.
    int sideToAct() const;

private:
    // ----- set-up and deals (BattleCoreSetup.cpp) -----
    void _shuffle(std::vector<std::string>& names);
    std::unique_ptr<VarnCardData> _newRecord(const std::string& name) const;
    int _createCard(int side, const std::string& name, int area);
    void _dealHands();
    void _dealStartCards();
    void _sortCardsInArray();
    void _openTactics();

    // ----- tactics (BattleCoreTactics.cpp) -----
    bool _place(const BattleCommand& command);
    bool _passTactics(int side);

    // ----- action phase (BattleCoreAction.cpp) -----
    void _openAction();
    void _setNextCardMove();
    bool _isCardActiveThisTarget();
    int _getCardActiveThisRuleHonesty(int last, int candidate) const;
    bool _passAction(int side);
    void _actorDone();
    CardView _view(const BattleCard& card) const;
    bool _detectorFor(const BattleCard& active) const;

    // ----- hits (BattleCoreHits.cpp) -----
    bool _fire(const BattleCommand& command);
    void _hit(int actorTag, int targetTag);
    void _splash(int actorTag, int neighbourTag);
    void _hitAmount(int actorTag, int targetTag, int amount);
    void _blasts();
    void _damage(BattleCard& card, int damage);
    void _heal(BattleCard& card, int amount);
    void _addHealth(BattleCard& card, int delta);
    void _changeHealth(BattleCard& card, int delta);
    void _kill(BattleCard& card);
    void _disable(BattleCard& card, bool disabled);
    void _globalDisable(BattleCard& card, bool disabled);
    void _setNoTarget(BattleCard& card, bool noTarget);

    // ----- hit effects (BattleCoreHitEffects.cpp) -----
    void _applyAbilitySteps(int actorTag, int targetTag, int amount);
    int _replaceCard(int tag, const std::string& name);
    void _sendToHand(BattleCard& card, int hand);
    void _retag(BattleCard& card);

    // ----- auras, gains, inspires and triggers (BattleCoreAbilities.cpp) -----
    static constexpr int kTriggerActingCard = 1;
    static constexpr int kTriggerDamagedCard = 2;
    int _coverOf(int actorTag, int targetTag) const;
    void _triggers(int tag, int kind);
    void _inspireMadeMove(int tag);
    void _forgetDeadLinks(int tag);
    void _takeBackGainedLife();
    void _setAuraActive(int tag);

    // ----- round end (BattleCoreRoundEnd.cpp) -----
    void _roundEnd();
    void _fatigue();
    void _deadMoveActivity();
    void _applyChangesER();
    void _applyChangesERFinal();
    void _moveEnticeCards();
    void _deleteDeadCards();
    int _missionVerdict() const;
    std::array<int, 2> _victoryPoints() const;
    void _gameOver(int winner, int how);

    void _emit(EventKind kind, int tag = 0, int other = 0, int value = 0) {
        events_.push_back({kind, tag, other, value});
    }

    BattleState state_;
    BattleEvents events_;
    const VarnAllCardData* catalogue_ = nullptr;
    const VarnCampaignSetting* mission_ = nullptr;
    // Blasts of explosive cards that died and have not gone off yet: tag and value.
    std::vector<std::pair<int, int>> blasts_;
    // The tag the last side change gave a card.
    int lastRetag_ = 0;
};

}  // namespace battle
