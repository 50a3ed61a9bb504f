/*
 * Checks, resets and renews the seals of sets of rows, and reads some of those rows directly.
 * _runSealed is the full path: open, begin, check the seal, reset a broken set, run the caller's
 * change, seal, commit, report. The short methods beside it do one of these steps alone. The
 * loaders do not look at a seal themselves, so their values are only as good as a check made
 * elsewhere.
 */
#include "engine/platform/Log.h"
#include "store/VarnDBConnection.h"
#include "store/VarnDBMessages.h"
#include "store/VarnSeal.h"
#include "store/VarnSealReport.h"
#include "store/VarnWorkingDB.h"

namespace {

using varn_db::kUpdateFailed;

bool commitOrLog(VarnDBTransaction& transaction) {
    if (transaction.commit()) return true;
    engine::logLine(kUpdateFailed);
    return false;
}

// The two values of a single-row query by position; the row count.
int loadPair(VarnDBConnection& db, const char* query, int& first, int& second) {
    // On a return of 0 neither output has been touched, so the caller's starting values stay.
    auto table = db.query(query);
    if (!table.ok || table.empty() || table.columns.size() < 2) return 0;
    first = table.integer(0, 0);
    second = table.integer(0, 1);
    return static_cast<int>(table.size());
}

}  // namespace

// ok is set only after the commit, while broken is set as soon as the check finds it. A result can
// therefore be broken without being ok, when the reset or a later step failed, and callers that
// need their change applied test both.
VarnWorkingDB::SealedResult VarnWorkingDB::_runSealed(int set, SealCheck check, bool sealAfter,
                                                      const std::function<bool(VarnDBConnection&)>& body) {
    SealedResult result;
    VarnDBConnection db;
    if (!_open(db)) return result;
    VarnDBTransaction transaction(db);
    if (!transaction.begun()) {
        engine::logLine(kUpdateFailed);
        return result;
    }
    std::string report;
    if (check != SealCheck::kNone) {
        const auto state = varn_seal::check(db, set, &report);
        // A seal that could not be checked is kept apart from a broken one: leaving here means a
        // passing read error does not reset the player's rows.
        if (state == varn_seal::State::kError) return result;
        if (state == varn_seal::State::kBroken) {
            result.broken = true;
            if (!varn_seal::reset(db, set)) return result;
        }
    }
    // With kResetAndStop a broken set skips the body and the sealing but still reaches the commit,
    // so the reset is kept. With another checking mode the body runs on the reset rows.
    const bool stop = result.broken && check == SealCheck::kResetAndStop;
    if (!stop) {
        // The body may be null, as in _updateCryptoParamTag, which only seals the rows as they
        // stand. The seal comes after the body because it has to cover the changed values.
        if (body && !body(db)) return result;
        if (sealAfter && !varn_seal::seal(db, set)) return result;
    }
    if (!commitOrLog(transaction)) return result;
    // Sent only after the commit, so a reset that did not reach the file is not reported as made.
    // The text was collected by the check, before the reset replaced the rows.
    if (result.broken) VarnSealReport::send(set, report);
    result.ok = true;
    return result;
}

bool VarnWorkingDB::updateAllCryptoParam() {
    VarnDBConnection db;
    if (!_open(db)) return false;
    VarnDBTransaction transaction(db);
    // One transaction spans the sealing of the sets, so a failure part of the way commits none of
    // it.
    if (!transaction.begun() || !varn_seal::sealAll(db, false)) return false;
    return commitOrLog(transaction);
}

bool VarnWorkingDB::_updateCryptoParamTag(int set) {
    // Nothing is checked first: whatever the rows hold now is accepted and sealed.
    return _runSealed(set, SealCheck::kNone, true, nullptr).ok;
}

bool VarnWorkingDB::_isCryptoParamTag(int set) {
    VarnDBConnection db;
    if (!_open(db)) return false;
    std::string report;
    // Looks only: a broken set is reported but not reset. An error also gives false, without a
    // report, so false alone does not mean broken.
    const auto state = varn_seal::check(db, set, &report);
    if (state == varn_seal::State::kBroken) VarnSealReport::send(set, report);
    return state == varn_seal::State::kMatch;
}

