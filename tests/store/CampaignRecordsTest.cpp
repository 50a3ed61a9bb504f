/*
 * Checks the store's campaign records by writing rows with plain SQL, calling the store, and then
 * comparing its outputs with the tables. Two lookups are covered, the campaign list merged from a
 * resource file with the owned rows and the campaign row reads, along with the renaming done at
 * the start. The remaining tests follow a mission win from MissionInfo into the counter in
 * PlayerProfile, and back out as flag vectors indexed by mission number. Each test starts from the
 * rows the fixture lays down, so ids and counts in the expectations refer to those.
 */
#include <string>
#include <vector>

#include "tests/store/RecordsTest.h"

namespace varn::test {
namespace {

// Campaign 1 with missions 1 to 5 at difficulties 0 to 2, nothing won; campaign 4 ("camp_b", KHT)
// has no missions of its own.
class CampaignRecordsTest : public RecordsTest {
protected:
    void SetUp() override {
        RecordsTest::SetUp();
        // MissionInfo and Missions are emptied twice on purpose: inserting into Campaigns brings
        // mission rows of its own, five for each campaign as the renaming test counts. Without the
        // second pass campaign 4 would have missions, and the fixed ids 11 to 15 could meet rows
        // already there. The cross join then gives 5 x 3 = 15 MissionInfo rows.
        exec(
            "DELETE FROM MissionInfo; DELETE FROM Missions; DELETE FROM Campaigns; "
            "INSERT INTO Campaigns (Id, CampaignName, CardBackName, Fraction, FractionTag) "
            "VALUES (1, 'camp_a', 'Cardback_UEF', 'UEF', 0), (4, 'camp_b', 'Cardback_KHT', 'KHT', 2), "
            "(7, 'camp_unlisted', 'Cardback_BAE', 'BAE', 1); "
            "DELETE FROM MissionInfo; DELETE FROM Missions; "
            "INSERT INTO Missions (Id, CampaignId, MissionTag) VALUES (11, 1, 1), (12, 1, 2), (13, 1, 3), "
            "(14, 1, 4), (15, 1, 5); "
            "INSERT INTO MissionInfo (MissionsId, Difficult, [Check]) "
            "SELECT m.Id, d.Difficult, 0 FROM Missions m, (SELECT 0 AS Difficult UNION SELECT 1 UNION SELECT "
            "2) d; "
            "UPDATE PlayerProfile SET Compaign = 0 where Id = 1");
    }

