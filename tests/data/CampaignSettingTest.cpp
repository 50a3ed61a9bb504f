// Mission rules: the rules file of the settings record's difficulty, its deck files, and the goal
// predicates the battle asks at each round's end.
#include <map>
#include <string>
#include <vector>

#include "CardTestEnvironment.h"
#include "data/VarnCampaignSetting.h"
#include "data/VarnGameSetting.h"
#include "engine/base/Array.h"
#include "engine/director/Director.h"
#include "engine/nodes/Node.h"
#include "engine/nodes/Scene.h"
#include "tests/support/TempDir.h"

namespace varn::test {
namespace {

using Ids = std::vector<std::string>;

// Fixture that stands in for the battle. A test writes rule and deck files to a temporary
// directory, points the resource root at it, loads the rules and then asks the goal predicates.
// The rules see cards only through the reader installed here, which looks each node up in the
// fixture's own map, so a test can change a card's health between two questions.
class CampaignSettingTest : public CardTest {
protected:
    void SetUp() override {
        CardTest::SetUp();
        // A new settings record applies the developer switch of the package; these tests start plain.
        setting_ = std::make_unique<VarnGameSetting>();
        // Has to follow the construction above, since a new settings record sets the same switch.
        VarnCryptoPath::sharedCryptoPath()->setDesableCrypto(true);
        engine::Director::getInstance()->runWithScene(engine::Scene::create());
        engine::Director::getInstance()->mainLoop(1.0f / 60.0f);
        // The reader captures this fixture and hands out a borrowed pointer; ownership stays with
        // the map. A node that was not registered yields an empty result instead of an error.
        VarnCampaignSetting::setCardReader([this](engine::Ref* node) -> VarnCampaignSetting::CardInPlay {
            auto found = records_.find(node);
            if (found == records_.end()) return {};
            return {found->second.record.get(), found->second.opponent};
        });
    }

    void TearDown() override {
        // Goes first because the reader refers to this fixture and to the map emptied below.
        VarnCampaignSetting::setCardReader(nullptr);
        engine::Director::destroyInstance();
        records_.clear();
        CardTest::TearDown();
    }

    // A card node of the battle with its own record, played by the player or the opponent.
    engine::Node* addCard(engine::Array* cards, const std::string& id, bool opponent, int health) {
        engine::Node* node = engine::Node::create();
        auto record = std::make_unique<VarnCardData>();
        // Setting the name also reads the card file of that identifier, so the health is set
        // afterwards to keep a loaded value from replacing the wanted one.
        record->setName(id);
        record->setHealth(health);
        // The node's address is the key. Assignment rather than insertion means that a later node
        // at the same address replaces the old entry.
        records_[node] = {std::move(record), opponent};
        cards->addObject(node);
        return node;
    }

    // Makes the relative mission paths resolve to the files a test has just written, so it must
    // run before the load. Tests on the packaged missions skip it.
    static void useRoot(const TempDir& dir) { engine::FileUtils::getInstance()->setResourcesRoot(dir.str()); }

