/*
 * Changes settings, profile, avatar and backup records through the store, then checks them by
 * loading them again or by querying the tables directly. Each test begins with set 1 freshly
 * sealed at 20 credits and rating 10, on which the first two tests build; the others prepare their
 * own rows. Steps within a test often go on from the rows the step before left, so their order
 * matters.
 */
#include <string>
#include <vector>

#include "engine/platform/WallClock.h"
#include "tests/store/RecordsTest.h"

namespace varn::test {
namespace {

class SettingsRecordsTest : public RecordsTest {
protected:
    void SetUp() override {
        RecordsTest::SetUp();
        writeSealed(1, "UPDATE PlayerSetting SET Credits = 20, Raiting = 10 where Id = 1");
    }
};

TEST_F(SettingsRecordsTest, CreditAndRatingDeltasWithTheRatingFloor) {
    // Deltas add up from 20 and 10: 20 - 30 = -10 credits, then 10 - 25 = -15 is held at rating 0,
    // then +5 and +12 give -5 and 12. Near the end -5 + 2147483647 = 2147483642, and 100 more
    // stops at 2147483647.
    const struct {
        int credits;
        int raiting;
        int creditsAfter;
        int raitingAfter;
    } kSteps[] = {
        {-30, 0, -10, 10},  // credits may go below 0
        {0, -25, -10, 0},   // the rating may not
        {5, 12, -5, 12},         {0, -2147483647, -5, 0}, {2147483647, 0, 2147483642, 0},
        {100, 0, 2147483647, 0},  // held within what an int reads back
    };
    for (const auto& s : kSteps) {
        SCOPED_TRACE(std::to_string(s.credits) + ", " + std::to_string(s.raiting));
        EXPECT_TRUE(store.updatePlayerSetting(s.credits, s.raiting));
        int credits = 0, raiting = 0;
        EXPECT_EQ(store.loadPlayerSetting(credits, raiting), 1);
        EXPECT_EQ(credits, s.creditsAfter);
        EXPECT_EQ(raiting, s.raitingAfter);
        EXPECT_TRUE(sealMatches(1));
    }
    EXPECT_TRUE(reports().empty());
}

TEST_F(SettingsRecordsTest, ConsecutiveSealsMoveTheChainOn) {
    ASSERT_TRUE(store.updatePlayerSetting(5, 0));
    // Read between the two updates, because the second one moves it on: the CryptoNext left by one
    // seal has to turn up as the CryptoCurrent of the following one.
    const std::string next = value("select CryptoNext from GameCrypto where Id = 1");
    ASSERT_TRUE(store.updatePlayerSetting(5, 0));
    EXPECT_EQ(value("select CryptoCurrent from GameCrypto where Id = 1"), next);
    EXPECT_TRUE(store._isCryptoParamTag(1));
}

TEST_F(SettingsRecordsTest, GameSettingKeepsTheNameAsTyped) {
    // Each name would break a different shortcut, such as pasting it into a statement between
    // quotes or cutting it to a fixed length.
    const std::vector<std::string> names = {"O'Brien", "\"; DROP TABLE GameSetting; --", "100%_sure",
                                            std::string(4000, 'n')};
    for (const auto& name : names) {
        SCOPED_TRACE(name.substr(0, 30));
        ASSERT_TRUE(store.saveGameSetting(false, true, 7, name));
        bool sound = true, music = false;
        int delay = 0;
        std::string read;
        ASSERT_TRUE(store.loadGameSetting(sound, music, delay, read));
        EXPECT_FALSE(sound);
        EXPECT_TRUE(music);
        EXPECT_EQ(delay, 7);
        EXPECT_EQ(read, name);
    }
}

TEST_F(SettingsRecordsTest, ProfileCounters) {
    exec(
        "UPDATE PlayerProfile SET MaxRaiting = 1, BestDraft = 2, BoostersOpened = 3, CardCollected = 4, "
        "Ranked = 5, Draft = 6, Challenge = 7, Compaign = 8, Duel = 9 where Id = 1");
    // Raises BoostersOpened from 3 to 4, which is why 4 stands twice in the expected list; the
    // other counters must stay as written.
    ASSERT_TRUE(store.addOpenBoosters());
    int v[9] = {};
    ASSERT_TRUE(store.loadPlayerProfile(v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8]));
    EXPECT_EQ(std::vector<int>(v, v + 9), (std::vector<int>{1, 2, 4, 4, 5, 6, 7, 8, 9}));

