// What the two players of a matched game exchange during their battle, in the services' data base,
// per game and side (0 the host, 1 the joiner): each side's pack, its card positions of each round,
// the steps of the game in order (one numbering for both sides), the emotes waiting for a side,
// each side's game over (recorded once) and when each side was last heard of. The rows go with
// their game when the lobby drops it.
#pragma once

#include <cstdint>
#include <ctime>
#include <optional>
#include <string>
#include <vector>

#include "tools/services/Sqlite.h"

namespace services {

struct BattlePack {
    std::vector<std::string> cardNames;
    std::string cardBack;
    std::string fractionFilter;
};

struct BattlePosition {
    int64_t cardTag = 0;
    int64_t areaTag = 0;
    int64_t placeInArea = 0;
};

struct BattleStep {
    int64_t number = 0;
    int64_t cardActive = 0;
    int64_t cardTarget = 0;
};

class BattleStore {
public:
    static constexpr int kSides = 2;

    explicit BattleStore(SqliteDatabase& db);

    bool createSchema();

    // The side is heard of now; the seconds the other side has been silent (counted from the
    // battle's first message when it has sent none).
    int64_t noteSide(int64_t game, int side, time_t now);

    // The side's first pack counts; a later one changes nothing.
    bool setPack(int64_t game, int side, const BattlePack& pack);
    std::optional<BattlePack> pack(int64_t game, int side) const;

    // The side's positions of the round, in place of any sent before for it.
    bool setPositions(int64_t game, int side, int64_t round, const std::vector<BattlePosition>& positions);
    std::vector<BattlePosition> positions(int64_t game, int side, int64_t round) const;
    // Whether the side has sent a placement of the round that holds a card.
    bool hasPositions(int64_t game, int side, int64_t round) const;

    // What became of a side's steps: the number of its last step in place (stored now, or before with
    // the same values), -1 when none is; and whether one was refused because another step holds its
    // number. A step that leaves a gap waits.
    struct StepsResult {
        int64_t lastInPlace = -1;
        bool taken = false;
    };
    // Stores the steps that continue the game's sequence, in their order; the first step that is not
    // in place stops the rest, so a side's steps never pass one of its own that is missing.
    StepsResult addSteps(int64_t game, int side, const std::vector<BattleStep>& steps);
    // The step of that number when the other side sent it.
    std::optional<BattleStep> opponentStep(int64_t game, int side, int64_t number) const;

    // The first game over of a side counts; later ones change nothing.
    bool setGameOver(int64_t game, int side, const std::string& winStatus);
    // Empty while the side has not ended its game.
    std::string gameOver(int64_t game, int side) const;

    // An emote the side sent, kept for the other side's next reply.
    bool addEmote(int64_t game, int fromSide, const std::string& name);
    // The emotes waiting for the side, oldest first; they are given once.
    std::vector<std::string> takeEmotes(int64_t game, int side);

    // Games whose sides have both ended and were last heard of at or before the time.
    std::vector<int64_t> finishedGames(time_t lastHeardBy) const;
    // The rows of games the lobby no longer holds.
    void dropOrphans();

private:
    SqliteDatabase& db_;
};

}  // namespace services