bool VarnWorkingDB::_cleanParamTag(int set) {
    VarnDBConnection db;
    if (!_open(db)) return false;
    VarnDBTransaction transaction(db);
    // Resets whether or not the seal matches, and sends no report.
    if (!transaction.begun() || !varn_seal::reset(db, set)) return false;
    return commitOrLog(transaction);
}

bool VarnWorkingDB::_loadCryptoNext(std::string& link, int set) {
    VarnDBConnection db;
    if (!_open(db)) return false;
    auto table = db.query(VarnDBConnection::format("select CryptoNext from GameCrypto where Id = %d", set));
    if (!table.ok || table.empty()) return false;
    link = table.text(0, 0);
    return true;
}

bool VarnWorkingDB::_loadCryptoCurrent(std::string& link, int set) {
    VarnDBConnection db;
    if (!_open(db)) return false;
    auto table =
        db.query(VarnDBConnection::format("select CryptoCurrent from GameCrypto where Id = %d", set));
    if (!table.ok || table.empty()) return false;
    link = table.text(0, 0);
    return true;
}

int VarnWorkingDB::_loadPlayerSetting(int& credits, int& raiting) {
    VarnDBConnection db;
    if (!_open(db)) return 0;
    // Reads the row without its seal; loadPlayerSetting is the way that goes through the sealed
    // set.
    return loadPair(db, "select Credits, Raiting from PlayerSetting where Id = 1", credits, raiting);
}

int VarnWorkingDB::_loadDraftSetting(int& wins, int& lives) {
    VarnDBConnection db;
    if (!_open(db)) return 0;
    return loadPair(db, "select Wins, Lives from DraftSetting where Id = 1", wins, lives);
}

VarnWorkingDB::CardList VarnWorkingDB::_loadReserv() {
    CardList cards;
    VarnDBConnection db;
    if (!_open(db)) return cards;
    auto table = db.query("select * from ReservCards order by CardName");
    std::vector<int> at;
    // The select takes all columns, so positions are looked up by name. A failure gives the same
    // empty list as an empty table.
    if (!table.ok || !table.columnsNamed({"CardName", "CardCount"}, at)) return cards;
    for (size_t row = 0; row < table.size(); ++row)
        cards.emplace_back(table.text(row, at[0]), table.integer(row, at[1]));
    return cards;
}

int VarnWorkingDB::_loadAllBoosters(CardList& boosters) {
    VarnDBConnection db;
    if (!_open(db)) return 0;
    auto table = db.query("select BoosterName, BoosterCount from ShopBoosters order by Id");
    std::vector<int> at;
    // Rows are appended to boosters, and 0 stands for a failure as well as for no rows.
    if (!table.ok || !table.columnsNamed({"BoosterName", "BoosterCount"}, at)) return 0;
    for (size_t row = 0; row < table.size(); ++row) {
        boosters.emplace_back(table.text(row, at[0]), table.integer(row, at[1]));
    }
    return static_cast<int>(table.size());
}

int VarnWorkingDB::_loadDeckCardForDraft(CardList& cards) {
    VarnDBConnection db;
    if (!_open(db)) return 0;
    auto table = db.query("select CardName, CardCount from DraftCards");
    if (!table.ok || table.columns.size() < 2) return 0;
    for (size_t row = 0; row < table.size(); ++row)
        cards.emplace_back(table.text(row, 0), table.integer(row, 1));
    return static_cast<int>(table.size());
}

bool VarnWorkingDB::updateCardCollected(int count) {
    VarnDBConnection db;
    if (!_open(db)) return false;
    // Stores count as the new total; it is not added to the old one.
    if (!db.run(
            VarnDBConnection::format("UPDATE PlayerProfile SET CardCollected = '%d' where Id = 1", count))) {
        engine::logLine(kUpdateFailed);
        return false;
    }
    return true;
}
