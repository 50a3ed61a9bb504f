// The areas of the battle table, numbered once for the battle, its rules and its placements. In a
// side's placement as it sends it: each of its cards lies not
// placed yet, in its hand or in one of its three rows, numbered as that side numbers them; the
// receiver mirrors each row onto the other side's. The device that reads a placement and the
// service that keeps it check against this one list, so neither takes what the other refuses.
#pragma once

struct VarnBoardAreas {
    static constexpr int kNone = 0;
    static constexpr int kUnits = 2;
    static constexpr int kOpponentUnits = 3;
    static constexpr int kHand = 4;
    static constexpr int kOpponentHand = 5;
    static constexpr int kActions1 = 6;
    static constexpr int kOpponentActions1 = 7;
    static constexpr int kActions2 = 8;
    static constexpr int kOpponentActions2 = 9;
    // The packs never travel in a placement; the battle numbers them after the rows.
    static constexpr int kPack = 10;
    static constexpr int kOpponentPack = 11;
    // A row holds a handful of cards; a place number beyond this is no place.
    static constexpr int kMaxPlaceInArea = 100;

    // The sender's row and where it lies on the receiver's table: the first row faces the first,
    // the second the third and the third the second.
    struct Mirror {
        int sent;
        int here;
    };
    static constexpr Mirror kMirroredRows[] = {
        {kUnits, kOpponentUnits},
        {kActions1, kOpponentActions2},
        {kActions2, kOpponentActions1},
    };
    // Where a card lies that the sender has not put on its table.
    static constexpr int kUnplaced[] = {kNone, kHand};

    // The receiver's row for a row the sender sent; 0 for anything else.
    static constexpr int mirroredRow(int sent) {
        for (const Mirror& row : kMirroredRows)
            if (row.sent == sent) return row.here;
        return 0;
    }
    static constexpr bool isUnplaced(int area) {
        for (int unplaced : kUnplaced)
            if (unplaced == area) return true;
        return false;
    }
    // An area a placement may name.
    static constexpr bool isSentArea(int area) { return isUnplaced(area) || mirroredRow(area) != 0; }
};
