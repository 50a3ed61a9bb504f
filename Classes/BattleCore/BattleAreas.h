// The areas of the table as the battle numbers them, the sides they belong to and the card tags of
// each side. Side 1 is the player at the bottom, side 2 the opponent at the top.
#pragma once

#include "data/VarnBoardAreas.h"

namespace battle {

constexpr int kAreaNone = VarnBoardAreas::kNone;
constexpr int kAreaUnits1 = VarnBoardAreas::kUnits;
constexpr int kAreaUnits2 = VarnBoardAreas::kOpponentUnits;
constexpr int kAreaHand1 = VarnBoardAreas::kHand;
constexpr int kAreaHand2 = VarnBoardAreas::kOpponentHand;
constexpr int kAreaActions1First = VarnBoardAreas::kActions1;
constexpr int kAreaActions2First = VarnBoardAreas::kOpponentActions1;
constexpr int kAreaActions1Second = VarnBoardAreas::kActions2;
constexpr int kAreaActions2Second = VarnBoardAreas::kOpponentActions2;
constexpr int kAreaPack1 = VarnBoardAreas::kPack;
constexpr int kAreaPack2 = VarnBoardAreas::kOpponentPack;
constexpr int kAreaCount = kAreaPack2 + 1;

constexpr int kFirstTag1 = 20000;
constexpr int kFirstTag2 = 30000;

// Index 0 unused, so a side number indexes them.
constexpr int kHandOfSide[] = {0, kAreaHand1, kAreaHand2};
constexpr int kUnitRowOfSide[] = {0, kAreaUnits1, kAreaUnits2};
constexpr int kRowsOfSide[][3] = {{0, 0, 0}, {2, 6, 8}, {3, 7, 9}};

constexpr int sideOfTag(int tag) { return tag >= kFirstTag2 ? 2 : 1; }
constexpr int otherSide(int side) { return side == 1 ? 2 : 1; }
constexpr bool isHand(int area) { return area == kAreaHand1 || area == kAreaHand2; }
constexpr bool isTableRow(int area) { return area == 2 || area == 3 || (area >= 6 && area <= 9); }
// The side whose rows an area is (0 for neither).
constexpr int sideOfRow(int area) { return isTableRow(area) ? (area % 2 == 0 ? 1 : 2) : 0; }
// 6 and 8, and 7 and 9, are one area for a command-point pool.
constexpr bool isSamePool(int from, int to) {
    auto pool = [](int area) { return area == 8 ? 6 : area == 9 ? 7 : area; };
    return pool(from) == pool(to);
}

}  // namespace battle
