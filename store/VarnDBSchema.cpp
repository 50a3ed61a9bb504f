/*
 * Reads sqlite_master into a map of objects whose SQL is cut into tagged tokens, and compares two
 * such maps by key and token list. Both schemas must be filled by read() first and its result
 * checked: after a failed read the map is empty, and an empty schema holds nothing unknown to
 * another. differenceTo() runs unknownTo() first and then walks the expected side, so together
 * they cover extra, missing and changed objects. Each comparison stops at the first difference it
 * finds.
 */
#include "store/VarnDBSchema.h"

#include <cctype>
#include <string_view>

#include "store/VarnDBConnection.h"

namespace {

constexpr std::string_view kTwoCharacterOperators[] = {"<=", ">=", "<>", "!=", "==", "||", "<<", ">>"};

std::string lower(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

bool isWordStart(char c) { return std::isalpha(static_cast<unsigned char>(c)) || c == '_'; }
bool isWordPart(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '$'; }

// From the quote at start to its closing quote (a doubled quote stands for one); end when unclosed.
size_t quotedEnd(std::string_view sql, size_t start, char close) {
    size_t i = start + 1;
    while (i < sql.size()) {
        if (sql[i] == close) {
            // A doubled closing quote is skipped as a pair, so 'it''s' ends at its last quote and
            // not in the middle. Brackets have no such doubling in SQLite: the first ] ends the
            // name.
            if (close != ']' && i + 1 < sql.size() && sql[i + 1] == close) {
                i += 2;
                continue;
            }
            return i + 1;
        }
        ++i;
    }
    return sql.size();
}

bool isRoutine(const std::string& type) { return type == "trigger" || type == "view"; }

// One statement as the words, names, numbers, text values and signs it is made of.
std::vector<std::string> tokens(const std::string& text) {
    // The first character of each token tells its kind: ' for a text value, n for a name or
    // keyword, # for a number, p for a sign. Without it the name [5] and the number 5 would
    // compare equal. Example: "Id" <= 5 gives nid, p<= and #5.
    const std::string_view sql(text);
    std::vector<std::string> out;
    size_t i = 0;
    while (i < sql.size()) {
        const char c = sql[i];
        if (std::isspace(static_cast<unsigned char>(c))) {
            ++i;
        } else if (sql.substr(i, 2) == "--") {
            const size_t end = sql.find('\n', i);
            i = end == std::string_view::npos ? sql.size() : end + 1;
        } else if (sql.substr(i, 2) == "/*") {
            const size_t end = sql.find("*/", i + 2);
            i = end == std::string_view::npos ? sql.size() : end + 2;
        } else if (c == '\'') {
            // A text value stays exactly as written.
            const size_t end = quotedEnd(sql, i, '\'');
            out.push_back("'" + std::string(sql.substr(i, end - i)));
            i = end;
        } else if (c == '[' || c == '"' || c == '`') {
            // A quoted name is the name: [Id], "Id", `Id` and Id are one.
            const size_t end = quotedEnd(sql, i, c == '[' ? ']' : c);
            // A quote that is the last character of the text spans only 1; the test keeps the
            // unsigned subtraction from wrapping.
            const size_t inner = end - i >= 2 ? end - i - 2 : 0;
            out.push_back("n" + lower(sql.substr(i + 1, inner)));
            i = end;
        } else if (isWordStart(c)) {
            size_t end = i + 1;
            while (end < sql.size() && isWordPart(sql[end])) ++end;
            out.push_back("n" + lower(sql.substr(i, end - i)));
            i = end;
        } else if (std::isdigit(static_cast<unsigned char>(c))) {
            // Letters are taken too, so 0x1F and 1e5 stay one token each.
            size_t end = i + 1;
            while (end < sql.size() &&
                   (std::isalnum(static_cast<unsigned char>(sql[end])) || sql[end] == '.'))
                ++end;
            out.push_back("#" + lower(sql.substr(i, end - i)));
            i = end;
        } else {
            size_t length = 1;
            for (std::string_view op : kTwoCharacterOperators) {
                if (sql.substr(i, 2) == op) length = 2;
            }
            out.push_back("p" + std::string(sql.substr(i, length)));
            i += length;
        }
    }
    return out;
}

}  // namespace

bool VarnDBSchema::read(VarnDBConnection& db) {
    objects_.clear();
    VarnDBTable table = db.query("SELECT type, name, sql FROM sqlite_master");
    if (!table.ok) return false;
    for (const auto& row : table.rows) {
        // SQLite's automatic indexes have NULL for their SQL, which gives an empty definition, so
        // they are compared by type and name alone.
        Object object{lower(row[0]), row[1], tokens(row[2])};
        objects_[object.type + " " + lower(object.name)] = std::move(object);
    }
    return true;
}

std::string VarnDBSchema::unknownTo(const VarnDBSchema& expected) const {
    for (const auto& [key, object] : objects_) {
        auto it = expected.objects_.find(key);
        if (it == expected.objects_.end())
            return object.type + " " + object.name + " is not one of the game's";
        // A table or index that is defined otherwise passes here; differenceTo() catches it in its
        // own loop.
        if (isRoutine(object.type) && it->second.definition != object.definition)
            return object.type + " " + object.name + " is not the game's";
    }
    return {};
}

std::string VarnDBSchema::differenceTo(const VarnDBSchema& expected) const {
    if (std::string unknown = unknownTo(expected); !unknown.empty()) return unknown;
    for (const auto& [key, object] : expected.objects_) {
        auto it = objects_.find(key);
        if (it == objects_.end()) return object.type + " " + object.name + " is missing";
        if (it->second.definition != object.definition)
            return object.type + " " + object.name + " is defined otherwise";
    }
    return {};
}
