/*
 * Reads campaigns and missions, marks missions as won and keeps the profile's campaign counter in
 * step with them. A win goes from setCampaingMissionCompleted() through markMissionCompleted(),
 * which works on an open connection and leaves the commit to its caller, to updateMissionWin(),
 * which counts the won rows afresh. loadCampaignNames() matches stored names to the campaign list
 * by exact text, which is why mendCampaignNames() brings older spellings to the list's form.
 */
#include <algorithm>
#include <cctype>
#include <initializer_list>
#include <string_view>

#include "data/VarnLineList.h"
#include "engine/platform/Log.h"
#include "store/VarnDBConnection.h"
#include "store/VarnDBMessages.h"
#include "store/VarnRecordSql.h"
#include "store/VarnRecordSteps.h"
#include "store/VarnWorkingDB.h"

namespace {

using namespace varn_records;
using varn_db::kUpdateFailed;

// A campaign has five missions; a count far beyond that is a caller's fault, not a reason to grow
// the lists without bound.
constexpr int kMaxMissionCount = 100;

// The named columns of the campaign's row into the texts; false (texts unchanged) when there is none.
bool readCampaign(VarnDBConnection& db, int campaignId, std::initializer_list<std::string_view> columns,
                  std::initializer_list<std::string*> texts) {
    auto table = db.query(VarnDBConnection::format("select * from Campaigns where Id = %d", campaignId));
    std::vector<int> at;
    if (!table.ok || !table.columnsNamed(columns, at)) return false;
    if (table.empty()) {
        engine::log("no campaign %d", campaignId);
        return false;
    }
    // Columns and texts pair up by position and must be equally long: {"CampaignName", "Fraction"}
    // with {&name, &fraction} puts at[0] into name and at[1] into fraction.
    size_t i = 0;
    for (std::string* text : texts) *text = table.text(0, at[i++]);
    return true;
}

// The profile's campaign counter: the missions won, each difficulty counted.
bool updateMissionWin(VarnDBConnection& db) {
    // Counting again instead of adding one keeps the number right when a difficulty is won twice.
    // A mission won on two difficulties has two rows set and counts as 2. The brackets are there
    // because CHECK is an SQL keyword.
    auto won = db.query("SELECT count(*) FROM MissionInfo where [Check] = 1");
    if (!won.ok) {
        engine::logLine(kUpdateFailed);
        return false;
    }
    if (!db.run(VarnDBConnection::format("UPDATE PlayerProfile SET Compaign = %d where Id = 1",
                                         singleInt(won, 0)))) {
        engine::logLine(kUpdateFailed);
        return false;
    }
    return true;
}

}  // namespace

int VarnWorkingDB::loadCampaignNames(std::vector<std::string>& names, std::vector<std::string>& fractions,
                                     std::vector<bool>& owned, std::vector<int>& ids) {
    VarnDBConnection db;
    if (!_open(db)) return 0;
    auto table = db.query("select Id, CampaignName, Fraction from Campaigns");
    std::vector<int> at;
    if (!table.ok || !table.columnsNamed({"Id", "CampaignName", "Fraction"}, at)) return 0;
    // The lists may hold entries already, and must then be equally long, since one index serves
    // all four. With 2 entries before and 5 campaigns in the list file, first is 2 and the result
    // is 7 - 2 = 5.
    const size_t first = names.size();
    for (auto& line : VarnLineList::readTag(kCryptoPathListCampaign)) {
        names.push_back(std::move(line));
        fractions.emplace_back();
        owned.push_back(false);
        ids.push_back(0);
    }
    for (size_t row = 0; row < table.size(); ++row) {
        for (size_t i = first; i < names.size(); ++i) {
            // A stored name that the list does not hold matches nothing and is left out of the
            // result.
            if (names[i] != table.text(row, at[1])) continue;
            owned[i] = true;
            ids[i] = table.integer(row, at[0]);
            fractions[i] = table.text(row, at[2]);
            break;
        }
    }
    return static_cast<int>(names.size() - first);
}

bool VarnWorkingDB::loadCampaingMission(std::string& name, std::string& fraction, int campaignId) {
    VarnDBConnection db;
    return _open(db) && readCampaign(db, campaignId, {"CampaignName", "Fraction"}, {&name, &fraction});
}

bool VarnWorkingDB::loadCampaingFolderName(std::string& name, std::string& cardBack, int campaignId) {
    VarnDBConnection db;
    return _open(db) && readCampaign(db, campaignId, {"CampaignName", "CardBackName"}, {&name, &cardBack});
}

bool VarnWorkingDB::loadCampaingFolderName(std::string& name, int campaignId) {
    VarnDBConnection db;
    return _open(db) && readCampaign(db, campaignId, {"CampaignName"}, {&name});
}