    exec("DELETE FROM PlayerProfile");
    int unchanged = 42;
    EXPECT_FALSE(store.loadPlayerProfile(unchanged, v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8]));
    EXPECT_EQ(unchanged, 42);
}

TEST_F(SettingsRecordsTest, AvatarSwitchesOnlyToOneThePlayerOwns) {
    // Available marks the avatar in use: a_hero is owned with 0 and becomes current only through
    // the switch.
    exec("DELETE FROM PlayerAvatars; INSERT INTO PlayerAvatars VALUES ('a_default', 1), ('a_hero', 0)");
    std::string current;
    ASSERT_TRUE(store.loadPlayerAvatar(current));
    EXPECT_EQ(current, "a_default");

    EXPECT_TRUE(store.updatePlayerAvatar("a_hero"));
    ASSERT_TRUE(store.loadPlayerAvatar(current));
    EXPECT_EQ(current, "a_hero");

    // "a_%" would match both owned rows if the name were compared with LIKE. A refused switch must
    // also leave the mark on a_hero, so exactly one row stays at 1.
    for (const std::string unowned : {"a_unknown", "a_%", ""}) {
        SCOPED_TRACE(unowned);
        EXPECT_FALSE(store.updatePlayerAvatar(unowned));
        ASSERT_TRUE(store.loadPlayerAvatar(current));
        EXPECT_EQ(current, "a_hero");
        EXPECT_EQ(number("select count(*) from PlayerAvatars where Available = 1"), 1);
    }

    std::vector<std::string> all = {"kept"};
    EXPECT_EQ(store.loadAllPlayerAvatar(all), 2);
    EXPECT_EQ(all, (std::vector<std::string>{"kept", "a_default", "a_hero"}));
}

TEST_F(SettingsRecordsTest, CardBacksOfAFactionMatchTheTextLiterally) {
    exec(
        "DELETE FROM ReservBack; INSERT INTO ReservBack VALUES ('Cardback_UEF', 1), ('Cardback_UEF_Gold', "
        "1), "
        "('Cardback_UEF_Locked', 0), ('CardbackXUEF', 1), ('Cardback_BAE', 1)");
    // The pattern may stand anywhere in the name. Under LIKE, "_UEF" would also take CardbackXUEF
    // and "%" would take any name; the locked back, stored with 0, is left out.
    const struct {
        const char* pattern;
        std::vector<std::string> backs;
    } kCases[] = {
        {"UEF", {"Cardback_UEF", "Cardback_UEF_Gold", "CardbackXUEF"}},
        {"_UEF", {"Cardback_UEF", "Cardback_UEF_Gold"}},
        {"%", {}},
        {"BAE", {"Cardback_BAE"}},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.pattern);
        // Unlike loadAllPlayerAvatar, which appends, this load replaces the list, so "stale" must
        // be gone even when nothing matches.
        std::vector<std::string> backs = {"stale"};
        EXPECT_EQ(store.loadBackCardForBuilderFilter(c.pattern, backs), static_cast<int>(c.backs.size()));
        EXPECT_EQ(backs, c.backs);
    }
}

TEST_F(SettingsRecordsTest, BackupTimeIsADayBeforeTheFirstUpload) {
    exec("UPDATE GameBackup SET BackupTime = NULL, Aviable = 1 where Id = 1");
    bool aviable = false;
    int seconds = 0;
    EXPECT_EQ(store.loadBackupSetting(aviable, seconds), 1);
    EXPECT_TRUE(aviable);
    EXPECT_EQ(seconds, 86400);

    // Setting the clock makes the stored UTC text and the 90 elapsed seconds exact without
    // waiting.
    engine::WallClock::set(1700000000);
    ASSERT_TRUE(store.saveTimeUploadBackup());
    EXPECT_EQ(value("select BackupTime from GameBackup where Id = 1"), "2023-11-14 22:13:20");
    engine::WallClock::advance(90);
    EXPECT_EQ(store.loadBackupSetting(aviable, seconds), 1);
    EXPECT_EQ(seconds, 90);

    // seconds still holds 90 here, so 86400 shows that unreadable text counts as one day, just as
    // NULL does.
    exec("UPDATE GameBackup SET BackupTime = 'not a time' where Id = 1");
    EXPECT_EQ(store.loadBackupSetting(aviable, seconds), 1);
    EXPECT_EQ(seconds, 86400);
}

}  // namespace
}  // namespace varn::test
