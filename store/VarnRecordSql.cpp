/*
 * Builds SQL text for the record queries and turns query tables into ints and pairs. appendPairs()
 * and loadSealedRow() settle whether the read succeeded before they write to their outputs, so a
 * failed read leaves the caller's values alone. The card list check and the flag setter touch no
 * data base.
 */
#include "store/VarnRecordSql.h"

#include <climits>

#include "engine/platform/Log.h"
#include "store/VarnDBConnection.h"

namespace varn_records {

// Example: 5%_a becomes %5\%\_a%. The escape character is escaped as well, or a backslash in the
// text would be read as escaping what follows it.
std::string containsPattern(std::string_view text) {
    std::string pattern = "%";
    for (const char c : text) {
        if (c == '%' || c == '_' || c == kLikeEscape) pattern.push_back(kLikeEscape);
        pattern.push_back(c);
    }
    pattern.push_back('%');
    return pattern;
}

std::string clampedAdd(std::string_view column, int delta, bool floorAtZero) {
    const std::string sum =
        VarnDBConnection::format("%.*s + %d", static_cast<int>(column.size()), column.data(), delta);
    const long long floor = floorAtZero ? 0 : INT_MIN;
    // SQLite adds in 64 bits, so the sum can leave the int range and is cut back afterwards.
    // Credits of 30 with delta -50 and the zero floor: max(min(Credits + -50, 2147483647), 0)
    // gives 0.
    return VarnDBConnection::format("max(min(%s, %d), %lld)", sum.c_str(), INT_MAX, floor);
}

// A NULL in the first row is no failure: it reads as empty text and gives 0, not the fallback.
int singleInt(const VarnDBTable& table, int fallback) {
    if (!table.ok || table.empty() || table.columns.empty()) return fallback;
    return table.integer(0, 0);
}

bool appendPairs(const VarnDBTable& table, std::string_view nameColumn, std::string_view countColumn,
                 VarnWorkingDB::CardList& out) {
    std::vector<int> at;
    if (!table.ok || !table.columnsNamed({nameColumn, countColumn}, at)) return false;
    for (size_t row = 0; row < table.size(); ++row)
        out.emplace_back(table.text(row, at[0]), table.integer(row, at[1]));
    return true;
}

int loadSealedRow(VarnWorkingDB& store, int set, const char* query, std::string_view firstColumn,
                  std::string_view secondColumn, int& first, int& second) {
    int rows = 0;
    int readFirst = 0;
    int readSecond = 0;
    const auto result =
        store._runSealed(set, VarnWorkingDB::SealCheck::kResetAndStop, false, [&](VarnDBConnection& db) {
            auto table = db.query(query);
            std::vector<int> at;
            if (!table.ok || !table.columnsNamed({firstColumn, secondColumn}, at)) return false;
            rows = static_cast<int>(table.size());
            if (rows > 0) {
                readFirst = table.integer(0, at[0]);
                readSecond = table.integer(0, at[1]);
            }
            return true;
        });
    // Tested before ok, so a broken set zeroes the outputs whatever ok says.
    if (result.broken) {
        first = 0;
        second = 0;
        return 0;
    }
    if (!result.ok || rows == 0) return 0;
    first = readFirst;
    second = readSecond;
    return rows;
}

void setFlagAt(std::vector<bool>& flags, size_t index, bool value) {
    if (flags.size() <= index) flags.resize(index + 1, false);
    flags[index] = value;
}

bool acceptCards(const VarnWorkingDB::CardList& cards, const char* operation) {
    // An empty list, a count of 0 and repeated names all pass.
    for (const auto& [name, count] : cards) {
        if (name.empty() || count < 0) {
            engine::log("%s: refused a list with an empty name or a negative count", operation);
            return false;
        }
    }
    return true;
}

}  // namespace varn_records