int VarnWorkingDB::loadMissions(std::vector<bool>& check, std::vector<bool>& normal, std::vector<bool>& hard,
                                std::vector<bool>& veryHard, int count, int campaignId) {
    if (count > kMaxMissionCount) {
        engine::log("loadMissions: count %d cut to %d", count, kMaxMissionCount);
        count = kMaxMissionCount;
    }
    // A negative count must become 0 here; converted directly to size_t it would turn into a huge
    // number.
    const size_t wanted = count > 0 ? static_cast<size_t>(count) : 0;
    std::vector<bool>* flags[] = {&check, &normal, &hard, &veryHard};
    // Cleared before the file is opened, so a failed open or query leaves the first count entries
    // false instead of showing an earlier campaign's flags.
    for (auto* list : flags) {
        for (size_t i = 0; i < wanted; ++i) setFlagAt(*list, i, false);
    }
    VarnDBConnection db;
    if (!_open(db)) return 0;
    auto table = db.query(VarnDBConnection::format("select * from GetMissions where Id = %d", campaignId));
    std::vector<int> at;
    if (!table.ok ||
        !table.columnsNamed({"Check", "DifficultNormal", "DifficultHard", "DifficultVeryHard"}, at)) {
        return 0;
    }
    // Each row goes to its mission's place by number, whatever order the rows come in; a store
    // without the number falls back to that order.
    const int tagAt = table.column("MissionTag");
    int placed = 0;
    for (size_t row = 0; row < table.size(); ++row) {
        // Mission numbers start at 1. With a count of 5, tag 5 goes to index 4, while tags 0 and 6
        // give -1 and 5 and are skipped without being counted.
        const int place = tagAt >= 0 ? table.integer(row, tagAt) - 1 : static_cast<int>(row);
        if (place < 0 || static_cast<size_t>(place) >= wanted) continue;
        // flags and the column names asked for above share one order; a change to one list needs
        // the same change in the other.
        for (size_t f = 0; f < at.size(); ++f)
            (*flags[f])[static_cast<size_t>(place)] = table.flag(row, at[f]);
        ++placed;
    }
    return placed;
}

// A mission or difficulty without its row is refused whole: nothing is marked and nothing counted.
bool varn_records::markMissionCompleted(VarnDBConnection& db, int campaignId, int missionTag, int difficult,
                                        bool& marked) {
    // The return value tells whether the statements ran, marked whether a win was recorded. A
    // missing mission or difficulty gives true with marked false, so a caller can tell it from a
    // failed write.
    marked = false;
    auto mission = db.query(VarnDBConnection::format(
        "SELECT Id FROM Missions where CampaignId = %d and MissionTag = %d", campaignId, missionTag));
    if (!mission.ok) {
        engine::logLine(kUpdateFailed);
        return false;
    }
    if (mission.empty()) {
        engine::log("no mission %d in campaign %d", missionTag, campaignId);
        return true;
    }
    if (!db.run(VarnDBConnection::format(
            "UPDATE MissionInfo SET [Check] = 1 where MissionsId = %d and Difficult = %d",
            singleInt(mission, 0), difficult))) {
        engine::logLine(kUpdateFailed);
        return false;
    }
    // SQLite counts the rows an UPDATE matches, even if they held the value before. A difficulty
    // won again is therefore marked again, and 0 means that its row does not exist.
    if (db.changes() == 0) {
        engine::log("no difficulty %d for mission %d in campaign %d", difficult, missionTag, campaignId);
        return true;
    }
    // Stays true even if the recount fails, so the return value must be looked at first. The
    // recount uses the same connection and thus sees the mark before it is committed.
    marked = true;
    return updateMissionWin(db);
}

bool VarnWorkingDB::setCampaingMissionCompleted(int campaignId, int missionTag, int difficult) {
    VarnDBConnection db;
    if (!_open(db)) return false;
    // Declared after db, so it is destroyed first, while the connection still exists.
    VarnDBTransaction transaction(db);
    if (!transaction.begun()) {
        engine::logLine(kUpdateFailed);
        return false;
    }
    bool marked = false;
    // Both cases leave without commit(). An unknown mission comes back as false here, although
    // markMissionCompleted() returned true for it.
    if (!markMissionCompleted(db, campaignId, missionTag, difficult, marked) || !marked) return false;
    if (!transaction.commit()) {
        engine::logLine(kUpdateFailed);
        return false;
    }
    return true;
}

bool VarnWorkingDB::_updateMissionWin() {
    VarnDBConnection db;
    return _open(db) && updateMissionWin(db);
}

std::string VarnWorkingDB::campaignName(std::string_view factionCode) {
    std::string name = "campaign_";
    // The cast to unsigned char is needed because tolower() is undefined for the negative values a
    // plain char can hold.
    for (const char c : factionCode) name += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return name;
}

bool VarnWorkingDB::mendCampaignNames() {
    constexpr std::string_view kTokenPrefix = "Campaign";
    constexpr size_t kCodeLength = 3;
    VarnDBConnection db;
    if (!_open(db)) return false;
    // GLOB is case-sensitive, so names already in the "campaign_" form are not picked. The "?"
    // demands at least one character after the prefix, which keeps the substr() below inside the
    // text.
    auto table = db.query("select Id, CampaignName from Campaigns where CampaignName GLOB 'Campaign?*'");
    if (!table.ok) return false;
    // Rows are renamed one by one. After a failure the earlier ones no longer match the GLOB, so
    // the next run finds just those still to do.
    for (size_t row = 0; row < table.size(); ++row) {
        const std::string stored = table.text(row, 1);
        // "CampaignKHT" gives the three characters from index 8, "KHT", and so "campaign_kht". The
        // statement below binds this name once: its plain "?" is parameter 1, which "?1" uses
        // again.
        const std::string name =
            campaignName(std::string_view(stored).substr(kTokenPrefix.size(), kCodeLength));
        // A campaign bought under its list name as well keeps that row; the other is left alone.
        if (!db.run(
                VarnDBConnection::format("UPDATE OR IGNORE Campaigns SET CampaignName = ? where Id = %d and "
                                         "not exists (select 1 from Campaigns where CampaignName = ?1)",
                                         table.integer(row, 0)),
                {name})) {
            engine::logLine(kUpdateFailed);
            return false;
        }
        // No row changes when the list name is held already, so only real renames are logged.
        if (db.changes() > 0) engine::log("campaign %s is stored as %s", stored.c_str(), name.c_str());
    }
    return true;
}