    std::unique_ptr<VarnGameSetting> setting_;
    struct CardNode {
        std::unique_ptr<VarnCardData> record;
        bool opponent = false;
    };
    std::map<engine::Ref*, CardNode> records_;
};

// Covers three ways to fail: cut-off JSON, invalid UTF-8 and a directory without files. PlayerCP
// is 4 in both written files but stays at the default 10, so nothing of a bad file is applied in
// part.
TEST_F(CampaignSettingTest, UnreadableRulesLeaveTheDefaults) {
    TempDir dir;
    dir.write("campaign/c/mission1/setting0.json", "[{\"PlayerCP\": 4,");
    // C3 opens a two-byte UTF-8 sequence and 28 cannot continue it, so the text is invalid
    // although its JSON structure is complete.
    dir.write("campaign/c/mission2/setting0.json", "[{\"PlayerCP\": 4, \"EnemyCardBack\": \"\xC3\x28\"}]");
    useRoot(dir);
    for (const char* mission : {"campaign/c/mission1/", "campaign/c/mission2/", "campaign/c/mission9/"}) {
        SCOPED_TRACE(mission);
        VarnCampaignSetting rules;
        rules.loadMissionInfo(mission, setting_.get());
        EXPECT_EQ(rules.getPlayerCP(), 10);
        EXPECT_EQ(rules.getEnemyCP(), 0);
        EXPECT_EQ(rules.getPlayerVP(), 10);
        EXPECT_EQ(rules.getEnemyVP(), 10);
        EXPECT_TRUE(rules.getPlayerDeck().empty());
        EXPECT_TRUE(rules.getEnemyDeck().empty());
        EXPECT_STREQ(rules.getPlayerFractionFilter(), "100000");
        // With no goals set, no round wins and an empty destroy list is not a victory, yet an
        // empty save list counts as fulfilled.
        EXPECT_FALSE(rules.isWinRound(1000));
        EXPECT_FALSE(rules.isDeckDestroy());
        EXPECT_TRUE(rules.isDeckSave({}, 0));
    }
    // The rules object lives inside the loop body, so its destructor has already run and logged by
    // now.
    EXPECT_TRUE(engine::LogCapture::contains("VarnCampaignSetting()"));
    EXPECT_TRUE(engine::LogCapture::contains("~VarnCampaignSetting()"));
}

TEST_F(CampaignSettingTest, RulesOfTheRecordsDifficultyAndTheirDeckFiles) {
    TempDir dir;
    const std::string mission = "campaign/c/mission2/";
    dir.write(mission + "setting0.json", R"([{"PlayerCP": 1}])");
    // Numbers are cut toward zero, 7.9 to 7 and -2.5 to -2, and 0.5 still counts as true for
    // LosePriority. A value of the wrong kind is passed over: the second EnemyDeck, 3, does not
    // displace "enemy". The bare 7 between the objects is skipped, and the last object adds to
    // what the first one set.
    dir.write(mission + "setting1.json", R"([
        {"PlayerCP": 7.9, "EnemyCP": -2.5, "PlayerVP": 12, "EnemyVP": 8, "WinRound": "5",
         "LoseRound": 9, "EnemyCardBack": "Cardback_KHT", "PlayerFractionFilter": "010000",
         "EnemyFractionFilter": 1, "BackgroundTag": 3, "LosePriority": 0.5, "Unknown": 4,
         "PlayerDeck": "player", "EnemyDeck": "enemy", "EnemyDeck": 3},
        7,
        {"DeckDestroy": "boss", "DeckSave": "hero", "PlayerDeckStart": "start", "EnemyDeckStart": "nope"}
    ])");
    dir.write(mission + "player.varn", "a\r\nb\r\n\r\n\nc");  // CR, empty lines, no final LF
    dir.write(mission + "enemy.varn", "x\nx\n");              // duplicates stay
    dir.write(mission + "boss.varn", "k\n");
    dir.write(mission + "hero.varn", "h\n");
    dir.write(mission + "start.varn", "s1\ns2\n");
    useRoot(dir);
    // Selects setting1.json, so it must come before the load. The PlayerCP of 1 in setting0.json
    // would show up below if the wrong file were read.
    setting_->setDifficultTag(1);

    VarnCampaignSetting rules;
    rules.loadMissionInfo(mission.c_str(), setting_.get());
    EXPECT_EQ(rules.getPlayerCP(), 7);
    EXPECT_EQ(rules.getEnemyCP(), -2);
    EXPECT_EQ(rules.getPlayerVP(), 12);
    EXPECT_EQ(rules.getEnemyVP(), 8);
    EXPECT_EQ(rules.getWinRound(), 0);  // a text where a number belongs is ignored
    EXPECT_EQ(rules.getLoseRound(), 9);
    EXPECT_STREQ(rules.getEnemyCardBack(), "Cardback_KHT");
    EXPECT_STREQ(rules.getPlayerFractionFilter(), "010000");
    EXPECT_STREQ(rules.getEnemyFractionFilter(), "100000");
    // This key lands in the settings record passed to the load, not in the rules.
    EXPECT_EQ(setting_->getBackgroundTag(), 3);
    EXPECT_TRUE(rules.isLosePriority());
    // The player file gives a, b and c, then "DeckSave" appends h. The enemy deck grows likewise
    // by the k of "DeckDestroy".
    EXPECT_EQ(rules.getPlayerDeck(), (Ids{"a", "b", "c", "h"}));
    EXPECT_EQ(rules.getEnemyDeck(), (Ids{"x", "x", "k"}));
    EXPECT_EQ(rules.getPlayerDeckStartCount(), 2);
    EXPECT_EQ(rules.getEnemyDeckStartCount(), 0);  // a missing deck file adds nothing
    // The first argument picks the list, true for the cards to save and false for those to
    // destroy. Identifiers must match in case.
    EXPECT_TRUE(rules.isCardInListForSaveDestroy(false, "k"));
    EXPECT_TRUE(rules.isCardInListForSaveDestroy(true, "h"));
    EXPECT_FALSE(rules.isCardInListForSaveDestroy(true, "k"));
    EXPECT_FALSE(rules.isCardInListForSaveDestroy(false, "K"));

