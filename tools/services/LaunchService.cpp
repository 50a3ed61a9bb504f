#include "tools/services/LaunchService.h"

#include <vector>

#include "engine/platform/WallClock.h"
#include "tools/services/ServicesLog.h"
#include "tools/services/Signatures.h"

namespace services {

namespace {

constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS Launches (Id INTEGER PRIMARY KEY, GameId INTEGER, PlatformId INTEGER,"
    " LanguageId INTEGER, ActionId INTEGER, Value1 INTEGER, Value2 INTEGER, Time INTEGER);"
    "CREATE TABLE IF NOT EXISTS Breaks (Id INTEGER PRIMARY KEY, GameId INTEGER, PlatformId INTEGER,"
    " LanguageId INTEGER, BreakId INTEGER, Value TEXT, Time INTEGER);"
    "CREATE TABLE IF NOT EXISTS Battles (UserHash TEXT NOT NULL, BattleId INTEGER NOT NULL, GameTime INTEGER,"
    " IsWin INTEGER, Raiting INTEGER, GameType INTEGER, StartCards INTEGER, EndCards INTEGER,"
    " PlayRounds INTEGER, PlayerDeckId INTEGER, FractionTag INTEGER, Time INTEGER,"
    " PRIMARY KEY (UserHash, BattleId));";

// The battle-log columns in the order of the request's fields and of the table's.
constexpr const char* kBattleFields[] = {"id",           "gametime",   "iswin",    "raiting",
                                         "gametype",     "startcards", "endcards", "playrounds",
                                         "playerdeckid", "fractiontag"};
constexpr size_t kBattleFieldCount = std::size(kBattleFields);

ServiceReply accepted() { return ServiceReply::json({{{"error", "0"}}}); }

}  // namespace

const ServiceAction<LaunchService> LaunchService::kActions[] = {
    {"setlaunch", &LaunchService::_setLaunch},
    {"setbreak", &LaunchService::_setBreak},
    {"setbattle", &LaunchService::_setBattle},
};

LaunchService::LaunchService(SqliteDatabase& db, std::string postKey, size_t maxBattleRows)
    : db_(db), postKey_(std::move(postKey)), maxBattleRows_(maxBattleRows) {}

bool LaunchService::createSchema() { return db_.exec(kSchema); }

bool LaunchService::handles(std::string_view action) const { return findAction(kActions, action) != nullptr; }

ServiceReply LaunchService::handle(std::string_view action, const ServiceForm& form) {
    return dispatchAction(*this, kActions, action, form);
}

std::optional<ServiceReply> LaunchService::_checkSigned(const char* action, const char* subjectField,
                                                        const ServiceForm& form) {
    if (auto rejected = checkRequestFields(
            name(), action, form, {"gameid", "platformid", "languageid", "md5", "postkey", subjectField},
            {"gameid", "platformid", "languageid"})) {
        return rejected;
    }
    std::string postKey = form.fieldOr("postkey");
    std::string expected = statisticsSignature(postKey, form.fieldOr("platformid"), form.fieldOr("gameid"),
                                               form.fieldOr("languageid"), form.fieldOr(subjectField));
    if (postKey_.empty() || !sameSecret(postKey, postKey_) || !sameSecret(form.fieldOr("md5"), expected)) {
        log("launch: %s rejected: bad signature", action);
        return ServiceReply::rejection(ServiceReply::kForbidden, "badsignature");
    }
    return std::nullopt;
}

ServiceReply LaunchService::_setLaunch(const ServiceForm& form) {
    if (auto rejected = _checkSigned("setlaunch", "actionid", form)) return *rejected;
    std::string bad = form.firstNotInteger({"actionid", "value1", "value2"});
    if (!bad.empty()) {
        log("launch: setlaunch rejected: field %s is not a number", bad.c_str());
        return ServiceReply::rejection(ServiceReply::kBadRequest, "badfield");
    }
    SqliteStatement insert(
        db_,
        "INSERT INTO Launches (GameId, PlatformId, LanguageId, ActionId, Value1, Value2, Time)"
        " VALUES (?, ?, ?, ?, ?, ?, ?)");
    const char* fields[] = {"gameid", "platformid", "languageid", "actionid", "value1", "value2"};
    int index = 1;
    for (const char* field : fields)
        insert.bind(index++, static_cast<int64_t>(std::stoll(form.fieldOr(field))));
    insert.bind(index, static_cast<int64_t>(engine::WallClock::now()));
    if (!insert.run()) return ServiceReply::rejection(ServiceReply::kServerError, "servererror");
    log("launch: setlaunch action %s", form.fieldOr("actionid").c_str());
    return accepted();
}

ServiceReply LaunchService::_setBreak(const ServiceForm& form) {
    if (auto rejected = _checkSigned("setbreak", "breakid", form)) return *rejected;
    if (!isInteger(form.fieldOr("breakid"))) {
        log("launch: setbreak rejected: field breakid is not a number");
        return ServiceReply::rejection(ServiceReply::kBadRequest, "badfield");
    }
    SqliteStatement insert(db_,
                           "INSERT INTO Breaks (GameId, PlatformId, LanguageId, BreakId, Value, Time)"
                           " VALUES (?, ?, ?, ?, ?, ?)");
    const char* fields[] = {"gameid", "platformid", "languageid", "breakid"};
    int index = 1;
    for (const char* field : fields)
        insert.bind(index++, static_cast<int64_t>(std::stoll(form.fieldOr(field))));
    insert.bind(index++, form.fieldOr("value"));
    insert.bind(index, static_cast<int64_t>(engine::WallClock::now()));
    if (!insert.run()) return ServiceReply::rejection(ServiceReply::kServerError, "servererror");
    log("launch: setbreak %s", form.fieldOr("breakid").c_str());
    return accepted();
}

ServiceReply LaunchService::_setBattle(const ServiceForm& form) {
    if (auto rejected = _checkSigned("setbattle", "id", form)) return *rejected;
    std::string userHash = form.fieldOr("userhash");
    if (!isUserHash(userHash)) {
        log("launch: setbattle rejected: not a user hash");
        return ServiceReply::rejection(ServiceReply::kBadRequest, "baduserhash");
    }
    // Ten parallel ':'-joined lists, one row per position, every value an integer.
    std::vector<std::vector<std::string>> columns;
    for (const char* field : kBattleFields) {
        auto value = form.field(field);
        if (!value) {
            log("launch: setbattle rejected: no field %s", field);
            return ServiceReply::rejection(ServiceReply::kBadRequest, "missingfield");
        }
        columns.push_back(splitList(*value));
    }
    size_t rows = columns[0].size();
    if (rows > maxBattleRows_) {
        log("launch: setbattle rejected: %zu rows", rows);
        return ServiceReply::rejection(ServiceReply::kBadRequest, "toomanyrows");
    }
    for (size_t c = 0; c < kBattleFieldCount; ++c) {
        bool sameLength = columns[c].size() == rows;
        bool allIntegers = true;
        for (const auto& item : columns[c]) allIntegers = allIntegers && isInteger(item);
        if (!sameLength || !allIntegers) {
            log("launch: setbattle rejected: field %s is not a list of %zu numbers", kBattleFields[c], rows);
            return ServiceReply::rejection(ServiceReply::kBadRequest, "badfield");
        }
    }

    SqliteTransaction transaction(db_);
    // A row sent again (its earlier reply was lost) is confirmed again without a second copy.
    SqliteStatement insert(
        db_,
        "INSERT OR IGNORE INTO Battles (UserHash, BattleId, GameTime, IsWin, Raiting, GameType,"
        " StartCards, EndCards, PlayRounds, PlayerDeckId, FractionTag, Time)"
        " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
    std::vector<ReplyObject> reply;
    bool ok = transaction.isOpen();
    for (size_t r = 0; ok && r < rows; ++r) {
        insert.reset();
        insert.bind(1, userHash);
        for (size_t c = 0; c < kBattleFieldCount; ++c) {
            insert.bind(static_cast<int>(c) + 2, static_cast<int64_t>(std::stoll(columns[c][r])));
        }
        insert.bind(static_cast<int>(kBattleFieldCount) + 2, static_cast<int64_t>(engine::WallClock::now()));
        ok = insert.run();
        reply.push_back({{"error", "0"}, {"id", columns[0][r]}});
    }
    if (!ok || !transaction.commit()) {
        log("launch: setbattle failed for %s", userHash.c_str());
        return ServiceReply::rejection(ServiceReply::kServerError, "servererror");
    }
    log("launch: setbattle stored %zu rows for %s", rows, userHash.c_str());
    return ServiceReply::json(reply);
}

}  // namespace services
