// The battle's results: card counts, game time, rating and credits, the reward rows, the writes at
// game over and the penalty for a battle left unfinished.
#include <climits>
#include <string>
#include <vector>

#include "data/VarnGameSetting.h"
#include "engine/nodes/Node.h"
#include "engine/nodes/Scene.h"
#include "engine/platform/WallClock.h"
#include "menus/VarnAchiveManager.h"
#include "store/VarnWorkingDB.h"
#include "tests/screens/menus/MenusTest.h"

namespace varn::test {
namespace {

constexpr engine::Color3B kCreditsColour(88, 185, 255);
constexpr engine::Color3B kRaitingColour(236, 212, 12);
constexpr engine::Color3B kWhite(255, 255, 255);
constexpr int kStartCredits = 500;  // what the packaged data base gives a new player
// The deck and campaign ids must differ. The last field of the game log holds one or the other,
// and the tests tell them apart by value: 3 after a campaign battle, 7 after the others.
constexpr int kPlayerDeck = 7;
constexpr int kCampaign = 3;

struct Row {
    std::string image;
    std::string title;
    std::string text;
    engine::Color3B colour;
};

// The text is the whole label, sign included. A loss of rating is written with a leading space
// before the minus and a gain has none, so a case must spell the string exactly.
Row creditsRow(const std::string& text) { return {"vs_iconCredits.png", "Credits", text, kCreditsColour}; }
Row raitingRow(const std::string& text) { return {"vs_iconRating.png", "Rating", text, kRaitingColour}; }

// Reading the rewards is also what writes the battle's results: the first call returns the rows
// and stores credits, rating and the log row, and a second call on the same manager returns
// nothing. Call it once per battle, after setPlayerWin, and look at the data base afterwards.
std::vector<Row> rewardRows(VarnAchiveManager& manager) {
    std::vector<std::string> images, titles, texts;
    std::vector<engine::Color3B> colours;
    manager.getListReward(images, titles, texts, colours);
    EXPECT_EQ(titles.size(), images.size());
    EXPECT_EQ(texts.size(), images.size());
    EXPECT_EQ(colours.size(), images.size());
    std::vector<Row> rows;
    // The size checks above report a mismatch but do not stop the helper, so the loop ends at the
    // shortest vector. With three images and two texts it builds two rows.
    for (size_t i = 0; i < images.size() && i < titles.size() && i < texts.size() && i < colours.size(); ++i)
        rows.push_back({images[i], titles[i], texts[i], colours[i]});
    return rows;
}

void expectRows(const std::vector<Row>& actual, const std::vector<Row>& expected) {
    // ASSERT leaves this helper, not the test that called it. It keeps the loop from indexing past
    // a shorter actual list, while the caller goes on to its data base checks.
    ASSERT_EQ(actual.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE("row " + std::to_string(i));
        EXPECT_EQ(actual[i].image, expected[i].image);
        EXPECT_EQ(actual[i].title, expected[i].title);
        EXPECT_EQ(actual[i].text, expected[i].text);
        EXPECT_TRUE(actual[i].colour == expected[i].colour);
    }
}

class AchiveManagerTest : public MenusTest {
protected:
    void SetUp() override {
        MenusTest::SetUp();
        setting().setPlayerDeckId(kPlayerDeck);
        setting().setCampaignId(kCampaign);
    }

    // A battle as the battle scene drives it: deals before and after round 1, rounds up to the
    // given one, then game over and the results.
    std::vector<Row> playBattle(bool win, int lastRound = 3, double seconds = 120) {
        VarnAchiveManager manager;
        manager.setArrayCards(cards());
        // The count in force when round 1 starts goes into StartCards and the one in force at the
        // results into EndCards, so this battle logs 25 and 20, plus the player's own cards in the
        // array.
        manager.setCardsPackCount(25);
        manager.setRoundTag(1);
        for (int round = 2; round <= lastRound; ++round) manager.setRoundTag(round);
        // The time has to pass after round 1, which starts the game clock, and before the rows are
        // read. The default 120 seconds are logged as a GameTime of 120.
        engine::WallClock::advance(seconds);
        manager.setCardsPackCount(20);
        manager.setPlayerWin(win);
        return rewardRows(manager);
    }

