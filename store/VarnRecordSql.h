// Small pieces that the player-record queries of VarnWorkingDB share: literal-text LIKE patterns,
// clamped additions, single values and the checks of card lists that come from callers.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "store/VarnWorkingDB.h"

class VarnDBTable;

namespace varn_records {

// The sealed data sets.
inline constexpr int kCreditsSet = 1;
inline constexpr int kBoostersSet = 2;
inline constexpr int kCollectionSet = 3;
inline constexpr int kDraftCardsSet = 4;
inline constexpr int kDraftSettingSet = 5;

// The escape character of the patterns below; statements add "escape '\'" after the pattern.
inline constexpr char kLikeEscape = '\\';

// A LIKE pattern that matches any text containing the given text literally: "%" and "_" in it
// stop being wildcards.
std::string containsPattern(std::string_view text);

// SQL for column + delta kept within the range the store reads back as an int, floored at 0
// when floorAtZero is set; for "SET column = ...".
std::string clampedAdd(std::string_view column, int delta, bool floorAtZero);

// The first value of a query's first row; fallback when it failed or gave no row.
int singleInt(const VarnDBTable& table, int fallback);

// Appends (name, count) of every row, the columns found by name; false when one is missing.
bool appendPairs(const VarnDBTable& table, std::string_view nameColumn, std::string_view countColumn,
                 VarnWorkingDB::CardList& out);

// Reads two integer columns of a sealed set's single row after checking the set: a broken set is
// reset and gives 0 with both outputs zeroed; a failed read or no row gives 0 and leaves them.
// Returns the number of rows.
int loadSealedRow(VarnWorkingDB& store, int set, const char* query, std::string_view firstColumn,
                  std::string_view secondColumn, int& first, int& second);

// flags[index] = value, growing the list with false when it is shorter.
void setFlagAt(std::vector<bool>& flags, size_t index, bool value);

// False, with one log line naming the operation, when a name is empty or a count is negative:
// such a list is refused whole so that nothing of it is written.
bool acceptCards(const VarnWorkingDB::CardList& cards, const char* operation);

}  // namespace varn_records
