/*
 * Answers a signed request for a code's reward and records who has had it. A request passes the
 * signature check, then the guess limit, then a transaction that looks the code up, tests its
 * conditions and stores the redemption. The reward is sent only after the commit. The guess
 * counter works on the same data base, so a failure noted during the transaction belongs to it.
 * createSchema has to run before requests are served.
 */
#include "tools/services/CodesService.h"

#include "engine/platform/WallClock.h"
#include "tools/services/ServicesLog.h"

namespace services {

namespace {

// Redemptions outlive the codes' list: a code listed again is not redeemed twice.
constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS PromoCodes (Code TEXT PRIMARY KEY, Reward TEXT NOT NULL,"
    " MinGameVersion INTEGER NOT NULL, ActiveFrom INTEGER NOT NULL, ActiveUntil INTEGER NOT NULL);"
    "CREATE TABLE IF NOT EXISTS PromoRedemptions (Code TEXT NOT NULL, UserHash TEXT NOT NULL,"
    " RedeemTime INTEGER NOT NULL, PRIMARY KEY (Code, UserHash));";

// Error words of the codes screen, read under "Error".
constexpr const char* kWordUnknownCode = "errorcode";
constexpr const char* kWordReceived = "receivedcode";
constexpr const char* kWordGameVersion = "errorgameversion";
constexpr const char* kWordActiveDate = "erroractivedate";
constexpr const char* kWordServerError = "servererror";

ServiceReply codeError(const char* word) { return ServiceReply::json({{{"Error", word}}}); }

}  // namespace

// Both handles and handle look actions up here, so one entry makes an action known to both.
const ServiceAction<CodesService> CodesService::kActions[] = {
    {"getrewards", &CodesService::_getRewards},
};

CodesService::CodesService(SqliteDatabase& db, std::string developerKey)
    : db_(db), developerKey_(std::move(developerKey)), guesses_(db) {}

// The list is replaced in one transaction. A code listed twice breaks the primary key, which ends
// the loop and returns false without reaching the commit.
bool CodesService::createSchema(const std::vector<PromoCode>& codes) {
    if (!db_.exec(kSchema) || !guesses_.createSchema()) return false;
    SqliteTransaction transaction(db_);
    SqliteStatement clear(db_, "DELETE FROM PromoCodes");
    bool ok = transaction.isOpen() && clear.run();
    SqliteStatement insert(db_,
                           "INSERT INTO PromoCodes (Code, Reward, MinGameVersion, ActiveFrom, ActiveUntil)"
                           " VALUES (?, ?, ?, ?, ?)");
    for (const auto& promo : codes) {
        if (!ok) break;
        insert.reset();
        insert.bind(1, promo.code)
            .bind(2, promo.reward)
            .bind(3, promo.minGameVersion)
            .bind(4, promo.activeFrom)
            .bind(5, promo.activeUntil);
        ok = insert.run();
    }
    if (!ok || !transaction.commit()) {
        log("codes: cannot store the configured codes");
        return false;
    }
    if (developerKey_.empty()) log("codes: no services.codesKey configured: every request is refused");
    return true;
}

bool CodesService::handles(std::string_view action) const { return findAction(kActions, action) != nullptr; }

ServiceReply CodesService::handle(std::string_view action, const ServiceForm& form) {
    return dispatchAction(*this, kActions, action, form);
}

ServiceReply CodesService::_getRewards(const ServiceForm& form) {
    // Comes first, so a request that fails the check neither uses up guesses nor learns whether a
    // code exists.
    if (auto rejected = checkCodeRequest(name(), "getrewards", form, developerKey_)) return *rejected;
    const std::string code = form.fieldOr("code");
    const std::string userHash = form.fieldOr("userhash");
    const int64_t gameVersion = std::stoll(form.fieldOr("gameversion"));
    const time_t clock = engine::WallClock::now();
    const auto now = static_cast<int64_t>(clock);
    const std::string address = form.remoteAddress();
    // Runs before the transaction opens, so the charge for this guess does not hang on the commit
    // below.
    if (auto refused = guesses_.refusal(name(), "getrewards", userHash, address, clock)) return *refused;

    SqliteTransaction transaction(db_);
    // The user hash is bound first because its placeholder stands in the subquery, ahead of the
    // WHERE. The subquery compares with the listed spelling: if "ABC" is listed and redeemed,
    // typing "abc" still finds the redemption.
    SqliteStatement find(
        db_,
        "SELECT Reward, MinGameVersion, ActiveFrom, ActiveUntil,"
        " EXISTS (SELECT 1 FROM PromoRedemptions WHERE Code = PromoCodes.Code AND UserHash = ?), Code"
        " FROM PromoCodes WHERE Code = ? COLLATE NOCASE");
    find.bind(1, userHash).bind(2, code);
    if (!transaction.isOpen()) {
        log("codes: getrewards by %s failed", userHash.c_str());
        return codeError(kWordServerError);
    }
    if (!find.stepRow()) {
        log("codes: getrewards by %s: unknown code", userHash.c_str());
        find.reset();
        guesses_.noteFailure(userHash, address, clock);
        // The failure was written inside this transaction, so it would not last without the
        // commit, although the answer is an error.
        transaction.commit();
        return codeError(kWordUnknownCode);
    }
    // Columns are copied out before the reset, after which the row can no longer be read.
    const std::string reward = find.columnText(0);
    const int64_t minVersion = find.columnInt(1);
    const int64_t activeFrom = find.columnInt(2);
    const int64_t activeUntil = find.columnInt(3);
    const bool received = find.columnInt(4) != 0;
    // Redeemed under the code as listed, however it was typed.
    const std::string listed = find.columnText(5);
    find.reset();
    // The first match wins: a code already received says so even when it has also expired. Both
    // dates are inclusive, so from 100 until 200 accepts 100 and 200 but not 99 or 201; an
    // ActiveUntil of 0 sets no end. None of these refusals counts as a wrong code.
    const char* refusal = received                                                     ? kWordReceived
                          : gameVersion < minVersion                                   ? kWordGameVersion
                          : now < activeFrom || (activeUntil > 0 && now > activeUntil) ? kWordActiveDate
                                                                                       : nullptr;
    if (refusal) {
        log("codes: getrewards by %s: %s", userHash.c_str(), refusal);
        return codeError(refusal);
    }
    // The primary key on code and user hash backs up the check above: a second insert for the same
    // pair fails and gives the server error, not another reward.
    SqliteStatement redeem(db_, "INSERT INTO PromoRedemptions (Code, UserHash, RedeemTime) VALUES (?, ?, ?)");
    redeem.bind(1, listed).bind(2, userHash).bind(3, now);
    if (!redeem.run() || !transaction.commit()) {
        log("codes: getrewards by %s failed", userHash.c_str());
        return codeError(kWordServerError);
    }
    log("codes: getrewards by %s: %s", userHash.c_str(), reward.c_str());
    return ServiceReply::json({{{"Reward", reward}}});
}

}  // namespace services
