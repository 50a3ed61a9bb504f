/*
 * Runs the draft mode's storage: paying for a draft, keeping its cards, counting wins and lives,
 * and ending the run with prizes. Methods that change several sealed sets follow one order on a
 * VarnSealedChange: check each set, write, seal each set, commit. Work on a single set goes
 * through _runSealed. The DraftCards table holds both the deck and the pending offers, which
 * kNotOffer filters out where only the deck counts.
 */
#include <algorithm>
#include <utility>
#include <vector>

#include "engine/platform/Log.h"
#include "store/VarnDBConnection.h"
#include "store/VarnDBMessages.h"
#include "store/VarnRecordSql.h"
#include "store/VarnRecordSteps.h"
#include "store/VarnSealedChange.h"
#include "store/VarnWorkingDB.h"

namespace {

using namespace varn_records;
using varn_db::kDeleteFailed;
using varn_db::kInsertFailed;
using varn_db::kUpdateFailed;

// Pending offers are rows named "_tempdraft_" + card; the underscores are matched as themselves, so
// a card whose name merely resembles the prefix still counts as a card of the deck.
constexpr const char* kNotOffer = "CardName not like '%\\_tempdraft\\_%' escape '\\'";

// Columns are taken by position, so sql must select the card name first and the count second. The
// caller's list grows only after a complete read with an intact seal; otherwise the result is 0
// and the list is unchanged.
int loadDraftCards(VarnWorkingDB& store, const std::string& sql, VarnWorkingDB::CardList& cards) {
    VarnWorkingDB::CardList rows;
    auto read = [&](VarnDBConnection& db) {
        auto table = db.query(sql);
        if (!table.ok || table.columns.size() < 2) return false;
        for (size_t row = 0; row < table.size(); ++row)
            rows.emplace_back(table.text(row, 0), table.integer(row, 1));
        return true;
    };
    const auto result =
        store._runSealed(kDraftCardsSet, VarnWorkingDB::SealCheck::kResetAndStop, false, read);
    if (!result.ok || result.broken) return 0;
    cards.insert(cards.end(), rows.begin(), rows.end());
    return static_cast<int>(rows.size());
}

// Opens no transaction of its own: after a failed insert the table is already emptied, so the
// caller must run this inside a change and not commit on false. Pending offers are deleted along
// with the deck's cards.
bool replaceDraftCards(VarnDBConnection& db, const VarnWorkingDB::CardList& cards) {
    if (!db.run("DELETE FROM DraftCards")) {
        engine::logLine(kDeleteFailed);
        return false;
    }
    for (const auto& [name, count] : cards) {
        if (!db.run("insert into DraftCards (CardName, CardCount) values(?, ?)",
                    {name, static_cast<long long>(count)})) {
            engine::logLine(kInsertFailed);
            return false;
        }
    }
    return true;
}

}  // namespace

// Builds the statement without running it. Both arguments are differences: wins 1 and lives -1
// record a lost life and a win added to the stored values, within the limits of clampedAdd.
std::string varn_records::addToDraftSetting(int wins, int lives) {
    return "UPDATE DraftSetting SET Wins = " + clampedAdd("Wins", wins, true) +
           ", Lives = " + clampedAdd("Lives", lives, true) + " where Id = 1";
}

// Adds up the copies, not the rows, and leaves pending offers out: rows of 2 and 3 copies give 5.
// A sum over no rows is NULL, which the CASE turns into 0.
int VarnWorkingDB::getDeckCardDraftCount() {
    VarnDBConnection db;
    if (!_open(db)) return 0;
    return singleInt(
        db.query(std::string("select (CASE WHEN sum(CardCount) IS NULL THEN 0 ELSE sum(CardCount) END) "
                             "as CardCount from DraftCards where ") +
                 kNotOffer),
        0);
}

// The caller's list replaces the whole table, so a broken seal only costs the report; the delete
// and the inserts commit together or not at all.
bool VarnWorkingDB::saveDeckCardForDraft(const CardList& cards) {
    if (!acceptCards(cards, "saveDeckCardForDraft")) return false;
    auto replace = [&](VarnDBConnection& db) { return replaceDraftCards(db, cards); };
    return _runSealed(kDraftCardsSet, SealCheck::kResetAndGoOn, true, replace).ok;
}

// Takes the price and stores the first draft cards in one change, so neither happens without the
// other. A price of 0 is allowed, an empty card list is not.
bool VarnWorkingDB::payForDraft(int price, const CardList& cards) {
    if (price < 0 || cards.empty() || !acceptCards(cards, "payForDraft")) return false;
    VarnSealedChange change;
    if (!change.begun()) return false;
    bool broken = false;
    if (!change.check(kCreditsSet, broken)) return false;
    // Credits that do not match their seal pay for nothing; the reset is kept and reported.
    if (broken) {
        change.commit();
        engine::log("payForDraft: the credits were reset");
        return false;
    }
    // The draft cards are replaced whole, so a broken seal there only costs the report.
    if (!change.check(kDraftCardsSet, broken)) return false;
    auto& db = change.db();
    // The update below has no lower limit, so this comparison is what keeps the credits from going
    // negative. With 100 credits a price of 100 passes and leaves 0, while 101 is refused.
    if (singleInt(db.query("select Credits from PlayerSetting where Id = 1"), 0) < price) {
        engine::log("payForDraft: not enough credits");
        return false;
    }
    if (!db.run(VarnDBConnection::format("UPDATE PlayerSetting SET Credits = Credits - %d where Id = 1",
                                         price))) {
        engine::logLine(kUpdateFailed);
        return false;
    }
    if (!replaceDraftCards(db, cards)) return false;
    return change.seal(kCreditsSet) && change.seal(kDraftCardsSet) && change.commit();
}

