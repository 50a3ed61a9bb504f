// A finished battle's results in one transaction: an app end at any moment leaves either all of them
// (and no mark of a battle in progress) or none (and the mark, so the next start treats the battle as
// left unfinished). A sealed set found broken is reset and its part adds nothing; a failed statement
// rolls everything back.
#include "engine/platform/Log.h"
#include "store/VarnBattleResults.h"
#include "store/VarnDBConnection.h"
#include "store/VarnDBMessages.h"
#include "store/VarnRecordSql.h"
#include "store/VarnRecordSteps.h"
#include "store/VarnSealedChange.h"
#include "store/VarnWorkingDB.h"

namespace {

using namespace varn_records;

// Adds to a sealed set's single row unless its seal was broken (the set is then reset instead).
// added tells whether it did; false for a failure.
bool addSealed(VarnSealedChange& change, int set, const std::string& sql, bool& added) {
    added = false;
    bool broken = false;
    if (!change.check(set, broken)) return false;
    if (broken) return true;
    if (!change.db().run(sql)) {
        engine::logLine(varn_db::kUpdateFailed);
        return false;
    }
    added = change.seal(set);
    return added;
}

}  // namespace

bool VarnWorkingDB::saveBattleResults(const VarnBattleResults& results, VarnBattleResults::Written& written) {
    written = {};
    VarnSealedChange change;
    if (!change.begun()) return false;
    VarnBattleResults::Written done;
    if (results.missionWon && !markMissionCompleted(change.db(), results.campaignId, results.missionTag,
                                                    results.difficult, done.missionMarked))
        return false;
    if (results.rewardType != 0 && !grantElement(change, results.rewardName, results.rewardType,
                                                 results.rewardCardBack, results.rewardFraction, done.reward))
        return false;
    if (results.draft && (results.draftWins != 0 || results.draftLives != 0) &&
        !addSealed(change, kDraftSettingSet, addToDraftSetting(results.draftWins, results.draftLives),
                   done.draft))
        return false;
    if ((results.credits != 0 || results.raiting != 0) &&
        !addSealed(change, kCreditsSet, addToPlayerSetting(results.credits, results.raiting),
                   done.creditsAndRaiting))
        return false;
    bool logged = false;
    if (!insertGameLog(change.db(), results.isWin, results.gameTime, results.gameType, results.startCards,
                       results.endCards, results.playRounds, results.playerDeckId, logged))
        return false;
    if (!change.commit()) return false;
    written = done;
    return true;
}