    // The 0 leaves the credits as they are: the tests still count from 500 after this call. The
    // callers start from a rating of 0, so the value given is the rating the battle begins with.
    static void setRaiting(int raiting) { ASSERT_TRUE(VarnWorkingDB().updatePlayerSetting(0, raiting)); }
    int logRows() const { return number("select count(*) from LogGamesPlayed"); }
    // GameTime:IsWin:GameType:StartCards:EndCards:PlayRounds:PlayerDeckId of the last game-log row.
    std::string lastLog() const {
        // Joining the columns lets one comparison check seven values: a duel won with deck 7 reads
        // 120:1:0:25:20:3:7. In SQL one null column turns the whole string null, so an unwritten
        // field shows.
        return value(
            "select GameTime||':'||IsWin||':'||GameType||':'||StartCards||':'||EndCards||':'||PlayRounds||"
            "':'||PlayerDeckId from LogGamesPlayed order by Id desc limit 1");
    }
};

TEST_F(AchiveManagerTest, OutcomeGivesItsRowsCreditsAndRating) {
    struct Case {
        const char* name;
        int gameType;
        bool win;
        // The change depends on the gap between the two ratings. At 250 against 250 a win gives 25
        // and a loss takes 25; at 1000 against 250 a win gives 7 and a loss takes 42; at 250
        // against 1000 it is 42 and 7. Even the extreme ranks move the rating by 50 at most.
        int raitingBefore;
        int opponentRank;
        std::vector<Row> rows;
        int creditsGained;
        // The stored rating stops at zero while the row shows the full loss: from 10, the text
        // says -25 and the rating ends at 0, not at -15.
        int raitingAfter;
    };
    const Case kCases[] = {
        {"duel win", 0, true, 0, 250, {creditsRow("+2 credits")}, 2, 0},
        {"duel loss", 0, false, 0, 250, {}, 0, 0},
        {"online win, equal",
         1,
         true,
         250,
         250,
         {creditsRow("+10 credits"), raitingRow("+25 rating points")},
         10,
         275},
        {"online loss, equal", 1, false, 250, 250, {raitingRow(" -25 rating points")}, 0, 225},
        {"online win, strong player",
         1,
         true,
         1000,
         250,
         {creditsRow("+10 credits"), raitingRow("+7 rating points")},
         10,
         1007},
        {"online loss, strong player", 1, false, 1000, 250, {raitingRow(" -42 rating points")}, 0, 958},
        {"online win, weak player",
         1,
         true,
         250,
         1000,
         {creditsRow("+10 credits"), raitingRow("+42 rating points")},
         10,
         292},
        {"online loss, weak player", 1, false, 250, 1000, {raitingRow(" -7 rating points")}, 0, 243},
        {"online win from zero",
         1,
         true,
         0,
         250,
         {creditsRow("+10 credits"), raitingRow("+32 rating points")},
         10,
         32},
        {"online loss from zero", 1, false, 0, 250, {raitingRow(" -17 rating points")}, 0, 0},
        {"rating floored at zero", 1, false, 10, 10, {raitingRow(" -25 rating points")}, 0, 0},
        {"online bot win", 10, true, 250, 250, {raitingRow("+25 rating points")}, 0, 275},
        {"online bot loss", 10, false, 250, 250, {raitingRow(" -25 rating points")}, 0, 225},
        {"campaign win without reward", 8, true, 250, 250, {}, 0, 250},
        {"draft win", 11, true, 250, 250, {}, 0, 250},
        // A lobby's rank is the server's word: the extremes must neither overflow nor leave the range.
        {"highest rank beaten",
         1,
         true,
         0,
         INT_MAX,
         {creditsRow("+10 credits"), raitingRow("+50 rating points")},
         10,
         50},
        {"lowest rank lost to", 1, false, 250, INT_MIN, {raitingRow(" -50 rating points")}, 0, 200},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        // The cases share one data base, so rating and credits are put back first; otherwise the 2
        // credits of the duel win would upset the later checks. The direct edit of PlayerSetting
        // is followed by _updateCryptoParamTag(1), as an edit of DraftSetting is by tag 5 below;
        // keep each pair together.
        exec("UPDATE PlayerSetting SET Raiting = 0, Credits = 500 WHERE Id = 1");
        ASSERT_TRUE(VarnWorkingDB()._updateCryptoParamTag(1));
        setRaiting(c.raitingBefore);
        setting().setGameType(c.gameType);
        setting().setOpponentRank(c.opponentRank);
        const int logsBefore = logRows();

        expectRows(playBattle(c.win), c.rows);
        EXPECT_EQ(credits(), kStartCredits + c.creditsGained);
        EXPECT_EQ(raiting(), c.raitingAfter);
        EXPECT_EQ(logRows(), logsBefore + 1);
        const int deck = c.gameType == 8 ? kCampaign : kPlayerDeck;
        EXPECT_EQ(lastLog(), "120:" + std::to_string(c.win) + ":" + std::to_string(c.gameType) +
                                 ":25:20:3:" + std::to_string(deck));
    }
}

TEST_F(AchiveManagerTest, DraftBattleCountsAWinOrTakesALife) {
    struct Case {
        const char* name;
        int gameType;
        bool win;
        int wins;
        int lives;
        bool reduceFlag;
    };
    const Case kCases[] = {
        {"draft win", 11, true, 3, 3, false},
        {"draft loss", 11, false, 2, 2, true},
        {"draft bot win", 12, true, 3, 3, false},
        {"draft bot loss", 12, false, 2, 2, true},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        exec("UPDATE DraftSetting SET Wins = 2, Lives = 3 WHERE Id = 1");
        ASSERT_TRUE(VarnWorkingDB()._updateCryptoParamTag(5));
        // A loss sets this flag. The draft bot win runs after a draft loss and expects false, so
        // the flag has to be cleared for each case.
        setting().setReduceDraftLive(false);
        setting().setGameType(c.gameType);

        expectRows(playBattle(c.win), {});
        EXPECT_EQ(draftWins(), c.wins);
        EXPECT_EQ(draftLives(), c.lives);
        EXPECT_EQ(setting().isReduceDraftLive(), c.reduceFlag);
        EXPECT_EQ(raiting(), 0);
        EXPECT_EQ(credits(), kStartCredits);
    }
}

// The reward token decides what a win grants. The digits after credit_ are the amount, so
// credit_50 adds 50 and credit_ alone adds nothing; the campaign token adds a row to Campaigns and
// the booster token puts a pack in ShopBoosters. The lost cases grant nothing.
TEST_F(AchiveManagerTest, CampaignWinGrantsTheMissionReward) {
    struct Case {
        const char* name;
        const char* token;
        bool win;
        std::vector<Row> rows;
        int creditsGained;
        // Null for the credits cases, where the balance is the whole check. A case that has a
        // query needs an expected value as well.
        const char* grantedQuery;
        const char* granted;
    };
    const Case kCases[] = {
        {"credits reward", "credit_50", true, {creditsRow("+50 credits")}, 50, nullptr, nullptr},
        {"credits reward, lost", "credit_50", false, {}, 0, nullptr, nullptr},
        {"credits without digits", "credit_", true, {}, 0, nullptr, nullptr},
        // Lost first: the same campaign is granted by the win below.
        {"campaign reward, lost",
         "CampaignKHT",
         false,
         {},
         0,
         "select count(*) from Campaigns where CampaignName = 'campaign_kht'",
         "0"},
        {"campaign reward",
         "CampaignKHT",
         true,
         {{"vs_iconCard.png", "New campaign", "KHT campaign", kWhite}},
         0,
         "select count(*) from Campaigns where CampaignName = 'campaign_kht'",
         "1"},
        {"booster reward",
         "item_booster12",
         true,
         {{"vs_iconBooster.png", "New booster pack", "Booster pack of 12 cards", kWhite}},
         0,
         "select BoosterCount from ShopBoosters where BoosterName = 'item_booster12'",
         "1"},
    };
    setting().setGameType(VarnGameSetting::kGameTypeCampaign);
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        // Credits are not reset between these cases, so each one measures from its own starting
        // balance: the first ends at 550 and the lost case after it begins and ends there.
        const int creditsBefore = credits();
        setting().setMissionReward(c.token);

        expectRows(playBattle(c.win), c.rows);
        EXPECT_EQ(credits(), creditsBefore + c.creditsGained);
        EXPECT_EQ(raiting(), 0);
        if (c.grantedQuery) {
            EXPECT_EQ(value(c.grantedQuery), c.granted);
        }
        EXPECT_EQ(lastLog(), "120:" + std::to_string(c.win) + ":8:25:20:3:" + std::to_string(kCampaign));
    }
}

TEST_F(AchiveManagerTest, GameLogCountsThePlayersCardsAndClearsTheMark) {
    struct Case {
        const char* name;
        bool giveArray;
        bool reader;
        const char* log;
    };
    const Case kCases[] = {
        // 25 in the pack + 3 own cards at round 1; 20 in the pack + 2 own cards at game over.
        {"own cards counted", true, true, "300:1:0:28:22:5:7"},
        {"no card array", false, true, "300:1:0:25:20:5:7"},
        {"no record reader", true, false, "300:1:0:25:20:5:7"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        clearCards();
        // Three of the nodes count as the player's own: the two default cards and the healer. The
        // two cards with ally false and the stranger, a node without a card record, do not.
        engine::Node* leaving = addCard({});
        addCard({});
        addCard({.ally = true, .heal = 2});
        addCard({.ally = false});
        addCard({.ally = false, .splash = 1});
        addStranger();
        // The reader is static, so every manager shares it, and this loop does not put it back.
        // The case that clears it therefore stands last; one added after it would also run without
        // a reader.
        if (!c.reader) VarnAchiveManager::setCardRecordReader(nullptr);
        setting().setGameType(VarnGameSetting::kGameTypeDuel);
        VarnAchiveManager manager;
        if (c.giveArray) manager.setArrayCards(cards());
        manager.setCardsPackCount(30);
        manager.setCardsPackCount(25);
        manager.setRoundTag(1);
        // Every game type is marked as in progress from round 1.
        EXPECT_EQ(VarnWorkingDB().getGameTypeInGameLost(), VarnGameSetting::kGameTypeDuel);
        manager.setCardsPackCount(22);
        for (int round = 2; round <= 5; ++round) manager.setRoundTag(round);
        removeCard(leaving);
        manager.setCardsPackCount(20);
        engine::WallClock::advance(300);
        manager.setPlayerWin(true);
        // The rows are not looked at here; the call is needed because it writes the log and clears
        // the mark.
        rewardRows(manager);
        EXPECT_EQ(lastLog(), c.log);
        EXPECT_EQ(VarnWorkingDB().getGameTypeInGameLost(), VarnWorkingDB::kNoGameLost);
    }
}

TEST_F(AchiveManagerTest, GameTimeRunsFromRoundOne) {
    struct Case {
        const char* name;
        bool roundOne;
        // A double, so that a case can pass 3e9 seconds, more than an int holds. The logged time
        // stays between 0 and INT_MAX: -1000 becomes 0 and 3e9 becomes 2147483647.
        double seconds;
        int gameTime;
    };
    const Case kCases[] = {
        {"no start recorded", false, 300, 0},
        {"five minutes", true, 300, 300},
        {"clock set back", true, -1000, 0},
        {"clock far ahead", true, 3e9, INT_MAX},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        VarnAchiveManager manager;
        if (c.roundOne) manager.setRoundTag(1);
        engine::WallClock::advance(c.seconds);
        manager.setPlayerWin(false);
        rewardRows(manager);
        EXPECT_EQ(number("select GameTime from LogGamesPlayed order by Id desc limit 1"), c.gameTime);
    }
}

// Round 1 stores a mark for the running game, and checkGameLostType on a later manager charges for
// it. An online game costs what a loss would, a draft game one life, and the mark is then cleared
// to -1. Duels and bot games cost nothing and keep their mark.
TEST_F(AchiveManagerTest, UnfinishedBattleIsPenalisedAtTheNextLaunch) {
    struct Case {
        const char* name;
        int gameType;
        bool roundOne;
        // The opponent's rank is not set in this test. The expected losses match a rank of 250, as
        // in the outcome table: 250 drops by 25 to 225, and 1000 by 42 to 958.
        int raiting;
        int raitingAfter;
        int livesAfter;
        int markAfter;
    };
    const Case kCases[] = {
        {"online game, equal ratings", 1, true, 250, 225, 3, -1},
        {"online game, strong player", 1, true, 1000, 958, 3, -1},
        {"online game left before round 1", 1, false, 250, 250, 3, -1},
        {"draft game", 11, true, 250, 250, 2, -1},
        {"draft game left before round 1", 11, false, 250, 250, 3, -1},
        {"duel", 0, true, 250, 250, 3, 0},
        {"online bot game", 10, true, 250, 250, 3, 10},
        {"draft bot game", 12, true, 250, 250, 3, 12},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        exec("UPDATE PlayerSetting SET Raiting = " + std::to_string(c.raiting) + " WHERE Id = 1");
        ASSERT_TRUE(VarnWorkingDB()._updateCryptoParamTag(1));
        exec("UPDATE DraftSetting SET Wins = 4, Lives = 3 WHERE Id = 1");
        ASSERT_TRUE(VarnWorkingDB()._updateCryptoParamTag(5));
        // A mark outlives the manager that stored it, and the last three cases leave theirs in
        // place, so each case begins without one.
        ASSERT_TRUE(VarnWorkingDB().saveGameTypeInGameLost(VarnWorkingDB::kNoGameLost, 0));
        setting().setGameType(c.gameType);
        {
            // The battle is left: its results are never written.
            VarnAchiveManager battle;
            battle.setCardsPackCount(25);
            if (c.roundOne) battle.setRoundTag(1);
        }
        VarnAchiveManager().checkGameLostType();
        EXPECT_EQ(raiting(), c.raitingAfter);
        EXPECT_EQ(draftLives(), c.livesAfter);
        EXPECT_EQ(draftWins(), 4);
        EXPECT_EQ(VarnWorkingDB().getGameTypeInGameLost(), c.markAfter);
    }
}

TEST_F(AchiveManagerTest, TamperedStakeCostsAtMostTheWholeRating) {
    setRaiting(300);
    // INT_MIN has no positive counterpart in an int, so plain negation of this stake would
    // overflow. The rating is expected to go from 300 to 0 without wrapping, and the cleared mark
    // keeps the charge from repeating.
    ASSERT_TRUE(VarnWorkingDB().saveGameTypeInGameLost(VarnAchiveManager::kGameTypeOnline, INT_MIN));
    VarnAchiveManager().checkGameLostType();
    EXPECT_EQ(raiting(), 0);
    EXPECT_EQ(VarnWorkingDB().getGameTypeInGameLost(), VarnWorkingDB::kNoGameLost);
}

TEST_F(AchiveManagerTest, ResultsAreWrittenOnce) {
    setting().setGameType(VarnGameSetting::kGameTypeOnline);
    setRaiting(250);
    VarnAchiveManager manager;
    manager.setRoundTag(1);
    manager.setPlayerWin(true);
    EXPECT_EQ(rewardRows(manager).size(), 2u);
    EXPECT_TRUE(rewardRows(manager).empty());
    EXPECT_TRUE(logContains("VarnAchiveManager: the results are already written"));
    EXPECT_EQ(credits(), kStartCredits + 10);
    EXPECT_EQ(raiting(), 275);
    EXPECT_EQ(logRows(), 1);
}

TEST_F(AchiveManagerTest, WithoutSettingsRecordNothingIsWritten) {
    VarnAchiveManager manager;
    // The manager already exists when the record is taken away, so the test also relies on it
    // looking the record up when needed instead of keeping it from construction.
    scene()->setUserData(nullptr);
    manager.setRoundTag(1);
    manager.setPlayerWin(true);
    EXPECT_TRUE(rewardRows(manager).empty());
    EXPECT_TRUE(logContains("VarnAchiveManager: no settings record"));
    EXPECT_EQ(logRows(), 0);
    EXPECT_EQ(credits(), kStartCredits);
    EXPECT_EQ(VarnWorkingDB().getGameTypeInGameLost(), VarnWorkingDB::kNoGameLost);
}

// A shot adds to one of three counters, chosen by the actor and not the target: healing comes
// first, then splash, then ordinary. Heal 3 with splash 2 counts as one healing shot. A null actor
// or one without a record counts as ordinary.
TEST_F(AchiveManagerTest, ShotsAreCountedByTheActorsAbility) {
    struct Case {
        const char* name;
        int heal;
        int splash;
        bool known;
        int ordinary;
        int splashShots;
        int healShots;
    };
    const Case kCases[] = {
        {"plain attacker", 0, 0, true, 1, 0, 0},
        {"splash attacker", 0, 2, true, 0, 1, 0},
        {"healer", 3, 0, true, 0, 0, 1},
        {"healer with splash", 3, 2, true, 0, 0, 1},
        {"node without a record", 0, 0, false, 1, 0, 0},
    };
    engine::Node* target = addCard({.ally = false});
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        engine::Node* actor =
            c.known ? addCard({.ally = true, .heal = c.heal, .splash = c.splash}) : addStranger();
        VarnAchiveManager manager;
        manager.setActiveCardFire(actor, target, nullptr, nullptr);
        EXPECT_EQ(manager.getOrdinaryShots(), c.ordinary);
        EXPECT_EQ(manager.getSplashShots(), c.splashShots);
        EXPECT_EQ(manager.getHealShots(), c.healShots);
    }
    VarnAchiveManager manager;
    manager.setActiveCardFire(nullptr, nullptr, nullptr, nullptr);
    EXPECT_EQ(manager.getOrdinaryShots(), 1);
}

}  // namespace
}  // namespace varn::test
