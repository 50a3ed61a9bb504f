// Where a card may be put in the tactics phase and what stops it: the areas each side's cards may
// go to by card type, the survivor that stays, a full row, the points left, and the limit of one
// card on the table. The core and the scene both ask it; each adds what is its own (the core: the
// phase and whether the card was paid for; the scene: whether the node is in play).
#pragma once

class VarnCardData;

namespace battle {

struct PutQuestion {
    const VarnCardData* record = nullptr;
    int side = 0;
    int from = 0;
    int to = 0;
    int countInTo = 0;
    int pointsLeft = 0;
    // Cards of the same name on the side's table, the card itself left out.
    int sameOnTable = 0;
};

enum class PutVerdict { kAllowed, kNoArea, kSurvivor, kWrongType, kFull, kCost, kLimit };

class BattlePutRules {
public:
    // A row holds no more cards than the board's cursor walks through.
    static constexpr int kRowCapacity = 25;

    static PutVerdict check(const PutQuestion& question);
    // Whether the area is one of the side's table rows.
    static bool isSideTable(int side, int area);
};

}  // namespace battle
