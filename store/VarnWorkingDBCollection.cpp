/*
 * Keeps the card collection, the booster packs and the collection filter in the database. Work on
 * one sealed set is handed as a lambda to _runSealed, while openBooster and sellCardsFromReserv
 * each touch two sets and drive a VarnSealedChange themselves: check, write, seal, commit. Card
 * lists pass acceptCards before they are written. The filter methods and loadBoostersCount use a
 * plain connection without a seal.
 */
#include "engine/platform/Log.h"
#include "store/VarnDBConnection.h"
#include "store/VarnDBMessages.h"
#include "store/VarnRecordSql.h"
#include "store/VarnSealedChange.h"
#include "store/VarnWorkingDB.h"

namespace {

using namespace varn_records;
using varn_db::kInsertFailed;
using varn_db::kUpdateFailed;

// saveFilterForCollection writes this many rows, Ids 1 to 9, whatever the length of the caller's
// lists.
constexpr int kCollectionFilterRows = 9;

// Each card's count added to its collection row, the row made with count 0 when missing.
bool addCards(VarnDBConnection& db, const VarnWorkingDB::CardList& cards) {
    for (const auto& [name, count] : cards) {
        // The sum is built as SQL text, so the database adds to the stored value itself and a card
        // listed twice is added twice: entries of 1 and 2 raise the count by 3, within the limits
        // clampedAdd sets.
        const std::string update =
            VarnDBConnection::format("UPDATE ReservCards SET CardCount = %s where CardName = ?",
                                     clampedAdd("CardCount", count, true).c_str());
        if (!db.run("INSERT OR IGNORE INTO ReservCards (CardName, CardCount) values(?, 0)", {name}) ||
            !db.run(update, {name})) {
            engine::logLine(kInsertFailed);
            return false;
        }
    }
    return true;
}

// Each card's collection row set to the given count.
bool setCardCounts(VarnDBConnection& db, const VarnWorkingDB::CardList& cards) {
    // The counts are final values, not differences. A card without a row matches nothing and is
    // passed over without an error, as no row is made here.
    for (const auto& [name, count] : cards) {
        if (!db.run(
                VarnDBConnection::format("UPDATE ReservCards SET CardCount = %d where CardName = ?", count),
                {name})) {
            engine::logLine(kUpdateFailed);
            return false;
        }
    }
    return true;
}

}  // namespace

VarnWorkingDB::CardList VarnWorkingDB::loadDeckCardForCollection() {
    CardList cards;
    const auto result =
        _runSealed(kCollectionSet, SealCheck::kResetAndGoOn, false, [&](VarnDBConnection& db) {
            return appendPairs(db.query("select * from ReservCards"), "CardName", "CardCount", cards);
        });
    // A read that failed partway may already have appended rows, so the list is emptied rather
    // than returned incomplete.
    if (!result.ok) cards.clear();
    return cards;
}

// Rows are gathered in a local list and appended after the seal has proved good, so a failure
// leaves the caller's list as it was. The result counts the rows added, not the list's length: 2
// rows appended to a list of 3 return 2.
int VarnWorkingDB::loadReservCardForBuilder(int deckId, CardList& cards) {
    CardList rows;
    const auto result =
        _runSealed(kCollectionSet, SealCheck::kResetAndStop, false, [&](VarnDBConnection& db) {
            return appendPairs(db.query(VarnDBConnection::format(
                                   "select * from GetReservCards where PlayerDeckId = %d", deckId)),
                               "CardName", "CardCount", rows);
        });
    if (!result.ok || result.broken) return 0;
    cards.insert(cards.end(), rows.begin(), rows.end());
    return static_cast<int>(rows.size());
}

bool VarnWorkingDB::addCardToReservFromBooster(const CardList& cards) {
    if (!acceptCards(cards, "addCardToReservFromBooster")) return false;
    auto add = [&](VarnDBConnection& db) { return addCards(db, cards); };
    return _runSealed(kCollectionSet, SealCheck::kResetAndGoOn, true, add).ok;
}

// Takes one pack and adds its cards in a single change, so a pack is not spent without its cards
// being stored. An empty card list is refused, and left is written only on success.
bool VarnWorkingDB::openBooster(const std::string& name, const CardList& cards, int& left) {
    if (cards.empty() || !acceptCards({{name, 1}}, "openBooster") || !acceptCards(cards, "openBooster"))
        return false;
    VarnSealedChange change;
    if (!change.begun()) return false;
    bool broken = false;
    if (!change.check(kBoostersSet, broken)) return false;
    // Packs that do not match their seal open nothing; the reset is kept and reported.
    if (broken) {
        change.commit();
        engine::log("openBooster: the boosters were reset");
        return false;
    }
    auto& db = change.db();
    if (!db.run("UPDATE ShopBoosters SET BoosterCount = BoosterCount - 1 where BoosterName = ? and "
                "BoosterCount > 0",
                {name})) {
        engine::logLine(kUpdateFailed);
        return false;
    }
    // The update's "BoosterCount > 0" makes an unknown name and a used-up pack look alike: both
    // change no row. This must be read before another statement runs, since it reports on the
    // latest one.
    if (db.changes() == 0) {
        engine::log("openBooster: no booster of that name left");
        return false;
    }
    // Here broken is not looked at afterwards: a collection that had to be reset still receives
    // the new cards, unlike the boosters above.
    if (!change.check(kCollectionSet, broken) || !addCards(db, cards)) return false;
    // Read after the decrement, so opening one of 3 packs reports 2.
    const int count =
        singleInt(db.query("select BoosterCount from ShopBoosters where BoosterName = ?", {name}), 0);
    if (!change.seal(kBoostersSet) || !change.seal(kCollectionSet) || !change.commit()) return false;
    left = count;
    return true;
}

