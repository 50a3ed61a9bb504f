#include "store/VarnRecordSql.h"

#include <climits>

#include "engine/platform/Log.h"
#include "store/VarnDBConnection.h"

namespace varn_records {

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
    return VarnDBConnection::format("max(min(%s, %d), %lld)", sum.c_str(), INT_MAX, floor);
}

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

void setFlagAt(std::vector<bool>& flags, size_t index, bool value) {
    if (flags.size() <= index) flags.resize(index + 1, false);
    flags[index] = value;
}

bool acceptCards(const VarnWorkingDB::CardList& cards, const char* operation) {
    for (const auto& [name, count] : cards) {
        if (name.empty() || count < 0) {
            engine::log("%s: refused a list with an empty name or a negative count", operation);
            return false;
        }
    }
    return true;
}

}  // namespace varn_records
