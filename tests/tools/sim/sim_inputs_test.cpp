// What varn-sim refuses before a battle starts, and what it reads from a player's data base.
#include <filesystem>

#include "SimTest.h"
#include "tools/sim/SimMain.h"
#include "tools/sim/SimOptions.h"

namespace varn::test {
namespace {

TEST_F(SimTest, BadInputIsRefusedWithOneClearLineAndExitTwo) {
    const std::string notADataBase = dir_.write("notes.db3", "these are not the pages of a data base\n");
    const std::string shortDeck = playerDataBase(
        "DELETE FROM PlayerCards WHERE PlayerDeckId = 2 AND CardName "
        "IN ('bae_drone', 'bae_turret', 'bae_bulwark', 'bae_crusher', "
        "'bae_overclock')");
    std::filesystem::create_directories(dir_ / "a-directory");
    struct Case {
        const char* name;
        std::vector<std::string> args;
        const char* said;
    };
    const Case kCases[] = {
        {"no games", {"--decks", "1,2"}, "--games N is required"},
        {"zero games", {"--games", "0"}, "--games must be above 0, not 0"},
        {"negative games", {"--games", "-4"}, "--games must be above 0, not -4"},
        {"games not a number", {"--games", "many"}, "--games takes a whole number, not \"many\""},
        {"games without a value", {"--games"}, "--games needs a value"},
        {"zero threads", {"--games", "1", "--threads", "0"}, "--threads takes a number from 1 to 1024"},
        {"unknown option", {"--games", "1", "--fast", "yes"}, "unknown option --fast"},
        {"unknown deck id", {"--games", "1", "--decks", "1,99"}, "unknown deck \"99\""},
        {"unknown deck name",
         {"--games", "1", "--decks", "UEF Base Deck,Pirates"},
         "unknown deck \"Pirates\""},
        {"a deck twice",
         {"--games", "1", "--decks", "1,UEF Base Deck"},
         "deck 1 \"UEF Base Deck\" is named twice"},
        {"an empty deck name", {"--games", "1", "--decks", "1,,2"}, "--decks has an empty name in \"1,,2\""},
        {"one deck", {"--games", "1", "--decks", "3"}, "a batch needs two decks at least"},
        {"not a data base",
         {"--games", "1", "--db", notADataBase},
         "is not a data base the game can read: it is not a data base"},
        {"a missing data base",
         {"--games", "1", "--db", (dir_ / "gone.db3").string()},
         "gone.db3 is not a file"},
        {"a directory for a data base",
         {"--games", "1", "--db", (dir_ / "a-directory").string()},
         "a-directory is not a file"},
        {"a deck under 30 cards",
         {"--games", "1", "--db", shortDeck},
         "deck 2 \"BAE Base Deck\" has 20 cards; a battle needs 30"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        const SimRun run = sim(c.args);
        EXPECT_EQ(run.status, sim::kExitBadInput);
        EXPECT_NE(run.err.find(c.said), std::string::npos) << run.err;
        EXPECT_EQ(run.err.rfind("varn-sim: ", 0), 0u) << run.err;
        EXPECT_TRUE(run.out.empty()) << run.out;
    }
}

TEST_F(SimTest, ADataBaseOfAnotherProgramHoldsNoDecks) {
    const std::string path = playerDataBase("DROP VIEW GetPlayerDecks");
    const SimRun run = sim({"--games", "1", "--db", path});
    EXPECT_EQ(run.status, sim::kExitBadInput);
    EXPECT_NE(run.err.find("holds no decks"), std::string::npos) << run.err;
}

TEST_F(SimTest, APlayersDecksArePlayedFromACopyThatLeavesTheFileAsItWas) {
    const std::string path = playerDataBase(
        "INSERT INTO PlayerDecks (Id, DeckName, Base) VALUES (40, 'Mixed Raiders', 0);"
        "INSERT INTO PlayerCards (PlayerDeckId, CardName, CardCount) "
        "  SELECT 40, CardName, CardCount FROM PlayerCards WHERE PlayerDeckId = 1;");
    const std::string before = readFile(path);
    const SimRun run = sim({"--games", "1", "--decks", "Mixed Raiders,2", "--db", path, "--no-progress"});
    EXPECT_EQ(run.status, sim::kExitOk) << run.err;
    EXPECT_NE(run.out.find("40 Mixed Raiders"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("2 of 2 battles played"), std::string::npos) << run.out;
    EXPECT_EQ(readFile(path), before);
    EXPECT_FALSE(std::filesystem::exists(path + "-journal"));
}

TEST(SimOptionsTest, TheDecksAreTakenInTheOrderGiven) {
    sim::SimOptions options;
    ASSERT_FALSE(sim::parseSimOptions({"--games", "200", "--decks", "3,UEF Base Deck", "--seed", "77",
                                       "--threads", "4", "--csv", "m.csv", "--svg", "m.svg"},
                                      options));
    EXPECT_EQ(options.games, 200);
    EXPECT_EQ(options.decks, (std::vector<std::string>{"3", "UEF Base Deck"}));
    EXPECT_EQ(options.seed, 77u);
    EXPECT_EQ(options.threads, 4);
    EXPECT_EQ(options.csv, "m.csv");
    EXPECT_EQ(options.svg, "m.svg");
}

}  // namespace
}  // namespace varn::test
