#include "store/VarnSeal.h"

#include <array>
#include <cctype>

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

}  // namespace

bool text(VarnDBConnection& db, int set, const std::string& link, std::string& out, int* collected) {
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
    out = link;
    if (info.shape == Shape::kPair) {
        const int first = table.empty() ? 0 : table.integer(0, 0);
        const int second = table.empty() ? 0 : table.integer(0, 1);
        out += VarnDBConnection::format("%d%d", first, second);
    } else {
        int nonZero = 0;
        for (size_t row = 0; row < table.size(); ++row) {
            const int value = table.integer(row, count);
            out += table.text(row, name);
            out += VarnDBConnection::format("%d", value);
            if (value != 0) ++nonZero;
        }
        if (collected) *collected = nonZero;
    }
    out += link;
    return true;
}

bool seal(VarnDBConnection& db, int set) {
    std::string key;
    std::string next;
    std::string body;
    int collected = 0;
    if (!sealKey(key) || !readLink(db, "CryptoNext", set, next) || !text(db, set, next, body, &collected)) {
        engine::logLine(varn_db::kUpdateFailed);
        return false;
    }
    if (set == kCollectionSet && !updateCardCollected(db, collected)) return false;
    const std::string param = SHA1::getString(body);
    const std::string link = SHA1::getString(param + key + param + key);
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
    std::string current;
    std::string body;
    if (!sealKey(key) || !readLink(db, "CryptoCurrent", set, current) || !text(db, set, current, body)) {
        return State::kError;
    }
    auto stored = db.query(VarnDBConnection::format("select CryptoParam from GameCrypto where Id = %d", set));
    if (!stored.ok) return State::kError;
    if (!stored.empty() && stored.text(0, 0) == SHA1::getString(body)) return State::kMatch;
    if (report) text(db, set, std::string(), *report);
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