    Ids deck{"X", "Y"};
    // Start cards go to the front one after another: s1 gives s1, X, Y, then s2 gives s2, s1, X,
    // Y. The file order therefore ends up reversed.
    rules.addPlayerDeckStart(deck);
    EXPECT_EQ(deck, (Ids{"s2", "s1", "X", "Y"}));
}

// The top level may also be an object whose members are objects; the plain number "n" is skipped.
// No difficulty is set here, and setting0.json is read.
TEST_F(CampaignSettingTest, ObjectOfObjectsAndOnTableKeys) {
    TempDir dir;
    const std::string mission = "campaign/c/mission3/";
    dir.write(mission + "setting0.json",
              R"({"first": {"DeckDestroyOnTable": "boss", "DeckSaveOnTable": "hero"}, "n": 3,
                  "second": {"DeckDestroy": "more"}})");
    dir.write(mission + "boss.varn", "k1\nk2\n");
    dir.write(mission + "hero.varn", "h\n");
    dir.write(mission + "more.varn", "m\n");
    useRoot(dir);

    VarnCampaignSetting rules;
    rules.loadMissionInfo(mission.c_str(), setting_.get());
    Ids front;
    // The on-table destroy cards k1 and k2 are also the enemy's start cards, and putting each in
    // front turns them round.
    rules.addEnemyDeckStart(front);
    EXPECT_EQ(front, (Ids{"k2", "k1"}));
    // "DeckDestroy" appends the whole destroy list, the on-table cards included, to the enemy deck.
    EXPECT_EQ(rules.getEnemyDeck(), (Ids{"k1", "k2", "m"}));
    // The on-table card to save becomes a start card of the player without joining the player's
    // deck.
    EXPECT_EQ(rules.getPlayerDeckStartCount(), 1);
    EXPECT_TRUE(rules.getPlayerDeck().empty());
}

// A limit holds from its round onward, so WinRound 3 wins in rounds 3 and 4 but not in 2. A
// LoseRound of 0 means no limit rather than a loss at once.
TEST_F(CampaignSettingTest, RoundLimits) {
    TempDir dir;
    dir.write("campaign/c/mission1/setting0.json",
              R"([{"WinRound": 3, "LoseRound": 0}, {"PlayerCP": 1e300, "EnemyCP": -1e300}])");
    useRoot(dir);
    VarnCampaignSetting rules;
    rules.loadMissionInfo("campaign/c/mission1/", setting_.get());
    EXPECT_EQ(rules.getPlayerCP(), 2147483647);
    // Written as a subtraction because 2147483648 does not fit an int as a literal. Both 1e300 and
    // -1e300 are held at the nearest end of the range.
    EXPECT_EQ(rules.getEnemyCP(), -2147483647 - 1);
    const std::pair<int, bool> kWin[] = {{0, false}, {2, false}, {3, true}, {4, true}};
    for (const auto& [round, win] : kWin) {
        SCOPED_TRACE(round);
        EXPECT_EQ(rules.isWinRound(round), win);
        EXPECT_FALSE(rules.isLoseRound(round));
    }
}

// Destroy progress is kept inside the rules from one call to the next, while the save goal is
// worked out from the living cards and the deck passed in.
TEST_F(CampaignSettingTest, DestroyAndSaveGoalsFollowTheCardsOnTheTable) {
    TempDir dir;
    const std::string mission = "campaign/c/mission5/";
    dir.write(mission + "setting0.json", R"([{"DeckDestroyOnTable": "boss", "DeckSave": "hero"}])");
    dir.write(mission + "boss.varn", "k\nk\n");
    dir.write(mission + "hero.varn", "h\nh\n");
    useRoot(dir);
    VarnCampaignSetting rules;
    rules.loadMissionInfo(mission.c_str(), setting_.get());

    engine::Array* cards = engine::Array::create();
    // The rules keep working on this same array, so cards added or removed later are seen without
    // setting it again.
    rules.setArrayCards(cards);
    addCard(cards, "k", true, 5);
    addCard(cards, "k", false, 0);  // the player's own dead copy does not count
    EXPECT_FALSE(rules.isDeckDestroy());
    // Kills the opponent's k, the first card added. The next check strikes one of the two k
    // entries off the list.
    records_[cards->objectAtIndex(0)].record->setHealth(0);
    EXPECT_FALSE(rules.isDeckDestroy());  // one of two struck off
    cards->removeAllObjects();            // the battle takes dead cards off the table
    addCard(cards, "k", true, 0);
    // One dead k is enough now, because the earlier check already struck off the other entry.
    EXPECT_TRUE(rules.isDeckDestroy());

    // Each identifier to save needs its own living card or deck entry.
    cards->removeAllObjects();
    addCard(cards, "h", false, 3);
    addCard(cards, "h", false, 0);
    addCard(cards, "h", true, 3);
    // Two h are needed and one counts: the second card is dead and the third belongs to the
    // opponent.
    EXPECT_FALSE(rules.isDeckSave({}, 0));
    // The second argument is the deck index from which cards still count. From 1 only x is left;
    // from 0 the h in the deck joins the living one and makes two. An index past the end, as in
    // the last call, adds nothing.
    EXPECT_FALSE(rules.isDeckSave({"h", "x"}, 1));
    EXPECT_TRUE(rules.isDeckSave({"h", "x"}, 0));
    EXPECT_FALSE(rules.isDeckSave({"h"}, 5));
}

