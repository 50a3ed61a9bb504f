#include "store/VarnSeal.h"

#include <array>
#include <cctype>
#include <vector>

#include "data/SHA1.h"
#include "engine/platform/Config.h"
#include "engine/platform/Log.h"
#include "store/VarnDBConnection.h"
#include "store/VarnDBMessages.h"

namespace varn_seal {
namespace {

constexpr size_t kKeyLength = 30;
constexpr size_t kLinkLength = 40;

enum class Shape { kPair, kRows };

struct SetInfo {
    const char* table;
    const char* rows;
    const char* reset;
    Shape shape;
    const char* nameColumn;  // with countColumn, columns found by name; else read by position
    const char* countColumn;
};

// Sets 1 to 5; the statements are the ones every sealed data base was built with.
constexpr std::array<SetInfo, 5> kSets = {{
    {"PlayerSetting", "select Credits, Raiting from PlayerSetting where Id = 1",
     "UPDATE PlayerSetting SET Credits = 0, Raiting = 0 where Id = 1", Shape::kPair, nullptr, nullptr},
    {"ShopBoosters", "select BoosterName, BoosterCount from ShopBoosters order by Id",
     "UPDATE ShopBoosters SET BoosterCount = 0", Shape::kRows, "BoosterName", "BoosterCount"},
    {"ReservCards", "select * from ReservCards order by CardName", "delete from ReservCards", Shape::kRows,
     "CardName", "CardCount"},
    {"DraftCards", "select CardName, CardCount from DraftCards", "delete from DraftCards", Shape::kRows,
     nullptr, nullptr},
    {"DraftSetting", "select Wins, Lives from DraftSetting where Id = 1",
     "UPDATE DraftSetting SET Wins = 0, Lives = 0 where Id = 1", Shape::kPair, nullptr, nullptr},
}};
constexpr int kCollectionSet = 3;

const SetInfo& infoOf(int set) { return kSets[static_cast<size_t>(set >= 1 && set <= 4 ? set - 1 : 4)]; }

bool isKey(const std::string& key) {
    if (key.size() != kKeyLength) return false;
    for (unsigned char c : key) {
        if (!std::isalnum(c)) return false;
    }
    return true;
}

bool isLink(const std::string& link) {
    if (link.size() != kLinkLength) return false;
    for (char c : link) {
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    }
    return true;
}

bool sealKey(std::string& key) {
    key = engine::Config::shared().getString("seal.key");
    if (isKey(key)) return true;
    engine::log("seal key missing or invalid in the configuration");
    return false;
}

bool readLink(VarnDBConnection& db, const char* column, int set, std::string& link) {
    auto table = db.query(VarnDBConnection::format("select %s from GameCrypto where Id = %d", column, set));
    if (!table.ok) return false;
    link = table.empty() ? std::string() : table.text(0, 0);
    return true;
}

bool hasChainRow(VarnDBConnection& db, int set) {
    auto table = db.query(VarnDBConnection::format("select 1 from GameCrypto where Id = %d", set));
    return table.ok && !table.empty();
}

bool updateCardCollected(VarnDBConnection& db, int count) {
    if (db.run(
            VarnDBConnection::format("UPDATE PlayerProfile SET CardCollected = '%d' where Id = 1", count))) {
        return true;
    }
    engine::logLine(varn_db::kUpdateFailed);
    return false;
}

// The set's values in their sealed order, each integer in decimal (with "-" when negative).
bool readValues(VarnDBConnection& db, int set, std::vector<std::string>& values, int* collected) {
    const SetInfo& info = infoOf(set);
    auto table = db.query(info.rows);
    if (!table.ok) return false;
    int name = 0;
    int count = 1;
    if (info.nameColumn) {
        name = table.column(info.nameColumn);
        count = table.column(info.countColumn);
        if (name < 0 || count < 0) return false;
    } else if (table.columns.size() < 2) {
        return false;
    }
    values.clear();
    if (info.shape == Shape::kPair) {
        values.push_back(std::to_string(table.empty() ? 0 : table.integer(0, 0)));
        values.push_back(std::to_string(table.empty() ? 0 : table.integer(0, 1)));
        return true;
    }
    int nonZero = 0;
    for (size_t row = 0; row < table.size(); ++row) {
        const int value = table.integer(row, count);
        values.push_back(table.text(row, name));
        values.push_back(std::to_string(value));
        if (value != 0) ++nonZero;
    }
    if (collected) *collected = nonZero;
    return true;
}

// The text the first data bases were sealed over: the link, the values joined, the link again.
// It cannot tell 500 and 1200 from 500120 and 0; only files sealed that way are still read with it.
std::string legacyText(const std::string& link, const std::vector<std::string>& values) {
    std::string text = link;
    for (const auto& value : values) text += value;
    return text + link;
}

// The text sealed now: the set's number, then the link and every value each after its length, so
// no two sets of values (nor one set's values under another set's seal) give the same text.
std::string sealedText(int set, const std::string& link, const std::vector<std::string>& values) {
    std::string text = "set" + std::to_string(set);
    auto add = [&text](const std::string& piece) { text += std::to_string(piece.size()) + ":" + piece; };
    add(link);
    for (const auto& value : values) add(value);
    return text;
}

// The seal over the text, and the link for the next seal: both need the key, which the file never holds.
std::string sealOf(const std::string& key, int set, const std::string& link,
                   const std::vector<std::string>& values) {
    return SHA1::hmac(key, sealedText(set, link, values));
}

std::string nextLinkOf(const std::string& key, const std::string& param) {
    return SHA1::hmac(key, "next" + param);
}

// The first way of linking: every row sealed that way holds this next to its seal.
std::string legacyNextLinkOf(const std::string& key, const std::string& param) {
    return SHA1::getString(param + key + param + key);
}

struct ChainRow {
    std::string param;
    std::string current;
    std::string next;
};

bool readRow(VarnDBConnection& db, int set, ChainRow& row, bool& found) {
    auto table = db.query(VarnDBConnection::format(
        "select CryptoParam, CryptoCurrent, CryptoNext from GameCrypto where Id = %d", set));
    if (!table.ok) return false;
    found = !table.empty();
    if (found) row = {table.text(0, 0), table.text(0, 1), table.text(0, 2)};
    return true;
}

}  // namespace

bool seal(VarnDBConnection& db, int set) {
    std::string key;
    std::string next;
    std::vector<std::string> values;
    int collected = 0;
    if (!sealKey(key) || !readLink(db, "CryptoNext", set, next) || !readValues(db, set, values, &collected)) {
        engine::logLine(varn_db::kUpdateFailed);
        return false;
    }
    if (set == kCollectionSet && !updateCardCollected(db, collected)) return false;
    const std::string param = sealOf(key, set, next, values);
    const std::string link = nextLinkOf(key, param);
    if (!db.run(VarnDBConnection::format(
                    "UPDATE GameCrypto SET CryptoParam = ?, CryptoCurrent = ?, CryptoNext = ? where Id = %d",
                    set),
                {param, next, link}) ||
        db.changes() != 1) {
        engine::logLine(varn_db::kUpdateFailed);
        return false;
    }
    return true;
}

State check(VarnDBConnection& db, int set, std::string* report) {
    std::string key;
    ChainRow row;
    bool found = false;
    std::vector<std::string> values;
    if (!sealKey(key) || !readRow(db, set, row, found) || !readValues(db, set, values, nullptr)) {
        return State::kError;
    }
    if (found && row.next == legacyNextLinkOf(key, row.param)) {
        // Sealed the first way: judged that way this once, then sealed the way every later check reads.
        if (row.param != SHA1::getString(legacyText(row.current, values))) {
            if (report) *report = legacyText({}, values);
            return State::kBroken;
        }
        if (seal(db, set)) engine::log("sealed set %d moved to the keyed seal", set);
        return State::kMatch;
    }
    if (found && row.param == sealOf(key, set, row.current, values)) return State::kMatch;
    if (report) *report = legacyText({}, values);
    return State::kBroken;
}

bool reset(VarnDBConnection& db, int set) {
    if (!db.run(infoOf(set).reset)) {
        engine::logLine(varn_db::kUpdateFailed);
        return false;
    }
    return seal(db, set);
}

bool sealAll(VarnDBConnection& db, bool skipMissing) {
    for (int set = 1; set <= static_cast<int>(kSets.size()); ++set) {
        if (skipMissing && (!db.hasTable(infoOf(set).table) || !hasChainRow(db, set))) continue;
        if (!seal(db, set)) return false;
    }
    return true;
}

bool insertSeeds(VarnDBConnection& db, int rows) {
    const std::string start = engine::Config::shared().getString("seal.chainStart");
    if (!isLink(start)) {
        engine::log("seal chain start missing or invalid in the configuration");
        engine::logLine(varn_db::kInsertFailed);
        return false;
    }
    for (int i = 0; i < rows; ++i) {
        if (!db.run("insert into [GameCrypto] ([CryptoNext]) values(?)", {start})) {
            engine::logLine(varn_db::kInsertFailed);
            return false;
        }
    }
    return true;
}

}  // namespace varn_seal