    int compaign() { return number("select Compaign from PlayerProfile where Id = 1"); }
    // One digit for each MissionInfo row, so a single string comparison shows whether any flag
    // changed.
    std::string checks() { return value("select group_concat([Check], '') from MissionInfo"); }
};

TEST_F(CampaignRecordsTest, ListFileMergedWithOwnedRows) {
    writeResource("datashop/listcampaign", "camp_c\r\ncamp_b\r\ncamp_d");
    std::vector<std::string> names, fractions;
    std::vector<bool> owned;
    std::vector<int> ids;
    // The result follows the file's order and counts its names, owned or not. camp_a and
    // camp_unlisted are owned but not in the file, so they don't appear; a listed name without a
    // row gets id 0 and an empty fraction.
    EXPECT_EQ(store.loadCampaignNames(names, fractions, owned, ids), 3);
    EXPECT_EQ(names, (std::vector<std::string>{"camp_c", "camp_b", "camp_d"}));
    EXPECT_EQ(owned, (std::vector<bool>{false, true, false}));
    EXPECT_EQ(ids, (std::vector<int>{0, 4, 0}));
    EXPECT_EQ(fractions, (std::vector<std::string>{"", "KHT", ""}));
}

// Campaigns granted before under a token's spelling take their list name at the start and keep
// their missions; one whose list name is held already is left as it is.
TEST_F(CampaignRecordsTest, CampaignsStoredUnderATokensSpellingTakeTheirListName) {
    // Four cases: 20 can be renamed, 21 can't because 22 already holds campaign_isd, 22 is already
    // right, and 23 has nothing after "campaign" to turn into a list name.
    exec(
        "INSERT INTO Campaigns (Id, CampaignName, CardBackName, Fraction, FractionTag) VALUES "
        "(20, 'CampaignKHT', 'Cardback_KHT', 'KHT', 2), (21, 'CampaignISD', 'Cardback_ISD', 'ISD', 4), "
        "(22, 'campaign_isd', 'Cardback_ISD', 'ISD', 4), (23, 'campaign', 'Cardback_UEF', 'UEF', 0)");
    EXPECT_EQ(number("select count(*) from Missions where CampaignId = 20"), 5);
    EXPECT_TRUE(store.mendCampaignNames());
    EXPECT_EQ(value("select CampaignName from Campaigns where Id = 20"), "campaign_kht");
    EXPECT_EQ(number("select count(*) from Missions where CampaignId = 20"), 5);
    EXPECT_EQ(value("select CampaignName from Campaigns where Id = 21"), "CampaignISD");
    EXPECT_EQ(value("select CampaignName from Campaigns where Id = 22"), "campaign_isd");
    EXPECT_EQ(value("select CampaignName from Campaigns where Id = 23"), "campaign");
    // Once is enough: a second start changes nothing.
    EXPECT_TRUE(store.mendCampaignNames());
    // GLOB is case-sensitive and takes the underscore literally, so CampaignISD and the bare
    // campaign don't match; that leaves rows 20 and 22.
    EXPECT_EQ(number("select count(*) from Campaigns where CampaignName GLOB 'campaign_*'"), 2);

    // Ownership is matched by name, so campaign 20 shows as owned only through its new spelling.
    writeResource("datashop/listcampaign", "campaign_kht\ncampaign_bae");
    std::vector<std::string> names, fractions;
    std::vector<bool> owned;
    std::vector<int> ids;
    store.loadCampaignNames(names, fractions, owned, ids);
    EXPECT_EQ(owned, (std::vector<bool>{true, false}));
}

TEST_F(CampaignRecordsTest, CampaignRowReadsAndMissingOnesLeaveTheOutputs) {
    std::string name, fraction, back;
    EXPECT_TRUE(store.loadCampaingMission(name, fraction, 4));
    EXPECT_EQ(name + "/" + fraction, "camp_b/KHT");
    EXPECT_TRUE(store.loadCampaingFolderName(name, back, 1));
    EXPECT_EQ(name + "/" + back, "camp_a/Cardback_UEF");

    // A marker value in every output: a failed read must return false without clearing what the
    // caller passed in.
    name = fraction = back = "kept";
    EXPECT_FALSE(store.loadCampaingMission(name, fraction, 99));
    EXPECT_FALSE(store.loadCampaingFolderName(name, back, 99));
    EXPECT_FALSE(store.loadCampaingFolderName(name, 99));
    EXPECT_EQ(name + fraction + back, "keptkeptkept");
}

TEST_F(CampaignRecordsTest, WinsPerDifficultyRaiseTheProfileCounter) {
    // The counter goes up for each difficulty won, not for each mission: mission 2 at difficulties
    // 0 and 1 makes 2.
    EXPECT_TRUE(store.setCampaingMissionCompleted(1, 2, 0));
    EXPECT_EQ(compaign(), 1);
    EXPECT_TRUE(store.setCampaingMissionCompleted(1, 2, 1));
    EXPECT_EQ(compaign(), 2);
    EXPECT_TRUE(store.setCampaingMissionCompleted(1, 2, 1));  // won again: counted once
    EXPECT_EQ(compaign(), 2);

    std::vector<bool> check, normal, hard, veryHard;
    // Mission 2 lands at index 1. The general flag is set by a win at any difficulty, the other
    // three by their own.
    EXPECT_EQ(store.loadMissions(check, normal, hard, veryHard, 5, 1), 5);
    EXPECT_EQ(check, (std::vector<bool>{false, true, false, false, false}));
    EXPECT_EQ(normal, (std::vector<bool>{false, true, false, false, false}));
    EXPECT_EQ(hard, (std::vector<bool>{false, true, false, false, false}));
    EXPECT_EQ(veryHard, (std::vector<bool>(5, false)));
}

TEST_F(CampaignRecordsTest, CompletingAMissingMissionChangesNothing) {
    ASSERT_TRUE(store.setCampaingMissionCompleted(1, 1, 0));
    exec("UPDATE PlayerProfile SET Compaign = 77 where Id = 1");  // stale: a recount would change it
    // Taken after the one real win, so the string holds a single 1 and a wrongly cleared flag
    // would show as well as a wrongly set one.
    const std::string before = checks();
    const struct {
        const char* name;
        int campaign;
        int mission;
        int difficult;
    } kCases[] = {
        {"unknown campaign", 99, 1, 0},
        {"unknown mission", 1, 9, 0},
        {"unknown difficulty", 1, 1, 7},
        {"campaign without missions", 4, 1, 0},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(store.setCampaingMissionCompleted(c.campaign, c.mission, c.difficult));
        EXPECT_EQ(checks(), before);
        EXPECT_EQ(compaign(), 77);
    }
}

TEST_F(CampaignRecordsTest, MissionFlagsBeyondTheRowsAreCleared) {
    exec(
        "DELETE FROM MissionInfo WHERE MissionsId IN (14, 15); DELETE FROM Missions WHERE Id IN (14, 15); "
        "UPDATE MissionInfo SET [Check] = 1 WHERE MissionsId = 13 AND Difficult = 2");
    // Sizes on both sides of the five missions asked for: the longer vectors must keep their
    // entries 5 and 6, and the shorter one must grow to five. Starting from true shows which
    // entries were really written.
    std::vector<bool> check(7, true), normal(7, true), hard(7, true), veryHard(2, true);
    // The return value is the number of rows found, 3, while entries 3 and 4 are still cleared to
    // false.
    EXPECT_EQ(store.loadMissions(check, normal, hard, veryHard, 5, 1), 3);
    EXPECT_EQ(check, (std::vector<bool>{false, false, true, false, false, true, true}));
    EXPECT_EQ(veryHard, (std::vector<bool>{false, false, true, false, false}));
    EXPECT_EQ(normal, (std::vector<bool>{false, false, false, false, false, true, true}));

    std::vector<bool> none;
    // A negative count reads nothing and leaves the vector empty.
    EXPECT_EQ(store.loadMissions(none, normal, hard, veryHard, -3, 1), 0);
    EXPECT_TRUE(none.empty());
    // A huge count is capped at 100 entries, so it can't demand a vector of two billion; the rows
    // found are still 3.
    EXPECT_EQ(store.loadMissions(none, normal, hard, veryHard, 2000000000, 1), 3);
    EXPECT_EQ(none.size(), 100u);
}

TEST_F(CampaignRecordsTest, MissionFlagsGoToTheirMissionNumberWhateverTheRowOrder) {
    // Rows numbered backwards, a view that keeps the rows' own order, and mission 3 without a row.
    exec(
        "DELETE FROM MissionInfo; DELETE FROM Missions; "
        "INSERT INTO Missions (Id, CampaignId, MissionTag) VALUES (21, 1, 5), (22, 1, 4), (23, 1, 2), "
        "(24, 1, 1); "
        "INSERT INTO MissionInfo (MissionsId, Difficult, [Check]) "
        "SELECT m.Id, d.Difficult, 0 FROM Missions m, (SELECT 0 AS Difficult UNION SELECT 1 UNION SELECT "
        "2) d; "
        "UPDATE MissionInfo SET [Check] = 1 WHERE (MissionsId = 24 AND Difficult = 1) OR "
        "(MissionsId = 22 AND Difficult = 2); "
        "DROP VIEW GetMissions; "
        "CREATE VIEW GetMissions AS SELECT m.CampaignId AS Id, m.MissionTag AS MissionTag, "
        "MAX(i.[Check]) AS [Check], MAX(i.Difficult = 0 AND i.[Check] = 1) AS DifficultNormal, "
        "MAX(i.Difficult = 1 AND i.[Check] = 1) AS DifficultHard, "
        "MAX(i.Difficult = 2 AND i.[Check] = 1) AS DifficultVeryHard "
        "FROM Missions m JOIN MissionInfo i ON i.MissionsId = m.Id GROUP BY m.Id ORDER BY m.Id");
    std::vector<bool> check, normal, hard, veryHard;
    // Filling by row position would go wrong here: the rows come as missions 5, 4, 2, 1, which
    // would put the wins of missions 4 and 1 at indexes 1 and 3. By mission number they belong at
    // 3 and 0, and index 2 stays false for the absent mission 3.
    EXPECT_EQ(store.loadMissions(check, normal, hard, veryHard, 5, 1), 4);
    EXPECT_EQ(check, (std::vector<bool>{true, false, false, true, false}));
    EXPECT_EQ(hard, (std::vector<bool>{true, false, false, false, false}));
    EXPECT_EQ(veryHard, (std::vector<bool>{false, false, false, true, false}));
    EXPECT_EQ(normal, (std::vector<bool>(5, false)));
}

}  // namespace
}  // namespace varn::test