// Takes the counts that remain after the sale and writes them as they are, without touching the
// credits.
bool VarnWorkingDB::updateCardToReservAfterSell(const CardList& cards) {
    if (!acceptCards(cards, "updateCardToReservAfterSell")) return false;
    auto set = [&](VarnDBConnection& db) { return setCardCounts(db, cards); };
    return _runSealed(kCollectionSet, SealCheck::kResetAndGoOn, true, set).ok;
}

// The two arguments work differently: cards holds the counts left after the sale, while credits is
// an amount to add. Selling 2 of 5 copies for 40 credits is passed as a count of 3 and credits of
// 40.
bool VarnWorkingDB::sellCardsFromReserv(const CardList& cards, int credits) {
    if (credits < 0 || !acceptCards(cards, "sellCardsFromReserv")) return false;
    VarnSealedChange change;
    if (!change.begun()) return false;
    // Credits or cards that do not match their seal sell nothing; the reset is kept and reported.
    for (const int set : {kCreditsSet, kCollectionSet}) {
        bool broken = false;
        if (!change.check(set, broken)) return false;
        if (broken) {
            change.commit();
            engine::log("sellCardsFromReserv: sealed set %d was reset", set);
            return false;
        }
    }
    auto& db = change.db();
    if (!setCardCounts(db, cards) ||
        !db.run(VarnDBConnection::format("UPDATE PlayerSetting SET Credits = %s where Id = 1",
                                         clampedAdd("Credits", credits, false).c_str()))) {
        engine::logLine(kUpdateFailed);
        return false;
    }
    // Both seals are taken after the last write, so that they cover the new counts and credits.
    return change.seal(kCollectionSet) && change.seal(kCreditsSet) && change.commit();
}

// Lists the boosters with at least one pack left and appends them to the caller's list once the
// whole read has succeeded.
int VarnWorkingDB::loadBoosters(CardList& boosters) {
    CardList rows;
    const auto result = _runSealed(kBoostersSet, SealCheck::kResetAndGoOn, false, [&](VarnDBConnection& db) {
        return appendPairs(
            db.query("select BoosterName, BoosterCount from ShopBoosters where BoosterCount > 0"),
            "BoosterName", "BoosterCount", rows);
    });
    if (!result.ok) return 0;
    boosters.insert(boosters.end(), rows.begin(), rows.end());
    return static_cast<int>(rows.size());
}

// The count is the one left after opening, worked out from a checked read; a set broken since then
// is reset and the count dropped, so a hand-edited count is never sealed as genuine.
bool VarnWorkingDB::updateBoosters(const std::pair<std::string, int>& booster) {
    if (!acceptCards({booster}, "updateBoosters")) return false;
    // Carried out of the lambda because an update that matches no row still succeeds; the flag
    // turns an unknown name into a false result.
    bool changed = false;
    const auto result = _runSealed(kBoostersSet, SealCheck::kResetAndStop, true, [&](VarnDBConnection& db) {
        if (!db.run(VarnDBConnection::format(
                        "UPDATE ShopBoosters SET BoosterCount = %d where BoosterName = ?", booster.second),
                    {booster.first})) {
            engine::logLine(kUpdateFailed);
            return false;
        }
        changed = db.changes() > 0;
        return true;
    });
    if (result.ok && !result.broken && !changed) engine::log("updateBoosters: no booster of that name");
    return result.ok && !result.broken && changed;
}

int VarnWorkingDB::loadBoostersCount() {
    VarnDBConnection db;
    if (!_open(db)) return 0;
    return singleInt(db.query("select BoostersCount from GetBoosters"), 0);
}

int VarnWorkingDB::loadFilterForCollection(std::vector<bool>& factions, std::vector<bool>& costs) {
    VarnDBConnection db;
    if (!_open(db)) return 0;
    auto table = db.query("select * from CollectionFilter");
    std::vector<int> at;
    if (!table.ok || !table.columnsNamed({"Fraction", "TeamScore"}, at)) return 0;
    // The row's position picks the index in both lists, so the first row fills index 0 of factions
    // and of costs.
    for (size_t row = 0; row < table.size(); ++row) {
        setFlagAt(factions, row, table.flag(row, at[0]));
        setFlagAt(costs, row, table.flag(row, at[1]));
    }
    return static_cast<int>(table.size());
}

// Index i goes to the row with Id i + 1. The updates share one transaction, and the commit is
// reached only when all nine have run.
bool VarnWorkingDB::saveFilterForCollection(const std::vector<bool>& factions,
                                            const std::vector<bool>& costs) {
    VarnDBConnection db;
    if (!_open(db)) return false;
    VarnDBTransaction transaction(db);
    if (!transaction.begun()) {
        engine::logLine(kUpdateFailed);
        return false;
    }
    // Lists shorter than nine are filled up with 0: with 4 flags, index 5 is saved as off in the
    // row with Id 6. Flags past the ninth are ignored.
    auto at = [](const std::vector<bool>& flags, size_t i) { return i < flags.size() && flags[i] ? 1 : 0; };
    for (size_t i = 0; i < kCollectionFilterRows; ++i) {
        if (!db.run(VarnDBConnection::format(
                "UPDATE CollectionFilter SET Fraction = '%d', TeamScore = '%d' where Id = %d",
                at(factions, i), at(costs, i), static_cast<int>(i) + 1))) {
            engine::logLine(kUpdateFailed);
            return false;
        }
    }
    if (!transaction.commit()) {
        engine::logLine(kUpdateFailed);
        return false;
    }
    return true;
}