// The only enemy card is dead, yet without a destroy key there is no list to complete and so no
// win.
TEST_F(CampaignSettingTest, NoDestroyKeyNeverWins) {
    TempDir dir;
    dir.write("campaign/c/mission1/setting0.json", R"([{"EnemyDeck": "enemy"}])");
    dir.write("campaign/c/mission1/enemy.varn", "e\n");
    useRoot(dir);
    VarnCampaignSetting rules;
    rules.loadMissionInfo("campaign/c/mission1/", setting_.get());
    engine::Array* cards = engine::Array::create();
    addCard(cards, "e", true, 0);
    rules.setArrayCards(cards);
    EXPECT_FALSE(rules.isDeckDestroy());
}

// The packaged missions read the same from the plain and the enciphered files.
TEST_F(CampaignSettingTest, PackagedMissionsPlainAndEnciphered) {
    for (const char* campaign :
         {"campaign_uef", "campaign_bae", "campaign_kht", "campaign_neu", "campaign_isd", "campaign_dna"}) {
        for (int mission = 1; mission <= 5; ++mission) {
            for (int difficulty = 0; difficulty < 3; ++difficulty) {
                SCOPED_TRACE(std::string(campaign) + " " + std::to_string(mission) + " " +
                             std::to_string(difficulty));
                setting_->setDifficultTag(difficulty);
                std::vector<Ids> decks;
                for (bool plain : {true, false}) {
                    // The switch and the directory prefix have to change together, as each
                    // directory holds files of one form. The loop ends with the cipher on; the
                    // fixture turns it off again for the next test.
                    VarnCryptoPath::sharedCryptoPath()->setDesableCrypto(plain);
                    std::string dir = std::string(plain ? "" : "crypto") + "campaign/" + campaign +
                                      "/mission" + std::to_string(mission) + "/";
                    VarnCampaignSetting rules;
                    rules.loadMissionInfo(dir.c_str(), setting_.get());
                    // A failed load would leave both decks empty, and two empty decks would
                    // compare equal below. These bounds rule that out, as does EnemyCP, whose
                    // default is 0.
                    EXPECT_GE(rules.getPlayerDeck().size(), 30u);
                    EXPECT_GE(rules.getEnemyDeck().size(), 30u);
                    EXPECT_GT(rules.getEnemyCP(), 0);
                    EXPECT_STRNE(rules.getEnemyCardBack(), "");
                    decks.push_back(rules.getPlayerDeck());
                    decks.push_back(rules.getEnemyDeck());
                }
                // Each pass pushes the player's deck and then the enemy's, so 0 and 1 come from
                // the plain files, 2 and 3 from the enciphered ones.
                EXPECT_EQ(decks[0], decks[2]);
                EXPECT_EQ(decks[1], decks[3]);
            }
        }
    }
}

// The tutorial's files are plain whatever the table says: ".cvarn" deck names read the ".varn" file.
TEST_F(CampaignSettingTest, TutorialReadsPlainFilesWhileCryptoIsOn) {
    VarnCryptoPath::sharedCryptoPath()->setDesableCrypto(false);
    VarnCampaignSetting rules;
    rules.loadMissionInfo(VarnCampaignSetting::kTutorialDir, setting_.get());
    // Decks are empty by default, so any entry proves that a deck file was found and read.
    EXPECT_FALSE(rules.getPlayerDeck().empty());
    EXPECT_FALSE(rules.getEnemyDeck().empty());
    EXPECT_GT(rules.getPlayerDeckStartCount(), 0);
    EXPECT_STREQ(rules.getEnemyCardBack(), "Cardback_KHT");
}

}  // namespace
}  // namespace varn::test