// Stores the finished deck and makes sure the run has a valid number of lives, in one change.
bool VarnWorkingDB::completeDraftDeck(const CardList& cards, int lives) {
    if (lives < 0 || !acceptCards(cards, "completeDraftDeck")) return false;
    VarnSealedChange change;
    if (!change.begun()) return false;
    bool broken = false;
    // Both sets are written whole or by a delta from a checked value; a broken one is reset first.
    for (const int set : {kDraftCardsSet, kDraftSettingSet})
        if (!change.check(set, broken)) return false;
    auto& db = change.db();
    if (!replaceDraftCards(db, cards)) return false;
    // Lives from 1 up to the given number are kept, so a run in progress does not get them back.
    // With lives 3, a stored 2 stays 2, while 0 or 5 becomes 3.
    if (!db.run(VarnDBConnection::format(
            "UPDATE DraftSetting SET Lives = CASE WHEN Lives BETWEEN 1 AND %d THEN Lives ELSE %d END "
            "where Id = 1",
            lives, lives))) {
        engine::logLine(kUpdateFailed);
        return false;
    }
    return change.seal(kDraftCardsSet) && change.seal(kDraftSettingSet) && change.commit();
}

// Clears the run and hands out its prizes in one change. granted is parallel to prizes and starts
// all false, so after a failure it reports nothing as given.
bool VarnWorkingDB::endDraftRun(const std::vector<RunPrize>& prizes, std::vector<bool>& granted) {
    granted.assign(prizes.size(), false);
    std::vector<bool> given(prizes.size(), false);
    VarnSealedChange change;
    if (!change.begun()) return false;
    // Every set the end touches, each checked once before and sealed once after; a broken one is
    // reset (and reported) and the end goes on from there.
    std::vector<int> sets = {kDraftSettingSet, kDraftCardsSet};
    // Skips 0 and sets already listed: two credit prizes add kCreditsSet once, so it is checked
    // and sealed once.
    auto touch = [&sets](int set) {
        if (set != 0 && std::find(sets.begin(), sets.end(), set) == sets.end()) sets.push_back(set);
    };
    for (const RunPrize& prize : prizes) touch(prize.type == 0 ? kCreditsSet : _grantSet(prize.type));
    bool broken = false;
    // All checks come before the first write, since a set already changed would no longer match
    // its old seal.
    for (const int set : sets)
        if (!change.check(set, broken)) return false;
    auto& db = change.db();
    if (!db.run("UPDATE DraftSetting SET Wins = 0, Lives = 0 where Id = 1") ||
        !db.run("DELETE FROM DraftCards")) {
        engine::logLine(kUpdateFailed);
        return false;
    }
    for (size_t i = 0; i < prizes.size(); ++i) {
        const RunPrize& prize = prizes[i];
        if (prize.type != 0) {
            bool done = false;
            // A false return abandons the whole end of the run, while done left false only marks
            // this one prize as not given.
            if (!_grantElement(db, prize.name, prize.type, "", "", done)) return false;
            given[i] = done;
            continue;
        }
        // Such a prize is passed over without an error and stays marked as not given.
        if (prize.credits <= 0) continue;
        if (!db.run("UPDATE PlayerSetting SET Credits = " + clampedAdd("Credits", prize.credits, false) +
                    " where Id = 1")) {
            engine::logLine(kUpdateFailed);
            return false;
        }
        given[i] = true;
    }
    for (const int set : sets)
        if (!change.seal(set)) return false;
    if (!change.commit()) return false;
    // Handed over after the commit, so the caller is not told of prizes that were not stored.
    granted = std::move(given);
    return true;
}

// Includes the pending offers; loadDeckCardForDraftChallenge reads the same table without them.
int VarnWorkingDB::loadDeckCardForDraft(CardList& cards) {
    return loadDraftCards(*this, "select CardName, CardCount from DraftCards", cards);
}

int VarnWorkingDB::loadDeckCardForDraftChallenge(CardList& cards) {
    return loadDraftCards(*this, std::string("select CardName, CardCount from DraftCards where ") + kNotOffer,
                          cards);
}

int VarnWorkingDB::loadDraftSetting(int& wins, int& lives) {
    return loadSealedRow(*this, kDraftSettingSet, "select Wins, Lives from DraftSetting where Id = 1", "Wins",
                         "Lives", wins, lives);
}

// Adds differences to the stored values. If the seal was broken the result is false, even though
// the reset itself went through.
bool VarnWorkingDB::updateDraftSetting(int wins, int lives) {
    const auto result =
        _runSealed(kDraftSettingSet, SealCheck::kResetAndStop, true, [&](VarnDBConnection& db) {
            if (db.run(addToDraftSetting(wins, lives))) {
                return true;
            }
            engine::logLine(kUpdateFailed);
            return false;
        });
    return result.ok && !result.broken;
}
